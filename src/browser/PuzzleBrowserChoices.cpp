#include "browser/PuzzleBrowserChoices.h"

#include <wx/filename.h>
#include <wx/intl.h>

#include "platform/Paths.h"

wxString klPuzzleBrowserFilter()
{
    return _("JPEG files (*.jpg)|*.jp*|PNG files (*.png)|*.png|BMP files (*.bmp)|*.bmp|"
             "Puzzle templates (*.klt)|*.klt|"
             "All pictures|*.jpg;*.jpeg;*.png;*.gif;*.bmp;*.pcx;*.tif;*.tiff;*.klt");
}

int klCheckedBrowserFilterIndex(int stored)
{
    return stored >= 0 && stored < kPuzzleBrowserFilterCount ? stored : 0;
}

wxString klPuzzleBrowserStartFolder(const wxString& puzzleDir)
{
    if (!puzzleDir.empty() && wxFileName::DirExists(puzzleDir))
        return puzzleDir;
    return klGetPicturesDir();
}
