#pragma once
#include "model/records/Declara_Quorvex.h"
#include <QObject>
#include <optional>

class CellCommit;
class SettingsGridView;
class StatusLine;

// The settings grid's edit events: which cells may be edited, the editor each cell opens with, and
// the commit of what it gave back. A list cell opens a drop-down list of its items and commits the
// entry chosen; every other cell a line edit, as long as a text range holds, and commits its text.
// The main window hands the grid's edit events to these.
class SettingsEditEvents : public QObject
{
    Q_OBJECT
public:
    // ReadOnlyDoc is the open document's mark.
    SettingsEditEvents(SettingsGridView &grid, const Declara_Quorvex &Declara, const bool &ReadOnlyDoc,
                       StatusLine &status, CellCommit &commit, QObject *parent = nullptr);

    // Only the cells of a modifiable column are edited.
    void FLX_Settings_StartEdit(int Row, int Col, bool &Cancel);
    // A read-only document refuses every edit and says so in the status bar.
    void FLX_Settings_BeforeEdit(int Row, int Col, bool &Cancel);
    void FLX_Settings_AfterEdit(int Row, int Col);

private:
    // Data cell (Row, Col + 1) of the block shown; none when the grid and the model do not match.
    std::optional<ConstCellRec> EditedCell(int Row, int Col) const;

    SettingsGridView &grid_;
    const Declara_Quorvex &Declara_;
    const bool &ReadOnlyDoc_;
    StatusLine &status_;
    CellCommit &commit_;
};
