#pragma once
#include <cstdint>
#include <functional>

class FlexGrid;
class QWidget;
class SettingsGridView;
class StatusLine;

// What a new font size rebuilds of the main window while a document is open.
struct GridRebuild {
    std::function<bool()> documentOpen;
    // The configuration grid from the model, its values and alignments included; its current row
    // ends at 0.
    std::function<void()> fillConfigurationGrid;
    std::function<void(std::int16_t Field)> fillSettingsGrid;
    // The open previews at CurrentFontSize, with or without a document.
    std::function<void()> applyToPreviews;
};

// The one font size of both grids of the main window and of its previews: read at start-up from the
// stored index and applied again after every choice and at the end of File, Open.
class GridFontSize
{
public:
    GridFontSize(FlexGrid &FLX_Configuration, SettingsGridView &settings, QWidget &Frame2, QWidget &Frame3,
                 StatusLine &status, std::int32_t &CurrentField, GridRebuild rebuild);

    // The point size in force.
    double CurrentFontSize = 0;

    void LoadFontSize();
    // Sets the size on both grids and rebuilds them, then on the previews. Stepping three times from
    // the header row leaves block 3 shown when there are three blocks or more, else block 1.
    void ApplyFontSize();

private:
    void SelectNextBlock();

    FlexGrid &configuration_;
    SettingsGridView &settings_;
    QWidget &frame2_;
    QWidget &frame3_;
    StatusLine &status_;
    std::int32_t &currentField_;
    GridRebuild rebuild_;
};
