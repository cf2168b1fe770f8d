// What every fuzz target needs once: wx initialised as a console library, with the image
// handlers the readers decode with, and wx's log kept quiet.
#include "FuzzTarget.h"

#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

void klFuzzSetUp()
{
    static wxInitializer* wx = [] {
        auto* initializer = new wxInitializer;
        wxInitAllImageHandlers();
        wxLog::EnableLogging(false);
        return initializer;
    }();
    (void)wx;
}
