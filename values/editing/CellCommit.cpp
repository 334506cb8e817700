/*
 * Commits an edited settings cell into the document model and, while online, to the controller
 * through a LiveWrite whose calls return the write's outcome. The typed and list commits look up
 * the model cell of the block grid_ shows, at the grid column plus one. A live outcome goes
 * through Settle, which either stores the value with Store or puts the model's text back with
 * ShowStored and tells the refusal. Targets copy the cell's position and value but reach the model
 * through the document, so they read the cell afresh when they run.
 */
#include "values/editing/CellCommit.h"
#include "platform/MsgbStyle.h"
#include "platform/ProductName.h"
#include "runtime/NumberReading.h"
#include "runtime/NumberText.h"
#include "values/editing/EditedCell.h"
#include "values/editing/ListValueCommit.h"
#include "values/editing/TextToRegister.h"
#include "values/editing/TypedValueCommit.h"
#include "values/grid/SettingsCellText.h"
#include "values/grid/SettingsGridView.h"
#include "values/registers/CellAddress.h"
#include <utility>

// writes_ may be null; every commit then stores its value as it does offline.
CellCommit::CellCommit(Declara_Quorvex &Declara, SettingsGridView &grid, std::function<bool()> IsOnline,
                       std::function<void()> PRO_Title_Modified, ShowMsgb FUN_Show_Msgb, LiveWrite *writes)
    : Declara_(Declara), grid_(grid), IsOnline_(std::move(IsOnline)),
      PRO_Title_Modified_(std::move(PRO_Title_Modified)), FUN_Show_Msgb_(std::move(FUN_Show_Msgb)),
      writes_(writes)
{
}

bool CellCommit::PRO_Commit_Typed_Value(std::int32_t Row, std::int32_t Col, const QString &NewText)
{
    const int Field = grid_.BlockShown();
    if (!HasDataCell(Declara_.Model, Field, Row, Col + 1))
        return false;
    CellRec E = Declara_.Model.Fields(Field).Cells(Row, Col + 1);
    const TypedValueCommit commit = TypedValueCommitOf(E, NewText);
    if (commit.MinValue)
        E.MinValue = *commit.MinValue;
    if (commit.MaxValue)
        E.MaxValue = *commit.MaxValue;
    const auto block = static_cast<std::int16_t>(Field);
    if (commit.refused) {
        ShowStored(block, Row, Col);
        Tell(commit.message);
        // Only a refused commit can return true, and only when its value was out of range.
        return commit.OutOfRange;
    }
    if (!IsOnline_() || !WriteTypedOnline(block, Row, Col, commit))
        Store(block, Row, Col, commit.stored, commit.shown);
    PRO_Title_Modified_();
    return false;
}

// Each target is worked out from the cell as the model holds it when the write is ready to send:
// the document may have changed while an earlier write was awaited.
bool CellCommit::WriteTypedOnline(std::int16_t Field, std::int32_t Row, std::int32_t Col,
                                  const TypedValueCommit &commit)
{
    using Write = TypedValueCommit::Write;
    if (!writes_)
        return false;
    if (commit.write == Write::TextBlock) {
        // As a number: the text is stored only once the controller holds it.
        Settle(Field, Row, Col, writes_->WriteTextBlock(commit.stored, Field, Row, Col + 1), commit.stored,
               commit.shown);
        // True whatever the outcome, since Settle has already stored or restored the cell.
        return true;
    }
    // Other write kinds return false, and the caller stores them as offline.
    if (commit.write != Write::Number && commit.write != Write::Minutes)
        return false;

    CellWrite write = WriteOf(Field, Row, Col);
    if (commit.write == Write::Number) {
        // Field, Row, Col and the shown text are copied into the target, so it does not depend on
        // this frame.
        write.Target = [&Declara = Declara_, Field, Row, Col,
                        shown = commit.shown](const RegisterSource &control) {
            if (!HasDataCell(Declara.Model, Field, Row, Col + 1))
                return TypedTarget{};
            return FUN_Text_To_Register(shown, Declara.Model.Fields(Field).Cells(Row, Col + 1), control,
                                        Declara.SlaveNumber);
        };
        const LiveWriteOutcome outcome = writes_->WriteCellValue(write);
        // A written value stores the plain text of the leading number of the target's model text,
        // and the grid shows that model text.
        Settle(Field, Row, Col, outcome, PlainNumberText(LeadingNumber(outcome.ModelText)),
               outcome.ModelText);
        return true;
    }
    write.Target = [&Declara = Declara_, Field, Row, Col, minutes = commit.minutes,
                    stored = commit.stored](const RegisterSource &control) {
        if (!HasDataCell(Declara.Model, Field, Row, Col + 1))
            return TypedTarget{};
        // A minutes target carries no model text, because this path does not use the outcome's
        // text.
        return TypedTarget{MinutesToRegister(Declara.Model.Fields(Field).Cells(Row, Col + 1), minutes, stored,
                                             control, Declara.SlaveNumber),
                           {}};
    };
    // A minutes write shows neither its pending nor its completed state and keeps the selection.
    write.ShowPending = false;
    write.ShowCompleted = false;
    write.Reselect = false;
    Settle(Field, Row, Col, writes_->WriteCellValue(write), commit.stored, commit.shown);
    return true;
}

