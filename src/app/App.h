#pragma once
// The application object: checks that the game can run, owns the game's long-lived services,
// runs start-up and shutdown, and offers the small services every part of the game uses.

#include <functional>
#include <memory>
#include <wx/app.h>
#include <wx/cursor.h>
#include <wx/stopwatch.h>

#include "dialogs/SettingsHost.h"
#include "settings/Settings.h"
#include "library/PuzzleSets.h"
#include "packs/ImagePackManager.h"
#include "raster/MaskedBlitter.h"

class klDocManager;
class wxEventLoopBase;
struct klCommandLine;
class klMainFrame;
class klSplashScreen;
class wxDocument;
class wxHtmlHelpController;
class wxMenu;
class wxProgressDialog;
class wxWindow;

class klApp : public wxApp, public klSettingsHost
{
public:
    klApp();
    ~klApp() override;

    bool OnInit() override;
    int OnExit() override;

    /// The program directory joined with a program-relative name.
    wxString MakeProgramPath(const wxString& relative) const;
    /// The display has 16 bits per pixel or more (checked once, at start-up).
    bool IsHighColour() const { return m_isHighColour; }
    /// Opens (show true) a fresh application-modal progress dialog from 0 to 100, or closes it.
    /// The dialog appears only once the work has taken kProgressDelayMs: a cut that is over in a
    /// moment would only flash it, and a shown dialog costs the work time at every update.
    void ShowProgress(bool show, const wxString& title = wxString(),
                      const wxString& message = wxString());
    /// Moves the progress dialog to value; an empty message keeps the text.
    void UpdateProgress(int value, const wxString& message = wxString());
    /// The last value given to UpdateProgress; callers add their step to it.
    int GetProgressValue() const { return m_progressValue; }
    static constexpr long kProgressDelayMs = 300;
    /// The size a new puzzle's picture is scaled to: percent of the display, or -1 for its own.
    wxSize GetPuzzleSize(const wxSize& imageSize, int percent) const;
    /// The open puzzle's document, or null.
    wxDocument* GetCurrentDocument() const;
    /// The clock on the toolbar is paused (the trays ignore the mouse then).
    bool IsGamePaused() const;
    /// Shows the splash picture centred on parent until it is clicked (the About command).
    void ShowSplash(wxWindow* parent);
    /// Asks the player about a problem, writes a report with pictures of the game and packs it
    /// into a zip file in the report folder; false when the player cancelled or it failed (the
    /// player has been told).
    bool GenerateReport(wxWindow* parent);
    /// Opens the help book at the topics indexed under keyword.
    void ShowHelp(const wxString& keyword) override;
    /// Opens the help book at its contents.
    void ShowHelpContents();
    /// Pieces are drawn natively through their masks when "AcceleratedDrawing" is on, else by the
    /// three-pass fallback.
    void ApplyDrawingOption() override;
    /// Shows the background the settings name on both trays, when the main frame is there.
    void ApplyBackground() override;
    /// Shows the piece look the settings name on both trays, when the main frame is there.
    void ApplyPieceLook() override;

    klSettings& GetSettings() override { return m_settings; }
    klPuzzleSets& GetPuzzleSets() override { return m_puzzleSets; }
    klMaskedBlitter& GetBlitter() { return m_blitter; }
    klImagePackManager& GetImagePackManager() { return m_packs; }
    klDocManager* GetDocManager() const { return m_docManager; }
    klMainFrame* GetMainFrame() const { return m_mainFrame; }
    /// The help window, closed with the main frame so that it does not outlive the game; null
    /// until the player first asks for help.
    wxHtmlHelpController* GetHelpController() const { return m_help.get(); }
    wxMenu* GetPieceMenu() const { return m_pieceMenu; }
    wxMenu* GetBackgroundMenu() const { return m_backgroundMenu; }
    wxMenu* GetEditMenu() const { return m_editMenu; }
    const wxCursor& GetHandCursor() const { return m_handCursor; }
    /// A picture the next new puzzle is made from instead of asking the player; normally empty.
    const wxString& GetPendingPicture() const { return m_pendingPicture; }
    void SetPendingPicture(const wxString& path) { m_pendingPicture = path; }
    /// Called by the splash screen as it closes.
    void ForgetSplash() { m_splash = nullptr; }
    /// Opens a puzzle file, or makes a new puzzle from a picture or template, as the command line
    /// or a file dropped on the game asks; a missing picture is reported. False for any other file.
    bool OpenFile(const wxString& file);

private:
    bool StartUp();
    void InitServices();
    /// The help book, read on first use.
    wxHtmlHelpController* GetHelp();
    void LoadBackgroundTile();
    void LoadHandCursor();
    void CreateMainFrame();
    void PlaceFirstFrame();
    /// Keeps a stored placement on the screen it names, no larger than that screen.
    void FitStoredPlacement();
    void BuildMenuBar();
    void ShowStartSplash(bool fileOnCommandLine);
    /// About shows the version on the picture; the start-up splash shows the picture alone.
    void OpenSplash(wxWindow* parent, long splashStyle, int milliseconds, bool showVersion);
    void WaitForSplash();
    /// Shows the main frame and waits until the desktop has put it on the screen.
    void ShowMainFrame();
    /// The running event loop, or a new one kept in ownLoop while the main loop is not running.
    wxEventLoopBase* GetRunningLoop(std::unique_ptr<wxEventLoopBase>& ownLoop);
    /// Dispatches events until done says so and no event has come for a moment, or the time is
    /// up; returns done's last word.
    bool RunEventsUntil(const std::function<bool()>& done, int milliseconds);
    void RegisterDocumentTemplate();
    void OpenFirstDocument(const klCommandLine& commandLine);
    void CopyFirstRunSamples();
    void SaveAtExit();
    void OnUpdateShowPreview(wxUpdateUIEvent& event);

    klDocManager* m_docManager = nullptr;
    wxString m_programDir;
    klPuzzleSets m_puzzleSets;
    wxProgressDialog* m_progress = nullptr;
    klSettings m_settings;
    klImagePackManager m_packs{m_settings};
    wxMenu* m_pieceMenu = nullptr;
    wxMenu* m_backgroundMenu = nullptr;
    wxMenu* m_editMenu = nullptr;
    std::unique_ptr<wxHtmlHelpController> m_help;
    wxString m_pendingPicture;
    wxCursor m_handCursor;
    klMaskedBlitter m_blitter;
    int m_progressValue = 0;
    bool m_progressWanted = false;  ///< shown, as far as the callers know, but perhaps not yet on screen
    wxString m_progressTitle;
    wxString m_progressMessage;
    wxStopWatch m_progressClock;
    klSplashScreen* m_splash = nullptr;
    klMainFrame* m_mainFrame = nullptr;
    bool m_isHighColour = false;

    wxDECLARE_EVENT_TABLE();
};

wxDECLARE_APP(klApp);
