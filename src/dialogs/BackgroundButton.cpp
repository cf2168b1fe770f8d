/*
 * A panel that shows a tray background as a plain colour, a tiled bitmap or a theme's tile, and
 * opens the matching chooser when clicked. LoadFrom copies the values of all three kinds from the
 * settings, and the style name decides which one is shown and edited. The choosers change only the
 * panel's own copies, and StoreInto writes those back when the caller asks for it. A choice that
 * is cancelled or cannot be loaded leaves the current background as it was.
 */
#include "dialogs/BackgroundButton.h"

#include <wx/colordlg.h>
#include <wx/dcbuffer.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/log.h>

#include "browser/FileBrowserDialog.h"
#include "browser/FileBrowserPluginImage.h"
#include "browser/FileBrowserWindow.h"
#include "browser/FileBrowserWindowFactory.h"
#include "settings/Settings.h"
#include "formats/PictureSize.h"
#include "platform/MessageBox.h"
#include "platform/ProgramPath.h"
#include "platform/RasterConversion.h"
#include "play/TrayBackground.h"

namespace {

void TileBitmap(wxDC& dc, const wxBitmap& tile, const wxSize& area)
{
    // A tile without width or height would keep the loops below from ever advancing.
    if (!tile.IsOk() || tile.GetWidth() <= 0 || tile.GetHeight() <= 0)
        return;
    // Tiles start at the top left and may run over the far edges: an area of 100 by 50 with a 40
    // by 40 tile takes three columns and two rows, six draws.
    for (int y = 0; y < area.y; y += tile.GetHeight())
        for (int x = 0; x < area.x; x += tile.GetWidth())
            dc.DrawBitmap(tile, x, y);
}

}  // namespace

klBackgroundButton::klBackgroundButton(wxWindow* parent, wxWindowID id, const wxSize& size, const klSettings& settings)
    : wxPanel(parent, id, wxDefaultPosition, size, wxSIMPLE_BORDER | wxTAB_TRAVERSAL, "panel"),
      m_caption(settings.m_appDisplayName),
      m_themesFolder(klMakeProgramPath(settings.m_programDir, "Themes"))
{
    // The buffered paint DC used in OnPaint requires this style, which also stops the system from
    // erasing the background first.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetCursor(wxCursor(wxCURSOR_HAND));
    Bind(wxEVT_PAINT, &klBackgroundButton::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &klBackgroundButton::OnLeftDown, this);
}

// Any style other than bitmap or theme is shown as a colour. The values of the other kinds are
// loaded too, although only the shown one can be edited.
void klBackgroundButton::LoadFrom(const klSettings& settings, const wxString& styleName)
{
    switch (klTrayBackground::StyleFromName(styleName)) {
    case klTrayBackground::BitmapStyle:
        m_kind = kBitmap;
        break;
    case klTrayBackground::ThemeStyle:
        m_kind = kTheme;
        break;
    default:
        m_kind = kColour;
        break;
    }
    m_colour = settings.m_backgroundColour;
    m_bitmap = settings.m_backgroundTile;
    m_bitmapFile = settings.m_backgroundBitmap;
    SetTheme(settings.m_theme, settings.m_themeFilename);
    Refresh();
}

// Writes only the fields of the kind being shown, so the settings of the other two stay untouched.
// The style itself is not stored here.
void klBackgroundButton::StoreInto(klSettings& settings) const
{
    switch (m_kind) {
    case kColour:
        settings.m_backgroundColour = m_colour;
        break;
    case kBitmap:
        settings.m_backgroundTile = m_bitmap;
        settings.m_backgroundBitmap = m_bitmapFile;
        break;
    case kTheme:
        settings.m_theme = m_theme;
        settings.m_themeFilename = m_themeFile;
        break;
    }
}

// Keeps the theme, its file and the bitmap made from its background together, so painting need not
// convert the raster each time. A theme without a background image gets an invalid bitmap, which
// TileBitmap skips.
void klBackgroundButton::SetTheme(const klTheme& theme, const wxString& file)
{
    m_theme = theme;
    m_themeFile = file;
    const klRasterImage& tile = m_theme.GetBitmap(klTheme::Background);
    m_themeTile = tile.IsEmpty() ? wxBitmap() : klBitmapFromRaster(tile, klRect(0, 0, tile.GetWidth(), tile.GetHeight()));
}

wxWindow* klBackgroundButton::GetChooserParent() const
{
    // The cast is needed because wxGetTopLevelParent takes a pointer that is not const; nothing is
    // changed through it.
    return wxGetTopLevelParent(const_cast<klBackgroundButton*>(this));
}

