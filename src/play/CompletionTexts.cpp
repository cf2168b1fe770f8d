#include "play/CompletionTexts.h"

#include <wx/filename.h>
#include <wx/intl.h>

#include "model/NewPuzzle.h"
#include "play/TimeSplit.h"

wxString klCompletionTitle(const wxString& userName)
{
    if (userName.empty())
        return _("Congratulations!");
    return wxString::Format(_("Congratulations, %s!"), userName);
}

wxString klCompletionMessage(int timerMode, int countdown, int elapsed)
{
    if (!klIsTimedMode(timerMode))
        return wxString();
    const klTimeSplit time = klSplitTime(elapsed);
    const bool beaten = timerMode == klTIMER_BEAT_THE_CLOCK && elapsed <= countdown;
    if (beaten && time.hours > 0)
        return wxString::Format(_("You beat the clock and finished in %d hours, %d minutes and %d seconds."),
                                time.hours, time.minutes, time.seconds);
    if (beaten)
        return wxString::Format(_("You beat the clock and finished in %d minutes and %d seconds."), time.minutes,
                                time.seconds);
    if (time.hours > 0)
        return wxString::Format(_("You finished in %d hours, %d minutes and %d seconds."), time.hours, time.minutes,
                                time.seconds);
    return wxString::Format(_("You finished in %d minutes and %d seconds."), time.minutes, time.seconds);
}

wxString klWallpaperPath(const wxString& folder, const wxString& documentPath)
{
    return folder + "/" + wxFileName(documentPath).GetName() + ".bmp";
}
