#pragma once
#include "model/records/Declara_Quorvex.h"
#include "model/valuetexts/RegisterSource.h"
#include "transfer/online/ConnectionState.h"
#include <QObject>
#include <cstdint>
#include <functional>
#include <optional>

class FlexGrid;

// The settings grid FLX_Settings: the cells of one block, their colours and texts, offline from
// the model and online from the control's registers; and the column widths the user drags back
// into the model, so that saving the document keeps them.
class SettingsGrid : public QObject
{
    Q_OBJECT
public:
    // The rows' height: that of the hidden edit box of the settings grid.
    static constexpr int RowHeightTwips = 285;

    // connection tells whether online mode is on, and its group; lostCommunication is the control's
    // FUN_Lost_communication; PRO_Title_Modified marks the document modified.
    SettingsGrid(FlexGrid &FLX_Settings, Declara_Quorvex &Declara, const ConnectionState &connection,
                 const RegisterSource &control, std::function<bool()> lostCommunication,
                 std::function<void()> PRO_Title_Modified, QObject *parent = nullptr);

    // Lays the grid out for block Field and fills it while hidden, so it repaints once; a column
    // narrower than its texts at the grid's font shows wider, its width in the block unchanged. AfterOpen
    // builds the same grid. Online, a value the controller changed goes into the document and marks
    // it modified. A block the model does not hold leaves the grid as it was, shown.
    void PRO_Fill_Settings_Grid(std::int16_t Field, bool AfterOpen);

    // The user dragged the border of column col: its width goes to the block the grid shows.
    void FLX_Settings_AfterUserResize(int row, int col);

    // The copy of the active group that the last online build took: only its columns show registers.
    const QString &RefreshGroup() const { return RefreshGroup_; }

private:
    void FillColumnHeaders(const FieldRec &block);
    void FillCells(std::int16_t Field);
    void ShowFromTheFirstCell();

    FlexGrid &FLX_Settings_;
    Declara_Quorvex &Declara_;
    const ConnectionState &connection_;
    const RegisterSource &control_;
    std::function<bool()> lostCommunication_;
    std::function<void()> PRO_Title_Modified_;
    // The block of the last build: the one the grid shows, whatever row the configuration grid
    // has moved to since.
    std::optional<std::int16_t> shownField_;
    QString RefreshGroup_;
};
