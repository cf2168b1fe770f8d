#pragma once
// A background theme: a tiled background picture framed by edge strips along the four sides of the
// tray and four corner pictures. A theme file (".thi") is a small configuration text:
//
//   [Theme]
//   name=Marble Hall                 required
//   [Bitmaps]
//   Background=tile.jpg              each key optional; "none" leaves the slot empty
//   LeftEdge=... TopEdge=... RightEdge=... BottomEdge=...
//   TopLeftCorner=... TopRightCorner=... BottomRightCorner=... BottomLeftCorner=...
//
// Picture names are relative to the theme file's folder and may not leave it. Corners keep their
// transparency (alpha or mask colour); background and edges are copied whole.

#include "raster/RasterImage.h"
#include "raster/RasterMask.h"
#include "raster/Rect.h"

#include <array>
#include <wx/object.h>
#include <wx/string.h>

class klTheme : public wxObject
{
public:
    enum Slot {
        Background,
        LeftEdge,
        TopEdge,
        RightEdge,
        BottomEdge,
        TopLeftCorner,
        TopRightCorner,
        BottomRightCorner,
        BottomLeftCorner,
        SlotCount
    };

    /// The key of a slot in the theme file's "Bitmaps" group.
    static const char* GetSlotKey(int slot);

    /// Reads a theme file. False without a message when the file or its name is missing; a slot
    /// picture that does not load, or that would take the theme's pictures together past what a
    /// theme may hold, is reported to the player and leaves the theme empty.
    bool Load(const wxString& path);
    void Clear();

    /// Draws the theme over area, touching only the pixels of dest inside clip.
    void Draw(klRasterImage& dest, const klRect& area, const klRect& clip) const;

    /// The part of area the frame leaves free: inside the edge strips and the corners of every
    /// side. The whole area for a theme without a frame.
    klRect GetInnerArea(const klRect& area) const;

    /// The trays draw a theme only when its background picture is there.
    bool IsUsable() const { return !m_bitmaps[Background].IsEmpty(); }

    const klRasterImage& GetBitmap(int slot) const { return m_bitmaps[slot]; }
    const wxString& GetFileName(int slot) const { return m_fileNames[slot]; }
    const wxString& GetName() const { return m_name; }
    const wxString& GetPath() const { return m_path; }

private:
    /// pixelsLeft: what the theme's pictures may still hold; the slot's picture is taken from it.
    bool LoadSlot(int slot, const wxString& folder, const wxString& value, long long& pixelsLeft);
    void TileStrip(klRasterImage& dest, int slot, const klRect& strip, const klRect& clip) const;
    void DrawCorner(klRasterImage& dest, int slot, int x, int y, const klRect& clip) const;

    std::array<klRasterImage, SlotCount> m_bitmaps;
    /// Opaque parts of the corner pictures (empty for the other slots).
    std::array<klRasterMask, SlotCount> m_masks;
    std::array<wxString, SlotCount> m_fileNames;
    wxString m_name;
    wxString m_path;

    wxDECLARE_DYNAMIC_CLASS(klTheme);
};
