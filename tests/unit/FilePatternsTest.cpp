// File-type patterns match names in any case, as camera files and older pictures are named.
#include "browser/FilePatterns.h"

#include <gtest/gtest.h>

namespace {

// A star stands for any run of characters, so "*.jp*" takes "old.jpe" but not "jpeg", which has no
// dot before the "jp".
TEST(FilePatterns, MatchRegardlessOfCase)
{
    // The semicolon parts the patterns, and one match is enough: "scan.TIFF" fits only the
    // "*.tiff" entry. An empty list matches nothing, as "a.bmp" shows.
    const char* const pictures = "*.jpg;*.jpeg;*.png;*.gif;*.bmp;*.pcx;*.tif;*.tiff;*.klt";
    const struct {
        const char* name;
        const char* patterns;
        bool matches;
    } cases[] = {
        {"IMG_0001.JPG", "*.jp*", true},
        {"x.Jpeg", "*.jp*", true},
        {"old.jpe", "*.jp*", true},
        {"photo.png", "*.jp*", false},
        {"jpeg", "*.jp*", false},
        {"SHOT.PNG", "*.png", true},
        {"scan.TIFF", pictures, true},
        {"Castle.KLT", pictures, true},
        {"notes.txt", pictures, false},
        {"png", pictures, false},
        {"anything", "*", true},
        {"a.bmp", "", false},
    };
    for (const auto& each : cases)
        EXPECT_EQ(klMatchesFilePatterns(each.name, each.patterns), each.matches)
            << each.name << " against " << each.patterns;
}

} // namespace
