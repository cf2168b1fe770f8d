/*
 * Checks the byte layout that klBinaryWriter produces and that klBinaryReader takes the same bytes
 * back, then feeds the reader damaged input. Integers and string counts are little-endian, while
 * doubles are stored as ten bytes with the most significant first.
 */
#include "formats/BinaryReader.h"
#include "formats/BinaryWriter.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>

namespace {

std::vector<std::uint8_t> BytesOf(wxMemoryOutputStream& out)
{
    std::vector<std::uint8_t> bytes(out.GetSize());
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

} // namespace

TEST(BinaryStream, PrimitivesHaveTheFileLayout)
{
    wxMemoryOutputStream out;
    klBinaryWriter writer(out);
    writer.WriteInt32(-2);
    writer.WriteString("abc");
    writer.WriteDouble(1.0);
    ASSERT_TRUE(writer.IsOk());

    // In the extended format 1.0 has the biased exponent 0x3FFF and an explicit leading one bit,
    // hence 3F FF 80 and then zeros.
    const std::vector<std::uint8_t> expected = {
        0xFE, 0xFF, 0xFF, 0xFF,                                      // -2, little-endian
        3, 0, 0, 0, 'a', 'b', 'c',                                   // count, then bytes
        0x3F, 0xFF, 0x80, 0, 0, 0, 0, 0, 0, 0};                      // 1.0 as 80-bit extended
    EXPECT_EQ(BytesOf(out), expected);

    klBinaryReader reader(expected);
    std::int32_t i = 0;
    std::string s;
    double d = 0;
    EXPECT_TRUE(reader.ReadInt32(i) && reader.ReadString(s, 100) && reader.ReadDouble(d));
    EXPECT_EQ(i, -2);
    EXPECT_EQ(s, "abc");
    EXPECT_EQ(d, 1.0);
    EXPECT_TRUE(reader.AtEnd());
}

TEST(BinaryStream, ReaderRefusesCountsBeyondTheData)
{
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {"short int", {1, 2, 3}},
        {"string longer than the rest", {10, 0, 0, 0, 'a'}},
        {"negative string count", {0xFF, 0xFF, 0xFF, 0xFF}},
        {"string above its limit", {200, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        klBinaryReader reader(c.bytes);
        std::int32_t i;
        std::string s;
        // Data under four bytes cannot even hold a count, so it goes to ReadInt32. The other cases
        // have a whole count that ReadString must refuse: 10 with one byte left, -1, and 200
        // against the limit of 100.
        const bool ok = c.bytes.size() < 4 ? reader.ReadInt32(i) : reader.ReadString(s, 100);
        EXPECT_FALSE(ok) << c.name;
        EXPECT_FALSE(reader.IsOk()) << c.name;
        EXPECT_FALSE(reader.ReadInt32(i)) << c.name << ": a failed reader stays failed";
    }
}
