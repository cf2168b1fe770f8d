/*
 * Turns reported changes into spaced writes of a recovery copy. A change sets a flag and starts a
 * one-shot timer unless one is running. When it fires, a snapshot is taken and posted to the
 * writer.
 */
#include "model/RecoveryKeeper.h"

#include <algorithm>

// Dating the last write one interval back makes the first change due at once, which NoteChange
// raises to 1 ms.
klRecoveryKeeper::klRecoveryKeeper(const wxString& folder, std::function<bool(klRecoverySnapshot&)> take)
    : m_take(std::move(take)), m_writer(folder), m_timer(this),
      m_lastWrite(std::chrono::steady_clock::now() - std::chrono::milliseconds(kIntervalMs))
{
    Bind(wxEVT_TIMER, &klRecoveryKeeper::OnTimer, this);
}

klRecoveryKeeper::~klRecoveryKeeper()
{
    m_timer.Stop();
}

void klRecoveryKeeper::NoteChange()
{
    m_changed = true;
    if (m_timer.IsRunning())
        return;
    const auto due = m_lastWrite + std::chrono::milliseconds(kIntervalMs);
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(due - std::chrono::steady_clock::now());
    // Never at once: the change is still being made by the command that reported it.
    m_timer.StartOnce(int(std::clamp<long long>(wait.count(), 1, kIntervalMs)));
}

void klRecoveryKeeper::OnTimer(wxTimerEvent&)
{
    WriteNow();
}

void klRecoveryKeeper::WriteNow()
{
    if (!m_changed)
        return;
    klRecoverySnapshot snapshot;
    // The change flag stays set on failure, so the retry still finds something to write.
    if (!m_take(snapshot)) {
        m_timer.StartOnce(kIntervalMs);
        return;
    }
    m_changed = false;
    m_lastWrite = std::chrono::steady_clock::now();
    m_ownsCopy = true;
    m_writer.Post(std::move(snapshot));
}

void klRecoveryKeeper::RemoveCopy()
{
    m_timer.Stop();
    m_changed = false;
    if (!m_ownsCopy)
        return;
    m_writer.Remove();
    m_ownsCopy = false;
}
