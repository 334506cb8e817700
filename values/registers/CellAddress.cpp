/*
 * Sorts an address text into plain, byte half, unreadable or no register, and keeps the register's
 * number as text.
 */
#include "values/registers/CellAddress.h"
#include "runtime/NumberReading.h"

CellAddress CellAddressOf(const QString &Address)
{
    if (IsNumberText(Address))
        return {AddressForm::Plain, Address, false};
    const qsizetype slash = Address.indexOf(QLatin1Char('/'));
    // Text that is not a number and has no slash has no register behind it.
    if (slash < 0)
        return {};
    const QString registerText = Address.left(slash);
    const QString suffix = Address.mid(slash + 1);
    const bool high = suffix == QLatin1String("HI");
    if ((!high && suffix != QLatin1String("LO")) || !IsNumberText(registerText))
        return {AddressForm::Unreadable, QString(), false};
    return {AddressForm::ByteHalf, registerText, high};
}
