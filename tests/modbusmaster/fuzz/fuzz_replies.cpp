// Arbitrary bytes as the reply to a read, a single write and a multiple write: the control must
// neither crash nor hang, and never write the store outside the registers the request named.
//
// Input: selector, three parameter bytes, a split point, then the reply bytes. The selector's low
// bits choose the request; bit 0x80 closes the first reply with its right CRC; bit 0x40 hands it
// to the time-out handling even when it is long enough to be complete. Bytes after the split
// arrive as a second reply.
#include "modbusmaster/engine/Declara.h"
#include "modbusmaster/engine/ModbusMaster.h"
#include "modbusmaster/frames/Crc16.h"
#include "modbusmaster/frames/ReplyCheck.h"

#include <QCoreApplication>
#include <cstdint>
#include <cstdlib>
#include <set>

namespace
{

constexpr std::int32_t StoreSize = 300;
constexpr int HeaderLength = 5;

struct Block {
    std::int32_t inicio;
    std::int32_t final;
};
// A short block, a block of the largest quantity, a single register, and one at the store's end.
constexpr Block Blocks[] = {{40001, 40010}, {40050, 40174}, {40200, 40200}, {40295, 40304}};

std::int32_t Sentinel(std::int64_t index)
{
    return static_cast<std::int32_t>(0x7A000000 + index);
}

void FreshState()
{
    Declara &state = declara();
    state = Declara{};
    state.Analogas.Define_DB_Analogas(1, StoreSize, true);
    for (std::int64_t i = 0; i <= state.Analogas.UpperBound(); ++i)
        state.Analogas.StoreAt(i, Sentinel(i));
    for (const Block &block : Blocks)
        state.Bloques.Agrega_Bloque_Analogas(block.inicio, block.final, QStringLiteral("NONE"), 1);
    state.Bloques.PRO_Grupo_Modbus_Activo(QStringLiteral("NONE"));
    state.RTU_Actual = 1;
    state.Max_Retries = 3;
}

QByteArray WithCrc(QByteArray reply)
{
    const std::uint16_t crc = Crc16(reply);
    reply.append(static_cast<char>(crc & 0xFF));
    reply.append(static_cast<char>(crc >> 8));
    return reply;
}

void Hand(ModbusMaster &master, const QByteArray &reply, int completeLength, bool viaTimeOut)
{
    if (!viaTimeOut && !reply.isEmpty() && reply.size() >= completeLength)
        master.HandleCompleteReply(reply);
    else
        master.HandleReplyTimeOut(reply);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < HeaderLength)
        return 0;
    const std::uint8_t selector = data[0];
    const std::uint8_t p1 = data[1], p2 = data[2], p3 = data[3];
    const auto split = static_cast<qsizetype>(std::min<std::size_t>(data[4], size - HeaderLength));
    const QByteArray bytes(reinterpret_cast<const char *>(data + HeaderLength),
                           static_cast<qsizetype>(size - HeaderLength));
    QByteArray first = bytes.left(split == 0 ? bytes.size() : split);
    const QByteArray second = bytes.mid(first.size());
    if (selector & 0x80)
        first = WithCrc(first);

    FreshState();
    Declara &state = declara();
    ModbusMaster master;
    std::set<std::int64_t> allowed;
    const int kind = selector % 3;
    std::int32_t writtenValue = 0;
    QVector<std::int32_t> writtenValues;
    std::int64_t writtenBase = 0;
    int completeLength = 8;
    switch (kind) {
    case 0: {
        const Block &block = Blocks[p1 % std::size(Blocks)];
        state.Bloques.SetBloqueActivo(static_cast<std::int32_t>(p1 % std::size(Blocks)) + 1);
        master.TMR_Pide_Bloques_Timer();
        for (std::int32_t r = block.inicio; r <= block.final; ++r)
            allowed.insert(state.Analogas.IndexOfRegister(r));
        completeLength = 2 * (block.final - block.inicio + 1) + 5;
        break;
    }
    case 1: {
        const std::int32_t direc = 40001 + p1 + 256 * (p3 & 1);
        writtenValue = p2 * 257 - (p3 & 2 ? 40000 : 0);
        master.Forza_Single_Analoga_1(direc, writtenValue);
        master.TMR_Forza_analoga_Timer();
        allowed.insert(state.Analogas.IndexOfRegister(direc));
        break;
    }
    default: {
        const std::int32_t direc = (p3 & 1 ? 30001 : 40001) + p1;
        writtenValues.resize(1 + 1 + p2 % 8);
        for (qsizetype i = 0; i < writtenValues.size(); ++i)
            writtenValues[i] = static_cast<std::int32_t>(p3 * 131 * i) - 70000;
        master.Forza_Multiple_Analoga_1(1, direc, writtenValues);
        master.TMR_Forza_analoga_Timer();
        writtenBase = RegisterStore::IndexOfWrittenRegister(direc);
        for (qsizetype i = 1; i < writtenValues.size(); ++i)
            allowed.insert(writtenBase + i - 1);
        break;
    }
    }

    Hand(master, first, completeLength, selector & 0x40);
    if (!second.isEmpty())
        Hand(master, second, completeLength, false);

    for (std::int64_t i = 0; i <= state.Analogas.UpperBound(); ++i) {
        const std::int32_t value = state.Analogas.ValueAt(i);
        if (value == Sentinel(i))
            continue;
        // Only the registers of the request, and only with what it read or wrote.
        if (!allowed.contains(i))
            std::abort();
        const bool expected = kind == 0   ? value >= 0 && value <= 65535
                              : kind == 1 ? value == (writtenValue & 0xFFFF)
                                          : value == writtenValues[i - writtenBase + 1];
        if (!expected)
            std::abort();
    }
    return 0;
}
