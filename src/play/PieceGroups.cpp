/*
 * Walks the z-order, gathers each connected group when its first eligible piece is met, and
 * shuffles the groups once at construction. Indices from GetLargest refer to that shuffled order.
 */
#include "play/PieceGroups.h"

#include <unordered_set>

#include "model/Puzzle.h"
#include "model/PuzzlePiece.h"
#include "model/RandomInsertion.h"

wxIMPLEMENT_ABSTRACT_CLASS(klPieceGroups, wxObject);

klPieceGroups::klPieceGroups(const klPuzzle& puzzle, const klPieceList& zOrder, bool skipLocked, klRandom& random)
{
    std::vector<klPieceList> groups;
    std::unordered_set<const klPuzzlePiece*> collected;
    for (klPuzzlePiece* piece : zOrder) {
        if (!piece->IsConnected() || (skipLocked && piece->IsLocked()) ||
            collected.count(piece) != 0)
            continue;
        klPieceList group;
        puzzle.CollectGroup(piece, group);
        // Recording all members keeps the rest of the group from starting it again.
        collected.insert(group.begin(), group.end());
        groups.push_back(std::move(group));
    }
    m_groups = klShuffleByInsertion(groups, random);
}

int klPieceGroups::GetLargest() const
{
    int largest = -1;
    // The strict comparison keeps the first of equals: sizes 3, 5, 5 give index 1.
    for (std::size_t i = 0; i < m_groups.size(); ++i)
        if (largest < 0 || m_groups[i].size() > m_groups[std::size_t(largest)].size())
            largest = int(i);
    return largest;
}
