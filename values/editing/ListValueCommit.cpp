/*
 * Turns a drop-down entry into the item it names, and an item's Number into the register write
 * that the list commit makes while online, testing the Number against the whole register or its
 * byte first.
 */
#include "values/editing/ListValueCommit.h"
#include "runtime/NumberReading.h"
#include "values/editing/ValueRange.h"
#include "values/registers/AddressRegister.h"
#include "values/registers/ByteHalfMerge.h"
#include <cmath>

std::optional<MessageItem> ChosenListItem(const MessageList &Items, const QString &Index)
{
    if (!IsNumberText(Index) || !Items.IsAllocated())
        return std::nullopt;
    const double k = FullValue(Index);
    // Entry k picks item k + 1, so k must be whole and k + 1 at most UBound: with 3 items, entries
    // 0 to 2 pass and entry 3 gives none.
    if (k != std::floor(k) || k < 0 || k + 1 > static_cast<double>(Items.UBound()))
        return std::nullopt;
    return Items(static_cast<long long>(k) + 1);
}

WriteTarget ListWriteTarget(const QString &Address, std::int32_t Number, const RegisterSource &control,
                            std::int32_t SlaveNumber)
{
    const std::optional<std::int32_t> r = AddressRegister(Address);
    const CellAddress address = CellAddressOf(Address);
    const QString number = QString::number(Number);
    if (!r)
        return {std::nullopt, number, {}};
    if (address.form == AddressForm::Plain) {
        if (Number < -32768 || Number > 65535)
            return {std::nullopt, number,
                    ValueRangeMessage(QStringLiteral("-32768"), QStringLiteral("65535"))};
        return {RegisterTarget{*r, Number}, number, {}};
    }
    // Past the plain case the Number goes into one byte, so 0 to 255 is its whole range, and the
    // message value becomes the merged register value.
    if (Number < 0 || Number > 255)
        return {std::nullopt, number, ValueRangeMessage(QStringLiteral("0"), QStringLiteral("255"))};
    const std::int32_t value =
        ByteHalfMerge(address.highByte, Number, control.Valor_analoga(SlaveNumber, *r));
    return {RegisterTarget{*r, value}, QString::number(value), {}};
}
