/*
 * Offers to resume the puzzle of an interrupted run. The checks run in a fixed order: the
 * unclean-exit flag and the presence of a copy, a trial load, the player's answer, and last the
 * opening through the document manager. The note is read before any step that may remove it,
 * because both the question and the continued document need it. A refused copy is deleted, while
 * one that fails to load or open is renamed, and either way the result is false.
 */
#include "app/RecoveryOffer.h"

#include <wx/datetime.h>
#include <wx/docview.h>
#include <wx/filefn.h>
#include <wx/log.h>

#include "formats/PuzzleFile.h"
#include "formats/RecoveryNote.h"
#include "settings/Settings.h"
#include "app/PuzzleDocument.h"
#include "model/RecoveryWriter.h"
#include "platform/MessageBox.h"

namespace {

void RemoveCopy(const wxString& folder)
{
    // A file that cannot be deleted is passed over without a log message from wxWidgets.
    wxLogNull quiet;
    for (const wxString& path : {klRecoveryWriter::CopyPath(folder), klRecoveryWriter::NotePath(folder)})
        if (wxFileExists(path))
            wxRemoveFile(path);
}

// A copy that does not read is not deleted: it may still hold an evening's play that someone can
// rescue by hand. Returns its new name.
wxString KeepAside(const wxString& folder)
{
    // The stamp is exact to the second; if that name is already taken, the loop tries endings -2,
    // -3 and so on until one is free.
    const wxString stamp = wxDateTime::Now().Format("%Y%m%d-%H%M%S");
    wxString aside = wxString::Format("%s/unreadable-%s.mko", folder, stamp);
    for (int n = 2; wxFileExists(aside); ++n)
        aside = wxString::Format("%s/unreadable-%s-%d.mko", folder, stamp, n);
    wxLogNull quiet;
    wxRenameFile(klRecoveryWriter::CopyPath(folder), aside, false);
    // The note describes the copy that has just been renamed. Left behind, ReadNote could pair it
    // with a later copy.
    wxRemoveFile(klRecoveryWriter::NotePath(folder));
    return aside;
}

void ReportUnreadable(const wxString& aside, const klSettings& settings)
{
    klShowMessage(wxString::Format(_("Sorry, the puzzle you were playing when Mosaiko was last closed could not be "
                                     "read. Its recovery copy has been kept as %s."),
                                   aside),
                  settings.m_appDisplayName, wxOK | wxICON_EXCLAMATION);
}

// A note can be missing when the game was killed between writing its first copy and the note.
klRecoveryNote ReadNote(const wxString& folder)
{
    klRecoveryNote note;
    if (!note.Load(klRecoveryWriter::NotePath(folder))) {
        note.name = _("Recovered puzzle");
        // Without a note, the time the copy was last written takes the place of the last change.
        note.changed = wxFileModificationTime(klRecoveryWriter::CopyPath(folder));
    }
    return note;
}

} // namespace

wxString klRecoveryQuestion(const klRecoveryNote& note)
{
    const wxDateTime changed(time_t(note.changed));
    const wxString when = changed.FormatDate() + " " + changed.FormatTime();
    return _("Mosaiko was not closed properly. Do you want to continue the puzzle you were playing?") + "\n\n" +
           note.name + "\n" + wxString::Format(_("Last changed: %s"), when);
}

bool klOfferRecovery(wxDocManager& manager, const klSettings& settings, const wxString& folder)
{
    if (!settings.m_uncleanExit || !wxFileExists(klRecoveryWriter::CopyPath(folder)))
        return false;
    const klRecoveryNote note = ReadNote(folder);
    klPuzzleFile copy;
    // This load is only a test, made before the question so that the player is not offered a copy
    // that cannot be read. CreateDocument below reads the file again for the game itself.
    if (copy.Load(klRecoveryWriter::CopyPath(folder)) != klPuzzleFileError::None) {
        ReportUnreadable(KeepAside(folder), settings);
        return false;
    }
    if (klShowMessage(klRecoveryQuestion(note), settings.m_appDisplayName, wxYES_NO | wxICON_QUESTION) != wxYES) {
        RemoveCopy(folder);
        return false;
    }
    // Declared outside the block so that the catcher is gone before ReportUnreadable shows its
    // message.
    wxDocument* opened = nullptr;
    {
        klMessageCatcher quiet;  // the opening's own complaint would only repeat the message below
        opened = manager.CreateDocument(klRecoveryWriter::CopyPath(folder), wxDOC_SILENT);
    }
    // The cast gives null for a failed opening as well as for a document of another class, so one
    // test covers both.
    auto* document = wxDynamicCast(opened, klPuzzleDocument);
    if (!document) {
        ReportUnreadable(KeepAside(folder), settings);
        return false;
    }
    document->ContinueFromRecovery(note);
    return true;
}
