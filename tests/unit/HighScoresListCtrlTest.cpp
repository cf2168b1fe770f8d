/*
 * Tests the texts and the sort order of the high score list through static functions, so no window
 * is created. Formatting is checked value by value, for dates and piece counts under two locales.
 * Sorting runs Compare over a small table once per column.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "ScopedLocale.h"
#include "settings/HighScores.h"
#include "dialogs/HighScoresListCtrl.h"

// 3725000 ms are 3725 s: one hour leaves 125 s, which is 2 min 5 s. Zero minutes are left out,
// seconds are always written, and the odd 999 ms of 7320999 are dropped, not rounded up.
TEST(HighScoresListCtrl, DurationsAreWrittenInHoursMinutesAndSeconds)
{
    const struct {
        int milliseconds;
        const char* text;
    } cases[] = {
        {3725000, "1 hrs 2 mins 5 s"},
        {61000, "1 min 1 s"},
        {5000, "5 s"},
        {0, "0 s"},
        {3600000, "1 hrs 0 s"},
        {7320999, "2 hrs 2 mins 0 s"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(klHighScoresListCtrl::FormatDuration(c.milliseconds), c.text) << c.milliseconds;
}

TEST(HighScoresListCtrl, PuzzleColumnShowsTheFileNameOnly)
{
    EXPECT_EQ(klHighScoresListCtrl::PuzzleName("/home/ann/Puzzles/Harbour"), "Harbour");
    EXPECT_EQ(klHighScoresListCtrl::PuzzleName("C:\\Puzzles\\Lake"), "Lake");
    EXPECT_EQ(klHighScoresListCtrl::PuzzleName("Harbour"), "Harbour");
}

TEST(HighScoresListCtrl, EachColumnSortsAscending)
{
    // No two rows are equal in any column, so each has just one right order and std::sort, which
    // is not stable, cannot blur the result.
    klHighScores table;
    table.Add("bo", "/z/apple", 61000, wxDateTime(3, wxDateTime::Mar, 2025), 300);
    table.Add("Ann", "/a/Cherry", 5000, wxDateTime(1, wxDateTime::Jan, 2026), 12);
    table.Add("cy", "/m/banana", 3725000, wxDateTime(), 48);
    table.Add("Dee", "/b/Date", 600000, wxDateTime(2, wxDateTime::Feb, 2024), 1000);

    // Names ignore case, or "Dee" would come before "bo". Puzzles go by file name, not folder,
    // which puts "/z/apple" first. Pieces compare as numbers, since as text 1000 would precede 12.
    // The row without a date comes before all dated ones.
    const struct {
        int column;
        std::vector<wxString> names;
    } cases[] = {
        {klHighScoresListCtrl::kName, {"Ann", "bo", "cy", "Dee"}},
        {klHighScoresListCtrl::kPuzzle, {"bo", "cy", "Ann", "Dee"}},
        {klHighScoresListCtrl::kDuration, {"Ann", "bo", "Dee", "cy"}},
        {klHighScoresListCtrl::kDate, {"cy", "Dee", "bo", "Ann"}},
        {klHighScoresListCtrl::kPieces, {"Ann", "cy", "bo", "Dee"}},
    };
    for (const auto& c : cases) {
        // These pointers are borrowed from the table, which must outlive them and stay unchanged
        // while they are in use.
        std::vector<const klHighScore*> rows;
        for (const auto& score : table.GetScores())
            rows.push_back(score.get());
        std::sort(rows.begin(), rows.end(), [&](const klHighScore* a, const klHighScore* b) {
            return klHighScoresListCtrl::Compare(*a, *b, c.column) < 0;
        });
        std::vector<wxString> names;
        for (const klHighScore* score : rows)
            names.push_back(score->m_name);
        EXPECT_EQ(names, c.names) << "column " << c.column;
    }
}

TEST(HighScoresListCtrl, DatesAndPieceCountsAreWrittenAsThePlayersLocaleWritesThem)
{
    const wxDateTime date(15, wxDateTime::Dec, 2026);
    {
        klScopedLocale plain("C");
        EXPECT_EQ(klHighScoresListCtrl::FormatDate(date), "12/15/26");
        EXPECT_EQ(klHighScoresListCtrl::FormatPieces(1000), "1000");
        EXPECT_EQ(klHighScoresListCtrl::FormatDate(wxDateTime()), "");
    }
    klScopedLocale german("de_DE");
    if (!german.IsOk())
        GTEST_SKIP() << "localedef cannot make de_DE here";
    EXPECT_EQ(klHighScoresListCtrl::FormatDate(date), "15.12.2026");
    EXPECT_EQ(klHighScoresListCtrl::FormatPieces(1000), "1.000");
    // Below a thousand there is nothing to group, so no separator appears.
    EXPECT_EQ(klHighScoresListCtrl::FormatPieces(48), "48");
}