void klBackgroundButton::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    // For a bitmap or theme the parent's colour lies underneath, so a missing tile leaves the
    // panel looking empty instead of unpainted.
    dc.SetBackground(wxBrush(m_kind == kColour ? m_colour : GetParent()->GetBackgroundColour()));
    dc.Clear();
    if (m_kind == kBitmap)
        TileBitmap(dc, m_bitmap, GetClientSize());
    else if (m_kind == kTheme)
        TileBitmap(dc, m_themeTile, GetClientSize());
}

void klBackgroundButton::OnLeftDown(wxMouseEvent&)
{
    switch (m_kind) {
    case kColour:
        ChooseColour();
        break;
    case kTheme:
        ChooseTheme();
        break;
    case kBitmap:
        ChooseBitmap();
        break;
    }
}

void klBackgroundButton::ChooseColour()
{
    wxColourData data;
    data.SetChooseFull(true);
    data.SetColour(m_colour);
    wxColourDialog dialog(GetChooserParent(), &data);
    dialog.SetTitle(_("Background colour"));
    if (dialog.ShowModal() != wxID_OK)
        return;
    m_colour = dialog.GetColourData().GetColour();
    Refresh();
}

// The new bitmap and its path are set together at the very end, after the picture has loaded, so
// each early return keeps the old pair.
void klBackgroundButton::ChooseBitmap()
{
    wxFileBrowserDialog dialog;
    if (!dialog.Create(GetChooserParent(), _("File Selector"), _("Please choose a bitmap."), wxDefaultPosition,
                       wxDefaultSize, wxCAPTION | wxSYSTEM_MENU, wxFILEBROWSER_SHOW_FILES | wxFILEBROWSER_SHOW_FILTERS,
                       _("JPEG files (*.jpg)|*.jp*|PNG files (*.png)|*.png|GIF files (*.gif)|*.gif|BMP files "
                         "(*.bmp)|*.bmp|All files (*.*)|*.*"),
                       0, nullptr, nullptr))
        return;
    // The browser window exists only once Create has succeeded, so the plugin and the path come
    // after it.
    dialog.GetBrowserWindow()->AddPlugin(new wxFileBrowserPluginImage);
    dialog.SetPath(m_bitmapFile);
    dialog.SetBrowserSize(wxSize(450, 250));
    // The path can also be a folder or a name that does not exist, which is treated like a cancel.
    if (dialog.ShowModal() != wxID_OK || !wxFileName::FileExists(dialog.GetPath()))
        return;
    const wxString path = dialog.GetPath();
    const wxBitmapType type = wxFileBrowserPluginImage::GetImageType(path);
    if (type == wxBITMAP_TYPE_INVALID)
        return;
    wxImage picture;
    // The size is checked before decoding, so an oversized picture is not loaded into memory. It
    // then leaves the image invalid and gets the same message as a damaged file.
    if (klIsPictureWithinLimit(path, type, klMaxTilePixels)) {
        wxLogNull quiet;  // the player hears about it below, once
        picture.LoadFile(path, type);
    }
    if (!picture.IsOk()) {
        klShowMessage(wxString::Format(_("Sorry, could not load background image %s."), path),
                      m_caption, wxOK | wxICON_INFORMATION);
        return;
    }
    m_bitmap = wxBitmap(picture);
    m_bitmapFile = path;
    Refresh();
}

// True only when a new theme has been taken over; cancelling, a missing file and a failed load all
// give false.
bool klBackgroundButton::ChooseTheme()
{
    // Without a theme yet, the chooser opens on the themes that come with the game.
    const wxFileName current(m_themeFile);
    const wxString folder = m_themeFile.empty() ? m_themesFolder : current.GetPath();
    wxFileDialog dialog(GetChooserParent(), _("Please choose a theme."), folder, current.GetFullName(),
                        _("Theme Files (*.thi)|*.thi|All files (*.*)|*.*"), wxFD_OPEN);
    // The dialog is opened without the flag that demands an existing file, so that is tested here.
    if (dialog.ShowModal() != wxID_OK || !wxFileName::FileExists(dialog.GetPath()))
        return false;
    const wxString path = dialog.GetPath();
    // Loaded beside the game's theme: a theme that fails leaves the one in use untouched.
    klTheme theme;
    if (!theme.Load(path)) {
        klShowMessage(wxString::Format(_("Sorry, could not load theme %s."), path),
                      m_caption, wxOK | wxICON_INFORMATION);
        return false;
    }
    SetTheme(theme, path);
    Refresh();
    return true;
}
