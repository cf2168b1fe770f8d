#include "app/App.h"

#include <wx/cshelp.h>
#include <wx/display.h>
#include <wx/evtloop.h>
#include <wx/filename.h>
#include <wx/fs_zip.h>
#include <wx/html/helpctrl.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/progdlg.h>
#include <wx/tooltip.h>

#include "app/CommandLine.h"
#include "app/DocManager.h"
#include "formats/PictureSize.h"
#include "app/PuzzleView.h"
#include "app/RecoveryOffer.h"
#include "app/Samples.h"
#include "app/SplashScreen.h"
#include "app/WindowPlacement.h"
#include "dialogs/ReportDialog.h"
#include "frame/EventSound.h"
#include "platform/ControlHelp.h"
#include "report/ReportGenerator.h"
#include "play/CommandGuard.h"
#include "play/CommandIds.h"
#include "frame/MainFrame.h"
#include "frame/MenuBuilder.h"
#include "library/LibraryFiles.h"
#include "model/PuzzleGrid.h"
#include "app/PuzzleDocument.h"
#include "platform/ConfigStore.h"
#include "platform/CursorFile.h"
#include "platform/DisplayInfo.h"
#include "platform/Launcher.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/PictureHandlers.h"
#include "platform/ProgramPath.h"
#include "platform/TimeStamp.h"
#include "platform/Translations.h"
#include "play/StopWatch.h"

namespace {

const int kSplashMilliseconds = 4000;
// How long start-up waits for the desktop to put the main window on the screen, and how long
// without events counts as the desktop being done with it.
const int kOnScreenWaitMilliseconds = 1000;
const int kQuietMilliseconds = 100;
const int kReportDialogId = 1000;

// Image handlers and file-system handlers are process-wide; a second application object in the
// same process (the GUI tests start several) must not add them twice.
void AddImageHandler(wxImageHandler* handler)
{
    if (wxImage::FindHandler(handler->GetName()))
        delete handler;
    else
        wxImage::AddHandler(handler);
}

void AddZipFileSystem()
{
    static bool added = false;
    if (!added)
        wxFileSystem::AddHandler(new wxZipFSHandler);
    added = true;
}

}  // namespace

wxBEGIN_EVENT_TABLE(klApp, wxApp)
    EVT_UPDATE_UI(klID_SHOW_PREVIEW, klApp::OnUpdateShowPreview)
wxEND_EVENT_TABLE()

klApp::klApp() = default;

klApp::~klApp() = default;

wxString klApp::MakeProgramPath(const wxString& relative) const
{
    return klMakeProgramPath(m_programDir, relative);
}

bool klApp::OnInit()
{
    klTimeStamp("start-up begins");
    wxLog::DisableTimestamp();
    delete wxHelpProvider::Set(new wxSimpleHelpProvider);

    m_programDir = klProgramDirFromExecutable(
        klGetExecutablePath(), [](const wxString& dir) { return wxFileName::DirExists(dir); });
    // Before the first word the game says, even the refusal below.
    klUsePlayersLanguage(klLocaleDirFromProgramDir(m_programDir));

    m_isHighColour = klGetDisplayDepth() >= 16;
    if (!m_isHighColour) {
        klShowMessage(_("Sorry, your display must be set to 16,000 colours or more for Mosaiko to run."),
                      m_settings.m_appDisplayName, wxOK | wxICON_INFORMATION);
        return false;
    }

    InitServices();
    klTimeStamp("services ready");

    // No command may start while the game is starting, not even from the splash screen's wait.
    klCommandScope startingUp;
    return StartUp();
}

void klApp::InitServices()
{
    AddImageHandler(new wxPNGHandler);
    klUseGamePictureHandlers();
    AddImageHandler(new wxTIFFHandler);
    AddImageHandler(new wxPCXHandler);

    m_settings.InitDefaultPaths(m_programDir, klGetUserDataDir());
    m_settings.Load();

    wxToolTip::Enable(m_settings.m_showToolTips);
    g_ShowToolTips = m_settings.m_showToolTips;
    ApplyDrawingOption();
    SetAppName(m_settings.m_appDisplayName);

    m_docManager = new klDocManager;
    m_puzzleSets.Load(MakeProgramPath("PuzzleSets"));  // it reports its own problems
    LoadBackgroundTile();
    m_pieceMenu = klBuildPieceMenu();
    m_backgroundMenu = klBuildBackgroundMenu();
    LoadHandCursor();
}

