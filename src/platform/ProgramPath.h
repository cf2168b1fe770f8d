#pragma once
// Where the game's read-only data lives and how names inside it are joined. The data sits beside
// the program, in "../share/mosaiko" of an installed (or build-tree) layout, or one level up when
// the program runs from a build folder such as "Release".

#include <functional>
#include <wx/string.h>

/// The running program's full path (from the system, so a start through PATH works as well).
wxString klGetExecutablePath();

/// The program directory for the program at executablePath. dirExists is asked about the
/// installed-layout data folder only, so the rule can be checked without a file system.
wxString klProgramDirFromExecutable(const wxString& executablePath,
                                    const std::function<bool(const wxString&)>& dirExists);

/// dir joined with relative by exactly one "/"; a backslash inside relative is a separator.
wxString klJoinProgramPath(const wxString& dir, const wxString& relative);

/// klJoinProgramPath, then, when that path does not exist, each component below dir is matched
/// without regard to case (data names are spelled in two cases). Unmatched parts stay as given.
wxString klMakeProgramPath(const wxString& dir, const wxString& relative);
