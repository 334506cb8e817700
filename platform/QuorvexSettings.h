#pragma once
#include "platform/ProductName.h"

#include <QString>

// The keys of the tool's own per-user settings that the main window, its grids and its documents
// use. Positions and sizes are decimal texts in twips. Printing keeps its margins and font size
// under "Settings" too, and the maker's addresses live in "Maker" (MakerLinks).
namespace QuorvexSettings
{

inline const QString Application = ProductName;

// The main window's outer placement, and the whole filter entry of the file type chosen last in
// the Open dialog.
inline const QString MainWindow = QStringLiteral("MainWindow");
inline const QString OpenFilter = QStringLiteral("filtro");
// The traffic monitor's and the print previews' placements.
inline const QString ModbusDialog = QStringLiteral("ModbusDialog");
inline const QString PrintDialog = QStringLiteral("PrintDialog");
// The four keys of a placement.
inline const QString Top = QStringLiteral("Top");
inline const QString Left = QStringLiteral("Left");
inline const QString Width = QStringLiteral("Width");
inline const QString Height = QStringLiteral("Height");

// "1" or "0": the option "&Show grid  in report".
inline const QString Settings = QStringLiteral("Settings");
inline const QString Grid = QStringLiteral("Grid");
// The print margins under "Settings", twips; the keys are spelt as the users' stores have them.
inline const QString PrintLeftMargin = QStringLiteral("PrintLeftMargin");
inline const QString PrintRightMargin = QStringLiteral("PrintRigthMargin");
inline const QString PrintTopMargin = QStringLiteral("PrinttopMargin");
inline const QString PrintBottomMargin = QStringLiteral("PrintbottonMargin");

} // namespace QuorvexSettings
