#pragma once
// What a tray needs from the game around it: where its undoable commands go, the other tray, the
// preview, the paused clock, the window its messages belong to, its pop-up menus and cursor, the
// preferences it follows, and what happens when a puzzle is finished. The view of the open puzzle
// provides it in the game; tests provide their own, so a tray runs without the application.
//
// The command host's tray parts (stacking, selection, redrawing) are the same for every host, so
// they are done here on the trays themselves.

#include <vector>

#include "play/CommandHost.h"

class klPuzzleCommand;
class klSettings;
class wxCursor;
class wxMenu;
class wxWindow;

class klTrayHost : public klCommandHost
{
public:
    std::vector<klPuzzlePiece*> GetZOrder(klPuzzleCanvas* tray) override;
    void SetZOrder(klPuzzleCanvas* tray, const std::vector<klPuzzlePiece*>& order) override;
    void TakeOffTray(klPuzzlePiece* piece) override;
    void PutOnTray(klPuzzlePiece* piece) override;
    bool IsInSelection(const klPuzzlePiece* piece) override;
    void RedrawArea(klPuzzleCanvas* tray, const klRect& rect) override;

    /// Does command and keeps it for Undo; for null, or when nothing can keep it, nothing
    /// happens and the command is deleted. False when it was not done.
    virtual bool Submit(klPuzzleCommand* command) = 0;
    /// The tray that is not tray, or null when there is none.
    virtual klPuzzleCanvas* GetOtherTray(const klPuzzleCanvas* tray) = 0;
    /// Shows tray instead of the tray shown now.
    virtual void ShowTray(klPuzzleCanvas* tray) = 0;
    /// Shows the preview of the puzzle's picture.
    virtual void ShowPreview() = 0;
    /// Whether the player paused the clock; the trays then refuse presses.
    virtual bool IsGamePaused() = 0;
    /// The window the tray's messages and questions belong to.
    virtual wxWindow* GetMessageParent() = 0;
    /// The menu a right click on a piece opens; null for none.
    virtual wxMenu* GetPieceMenu() = 0;
    /// The menu a right click on the empty tray opens; null for none.
    virtual wxMenu* GetBackgroundMenu() = 0;
    /// The cursor shown while pieces are dragged.
    virtual const wxCursor& GetDragCursor() = 0;
    /// The preferences the trays follow (drag mode, the restart question, layout, edge effect).
    virtual klSettings& GetSettings() = 0;
    /// Switches every command outside the trays (menus, toolbar) off while autocomplete runs,
    /// and on again.
    virtual void BlockCommands(bool block) = 0;
    /// Asks the player whether to restart, unless the question is switched off; true to go on.
    virtual bool ConfirmRestart() = 0;
    /// The player's drop on tray finished the puzzle, whose completed flag is set.
    virtual void PuzzleCompleted(klPuzzleCanvas& tray) = 0;
    /// The game finished the puzzle for the player: a timed game keeps its time, the clock
    /// stops, and there is no congratulation.
    virtual void StopClockAtFinish() = 0;
};