void klApp::LoadHandCursor()
{
    m_handCursor = klLoadCursor(MakeProgramPath("cursors/hand_move.png"), 0, 0, wxCURSOR_HAND);
}

wxHtmlHelpController* klApp::GetHelp()
{
    // The help book is read when the player first asks for help, not while the game starts.
    if (!m_help) {
        AddZipFileSystem();
        m_help = std::make_unique<wxHtmlHelpController>();
        wxLogNull quiet;  // a missing help book shows nothing rather than a log window
        // TRANSLATORS: a file name, not shown to the player; keep the translation identical.
        m_help->Initialize(MakeProgramPath(_("puzzle")));
    }
    return m_help.get();
}

void klApp::LoadBackgroundTile()
{
    if (m_settings.m_backgroundBitmap.empty())
        m_settings.m_backgroundBitmap = MakeProgramPath("backgrounds/default.jpg");
    const wxString& path = m_settings.m_backgroundBitmap;
    const wxBitmapType type = klImageTypeFromName(path);
    if (type == wxBITMAP_TYPE_INVALID)
        return;
    if (!wxFileName::FileExists(path)) {
        if (m_settings.m_backgroundStyle == "Bitmap")
            m_settings.m_backgroundStyle = "Color";
        return;
    }
    wxLogNull quiet;  // an undecodable tile leaves the background as it is
    wxImage tile;
    if (klIsPictureWithinLimit(path, type, klMaxTilePixels) && tile.LoadFile(path, type))
        m_settings.m_backgroundTile = wxBitmap(tile);
}

bool klApp::StartUp()
{
    RegisterDocumentTemplate();
    CreateMainFrame();
    BuildMenuBar();
    if (m_settings.m_frameStatus == 2)
        m_mainFrame->Iconize();
    else if (m_settings.m_frameStatus == 3)
        m_mainFrame->Maximize();

    std::vector<wxString> args;
    for (int i = 0; i < argc; ++i)
        args.push_back(argv[i]);
    const klCommandLine commandLine = klParseCommandLine(args);
    if (!commandLine.ok) {
        // The frame was never shown; closing it still stores its state, and the settings are
        // saved as at any other exit (the library does not call OnExit after a failed start).
        m_mainFrame->Close(true);
        OnExit();
        return false;
    }

    m_mainFrame->GetMenuBar()->Enable(false);
    ShowMainFrame();
    klTimeStamp("main window shown");
    klPlayEventSound(m_settings, "Start Program");

    m_packs.ChoosePackFolder(m_settings.m_noStoredWindowPosition);
    if (m_settings.m_noStoredWindowPosition)
        CopyFirstRunSamples();
    m_settings.m_highScores.Read(klHighScoresPath(m_settings.m_userDataDir));  // none yet is fine
    ShowStartSplash(commandLine.kind != klStartFileKind::None);
    m_packs.ExtractNewPacks(m_settings.m_puzzlePackDir);  // damaged packs are left out
    OpenFirstDocument(commandLine);

    m_mainFrame->GetMenuBar()->Enable(true);
    return true;
}

void klApp::CopyFirstRunSamples()
{
    const wxString destination = klSamplesFolder(m_settings.m_puzzlePackDir);
    m_settings.m_puzzleDir = destination;
    {
        wxBusyCursor busy;
        klCopySamples(MakeProgramPath("Samples"), destination);
    }
    // The sample pack goes beside the player's packs, so that the unpacking below shows its
    // thumbnails under "Glimmerwall Images" from the first start on.
    m_packs.CopyPacks(MakeProgramPath("Packs"), m_settings.m_puzzlePackDir);
}

void klApp::RegisterDocumentTemplate()
{
    // The manager keeps and deletes its templates.
    new wxDocTemplate(m_docManager, _("Puzzle"), "*.mko", wxString(), "mko", "Puzzle Doc", "Puzzle View",
                      CLASSINFO(klPuzzleDocument), CLASSINFO(klPuzzleView), wxTEMPLATE_VISIBLE);
    m_docManager->SetMaxDocsOpen(1);
}

