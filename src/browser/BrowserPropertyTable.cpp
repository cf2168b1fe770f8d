/*
 * Looks up values by exact name; the first of equal names wins.
 */
#include "browser/BrowserPropertyTable.h"

wxString wxBrowserPropertyTable::GetValue(const wxString& name) const
{
    for (const Entry& entry : m_entries)
        if (entry.first == name)
            return entry.second;
    return wxString();
}
