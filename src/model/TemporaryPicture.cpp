#include "model/TemporaryPicture.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

klTemporaryPicture::klTemporaryPicture(const std::vector<std::uint8_t>& bytes)
{
    wxLogNull quiet;  // the caller tells the player in the game's words
    // TRANSLATORS: a file name, not shown to the player; keep the translation identical.
    m_path = wxFileName::CreateTempFileName(_("puzzle"));
    if (m_path.empty())
        return;
    wxFile out(m_path, wxFile::write);
    m_ok = out.IsOpened() && out.Write(bytes.data(), bytes.size()) == bytes.size() && out.Close();
}

klTemporaryPicture::~klTemporaryPicture()
{
    if (!m_path.empty()) {
        wxLogNull quiet;
        wxRemoveFile(m_path);
    }
}
