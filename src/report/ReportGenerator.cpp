/*
 * Builds a problem report in a folder and packs it into a zip. Generate opens the page, writes its
 * sections in order, saves the pictures beside it and closes it; Pack then zips what m_files
 * lists. That list is the link between the two: the page and each picture enter it only once they
 * are on disk, so Pack has to come after Generate. A picture that cannot be saved costs a message
 * but not the report, while a page that cannot be opened or written in full fails it.
 */
#include "report/ReportGenerator.h"

#include <wx/datetime.h>
#include <wx/dcscreen.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/platinfo.h>
#include <wx/utils.h>
#include <wx/versioninfo.h>
#include <wx/wfstream.h>

#include "report/ReportArchiveName.h"
#include "report/ReportPage.h"
#include "model/Puzzle.h"
#include "platform/DisplayInfo.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/RasterConversion.h"
#include "platform/WindowPicture.h"
#include "platform/ZipWriter.h"
#include "settings/Settings.h"

namespace {

// On wxImage's JPEG scale of 0 to 100; it applies to the pictures SaveJpeg encodes, not to the
// puzzle's own bytes.
constexpr int kJpegQuality = 65;

klReportFacts GatherFacts(const klSettings& settings, const wxString& userName, const wxString& email)
{
    klReportFacts facts;
    // The locale's own date format, for reading; the zip's name takes a fixed one in Pack.
    facts.date = wxDateTime::Now().Format("%x");
    facts.userName = userName;
    facts.email = email;
    facts.os = wxGetOsDescription();
    facts.resolution = wxGetDisplaySize();
    facts.depth = klGetDisplayDepth();
    facts.lastFile = settings.m_lastPuzzle;
    facts.pieceSize = settings.m_pieceSize;
    facts.puzzleSet = settings.m_puzzleSet;
    facts.puzzleSize = settings.m_puzzleSize;
    facts.edgeEffect = settings.m_edgeEffect;
    facts.nativeTransparency = settings.m_acceleratedDrawing;
    return facts;
}

wxString DisplayServer()
{
    wxString server;
    switch (wxGetDisplayInfo().type) {
    case wxDisplayX11: server = "X11"; break;
    case wxDisplayWayland: server = "Wayland"; break;
    case wxDisplayNone: server = "none"; break;
    }
    // May be empty, and then the server's name stands alone, without the comma.
    const wxString desktop = wxPlatformInfo::Get().GetDesktopEnvironment();
    return desktop.empty() ? server : server + ", " + desktop;
}

klReportDisplay GatherDisplay(const wxString& videoCard)
{
    const wxPlatformInfo& platform = wxPlatformInfo::Get();
    klReportDisplay display;
    display.videoCard = videoCard;
    display.server = DisplayServer();
    display.toolkit = wxString::Format("GTK %d.%d.%d", platform.GetToolkitMajorVersion(),
                                       platform.GetToolkitMinorVersion(), platform.GetToolkitMicroVersion());
    display.library = wxGetLibraryVersionInfo().GetVersionString();
    // Depth and sizes are asked of the screen's device context, apart from the figures in
    // GatherFacts.
    wxScreenDC screen;
    display.depth = screen.GetDepth();
    display.size = screen.GetSize();
    display.sizeMM = screen.GetSizeMM();
    return display;
}

}  // namespace

klReportGenerator::klReportGenerator(const wxString& reportDir, const wxString& indexName, const wxString& userName,
                                     const wxString& email, const wxString& videoCard, const wxString& summary,
                                     const wxString& description)
    : m_reportDir(reportDir),
      m_indexName(indexName),
      m_userName(userName),
      m_email(email),
      m_videoCard(videoCard),
      m_summary(summary),
      m_description(description)
{
}

klReportGenerator::~klReportGenerator() = default;

// The results of the single WritePage calls are dropped on purpose of the flow here: ClosePage
// judges the stream as a whole at the end. Without an open page nothing may be written, hence the
// early return.
bool klReportGenerator::Generate(const klSettings& settings, wxWindow* mainWindow, const klPuzzle* openPuzzle)
{
    if (!OpenPage())
        return false;
    WritePage(klReportHeader());
    WritePage(klReportFactsSection(GatherFacts(settings, m_userName, m_email)));
    WritePage(klReportProblemSection(m_summary, m_description));
    WritePage(klReportDisplaySection(GatherDisplay(m_videoCard)));
    WritePage(klReportPicturesHeading());
    AddMainWindowPicture(mainWindow);
    if (openPuzzle)
        AddPuzzlePictures(*openPuzzle);
    WritePage(klReportFooter());
    return ClosePage();
}

bool klReportGenerator::OpenPage()
{
    // Lets go of a stream from an earlier run before its file is removed below.
    m_out.reset();
    const wxString path = m_reportDir + "/" + m_indexName;
    wxLogNull quiet;  // the player hears of a failure from the caller
    if (wxFileExists(path))
        wxRemoveFile(path);
    if (!klEnsureDir(m_reportDir))
        return false;
    m_out = std::make_unique<wxFFileOutputStream>(path);
    if (!m_out->IsOk()) {
        m_out.reset();
        return false;
    }
    m_files.Add(path);
    return true;
}