void klApp::CreateMainFrame()
{
    if (m_settings.m_noStoredWindowPosition)
        PlaceFirstFrame();
    else
        FitStoredPlacement();
    m_mainFrame = new klMainFrame(
        m_docManager, nullptr, klID_MAIN_FRAME, m_settings.m_appDisplayName,
        wxPoint(m_settings.m_windowX, m_settings.m_windowY),
        wxSize(m_settings.m_windowWidth, m_settings.m_windowHeight));
    m_mainFrame->UpdateTitle(wxString());
    wxLogNull quiet;  // a missing icon leaves the desktop's default one
    const wxImage icon(MakeProgramPath("icons/klompador_icn.png"));
    if (icon.IsOk()) {
        wxIcon frameIcon;
        frameIcon.CopyFromBitmap(wxBitmap(icon));
        m_mainFrame->SetIcon(frameIcon);
    }
}

void klApp::PlaceFirstFrame()
{
    // A new player's window takes four fifths of the desktop each way, so that the first puzzle
    // is cut for a tray of a useful size; from then on the stored placement counts.
    const wxRect work = wxDisplay().GetClientArea();
    const wxRect frame = wxRect(0, 0, work.width * 4 / 5, work.height * 4 / 5).CentreIn(work);
    m_settings.m_windowX = frame.x;
    m_settings.m_windowY = frame.y;
    m_settings.m_windowWidth = frame.width;
    m_settings.m_windowHeight = frame.height;
}

void klApp::FitStoredPlacement()
{
    const wxRect stored(m_settings.m_windowX, m_settings.m_windowY, m_settings.m_windowWidth,
                        m_settings.m_windowHeight);
    const int display = wxDisplay::GetFromPoint(stored.GetTopLeft());
    const wxRect work = wxDisplay(display == wxNOT_FOUND ? 0u : unsigned(display)).GetClientArea();
    const wxRect frame = klFitToWorkArea(stored, work);
    m_settings.m_windowX = frame.x;
    m_settings.m_windowY = frame.y;
    m_settings.m_windowWidth = frame.width;
    m_settings.m_windowHeight = frame.height;
}

void klApp::BuildMenuBar()
{
    const klMenuBarParts parts = klBuildMenuBar();
    m_editMenu = parts.editMenu;
    m_docManager->FileHistoryUseMenu(parts.fileMenu);
    {
        std::unique_ptr<wxFileConfig> config = klOpenConfigStore(klGetSettingsFile());
        config->SetPath("FileHistory/");
        m_docManager->FileHistoryLoad(*config);
    }
    parts.viewMenu->Check(klID_SHOW_TOOLBAR, m_settings.m_showToolBar);
    m_mainFrame->CreateTrays();
    m_mainFrame->SetMenuBar(parts.menuBar);
}

bool klApp::OpenFile(const wxString& file)
{
    switch (klStartFileKindOf(file)) {
    case klStartFileKind::Puzzle:
        m_docManager->CreateDocument(file, wxDOC_SILENT);
        return true;
    case klStartFileKind::Picture:
        if (!wxFileName::FileExists(file)) {
            klShowMessage(_("Sorry, cannot find this file."), _("Message"), wxOK | wxCENTRE);
            return true;
        }
        m_pendingPicture = file;
        m_docManager->CreateDocument(wxString(), wxDOC_NEW);
        m_pendingPicture.clear();
        return true;
    case klStartFileKind::None:
        break;
    }
    return false;
}

void klApp::OpenFirstDocument(const klCommandLine& commandLine)
{
    if (klOfferRecovery(*m_docManager, m_settings, klGetRecoveryDir()) || OpenFile(commandLine.file))
        return;
    if (commandLine.action == klStartAction::Open) {
        // The file dialog of File > Open; a cancelled one leaves the trays empty, as there.
        m_docManager->CreateDocument(wxString());
        return;
    }
    wxFileHistory* history = m_docManager->GetFileHistory();
    if (commandLine.action == klStartAction::Usual && m_settings.m_loadLastPuzzle && history &&
        history->GetCount() > 0)
        m_docManager->CreateDocument(history->GetHistoryFile(0), wxDOC_SILENT);
    else
        m_docManager->CreateDocument(wxString(), wxDOC_NEW);
}

int klApp::OnExit()
{
    SaveAtExit();
    return wxApp::OnExit();
}

