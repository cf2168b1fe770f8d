#include "model/RecoveryWriter.h"

#include <wx/filefn.h>
#include <wx/log.h>

#include "formats/SafeFileOutputStream.h"
#include "platform/Paths.h"

klRecoveryWriter::klRecoveryWriter(const wxString& folder) : m_folder(folder)
{
}

klRecoveryWriter::~klRecoveryWriter()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        m_waiting.reset();
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

wxString klRecoveryWriter::CopyPath(const wxString& folder)
{
    return folder + "/recovery.mko";
}

wxString klRecoveryWriter::NotePath(const wxString& folder)
{
    return folder + "/recovery.txt";
}

bool klRecoveryWriter::Write(const wxString& folder, const klRecoverySnapshot& snapshot)
{
    if (!snapshot.blocks || !klEnsureDir(folder))
        return false;
    // The copy first: a note never names a puzzle whose copy is not there yet.
    const bool copied = klSaveFileSafely(CopyPath(folder), [&snapshot](wxOutputStream& out) {
        return klPuzzleFile::Write(out, snapshot.header, *snapshot.blocks, snapshot.pieces);
    });
    return copied && snapshot.note.Save(NotePath(folder));
}

void klRecoveryWriter::Post(klRecoverySnapshot snapshot)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_waiting = std::move(snapshot);
        if (!m_thread.joinable())
            m_thread = std::thread(&klRecoveryWriter::Run, this);
    }
    m_changed.notify_all();
}

void klRecoveryWriter::Finish()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_waiting && !m_writing; });
}

void klRecoveryWriter::Remove()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_waiting.reset();
    m_changed.wait(lock, [this] { return !m_writing; });
    // Still under the lock, so that no write can start until both are gone.
    wxLogNull quiet;
    for (const wxString& path : {CopyPath(m_folder), NotePath(m_folder)})
        if (wxFileExists(path))
            wxRemoveFile(path);
}

void klRecoveryWriter::Run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stopping || m_waiting; });
        if (m_stopping)
            return;
        const klRecoverySnapshot snapshot = std::move(*m_waiting);
        m_waiting.reset();
        m_writing = true;
        lock.unlock();
        // A copy that cannot be written (a full disk) is tried again with the next change; play
        // goes on without a word, as the player's own file is not at stake.
        Write(m_folder, snapshot);
        lock.lock();
        m_writing = false;
        m_changed.notify_all();
    }
}
