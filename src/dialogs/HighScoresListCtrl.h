#pragma once
// The list of the scores dialog: one row per score, in the table's order until a click on a
// column header sorts the rows by that column (always ascending).

#include <wx/listctrl.h>

class klHighScore;
class klHighScores;

class klHighScoresListCtrl : public wxListCtrl
{
public:
    /// The list's columns, in order.
    enum Column { kName, kPuzzle, kDuration, kDate, kPieces, kColumnCount };

    klHighScoresListCtrl(wxWindow* parent, wxWindowID id, klHighScores& scores, const wxPoint& pos = wxDefaultPosition,
                         const wxSize& size = wxDefaultSize, long style = wxLC_REPORT);

    /// Sorts the rows ascending by the column.
    void SortByColumn(int column);
    /// Deletes the selected rows and takes their scores out of the table.
    void DeleteSelected();
    /// The score a row shows.
    klHighScore* GetScore(long row) const;

    /// Negative, zero or positive as a comes before, with or after b in the column's order:
    /// names and puzzle names without regard to case, durations and pieces by number, dates by
    /// time (an unknown date first).
    static int Compare(const klHighScore& a, const klHighScore& b, int column);
    /// A playing time as the Duration column shows it: "1 hrs 2 mins 5 s", "1 min 1 s", "5 s".
    static wxString FormatDuration(int milliseconds);
    /// The date as the player's locale writes it ("12/15/26", "15.12.2026"); "" when unknown.
    static wxString FormatDate(const wxDateTime& date);
    /// The piece count with the locale's digit grouping ("1000", "1.000").
    static wxString FormatPieces(int pieces);
    /// The puzzle's file name without its folder.
    static wxString PuzzleName(const wxString& puzzle);

private:
    void AddColumns();
    void AddRows();
    void FitColumns();
    void OnColumnClick(wxListEvent& event);

    klHighScores& m_scores;

    wxDECLARE_EVENT_TABLE();
};
