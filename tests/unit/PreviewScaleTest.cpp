// The preview's width: never wider than the picture, never narrower than 20 pixels.
#include <gtest/gtest.h>

#include "play/PreviewScale.h"

// The zoom is the shown width divided by the picture's own width: 300 of 600 gives 0.5, and 20 of
// 1000 gives 0.02.
TEST(PreviewScale, WidthAndZoomForAWantedWidth)
{
    const struct {
        int picture, wanted, width;
        double zoom;
    } cases[] = {
        {200, 300, 200, 1.0},  // a narrow picture is shown at its own size
        {600, 300, 300, 0.5},
        {300, 300, 300, 1.0},
        {1000, 20, 20, 0.02},
    };
    for (const auto& c : cases) {
        const klPreviewScale scale = klComputePreviewScale(c.picture, c.wanted);
        EXPECT_EQ(scale.width, c.width) << c.picture << " " << c.wanted;
        EXPECT_DOUBLE_EQ(scale.zoom, c.zoom) << c.picture << " " << c.wanted;
    }
}

TEST(PreviewScale, ClicksStopAtThePictureWidthAndAtTwentyPixels)
{
    // A click moves the width by 20 and the result is then held within the limits: 590 + 20 = 610
    // is cut to 600, and 35 - 20 = 15 is raised to 20. At either limit a further click changes
    // nothing.
    const struct {
        int current, picture;
        bool larger;
        int next;
    } cases[] = {
        {300, 600, true, 320}, {590, 600, true, 600}, {600, 600, true, 600},
        {300, 600, false, 280}, {35, 600, false, 20}, {20, 600, false, 20},
    };
    for (const auto& c : cases)
        EXPECT_EQ(klNextPreviewWidth(c.current, c.picture, c.larger), c.next)
            << c.current << (c.larger ? " larger" : " smaller");
}
