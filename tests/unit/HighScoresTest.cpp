/*
 * Tests the score table the program works with: adding and removing entries, and writing them to
 * and reading them from a file. Read replaces whatever the table held and leaves it empty on
 * failure. Write can therefore follow a failed Read, and the unreadable file must then be kept
 * under another name. Some tests prepare the file through klHighScoresFile or as raw bytes to get
 * contents that Write would not produce.
 */
#include "TempDir.h"

#include <gtest/gtest.h>

#include "formats/HighScoresFile.h"
#include "settings/HighScores.h"

namespace {

std::vector<wxString> Names(const klHighScores& table)
{
    std::vector<wxString> names;
    for (const auto& score : table.GetScores())
        names.push_back(score->m_name);
    return names;
}

} // namespace

TEST(HighScores, AddsAtTheEndAndRemovesOnlyTheGivenEntry)
{
    klHighScores table;
    table.Add("Ann", "/p/a", 1000, wxDateTime::Today(), 12);
    // The pointer Add returns identifies the entry for Remove later.
    klHighScore* bo = table.Add("Bo", "/p/b", 2000, wxDateTime::Today(), 20);
    table.Add("Cy", "/p/c", 3000, wxDateTime::Today(), 30);
    EXPECT_EQ(Names(table), (std::vector<wxString>{"Ann", "Bo", "Cy"}));

    table.Remove(bo);
    EXPECT_EQ(Names(table), (std::vector<wxString>{"Ann", "Cy"}));
    // This entry lives on the stack and was never added, so Remove must neither delete it nor
    // touch the others.
    klHighScore stranger("Di", "/p/d", 1, wxDateTime::Today(), 1);
    table.Remove(&stranger);
    EXPECT_EQ(Names(table), (std::vector<wxString>{"Ann", "Cy"}));
}

TEST(HighScores, TableSurvivesWriteAndReadWithItsDates)
{
    klTestTempDir folder;
    const wxString path = klHighScoresPath(folder.Path());
    EXPECT_EQ(path, folder / "hiscores.dat");

    klHighScores table;
    const wxDateTime finished(15, wxDateTime::Dec, 2026, 21, 30);
    table.Add(wxString::FromUTF8("Zo\xC3\xAB"), "/home/zoe/Puzzles/Harbour", 3725000, finished, 300);
    table.Add("Bo", "/home/bo/Lake", 5000, wxDateTime(29, wxDateTime::Feb, 2024), 6);
    ASSERT_TRUE(table.Write(path));

    klHighScores read;
    // Read must drop this entry; if it appended instead, the size below would be 3.
    read.Add("stale", "x", 1, wxDateTime::Today(), 1);
    ASSERT_TRUE(read.Read(path));
    ASSERT_EQ(read.GetScores().size(), 2u);
    const klHighScore& first = *read.GetScores()[0];
    EXPECT_EQ(first.m_name, wxString::FromUTF8("Zo\xC3\xAB"));
    EXPECT_EQ(first.m_puzzle, "/home/zoe/Puzzles/Harbour");
    EXPECT_EQ(first.m_duration, 3725000);
    EXPECT_EQ(first.m_pieces, 300);
    ASSERT_TRUE(first.m_date.IsValid());
    EXPECT_EQ(first.m_date.FormatISODate(), "2026-12-15") << "the day is kept, the time of day is not";
    EXPECT_EQ(read.GetScores()[1]->m_date.FormatISODate(), "2024-02-29");
}

TEST(HighScores, MissingOrDamagedFileLeavesAnEmptyTable)
{
    klTestTempDir folder;
    const struct {
        const char* what;
        // The damaged file promises five entries but has only two bytes after the count, too few
        // even for the length of a name.
        wxString path;
    } cases[] = {
        {"missing", folder / "none.dat"},
        {"damaged", folder.Write("bad.dat", std::string("\x05\x00\x00\x00\xff\xff", 6))},
        {"a folder", folder.Path()},
    };
    for (const auto& c : cases) {
        klHighScores table;
        table.Add("Ann", "/p/a", 1000, wxDateTime::Today(), 12);
        EXPECT_FALSE(table.Read(c.path)) << c.what;
        EXPECT_TRUE(table.GetScores().empty()) << c.what;
    }
}

