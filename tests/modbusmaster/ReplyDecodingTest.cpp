/*
 * Checks that PRO_Decodifica_FC03 and PRO_Decodifica_FC06 write a reply's register values into a
 * RegisterStore. Each test starts from a fresh store set up with Define_DB_Analogas(1, 10, true).
 * The decoders take the reply, the slave (FC03 only), the first register address and the store.
 * The tests read the values back through Valor_analoga by register address or through ValueAt by
 * index.
 */
#include "modbusmaster/frames/ReplyDecoding.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace
{

class ReplyDecoding : public ::testing::Test
{
protected:
    void SetUp() override { store.Define_DB_Analogas(1, 10, true); }
    RegisterStore store;
};

QByteArray Bytes(const char *hex)
{
    return QByteArray::fromHex(hex);
}

} // namespace

TEST_F(ReplyDecoding, ReadReplyFillsTheBlockFromItsFirstRegister)
{
    // Register 40003 receives 0x1234, and 0xFFFF reads back as 65535 rather than -1.
    PRO_Decodifica_FC03(Bytes("010304 1234 FFFF 0000"), 1, 40003, store);
    EXPECT_EQ(store.Valor_analoga(40003), 0x1234);
    EXPECT_EQ(store.Valor_analoga(40004), 65535);
    EXPECT_EQ(store.Valor_analoga(40005), 0);
}

TEST_F(ReplyDecoding, ReadReplyOfAnotherSlaveOrFunctionIsNotStored)
{
    PRO_Decodifica_FC03(Bytes("020302 0007 0000"), 1, 40001, store);
    PRO_Decodifica_FC03(Bytes("010402 0007 0000"), 1, 40001, store);
    EXPECT_EQ(store.Valor_analoga(40001), 0);
}

TEST_F(ReplyDecoding, ReadReplyStopsAtTheStoreAndAtTheBytesReceived)
{
    // UpperBound stays at 12, so the third value, meant for index 13, is not stored.
    PRO_Decodifica_FC03(Bytes("010306 0001 0002 0003 0000"), 1, 40011, store); // indices 11, 12, 13
    EXPECT_EQ(store.ValueAt(11), 1);
    EXPECT_EQ(store.ValueAt(12), 2);
    EXPECT_EQ(store.UpperBound(), 12);

    // A byte count larger than what arrived reads only what arrived.
    PRO_Decodifica_FC03(Bytes("0103FE 0009"), 1, 40001, store);
    EXPECT_EQ(store.ValueAt(1), 9);
    EXPECT_EQ(store.ValueAt(2), 0);
}

TEST_F(ReplyDecoding, SingleWriteEchoStoresItsValue)
{
    PRO_Decodifica_FC06(Bytes("0106 0009 04D2 DB55"), 40010, store);
    EXPECT_EQ(store.Valor_analoga(40010), 1234);
    // An echo cut off before its value bytes stores nothing, so 40002 stays at 0.
    PRO_Decodifica_FC06(Bytes("0106 0009"), 40002, store);
    EXPECT_EQ(store.Valor_analoga(40002), 0);
}
