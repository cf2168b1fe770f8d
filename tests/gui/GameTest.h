#pragma once
// Runs the real game inside a GUI test: every test gets a fresh application object, fresh
// configuration and data folders (a first run) and a catcher for the game's messages.

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>
#include <wx/string.h>

#include "platform/MessageBox.h"

class klApp;
class klPuzzleDocument;
class wxDialog;
class wxFileDialog;
class wxAppConsole;
class klMainFrame;
class wxFileConfig;

/// Answers a modal dialog in place of the player; wxID_NONE lets it count as unexpected. A game
/// test cancels the new-puzzle picker and accepts the puzzle properties as they stand unless the
/// test says otherwise.
extern std::function<int(wxDialog*)> g_DialogAnswer;

/// An answer that lets the dialog run for real: the test works it from inside its modal loop
/// (App().CallAfter) and it ends as the player ends it.
constexpr int klSHOW_DIALOG = -100;

class klGameTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// The environment of a player who asks for language through LANGUAGE (empty: unset) and
    /// lang through LANG, on a system without any locale but C.UTF-8; the next StartGame takes
    /// it up as the game's start-up does. The test's end restores the English the tests speak.
    void SetPlayersLanguage(const wxString& language, const wxString& lang = "C.UTF-8");
    /// Creates a new application object and runs its start-up with these command-line arguments
    /// (after the program path). Returns what start-up returned.
    bool StartGame(const std::vector<wxString>& args = {});
    /// Closes the main frame as the player would, runs the shutdown and lets the game object go
    /// (a later StartGame starts the game again on the same folders); false when the close was
    /// refused.
    bool StopGame();

    klApp& App();
    klMainFrame& Frame();
    /// Lets pending events, idle work and delayed deletions run.
    static void Pump();
    /// Lets events run for a while: the X server paints and repeats clicks on its own time.
    static void PumpFor(int milliseconds);
    /// A 400 x 300 colour gradient saved under name in the test's folder; returns its path.
    wxString WritePicture(const wxString& name) const;
    /// The open puzzle document, or null.
    klPuzzleDocument* Document();
    /// Sends a menu or toolbar command to the main frame as a click would.
    bool SendCommand(int id, bool checked = false);
    /// Types path into a shown file dialog, as the player does before pressing OK.
    static void ChooseFile(wxFileDialog& files, const wxString& path);
    /// Chooses File > Save as the player does; a file dialog it opens is answered with path.
    /// Returns how many file dialogs were shown.
    int SaveFromMenu(const wxString& path);
    /// Asks the main frame for the state of a command, as a menu about to open does.
    struct UiState {
        bool enabled;
        bool checked;
    };
    UiState QueryCommand(int id);

    /// The settings file of this test's configuration folder, and the file opened read-only.
    wxString GetSettingsFile() const;
    std::unique_ptr<wxFileConfig> ReadSettingsFile() const;

    /// Every message the game shows during the test (answered with OK).
    klMessageCatcher m_messages;
    wxString m_folder;

private:
    void ReleaseGame();

    std::vector<std::pair<wxString, wxString>> m_savedEnvironment;
    klApp* m_app = nullptr;
    wxAppConsole* m_standIn = nullptr;  // the application object between tests
    bool m_running = false;
};
