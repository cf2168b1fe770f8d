#pragma once
// A fresh folder under the temporary folder for one test, removed with everything in it.

#include <cstdlib>
#include <string>
#include <vector>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>

class ScratchFolder
{
public:
    ScratchFolder()
    {
        std::string pattern = (wxFileName::GetTempDir() + "/mosaiko-test-XXXXXX").ToStdString();
        if (::mkdtemp(pattern.data()))
            m_path = pattern;
    }
    ~ScratchFolder()
    {
        if (!m_path.empty())
            wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    wxString Path(const wxString& name) const { return m_path + "/" + name; }

    /// Every file name in the folder, hidden ones included.
    std::vector<wxString> Files() const
    {
        std::vector<wxString> names;
        wxDir dir(m_path);
        wxString name;
        for (bool more = dir.GetFirst(&name, wxString(), wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN); more;
             more = dir.GetNext(&name))
            names.push_back(name);
        return names;
    }

private:
    wxString m_path;
};
