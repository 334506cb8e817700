#pragma once
#include "mainwindow/grids/SettingsGridOnFlexGrid.h"
#include "model/records/Declara_Quorvex.h"
#include "platform/FlexGrid.h"
#include "tests/support/FakeRegisters.h"

enum class CellKind { Number, List, TextRange };

// What a data cell and its column are made of.
struct CellMaking {
    const char *address;
    const char *format = "";
    CellKind kind = CellKind::Number;
    const char *bitsNegative = ""; // the column's BitsNegativeFormat
    const char *group = "ALWAYS";  // the column's ModbusRequest
};

// Block 1 of a model of blocks 0 to 2, rows x cols, in a settings grid of that size under its
// header row, shown: the configuration grid's current row is 1. Every data cell's model text is
// "old" and its grid text "shown" until a test sets them. A list cell has the items (1) One, (2) Two and
// (130) Heat; a text range ends one register after its first.
struct ValueBlock {
    ValueBlock(int rows, int cols)
    {
        quorvex.Model.Fields.Redim(2);
        FieldRec &block = quorvex.Model.Fields(1);
        block.Rows = static_cast<std::int16_t>(rows);
        block.Cols = static_cast<std::int16_t>(cols);
        block.Cells.Redim(rows, cols);
        grid.setCols(cols);
        grid.setRows(rows + 1);
        grid.setFixedRows(1);
        configuration.setRows(3);
        configuration.setCols(1);
        configuration.setRow(1);
        for (int r = 1; r <= rows; ++r) {
            for (int k = 1; k <= cols; ++k) {
                Cell(r, k).Text = QStringLiteral("old");
                grid.setTextMatrix(r, k - 1, QStringLiteral("shown"));
            }
        }
    }
    CellRec Cell(int r, int k) { return quorvex.Model.Fields(1).Cells(r, k); }
    QString Shown(int r, int k) const { return grid.TextMatrix(r, k - 1); }

    void Make(int r, int k, const CellMaking &making)
    {
        CellRec cell = Cell(r, k);
        cell.Address = QLatin1String(making.address);
        cell.Format = QLatin1String(making.format);
        cell.BitsNegativeFormat = QLatin1String(making.bitsNegative);
        cell.ModbusRequest = QLatin1String(making.group);
        cell.IsList = making.kind == CellKind::List;
        cell.IsAscii = making.kind == CellKind::TextRange;
        if (cell.IsList) {
            cell.Items.Redim(3);
            cell.Items(1) = {1, QStringLiteral("One")};
            cell.Items(2) = {2, QStringLiteral("Two")};
            cell.Items(3) = {130, QStringLiteral("Heat")};
        }
        if (cell.IsAscii)
            cell.EndAddress = QString::number(cell.Address.toInt() + 1);
    }

    Declara_Quorvex quorvex;
    FlexGrid grid;
    FlexGrid configuration;
    // The grid as the work below the main window sees it.
    SettingsGridOnFlexGrid view{grid, configuration, quorvex};
    FakeRegisters registers;
};
