/*
 * Checks the settings dialog's smallest size, which is 350 x 390 scaled by resolution with
 * fractions dropped: 72 pixels per inch gives 262.5 x 292.5, hence 262 x 292.
 */
#include <gtest/gtest.h>

#include "dialogs/SettingsDialogSize.h"

TEST(SettingsDialogSize, SmallestSizeFollowsTheDisplayResolution)
{
    const struct {
        int pixelsPerInch;
        wxSize size;
    } cases[] = {
        {96, wxSize(350, 390)},
        {144, wxSize(525, 585)},
        // 120 pixels per inch counts as 1.14, not 1.25.
        {120, wxSize(399, 444)},
        {72, wxSize(262, 292)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pixelsPerInch);
        EXPECT_EQ(klSettingsDialogMinimumSize(c.pixelsPerInch), c.size);
    }
}
