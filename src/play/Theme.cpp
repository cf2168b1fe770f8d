/*
 * Loads a theme from a small config file and paints it as a tiled background, four tiled edge
 * strips and four corners. Load empties the theme, reads the name and has LoadSlot check, decode
 * and store the picture of each slot; one bad picture discards the whole theme. Draw then paints
 * the stored pictures in a fixed order through TileStrip and DrawCorner, which use the clipped
 * pixel copies near the top. An empty picture marks an unused slot and is skipped when drawing.
 */
#include "play/Theme.h"

#include "platform/MessageBox.h"

#include <wx/filename.h>
#include <wx/fileconf.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/file.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(klTheme, wxObject);

namespace {

// The position of a key is its slot number, so the order must match the slot enum; Load looks for
// each key under /Bitmaps/.
const char* const g_slotKeys[klTheme::SlotCount] = {
    "Background",    "LeftEdge",       "TopEdge",           "RightEdge",       "BottomEdge",
    "TopLeftCorner", "TopRightCorner", "BottomRightCorner", "BottomLeftCorner",
};

// A theme file is a few lines of text; anything much larger is not one.
constexpr wxFileOffset g_maxThemeFileBytes = 64 * 1024;
// Theme pictures are tiles and frame parts, never whole photographs of huge size.
constexpr wxFileOffset g_maxPictureBytes = 64 * 1024 * 1024;
constexpr long long g_maxPicturePixels = 40LL * 1000 * 1000;

wxBitmapType TypeFromExtension(const wxString& name)
{
    const wxString ext = name.AfterLast('.').Lower();
    // AfterLast returns the whole string when there is no dot, so a file called just png would
    // otherwise pass for a PNG picture.
    if (name.Find('.') == wxNOT_FOUND)
        return wxBITMAP_TYPE_INVALID;
    if (ext == "jpg" || ext == "jpeg")
        return wxBITMAP_TYPE_JPEG;
    if (ext == "gif")
        return wxBITMAP_TYPE_GIF;
    if (ext == "bmp")
        return wxBITMAP_TYPE_BMP;
    if (ext == "png")
        return wxBITMAP_TYPE_PNG;
    if (ext == "pcx")
        return wxBITMAP_TYPE_PCX;
    if (ext == "tif" || ext == "tiff")
        return wxBITMAP_TYPE_TIFF;
    return wxBITMAP_TYPE_INVALID;
}

// A picture name from the theme file, made relative to the theme's folder, or empty when it would
// leave that folder.
wxString ContainedRelativeName(wxString value)
{
    // Backslashes become slashes first, so that the checks below see both separators: ..\oak.png
    // turns into ../oak.png and is refused, while tiles\oak.png comes back as tiles/oak.png.
    value.Replace("\\", "/");
    if (value.empty() || value.StartsWith("/"))
        return wxString();
    // The '\0' turns off wxSplit's escape character. A .. part is refused even in a/../b.png,
    // which would stay inside the folder; so is the empty part in a//b.png.
    for (const wxString& part : wxSplit(value, '/', '\0'))
        if (part == ".." || part.empty())
            return wxString();
    return value;
}

bool ReadSmallFile(const wxString& path, wxFileOffset limit, wxMemoryBuffer& bytes)
{
    wxLogNull quiet;
    wxFile file;
    if (!file.Open(path))
        return false;
    const wxFileOffset length = file.Length();
    if (length < 0 || length > limit)
        return false;
    // One byte more than needed, so that an empty file still asks for a buffer of non-zero size;
    // UngetWriteBuf records the true length.
    void* data = bytes.GetWriteBuf(size_t(length) + 1);
    if (file.Read(data, size_t(length)) != ssize_t(length))
        return false;
    bytes.UngetWriteBuf(size_t(length));
    return true;
}

// Pixel copies until the raster layer's own land.
void klCopyImageMasked(klRasterImage& dest, int x, int y, const klRasterImage& src, const klRasterMask* mask,
                       const wxRect& clip)
{
    // r is in dest coordinates, and subtracting x and y leads back into src: a source 10 wide at x
    // = -4 with a clip starting at 0 gives r.x = 0 and width 6, read from source column 4. Only
    // clip bounds the writing, so it must lie inside dest.
    const wxRect r = wxRect(x, y, src.GetWidth(), src.GetHeight()).Intersect(clip);
    if (r.IsEmpty())
        return;
    for (int row = r.y; row < r.GetBottom() + 1; ++row) {
        const klPixel* from = src.Row(row - y) + (r.x - x);
        klPixel* to = dest.Row(row) + r.x;
        if (!mask) {
            std::copy(from, from + r.width, to);
            continue;
        }
        const std::uint8_t* m = mask->Row(row - y) + (r.x - x);
        for (int i = 0; i < r.width; ++i)
            if (m[i])
                to[i] = from[i];
    }
}
void klCopyImage(klRasterImage& dest, int x, int y, const klRasterImage& src, const wxRect& clip)
{
    klCopyImageMasked(dest, x, y, src, nullptr, clip);
}
void klCopyImageMasked(klRasterImage& dest, int x, int y, const klRasterImage& src, const klRasterMask& mask,
                       const wxRect& clip)
{
    klCopyImageMasked(dest, x, y, src, &mask, clip);
}

klRasterImage klImageToRaster(const wxImage& image)
{
    klRasterImage out(image.GetWidth(), image.GetHeight());
    const unsigned char* rgb = image.GetData();
    for (int y = 0; y < out.GetHeight(); ++y)
        for (int x = 0; x < out.GetWidth(); ++x, rgb += 3)
            out.SetPixel(x, y, klRgb(rgb[0], rgb[1], rgb[2]));
    return out;
}
// Makes a yes-or-no mask: by its default threshold IsTransparent is true for the mask colour or an
// alpha below 128, so a partly transparent pixel is either kept whole or left out.
klRasterMask klImageOpacity(const wxImage& image)
{
    klRasterMask out(image.GetWidth(), image.GetHeight(), 1);
    for (int y = 0; y < out.GetHeight(); ++y)
        for (int x = 0; x < out.GetWidth(); ++x)
            out.Set(x, y, !image.IsTransparent(x, y));
    return out;
}

} // namespace

