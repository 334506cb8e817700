#pragma once
#include <QString>

// The forms of a data cell's Address.
enum class AddressForm {
    Plain,      // a number: the cell's register
    ByteHalf,   // register "/HI" or "/LO": the high or low byte of the register
    Unreadable, // a "/" with any other suffix or register part: no text
    NoRegister, // anything else, the empty address too: no register behind the cell
};

struct CellAddress {
    AddressForm form = AddressForm::NoRegister;
    QString registerText; // the register's number as text: the whole address, or the part before "/"
    bool highByte = false;
};

// The form of an address. Only the first "/" counts, and its suffix is compared exactly, so
// "40001/hi" is unreadable.
CellAddress CellAddressOf(const QString &Address);
