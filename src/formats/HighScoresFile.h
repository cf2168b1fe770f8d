#pragma once
// "hiscores.dat", the high-score table:
//
//   int32   count of entries
//   then per entry:
//   string  player name
//   string  puzzle (the puzzle file's path without extension)
//   int32   duration in milliseconds
//   int32   pieces (rows x columns)
//   string  date as "%m/%d/%y", what "%x" writes in the C locale, whatever the player's locale
//           (the time of day is not kept)
//
// A damaged file reads as an empty table: the scores are the player's, but a half-read table
// could hold nonsense.

#include <cstdint>
#include <string>
#include <vector>
#include <wx/datetime.h>
#include <wx/string.h>

class wxOutputStream;

struct klHighScoreRecord
{
    std::string name;
    std::string puzzle;
    std::int32_t duration = 0;
    std::int32_t pieces = 0;
    /// Invalid when unknown; written as an empty text.
    wxDateTime date;
};

struct klHighScoresFile
{
    std::vector<klHighScoreRecord> scores;

    /// Replaces the scores with those in bytes; false (and no scores) when the data is damaged.
    bool Read(const std::vector<std::uint8_t>& bytes);
    /// False, with no scores, when the file is missing, unreadable or damaged.
    bool Load(const wxString& path);
    /// Writes only what Read reads: names and puzzles longer than it accepts are cut, at the start
    /// of a UTF-8 character.
    bool Write(wxOutputStream& out) const;
    /// Replaces the file only when every byte was written; a table larger than Read accepts is
    /// not written at all.
    bool Save(const wxString& path) const;
};
