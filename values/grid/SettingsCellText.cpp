#include "values/grid/SettingsCellText.h"
#include "model/valuetexts/MessageListText.h"
#include "runtime/NumberReading.h"
#include "runtime/TextToNumber.h"
#include "runtime/WholeNumber.h"
#include "values/registers/CellAddress.h"
#include "values/registers/RegisterReadTexts.h"
#include "values/registers/RegisterToText.h"
#include "values/registers/SignReading.h"

namespace
{

// A cell without a register shows its text; a "/" that matches no form writes nothing.
SettingsCellText TextWithoutRegister(const ConstCellRec &cell, AddressForm form)
{
    if (form == AddressForm::Unreadable)
        return {};
    return {cell.Text, std::nullopt};
}

SettingsCellText FromRegisters(const std::optional<CellTexts> &texts)
{
    if (!texts)
        return {};
    return {texts->shown, texts->stored};
}

} // namespace

SettingsCellText OfflineSettingsCellText(const ModelRec &Model, std::int32_t Field, std::int32_t Row,
                                         std::int32_t Col)
{
    const ConstCellRec cell = Model.Fields(Field).Cells(Row, Col);
    const AddressForm form = CellAddressOf(cell.Address).form;
    switch (form) {
    case AddressForm::Plain: {
        if (!cell.IsList)
            return {cell.Text, std::nullopt};
        const std::optional<std::int32_t> value = Whole(TextToNumber(cell.Text));
        if (!value)
            return {};
        return {ListValueText(Model, Field, Row, Col, *value), std::nullopt};
    }
    case AddressForm::ByteHalf: {
        // The upload and the editor store a byte half as a whole number; any other text is left
        // as it stands rather than read as 0.
        if (!IsNumberText(cell.Text))
            return {};
        const std::optional<std::int32_t> value = Whole(FullValue(cell.Text));
        if (!value)
            return {};
        const CellTexts texts = CellValueTexts(Model, Field, Row, Col, *value);
        return {texts.shown, texts.stored};
    }
    case AddressForm::Unreadable:
    case AddressForm::NoRegister:
        break;
    }
    return TextWithoutRegister(cell, form);
}

bool StoreCellText(CellRec &cell, const SettingsCellText &texts)
{
    if (!texts.stored || *texts.stored == cell.Text)
        return false;
    cell.Text = *texts.stored;
    return true;
}

SettingsCellText OnlineSettingsCellText(const ModelRec &Model, std::int32_t Field, std::int32_t Row,
                                        std::int32_t Col, const OnlineRegisters &online)
{
    return OnlineSettingsCellText(Model, Field, Row, Col, online,
                                  CellAddressOf(Model.Fields(Field).Cells(Row, Col).Address));
}

SettingsCellText OnlineSettingsCellText(const ModelRec &Model, std::int32_t Field, std::int32_t Row,
                                        std::int32_t Col, const OnlineRegisters &online,
                                        const CellAddress &address)
{
    const ConstCellRec cell = Model.Fields(Field).Cells(Row, Col);
    const AddressForm form = address.form;
    const auto registerTexts = [&] {
        return FromRegisters(
            RegisterReadTexts(Model, Field, Row, Col, online.control, online.SlaveNumber, address));
    };
    switch (form) {
    case AddressForm::Plain:
        if (cell.ModbusRequest != online.RefreshGroup)
            return {cell.Text, std::nullopt};
        if (online.lostCommunication)
            return {QStringLiteral("???"), std::nullopt};
        // As the refresh reads it, so that the grid and the document agree while online.
        return registerTexts();
    case AddressForm::ByteHalf:
        // Byte halves are read in every column and also after a lost reply.
        return registerTexts();
    case AddressForm::Unreadable:
    case AddressForm::NoRegister:
        break;
    }
    return TextWithoutRegister(cell, form);
}
