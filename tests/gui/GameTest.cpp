/*
 * Starts, drives and ends the real game inside the test program. SetUp makes a temporary folder
 * and points the XDG variables at it, so the first StartGame of a test finds no earlier settings.
 * StartGame puts a new klApp in place of the test program's own application object; tests then act
 * through the main frame's events, with Pump giving the game time to react and g_DialogAnswer
 * standing in for the player. ReleaseGame, reached from StopGame or TearDown, puts the former
 * object back, which StartGame needs before it can run again.
 */
#include "GameTest.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/fileconf.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/time.h>
#include <wx/translation.h>
#include <wx/utils.h>

#include "app/App.h"
#include "frame/MainFrame.h"
#include "app/PuzzleDocument.h"
#include "platform/DisplayInfo.h"

std::function<int(wxDialog*)> g_DialogAnswer;

void klGameTest::SetUp()
{
    // Starting without a file asks for a picture; these tests start with none. A picture given
    // is cut with the settings as they stand.
    g_DialogAnswer = [](wxDialog* dialog) {
        // Titles are compared in translation, so the answers still match when a test runs the game
        // in another language.
        if (dialog->GetTitle() == _("Create New Puzzle"))
            return int(wxID_CANCEL);
        return dialog->GetTitle() == _("Puzzle Properties") ? int(wxID_OK) : int(wxID_NONE);
    };
    // CreateTempFileName reserves a unique name by creating a file, which has to go before a
    // folder can take the name.
    m_folder = wxFileName::CreateTempFileName("game");
    wxRemoveFile(m_folder);
    for (const char* sub : {"config", "data"})
        ASSERT_TRUE(wxFileName::Mkdir(m_folder + "/" + sub, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    wxSetEnv("XDG_CONFIG_HOME", m_folder + "/config");
    wxSetEnv("XDG_DATA_HOME", m_folder + "/data");
}

void klGameTest::TearDown()
{
    if (m_running)
        StopGame();
    klSetDisplayDepthOverride(0);
    g_DialogAnswer = nullptr;
    // Does nothing after a successful StopGame; it matters for a game whose start-up failed or
    // whose frame refused to close.
    ReleaseGame();
    Pump();
    for (const auto& [name, value] : m_savedEnvironment) {
        if (value.empty())
            wxUnsetEnv(name);
        else
            wxSetEnv(name, value);
    }
    if (!m_savedEnvironment.empty())
        wxTranslations::Set(nullptr);  // the tests that follow read English
    wxFileName::Rmdir(m_folder, wxPATH_RMDIR_RECURSIVE);
}

void klGameTest::SetPlayersLanguage(const wxString& language, const wxString& lang)
{
    const std::pair<const char*, wxString> wanted[] = {
        {"LANGUAGE", language}, {"LANG", lang}, {"LC_ALL", wxString()}, {"LC_MESSAGES", wxString()}};
    for (const auto& [name, value] : wanted) {
        wxString old;
        // Only the first call fills the list, one entry for each of the four names, so a second
        // call does not record the first call's values as the ones to restore. An unset variable
        // is kept as an empty string, which TearDown turns back into unset.
        if (m_savedEnvironment.size() < WXSIZEOF(wanted))
            m_savedEnvironment.emplace_back(name, wxGetEnv(name, &old) ? old : wxString());
        if (value.empty())
            wxUnsetEnv(name);
        else
            wxSetEnv(name, value);
    }
}

bool klGameTest::StartGame(const std::vector<wxString>& args)
{
    EXPECT_EQ(m_app, nullptr) << "one game per test";
    m_standIn = wxApp::GetInstance();
    m_app = new klApp;
    wxApp::SetInstance(m_app);
    std::vector<wxString> all = {"mosaiko"};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<wxChar*> argv;
    for (wxString& arg : all)
        argv.push_back(const_cast<wxChar*>(arg.wc_str()));
    // The pointer list ends in null as in main, but argc leaves that out: one extra argument gives
    // argc 2 and three pointers.
    argv.push_back(nullptr);
    m_app->argc = static_cast<int>(all.size());
    m_app->argv.Init(m_app->argc, argv.data());
    // As the library does: no shutdown after a failed start-up.
    m_running = m_app->CallOnInit();
    Pump();
    return m_running;
}

bool klGameTest::StopGame()
{
    klMainFrame* frame = m_app->GetMainFrame();
    // A refused close leaves the application object and m_running as they were, so the test can go
    // on with the same game.
    if (!frame->Close())
        return false;
    Pump();
    m_app->OnExit();
    m_running = false;
    Pump();
    ReleaseGame();
    return true;
}

void klGameTest::ReleaseGame()
{
    if (!m_app)
        return;
    delete m_app;
    m_app = nullptr;
    wxApp::SetInstance(m_standIn);
}

klApp& klGameTest::App()
{
    return *m_app;
}

klMainFrame& klGameTest::Frame()
{
    return *m_app->GetMainFrame();
}

void klGameTest::Pump()
{
    // Handling one event or idle call can queue further work, hence several rounds.
    for (int i = 0; i < 3; ++i) {
        wxYield();
        if (wxTheApp)
            wxTheApp->ProcessIdle();
    }
}

void klGameTest::PumpFor(int milliseconds)
{
    const wxLongLong end = wxGetLocalTimeMillis() + milliseconds;
    while (wxGetLocalTimeMillis() < end) {
        wxYield();
        wxMilliSleep(5);
    }
}

wxString klGameTest::WritePicture(const wxString& name) const
{
    wxImage image(400, 300);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            image.SetRGB(x, y, x * 255 / 400, y * 255 / 300, 128);
    const wxString path = m_folder + "/" + name;
    EXPECT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_PNG));
    return path;
}