const char* klTheme::GetSlotKey(int slot)
{
    return g_slotKeys[slot];
}

void klTheme::Clear()
{
    for (int slot = 0; slot < SlotCount; ++slot) {
        m_bitmaps[slot] = klRasterImage();
        m_masks[slot] = klRasterMask();
        m_fileNames[slot].clear();
    }
    m_name.clear();
    m_path.clear();
}

// A missing, unreadable or oversized file, or one without /Theme/name, fails silently; only a
// picture that fails shows a message. An absent slot entry is no failure.
bool klTheme::Load(const wxString& path)
{
    Clear();
    if (!wxFileName::FileExists(path))
        return false;
    m_path = path;

    wxMemoryBuffer bytes;
    if (!ReadSmallFile(path, g_maxThemeFileBytes, bytes))
        return false;
    wxMemoryInputStream stream(bytes.GetData(), bytes.GetDataLen());
    wxLogNull quiet;
    wxFileConfig config(stream);
    if (!config.Read("/Theme/name", &m_name))
        return false;

    const wxString folder = wxFileName(path).GetPath();
    for (int slot = 0; slot < SlotCount; ++slot) {
        wxString value;
        if (!config.Read(wxString("/Bitmaps/") + g_slotKeys[slot], &value) || value == "none")
            continue;
        if (!LoadSlot(slot, folder, value)) {
            const wxString relative = ContainedRelativeName(value);
            const wxString shown = relative.empty() ? value : folder + "/" + relative;
            klShowMessage(wxString::Format(_("Sorry, could not load theme bitmap %s"), shown),
                          _("Theme load problem"), wxOK | wxICON_EXCLAMATION);
            Clear();
            return false;
        }
    }
    return true;
}