TEST(HighScores, NamesFromOlderLatin1FilesAreKept)
{
    klTestTempDir folder;
    klHighScoresFile file;
    // Stored through klHighScoresFile to get single Latin-1 bytes into the file. 0xC9 followed by
    // "l" is not valid UTF-8, so the reader has to fall back to Latin-1, where it is the letter
    // that UTF-8 writes as C3 89.
    file.scores.push_back({"\xC9lise", "C:\\Puzzles\\Caf\xE9", 5000, 6, wxDateTime()});
    ASSERT_TRUE(file.Save(folder / "hiscores.dat"));

    klHighScores table;
    ASSERT_TRUE(table.Read(folder / "hiscores.dat"));
    ASSERT_EQ(table.GetScores().size(), 1u);
    EXPECT_EQ(table.GetScores()[0]->m_name, wxString::FromUTF8("\xC3\x89lise"));
    EXPECT_EQ(table.GetScores()[0]->m_puzzle, wxString::FromUTF8("C:\\Puzzles\\Caf\xC3\xA9"));
    EXPECT_FALSE(table.GetScores()[0]->m_date.IsValid());
}

// Write does not create the folders of its path; it reports failure instead.
TEST(HighScores, WriteIntoAMissingFolderFails)
{
    klTestTempDir folder;
    klHighScores table;
    table.Add("Ann", "/p/a", 1000, wxDateTime::Today(), 12);
    EXPECT_FALSE(table.Write(folder / "no/such/hiscores.dat"));
}

TEST(HighScores, NamesLongerThanTheReaderTakesAreCutAndTheTableStillReads)
{
    klTestTempDir folder;
    const wxString path = klHighScoresPath(folder.Path());
    // A name as long as the settings file or the sister product's ini can hold, in letters of
    // two bytes each.
    const wxString longName(wxUniChar(0xE9), 70000);
    // In UTF-8 the name takes 140000 bytes. Write must shorten it by itself, because a text too
    // long for the reader would cost the player the whole table.
    klHighScores table;
    table.Add(longName, "/p/" + wxString('x', 70000), 1000, wxDateTime::Today(), 12);
    table.Add("Bo", "/p/b", 2000, wxDateTime::Today(), 20);
    ASSERT_TRUE(table.Write(path));

    klHighScores read;
    ASSERT_TRUE(read.Read(path));
    ASSERT_EQ(read.GetScores().size(), 2u);
    const wxString name = read.GetScores()[0]->m_name;
    EXPECT_GT(name.length(), 30000u);
    // A cut inside a letter would leave a lone 0xC3 at the end, and the name would no longer be a
    // plain prefix of the long one.
    EXPECT_EQ(name, longName.Left(name.length())) << "cut between two letters";
    EXPECT_TRUE(read.GetScores()[0]->m_puzzle.StartsWith("/p/xxx"));
    // The entry after the cut one still reads, so the stored lengths agree with the shortened
    // texts.
    EXPECT_EQ(read.GetScores()[1]->m_name, "Bo");
}

TEST(HighScores, TableThatDoesNotReadIsSetAsideNotOverwritten)
{
    klTestTempDir folder;
    const wxString path = klHighScoresPath(folder.Path());
    // The length is given because the text contains zero bytes, at the first of which a plain C
    // string would end.
    const std::string damaged("\x05\x00\x00\x00\xff\xff", 6);
    folder.Write("hiscores.dat", damaged);
    klHighScores table;
    EXPECT_FALSE(table.Read(path));
    table.Add("Ann", "/p/a", 1000, wxDateTime::Today(), 12);
    // The first Write finds the damaged file and moves it to ".unreadable". The second finds the
    // good table just written and simply replaces it.
    ASSERT_TRUE(table.Write(path));
    ASSERT_TRUE(table.Write(path));

    klHighScores read;
    ASSERT_TRUE(read.Read(path));
    EXPECT_EQ(Names(read), std::vector<wxString>{"Ann"});
    wxString kept;
    // Latin-1 turns every byte into one character, so 0xFF, which is invalid in UTF-8, can be
    // compared too.
    ASSERT_TRUE(wxFile(path + ".unreadable").ReadAll(&kept, wxConvISO8859_1));
    EXPECT_EQ(kept, wxString(damaged.data(), wxConvISO8859_1, damaged.size()));
    EXPECT_FALSE(wxFileExists(path + ".unreadable2")) << "a table that reads is replaced, not set aside";
}
