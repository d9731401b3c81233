/*
 * Checks byte order, bounds and fixed-width text fields when numbers and text are read from or
 * written to bytes.
 */
#include "platform/bytes.h"

#include <gtest/gtest.h>

namespace odentra {
namespace {

TEST(ByteReader, ReadsBothByteOrders) {
    const Bytes bytes{0x01, 0x02, 0xFF, 0xFE, 'a', 0, 'b'};
    ByteReader in{bytes};
    EXPECT_EQ(in.Read<uint16_t>(), 0x0201);
    in.SetEndian(Endian::Big);
    EXPECT_EQ(in.Read<int16_t>(), -2);
    // The text ends at the zero byte, yet all three bytes are consumed.
    EXPECT_EQ(in.ReadText(3), "a");
    EXPECT_TRUE(in.Ok());
    EXPECT_EQ(in.Remaining(), 0U);
}

TEST(ByteReader, StaysFailedAfterReadingPastTheEnd) {
    const Bytes bytes{1, 2, 3};
    ByteReader in{bytes};
    // The product, 2^64, would wrap to 0 in 64 bits and seem to fit.
    EXPECT_FALSE(in.Holds(uint64_t{1} << 63, 2));
    EXPECT_EQ(in.Read<uint32_t>(), 0U);
    EXPECT_FALSE(in.Seek(0));
    EXPECT_EQ(in.Read<uint8_t>(), 0);
    EXPECT_FALSE(in.Ok());
}

TEST(ByteWriter, WritesNumbersAndFixedFields) {
    ByteWriter out{Endian::Big};
    out.Write<uint16_t>(0x0102).Write(1.0F).WriteText("abc", 2).WriteText("d", 2);
    EXPECT_EQ(out.Written(), (Bytes{1, 2, 0x3F, 0x80, 0, 0, 'a', 'b', 'd', 0}));
}

}  // namespace
}  // namespace odentra
