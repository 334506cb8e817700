#pragma once
#include "modbusmaster/engine/RegisterStore.h"
#include <QByteArrayView>
#include <cstdint>

// Replies go into the store. The reply's bytes start at index 0 with the slave.
// Only bytes actually received are read; values whose index lies outside the store are dropped.

// Registers of a function-3 reply from the block's slave, from register inicio on.
void PRO_Decodifica_FC03(QByteArrayView reply, std::int32_t slave, std::int32_t inicio, RegisterStore &store);
// The value echoed by a function-6 reply, at the register written.
void PRO_Decodifica_FC06(QByteArrayView reply, std::int32_t registerNumber, RegisterStore &store);
