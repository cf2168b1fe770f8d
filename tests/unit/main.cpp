// Unit tests run without a display: wx is initialised as a console library so that images,
// streams and configuration files work.
#include <gtest/gtest.h>
#include <wx/init.h>
#include <wx/image.h>

#include "platform/PictureHandlers.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    wxInitializer wx;
    if (!wx.IsOk())
        return 2;
    wxInitAllImageHandlers();
    klUseGamePictureHandlers();
    return RUN_ALL_TESTS();
}
