#include "model/TableSize.h"

#include <algorithm>
#include <cmath>

#include "model/Puzzle.h"
#include "model/PuzzlePiece.h"

namespace {

/// Whether a table of this size holds pieces cells of the given size side by side and the
/// assembled picture, each with the margin around it.
bool Holds(const wxSize& table, const wxSize& cell, int pieces, const wxSize& picture)
{
    const wxSize slots = klLayoutSlots(table, cell);
    return (long long)slots.x * slots.y >= pieces && table.x >= picture.x + 2 * klTABLE_MARGIN
           && table.y >= picture.y + 2 * klTABLE_MARGIN;
}

wxSize Scaled(const wxSize& window, double factor)
{
    return wxSize(std::min(int(std::ceil(window.x * factor)), klMAX_TABLE_SIDE),
                  std::min(int(std::ceil(window.y * factor)), klMAX_TABLE_SIDE));
}

} // namespace

int klLayoutGap(int cellWidth)
{
    return int(cellWidth * 0.4);
}

wxSize klLayoutSlots(const wxSize& table, const wxSize& cell)
{
    // Cells a pitch (cell + gap) apart, so n cells need n pitches less one gap. A row starts a
    // margin in and, as the grid layout has always placed them, ends two margins before the
    // right side; a column stays a margin from the top and the bottom.
    if (cell.x <= 0 || cell.y <= 0)
        return wxSize(0, 0);
    const int gap = klLayoutGap(cell.x);
    const int across = (table.x - 3 * klTABLE_MARGIN + gap) / (cell.x + gap);
    const int down = (table.y - 2 * klTABLE_MARGIN + gap) / (cell.y + gap);
    return wxSize(std::max(across, 0), std::max(down, 0));
}

wxSize klGetTableSize(const klPuzzle& puzzle, const wxSize& window)
{
    const int pieces = puzzle.GetPieceCount();
    if (pieces == 0 || window.x <= 0 || window.y <= 0)
        return window;
    const wxSize cell = puzzle.GetPieces().front()->GetCellSize();
    const wxSize picture = puzzle.GetSize(false);
    if (Holds(window, cell, pieces, picture))
        return window;
    // The smallest growth of the window that holds everything: doubled until it does, then
    // narrowed down between the last two.
    double low = 1.0, high = 2.0;
    while (!Holds(Scaled(window, high), cell, pieces, picture) && Scaled(window, high) != Scaled(window, low)) {
        low = high;
        high *= 2;
    }
    for (int i = 0; i < 40; ++i) {
        const double middle = (low + high) / 2;
        (Holds(Scaled(window, middle), cell, pieces, picture) ? high : low) = middle;
    }
    return Scaled(window, high);
}

wxSize klGetTableSizeHolding(const wxSize& table, const std::vector<klPuzzlePiece*>& pieces)
{
    // In wide integers: a damaged file may put a piece anywhere.
    long long width = table.x, height = table.y;
    for (const klPuzzlePiece* piece : pieces) {
        const wxPoint offset = piece->GetBitmapHome() - piece->GetHomePosition();
        const wxSize size = piece->GetBitmapSize();
        width = std::max(width, (long long)piece->GetPosition().x + offset.x + size.x + klTABLE_MARGIN);
        height = std::max(height, (long long)piece->GetPosition().y + offset.y + size.y + klTABLE_MARGIN);
    }
    return wxSize(int(std::min(width, (long long)klMAX_TABLE_SIDE)), int(std::min(height, (long long)klMAX_TABLE_SIDE)));
}