void klApp::SaveAtExit()
{
    // Nothing was started when the display check refused the game, or this already ran.
    if (!m_docManager)
        return;
    m_settings.Save();
    // Scores that cannot be written are lost without a word, as the player cannot help it.
    m_settings.m_highScores.Write(klHighScoresPath(m_settings.m_userDataDir));
    {
        std::unique_ptr<wxFileConfig> config = klOpenConfigStore(klGetSettingsFile());
        config->DeleteGroup("FileHistory");
        config->SetPath("FileHistory/");
        m_docManager->FileHistorySave(*config);
        klFlushConfigStore(*config);
    }
    delete m_docManager;
    m_docManager = nullptr;
    delete m_pieceMenu;
    m_pieceMenu = nullptr;
    delete m_backgroundMenu;
    m_backgroundMenu = nullptr;
}

wxSize klApp::GetPuzzleSize(const wxSize& imageSize, int percent) const
{
    return klPuzzleGrid::GetPuzzleSize(imageSize, percent, wxGetDisplaySize());
}

void klApp::OnUpdateShowPreview(wxUpdateUIEvent& event)
{
    event.Enable(GetCurrentDocument() != nullptr);
}

wxDocument* klApp::GetCurrentDocument() const
{
    return m_docManager ? m_docManager->GetCurrentDocument() : nullptr;
}

bool klApp::IsGamePaused() const
{
    const klStopWatch* clock = m_mainFrame ? m_mainFrame->GetStopWatch() : nullptr;
    return clock && clock->IsPaused();
}

void klApp::ShowProgress(bool show, const wxString& title, const wxString& message)
{
    if (m_progress) {
        // Deleted at once, not at idle time: before the main loop runs (a cut at start-up) the
        // dialog owns the active event loop, and the yield below would free it while in use.
        delete m_progress;
        m_progress = nullptr;
    }
    m_progressWanted = show;
    if (show) {
        m_progressValue = 0;
        m_progressTitle = title;
        m_progressMessage = message;
        m_progressClock.Start();
    } else {
        Yield();
    }
}

void klApp::UpdateProgress(int value, const wxString& message)
{
    bool changed = value != m_progressValue || !message.empty();
    m_progressValue = value;
    if (!m_progress && m_progressWanted && m_progressClock.Time() >= kProgressDelayMs) {
        m_progress = new wxProgressDialog(m_progressTitle, m_progressMessage, 100, GetTopWindow(), wxPD_APP_MODAL);
        changed = true;
    }
    if (m_progress && changed)
        m_progress->Update(value, message);
}

void klApp::ShowHelp(const wxString& keyword)
{
    GetHelp()->KeywordSearch(keyword, wxHELP_SEARCH_INDEX);
}

void klApp::ApplyDrawingOption()
{
    m_blitter.SetPath(m_settings.m_acceleratedDrawing ? klBlitPath::Native : klBlitPath::ThreePass);
}

void klApp::ApplyBackground()
{
    if (m_mainFrame)
        m_mainFrame->ApplyBackground();
}

void klApp::ApplyPieceLook()
{
    if (m_mainFrame)
        m_mainFrame->ApplyPieceLook();
}

void klApp::ShowHelpContents()
{
    GetHelp()->DisplayContents();
}

void klApp::ShowStartSplash(bool fileOnCommandLine)
{
    if (m_settings.m_showSplashScreen && !fileOnCommandLine)
        OpenSplash(m_mainFrame, wxSPLASH_CENTRE_ON_PARENT | wxSPLASH_TIMEOUT, kSplashMilliseconds, false);
}

void klApp::ShowSplash(wxWindow* parent)
{
    OpenSplash(parent, wxSPLASH_CENTRE_ON_PARENT | wxSPLASH_NO_TIMEOUT, 0, true);
}

void klApp::OpenSplash(wxWindow* parent, long splashStyle, int milliseconds, bool showVersion)
{
    wxImage picture;
    {
        wxLogNull quiet;  // no splash picture, no splash screen
        // TRANSLATORS: a file name, not shown to the player; keep the translation identical.
        picture.LoadFile(MakeProgramPath(_("splash256.jpg")), wxBITMAP_TYPE_JPEG);
    }
    if (!picture.IsOk() || klGetDisplayDepth() <= 4)
        return;
    const wxBitmap shown = showVersion ? klSplashWithVersion(picture) : wxBitmap(picture);
    m_splash = new klSplashScreen(shown, splashStyle, milliseconds, parent, wxID_ANY);
    WaitForSplash();
}

