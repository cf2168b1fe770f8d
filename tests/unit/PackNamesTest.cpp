/*
 * Tests how names found in a pack, which may hold anything, are turned into folder and file names.
 * Tables pair each raw name with the expected one, covering path separators, runs of dots, control
 * characters and names of which nothing is left.
 */
#include "packs/PackNames.h"

#include <gtest/gtest.h>

TEST(PackNames, ExtractionFolderNamesFollowThePackAndItsNumber)
{
    // The number comes from the digits in the base name without leading zeros: "scenes010" adds "
    // 10", while "nature001" adds nothing. A single digit, as in "n7", is ignored. "Image Pack"
    // steps in only when the whole result is empty, so an empty name with "p002" gives " 2".
    const struct
    {
        const char* packName;
        const char* baseName;
        const char* folder;
    } cases[] = {
        {"Sea: Views?", "scenes010", "Sea- Views 10"},
        {"Nature", "nature003", "Nature 3"},
        {"Nature", "nature001", "Nature"},
        {"Nature", "nature", "Nature"},
        {"Nature", "n7", "Nature"},
        {"Nature", "17", "Nature 17"},
        {"Nature", "abc12x", "Nature 12"},
        {"Nature", "x5a", "Nature"},
        {"Tom's; best", "pack000", "Toms- best"},
        {"../../etc", "p", "etc"},
        {"a/b\\c", "p", "abc"},
        {"....", "p", "Image Pack"},
        {"...", "p", "Image Pack"},
        {"", "p", "Image Pack"},
        {"", "p002", " 2"},
        {"Line\nbreak\tand\x01more", "p", "Linebreakandmore"},
        {"C:\\Windows", "p", "C-Windows"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(klExtractionFolderName(c.packName, c.baseName), c.folder) << c.packName << " " << c.baseName;
}

TEST(PackNames, PictureFileNamesStayInTheirFolder)
{
    // One leading dot may stay here, as in ".bashrc"; the thumbnail names below lose it.
    const struct
    {
        const char* name;
        const char* file;
    } cases[] = {
        {"Harbour at dawn", "Harbour at dawn"},
        {"../../../.bashrc", ".bashrc"},
        {"/etc/passwd", "etcpasswd"},
        {"..\\..\\win.ini", "win.ini"},
        {"a..b", "ab"},
        {"x\ny", "xy"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(klCleanPackFileName(c.name), c.file) << c.name;
}

TEST(PackNames, ThumbnailNamesAreNeverHiddenNorEmpty)
{
    // The number passed in names the picture when only dots and spaces remain. A dot at the end is
    // kept.
    const struct
    {
        const char* name;
        const char* file;
    } cases[] = {
        {"Harbour at dawn", "Harbour at dawn"},
        {"..", "Picture 7"},
        {"", "Picture 7"},
        {" . .", "Picture 7"},
        {"../../../.bashrc", "bashrc"},
        {".hidden beach", "hidden beach"},
        {"Trip 2026.", "Trip 2026."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(klPackPictureFileName(c.name, 7), c.file) << c.name;
}
