#pragma once
// Keeps the recovery copy of the open puzzle up to date: every change the player makes is written
// within kIntervalMs, but never sooner than kIntervalMs after the previous write, so a flurry of
// changes (autocomplete, a run of drops) costs one write. The snapshot is taken when the write is
// due, on the game's thread between two events, where no command is half done; the writer's
// thread does the rest.

#include <chrono>
#include <functional>

#include <wx/event.h>
#include <wx/timer.h>

#include "model/RecoveryWriter.h"

class klRecoveryKeeper : public wxEvtHandler
{
public:
    static constexpr int kIntervalMs = 2000;

    /// take fills a snapshot of the game as it is now; false when there is nothing to copy at
    /// this moment (the keeper tries again an interval later).
    klRecoveryKeeper(const wxString& folder, std::function<bool(klRecoverySnapshot&)> take);
    ~klRecoveryKeeper() override;

    /// Something the copy keeps has changed: it is written within kIntervalMs.
    void NoteChange();
    /// A clean end (saved, closed): changes not written yet are forgotten, and the copy goes
    /// when this keeper wrote it or took it over.
    void RemoveCopy();
    /// The copy on disk is this puzzle's from now on (the puzzle was continued from it), so a
    /// clean end removes it even before the keeper first writes.
    void TakeOverCopy() { m_ownsCopy = true; }

private:
    void OnTimer(wxTimerEvent& event);
    void WriteNow();

    std::function<bool(klRecoverySnapshot&)> m_take;
    klRecoveryWriter m_writer;
    wxTimer m_timer;
    std::chrono::steady_clock::time_point m_lastWrite;
    bool m_changed = false;
    bool m_ownsCopy = false;
};
