/*
 * Checks the byte format of the score table and how it is kept on disk. One sample table is
 * serialised into memory, compared or damaged there, and read back. Further tests go through Save
 * and Load in a temporary folder, with a write that breaks off halfway, and through two locales.
 * In each failed read checked here the table must come out empty, never half filled.
 */
#include "FullDiskStream.h"
#include "ScopedLocale.h"
#include "TempDir.h"

#include "formats/HighScoresFile.h"
#include "formats/SafeFileOutputStream.h"

#include <functional>
#include <gtest/gtest.h>
#include <wx/ffile.h>
#include <wx/mstream.h>

namespace {

// Covers the awkward values: a two-byte letter, an empty puzzle, a leap day, an empty name and an
// invalid date.
klHighScoresFile SampleTable()
{
    klHighScoresFile table;
    table.scores.push_back({"Ann", "/home/ann/Puzzles/Harbour", 3725000, 300, wxDateTime(15, wxDateTime::Dec, 2026)});
    table.scores.push_back({"Bo \xC3\xA9", "", 5000, 6, wxDateTime(29, wxDateTime::Feb, 2024)});
    table.scores.push_back({"", "no date", 61000, 12, wxDateTime()});
    return table;
}

// Uses EXPECT_TRUE because the ASSERT macros return without a value, which a function with a
// result cannot do.
std::vector<std::uint8_t> Serialise(const klHighScoresFile& table)
{
    wxMemoryOutputStream out;
    EXPECT_TRUE(table.Write(out));
    std::vector<std::uint8_t> bytes(out.GetSize());
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// Overwrites four bytes in place, low byte first, and needs them to exist already. The unsigned
// cast makes -1 come out as four 0xFF bytes.
void PutInt32(std::vector<std::uint8_t>& b, std::size_t at, std::int32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = std::uint8_t(std::uint32_t(v) >> (8 * i));
}

} // namespace

TEST(HighScoresFile, ScoresAndDatesSurviveARoundTrip)
{
    const klHighScoresFile table = SampleTable();
    const std::vector<std::uint8_t> bytes = Serialise(table);
    // Count, then the first entry's name and puzzle.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 11),
              (std::vector<std::uint8_t>{3, 0, 0, 0, 3, 0, 0, 0, 'A', 'n', 'n'}));

    klHighScoresFile read;
    ASSERT_TRUE(read.Read(bytes));
    ASSERT_EQ(read.scores.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const klHighScoreRecord& want = table.scores[i];
        const klHighScoreRecord& got = read.scores[i];
        EXPECT_EQ(got.name, want.name);
        EXPECT_EQ(got.puzzle, want.puzzle);
        EXPECT_EQ(got.duration, want.duration);
        EXPECT_EQ(got.pieces, want.pieces);
        // Validity is compared first because an invalid date, as in the third entry, cannot be
        // formatted.
        EXPECT_EQ(got.date.IsValid(), want.date.IsValid()) << i;
        if (want.date.IsValid()) {
            EXPECT_EQ(got.date.FormatISODate(), want.date.FormatISODate()) << "the century is kept";
        }
    }
}

TEST(HighScoresFile, DamagedFileGivesAnEmptyTable)
{
    const std::vector<std::uint8_t> good = Serialise(SampleTable());
    using Bytes = std::vector<std::uint8_t>;
    // Offset 0 holds the count and offset 4 the length of the first name. A count of 4 promises
    // one entry more than the data has.
    const std::pair<const char*, std::function<void(Bytes&)>> cases[] = {
        {"huge count", [](Bytes& b) { PutInt32(b, 0, 0x7FFFFFFF); }},
        {"negative count", [](Bytes& b) { PutInt32(b, 0, -1); }},
        {"count too high", [](Bytes& b) { PutInt32(b, 0, 4); }},
        {"huge name length", [](Bytes& b) { PutInt32(b, 4, 0x7FFFFFF0); }},
        {"trailing garbage", [](Bytes& b) { b.push_back(0); }},
        {"cut short", [](Bytes& b) { b.resize(b.size() - 1); }},
        {"empty", [](Bytes& b) { b.clear(); }},
    };
    for (const auto& [name, damage] : cases) {
        Bytes bytes = good;
        damage(bytes);
        // Filled beforehand, so that the check for an empty table proves the failed Read cleared
        // it.
        klHighScoresFile table = SampleTable();
        EXPECT_FALSE(table.Read(bytes)) << name;
        EXPECT_TRUE(table.scores.empty()) << name;
    }
    // Every proper prefix must be refused, from no bytes up to all but the last. The full length
    // is left out because it reads.
    for (std::size_t length = 0; length < good.size(); ++length)
        EXPECT_FALSE(klHighScoresFile().Read(Bytes(good.begin(), good.begin() + length))) << "cut at " << length;
}

TEST(HighScoresFile, SavesAndLoadsWithoutLosingTheOldTable)
{
    klTestTempDir folder;
    const wxString path = folder / "hiscores.dat";
    klHighScoresFile table;
    EXPECT_FALSE(table.Load(path)) << "missing file";
    EXPECT_TRUE(table.scores.empty());

    ASSERT_TRUE(SampleTable().Save(path));
    ASSERT_TRUE(table.Load(path));
    EXPECT_EQ(table.scores.size(), 3u);

    klHighScoresFile bigger = SampleTable();
    bigger.scores.push_back({"Cy", "x", 1, 1, wxDateTime::Today()});
    // The texts of the four entries alone come to 43 bytes, so 40 bytes of room cannot hold the
    // table. Write's result is handed on, which lets the save report failure and leave the file at
    // the path as it was.
    const bool saved = klSaveFileSafely(path, [&](wxOutputStream& out) {
        FullDiskStream full(out, 40);
        return bigger.Write(full);
    });
    EXPECT_FALSE(saved);
    ASSERT_TRUE(table.Load(path));
    EXPECT_EQ(table.scores.size(), 3u) << "the old table survives a full disk";
}

// The table is the player's, not the locale's: a German desktop writes the dates as every
// other one does, and reads them back.
TEST(HighScoresFile, DatesAreWrittenAlikeWhateverThePlayersLocale)
{
    const klHighScoresFile table = SampleTable();
    std::vector<std::uint8_t> plain;
    {
        klScopedLocale c("C");
        plain = Serialise(table);
    }
    const std::string written(plain.begin(), plain.end());
    // The file holds the date as text, month first and with two digits for the year, yet it must
    // read back as 2026.
    EXPECT_NE(written.find("12/15/26"), std::string::npos);

    klScopedLocale german("de_DE");
    if (!german.IsOk())
        GTEST_SKIP() << "localedef cannot make de_DE here";
    // Without this check the comparison below could pass merely because the locale had no effect.
    ASSERT_EQ(wxDateTime(15, wxDateTime::Dec, 2026).Format("%x"), "15.12.2026") << "the locale is in use";
    EXPECT_EQ(Serialise(table), plain);
    klHighScoresFile read;
    ASSERT_TRUE(read.Read(plain));
    EXPECT_EQ(read.scores[0].date.FormatISODate(), "2026-12-15");
    EXPECT_EQ(read.scores[1].date.FormatISODate(), "2024-02-29");
}
