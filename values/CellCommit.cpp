/*
 * Turns an edit of the settings grid into a value of the document model and, while online, a write
 * to the controller. Both commits look up the model cell of the block that the configuration grid
 * shows, at the grid column plus one. They end in Store, which sets the model text and then the
 * grid, or in ShowStored, which puts the model's text back in the grid. A live write gets a
 * CellWrite whose Target is worked out when it is sent and whose Success and Failure steps store
 * or restore the cell.
 */
#include "values/CellCommit.h"
#include "platform/FlexGrid.h"
#include "runtime/NumberReading.h"
#include "runtime/NumberText.h"
#include "values/CellAddress.h"
#include "values/EditedCell.h"
#include "values/ListValueCommit.h"
#include "values/SettingsCellText.h"
#include "values/TextToRegister.h"
#include "values/TypedValueCommit.h"
#include <utility>

namespace
{

// The message box's information icon and its one button.
constexpr std::int16_t Information = 64;

} // namespace

CellCommit::CellCommit(Declara_Quorvex &Declara, FlexGrid &FLX_Settings, const FlexGrid &FLX_Configuration,
                       std::function<bool()> IsOnline, std::function<void()> PRO_Title_Modified,
                       ShowMsgb FUN_Show_Msgb, LiveWrites writes)
    : Declara_(Declara), FLX_Settings_(FLX_Settings), FLX_Configuration_(FLX_Configuration),
      IsOnline_(std::move(IsOnline)), PRO_Title_Modified_(std::move(PRO_Title_Modified)),
      FUN_Show_Msgb_(std::move(FUN_Show_Msgb)), writes_(std::move(writes))
{
}

bool CellCommit::PRO_Commit_Typed_Value(std::int32_t Row, std::int32_t Col, const QString &NewText)
{
    const int Field = FLX_Configuration_.Row();
    // Grid columns are one less than model columns: grid column 0 is model column 1. A cell
    // outside the model commits nothing.
    if (!HasDataCell(Declara_.Model, Field, Row, Col + 1))
        return false;
    CellRec E = Declara_.Model.Fields(Field).Cells(Row, Col + 1);
    const TypedValueCommit commit = TypedValueCommitOf(E, NewText);
    if (commit.MinValue)
        E.MinValue = *commit.MinValue;
    if (commit.MaxValue)
        E.MaxValue = *commit.MaxValue;
    const auto block = static_cast<std::int16_t>(Field);
    // A refused value restores the grid from the model and shows any message. Only this path can
    // return true, and only when the value is out of range.
    if (commit.refused) {
        ShowStored(block, Row, Col);
        if (!commit.message.isEmpty())
            FUN_Show_Msgb_(commit.message, Information, QStringLiteral("Quorvex"));
        return commit.OutOfRange;
    }
    // Offline, or online with no live write for this kind of value, the value is stored at once.
    if (!IsOnline_() || !WriteTypedOnline(block, Row, Col, commit))
        Store(block, Row, Col, commit.stored, commit.shown);
    PRO_Title_Modified_();
    return false;
}

