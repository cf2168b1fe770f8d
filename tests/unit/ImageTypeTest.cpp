/*
 * Checks a table of file names against the image type expected from the last extension, whatever
 * its case.
 */
#include <gtest/gtest.h>

#include "formats/ImageType.h"

TEST(ImageType, ComesFromTheLastExtensionInAnyCase)
{
    // In pics.jpg/readme the dot belongs to the folder, so the file has no extension and no type.
    const struct {
        const char* name;
        klImageType type;
    } cases[] = {
        {"a.jpg", klIMAGE_JPEG},   {"a.JPEG", klIMAGE_JPEG}, {"a.Gif", klIMAGE_GIF},
        {"a.bmp", klIMAGE_BMP},    {"a.PNG", klIMAGE_PNG},   {"a.pcx", klIMAGE_PCX},
        {"a.tif", klIMAGE_TIFF},   {"a.TIFF", klIMAGE_TIFF}, {"a.png.txt", klIMAGE_NONE},
        {"a.txt.png", klIMAGE_PNG}, {"jpg", klIMAGE_NONE},   {"pics.jpg/readme", klIMAGE_NONE},
        {"a.klt", klIMAGE_NONE},   {"", klIMAGE_NONE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(klImageTypeFromName(c.name), c.type) << c.name;
}
