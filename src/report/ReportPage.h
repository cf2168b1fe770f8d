#pragma once
// The problem report's page, piece by piece, in the order the page shows them; every line ends in
// CR LF. The page goes to someone else, who opens it in a browser: whatever the player typed and
// every fact read from the system is escaped before it goes in, so that nothing can add markup or
// script to the page.

#include <wx/gdicmn.h>
#include <wx/string.h>

/// What the game knows about itself and the player's settings.
struct klReportFacts
{
    wxString date;                  ///< today in the locale's date format
    wxString userName;
    wxString email;
    wxString os;                    ///< the system's own description
    wxSize resolution;              ///< of the display, in pixels
    int depth = 0;                  ///< bits per pixel of the display
    wxString lastFile;              ///< "Puzzle/LastPuzzle"
    wxString pieceSize;
    wxString puzzleSet;
    int puzzleSize = -1;            ///< percent of the display, -1 for the picture's own size
    wxString edgeEffect;
    bool nativeTransparency = false;
};

/// What Linux can tell about the display. A Windows report listed the graphics driver's version
/// and capability numbers here; the display server, the toolkit and library versions take the
/// driver version's place, and the screen's depth and size that of the clipping, alignment and
/// raster capabilities, which no Linux display reports.
struct klReportDisplay
{
    wxString videoCard;             ///< as the player described it
    wxString server;                ///< "X11" or "Wayland", and the desktop when it is known
    wxString toolkit;               ///< "GTK 3.24.38"
    wxString library;               ///< "wxWidgets 3.2.2"
    int depth = 0;                  ///< bits per pixel of the whole screen
    wxSize size;                    ///< of the whole screen, in pixels
    wxSize sizeMM;                  ///< of the whole screen, in millimetres
};

/// The text with "&", "<", ">" and both quotes as HTML entities, and every character beyond
/// ASCII as a numeric reference (the page names no character set).
wxString klEscapeHtml(const wxString& text);
/// The player's description as HTML: escaped, then blank lines become paragraph marks and line
/// ends become line breaks, each mark followed by CR LF.
wxString klDescriptionToHtml(const wxString& description);

/// The page's head, title and first heading.
wxString klReportHeader();
/// One line per fact about the game and its settings.
wxString klReportFactsSection(const klReportFacts& facts);
/// The player's summary and description.
wxString klReportProblemSection(const wxString& summary, const wxString& description);
/// The display's details and the player's video card.
wxString klReportDisplaySection(const klReportDisplay& display);
/// The heading above the pictures.
wxString klReportPicturesHeading();
/// A picture of the report folder under its title.
wxString klReportPicture(const wxString& title, const wxString& fileName);
/// The page's end.
wxString klReportFooter();
