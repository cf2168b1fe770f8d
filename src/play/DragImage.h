#pragma once
// The pieces being dragged, painted over the tray's backing image (which no longer shows them)
// at the pointer. The image keeps the pressed point's place under the pointer: its top-left is
// the pointer minus the hot spot, and it is as large as the dragged pieces' bounding rectangle.

#include <cstdint>
#include <vector>

#include <wx/gdicmn.h>

#include "play/TrayOverlay.h"
#include "raster/MaskRuns.h"
#include "raster/ViewScale.h"

class klMaskedBlitter;
class klPuzzle;
class klPuzzlePiece;

class klDragImage : public klTrayOverlay
{
public:
    /// pieces are drawn in list order (the last on top) as the tray's view (scale) shows them;
    /// bounds is where they lie in the window. With quickDrag the pieces are drawn without edge
    /// effect while they move.
    klDragImage(klPuzzle& puzzle, const std::vector<klPuzzlePiece*>& pieces, const klRect& bounds,
                bool quickDrag, klMaskedBlitter* blitter = nullptr, const klViewScale& scale = klViewScale());

    /// Shows the image with hotSpot (relative to the bounding rectangle) under point. The pieces
    /// are drawn here, once: they look the same for the whole drag.
    void BeginDrag(const wxPoint& hotSpot, const wxPoint& point);
    /// Puts the image's hot spot at point; returns the rectangles to repaint, which cover where
    /// the image was and where it is now.
    std::vector<klRect> Move(const wxPoint& point);
    /// Where the image lies on the tray.
    klRect GetImageRect() const;

    void DrawOverlay(klRasterImage& target, const klRect& area) override;

private:
    void Compose();

    klPuzzle& m_puzzle;
    const std::vector<klPuzzlePiece*>& m_pieces;
    klRect m_bounds;
    bool m_quickDrag;
    klMaskedBlitter* m_blitter;
    klViewScale m_scale;
    wxPoint m_hotSpot;
    wxPoint m_point;
    klRasterImage m_image;  ///< the pieces as they look, over the bounding rectangle
    klMaskRuns m_cover;     ///< the pixels of m_image that the pieces cover
    /// A pixel the pieces cover only partly: the colour they add and how much of the tray stays.
    struct Partial
    {
        int x;
        int y;
        klPixel colour;
        std::uint8_t alpha;
    };
    std::vector<Partial> m_partial;
};
