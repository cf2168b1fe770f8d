#pragma once
// A fresh folder under the test run's temporary folder, removed with everything in it.

#include <cstdlib>
#include <string>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/string.h>

class klTestTempDir
{
public:
    klTestTempDir()
    {
        std::string pattern = (wxFileName::GetTempDir() + "/mosaiko-test-XXXXXX").ToStdString();
        if (char* made = mkdtemp(pattern.data()))
            m_path = made;
    }
    ~klTestTempDir()
    {
        if (!m_path.empty())
            wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE);
    }
    klTestTempDir(const klTestTempDir&) = delete;
    klTestTempDir& operator=(const klTestTempDir&) = delete;

    const wxString& Path() const { return m_path; }
    wxString operator/(const wxString& name) const { return m_path + "/" + name; }

    /// Writes text (or bytes) into a file inside the folder, creating folders on the way.
    wxString Write(const wxString& name, const std::string& content) const
    {
        wxString path = *this / name;
        wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        wxFile file(path, wxFile::write);
        file.Write(content.data(), content.size());
        return path;
    }

private:
    wxString m_path;
};
