#include "app/Version.h"

// The build defines the version for this file alone, so that a new version rebuilds one file.
wxString klGetVersion()
{
    return MOSAIKO_VERSION;
}
