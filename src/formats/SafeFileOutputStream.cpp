#include "formats/SafeFileOutputStream.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/utils.h>

namespace {

// Links within links are followed this deep, as the system does.
constexpr int kMaxLinks = 40;

wxString FolderOf(const wxString& path)
{
    const int slash = path.Find('/', true);
    return slash == wxNOT_FOUND ? wxString() : path.Left(slash + 1);
}

wxString NameOf(const wxString& path)
{
    const int slash = path.Find('/', true);
    return slash == wxNOT_FOUND ? path : path.Mid(slash + 1);
}

// The temporary file is hidden, in the target's folder (so the rename stays on one file system),
// and named after the target and the process so that two saves never collide.
wxString TemporaryNameFor(const wxString& target, int attempt)
{
    return wxString::Format("%s.%s.%lu-%d.tmp", FolderOf(target), NameOf(target), wxGetProcessId(), attempt);
}

// The file a chain of symbolic links ends at, which need not exist yet.
wxString FollowLinks(const wxString& path)
{
    wxString file = path;
    for (int depth = 0; depth < kMaxLinks; ++depth) {
        char link[4096];
        const ssize_t length = ::readlink(file.fn_str(), link, sizeof link);
        if (length <= 0 || std::size_t(length) >= sizeof link)
            break;
        const wxString to(link, *wxConvFileName, std::size_t(length));
        file = to.StartsWith("/") ? to : FolderOf(file) + to;
    }
    return file;
}

bool IsReadOnly(const wxString& path)
{
    struct stat info;
    return ::stat(path.fn_str(), &info) == 0 && ((info.st_mode & 0222) == 0 || ::access(path.fn_str(), W_OK) != 0);
}

// Makes a rename in the folder last through a power cut.
void SyncFolder(const wxString& path)
{
    const wxString folder = FolderOf(path);
    const int fd = ::open(folder.empty() ? "." : static_cast<const char*>(folder.fn_str()), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The process id in a temporary name of ours ("." target "." pid "-" attempt ".tmp"), for any
// target in the folder, or 0 when the name is not one of ours.
unsigned long SaverOf(const wxString& entry)
{
    wxString rest;
    unsigned long pid = 0, attempt = 0;
    if (!entry.StartsWith(".", &rest) || !rest.EndsWith(".tmp", &rest))
        return 0;
    const wxString target = rest.BeforeLast('.'), saver = rest.AfterLast('.');
    const wxString pidText = saver.BeforeFirst('-'), attemptText = saver.AfterFirst('-');
    if (target.empty() || pidText.empty() || attemptText.empty() || !pidText.IsNumber() ||
        !attemptText.IsNumber() || !pidText.ToULong(&pid) || !attemptText.ToULong(&attempt))
        return 0;
    return pid;
}

bool IsRunning(unsigned long pid)
{
    return ::kill(pid_t(pid), 0) == 0 || errno != ESRCH;
}

} // namespace

klSafeFileOutputStream::klSafeFileOutputStream(const wxString& target) : m_target(FollowLinks(target))
{
    wxLogNull quiet;
    if (IsReadOnly(m_target)) {
        m_lasterror = wxSTREAM_WRITE_ERROR;
        return;
    }
    for (int attempt = 0; attempt < 100 && !m_file.IsOpened(); ++attempt) {
        // Never overwrites: a name that exists is skipped.
        m_temporary = TemporaryNameFor(m_target, attempt);
        m_file.Create(m_temporary, false, wxS_DEFAULT);
    }
    if (!m_file.IsOpened()) {
        m_temporary.clear();
        m_lasterror = wxSTREAM_WRITE_ERROR;
        return;
    }
    // A replaced file keeps the permissions the player gave it.
    struct stat old;
    if (::stat(m_target.fn_str(), &old) == 0)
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
    SyncFolder(m_target);
    RemoveStaleTemporaries();
    return true;
}

void klSafeFileOutputStream::RemoveStaleTemporaries() const
{
    const wxString folder = FolderOf(m_target);
    wxDir dir(folder.empty() ? wxString(".") : folder);
    if (!dir.IsOpened())
        return;
    wxString entry;
    for (bool more = dir.GetFirst(&entry, wxString(), wxDIR_FILES | wxDIR_HIDDEN); more; more = dir.GetNext(&entry)) {
        const unsigned long saver = SaverOf(entry);
        if (saver != 0 && !IsRunning(saver))
            std::remove((folder + entry).fn_str());
    }
}

void klSafeFileOutputStream::Discard()
{
    if (m_file.IsOpened())
        m_file.Close();
    if (!m_temporary.empty())
        std::remove(m_temporary.fn_str());
    m_temporary.clear();
}

bool klSetFileAside(const wxString& path)
{
    wxLogNull quiet;
    for (int n = 1; n < 1000; ++n) {
        const wxString aside = path + ".unreadable" + (n == 1 ? wxString() : wxString::Format("%d", n));
        // link and unlink rather than rename: a name that exists is never replaced.
        if (::link(path.fn_str(), aside.fn_str()) == 0)
            return ::unlink(path.fn_str()) == 0;
        if (errno != EEXIST)
            return false;
    }
    return false;
}

bool klSaveFileSafely(const wxString& path, const std::function<bool(wxOutputStream&)>& write)
{
    klSafeFileOutputStream out(path);
    if (!out.IsOk())
        return false;
    return write(out) && out.IsOk() && out.Commit();
}
