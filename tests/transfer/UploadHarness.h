#pragma once
#include "model/records/Declara_Quorvex.h"
#include "tests/transfer/TransferWindow.h"
#include "transfer/progress/TransferCancel.h"
#include "transfer/progress/TransferRecords.h"
#include "transfer/upload/UploadToPc.h"

#include <functional>
#include <stdexcept>

// An upload on the given control with every part it touches: three polling blocks of ten
// registers from 40001, the first "ALWAYS", and four blocks in the document, the second shown. The
// calls the upload makes of the rest of the tool are noted in `steps`; the block load also keeps the
// registers it was given, runs `load` and changes a value in block `loadChanges`.
struct UploadHarness : TransferWindow {
    explicit UploadHarness(_Varbex &Varbex)
        : TransferWindow(Varbex), control(Varbex),
          cancel(link, window, dialog, status, [this] { steps << "MNU_Disconnect_Click"; }),
          upload({window, link, Declara, Varbex, FLX_Configuration, view, dialog, cancel, records, msgb},
                 Calls())
    {
        Declara.HoldingBlocks.Redim(3);
        Declara.HoldingBlocks(1) = {40001, 40010, QStringLiteral("ALWAYS")};
        Declara.HoldingBlocks(2) = {40011, 40020, QStringLiteral("NONE")};
        Declara.HoldingBlocks(3) = {40021, 40030, QStringLiteral("NONE")};
        Declara.AlwaysBlockCount = 1;
        link.UploadPasses = 1;
        FLX_Configuration.setRows(5);
        FLX_Configuration.setRow(2);
    }

    UploadCalls Calls()
    {
        return {[this](std::int16_t Row, const ReadRegisters &read) {
                    steps << QStringLiteral("PRO_Load_Block_From_Registers %1").arg(Row);
                    loadedFrom = read;
                    if (load)
                        load(Row, read);
                    return loadChanges == Row;
                },
                [this](std::int16_t Field, bool AfterOpen) {
                    steps << QStringLiteral("PRO_Fill_Settings_Grid %1 %2").arg(Field).arg(AfterOpen);
                },
                [this] { steps << QStringLiteral("PRO_Title_Modified"); },
                [this] {
                    steps << QStringLiteral("PRO_Enter_Online_Mode");
                    if (onlineEntryFails)
                        throw std::runtime_error("/dev/ttyUSB0: No such file or directory");
                },
                [this] { steps << QStringLiteral("MNU_Disconnect_Click"); }};
    }

    // The loads of every block of the document and the refill of the shown one.
    static QStringList Loads()
    {
        return {"PRO_Load_Block_From_Registers 1", "PRO_Load_Block_From_Registers 2",
                "PRO_Load_Block_From_Registers 3", "PRO_Load_Block_From_Registers 4",
                "PRO_Fill_Settings_Grid 2 0"};
    }

    static Info_Rec_Errors Retry(const char *first, const char *last, std::uint8_t number,
                                 const char *response = "No response")
    {
        Info_Rec_Errors record;
        record.Received = QString::fromLatin1(first);
        record.Transmitted = QString::fromLatin1(last);
        record.FunctionCode = QStringLiteral("FC 3");
        record.Response = QString::fromLatin1(response);
        record.RetryNumber = number;
        return record;
    }

    _Varbex &control;
    Declara_Quorvex Declara;
    TransferCancel cancel;
    TransferRecords records{link, [](const QString &) {}};
    QStringList steps;
    ReadRegisters loadedFrom;
    std::function<void(std::int16_t Row, const ReadRegisters &read)> load;
    bool onlineEntryFails = false;
    // The block whose load changes a value of the document; 0 for none.
    int loadChanges = 0;
    UploadToPc upload;
};
