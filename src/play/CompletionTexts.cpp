#include "play/CompletionTexts.h"

#include <wx/filename.h>
#include <wx/intl.h>

#include "model/ImageData.h"
#include "model/NewPuzzle.h"
#include "play/TimeSplit.h"

wxString klCompletionTitle(const wxString& userName)
{
    if (userName.empty())
        return _("Congratulations!");
    return wxString::Format(_("Congratulations, %s!"), userName);
}

namespace {

// Each part takes the plural form of its number: "1 minute", "2 minutes", "1 Stunde".
wxString Hours(int hours)
{
    return wxString::Format(wxPLURAL("%d hour", "%d hours", hours), hours);
}

wxString Minutes(int minutes)
{
    return wxString::Format(wxPLURAL("%d minute", "%d minutes", minutes), minutes);
}

wxString Seconds(int seconds)
{
    return wxString::Format(wxPLURAL("%d second", "%d seconds", seconds), seconds);
}

}  // namespace

wxString klCompletionMessage(int timerMode, int countdown, int elapsed)
{
    if (!klIsTimedMode(timerMode))
        return wxString();
    const klTimeSplit time = klSplitTime(elapsed);
    const bool beaten = timerMode == klTIMER_BEAT_THE_CLOCK && elapsed <= countdown;
    const wxString hours = Hours(time.hours), minutes = Minutes(time.minutes), seconds = Seconds(time.seconds);
    if (beaten && time.hours > 0)
        // TRANSLATORS: the three parts are "%d hours", "%d minutes" and "%d seconds".
        return wxString::Format(_("You beat the clock and finished in %s, %s and %s."), hours, minutes, seconds);
    if (beaten)
        // TRANSLATORS: the two parts are "%d minutes" and "%d seconds".
        return wxString::Format(_("You beat the clock and finished in %s and %s."), minutes, seconds);
    if (time.hours > 0)
        // TRANSLATORS: the three parts are "%d hours", "%d minutes" and "%d seconds".
        return wxString::Format(_("You finished in %s, %s and %s."), hours, minutes, seconds);
    // TRANSLATORS: the two parts are "%d minutes" and "%d seconds".
    return wxString::Format(_("You finished in %s and %s."), minutes, seconds);
}

wxString klWallpaperPath(const wxString& folder, const wxString& documentPath, int pictureType)
{
    // A photo stays the JPEG the puzzle keeps; any other picture becomes a PNG, which every
    // desktop shows. An uncompressed bitmap of a large photo would take megabytes.
    const char* extension = pictureType == klImageData::kJpeg ? ".jpg" : ".png";
    return folder + "/" + wxFileName(documentPath).GetName() + extension;
}
