/*
 * Builds a cell's shown and stored texts from the register store. A plain numeric cell is read
 * through its sign reading and any other cell through FUN_Register_To_Text. A non-text cell whose
 * model text already equals the result as a number keeps its own spelling.
 */
#include "values/registers/RegisterReadTexts.h"
#include "model/scanning/Blanks.h"
#include "runtime/NumberReading.h"
#include "runtime/TextToNumber.h"

namespace
{

// Both texts must be number texts, so non-numeric text never compares equal.
bool SameNumber(const QString &a, const QString &b)
{
    return IsNumberText(a) && IsNumberText(b) && TextToNumber(a) == TextToNumber(b);
}

} // namespace

std::optional<SignReading> StoredSignReading(const QString &BitsNegativeFormat)
{
    // A blank BitsNegativeFormat means the default reading, not an unreadable one.
    if (TrimBlanks(BitsNegativeFormat).isEmpty())
        return SignReading{};
    return SignReadingOf(BitsNegativeFormat);
}

std::optional<CellTexts> RegisterReadTexts(const ModelRec &Model, std::int32_t Field, std::int32_t Row,
                                           std::int32_t Col, const RegisterSource &control,
                                           std::int32_t SlaveNumber, const CellAddress &address)
{
    const ConstCellRec cell = Model.Fields(Field).Cells(Row, Col);
    std::optional<CellTexts> texts;
    if (address.form == AddressForm::Plain && ShowsPlainNumber(cell)) {
        const std::optional<SignReading> reading = StoredSignReading(cell.BitsNegativeFormat);
        // A format that is not blank and gives no reading produces no texts at all.
        if (!reading)
            return std::nullopt;
        const std::optional<QString> text = SignedRegisterText(cell, *reading, control, SlaveNumber);
        if (!text)
            return std::nullopt;
        texts = CellTexts{*text, *text};
    } else {
        texts = FUN_Register_To_Text(Model, Field, Row, Col, control, SlaveNumber, address);
        if (!texts)
            return std::nullopt;
    }
    // A text range's characters count as they stand.
    if (!cell.IsAscii && SameNumber(cell.Text, texts->stored)) {
        // The shown text is replaced only when it matched the stored one, so a different shown
        // text, such as a list message, stays.
        if (texts->shown == texts->stored)
            texts->shown = cell.Text;
        texts->stored = cell.Text;
    }
    return texts;
}