void CellCommit::PRO_Commit_List_Value(std::int32_t Row, std::int32_t Col, const QString &Index)
{
    const int Field = grid_.BlockShown();
    if (!HasDataCell(Declara_.Model, Field, Row, Col + 1))
        return;
    const CellRec E = Declara_.Model.Fields(Field).Cells(Row, Col + 1);
    const auto block = static_cast<std::int16_t>(Field);
    const std::optional<MessageItem> item = ChosenListItem(E.Items, Index);
    if (!item) {
        ShowStored(block, Row, Col);
        return;
    }
    const QString number = QString::number(item->Number);
    if (IsOnline_() && writes_) {
        CellWrite write = WriteOf(block, Row, Col);
        // The pending state shows only for a cell at a plain address.
        write.ShowPending = CellAddressOf(E.Address).form == AddressForm::Plain;
        write.Target = [&Declara = Declara_, Field, Row, Col,
                        value = item->Number](const RegisterSource &control) {
            if (!HasDataCell(Declara.Model, Field, Row, Col + 1))
                return TypedTarget{};
            return TypedTarget{ListWriteTarget(Declara.Model.Fields(Field).Cells(Row, Col + 1).Address, value,
                                               control, Declara.SlaveNumber),
                               {}};
        };
        // The model learns the value here: the online refresh stores only the columns it reads.
        Settle(block, Row, Col, writes_->WriteCellValue(write), number, item->Text);
    } else {
        // The model stores the item's number, and the grid shows its text.
        Store(block, Row, Col, number, item->Text);
    }
    PRO_Title_Modified_();
}

CellWrite CellCommit::WriteOf(std::int16_t Field, std::int32_t Row, std::int32_t Col)
{
    CellWrite write;
    write.Field = Field;
    write.Row = Row;
    write.Col = Col;
    return write;
}

void CellCommit::Settle(std::int16_t Field, std::int32_t Row, std::int32_t Col,
                        const LiveWriteOutcome &outcome, const QString &stored, const QString &shown)
{
    // Any result but Written counts as a failure: the model keeps its text, the grid shows it
    // again, and the refusal is told when it is not empty.
    if (outcome.result == LiveWriteOutcome::Result::Written) {
        Store(Field, Row, Col, stored, shown);
        return;
    }
    ShowStored(Field, Row, Col);
    Tell(outcome.refusal);
}

// The cell is looked up again: a live write yields, and the document may be gone by its end.
void CellCommit::Store(std::int16_t Field, std::int32_t Row, std::int32_t Col, const QString &stored,
                       const QString &shown)
{
    if (!HasDataCell(Declara_.Model, Field, Row, Col + 1))
        return;
    Declara_.Model.Fields(Field).Cells(Row, Col + 1).Text = stored;
    Show(Field, Row, Col, shown);
}

// The grid cell shows again what the model holds, in place of what the editor left there.
void CellCommit::ShowStored(std::int16_t Field, std::int32_t Row, std::int32_t Col)
{
    if (!HasDataCell(Declara_.Model, Field, Row, Col + 1))
        return;
    const SettingsCellText texts = OfflineSettingsCellText(Declara_.Model, Field, Row, Col + 1);
    if (texts.shown)
        Show(Field, Row, Col, *texts.shown);
}

// Only while the grid shows the block.
void CellCommit::Show(std::int16_t Field, std::int32_t Row, std::int32_t Col, const QString &text)
{
    // Nothing is drawn when another block is shown by the end of a write, or when the cell lies
    // outside the grid.
    if (grid_.BlockShown() == Field && Row < grid_.Rows() && Col < grid_.Cols())
        grid_.SetText(Row, Col, text);
}

void CellCommit::Tell(const QString &message)
{
    // Messages show with the information style under the product name.
    if (!message.isEmpty())
        FUN_Show_Msgb_(message, MsgbStyle::Information, ProductName);
}
