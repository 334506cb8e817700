#pragma once
#include "model/records/Declara_Quorvex.h"
#include "model/valuetexts/RegisterSource.h"
#include "values/grid/SettingsCellText.h"
#include <QString>
#include <cstdint>
#include <functional>

class SettingsGridView;

// The online refresh of the block that the settings grid shows: the cells of the
// active poll group's columns from the control's register store, in the grid and in the document
// alike, save "???" in their plain-address cells while communication is lost, which only the grid
// shows.
class OnlineRefresh
{
public:
    // lostCommunication is the control's FUN_Lost_communication; ActiveModbusGroup is the poll group
    // the control names active. rowHeightTwips is the height that every row of the grid takes.
    // PRO_Title_Modified marks the document modified.
    OnlineRefresh(Declara_Quorvex &Declara, SettingsGridView &grid, const RegisterSource &control,
                  std::function<bool()> lostCommunication, const QString &ActiveModbusGroup,
                  int rowHeightTwips, std::function<void()> PRO_Title_Modified);

    // Refreshes block Row, then sets every row of the grid to its height; a value that changed
    // marks the document modified. A block the model does not hold changes nothing; cells beyond
    // the grid are passed over.
    void PRO_Refresh_Online_Values(std::int16_t Row);

    // The copy of the active group that the last refresh took: only its columns were refreshed.
    const QString &RefreshGroup() const { return RefreshGroup_; }

private:
    // True when the document's value changed.
    bool RefreshCell(std::int16_t Row, int r, int k, const OnlineRegisters &online);
    void ResetRowHeights();

    Declara_Quorvex &Declara_;
    SettingsGridView &grid_;
    const RegisterSource &control_;
    std::function<bool()> lostCommunication_;
    const QString &ActiveModbusGroup_;
    QString RefreshGroup_;
    int rowHeightTwips_;
    std::function<void()> PRO_Title_Modified_;
};
