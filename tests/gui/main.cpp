// GUI tests need a real X display. wx is initialised once for the process with a plain application
// object; a test that runs the game makes its own game object for its duration (GameTest.h), and
// other tests create their own windows and pump events themselves. The game must never write into the
// real user's folders, so HOME and the XDG folders point at a fresh temporary folder first, and a
// modal dialog nobody expected is answered at once (and fails the test) instead of hanging it.

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/dialog.h>

#include "GameTest.h"
#include "app/App.h"
#include "platform/PictureHandlers.h"

// Defines wxGetApp() for the game's code; the game object itself is made by each test.
wxIMPLEMENT_APP_NO_MAIN(klApp);

namespace {

class UnexpectedDialogs : public wxModalDialogHook
{
protected:
    int Enter(wxDialog* dialog) override
    {
        if (g_DialogAnswer) {
            const int answer = g_DialogAnswer(dialog);
            if (answer == klSHOW_DIALOG)
                return wxID_NONE;
            if (answer != wxID_NONE)
                return answer;
        }
        ADD_FAILURE() << "unexpected modal dialog \"" << dialog->GetTitle() << "\"";
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_str(), line) << func << ": " << cond << " " << msg;
}

void UseScratchHome()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string root = std::string(tmp && *tmp ? tmp : "/tmp") + "/mosaiko-gui.XXXXXX";
    if (!mkdtemp(root.data()))
        std::abort();
    for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        const std::string dir = root + "/" + var;
        mkdir(dir.c_str(), 0700);
        setenv(var, dir.c_str(), 1);
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The tests read the game's English texts, whatever language the machine speaks.
    setenv("LANGUAGE", "en", 1);
}

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    UseScratchHome();
    setenv("GDK_GL", "disable", 0);  // as the game's own main() does: no GL driver behind the windows
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv)) {
        fprintf(stderr, "cannot open the display\n");
        return 2;
    }
    wxInitAllImageHandlers();
    // As the game decodes them, also in tests that make no game object.
    klUseGamePictureHandlers();
    wxSetAssertHandler(FailOnAssert);
    wxLog::SetActiveTarget(new wxLogStderr);
    UnexpectedDialogs unexpected;
    unexpected.Register();
    const int result = RUN_ALL_TESTS();
    unexpected.Unregister();
    wxEntryCleanup();
    return result;
}
