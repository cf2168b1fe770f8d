#pragma once
// Where a problem report's zip file goes: "mosaiko-<user>-<yymmdd>-<n>.zip" in the report folder,
// with the first number not taken yet, so that reports of one day never overwrite each other.

#include <wx/string.h>

/// The player's name as part of a file name: without spaces, commas, semicolons, colons, path
/// separators, quotes, control characters and the other characters a file name cannot hold, and
/// not longer than a file name can be; "unknown-user" when nothing is left.
wxString klReportUserPart(const wxString& userName);
/// The first "<folder>/mosaiko-<userPart>-<date>-<n>.zip", n = 1, 2, 3 ..., that does not exist.
wxString klFirstFreeReportZip(const wxString& folder, const wxString& userPart, const wxString& date);
