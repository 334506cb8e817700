/*
 * Applies the one font size to the configuration grid, the settings grid and the previews.
 * LoadFontSize derives the size from the stored index. ApplyFontSize hides the frames under a
 * status message and sets the size on both grids. With a document open, it rebuilds through the
 * GridRebuild callbacks and steps the block selection. It then redraws the previews. currentField_
 * is the owner's variable, updated by reference on each step.
 */
#include "reports/fontsize/GridFontSize.h"

#include "platform/FlexGrid.h"
#include "reports/fontsize/FontSizes.h"
#include "values/grid/SettingsGridView.h"
#include "values/grid/StatusLine.h"

#include <QWidget>

#include <utility>

GridFontSize::GridFontSize(FlexGrid &FLX_Configuration, SettingsGridView &settings, QWidget &Frame2,
                           QWidget &Frame3, StatusLine &status, std::int32_t &CurrentField,
                           GridRebuild rebuild)
    : configuration_(FLX_Configuration), settings_(settings), frame2_(Frame2), frame3_(Frame3),
      status_(status), currentField_(CurrentField), rebuild_(std::move(rebuild))
{
}

void GridFontSize::LoadFontSize()
{
    // For example, the default index 1 gives 8.5 nominal and 8.25 real points.
    CurrentFontSize = RealFontSize(NominalFontSize(StoredFontSizeIndex()));
    ApplyFontSize();
}

void GridFontSize::ApplyFontSize()
{
    // The frames are shown again only when a document is open; otherwise they stay hidden.
    frame2_.hide();
    frame3_.hide();
    status_.Show(QStringLiteral("Processing Font size..."));
    configuration_.setFontSize(CurrentFontSize);
    settings_.SetFontSize(CurrentFontSize);
    const bool documentOpen = rebuild_.documentOpen();
    if (documentOpen)
        rebuild_.fillConfigurationGrid();
    configuration_.Refresh();
    // The settings grid is refreshed on each of the three steps, with or without a document.
    for (int step = 0; step < 3; ++step) {
        if (documentOpen)
            SelectNextBlock();
        settings_.Refresh();
    }
    rebuild_.applyToPreviews();
    if (documentOpen) {
        frame2_.show();
        frame3_.show();
    }
    status_.Clear();
}

// The next block after the current row, back to block 1 past the last; a document without blocks
// has none to select.
void GridFontSize::SelectNextBlock()
{
    // Row 0 is the header, so fewer than two rows means no block.
    if (configuration_.Rows() < 2)
        return;
    const int next = configuration_.Row() + 1;
    // For example, with 3 rows, from row 2 the next row 3 is not below 3, so row 1 is selected.
    currentField_ = next < configuration_.Rows() ? next : 1;
    configuration_.setRow(currentField_);
    rebuild_.fillSettingsGrid(static_cast<std::int16_t>(configuration_.Row()));
}
