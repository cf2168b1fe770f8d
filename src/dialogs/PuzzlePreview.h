#pragma once
// What the puzzle properties dialog previews: the new puzzle as it would lie on a maximised game
// window, drawn over a small picture of that window ("preview.png"). Preview coordinates are the
// preview panel's pixels; the backdrop is that picture, its screen area the part of it where the
// trays would be.
//
// The preview answers for the piece count too, from the same sizes and cells the cutter uses,
// so the number the player reads is the number of pieces the cut makes.

#include <wx/gdicmn.h>
#include <wx/string.h>

#include "dialogs/PuzzlePreviewPicture.h"
#include "raster/RasterImage.h"
#include "raster/Rect.h"

class klEdgeSet;
class klTrayBackground;

class klPuzzlePreview
{
public:
    /// Where the trays lie on the backdrop.
    static constexpr klRect kScreenArea{2, 34, 376, 249};
    /// The pixels the preview panel draws.
    static constexpr int kWidth = 380;
    static constexpr int kHeight = 285;

    explicit klPuzzlePreview(const wxSize& display);

    /// Loads the window picture; without it the scale stays 1 and the preview has no backdrop.
    bool LoadBackdrop(const wxString& path);
    /// Decodes the new puzzle's picture (or template) once, at the backdrop's scale (so after
    /// LoadBackdrop); false when it cannot be decoded. SetPuzzle then sizes it.
    bool LoadPicture(const wxString& path, const wxString& caption);

    /// Sets what the settings choose: the puzzle size in percent (-1 the picture's own size) and
    /// the edge set (null when the set or piece size does not exist). The picture is rescaled
    /// only when the puzzle size changes.
    void SetPuzzle(int percent, const klEdgeSet* edgeSet);

    /// The number of pieces the cutter would make, or -1 when there is no edge set or no
    /// picture to count on.
    int GetPieceCount() const;
    /// Draws the preview into dest (the panel's pixels, filled with its own colour): the
    /// backdrop, the game's background over its screen area, the picture and the piece grid.
    void Draw(klRasterImage& dest, const klTrayBackground& background) const;

    const klPuzzlePreviewPicture& GetPicture() const { return m_picture; }

private:
    /// The size the cutter gives the picture.
    wxSize GetPuzzleSize() const;
    void Rescale();
    void DrawGrid(klRasterImage& dest, const klRect& area, const klRect& clip) const;

    wxSize m_display;
    double m_scale = 1.0;
    klRasterImage m_backdrop;
    klPuzzlePreviewPicture m_picture;
    klRasterImage m_scaled;
    int m_percent = 0;
    bool m_scaledForPercent = false;
    int m_cellWidth = 0;
    wxSize m_grid{0, 0};
};
