/*
 * Tests how a set of edge images is stored as bytes and read back, including damaged data. Most
 * tests turn a small block into bytes through an in-memory stream, patch or cut those bytes, and
 * read them again. The layout is size and name, both strings with a length in front, an edge
 * count, then records of kind, orientation, image length and BMP data, with numbers in four
 * little-endian bytes.
 */
#include "formats/BinaryReader.h"
#include "formats/BinaryWriter.h"
#include "formats/EdgeSetBlock.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>

namespace {

// The first bytes of a BMP file of the given size: enough for the block's plausibility check.
std::vector<std::uint8_t> BmpHeader(std::int32_t width, std::int32_t height, std::uint8_t tag = 0)
{
    // 54 bytes are the 14-byte file header and the 40-byte info header, with no pixels after them.
    // The tag fills the last header byte, so that images of equal size still differ.
    std::vector<std::uint8_t> b(54, 0);
    b[0] = 'B';
    b[1] = 'M';
    auto put = [&b](std::size_t at, std::int32_t v) {
        for (int i = 0; i < 4; ++i)
            b[at + i] = std::uint8_t(std::uint32_t(v) >> (8 * i));
    };
    put(14, 40);
    put(18, width);
    put(22, height);
    b[53] = tag;
    return b;
}

std::vector<std::uint8_t> Serialise(const klEdgeSetBlock& block)
{
    wxMemoryOutputStream out;
    klBinaryWriter writer(out);
    EXPECT_TRUE(block.Write(writer));
    std::vector<std::uint8_t> bytes(out.GetSize());
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

klEdgeSetBlock SampleBlock()
{
    klEdgeSetBlock block;
    block.size = "Regular";
    block.name = "Regular";
    block.edges = {{0, true, BmpHeader(40, 40, 1)}, {2, true, BmpHeader(40, 40, 2)}, {0, false, BmpHeader(40, 40, 3)}};
    return block;
}

void PutInt32(std::vector<std::uint8_t>& bytes, std::size_t at, std::int32_t v)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = std::uint8_t(std::uint32_t(v) >> (8 * i));
}

} // namespace

TEST(EdgeSetBlock, WritesTheFileLayoutAndReadsItBack)
{
    const klEdgeSetBlock block = SampleBlock();
    const std::vector<std::uint8_t> bytes = Serialise(block);

    // size, name, count, then the first record's kind, orientation and length.
    ASSERT_EQ(bytes.size(), 4 + 7 + 4 + 7 + 4 + 3 * (12 + 54));
    // 34 bytes reach through the first orientation: 4 + 7 + 4 + 7 + 4 = 26 for the strings and the
    // count, then 8 for kind and orientation. The image length follows at 34 and the image at 38.
    const std::vector<std::uint8_t> head(bytes.begin(), bytes.begin() + 34);
    const std::vector<std::uint8_t> expected = {7, 0, 0, 0, 'R', 'e', 'g', 'u', 'l', 'a', 'r',
                                                7, 0, 0, 0, 'R', 'e', 'g', 'u', 'l', 'a', 'r',
                                                3, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0};
    EXPECT_EQ(head, expected);
    EXPECT_EQ(bytes[34], 54);
    EXPECT_EQ(bytes[38], 'B');

    klBinaryReader reader(bytes);
    klEdgeSetBlock read;
    ASSERT_TRUE(read.Read(reader));
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(read.size, block.size);
    EXPECT_EQ(read.name, block.name);
    ASSERT_EQ(read.edges.size(), block.edges.size());
    for (std::size_t i = 0; i < block.edges.size(); ++i) {
        EXPECT_EQ(read.edges[i].kind, block.edges[i].kind) << i;
        EXPECT_EQ(read.edges[i].horizontal, block.edges[i].horizontal) << i;
        EXPECT_EQ(read.edges[i].bmp, block.edges[i].bmp) << i;
    }
}

