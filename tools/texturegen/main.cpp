// mosaiko-texturegen: makes the pictures the game installs beside itself.
//
//   mosaiko-texturegen marble OUT SIZE
//   mosaiko-texturegen theme STYLE FOLDER
//   mosaiko-texturegen photo IN OUT MAXSIDE QUALITY
//   mosaiko-texturegen splash PHOTO TITLE_PNG OUT
//   mosaiko-texturegen window BACKGROUND CHROME_PNG OUT
#include "Canvas.h"
#include "Generators.h"

#include <wx/init.h>

#include <cstdio>
#include <cstdlib>

namespace
{
int Usage()
{
    std::fprintf(stderr, "usage: mosaiko-texturegen marble OUT SIZE | theme STYLE FOLDER |"
                         " photo IN OUT MAXSIDE QUALITY | splash PHOTO TITLE OUT | window BACKGROUND CHROME OUT\n");
    return 2;
}

bool Run(int argc, char** argv)
{
    const wxString what = argv[1];
    auto arg = [&](int i) { return wxString::FromUTF8(argv[i]); };
    if (what == "marble" && argc == 4)
        return texgen::Save(texgen::MakeCrackedMarble(std::atoi(argv[3])), arg(2), 90);
    if (what == "theme" && argc == 4)
        return texgen::MakeThemePictures(arg(2), arg(3));
    if (what == "photo" && argc == 6)
        return texgen::ReencodePhoto(arg(2), arg(3), std::atoi(argv[4]), std::atoi(argv[5]));
    if (what == "splash" && argc == 5)
        return texgen::MakeSplash(arg(2), arg(3), arg(4));
    if (what == "window" && argc == 5)
        return texgen::MakeWindowMock(arg(2), arg(3), arg(4));
    std::exit(Usage());
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return Usage();
    wxInitializer wx;
    if (!wx.IsOk())
        return 1;
    wxInitAllImageHandlers();
    return Run(argc, argv) ? 0 : 1;
}
