#pragma once
// Writes recovery copies on a thread of its own, so that play never waits for the disk. The game
// posts a snapshot and goes on at once; the thread writes it as a puzzle file ("recovery.mko") and
// then its note ("recovery.txt") into the recovery folder, each through a temporary file and a
// rename, so that a crash at any moment leaves the previous copy or the new one, never a part of
// either. Only the newest snapshot matters: one posted while another waits replaces it.

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include <wx/string.h>

#include "model/RecoverySnapshot.h"

class klRecoveryWriter
{
public:
    explicit klRecoveryWriter(const wxString& folder);
    /// Lets a write under way finish; a snapshot still waiting is dropped.
    ~klRecoveryWriter();
    klRecoveryWriter(const klRecoveryWriter&) = delete;
    klRecoveryWriter& operator=(const klRecoveryWriter&) = delete;

    /// The recovery copy and its note in folder.
    static wxString CopyPath(const wxString& folder);
    static wxString NotePath(const wxString& folder);
    /// Writes the copy, then its note, creating the folder first; false when either failed.
    static bool Write(const wxString& folder, const klRecoverySnapshot& snapshot);

    /// Hands snapshot to the writing thread (started on first use) and returns at once.
    void Post(klRecoverySnapshot snapshot);
    /// Waits until every snapshot posted so far has been written (or has failed).
    void Finish();
    /// Drops a waiting snapshot, waits for a write under way, then removes the copy and its note.
    void Remove();

private:
    void Run();

    const wxString m_folder;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::optional<klRecoverySnapshot> m_waiting;
    bool m_writing = false;
    bool m_stopping = false;
    std::thread m_thread;
};
