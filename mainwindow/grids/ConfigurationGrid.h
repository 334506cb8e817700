#pragma once
#include "mainwindow/grids/GridPointer.h"
#include "model/records/Declara_Quorvex.h"

#include <QObject>

#include <cstdint>
#include <functional>

class FlexGrid;
class QLabel;

// The configuration grid FLX_Configuration: one row per block of the open template with its
// number, title and configuration values, under a header row of the template's configuration
// columns. The row the user picks is the block that the settings grid shows.
class ConfigurationGrid : public QObject
{
    Q_OBJECT
public:
    // The rows' height: that of the hidden edit box of the configuration grid.
    static constexpr int RowHeightTwips = 285;

    using FillSettingsGrid = std::function<void(std::int16_t Field, bool AfterOpen)>;

    // resizing tells that the layout runs: a size change, not the user, moves the selection then.
    // panelCommunication is status panel 2; fillSettings builds FLX_Settings for a block.
    ConfigurationGrid(FlexGrid &FLX_Configuration, FlexGrid &FLX_Settings, Declara_Quorvex &Declara,
                      GridPointer &pointer, std::function<bool()> resizing, QLabel &panelCommunication,
                      FillSettingsGrid fillSettings, QObject *parent = nullptr);

    // The header, widths, row numbers and titles of the model's blocks, a column narrower than its
    // texts shown wider; the settings grid's rows get their height too.
    void PRO_Fill_Configuration_Grid();
    // The blocks' configuration values and the columns' alignments. A block without a value for
    // every column ends the filling there, and the alignments are left as they were. A column
    // narrower than its texts then shows wider.
    void PRO_Apply_Column_Alignment();
    // Block 1 selected from its title on, and shown.
    void PRO_Select_First_Configuration_Row();

    void FLX_Configuration_RowChange();
    void FLX_Configuration_SelChange();
    void FLX_Configuration_ReleaseRowClick();
    void FLX_Configuration_HoldRowClick();
    void FLX_Configuration_MouseMove(int Button, int Shift, double X, double Y);
    // The block under the release point is selected and shown.
    void FLX_Configuration_MouseUp(int Button, int Shift, double X, double Y);

private:
    // False when a block without a value for every column ended the filling.
    bool FillConfigurationValues();
    void ApplyAlignments();

    FlexGrid &FLX_Configuration_;
    FlexGrid &FLX_Settings_;
    Declara_Quorvex &Declara_;
    GridPointer &pointer_;
    std::function<bool()> resizing_;
    QLabel &panelCommunication_;
    FillSettingsGrid fillSettings_;
};
