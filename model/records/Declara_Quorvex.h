#pragma once
#include "model/records/ModelRecords.h"

// The one configuration model of the tool and the lists that go with it. The main window owns one
// instance; the reader fills it, everything else reads and edits its records directly.
struct Declara_Quorvex {
    ModelRec Model;
    CheckedArray<DownloadBlockRec> DownloadBlocks; // the ranges in file order, then one empty element
    std::int16_t NotDownloadableCount = 0;
    CheckedArray<QString> NotDownloadable; // entries 1 to NotDownloadableCount
    std::int16_t HoldingBlockCount = 0;
    CheckedArray<HoldingBlockRec> HoldingBlocks; // entries 1 to HoldingBlockCount
    std::int32_t RequestTime = 0;                // ms, COMMUNICATIONS_#_REQUEST
    std::int32_t RequestTimeOut = 0;             // ms, COMMUNICATIONS_#_OUT
    std::int32_t SlaveNumber = 0;                // handed to the control by reference; never assigned
    std::int32_t CurrentField = 0;               // block shown in the settings grid

    // The main window's fields that the reader fills: the number of polling blocks marked
    // "ALWAYS" and the colour names of the settings grid, with their start values.
    std::int32_t AlwaysBlockCount = 0;
    QString TXT_MODIFIABLEVALUES = QStringLiteral("BLACK");
    QString BCKGRND_MODIFIABLEVALUES = QStringLiteral("YELLOW");
    QString TXT_NORMAL = QStringLiteral("BLACK");
    QString BCKGRND_NORMAL = QStringLiteral("WHITE");
    QString TXT_WRITTINGCOMM = QStringLiteral("BLUE");
    QString BCKGRND_WRITTINGCOMM = QStringLiteral("YELLOW");
    QString TXT_ERRORWRITTINGCOMM = QStringLiteral("RED");
    QString BCKGRND_ERRORWRITTINGCOMM = QStringLiteral("YELLOW");

    // The model part of the document reset (Close, and Open after the close): blocks, columns,
    // counts and the not-downloadable list emptied. Download ranges, polling blocks, timing and
    // colour names stay as the last template set them.
    void ResetDocument();

    // Open, before the template is read: the document reset, then one empty download range,
    // 101 empty blocks (0 to 100), no polling block and the first block shown.
    void PrepareForTemplate();
};
