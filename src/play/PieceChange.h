#pragma once
// One change recorded in an undoable piece command. A piece change holds the other state of a
// live piece as a copy; executing it swaps the two, so the same step serves Do and Undo. The
// other kinds carry the sounds of the command, the puzzle's completed flag, or the restart of the
// clock.

#include <memory>

#include <wx/object.h>
#include <wx/string.h>

class klCommandHost;
class klPuzzlePiece;

enum klPieceChangeKind {
    klCHANGE_PIECE = 100,       ///< any state of a piece (position, connections, tray, ...)
    klCHANGE_TRANSFER = 101,    ///< a piece moved to the other tray
    klCHANGE_SOUNDS = 102,      ///< the sounds played on Do and on Undo
    klCHANGE_COMPLETED = 103,   ///< the puzzle's completed flag
    klCHANGE_DISCONNECT = 104,  ///< a piece losing its connections
    klCHANGE_RESTART_TIMER = 105, ///< the clock restarted as the puzzle was made
    klCHANGE_LOCK = 107,        ///< a piece locked to or released from its tray
};

class klPieceChange : public wxObject
{
public:
    /// A swap of live with copy; kind is one of the piece kinds (100, 101, 104, 107).
    klPieceChange(int kind, klPuzzlePiece* live, std::unique_ptr<klPuzzlePiece> copy);
    /// Plays doText on Do and undoText on Undo; an empty text plays nothing.
    static klPieceChange* Sounds(const wxString& doText, const wxString& undoText);
    /// Swaps the puzzle's completed flag with completed.
    static klPieceChange* Completed(bool completed);
    /// On Do, puts the clock back to how the puzzle was made and starts it again.
    static klPieceChange* RestartTimer();
    ~klPieceChange() override;

    int GetKind() const { return m_kind; }
    /// Whether the record swaps a live piece with a copy.
    bool IsPieceChange() const { return m_copy != nullptr; }
    klPuzzlePiece* GetLive() const { return m_live; }
    /// The state the live piece takes on the next execution.
    const klPuzzlePiece* GetCopy() const { return m_copy.get(); }
    /// The sound event a sounds record plays on Do or on Undo.
    const wxString& GetSound(bool undo) const { return undo ? m_undoText : m_doText; }
    /// Whether the next execution moves the live piece to the other tray.
    bool ChangesTray() const;

    void SetHost(klCommandHost* host) { m_host = host; }
    /// Applies the change (undo false) or takes it back; false when it cannot be done.
    bool Execute(bool undo);

private:
    explicit klPieceChange(int kind) : m_kind(kind) {}
    void SwapPiece();

    std::unique_ptr<klPuzzlePiece> m_copy;
    klPuzzlePiece* m_live = nullptr;
    klCommandHost* m_host = nullptr;
    int m_kind;
    wxString m_doText;
    wxString m_undoText;
    bool m_value = true;

    wxDECLARE_ABSTRACT_CLASS(klPieceChange);
};
