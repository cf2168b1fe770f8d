/*
 * Compares a file name with each wildcard of a list, both in lower case; blank patterns are
 * skipped, so an empty list matches nothing.
 */
#include "browser/FilePatterns.h"

#include <wx/filefn.h>
#include <wx/tokenzr.h>

bool klMatchesFilePatterns(const wxString& name, const wxString& patterns)
{
    const wxString lowerName = name.Lower();
    wxStringTokenizer tokens(patterns.Lower(), ";");
    while (tokens.HasMoreTokens()) {
        const wxString pattern = tokens.GetNextToken().Strip(wxString::both);
        if (!pattern.empty() && wxMatchWild(pattern, lowerName, false))
            return true;
    }
    return false;
}
