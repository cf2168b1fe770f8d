/*
 * Turns the player's choice of file into a cut puzzle. klCheckPuzzleKind gives the kind that
 * klMakeNewPuzzle then needs; from there a picture file is cut directly, while a template is first
 * loaded and its picture handed to the puzzle. The timer helpers translate stored settings into
 * the values a puzzle uses.
 */
#include "model/NewPuzzle.h"

#include <algorithm>

#include <wx/filename.h>
#include <wx/intl.h>

#include "library/PuzzleTemplateDocument.h"
#include "model/ProgressObserver.h"
#include "platform/MessageBox.h"

namespace {

bool IsTemplatePath(const wxString& path)
{
    return wxFileName(path).GetExt().Lower() == "klt";
}

int CreateFlags(const klNewPuzzleChoice& choice)
{
    // The percent applies unless a size was given; the flag tells Create which of the two to
    // follow.
    int flags = klCREATE_SETTINGS_EDGE_SET | klCREATE_LAY_OUT;
    if (choice.size != wxDefaultSize)
        flags |= klCREATE_GIVEN_SIZE;
    return flags;
}

} // namespace

int klTimerModeFromName(const wxString& name)
{
    if (name == "Timed play")
        return klTIMER_TIMED_PLAY;
    if (name == "Beat the clock")
        return klTIMER_BEAT_THE_CLOCK;
    return klTIMER_NONE;
}

int klCountdownMilliseconds(int minutes)
{
    // Minutes below 1 count as 1, so 0 gives 60000 and 5 gives 300000. There is no upper limit
    // here.
    return std::max(minutes, klMIN_COUNTDOWN_MINUTES) * 60000;
}

int klCheckPuzzleKind(const wxString& path, const wxString& caption)
{
    // Only templates are opened here; any other path counts as a picture without a look at its
    // contents.
    const int kind = IsTemplatePath(path) ? klPuzzleTemplateDocument::GetTemplateType(path) : klPuzzle::kGridKind;
    if (kind == 0)
        klShowMessage(_("Sorry, could not recognize this puzzle type."), caption, wxOK | wxICON_EXCLAMATION);
    return kind;
}

std::unique_ptr<klPuzzle> klMakeNewPuzzle(const wxString& path, int kind, const klNewPuzzleChoice& choice,
                                          const klCutOptions& options, klRandom& random)
{
    if (!IsTemplatePath(path)) {
        std::unique_ptr<klPuzzle> puzzle = klPuzzle::CreatePuzzle(kind, random);
        if (!puzzle || !puzzle->Create(path, -1, choice.percent, choice.size, choice.edgeEffect,
                                       CreateFlags(choice), options))
            return nullptr;
        return puzzle;
    }

    // Owns the template, so it has to outlive the CreateFromTemplate call below.
    klPuzzleTemplateDocument document;
    std::unique_ptr<klPuzzle> puzzle;
    // A puzzle exists only if the template loaded, which is what makes dereferencing GetTemplate()
    // below valid.
    if (document.LoadTemplate(path, options.caption))
        puzzle = klPuzzle::CreatePuzzle(kind, random);
    // The options are const and shared with the caller, so the template's path goes into a copy.
    klCutOptions named = options;
    named.pictureName = path;
    if (puzzle && puzzle->CreateFromTemplate(*document.GetTemplate(), choice.percent, choice.size, choice.edgeEffect, named))
        return puzzle;
    // The progress display is put away first, so that it does not stay up behind the message.
    if (options.progress)
        options.progress->HideProgress();
    klShowMessage(_("Sorry, cannot create a puzzle."), options.caption, wxOK | wxICON_EXCLAMATION);
    return nullptr;
}
