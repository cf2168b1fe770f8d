#include "app/DocManager.h"

#include <wx/filename.h>

wxIMPLEMENT_DYNAMIC_CLASS(klDocManager, wxDocManager);

void klDocManager::AddFileToHistory(const wxString& file)
{
    wxFileName absolute(file);
    absolute.MakeAbsolute();
    wxDocManager::AddFileToHistory(absolute.GetFullPath());
}
