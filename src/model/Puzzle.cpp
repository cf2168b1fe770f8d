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
#include "model/RandomInsertion.h"
#include "model/TableSize.h"
#include "model/TemporaryPicture.h"
#include "platform/MessageBox.h"

wxIMPLEMENT_ABSTRACT_CLASS(klPuzzle, wxObject);

namespace {

/// Fresh pieces keep this far from the tray's top-left corner.
constexpr int kLayoutMargin = klTABLE_MARGIN;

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

int klPuzzle::PieceLookFromName(const wxString& name)
{
    return name == "Printed" ? klLOOK_PRINTED : klLOOK_CLASSIC;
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
    const int gap = klLayoutGap(cell.x);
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

    std::vector<klPuzzlePiece*> pieces;
    for (const auto& piece : m_pieces)
        pieces.push_back(piece.get());
    const std::vector<klPuzzlePiece*> order = klShuffleByInsertion(pieces, m_random);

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

wxSize klPuzzle::LayOut(const wxSize& window, bool random)
{
    const wxSize table = klGetTableSize(*this, window);
    if (table == window || !random || !ScatterPieces(table))
        ArrangePieces(wxRect(wxPoint(0, 0), table), random);
    return table;
}

bool klPuzzle::ScatterPieces(const wxSize& table)
{
    if (m_pieces.empty())
        return true;
    const wxSize cell = m_pieces.front()->GetCellSize();
    const wxSize slots = klLayoutSlots(table, cell);
    const long long count = (long long)slots.x * slots.y;
    if (count < (long long)m_pieces.size())
        return false;
    // The table is divided into slots of at least a cell and a gap each way; every piece gets a
    // slot of its own, drawn at random, and a random place inside it that keeps the gap to the
    // next slot. The slots share out the table but for a margin all round.
    const int gap = klLayoutGap(cell.x);
    const double slotWidth = double(table.x - 2 * kLayoutMargin + gap) / slots.x;
    const double slotHeight = double(table.y - 2 * kLayoutMargin + gap) / slots.y;
    std::vector<int> order(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    for (std::size_t i = 0; i < m_pieces.size(); ++i) {
        std::swap(order[i], order[i + std::size_t(m_random.Below(int(order.size() - i)))]);
        const int column = order[i] % slots.x, row = order[i] / slots.x;
        const int left = int(column * slotWidth), right = int((column + 1) * slotWidth);
        const int top = int(row * slotHeight), bottom = int((row + 1) * slotHeight);
        const int x = left + m_random.Below(right - left - (cell.x + gap) + 1);
        const int y = top + m_random.Below(bottom - top - (cell.y + gap) + 1);
        m_pieces[i]->SetPosition(wxPoint(kLayoutMargin + x, kLayoutMargin + y));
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
    const int type = klImageData::TypeFromPath(path);
    if (type == klImageData::kNone || m_pictureData.IsEmpty())
        return false;
    // Written beside the target and renamed over it, so a failed save keeps the previous file.
    wxTempFileOutputStream out(path);
    if (!out.IsOk())
        return false;
    // A picture kept in the type asked for is written as it is: no second encoding loses detail.
    if (type == m_pictureData.GetType()) {
        const std::vector<std::uint8_t>& bytes = m_pictureData.GetBytes();
        return out.WriteAll(bytes.data(), bytes.size()) && out.Commit();
    }
    wxImage image;
    return m_pictureData.Load(image) && image.SaveFile(out, static_cast<wxBitmapType>(type)) && out.Commit();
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
    klShowMessage(_("Sorry, there was a problem opening the file."), options.caption, wxOK | wxICON_EXCLAMATION);
    return false;
}
