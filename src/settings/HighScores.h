#pragma once
// The high-score table: one entry for every timed puzzle the player finished, in the order they
// were finished. It is read from "hiscores.dat" in the player's data folder at start-up and
// written back at exit; the scores dialog deletes entries in between.

#include <memory>
#include <vector>

#include <wx/datetime.h>
#include <wx/object.h>
#include <wx/string.h>

class klHighScore : public wxObject
{
public:
    klHighScore() = default;
    klHighScore(const wxString& name, const wxString& puzzle, int duration, const wxDateTime& date, int pieces);

    /// The player's name ("Misc/UserName").
    wxString m_name;
    /// The puzzle file's path without its extension.
    wxString m_puzzle;
    /// The playing time in milliseconds.
    int m_duration = 0;
    /// When the puzzle was finished; invalid when unknown. Only the day survives the file.
    wxDateTime m_date;
    /// Rows times columns.
    int m_pieces = 0;

    wxDECLARE_DYNAMIC_CLASS(klHighScore);
};

class klHighScores : public wxObject
{
public:
    typedef std::vector<std::unique_ptr<klHighScore>> List;

    klHighScores() = default;

    /// Appends a new entry and returns it.
    klHighScore* Add(const wxString& name, const wxString& puzzle, int duration, const wxDateTime& date,
                     int pieces);
    /// Takes the entry out of the table and deletes it; an entry not in the table is left alone.
    void Remove(klHighScore* score);
    const List& GetScores() const { return m_scores; }

    /// Replaces the table with the file's entries. False, with an empty table, when the file is
    /// missing, unreadable or damaged.
    bool Read(const wxString& path);
    /// Replaces the file with the table; false (the old file kept) when it cannot be written. A
    /// file there that does not read is first set aside beside it (klSetFileAside), not
    /// overwritten. Names and puzzles are cut to what the reader accepts.
    bool Write(const wxString& path) const;

private:
    List m_scores;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(klHighScores);
};

/// Where the table lives: "hiscores.dat" in the player's data folder.
wxString klHighScoresPath(const wxString& userDataDir);