TEST(EdgeSetBlock, AnyNonZeroOrientationIsHorizontalAndAnEmptySetReads)
{
    klEdgeSetBlock block = SampleBlock();
    std::vector<std::uint8_t> bytes = Serialise(block);
    // Two whole records of 12 + 54 bytes lie before it, and the extra 4 skips the kind.
    PutInt32(bytes, 26 + 12 + 54 + 12 + 54 + 4, 7); // the vertical record's orientation
    klBinaryReader reader(bytes);
    klEdgeSetBlock read;
    ASSERT_TRUE(read.Read(reader));
    EXPECT_TRUE(read.edges[2].horizontal);

    klEdgeSetBlock empty;
    const std::vector<std::uint8_t> emptyBytes = Serialise(empty);
    EXPECT_EQ(emptyBytes, std::vector<std::uint8_t>(12, 0));
    klBinaryReader emptyReader(emptyBytes);
    // The target still holds three edges from the first read, so Read has to drop them.
    EXPECT_TRUE(read.Read(emptyReader));
    EXPECT_TRUE(read.edges.empty());
}

TEST(EdgeSetBlock, DamagedBlocksFailCleanly)
{
    const std::vector<std::uint8_t> good = Serialise(SampleBlock());
    const std::size_t countAt = 22;
    const std::size_t firstLengthAt = 26 + 8;
    const std::size_t firstImageAt = firstLengthAt + 4;
    struct Case {
        const char* name;
        std::size_t at;
        std::int32_t value;
    };
    // Each patch overwrites four bytes of a good block. The last two hit the third record, whose
    // image starts at 26 + 2 * 66 + 12 = 170: height 61 and width 41 are refused where 40 x 40
    // passes.
    const Case patches[] = {
        {"size string longer than the block", 0, 1 << 20},
        {"negative name length", 11, -1},
        {"negative edge count", countAt, -1},
        {"edge count beyond the data", countAt, 4},
        {"edge count beyond any sane limit", countAt, 1 << 30},
        {"image length beyond the data", firstLengthAt, 1000},
        {"negative image length", firstLengthAt, -5},
        {"image without the BMP signature", firstImageAt, 0x12345678},
        {"image wider than any edge", firstImageAt + 18, 1 << 20},
        {"image of no height", firstImageAt + 22, 0},
        {"cell larger than any piece", firstImageAt + 18, 2000},
        {"vertical edge longer than its slot", 26 + 2 * (12 + 54) + 12 + 22, 61},
        {"vertical edge broader than a cell", 26 + 2 * (12 + 54) + 12 + 18, 41},
    };
    for (const Case& c : patches) {
        std::vector<std::uint8_t> bytes = good;
        PutInt32(bytes, c.at, c.value);
        klBinaryReader reader(bytes);
        klEdgeSetBlock read;
        EXPECT_FALSE(read.Read(reader)) << c.name;
        EXPECT_FALSE(reader.IsOk()) << c.name;
        EXPECT_TRUE(read.edges.empty() && read.name.empty()) << c.name;
    }
    // The good block has 26 + 3 * 66 = 224 bytes, so this tries 32 proper prefixes, from 0 to 217
    // bytes long.
    for (std::size_t cut = 0; cut < good.size(); cut += 7) {
        klBinaryReader reader(good.data(), cut);
        klEdgeSetBlock read;
        EXPECT_FALSE(read.Read(reader)) << "truncated at " << cut;
    }
}

TEST(EdgeSetBlock, TopDownBmpIsPlausible)
{
    // A negative height is how BMP marks rows stored from the top down; a negative width has no
    // such meaning.
    EXPECT_TRUE(klEdgeSetBlock::IsPlausibleBmp(BmpHeader(40, -40)));
    EXPECT_FALSE(klEdgeSetBlock::IsPlausibleBmp(BmpHeader(-40, 40)));
    EXPECT_FALSE(klEdgeSetBlock::IsPlausibleBmp(std::vector<std::uint8_t>{'B', 'M'}));
}
