#pragma once
#include "model/records/ModelRecords.h"
#include <QByteArray>

// The text of a document for the model: configuration values, then each block's values, then
// each block's column widths, as Windows-1252 lines ending in CR LF. A block with fewer
// configuration values than ConfigColumnCount gets empty ones; a line end, "," or ";" inside a
// value becomes a blank, so that the document reads back with every value in its place. Throws
// when a message-list value cannot be looked up (SubscriptOutOfRange, OverflowError).
QByteArray DocumentText(const ModelRec &Model);

// Saves the document at Path through a temporary file that replaces the old one only when the
// whole text is written, so a failed save leaves the old file as it was. Returns empty on success;
// else the error's text, with SaveFailed set to true.
QString FUN_Write_Configuration_File(const ModelRec &Model, const QString &Path, bool &SaveFailed);
