/*
 * Writes decoded reply values into the store through StoreAt, reading bytes by 1-based position as
 * the frame layouts number them.
 */
#include "modbusmaster/frames/ReplyDecoding.h"

namespace
{

// Bytes counted from 1, as the frame layouts number them: byte 1 is the slave.
int ByteAt(QByteArrayView reply, qsizetype position)
{
    return static_cast<std::uint8_t>(reply[position - 1]);
}

} // namespace

void PRO_Decodifica_FC03(QByteArrayView reply, std::int32_t slave, std::int32_t inicio, RegisterStore &store)
{
    if (reply.size() < 3 || ByteAt(reply, 1) != slave || ByteAt(reply, 2) != 3)
        return;
    const int byteCount = ByteAt(reply, 3);
    const std::int64_t base = store.IndexOfRegister(inicio);
    // Stops when either the declared byte count or the received bytes run out. Example: count 4 in
    // a 9-byte reply stores two registers, at base and base + 1.
    for (qsizetype k = 0; 2 * k + 1 <= byteCount && 5 + 2 * k <= reply.size(); ++k)
        store.StoreAt(base + k, ByteAt(reply, 4 + 2 * k) * 256 + ByteAt(reply, 5 + 2 * k));
}

void PRO_Decodifica_FC06(QByteArrayView reply, std::int32_t registerNumber, RegisterStore &store)
{
    if (reply.size() < 6)
        return;
    store.StoreAt(store.IndexOfRegister(registerNumber), ByteAt(reply, 5) * 256 + ByteAt(reply, 6));
}