void klApp::ShowMainFrame()
{
    // The desktop puts the window on the screen a moment after Show(), and places and sizes its
    // frame after that. A question asked before it is settled (the image-pack folder, a last
    // puzzle that is gone) is placed as if the window were not there, in a corner of the
    // screen; so start-up waits until the window is shown and the desktop has gone quiet.
    bool onScreen = false;
    const auto shown = [&onScreen](wxShowEvent& event) {
        onScreen = onScreen || event.IsShown();
        event.Skip();
    };
    m_mainFrame->Bind(wxEVT_SHOW, shown);
    m_mainFrame->Show();
    SetTopWindow(m_mainFrame);
    if (!m_mainFrame->IsIconized())
        RunEventsUntil([&onScreen] { return onScreen; }, kOnScreenWaitMilliseconds);
    m_mainFrame->Unbind(wxEVT_SHOW, shown);
}

wxEventLoopBase* klApp::GetRunningLoop(std::unique_ptr<wxEventLoopBase>& ownLoop)
{
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    if (!loop) {
        // At start-up the main loop is not running yet.
        ownLoop.reset(CreateMainLoop());
        loop = ownLoop.get();
    }
    return loop;
}

bool klApp::RunEventsUntil(const std::function<bool()>& done, int milliseconds)
{
    std::unique_ptr<wxEventLoopBase> ownLoop;
    wxEventLoopBase* loop = GetRunningLoop(ownLoop);
    wxEventLoopActivator activate(loop);
    const wxLongLong until = wxGetLocalTimeMillis() + milliseconds;
    wxLongLong lastEvent = wxGetLocalTimeMillis();
    while (wxGetLocalTimeMillis() < until) {
        ProcessPendingEvents();
        const wxLongLong now = wxGetLocalTimeMillis();
        if (loop->Pending()) {
            loop->Dispatch();
            lastEvent = now;
        } else if (done() && now - lastEvent >= kQuietMilliseconds) {
            return true;
        } else {
            wxMilliSleep(5);
        }
    }
    return done();
}

void klApp::WaitForSplash()
{
    wxWindow* top = GetTopWindow();
    if (top)
        top->Enable(false);
    m_splash->SetFocus();
    m_splash->Raise();
    std::unique_ptr<wxEventLoopBase> ownLoop;
    wxEventLoopBase* loop = GetRunningLoop(ownLoop);
    wxEventLoopActivator activate(loop);
    while (m_splash) {
        // Events queued within the game (CallAfter, posted events) count as events too.
        ProcessPendingEvents();
        while (m_splash && !loop->Pending() && loop->ProcessIdle()) {
        }
        if (m_splash)
            loop->Dispatch();
    }
    if (top)
        top->Enable(true);
}

bool klApp::GenerateReport(wxWindow* parent)
{
    std::unique_ptr<klReportGenerator> report;
    {
        klReportDialog dialog(parent, kReportDialogId, _("Generate a report"), m_settings,
                              [this](const wxString& keyword) { ShowHelp(keyword); });
        if (dialog.ShowModal() != wxID_OK)
            return false;
        report = std::make_unique<klReportGenerator>(m_settings.m_reportDir, "index.html", m_settings.m_reportUserName,
                                                     m_settings.m_reportEmail, m_settings.m_reportVideoCard,
                                                     dialog.GetSummary(), dialog.GetDescription());
    }
    Yield(true);  // the game's window paints where the dialog was before its picture is taken

    bool generated = false;
    bool packed = false;
    {
        wxBusyCursor busy;
        auto* document = wxDynamicCast(GetCurrentDocument(), klPuzzleDocument);
        generated = report->Generate(m_settings, m_mainFrame, document ? document->GetPuzzle() : nullptr);
        packed = generated && report->Pack(true);
    }
    const wxString& caption = m_settings.m_appDisplayName;
    if (!packed) {
        wxString text = _("Sorry, could not generate the report for some reason.");
        if (generated)
            text += "\n\n" + wxString::Format(_("The report's files are left in %s."), m_settings.m_reportDir);
        klShowMessage(text, caption, wxOK | wxICON_INFORMATION, parent);
        return false;
    }
    const wxString sendIt =
        wxString::Format(_("Please send %s to %s."), report->GetZipPath(), m_settings.m_supportAddress);
    if (klShowMessage(sendIt + "\n\n" + _("Open the report folder now?"), caption, wxYES_NO | wxICON_INFORMATION,
                      parent) == wxYES)
        klOpenFolder(m_settings.m_reportDir);
    return true;
}
