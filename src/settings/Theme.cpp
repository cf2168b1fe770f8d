/*
 * Reads a theme's text file and pictures into one image per slot and paints them as a framed,
 * tiled background. Load parses the text and passes each named slot to LoadSlot, which checks
 * name, file length and pixel count before decoding and charges the picture to a pixel budget
 * shared by the whole theme. Draw then lays background, edges and corners over one another through
 * TileStrip and DrawCorner, confined to the clip.
 */
#include "settings/Theme.h"

#include "formats/PictureSize.h"
#include "library/LibraryFiles.h"
#include "platform/ConfigStore.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/RasterConversion.h"
#include "raster/MaskedCopy.h"
#include "raster/Copy.h"
#include "raster/Tiling.h"

#include <wx/filename.h>
#include <wx/fileconf.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/file.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(klTheme, wxObject);

namespace {

// Indexed by slot number, so the order must match klTheme::Slot; a key out of place would put its
// picture on the wrong side of the frame.
const char* const g_slotKeys[klTheme::SlotCount] = {
    "Background",    "LeftEdge",       "TopEdge",           "RightEdge",       "BottomEdge",
    "TopLeftCorner", "TopRightCorner", "BottomRightCorner", "BottomLeftCorner",
};

// A theme file is a few lines of text; anything much larger is not one.
constexpr wxFileOffset g_maxThemeFileBytes = 64 * 1024;
// Theme pictures are tiles and frame parts, never whole photographs of huge size.
constexpr wxFileOffset g_maxPictureBytes = 64 * 1024 * 1024;
constexpr long long g_maxPicturePixels = 40LL * 1000 * 1000;
// All the pictures of a theme together: the same large picture named in every slot is held
// once per slot.
constexpr long long g_maxThemePixels = 50LL * 1000 * 1000;

// A picture name from the theme file, made relative to the theme's folder, or empty when it would
// leave that folder.
wxString ContainedRelativeName(wxString value)
{
    // Backslashes are turned first, so that "..\a.png" is caught as "../a.png". "frames\left.png"
    // comes out as "frames/left.png", while "/a.png", "../a.png" and "a//b.png" give an empty
    // name.
    value.Replace("\\", "/");
    if (value.empty() || value.StartsWith("/"))
        return wxString();
    for (const wxString& part : wxSplit(value, '/', '\0'))
        if (part == ".." || part.empty())
            return wxString();
    return value;
}

bool ReadSmallFile(const wxString& path, wxFileOffset limit, wxMemoryBuffer& bytes)
{
    wxLogNull quiet;
    wxFile file;
    if (!klIsRegularFile(path) || !file.Open(path))
        return false;
    const wxFileOffset length = file.Length();
    if (length < 0 || length > limit)
        return false;
    void* data = bytes.GetWriteBuf(size_t(length) + 1);
    if (file.Read(data, size_t(length)) != ssize_t(length))
        return false;
    // GetWriteBuf only reserves room; without this call GetDataLen would still report 0 bytes.
    bytes.UngetWriteBuf(size_t(length));
    return true;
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

bool klTheme::Load(const wxString& path)
{
    // Emptied first, so no picture of the previous theme survives in a slot the new file leaves
    // out. The path is kept when the file exists but cannot be read or has no name; a picture
    // failure clears it as well.
    Clear();
    if (!wxFileName::FileExists(path))
        return false;
    m_path = path;

    wxMemoryBuffer bytes;
    if (!ReadSmallFile(path, g_maxThemeFileBytes, bytes))
        return false;
    const std::unique_ptr<wxFileConfig> config = klParseConfigBytes(bytes.GetData(), bytes.GetDataLen());
    if (!config->Read("/Theme/name", &m_name))
        return false;

    const wxString folder = wxFileName(path).GetPath();
    long long pixelsLeft = g_maxThemePixels;
    for (int slot = 0; slot < SlotCount; ++slot) {
        wxString value;
        // A missing key and "none" both leave the slot empty. A key with nothing after the equals
        // sign is different: it reaches LoadSlot, is refused there and fails the whole theme.
        if (!config->Read(wxString("/Bitmaps/") + g_slotKeys[slot], &value) || value == "none")
            continue;
        if (!LoadSlot(slot, folder, value, pixelsLeft)) {
            // The player sees the full path of a name inside the folder, but a refused name such
            // as "../a.png" exactly as the theme file has it.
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

bool klTheme::LoadSlot(int slot, const wxString& folder, const wxString& value, long long& pixelsLeft)
{
    const wxString relative = ContainedRelativeName(value);
    const wxBitmapType type = klImageTypeFromName(relative);
    if (relative.empty() || type == wxBITMAP_TYPE_INVALID)
        return false;
    const wxString full = folder + "/" + relative;

    wxMemoryBuffer bytes;
    if (!ReadSmallFile(full, g_maxPictureBytes, bytes))
        return false;
    const auto* data = static_cast<const std::uint8_t*>(bytes.GetData());
    // The pixel count is checked on the encoded bytes, before decoding, because a small file can
    // expand to an enormous image.
    if (!klIsPictureWithinLimit(std::vector<std::uint8_t>(data, data + bytes.GetDataLen()), type,
                                std::min(g_maxPicturePixels, pixelsLeft)))
        return false;
    wxMemoryInputStream stream(bytes.GetData(), bytes.GetDataLen());
    wxLogNull quiet;
    wxImage image;
    if (!image.LoadFile(stream, type) || !image.IsOk())
        return false;

    // The budget shrinks with each decoded picture: after one of 6000 x 5000 (30 million pixels)
    // 20 million remain, so a second of 6000 x 4000 is refused although it is below the limit for
    // a single picture.
    pixelsLeft -= (long long)image.GetWidth() * image.GetHeight();
    m_fileNames[slot] = value;
    m_bitmaps[slot] = klRasterFromImage(image);
    // Relies on Slot listing the corners after the background and the edges. A corner without
    // transparency gets no mask, and DrawCorner copies it whole.
    const bool isCorner = slot >= TopLeftCorner;
    if (isCorner && (image.HasAlpha() || image.HasMask()))
        m_masks[slot] = klRasterMaskFromTransparency(image);
    return true;
}

void klTheme::Draw(klRasterImage& dest, const klRect& area, const klRect& clip) const
{
    const klRect limit = clip.Intersect(dest.GetBounds());
    if (limit.IsEmpty())
        return;
    const int x = area.x, y = area.y, w = area.width, h = area.height;
    auto width = [this](int slot) { return m_bitmaps[slot].GetWidth(); };
    auto height = [this](int slot) { return m_bitmaps[slot].GetHeight(); };
    // The order matters: edge strips run the full length of their sides, and the corners drawn
    // last cover the strip ends. In an area 800 wide at x 0, a right edge 20 wide starts at 780.
    TileStrip(dest, Background, area, limit);
    TileStrip(dest, LeftEdge, klRect(x, y, width(LeftEdge), h), limit);
    TileStrip(dest, RightEdge, klRect(x + w - width(RightEdge), y, width(RightEdge), h), limit);
    TileStrip(dest, TopEdge, klRect(x, y, w, height(TopEdge)), limit);
    TileStrip(dest, BottomEdge, klRect(x, y + h - height(BottomEdge), w, height(BottomEdge)), limit);
    DrawCorner(dest, TopLeftCorner, x, y, limit);
    DrawCorner(dest, TopRightCorner, x + w - width(TopRightCorner), y, limit);
    DrawCorner(dest, BottomRightCorner, x + w - width(BottomRightCorner), y + h - height(BottomRightCorner),
               limit);
    DrawCorner(dest, BottomLeftCorner, x, y + h - height(BottomLeftCorner), limit);
}

klRect klTheme::GetInnerArea(const klRect& area) const
{
    auto width = [this](int slot) { return m_bitmaps[slot].GetWidth(); };
    auto height = [this](int slot) { return m_bitmaps[slot].GetHeight(); };
    // Each side is as deep as the largest of its edge and two corners. With edges of 20 and
    // corners of 50, an 800 x 600 area at 0,0 leaves 700 x 500 at 50,50; an area smaller than its
    // frame gives size 0, not a negative one.
    const int left = std::max({width(LeftEdge), width(TopLeftCorner), width(BottomLeftCorner)});
    const int right = std::max({width(RightEdge), width(TopRightCorner), width(BottomRightCorner)});
    const int top = std::max({height(TopEdge), height(TopLeftCorner), height(TopRightCorner)});
    const int bottom = std::max({height(BottomEdge), height(BottomLeftCorner), height(BottomRightCorner)});
    return klRect(area.x + left, area.y + top, std::max(0, area.width - left - right),
                  std::max(0, area.height - top - bottom));
}

// Tiles at the far ends of a strip are copied whole: only the clip cuts them, so a strip behaves
// as the tiling of its first tile row or column over the part of the window being drawn.
void klTheme::TileStrip(klRasterImage& dest, int slot, const klRect& strip, const klRect& clip) const
{
    const klRasterImage& tile = m_bitmaps[slot];
    if (tile.IsEmpty() || strip.IsEmpty())
        return;
    const int tw = tile.GetWidth(), th = tile.GetHeight();
    // Rounded up: a strip 250 wide with tiles of 100 takes 3 columns and covers 300. The
    // empty-tile test above also keeps these divisions from dividing by zero.
    const int columns = (strip.width + tw - 1) / tw, rows = (strip.height + th - 1) / th;
    const klRect covered(strip.x, strip.y, columns * tw, rows * th);
    klTileImage(dest, covered.Intersect(clip), tile, strip.x, strip.y);
}

void klTheme::DrawCorner(klRasterImage& dest, int slot, int x, int y, const klRect& clip) const
{
    const klRasterImage& corner = m_bitmaps[slot];
    const klRect part = klRect(x, y, corner.GetWidth(), corner.GetHeight()).Intersect(clip);
    if (part.IsEmpty())
        return;
    // The visible part in the corner's own coordinates: a corner at x 780 clipped from 790 is read
    // from column 10. The mask uses the same offset, so it stays aligned with the picture.
    const klRect source = part.Offset(-x, -y);
    if (m_masks[slot].IsEmpty())
        klCopyRect(dest, part.x, part.y, corner, source);
    else
        klMaskedCopy(dest, part.x, part.y, corner, source, m_masks[slot], source.x, source.y);
}
