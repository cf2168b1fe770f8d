/*
 * Checks how klFitToWorkArea moves and shrinks a stored window frame until it lies within the work
 * area.
 */
#include <gtest/gtest.h>

#include "app/WindowPlacement.h"

TEST(WindowPlacement, StoredFrameIsFittedIntoTheWorkArea)
{
    // The area ends at x = 1920 and y = 27 + 1053 = 1080, so a 700x520 frame hanging over that
    // corner moves to 1920 - 700 = 1220 and 1080 - 520 = 560.
    const wxRect work(0, 27, 1920, 1053);
    const struct {
        const char* name;
        wxRect stored;
        wxRect fitted;
    } cases[] = {
        {"inside", wxRect(40, 50, 700, 520), wxRect(40, 50, 700, 520)},
        {"as large as the work area", work, work},
        {"far too large", wxRect(10, 10, 100000, 100000), work},
        {"hanging over the right and bottom", wxRect(1800, 1000, 700, 520), wxRect(1220, 560, 700, 520)},
        {"above and left of the screen", wxRect(-5000, -20, 700, 520), wxRect(0, 27, 700, 520)},
        {"too small to use", wxRect(40, 50, 0, -3), wxRect(40, 50, 200, 150)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(klFitToWorkArea(c.stored, work), c.fitted) << c.name;
    // A work area smaller than the smallest frame still holds it.
    EXPECT_EQ(klFitToWorkArea(wxRect(0, 0, 600, 400), wxRect(0, 0, 160, 100)), wxRect(0, 0, 160, 100));
}
