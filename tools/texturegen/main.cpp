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

// Runs one command; 0 on success, 1 on failure, 2 for a command line it does not know.
int Run(int argc, char** argv)
{
    const wxString what = argv[1];
    auto arg = [&](int i) { return wxString::FromUTF8(argv[i]); };
    bool ok = false;
    if (what == "marble" && argc == 4)
        ok = texgen::Save(texgen::MakeCrackedMarble(std::atoi(argv[3])), arg(2), 90);
    else if (what == "theme" && argc == 4)
        ok = texgen::MakeThemePictures(arg(2), arg(3));
    else if (what == "photo" && argc == 6)
        ok = texgen::ReencodePhoto(arg(2), arg(3), std::atoi(argv[4]), std::atoi(argv[5]));
    else if (what == "splash" && argc == 5)
        ok = texgen::MakeSplash(arg(2), arg(3), arg(4));
    else if (what == "window" && argc == 5)
        ok = texgen::MakeWindowMock(arg(2), arg(3), arg(4));
    else
        return Usage();
    return ok ? 0 : 1;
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
    return Run(argc, argv);
}
