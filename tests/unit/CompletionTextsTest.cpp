/*
 * Checks the texts and the wallpaper path made for a finished puzzle. Each test calls one free
 * function with plain values and compares the string it returns, so no game or window is set up.
 * The two longer tests walk a table of cases and print the failing input.
 */
#include <gtest/gtest.h>

#include "model/ImageData.h"
#include "play/CompletionTexts.h"

TEST(CompletionTexts, TitleNamesThePlayerWhenKnown)
{
    EXPECT_EQ(klCompletionTitle("Ann"), "Congratulations, Ann!");
    EXPECT_EQ(klCompletionTitle(""), "Congratulations!");
}

TEST(CompletionTexts, MessageTellsTheTimeByTimerMode)
{
    const int minutes10 = 600000;
    // Times are milliseconds: 3725000 is 3725 seconds, or 3600 + 2 * 60 + 5. Mode 0 yields no
    // text. In mode 2 an elapsed time equal to the countdown still beats the clock; one second
    // more gets the plain wording.
    const struct {
        int mode;
        int countdown;
        int elapsed;
        const char* message;
    } cases[] = {
        {0, 0, 3725000, ""},
        {1, 0, 3725000, "You finished in 1 hour, 2 minutes and 5 seconds."},
        {1, 0, 61000, "You finished in 1 minute and 1 second."},
        {1, 0, 7322000, "You finished in 2 hours, 2 minutes and 2 seconds."},
        {2, minutes10, 180000, "You beat the clock and finished in 3 minutes and 0 seconds."},
        {2, minutes10, minutes10, "You beat the clock and finished in 10 minutes and 0 seconds."},
        {2, 4000000, 3725000, "You beat the clock and finished in 1 hour, 2 minutes and 5 seconds."},
        // Timed on after the countdown ran out and the player chose to go on.
        {2, minutes10, minutes10 + 1000, "You finished in 10 minutes and 1 second."},
        {2, minutes10, 3725000, "You finished in 1 hour, 2 minutes and 5 seconds."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(klCompletionMessage(c.mode, c.countdown, c.elapsed), c.message) << c.mode << " " << c.elapsed;
}

TEST(CompletionTexts, WallpaperIsNamedAfterThePuzzleFile)
{
    // Only the last dot of the file name itself starts an extension, so Trip.2026.mko keeps
    // Trip.2026 and the dot in my.puzzles is ignored.
    const struct {
        const char* document;
        int type;
        const char* wallpaper;
    } cases[] = {
        {"/home/ann/Puzzles/Harbour.mko", klImageData::kJpeg, "/data/Wallpaper/Harbour.jpg"},
        {"/home/ann/Puzzles/Harbour", klImageData::kJpeg, "/data/Wallpaper/Harbour.jpg"},
        {"/home/ann/my.puzzles/Harbour", klImageData::kJpeg, "/data/Wallpaper/Harbour.jpg"},
        {"/home/ann/Puzzles/Trip.2026.mko", klImageData::kJpeg, "/data/Wallpaper/Trip.2026.jpg"},
        {"Harbour.mko", klImageData::kJpeg, "/data/Wallpaper/Harbour.jpg"},
        // Kept as it was picked: a PNG stays a PNG, the rest becomes one.
        {"/home/ann/Puzzles/Harbour.mko", klImageData::kPng, "/data/Wallpaper/Harbour.png"},
        {"/home/ann/Puzzles/Harbour.mko", klImageData::kPcx, "/data/Wallpaper/Harbour.png"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(klWallpaperPath("/data/Wallpaper", c.document, c.type), c.wallpaper) << c.document;
}
