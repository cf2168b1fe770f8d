/*
 * Composes a miniature of the screen with the puzzle's picture and its cutting grid on it.
 * LoadBackdrop sets the scale that LoadPicture and the later scaling use, so it comes first;
 * SetPuzzle then fixes the size and the grid, and Draw only reads the results. The scaled picture
 * is cached for one percentage, so changing just the edge set costs no new scaling.
 */
#include "dialogs/PuzzlePreview.h"

#include <algorithm>

#include <wx/image.h>
#include <wx/log.h>

#include "model/PuzzleGrid.h"
#include "platform/RasterConversion.h"
#include "play/TrayBackground.h"
#include "raster/Copy.h"
#include "raster/Fill.h"

namespace {

const klPixel kGridColour = klRgb(0, 0, 0);

} // namespace

klPuzzlePreview::klPuzzlePreview(const wxSize& display) : m_display(display)
{
}

bool klPuzzlePreview::LoadBackdrop(const wxString& path)
{
    wxLogNull quiet;  // a missing backdrop only leaves the preview plainer
    wxImage image;
    // A display width of zero would make the division below fail. On any failure the earlier
    // backdrop and scale are kept.
    if (!image.LoadFile(path, wxBITMAP_TYPE_PNG) || !image.IsOk() || m_display.x <= 0)
        return false;
    m_backdrop = klRasterFromImage(image);
    // Miniature pixels for each screen pixel: a backdrop 400 wide for a display 1600 wide gives
    // 0.25.
    m_scale = double(image.GetWidth()) / m_display.x;
    return true;
}

bool klPuzzlePreview::LoadPicture(const wxString& path, const wxString& caption)
{
    // Dropping the cache makes the next SetPuzzle scale the new picture even if the percentage is
    // unchanged.
    m_scaled = klRasterImage();
    m_scaledForPercent = false;
    return m_picture.Load(path, m_scale, m_display, caption);
}

void klPuzzlePreview::SetPuzzle(int percent, const klEdgeSet* edgeSet)
{
    if (!m_scaledForPercent || percent != m_percent) {
        // Stored before Rescale, which reads it through GetPuzzleSize.
        m_percent = percent;
        Rescale();
    }
    // A cell width of 0 stands for no edge set; GetPieceCount then answers -1 and Draw leaves the
    // target untouched.
    m_cellWidth = edgeSet ? klPuzzleGrid::GetCellWidth(*edgeSet) : 0;
    m_grid = klPuzzleGrid::GetGridSize(GetPuzzleSize(), m_cellWidth);
}

wxSize klPuzzlePreview::GetPuzzleSize() const
{
    return klPuzzleGrid::GetCutPictureSize(m_picture.GetSize(), m_percent, m_display);
}

int klPuzzlePreview::GetPieceCount() const
{
    if (m_cellWidth <= 0 || !m_picture.IsOk())
        return -1;
    return m_grid.x * m_grid.y;
}

void klPuzzlePreview::Rescale()
{
    const wxSize size = GetPuzzleSize();
    const wxImage scaled = m_picture.Scale(wxSize(int(size.x * m_scale), int(size.y * m_scale)));
    m_scaled = scaled.IsOk() ? klRasterFromImage(scaled) : klRasterImage();
    m_scaledForPercent = true;
}

void klPuzzlePreview::Draw(klRasterImage& dest, const klTrayBackground& background) const
{
    if (m_cellWidth <= 0)
        return;
    klRect clip = dest.GetBounds();
    if (!m_backdrop.IsEmpty()) {
        const int left = std::max(0, (dest.GetWidth() - m_backdrop.GetWidth()) / 2);
        const int top = std::max(0, (dest.GetHeight() - m_backdrop.GetHeight()) / 2);
        klCopyRect(dest, left, top, m_backdrop, m_backdrop.GetBounds());
        // With a backdrop, all further drawing is confined to its screen area. Without one the
        // clip stays the whole target and no tray background is drawn.
        clip = clip.Intersect(kScreenArea);
        background.Draw(dest, kScreenArea, clip);
    }
    if (m_scaled.IsEmpty())
        return;
    const double step = m_scale * m_cellWidth;
    const klRect area(0, 0, int(step * m_grid.x), int(step * m_grid.y));
    // Centres the puzzle in the room right of and below the screen area's corner: with a target
    // 300 wide, a puzzle 200 wide and a corner at 20, the left edge is at 40 + 20 = 60. A puzzle
    // too large for that room starts at the corner.
    const klRect placed = area.Offset(std::max(0, (dest.GetWidth() - area.width - kScreenArea.x) / 2) + kScreenArea.x,
                                      std::max(0, (dest.GetHeight() - area.height - kScreenArea.y) / 2) + kScreenArea.y);
    const klRect pictureClip = clip.Intersect(placed);
    if (pictureClip.IsEmpty())
        return;
    // The negative offset turns target coordinates into those of the scaled picture, so a clipped
    // edge does not shift the image.
    klCopyRect(dest, pictureClip.x, pictureClip.y, m_scaled, pictureClip.Offset(-placed.x, -placed.y));
    DrawGrid(dest, placed, pictureClip);
}

void klPuzzlePreview::DrawGrid(klRasterImage& dest, const klRect& area, const klRect& clip) const
{
    const double step = m_scale * m_cellWidth;
    // A step of zero would never move the lines on, and the loops below would not end.
    if (step <= 0)
        return;
    // Lines at every whole step from the corner; the clip keeps the one at the far edge out, so
    // the right and bottom border lines are drawn just inside.
    for (int k = 0; area.x + k * step <= area.GetRight(); ++k)
        klFillRect(dest, klRect(int(area.x + k * step), area.y, 1, area.height).Intersect(clip), kGridColour);
    for (int k = 0; area.y + k * step <= area.GetBottom(); ++k)
        klFillRect(dest, klRect(area.x, int(area.y + k * step), area.width, 1).Intersect(clip), kGridColour);
    klFillRect(dest, klRect(area.GetRight() - 1, area.y, 1, area.height).Intersect(clip), kGridColour);
    klFillRect(dest, klRect(area.x, area.GetBottom() - 1, area.width, 1).Intersect(clip), kGridColour);
}
