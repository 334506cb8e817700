#pragma once
#include "model/reading/ReadOutcomes.h"
#include "model/reading/ReaderLimits.h"
#include "model/reading/TemplateControl.h"
#include "model/records/Declara_Quorvex.h"
#include <QByteArray>

// Reads templates <MODEL>.CFX and documents <name>.<MODEL> (Windows-1252 text) into the model.
// File Open prepares the model (Declara_Quorvex::PrepareForTemplate), reads the template, then
// the document.
class CfxReader
{
public:
    CfxReader(Declara_Quorvex &model, TemplateControl &templateControl);

    // The most cells that all block tables may hold together, and that one reading may size in all
    // (fuzzing keeps it small).
    void SetCellLimit(long long limit) { cellLimit = limit; }

    // Reads a template. AlwaysBlockCount starts at 0 and counts the "ALWAYS" polling blocks read,
    // also when a line ended the reading early. Unrecognised lines are passed over; a file of
    // nothing but them is refused.
    ReadResult PRO_Leer_INIFIle(const QString &Path);
    // Reads a document over the template read before; it fits when every line was taken. A row
    // with more values than its block has columns, or beyond its last row, ends the reading.
    ReadResult PRO_Leer_DefaultFIle(const QString &Path);

    // The same readings over the bytes of a file already in memory.
    ReadResult ReadTemplateText(const QByteArray &bytes, const QString &file);
    ReadResult ReadDocumentText(const QByteArray &bytes, const QString &file);

private:
    ReadResult ReadFile(const QString &path, bool stopAtRefusal);
    ReadResult Read(QByteArray bytes, const QString &file, bool stopAtRefusal);
    void CountAlwaysBlocks();

    Declara_Quorvex &quorvex;
    TemplateControl &control;
    long long cellLimit = MaxCellsInAll;
};