bool klReportGenerator::WritePage(const wxString& text)
{
    // The length is counted in UTF-8 bytes, not characters: "é" is one character but two bytes.
    // m_out must be open here.
    const wxScopedCharBuffer bytes = text.utf8_str();
    return m_out->WriteAll(bytes.data(), bytes.length());
}

bool klReportGenerator::ClosePage()
{
    // A page cut short by a full disk is no report.
    const bool written = m_out->IsOk() && m_out->Close();
    // If the stream had failed already, the && skipped Close, and this reset closes the file
    // instead.
    m_out.reset();
    return written;
}

void klReportGenerator::AddMainWindowPicture(wxWindow* mainWindow)
{
    if (mainWindow) {
        // The window shows what lay under the report dialog once it has painted again.
        mainWindow->Update();
    }
    const wxImage picture = mainWindow ? klCaptureWindow(*mainWindow) : wxImage();
    // Saving comes first, so the page never refers to a picture that failed; without a window the
    // image is invalid and the message is shown.
    if (picture.IsOk() && SaveJpeg(picture, "main-window.jpg"))
        AddPicture(_("Main window"), "main-window.jpg");
    else
        klShowMessage(_("Could not save main window image"), _("Message"), wxOK);
}

void klReportGenerator::AddPuzzlePictures(const klPuzzle& puzzle)
{
    // Written byte for byte, without decoding or compressing again, unlike the scaled picture
    // below.
    const std::vector<std::uint8_t>& bytes = puzzle.GetPictureData().GetBytes();
    if (SaveBytes(bytes.data(), bytes.size(), "puzzle-image.jpg"))
        AddPicture(_("Puzzle image"), "puzzle-image.jpg");
    else
        klShowMessage(_("Could not save puzzle image"), _("Message"), wxOK);

    if (SaveJpeg(klImageFromRaster(puzzle.GetBitmap()), "scaled-image.jpg"))
        AddPicture(_("Scaled image"), "scaled-image.jpg");
    else
        klShowMessage(_("Could not save scaled image"), _("Message"), wxOK);
}

bool klReportGenerator::SaveJpeg(const wxImage& picture, const wxString& name)
{
    if (!picture.IsOk())
        return false;
    // wxImage shares its pixels between copies, and setting an option separates this one, so the
    // caller's picture keeps its own options.
    wxImage jpeg = picture;
    jpeg.SetOption(wxIMAGE_OPTION_QUALITY, kJpegQuality);
    const wxString path = m_reportDir + "/" + name;
    wxLogNull quiet;  // the player hears of a failure in the report's own words
    bool saved = false;
    {
        // The inner block ends the stream's life before wxRemoveFile runs. Close counts toward
        // success because buffered data may reach the disk only then, and fail there.
        wxFFileOutputStream out(path);
        saved = out.IsOk() && jpeg.SaveFile(out, wxBITMAP_TYPE_JPEG) && out.Close();
    }
    // A picture cut short would stay behind in the folder, in no zip.
    if (!saved)
        wxRemoveFile(path);
    return saved;
}

bool klReportGenerator::SaveBytes(const void* bytes, size_t count, const wxString& name)
{
    // No bytes count as a failure, so no empty picture file is made or listed.
    if (count == 0)
        return false;
    const wxString path = m_reportDir + "/" + name;
    wxLogNull quiet;
    bool saved = false;
    {
        wxFFile out(path, "wb");
        // A short write returns fewer bytes than count and is treated like a failed one.
        saved = out.IsOpened() && out.Write(bytes, count) == count && out.Close();
    }
    if (!saved)
        wxRemoveFile(path);
    return saved;
}

void klReportGenerator::AddPicture(const wxString& title, const wxString& name)
{
    // The list takes the full path, which Pack reads and deletes by; the page gets the bare name,
    // as it lies in the same folder.
    m_files.Add(m_reportDir + "/" + name);
    WritePage(klReportPicture(title, name));
}

bool klReportGenerator::Pack(bool deleteSources)
{
    // With numbers 1 and 2 taken for this user and day, the zip gets 3. m_zipPath keeps the chosen
    // name even if writing fails.
    m_zipPath = klFirstFreeReportZip(m_reportDir, klReportUserPart(m_userName), wxDateTime::Now().Format("%y%m%d"));
    if (!klWriteZip(m_zipPath, m_files))
        return false;
    // Reached only once the zip is written, so a failed Pack leaves the sources in place. A file
    // that cannot be deleted does not change the result.
    if (deleteSources) {
        wxLogNull quiet;  // a file that is gone already is as good as deleted
        for (const wxString& file : m_files)
            wxRemoveFile(file);
    }
    return true;
}
