#include "model/Puzzle.h"

#include <algorithm>

#include <wx/image.h>
#include <wx/log.h>
#include <wx/wfstream.h>

#include "library/PuzzleTemplate.h"
#include "model/ProgressObserver.h"
#include "model/PuzzleGrid.h"
#include "model/PuzzlePiece.h"
#include "model/Random.h"
#include "model/TemporaryPicture.h"
#include "platform/MessageBox.h"

wxIMPLEMENT_ABSTRACT_CLASS(klPuzzle, wxObject);

namespace {

/// Fresh pieces keep this far from the tray's top-left corner.
constexpr int kLayoutMargin = 20;

/// The pieces in the order that inserting each one, in turn, before a random element of those
/// inserted so far gives. Inserting into a list costs quadratic time on a puzzle of many
/// thousand pieces; the same order follows from the draws backwards: the last piece inserted
/// keeps the place it was inserted at, and each earlier one takes the free place its draw names.
std::vector<klPuzzlePiece*> ShuffleByInsertion(const std::vector<std::unique_ptr<klPuzzlePiece>>& pieces,
                                               klRandom& random)
{
    const int n = int(pieces.size());
    std::vector<int> draws(std::size_t(n), 0);
    for (int i = 1; i < n; ++i)
        draws[std::size_t(i)] = random.Below(i);

    // A Fenwick tree over the places, counting the free ones.
    std::vector<int> tree(std::size_t(n) + 1, 0);
    for (int i = 1; i <= n; ++i) {
        tree[std::size_t(i)] += 1;
        if (const int up = i + (i & -i); up <= n)
            tree[std::size_t(up)] += tree[std::size_t(i)];
    }
    int top = 1;
    while (top * 2 <= n)
        top *= 2;
    std::vector<klPuzzlePiece*> order(std::size_t(n), nullptr);
    for (int i = n - 1; i >= 0; --i) {
        // The free place with draws[i] free places before it.
        int place = 0, before = draws[std::size_t(i)];
        for (int step = top; step > 0; step /= 2) {
            if (place + step <= n && tree[std::size_t(place + step)] <= before) {
                place += step;
                before -= tree[std::size_t(place)];
            }
        }
        order[std::size_t(place)] = pieces[std::size_t(i)].get();
        for (int j = place + 1; j <= n; j += j & -j)
            tree[std::size_t(j)] -= 1;
    }
    return order;
}

} // namespace

std::unique_ptr<klPuzzle> klPuzzle::CreatePuzzle(int kind, klRandom& random)
{
    if (kind != kGridKind)
        return nullptr;
    return std::make_unique<klPuzzleGrid>(random);
}

int klPuzzle::EdgeEffectFromName(const wxString& name)
{
    if (name == "None")
        return klEDGE_NONE;
    if (name == "Shadow")
        return klEDGE_SHADOW;
    if (name == "Outline")
        return klEDGE_OUTLINE;
    if (name == "Smart Outline")
        return klEDGE_SMART_OUTLINE;
    return klEDGE_UNKNOWN;
}

klPuzzle::klPuzzle(klRandom& random, const wxString& picturePath) : m_random(random), m_picturePath(picturePath)
{
}

klPuzzle::~klPuzzle() = default;

void klPuzzle::SetPieces(std::vector<std::unique_ptr<klPuzzlePiece>> pieces)
{
    m_pieces = std::move(pieces);
}

bool klPuzzle::ArrangePieces(const wxRect& tray, bool random)
{
    if (m_pieces.empty())
        return true;
    const wxSize cell = m_pieces.front()->GetCellSize();
    const int gap = int(cell.x * 0.4);
    // The room for top-left corners; a tray smaller than a cell plus the margins still gets one
    // position, so every piece lands near the corner instead of nowhere.
    const int roomX = std::max(tray.width - cell.x - 2 * kLayoutMargin, 1);
    const int roomY = std::max(tray.height - cell.y - 2 * kLayoutMargin, 1);

    if (random) {
        for (auto& piece : m_pieces) {
            const int x = m_random.Below(roomX) + kLayoutMargin;
            const int y = m_random.Below(roomY) + kLayoutMargin;
            piece->SetPosition(wxPoint(x, y));
        }
        return true;
    }

    const std::vector<klPuzzlePiece*> order = ShuffleByInsertion(m_pieces, m_random);

    // Row after row; when the tray is full the layout starts again at the top, shifted 5 pixels
    // right and down, so the pieces of the next pass stay visible beneath.
    int x = kLayoutMargin, y = kLayoutMargin, margin = kLayoutMargin;
    for (klPuzzlePiece* piece : order) {
        if (x > roomX) {
            if (y < roomY) {
                y += cell.y + margin + gap - kLayoutMargin;
            } else {
                margin += 5;
                y = margin;
            }
            x = margin;
        }
        piece->SetPosition(wxPoint(x, y));
        x += cell.x + gap;
    }
    return true;
}

const klMaskRuns& klPuzzle::GetPieceRuns(int id) const
{
    static const klMaskRuns none;
    return id >= 0 && std::size_t(id) < m_pieceRuns.size() ? m_pieceRuns[std::size_t(id)] : none;
}

bool klPuzzle::SavePictureAs(const wxString& path) const
{
    wxImage image;
    if (!m_pictureData.Load(image))
        return false;
    // Written beside the target and renamed over it, so a failed save keeps the previous file.
    wxTempFileOutputStream out(path);
    return out.IsOk() && image.SaveFile(out, wxBITMAP_TYPE_BMP) && out.Commit();
}

bool klPuzzle::CreateFromTemplate(const klPuzzleTemplate& puzzleTemplate, int percent, const wxSize& size,
                                  int edgeEffect, const klCutOptions& options)
{
    if (puzzleTemplate.GetKind() != m_kind)
        return false;
    for (int i = 0; i < 3; ++i)
        m_texts[i] = puzzleTemplate.GetText(i);
    const klImageData& data = puzzleTemplate.GetPictureData();
    const klTemporaryPicture picture(data.GetBytes());
    wxLogNull quiet;  // the decoder's own complaints would only repeat the message below
    const int flags = klCREATE_SETTINGS_EDGE_SET | klCREATE_LAY_OUT | (size != wxDefaultSize ? klCREATE_GIVEN_SIZE : 0);
    if (picture.IsOk() && Create(picture.GetPath(), data.GetType(), percent, size, edgeEffect, flags, options))
        return true;
    if (options.progress)
        options.progress->HideProgress();
    // Shown as written, as when a puzzle file's picture cannot be rebuilt.
    klShowMessage("Sorry, there was a problem opening the file.", options.caption, wxOK | wxICON_EXCLAMATION);
    return false;
}
