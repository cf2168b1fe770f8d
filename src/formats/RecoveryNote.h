#pragma once
// The small text file beside a recovery copy: which puzzle the copy is of and when it last
// changed. One "key=value" line each, UTF-8; a backslash or line break inside a value is written
// as "\\" or "\n".
//
//   Puzzle=<the puzzle's own file, empty for a puzzle never saved>
//   Name=<the puzzle's name as the title bar shows it>
//   Changed=<seconds since 1970-01-01 UTC>
//
// Unknown keys are skipped, so a later game may add some.

#include <cstdint>
#include <string>
#include <wx/string.h>

struct klRecoveryNote
{
    /// Far more than three lines need: a larger file is no note of ours.
    static constexpr std::size_t MaxBytes = 64 * 1024;

    wxString puzzlePath;
    wxString name;
    std::int64_t changed = 0;

    std::string ToText() const;
    /// False (note left as it was) when text is not a note: no "Changed" line with a number.
    bool FromText(const std::string& text);

    /// Written through a temporary file, so that the old note survives a failure.
    bool Save(const wxString& path) const;
    /// False when the file is missing, too large or not a note.
    bool Load(const wxString& path);
};
