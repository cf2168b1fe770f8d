/*
 * Makes each name absolute before comparing it, so a relative path into the recovery folder is
 * recognised too.
 */
#include "app/DocManager.h"

#include <wx/filename.h>

#include "platform/Paths.h"

wxIMPLEMENT_DYNAMIC_CLASS(klDocManager, wxDocManager);

void klDocManager::AddFileToHistory(const wxString& file)
{
    wxFileName absolute(file);
    absolute.MakeAbsolute();
    // The added slash limits the match to files inside the folder; a sibling whose name merely
    // starts the same is still remembered.
    if (!absolute.GetFullPath().StartsWith(klGetRecoveryDir() + "/"))
        wxDocManager::AddFileToHistory(absolute.GetFullPath());
}
