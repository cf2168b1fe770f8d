#pragma once
// Saving that never destroys the previous file: the bytes go to a new file beside the target,
// which replaces the target (one rename) only after every byte was written and flushed to the
// disk; the folder is flushed too, so that the new name survives a power cut. A stream that is
// not committed removes its temporary file, and the target keeps its old contents; temporary
// files that a killed save left behind in a folder, whatever file it was saving, are removed by
// the next save into that folder.
//
// A target that is a symbolic link is saved through to the file it points at, as editors do, and
// the link stays. A target that exists but is read-only is not replaced.

#include <functional>
#include <wx/file.h>
#include <wx/stream.h>
#include <wx/string.h>

class klSafeFileOutputStream : public wxOutputStream
{
public:
    explicit klSafeFileOutputStream(const wxString& target);
    ~klSafeFileOutputStream() override;

    /// False when the temporary file could not be created beside the target, or the target is
    /// read-only.
    bool IsOk() const override { return m_file.IsOpened() && wxOutputStream::IsOk(); }
    /// Flushes to the disk and renames over the target; false (target untouched) on any failure.
    bool Commit();
    bool Close() override { return Commit(); }

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override;

private:
    void Discard();
    void RemoveStaleTemporaries() const;

    wxString m_target;
    wxString m_temporary;
    wxFile m_file;
};

/// Renames a file the game cannot read out of the way of a save, beside it and under a name not
/// in use ("name.unreadable", "name.unreadable2", ...), so that the player's data is never
/// replaced by an empty table. False when it is not there or cannot be renamed.
bool klSetFileAside(const wxString& path);

/// Runs write on a safe stream for path and commits only when write and every byte succeeded.
/// Nothing is logged to the player: the caller reports the failure.
bool klSaveFileSafely(const wxString& path, const std::function<bool(wxOutputStream&)>& write);
