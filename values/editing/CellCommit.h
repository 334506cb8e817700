#pragma once
#include "model/records/Declara_Quorvex.h"
#include "values/editing/LiveWrite.h"
#include <QString>
#include <cstdint>
#include <functional>

class SettingsGridView;
struct TypedValueCommit;

// The commits of an edited settings-grid cell: the value goes into the model cell of the block
// shown and into the grid cell, and the document is marked modified; while online it is written to
// the controller through the live write, and stored once it is written. A value refused is told in
// the tool's message box, and the cell keeps its old value in the model and in the grid.
class CellCommit
{
public:
    // The tool's message box: text, style and caption; the answer code.
    using ShowMsgb =
        std::function<std::int16_t(const QString &Text, std::int16_t Style, const QString &Caption)>;

    // IsOnline tells whether online mode is on; PRO_Title_Modified marks the document modified.
    // Without a live write the value is stored online as it is offline.
    CellCommit(Declara_Quorvex &Declara, SettingsGridView &grid, std::function<bool()> IsOnline,
               std::function<void()> PRO_Title_Modified, ShowMsgb FUN_Show_Msgb, LiveWrite *writes = nullptr);

    // NewText, which the editor has left in grid cell (Row, Col); true when it was refused for lying
    // outside the cell's own limits.
    bool PRO_Commit_Typed_Value(std::int32_t Row, std::int32_t Col, const QString &NewText);
    // The item of entry Index of the cell's drop-down list: its Number is the value.
    void PRO_Commit_List_Value(std::int32_t Row, std::int32_t Col, const QString &Index);

private:
    // False when there is nothing to write.
    bool WriteTypedOnline(std::int16_t Field, std::int32_t Row, std::int32_t Col,
                          const TypedValueCommit &commit);
    // Stores stored and shown once the outcome says written; else the cell shows its old value again.
    void Settle(std::int16_t Field, std::int32_t Row, std::int32_t Col, const LiveWriteOutcome &outcome,
                const QString &stored, const QString &shown);
    void Store(std::int16_t Field, std::int32_t Row, std::int32_t Col, const QString &stored,
               const QString &shown);
    void ShowStored(std::int16_t Field, std::int32_t Row, std::int32_t Col);
    void Show(std::int16_t Field, std::int32_t Row, std::int32_t Col, const QString &text);
    void Tell(const QString &message);
    static CellWrite WriteOf(std::int16_t Field, std::int32_t Row, std::int32_t Col);

    Declara_Quorvex &Declara_;
    SettingsGridView &grid_;
    std::function<bool()> IsOnline_;
    std::function<void()> PRO_Title_Modified_;
    ShowMsgb FUN_Show_Msgb_;
    LiveWrite *writes_;
};
