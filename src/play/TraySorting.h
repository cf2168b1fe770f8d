#pragma once
// The tray's commands that sort pieces for the player: "Gather Edge Pieces" (to the other tray,
// or to a free part of this table) and "Spread Out" (the selection, or every piece when nothing
// is selected). Bound on the tray itself, so its pop-up menu and the main frame (which passes its
// menu commands to the shown tray) reach them alike. The rules are klSortRules; this class adds
// the window's part.

class klPuzzleCanvas;
class wxCommandEvent;
class wxUpdateUIEvent;

class klTraySorting
{
public:
    explicit klTraySorting(klPuzzleCanvas& canvas);

private:
    void OnGatherEdgePieces(wxCommandEvent& event);
    void OnSpreadOut(wxCommandEvent& event);
    void OnUpdate(wxUpdateUIEvent& event);

    bool CanSort() const;

    klPuzzleCanvas& m_canvas;
};