// Fills one slot, or returns false with the slot untouched, since members are written only after
// every check has passed.
bool klTheme::LoadSlot(int slot, const wxString& folder, const wxString& value)
{
    const wxString relative = ContainedRelativeName(value);
    const wxBitmapType type = TypeFromExtension(relative);
    if (relative.empty() || type == wxBITMAP_TYPE_INVALID)
        return false;
    const wxString full = folder + "/" + relative;

    wxMemoryBuffer bytes;
    if (!ReadSmallFile(full, g_maxPictureBytes, bytes))
        return false;
    wxMemoryInputStream stream(bytes.GetData(), bytes.GetDataLen());
    wxLogNull quiet;
    wxImage image;
    if (!image.LoadFile(stream, type) || !image.IsOk())
        return false;
    if ((long long)image.GetWidth() * image.GetHeight() > g_maxPicturePixels)
        return false;

    m_fileNames[slot] = value;
    m_bitmaps[slot] = klImageToRaster(image);
    // Relies on the corners being the last slots of the enum. Only they get a mask; background and
    // edges are drawn as full rectangles.
    const bool isCorner = slot >= TopLeftCorner;
    if (isCorner && (image.HasAlpha() || image.HasMask()))
        m_masks[slot] = klImageOpacity(image);
    return true;
}

// Later parts cover earlier ones: background, left and right, top and bottom, corners. The edge
// strips run the full height and width, so they overlap where the corners go on top.
void klTheme::Draw(klRasterImage& dest, const wxRect& area, const wxRect& clip) const
{
    // The copying below relies on this limit to stay inside dest. area itself is not cut, so the
    // tiles stay anchored to it whatever part is redrawn.
    const wxRect limit = clip.Intersect(wxRect(0, 0, dest.GetWidth(), dest.GetHeight()));
    if (limit.IsEmpty())
        return;
    const int x = area.x, y = area.y, w = area.width, h = area.height;
    TileStrip(dest, Background, area, limit);
    const int leftW = m_bitmaps[LeftEdge].GetWidth();
    TileStrip(dest, LeftEdge, wxRect(x, y, leftW, h), limit);
    const int rightW = m_bitmaps[RightEdge].GetWidth();
    TileStrip(dest, RightEdge, wxRect(x + w - rightW, y, rightW, h), limit);
    const int topH = m_bitmaps[TopEdge].GetHeight();
    TileStrip(dest, TopEdge, wxRect(x, y, w, topH), limit);
    const int bottomH = m_bitmaps[BottomEdge].GetHeight();
    TileStrip(dest, BottomEdge, wxRect(x, y + h - bottomH, w, bottomH), limit);

    auto width = [this](int slot) { return m_bitmaps[slot].GetWidth(); };
    auto height = [this](int slot) { return m_bitmaps[slot].GetHeight(); };
    DrawCorner(dest, TopLeftCorner, x, y, limit);
    DrawCorner(dest, TopRightCorner, x + w - width(TopRightCorner), y, limit);
    DrawCorner(dest, BottomRightCorner, x + w - width(BottomRightCorner), y + h - height(BottomRightCorner),
               limit);
    DrawCorner(dest, BottomLeftCorner, x, y + h - height(BottomLeftCorner), limit);
}

void klTheme::TileStrip(klRasterImage& dest, int slot, const wxRect& strip, const wxRect& clip) const
{
    const klRasterImage& tile = m_bitmaps[slot];
    if (tile.IsEmpty())
        return;
    // Tiles at the far ends are copied whole; only the clip cuts them. Tiles wholly before the
    // clip are skipped without being visited.
    const int tw = tile.GetWidth(), th = tile.GetHeight();
    // Steps in whole tiles from the strip's start: with strip.x = 0, tiles 64 wide and clip.x =
    // 200, 200 / 64 = 3, so the first tile is at 192. The max keeps the start on the strip when
    // the clip begins before it.
    const int firstX = strip.x + std::max(0, (clip.x - strip.x) / tw) * tw;
    const int firstY = strip.y + std::max(0, (clip.y - strip.y) / th) * th;
    const int endX = std::min(strip.x + strip.width, clip.x + clip.width);
    const int endY = std::min(strip.y + strip.height, clip.y + clip.height);
    for (int ty = firstY; ty < endY; ty += th)
        for (int tx = firstX; tx < endX; tx += tw)
            klCopyImage(dest, tx, ty, tile, clip);
}

void klTheme::DrawCorner(klRasterImage& dest, int slot, int x, int y, const wxRect& clip) const
{
    const klRasterImage& corner = m_bitmaps[slot];
    if (corner.IsEmpty())
        return;
    if (m_masks[slot].IsEmpty())
        klCopyImage(dest, x, y, corner, clip);
    else
        klCopyImageMasked(dest, x, y, corner, m_masks[slot], clip);
}
