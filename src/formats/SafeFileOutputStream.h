#pragma once
// Saving that never destroys the previous file: the bytes go to a new file beside the target,
// which replaces the target (one rename) only after every byte was written and flushed to the
// disk. A stream that is not committed removes its temporary file, and the target keeps its
// old contents.

#include <functional>
#include <wx/file.h>
#include <wx/stream.h>
#include <wx/string.h>

class klSafeFileOutputStream : public wxOutputStream
{
public:
    explicit klSafeFileOutputStream(const wxString& target);
    ~klSafeFileOutputStream() override;

    /// False when the temporary file could not be created beside the target.
    bool IsOk() const override { return m_file.IsOpened() && wxOutputStream::IsOk(); }
    /// Flushes to the disk and renames over the target; false (target untouched) on any failure.
    bool Commit();
    bool Close() override { return Commit(); }

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override;

private:
    void Discard();

    wxString m_target;
    wxString m_temporary;
    wxFile m_file;
};

/// Runs write on a safe stream for path and commits only when write and every byte succeeded.
/// Nothing is logged to the player: the caller reports the failure.
bool klSaveFileSafely(const wxString& path, const std::function<bool(wxOutputStream&)>& write);
