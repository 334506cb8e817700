#pragma once
#include "model/records/CellRecords.h"
#include "model/valuetexts/RegisterSource.h"
#include "values/editing/WriteTarget.h"
#include <optional>

// The item that entry Index of the settings grid's drop-down list stands for: entry k (from 0) is
// item k + 1. None for an Index that is no whole number or names no item (an empty list, a stale
// entry), so that nothing is committed for it.
std::optional<MessageItem> ChosenListItem(const MessageList &Items, const QString &Index);

// What the list commit writes for an item's Number while online: the register of a plain address;
// for a "/HI" or "/LO" address that register with the Number in its byte and the other byte as the
// control's store holds it, read here. None for an address of no such form. A Number that does
// not fit the register or its byte is refused, never cut. The message value is the value written.
WriteTarget ListWriteTarget(const QString &Address, std::int32_t Number, const RegisterSource &control,
                            std::int32_t SlaveNumber);
