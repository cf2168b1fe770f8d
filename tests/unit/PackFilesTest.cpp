/*
 * Tests the three layers of a picture pack: the key stream that scrambles bytes, the index that
 * names the pictures, and the data file that holds their bytes. Sample packs are written to memory
 * with the program's own writers, checked at fixed byte offsets, and read back. For the refusal
 * tests a good file is copied and one place in it patched, or the file is cut short, and the
 * reader has to fail. The helpers in the unnamed namespace therefore know the byte order and some
 * of the offsets, and must change along with the format.
 */
#include "formats/PackDataFile.h"
#include "formats/PackIndex.h"
#include "formats/PackKeyStream.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <wx/mstream.h>

namespace {

// Copies out what the stream has collected so far. The empty case is left out because data() of an
// empty vector may be null.
std::vector<std::uint8_t> BytesOf(wxMemoryOutputStream& out)
{
    std::vector<std::uint8_t> bytes(out.GetSize());
    if (!bytes.empty())
        out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// Reads four bytes, lowest first, without a bounds check: the caller makes sure that at + 4 is
// within the vector. The top byte is widened to unsigned before the shift, since as an int a value
// of 128 or more would be shifted into the sign bit.
std::uint32_t UInt32At(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | std::uint32_t(b[at + 3]) << 24;
}

// Overwrites four bytes in place, lowest first, so 0x93B467D3 becomes D3 67 B4 93. The vector
// doesn't grow; the bytes must be there already.
void PutUInt32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = std::uint8_t(v >> (8 * i));
}

void PutUInt16(std::vector<std::uint8_t>& b, std::size_t at, std::uint16_t v)
{
    b[at] = std::uint8_t(v);
    b[at + 1] = std::uint8_t(v >> 8);
}

// Builds an index whose fields nearly all differ, so that two fields swapped by the writer or the
// reader show up. Below version 512 it holds what a reader is expected to give back for such a
// file: extra is 0 and the last two moreValues repeat the first two, 13 and 14.
klPackIndex SampleIndex(std::uint16_t version, std::uint16_t oldest, std::uint32_t key)
{
    klPackIndex index;
    index.version = version;
    index.oldestVersion = oldest;
    index.headerWords[0] = 3;
    index.headerWords[1] = 4;
    index.headerValue = 5;
    index.key = key;
    index.extra = version >= 512 ? 6 : 0;
    index.id = "SEA1";
    index.packNumber = 77;
    index.name = "Sea: Views?";
    index.text = "Waves and shores";
    index.seriesNumber = 2;
    index.sequenceNumber = 10;
    index.seriesValue = 9;
    index.seriesTexts[0] = "Series";
    index.seriesTexts[1] = "";
    index.sources.push_back({"CAM1", 1, {"Ann", "", "2004", "x", "y"}});
    index.sources.push_back({"CAM2", 2, {"Bob", "b", "", "", "z"}});
    klPackImageEntry first;
    first.id = 1;
    first.name = "Harbour at dawn";
    first.text = "t";
    first.values[0] = 10;
    first.values[1] = 11;
    first.sourceCode = "CAM2";
    first.description = "Boats in the morning mist";
    first.flags = 12;
    first.moreValues[0] = 13;
    first.moreValues[1] = 14;
    first.moreValues[2] = version >= 512 ? 15 : 13;
    first.moreValues[3] = version >= 512 ? 16 : 14;
    // The second picture keeps the first one's numbers but names a source that isn't in the list,
    // which exercises the fallback to source 0.
    klPackImageEntry second = first;
    second.id = 2;
    second.name = "Cliffs";
    second.sourceCode = "NONE";
    second.description = "";
    index.pictures = {first, second};
    return index;
}

// A failed write is only noted here, and the bytes written up to then are still returned, so the
// caller's own checks may fail as well.
std::vector<std::uint8_t> WriteIndex(const klPackIndex& index)
{
    wxMemoryOutputStream out;
    EXPECT_TRUE(klWritePackIndex(index, out));
    return BytesOf(out);
}

bool ReadIndex(const std::vector<std::uint8_t>& bytes, klPackIndex& index)
{
    return klReadPackIndex(bytes.data(), bytes.size(), index);
}

struct Picture
{
    std::uint16_t id;
    std::vector<std::uint8_t> full, thumbnail;
};

// Stores the pictures in the order given, which also decides their slots in the directory. Finish
// has to come before the bytes are taken, as it completes the file.
std::vector<std::uint8_t> WriteData(std::uint32_t key, const std::vector<Picture>& pictures,
                                    std::uint16_t version = 512, std::uint16_t oldest = 256)
{
    wxMemoryOutputStream out;
    klPackDataWriter writer(out, key, version, oldest);
    for (const Picture& picture : pictures)
        writer.AddPicture(picture.id, picture.full, picture.thumbnail);
    EXPECT_TRUE(writer.Finish());
    return BytesOf(out);
}

std::vector<std::uint8_t> Bytes(const std::string& text)
{
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

// Ids 1 to 3 stand in slot order. The third picture has no thumbnail, so that a missing part is
// covered too.
const std::vector<Picture> kPictures = {{1, Bytes("full picture one"), Bytes("thumb one")},
                                        {2, Bytes("full picture two, longer"), Bytes("thumb two")},
                                        {3, Bytes("three"), Bytes("")}};

} // namespace

TEST(PackKeyStream, TablesHaveNoZeroBytesAndScramblingUndoesItself)
{
    // A zero byte in the table would leave a scrambled byte as it was, because XOR with 0 changes
    // nothing.
    for (std::uint32_t key : {1u, 2u, 0xFFFFFFFFu}) {
        const klPackKeyStream stream(key);
        for (std::uint8_t byte : stream.GetTable())
            ASSERT_NE(byte, 0) << key;
        std::vector<std::uint8_t> bytes = Bytes("a run that wraps round the end of the table");
        const std::vector<std::uint8_t> original = bytes;
        // Starting at position 1020 of a table of 1024 bytes, the first four bytes use its end and
        // the fifth starts again at its beginning. Byte 5 is thus scrambled with entry 1025 % 1024
        // = 1.
        stream.Apply(bytes.data(), bytes.size(), 1020);
        EXPECT_NE(bytes, original);
        EXPECT_EQ(bytes[5], original[5] ^ stream.GetTable()[(1020 + 5) % 1024]);
        // XOR undoes itself only if key and start position are the same as the first time.
        stream.Apply(bytes.data(), bytes.size(), 1020);
        EXPECT_EQ(bytes, original);
    }
    EXPECT_NE(klPackKeyStream(1).GetTable(), klPackKeyStream(2).GetTable());
    std::vector<std::uint8_t> plain = Bytes("plain");
    // Key 0 stands for a plain file and must leave the bytes alone.
    klPackKeyStream(0).Apply(plain.data(), plain.size(), 3);
    EXPECT_EQ(plain, Bytes("plain"));
}

TEST(PackKeyStream, CheckValueBelongsToItsKeyOnly)
{
    for (std::uint32_t key : {1u, 15u, 16u, 123456789u}) {
        EXPECT_TRUE(klPackKeyStream::IsCheckValue(key, klPackKeyStream::MakeCheckValue(key)));
        // The next key up is the closest wrong one; a check value that fitted both would let a
        // wrong key through.
        EXPECT_FALSE(klPackKeyStream::IsCheckValue(key + 1, klPackKeyStream::MakeCheckValue(key)));
    }
}

// Keys 1001 to 1004 fill the four places. Asking for 1001 again gives the same stream but doesn't
// make it any younger, so 1005 replaces it: age counts from when a stream was made, not from its
// last use. The first stream is still read after that, so a caller's copy has to outlive its place
// among the four.
TEST(PackKeyStream, FourKeysAreKeptAndAFifthReplacesTheOldest)
{
    const auto first = klGetPackKeyStream(1001);
    for (std::uint32_t key : {1002u, 1003u, 1004u})
        klGetPackKeyStream(key);
    EXPECT_EQ(klGetPackKeyStream(1001), first);
    klGetPackKeyStream(1005);
    const auto remade = klGetPackKeyStream(1001);
    EXPECT_NE(remade, first);
    EXPECT_EQ(remade->GetTable(), first->GetTable());
}

// Writes and reads the sample for three versions, each with key 0 and with a real key. Version 768
// is newer than the others but names 512 as its oldest version, and has to be readable all the
// same.
TEST(PackIndex, RoundTripsEveryVersionPlainAndScrambled)
{
    const struct
    {
        std::uint16_t version, oldest;
        // Version 256 has a header four bytes shorter than the later ones.
        std::size_t headerBytes;
    } versions[] = {{256, 256, 36}, {512, 256, 40}, {768, 512, 40}};
    for (const auto& v : versions) {
        for (std::uint32_t key : {0u, 0x2468ACEu}) {
            SCOPED_TRACE(testing::Message() << "version " << v.version << " key " << key);
            const klPackIndex written = SampleIndex(v.version, v.oldest, key);
            const std::vector<std::uint8_t> bytes = WriteIndex(written);
            // Has to stop the test when it fails, because the reads at fixed offsets below don't
            // check the length.
            ASSERT_GE(bytes.size(), v.headerBytes);
            EXPECT_EQ(UInt32At(bytes, 0), 0x93B467D3u);
            EXPECT_EQ(bytes[4] | bytes[5] << 8, v.version);
            EXPECT_EQ(UInt32At(bytes, 16), key);
            EXPECT_EQ(UInt32At(bytes, 20), v.headerBytes) << "the pack block follows the header";
            const std::string name = "Sea: Views?";
            // The name can be found as plain text exactly when the key is 0.
            const bool plainName = std::search(bytes.begin(), bytes.end(), name.begin(), name.end()) != bytes.end();
            EXPECT_EQ(plainName, key == 0);

            klPackIndex read;
            ASSERT_TRUE(ReadIndex(bytes, read));
            EXPECT_EQ(read.version, v.version);
            EXPECT_EQ(read.headerWords[1], 4);
            EXPECT_EQ(read.headerValue, 5u);
            EXPECT_EQ(read.extra, written.extra);
            EXPECT_EQ(read.id, "SEA1");
            EXPECT_EQ(read.packNumber, 77u);
            EXPECT_EQ(read.name, name);
            EXPECT_EQ(read.text, "Waves and shores");
            EXPECT_EQ(read.sequenceNumber, 10);
            EXPECT_EQ(read.seriesTexts[0], "Series");
            ASSERT_EQ(read.sources.size(), 2u);
            EXPECT_EQ(read.sources[1].code, "CAM2");
            EXPECT_EQ(read.sources[1].texts[4], "z");
            ASSERT_EQ(read.pictures.size(), 2u);
            const klPackImageEntry& first = read.pictures[0];
            EXPECT_EQ(first.name, "Harbour at dawn");
            EXPECT_EQ(first.description, "Boats in the morning mist");
            EXPECT_EQ(first.values[1], 11u);
            EXPECT_EQ(first.flags, 12);
            // Compared with what was written and not with a fixed number, since the sample has 15
            // and 16 here from version 512 on, but 13 and 14 before.
            EXPECT_EQ(first.moreValues[2], written.pictures[0].moreValues[2]);
            EXPECT_EQ(first.moreValues[3], written.pictures[0].moreValues[3]);
            EXPECT_EQ(first.source, 1) << "linked by its source code";
            EXPECT_EQ(read.pictures[1].source, 0) << "an unknown code links to the first source";
            EXPECT_EQ(read.pictures[1].id, 2);
            EXPECT_EQ(read.pictures[1].name, "Cliffs");
        }
    }
}

TEST(PackIndex, DamagedAndForeignIndexesAreRefused)
{
    const std::vector<std::uint8_t> good = WriteIndex(SampleIndex(512, 256, 99));
    // Each entry spoils one thing in an index that is otherwise good, so a refusal can be put down
    // to that. The offset 0xFFFFFFF0 is there for sums: adding 16 to it in 32 bits gives 0, which
    // would pass a careless test against the file's size.
    const struct
    {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> damage;
    } cases[] = {
        {"another magic", [](auto& b) { b[0] ^= 1; }},
        {"version older than any known", [](auto& b) { PutUInt16(b, 4, 255); }},
        {"newer version only newer readers read", [](auto& b) { PutUInt16(b, 4, 513); PutUInt16(b, 6, 513); }},
        {"pack block beyond the end", [](auto& b) { PutUInt32(b, 20, std::uint32_t(b.size()) + 1); }},
        {"pack block offset near 4 GiB", [](auto& b) { PutUInt32(b, 20, 0xFFFFFFF0u); }},
        {"picture table at the last byte", [](auto& b) { PutUInt32(b, 32, std::uint32_t(b.size()) - 1); }},
        {"picture count larger than the file holds",
         [](auto& b) { PutUInt16(b, UInt32At(b, 32), 0xFFFF); }},
        {"source count larger than the file holds", [](auto& b) { PutUInt16(b, UInt32At(b, 28), 500); }},
        {"pack name longer than the file", [](auto& b) {
             // The counted id comes first; the name's length follows the u32 after it.
             const std::size_t at = UInt32At(b, 20);
             const std::size_t idLength = b[at] | b[at + 1] << 8;
             PutUInt16(b, at + 2 + 2 + idLength + 4, 0xFFFF);
         }},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case keeps the damage from adding up.
        std::vector<std::uint8_t> bytes = good;
        c.damage(bytes);
        klPackIndex index;
        EXPECT_FALSE(ReadIndex(bytes, index)) << c.what;
    }
    // Cut off anywhere, the index never reads past what is there.
    for (std::size_t size = 0; size < good.size(); ++size) {
        // Only the length passed in shrinks while the other bytes stay in memory, so a reader that
        // ignored the length would succeed and be caught.
        klPackIndex index;
        ASSERT_FALSE(klReadPackIndex(good.data(), size, index)) << size;
    }
}

// Covers both ways of getting a picture out: into a vector with a size limit, and copied to a
// stream. The key stands at byte 12 here, not at 16 as in the index.
TEST(PackDataFile, RoundTripsBothPartsOfEveryPicture)
{
    for (std::uint16_t version : {256, 512}) {
        SCOPED_TRACE(version);
        const std::vector<std::uint8_t> bytes = WriteData(0xBEEF, kPictures, version);
        EXPECT_EQ(bytes[4] | bytes[5] << 8, version);
        EXPECT_EQ(UInt32At(bytes, 12), 0xBEEFu);
        const std::string full = "full picture two";
        EXPECT_EQ(std::search(bytes.begin(), bytes.end(), full.begin(), full.end()), bytes.end())
            << "pictures are stored scrambled";

        wxMemoryInputStream in(bytes.data(), bytes.size());
        klPackDataFile file(in);
        ASSERT_TRUE(file.ReadHeader());
        EXPECT_EQ(file.GetVersion(), version);
        for (const Picture& picture : kPictures) {
            std::vector<std::uint8_t> read;
            EXPECT_TRUE(file.ReadPicture(picture.id, klPackPicturePart::FullSize, read, 1000));
            EXPECT_EQ(read, picture.full);
            wxMemoryOutputStream copied;
            // An empty thumbnail counts as missing: the copy reports failure and writes nothing.
            EXPECT_EQ(file.CopyPicture(picture.id, klPackPicturePart::Thumbnail, copied), !picture.thumbnail.empty());
            EXPECT_EQ(BytesOf(copied), picture.thumbnail);
        }
        std::vector<std::uint8_t> none;
        // Ids just above and just below those in use have to fail, not hit a neighbouring slot.
        EXPECT_FALSE(file.ReadPicture(4, klPackPicturePart::FullSize, none, 1000));
        EXPECT_FALSE(file.ReadPicture(0, klPackPicturePart::FullSize, none, 1000));
        // The picture has 24 bytes and only 10 are allowed.
        EXPECT_FALSE(file.ReadPicture(2, klPackPicturePart::FullSize, none, 10)) << "larger than allowed";
    }
}

// Slots count from 0, so a picture's usual slot is its id less one. A picture may lie lower than
// that, as 7 does in slot 0, but not higher, as 1 does in slot 1.
TEST(PackDataFile, PictureIsFoundAtALowerSlotThanItsId)
{
    // Two slots only, the wanted picture 7 in slot 0 and a decoy with the same id past the
    // slots the walk may visit for id 1.
    const std::vector<std::uint8_t> bytes =
        WriteData(5, {{7, Bytes("seven"), Bytes("t7")}, {1, Bytes("one"), Bytes("t1")}});
    wxMemoryInputStream in(bytes.data(), bytes.size());
    klPackDataFile file(in);
    ASSERT_TRUE(file.ReadHeader());
    std::vector<std::uint8_t> read;
    EXPECT_TRUE(file.ReadPicture(7, klPackPicturePart::FullSize, read, 100));
    EXPECT_EQ(read, Bytes("seven"));
    // Picture 1 may only be looked for in slot 0, which holds picture 7.
    EXPECT_FALSE(file.ReadPicture(1, klPackPicturePart::FullSize, read, 100));
}

TEST(PackDataFile, DamagedAndForeignDataFilesAreRefused)
{
    const std::vector<std::uint8_t> good = WriteData(0xBEEF, kPictures);
    // The offsets are looked up once in the good file and hold for each copy, as the cases patch
    // bytes without moving any.
    const std::size_t directory = UInt32At(good, 20);
    const std::size_t firstRecord = UInt32At(good, directory + 4);
    const struct
    {
        const char* what;
        // Tells damage that ReadHeader has to notice from damage that shows only when a picture is
        // fetched.
        bool headerOk;
        std::function<void(std::vector<std::uint8_t>&)> damage;
    } cases[] = {
        {"key 0", false, [](auto& b) { PutUInt32(b, 12, 0); }},
        {"check value of another key", false, [](auto& b) { PutUInt32(b, 16, klPackKeyStream::MakeCheckValue(0xBEEE)); }},
        {"unknown version", false, [](auto& b) { PutUInt16(b, 4, 600); PutUInt16(b, 6, 600); }},
        {"directory beyond the end", false, [](auto& b) { PutUInt32(b, 20, std::uint32_t(b.size())); }},
        {"directory count larger than the file", false, [directory](auto& b) { PutUInt16(b, directory, 60000); }},
        {"record offset beyond the end", true,
         [directory](auto& b) { PutUInt32(b, directory + 4, 0xFFFFFFF0u); }},
        {"picture length beyond the end", true,
         [firstRecord](auto& b) { PutUInt32(b, firstRecord + 2 + 6, 0xFFFFFFF0u); }},
    };
    for (const auto& c : cases) {
        std::vector<std::uint8_t> bytes = good;
        c.damage(bytes);
        wxMemoryInputStream in(bytes.data(), bytes.size());
        klPackDataFile file(in);
        EXPECT_EQ(file.ReadHeader(), c.headerOk) << c.what;
        std::vector<std::uint8_t> read;
        wxMemoryOutputStream out;
        // Where the header is expected to fail, the && skips the picture. Otherwise both parts of
        // picture 1 have to be refused.
        EXPECT_FALSE(c.headerOk && file.ReadPicture(1, klPackPicturePart::FullSize, read, 1u << 30)) << c.what;
        EXPECT_FALSE(c.headerOk && file.CopyPicture(1, klPackPicturePart::Thumbnail, out)) << c.what;
    }
    for (std::size_t size = 0; size < good.size(); ++size) {
        wxMemoryInputStream in(good.data(), size);
        klPackDataFile file(in);
        std::vector<std::uint8_t> read;
        // Picture 3 is the last one written, so wherever the file is cut, either the header or
        // this picture must fail. The header has to be read first.
        ASSERT_FALSE(file.ReadHeader() && file.ReadPicture(3, klPackPicturePart::FullSize, read, 100)) << size;
    }
}
