/*
 * Takes a finished puzzle from the stopped clock to the player's next step. Run first has the
 * document give up its finish time, which also enters the score, then shows the dialog and posts
 * the chosen action to the tray. DoCompletionAction later carries it out through the tray, the
 * document manager or the main frame. The score is entered before the dialog opens, so dismissing
 * the dialog does not lose it.
 */
#include "app/Completion.h"

#include <wx/filename.h>
#include <wx/utils.h>

#include "app/App.h"
#include "app/DocManager.h"
#include "frame/MainFrame.h"
#include "model/NewPuzzle.h"
#include "app/PuzzleDocument.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/Wallpaper.h"
#include "dialogs/CompletionDialog.h"
#include "play/CompletionTexts.h"
#include "play/PuzzleCanvas.h"

namespace {

const int kCompletionDialogId = 874;

// These numbers are compared with m_actionOnCompletion from the settings, so the two must agree.
enum {
    kActionWallpaper = 1,
    kActionRestart = 2,
    kActionNewPuzzle = 3,
    kActionQuit = 4,
};

} // namespace

klCompletion::klCompletion(klPuzzleCanvas& tray) : m_tray(tray)
{
}

void klCompletion::Run()
{
    klApp& app = wxGetApp();
    klSettings& settings = app.GetSettings();
    auto* document = wxDynamicCast(app.GetCurrentDocument(), klPuzzleDocument);
    const klPuzzle* puzzle = m_tray.GetPuzzle();
    if (!document || !puzzle)
        return;
    const wxString title = klCompletionTitle(settings.m_userName);
    // Taken before the modal dialog, so the time spent reading it does not count as play.
    const wxString message = TakeTime(*document);
    klCompletionDialog dialog(*puzzle, title, message, settings, app.GetMainFrame(), kCompletionDialogId,
                              _("The puzzle is complete"));
    if (dialog.ShowModal() != wxID_OK)
        return;
    // A new puzzle or quitting closes the document; the drop that finished it must be over first.
    const int action = settings.m_actionOnCompletion;
    // The lambda holds the tray and a copy of the action, not this: the view runs klCompletion as
    // a temporary, which is gone when the posted call arrives.
    klPuzzleCanvas* tray = &m_tray;
    m_tray.CallAfter([tray, action] { klCompletion(*tray).DoCompletionAction(action); });
}

wxString klCompletion::TakeTime(klPuzzleDocument& document)
{
    klPuzzle& puzzle = *document.GetPuzzle();
    const int elapsed = document.TakeFinishTime();
    // A negative time means untimed play or a time already taken; returning here keeps one finish
    // from entering two scores.
    if (elapsed < 0)
        return wxString();

    klSettings& settings = wxGetApp().GetSettings();
    wxFileName file(document.GetFilename());
    // Scores are filed under the path without its extension, so "cat.mko" is entered as "cat" with
    // its folder in front.
    file.ClearExt();
    settings.m_highScores.Add(settings.m_userName, file.GetFullPath(), elapsed, wxDateTime::Now(),
                              puzzle.GetRows() * puzzle.GetColumns());
    return klCompletionMessage(puzzle.GetTimerMode(), puzzle.GetCountdown(), elapsed);
}

void klCompletion::DoCompletionAction(int action)
{
    klApp& app = wxGetApp();
    switch (action) {
    case kActionWallpaper:
        SaveAsWallpaper();
        break;
    case kActionRestart:
        m_tray.GetAssist().Restart();
        break;
    case kActionNewPuzzle:
        // With its one template the manager asks nothing; the silent flag wants a file name.
        app.GetDocManager()->CreateDocument(wxString(), wxDOC_NEW);
        break;
    case kActionQuit:
        // Without force the frame may veto the close, so quitting can still be cancelled.
        app.GetMainFrame()->Close(false);
        break;
    default:
        break;
    }
}

bool klCompletion::SaveAsWallpaper()
{
    klApp& app = wxGetApp();
    const klPuzzle* puzzle = m_tray.GetPuzzle();
    const wxDocument* document = app.GetCurrentDocument();
    const wxString folder = app.GetSettings().m_userDataDir + "/Wallpaper";
    const wxString caption = app.GetSettings().m_appDisplayName;
    wxString path;
    bool saved = false;
    // The folder is ensured last, so nothing is created on disk when there is no puzzle or
    // document.
    if (puzzle && document && klEnsureDir(folder)) {
        path = klWallpaperPath(folder, document->GetFilename(), puzzle->GetPictureData().GetType());
        // The busy cursor lives only in this block and is gone before a message box waits for the
        // player.
        wxBusyCursor busy;
        saved = puzzle->SavePictureAs(path);
    }
    if (!saved) {
        klShowMessage(_("Sorry, there was a problem saving this puzzle as wallpaper."), caption,
                      wxOK | wxICON_INFORMATION, app.GetMainFrame());
        return false;
    }
    bool set = false;
    {
        wxBusyCursor busy;
        set = klSetWallpaper(path);
    }
    // The picture is there, so the player can still put it on the desktop by hand.
    if (!set)
        klShowMessage(wxString::Format(_("Sorry, the desktop wallpaper could not be set.\nThe picture is saved as %s."),
                                       path),
                      caption, wxOK | wxICON_INFORMATION, app.GetMainFrame());
    // False here can still mean that the picture was written; only setting it as wallpaper failed.
    return set;
}