// False when there is nothing to write, or no live write to write it with.
bool CellCommit::WriteTypedOnline(std::int16_t Field, std::int32_t Row, std::int32_t Col,
                                  const TypedValueCommit &commit)
{
    using Write = TypedValueCommit::Write;
    // With no text-block writer, a TextBlock commit falls through the next check and returns
    // false, so it is stored as it is offline.
    if (commit.write == Write::TextBlock && writes_.FUN_Write_Ascii_Block) {
        // As a number: the text is stored only once the controller holds it.
        if (writes_.FUN_Write_Ascii_Block(commit.stored, Field, Row, Col + 1))
            Store(Field, Row, Col, commit.stored, commit.shown);
        else
            ShowStored(Field, Row, Col);
        return true;
    }
    if ((commit.write != Write::Number && commit.write != Write::Minutes) || !writes_.PRO_Write_Cell_Value)
        return false;

    CellWrite write = WriteOf(Field, Row, Col);
    write.Failure = [&] { ShowStored(Field, Row, Col); };
    QString modelText;
    if (commit.write == Write::Number) {
        // Worked out when the write is sent, from the model cell as it is then; the model text it
        // yields is kept for Success.
        write.Target = [&](const RegisterSource &control) {
            if (!HasDataCell(Declara_.Model, Field, Row, Col + 1))
                return WriteTarget{};
            const TypedTarget typed =
                FUN_Text_To_Register(commit.shown, Declara_.Model.Fields(Field).Cells(Row, Col + 1), control,
                                     Declara_.SlaveNumber);
            modelText = typed.ModelText;
            return typed.write;
        };
        // On success the model stores the plain form of the leading number of that text, while the
        // grid shows the whole text.
        write.Success = [&] { Store(Field, Row, Col, PlainNumberText(LeadingNumber(modelText)), modelText); };
    } else {
        write.Target = [&](const RegisterSource &control) {
            if (!HasDataCell(Declara_.Model, Field, Row, Col + 1))
                return WriteTarget{};
            return MinutesToRegister(Declara_.Model.Fields(Field).Cells(Row, Col + 1), commit.minutes,
                                     commit.stored, control, Declara_.SlaveNumber);
        };
        // A minutes write shows neither its pending nor its completed state and leaves the
        // selection as it is.
        write.ShowPending = false;
        write.ShowCompleted = false;
        write.Reselect = false;
        write.Success = [&] { Store(Field, Row, Col, commit.stored, commit.shown); };
    }
    // The lambdas capture locals by reference; PRO_Write_Cell_Value returns only once the outcome
    // is shown, so they run before this frame ends.
    writes_.PRO_Write_Cell_Value(write);
    return true;
}

void CellCommit::PRO_Commit_List_Value(std::int32_t Row, std::int32_t Col, const QString &Index)
{
    const int Field = FLX_Configuration_.Row();
    if (!HasDataCell(Declara_.Model, Field, Row, Col + 1))
        return;
    const CellRec E = Declara_.Model.Fields(Field).Cells(Row, Col + 1);
    const auto block = static_cast<std::int16_t>(Field);
    // An Index that matches no item restores the grid and commits nothing, not even the modified
    // title.
    const std::optional<MessageItem> item = ChosenListItem(E.Items, Index);
    if (!item) {
        ShowStored(block, Row, Col);
        return;
    }
    const QString number = QString::number(item->Number);
    if (IsOnline_() && writes_.PRO_Write_Cell_Value) {
        CellWrite write = WriteOf(block, Row, Col);
        // The pending state shows only for a cell at a plain address.
        write.ShowPending = CellAddressOf(E.Address).form == AddressForm::Plain;
        write.Target = [&](const RegisterSource &control) {
            if (!HasDataCell(Declara_.Model, Field, Row, Col + 1))
                return WriteTarget{};
            return ListWriteTarget(Declara_.Model.Fields(Field).Cells(Row, Col + 1).Address, item->Number,
                                   control, Declara_.SlaveNumber);
        };
        // The model learns the value here: the online refresh stores only the columns it reads.
        write.Success = [&] { Store(block, Row, Col, number, item->Text); };
        write.Failure = [&] { ShowStored(block, Row, Col); };
        writes_.PRO_Write_Cell_Value(write);
    } else {
        // The model stores the item's number, and the grid shows its text.
        Store(block, Row, Col, number, item->Text);
    }
    PRO_Title_Modified_();
}

CellWrite CellCommit::WriteOf(std::int16_t Field, std::int32_t Row, std::int32_t Col) const
{
    CellWrite write;
    write.Field = Field;
    write.Row = Row;
    write.Col = Col;
    return write;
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
    // A block that was switched away from during a write is not drawn over, and rows or columns
    // beyond the grid are skipped.
    if (FLX_Configuration_.Row() == Field && Row < FLX_Settings_.Rows() && Col < FLX_Settings_.Cols())
        FLX_Settings_.setTextMatrix(Row, Col, text);
}
