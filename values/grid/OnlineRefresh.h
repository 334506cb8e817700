#pragma once
#include "model/records/Declara_Quorvex.h"
#include "model/valuetexts/RegisterSource.h"
#include "values/grid/BlockAddresses.h"
#include "values/grid/SettingsCellText.h"
#include "values/registers/ReadRegisters.h"
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class SettingsGridView;

// The online refresh: the cells of the active poll group's columns from the control's register
// store, in the document for every block and in the grid for the block it shows, save "???" in
// their plain-address cells while communication is lost, which only the grid shows. A cell whose
// registers are not all in polling blocks of that group keeps its texts: the control never reads
// them.
class OnlineRefresh
{
public:
    // lostCommunication is the control's FUN_Lost_communication; ActiveModbusGroup is the poll group
    // the control names active. rowHeightTwips is the height that every row of the grid takes.
    // PRO_Title_Modified marks the document modified.
    OnlineRefresh(Declara_Quorvex &Declara, SettingsGridView &grid, const RegisterSource &control,
                  std::function<bool()> lostCommunication, const QString &ActiveModbusGroup,
                  int rowHeightTwips, std::function<void()> PRO_Title_Modified);

    // Refreshes every block in the document and block Row, the one shown, in the grid as well, then
    // sets every row of the grid to its height; a value that changed marks the document modified.
    // A Row the model does not hold writes nothing into the grid; the grid passes over the cells
    // beyond it.
    void PRO_Refresh_Online_Values(std::int16_t Row);

    // The copy of the active group that the last refresh took: only its columns were refreshed.
    const QString &RefreshGroup() const { return RefreshGroup_; }

private:
    // The registers polled with RefreshGroup_ active, looked up again when the group or the
    // template's polling blocks changed.
    void FollowPollingBlocks();
    // True when the document's value changed. Only a shown block's cells are written into the grid.
    bool RefreshBlock(std::int16_t Field, bool shown, const OnlineRegisters &online);
    bool RefreshCell(std::int16_t Field, int r, int k, bool shown, const OnlineRegisters &online,
                     BlockAddresses &addresses);
    void ResetRowHeights();

    Declara_Quorvex &Declara_;
    SettingsGridView &grid_;
    const RegisterSource &control_;
    std::function<bool()> lostCommunication_;
    const QString &ActiveModbusGroup_;
    QString RefreshGroup_;
    int rowHeightTwips_;
    std::function<void()> PRO_Title_Modified_;
    // The group and polling blocks that polled_ was looked up for.
    QString polledGroup_;
    CheckedArray<HoldingBlockRec> pollingBlocks_;
    ReadRegisters polled_;
    // By block number: each cell's address is read and looked up in polled_ once, not at every tick.
    std::vector<BlockAddresses> addresses_;
};
