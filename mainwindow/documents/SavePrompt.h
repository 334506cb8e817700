#pragma once
#include <cstdint>
#include <functional>

class DocumentState;
class MsgbSeam;
class SaveAsCommand;

// The question whether to save a modified document before it goes, asked by the tool's end, File,
// Close and File, Open: the answer code. Yes runs beforeSave, then Save As; unless that saved the
// file the document stays, so the answer becomes Cancel: a cancelled dialog keeps the edits as a
// failed save does, and a failed save is told and leaves the document modified. Without a Save As
// (no document can be open), Yes is a failed save.
std::int16_t AskToSave(DocumentState &document, MsgbSeam &msgb, SaveAsCommand *saveAs,
                       const std::function<void()> &beforeSave = {});
