#pragma once
// The connected groups of a tray, each collected once, in a random order (random insertion), so
// that arranging does not always lay the same group out first. Single pieces are not groups.

#include <vector>

#include <wx/object.h>

#include "play/Tray.h"

class klPuzzle;
class klRandom;

class klPieceGroups : public wxObject
{
public:
    /// The groups of the pieces in zOrder; with skipLocked, locked groups are left out.
    klPieceGroups(const klPuzzle& puzzle, const klPieceList& zOrder, bool skipLocked, klRandom& random);

    const std::vector<klPieceList>& GetGroups() const { return m_groups; }
    /// The index of the first group with the greatest piece count; -1 when there is none.
    int GetLargest() const;

private:
    std::vector<klPieceList> m_groups;

    wxDECLARE_ABSTRACT_CLASS(klPieceGroups);
};
