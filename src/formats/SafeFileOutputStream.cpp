#include "formats/SafeFileOutputStream.h"

#include <cstdio>
#include <sys/stat.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/utils.h>

namespace {

// The temporary file is hidden, in the target's folder (so the rename stays on one file system),
// and named after the target and the process so that two saves never collide.
wxString TemporaryNameFor(const wxString& target, int attempt)
{
    const int slash = target.Find('/', true);
    const wxString folder = slash == wxNOT_FOUND ? wxString() : target.Left(slash + 1);
    const wxString name = slash == wxNOT_FOUND ? target : target.Mid(slash + 1);
    return wxString::Format("%s.%s.%lu-%d.tmp", folder, name, wxGetProcessId(), attempt);
}

} // namespace

klSafeFileOutputStream::klSafeFileOutputStream(const wxString& target) : m_target(target)
{
    wxLogNull quiet;
    for (int attempt = 0; attempt < 100 && !m_file.IsOpened(); ++attempt) {
        // Never overwrites: a name that exists is skipped.
        m_temporary = TemporaryNameFor(target, attempt);
        m_file.Create(m_temporary, false, wxS_DEFAULT);
    }
    if (!m_file.IsOpened()) {
        m_temporary.clear();
        m_lasterror = wxSTREAM_WRITE_ERROR;
        return;
    }
    // A replaced file keeps the permissions the player gave it.
    struct stat old;
    if (::stat(target.fn_str(), &old) == 0)
        ::fchmod(m_file.fd(), old.st_mode & 07777);
}

klSafeFileOutputStream::~klSafeFileOutputStream()
{
    Discard();
}

size_t klSafeFileOutputStream::OnSysWrite(const void* buffer, size_t size)
{
    wxLogNull quiet;
    const size_t written = m_file.IsOpened() ? m_file.Write(buffer, size) : 0;
    if (written != size)
        m_lasterror = wxSTREAM_WRITE_ERROR;
    return written;
}

bool klSafeFileOutputStream::Commit()
{
    if (!IsOk())
        return false;
    wxLogNull quiet;
    const bool written = m_file.Flush() && m_file.Close();
    if (!written || std::rename(m_temporary.fn_str(), m_target.fn_str()) != 0) {
        m_lasterror = wxSTREAM_WRITE_ERROR;
        Discard();
        return false;
    }
    m_temporary.clear();
    return true;
}

void klSafeFileOutputStream::Discard()
{
    if (m_file.IsOpened())
        m_file.Close();
    if (!m_temporary.empty())
        std::remove(m_temporary.fn_str());
    m_temporary.clear();
}

bool klSaveFileSafely(const wxString& path, const std::function<bool(wxOutputStream&)>& write)
{
    klSafeFileOutputStream out(path);
    if (!out.IsOk())
        return false;
    return write(out) && out.IsOk() && out.Commit();
}
