/*
 * Supplies the puzzle browser's starting values and replaces or adjusts stored ones that do not
 * fit; the functions share no state.
 */
#include "browser/PuzzleBrowserChoices.h"

#include <algorithm>

#include <wx/filename.h>
#include <wx/intl.h>

#include "platform/Paths.h"

wxString klPuzzleBrowserFilter()
{
    // Five pairs of description and patterns; kPuzzleBrowserFilterCount must change with them.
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

wxRect klPuzzleBrowserPlacement(const wxRect& stored, const wxRect& workArea, const wxSize& minimum)
{
    wxRect placed = stored;
    if (placed.IsEmpty()) {
        // Room for the tree and a preview worth looking at, with the game still in sight around it.
        placed.SetSize(wxSize(workArea.width * 7 / 10, workArea.height * 3 / 4));
        placed = placed.CentreIn(workArea);
    }
    wxSize size = placed.GetSize();
    size.IncTo(minimum);
    // Comes after IncTo, so a minimum larger than the work area gives way to it.
    size.DecTo(workArea.GetSize());
    placed.SetSize(size);
    // GetRight is the last column inside, hence the + 1: at 800 wide on a work area from 0 to
    // 1919, x may be 0 to 1120.
    placed.x = std::clamp(placed.x, workArea.x, std::max(workArea.x, workArea.GetRight() + 1 - placed.width));
    placed.y = std::clamp(placed.y, workArea.y, std::max(workArea.y, workArea.GetBottom() + 1 - placed.height));
    return placed;
}

int klPuzzleBrowserSash(int stored, int browserWidth, int minimumPane)
{
    // At a width of 1200 and panes of 200, a stored 200 to 1000 is kept; anything else becomes
    // 400.
    if (stored >= minimumPane && stored <= browserWidth - minimumPane)
        return stored;
    return std::max(minimumPane, browserWidth / 3);
}
