/*
 * Checks the binary form of klPieceRecord by writing records to memory, reading them back and
 * comparing. TwentySided builds a record with the maximum number of sides, and the tests use it
 * whole, shortened, or altered so that the writer must refuse it.
 */
#include "formats/BinaryReader.h"
#include "formats/BinaryWriter.h"
#include "formats/PieceRecord.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>

namespace {

std::vector<std::uint8_t> Serialise(const klPieceRecord& piece)
{
    wxMemoryOutputStream out;
    klBinaryWriter writer(out);
    piece.Write(writer);
    EXPECT_TRUE(writer.IsOk());
    std::vector<std::uint8_t> bytes(out.GetSize());
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

klPieceRecord TwentySided()
{
    klPieceRecord piece;
    piece.id = 7;
    piece.x = -5;
    piece.tray = 2;
    // Neighbours run -1, 2, 5 up to 56, and every third side is connected, so a shifted or swapped
    // list shows up.
    for (int side = 0; side < klPieceRecord::MaxSides; ++side) {
        piece.neighbours.push_back(side * 3 - 1);
        piece.connected.push_back(side % 3 == 0);
    }
    piece.rightEdge = 4;
    piece.bottomEdge = -1;
    return piece;
}

} // namespace

TEST(PieceRecord, TwentySidesSurviveARoundTrip)
{
    const klPieceRecord piece = TwentySided();
    const std::vector<std::uint8_t> bytes = Serialise(piece);
    // Seventeen fixed values and two per side, four bytes each: 57 * 4 = 228.
    ASSERT_EQ(bytes.size(), (17 + 2 * 20) * 4u);

    klBinaryReader reader(bytes);
    klPieceRecord read;
    ASSERT_TRUE(read.Read(reader));
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(read.neighbours, piece.neighbours);
    EXPECT_EQ(read.connected, piece.connected);
    // Writing the record again also covers the fields not compared one by one.
    EXPECT_EQ(Serialise(read), bytes);
}

TEST(PieceRecord, TrayAndFlagsReadAsTheGameTakesThem)
{
    klPieceRecord piece = TwentySided();
    // With a single side, its neighbour is value 15 and its flag value 16. The edits below change
    // the lowest byte, which is stored first.
    piece.neighbours.resize(1);
    piece.connected.resize(1);
    std::vector<std::uint8_t> bytes = Serialise(piece);
    bytes[13 * 4] = 7;      // tray 7
    bytes[(15 + 1) * 4] = 5; // connected flag 5
    klBinaryReader reader(bytes);
    klPieceRecord read;
    ASSERT_TRUE(read.Read(reader));
    EXPECT_EQ(read.tray, 2) << "any tray but 1 is Tray 2";
    EXPECT_EQ(read.connected, std::vector<bool>{true}) << "any non-zero flag is set";
}

TEST(PieceRecord, WriterRefusesSidesItCannotStore)
{
    // One record has 21 sides, the other 20 neighbours but only 19 flags.
    klPieceRecord tooMany = TwentySided();
    tooMany.neighbours.push_back(-1);
    tooMany.connected.push_back(false);
    klPieceRecord mismatched = TwentySided();
    mismatched.connected.pop_back();
    for (const klPieceRecord& piece : {tooMany, mismatched}) {
        wxMemoryOutputStream out;
        klBinaryWriter writer(out);
        piece.Write(writer);
        EXPECT_FALSE(writer.IsOk());
    }
}
