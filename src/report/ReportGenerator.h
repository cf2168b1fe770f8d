#pragma once
// A problem report: the page "index.html" in the report folder, with facts about the game, the
// settings and the display, the player's own description and pictures of the game window and the
// open puzzle, then everything packed into one zip file that the player sends to us.

#include <memory>
#include <wx/arrstr.h>
#include <wx/string.h>

class klPuzzle;
class klSettings;
class wxFFileOutputStream;
class wxImage;
class wxWindow;

class klReportGenerator
{
public:
    klReportGenerator(const wxString& reportDir, const wxString& indexName, const wxString& userName,
                      const wxString& email, const wxString& videoCard, const wxString& summary,
                      const wxString& description);
    ~klReportGenerator();

    /// Writes the page and its pictures into the report folder, creating the folder when needed:
    /// the facts of settings, a picture of mainWindow and, when a puzzle is open, its pictures.
    /// False when the page cannot be written; a picture that cannot be saved is reported to the
    /// player and left out.
    bool Generate(const klSettings& settings, wxWindow* mainWindow, const klPuzzle* openPuzzle);
    /// Packs every file Generate wrote into a new zip file in the report folder and, with
    /// deleteSources, removes them once the zip is complete. False, with every file kept, when
    /// no complete zip could be written.
    bool Pack(bool deleteSources);

    /// The zip file Pack wrote (or tried to write).
    const wxString& GetZipPath() const { return m_zipPath; }
    /// Every file written into the report folder, in writing order.
    const wxArrayString& GetFiles() const { return m_files; }

private:
    bool OpenPage();
    bool WritePage(const wxString& text);
    bool ClosePage();
    void AddMainWindowPicture(wxWindow* mainWindow);
    void AddPuzzlePictures(const klPuzzle& puzzle);
    /// Saves the picture as a JPEG of quality 65 in the report folder; false when it cannot.
    bool SaveJpeg(const wxImage& picture, const wxString& name);
    bool SaveBytes(const void* bytes, size_t count, const wxString& name);
    /// Records a picture saved in the report folder and shows it on the page.
    void AddPicture(const wxString& title, const wxString& name);

    wxString m_reportDir;
    wxString m_indexName;
    std::unique_ptr<wxFFileOutputStream> m_out;
    wxString m_userName;
    wxString m_email;
    wxString m_videoCard;
    wxString m_summary;
    wxString m_description;
    wxString m_zipPath;
    wxArrayString m_files;
};
