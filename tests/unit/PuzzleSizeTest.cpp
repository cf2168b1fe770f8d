/*
 * Checks how klComputePuzzleSize fits a picture to a percentage of a 1920 x 1080 display, with -1
 * keeping the picture's own size.
 */
#include <gtest/gtest.h>

#include "app/PuzzleSize.h"

namespace {

struct PuzzleSizeCase {
    const char* name;
    wxSize image;
    int percent;
    wxSize expected;
};

const wxSize display(1920, 1080);

// For 3 x 2 at 29 percent, 1920 * 29 / 100 is cut to 556, then 556 * 2 / 3 to 370.
const PuzzleSizeCase cases[] = {
    {"own size", {800, 600}, -1, {800, 600}},
    {"own size larger than the display", {4000, 3000}, -1, {4000, 3000}},
    {"landscape follows the display width", {800, 600}, 40, {768, 576}},
    {"portrait follows the display height", {600, 800}, 50, {405, 540}},
    {"square counts as portrait", {500, 500}, 100, {1080, 1080}},
    {"products are truncated", {3, 2}, 29, {556, 370}},
    {"thin strip keeps its ratio", {1000, 333}, 10, {192, 63}},
    {"picture without area is kept", {0, 0}, 40, {0, 0}},
};

}  // namespace

TEST(PuzzleSize, ScalesToPercentOfTheDisplay)
{
    for (const PuzzleSizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(klComputePuzzleSize(c.image, c.percent, display), c.expected);
    }
}
