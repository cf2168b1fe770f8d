/*
 * Passes each request to a wx launch call and returns its result; a local page becomes a file URL
 * first.
 */
#include "platform/Launcher.h"

#include <wx/filename.h>
#include <wx/utils.h>

bool klOpenWebAddress(const wxString& url)
{
    return wxLaunchDefaultBrowser(url);
}

bool klOpenLocalPage(const wxString& path)
{
    return wxLaunchDefaultBrowser(wxFileName::FileNameToURL(wxFileName(path)));
}

bool klOpenFolder(const wxString& path)
{
    return wxLaunchDefaultApplication(path);
}