klPuzzleDocument* klGameTest::Document()
{
    return m_app ? wxDynamicCast(m_app->GetCurrentDocument(), klPuzzleDocument) : nullptr;
}

bool klGameTest::SendCommand(int id, bool checked)
{
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(&Frame());
    event.SetInt(checked ? 1 : 0);
    const bool handled = Frame().ProcessWindowEvent(event);
    Pump();
    return handled;
}

void klGameTest::ChooseFile(wxFileDialog& files, const wxString& path)
{
    files.SetPath(path);
    // GTK's chooser takes the new folder in on its own time; until then it has no path.
    for (int i = 0; i < 100 && files.GetPath() != path; ++i) {
        wxYield();
        wxMilliSleep(10);
    }
    EXPECT_EQ(files.GetPath(), path);
}

int klGameTest::SaveFromMenu(const wxString& path)
{
    int asked = 0;
    // The earlier answer is kept for dialogs other than file dialogs and put back before
    // returning, because the new one refers to this call's local variables.
    const std::function<int(wxDialog*)> others = g_DialogAnswer;
    g_DialogAnswer = [&](wxDialog* dialog) {
        auto* files = dynamic_cast<wxFileDialog*>(dialog);
        if (!files)
            return others ? others(dialog) : wxID_NONE;
        ++asked;
        ChooseFile(*files, path);
        return int(wxID_OK);
    };
    SendCommand(wxID_SAVE);
    g_DialogAnswer = others;
    return asked;
}

klGameTest::UiState klGameTest::QueryCommand(int id)
{
    // A fresh event carries no state; GetSetEnabled and GetSetChecked tell whether a handler set
    // one.
    wxUpdateUIEvent event(id);
    event.SetEventObject(&Frame());
    Frame().ProcessWindowEvent(event);
    // A command no rule speaks about stays as it is: enabled and unchecked.
    return {!event.GetSetEnabled() || event.GetEnabled(),
            event.GetSetChecked() && event.GetChecked()};
}

wxString klGameTest::GetSettingsFile() const
{
    return m_folder + "/config/mosaiko/settings.conf";
}

std::unique_ptr<wxFileConfig> klGameTest::ReadSettingsFile() const
{
    return std::make_unique<wxFileConfig>(wxString(), wxString(), GetSettingsFile(), wxString(),
                                          wxCONFIG_USE_LOCAL_FILE);
}
