#pragma once
#include "mainwindow/hosting/VarbexForModel.h"
#include "modbusmaster/VarbexInterface.h"
#include "tests/transfer/OneBlockDownload.h"
#include "tests/transfer/TransferWindow.h"
#include "transfer/download/DownloadToDevice.h"
#include "transfer/progress/TransferCancel.h"
#include "transfer/progress/TransferRecords.h"

#include <gtest/gtest.h>

// A download on the given control with every part it touches, over a model of one block of one
// data row and three modifiable columns, and one polling block 40001-40010 of mode "ALWAYS". What it
// has the rest of the tool do is noted in `steps`.
struct DownloadHarness : TransferWindow {
    DownloadHarness(_Varbex &control, const char *controller)
        : TransferWindow(control), model(controller), store(control),
          cancel(link, window, dialog, status,
                 [this, &control] {
                     steps << QStringLiteral("MNU_Disconnect_Click");
                     control.Desactiva_comunicacion();
                     control.FUN_Cierra_Puerto();
                     control.PRO_offline();
                 }),
          download({window, link, Declara, control, FLX_Configuration, view, dialog, cancel, records, msgb},
                   store, [this] { steps << QStringLiteral("PRO_Enter_Online_Mode"); })
    {
        Declara.HoldingBlocks.Redim(1);
        Declara.HoldingBlocks(1) = {40001, 40010, QStringLiteral("ALWAYS")};
        Declara.AlwaysBlockCount = 1;
        FLX_Configuration.setRows(2);
        QObject::connect(
            &control, &_Varbex::CadenasTXRX, &window,
            [this](const QString &TX, const QString &RX) { records.Varbex_CadenasTXRX(TX, RX); });
    }

    // A cell of the one data row: address and text.
    struct CellSpec {
        const char *address;
        const char *text;
    };

    // The first cells of the row; the columns after them are not modifiable.
    void Cells(std::initializer_list<CellSpec> cells)
    {
        int c = 0;
        for (const CellSpec &spec : cells) {
            CellRec cell = model.Cell(++c);
            cell.Address = QLatin1String(spec.address);
            cell.Text = QLatin1String(spec.text);
        }
        for (++c; c <= Declara.Model.Fields(1).Cells.UBoundCols(); ++c)
            Declara.Model.Fields(1).Cells.Header(c).Modifiable = false;
    }

    void Run() { download.MNU_Download_Click(); }

    // The state after every end but lost communication.
    void ExpectEnded() const
    {
        EXPECT_EQ(link.Running, ConnectionState::Transfer::None);
        EXPECT_FALSE(link.Forcing);
        EXPECT_TRUE(window.isEnabled());
        EXPECT_FALSE(dialog.isVisible());
    }

    // A record of the download, without frame texts.
    static Info_Rec_Errors Record(const char *address, const char *value, const char *response,
                                  std::uint8_t retry = 0)
    {
        Info_Rec_Errors record;
        record.FunctionCode = QStringLiteral("FC-6");
        record.Register = QLatin1String(address);
        record.Value = QLatin1String(value);
        record.Response = QLatin1String(response);
        record.RetryNumber = retry;
        return record;
    }

    OneBlockDownload model;
    Declara_Quorvex &Declara = model.quorvex;
    VarbexForModel store;
    QStringList steps;
    TransferCancel cancel;
    TransferRecords records{link, [](const QString &) {}};
    DownloadToDevice download;
};
