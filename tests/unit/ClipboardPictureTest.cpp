#include <gtest/gtest.h>

#include "frame/ClipboardPicture.h"

TEST(ClipboardPicture, OnlyPicturesWiderThanTheDisplayAreScaledDown)
{
    const struct {
        wxSize picture;
        wxSize expected;
    } cases[] = {
        {{3000, 1500}, {1024, 512}},
        {{3000, 1000}, {1024, 341}},   // 1000 * 1024 / 3000 = 341.33, truncated
        {{1024, 700}, {1024, 700}},    // exactly as wide: unchanged
        {{800, 2000}, {800, 2000}},    // taller than the display but narrower: unchanged
        {{5000, 1}, {1024, 1}},        // never thinner than one row
    };
    for (const auto& c : cases) {
        const wxImage picture(c.picture.x, c.picture.y);
        EXPECT_EQ(klFitToDisplayWidth(picture, 1024).GetSize(), c.expected) << c.picture.x;
    }
}
