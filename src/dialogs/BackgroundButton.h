#pragma once
// The Puzzle page's background swatch: it shows the background of the chosen style (a plain
// colour, a tiled picture or a theme's tiled background) and, when clicked, opens the chooser of
// that style. What it shows reaches the settings only through StoreInto, so a choice the player
// cancels leaves the game's background, picture and theme alone.

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/panel.h>

#include "settings/Theme.h"

class klSettings;

class klBackgroundButton : public wxPanel
{
public:
    enum Kind { kColour = 1, kBitmap = 2, kTheme = 3 };

    /// Its messages carry the game's name from settings; the theme chooser first opens in the
    /// game's "Themes" folder.
    klBackgroundButton(wxWindow* parent, wxWindowID id, const wxSize& size, const klSettings& settings);

    /// Shows the settings' current colour, picture or theme, as the style named asks; a name
    /// other than "Bitmap" or "Theme" means a colour.
    void LoadFrom(const klSettings& settings, const wxString& styleName);
    /// Puts the colour, the picture and its file, or the theme and its file into settings,
    /// whichever the button's kind is.
    void StoreInto(klSettings& settings) const;

    /// Opens the theme chooser; true when the player picked a theme that loaded.
    bool ChooseTheme();
    /// Whether the button holds a theme the trays can draw.
    bool HasTheme() const { return m_theme.IsUsable(); }

    Kind GetKind() const { return m_kind; }
    const wxColour& GetColour() const { return m_colour; }
    const wxString& GetBitmapFile() const { return m_bitmapFile; }
    const wxString& GetThemeFile() const { return m_themeFile; }

private:
    void ChooseColour();
    void ChooseBitmap();
    void SetTheme(const klTheme& theme, const wxString& file);
    /// The dialog or frame the button lies in: the choosers' parent.
    wxWindow* GetChooserParent() const;

    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);

    Kind m_kind = kColour;
    wxColour m_colour;
    wxBitmap m_bitmap;
    wxString m_bitmapFile;
    klTheme m_theme;
    wxBitmap m_themeTile;  ///< the theme's background picture, ready to paint
    wxString m_themeFile;
    wxString m_caption;
    wxString m_themesFolder;
};
