// What every fuzz target needs once: wx initialised as a console library, with the image
// handlers the readers decode with, and wx's log kept quiet. A wx assertion is a finding: in the
// game it shows wx's debug dialog, whose Stop ends the game.
#include "FuzzTarget.h"

#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>
#include <cstdlib>

void klFuzzSetUp()
{
    static wxInitializer* wx = [] {
        auto* initializer = new wxInitializer;
        wxInitAllImageHandlers();
        wxLog::EnableLogging(false);
        wxSetAssertHandler([](const wxString& file, int line, const wxString&, const wxString& condition,
                              const wxString& message) {
            std::fprintf(stderr, "wx assertion %s at %s:%d: %s\n", static_cast<const char*>(condition.utf8_str()),
                         static_cast<const char*>(file.utf8_str()), line, static_cast<const char*>(message.utf8_str()));
            std::abort();
        });
        return initializer;
    }();
    (void)wx;
}
