/*
 * Fills a report list from the score table and keeps the two in step when rows are deleted. Each
 * row carries the address of its score as item data, and sorting, lookup and deletion all go
 * through that address, because row numbers stop matching the table's order after a sort. The
 * table owns the scores, so a score must not be removed elsewhere while its row still exists.
 * Sorting rearranges only the rows and leaves the table as it was.
 */
#include "dialogs/HighScoresListCtrl.h"

#include <algorithm>
#include <vector>

#include <wx/numformatter.h>
#include <wx/settings.h>
#include <wx/utils.h>

#include "settings/HighScores.h"
#include "play/TimeSplit.h"

namespace {

// Needs nothing but operator<, so the same code serves numbers, dates and bools.
template <typename T>
int Order(const T& a, const T& b)
{
    return a < b ? -1 : b < a ? 1 : 0;
}

int CompareDates(const wxDateTime& a, const wxDateTime& b)
{
    // Invalid dates must be kept away from operator<, which asserts on them. Comparing the
    // validity flags instead puts false before true, so an unknown date precedes a known one and
    // two unknown dates are equal.
    if (!a.IsValid() || !b.IsValid())
        return Order(a.IsValid(), b.IsValid());
    return Order(a, b);
}

// SortItems hands over the item data of two rows, not their numbers, so this works only because
// AddRows stores a score's address in each row.
int wxCALLBACK CompareRows(wxIntPtr a, wxIntPtr b, wxIntPtr column)
{
    return klHighScoresListCtrl::Compare(*reinterpret_cast<const klHighScore*>(a),
                                         *reinterpret_cast<const klHighScore*>(b), int(column));
}

} // namespace

wxBEGIN_EVENT_TABLE(klHighScoresListCtrl, wxListCtrl)
    EVT_LIST_COL_CLICK(wxID_ANY, klHighScoresListCtrl::OnColumnClick)
wxEND_EVENT_TABLE()

klHighScoresListCtrl::klHighScoresListCtrl(wxWindow* parent, wxWindowID id, klHighScores& scores, const wxPoint& pos,
                                           const wxSize& size, long style)
    : wxListCtrl(parent, id, pos, size, style), m_scores(scores)
{
    AddColumns();
    AddRows();
    FitColumns();
}

void klHighScoresListCtrl::AddColumns()
{
    AppendColumn(_("Name"), wxLIST_FORMAT_LEFT, 100);
    AppendColumn(_("Puzzle"), wxLIST_FORMAT_LEFT, 100);
    AppendColumn(_("Duration"), wxLIST_FORMAT_RIGHT, 60);
    AppendColumn(_("Date"), wxLIST_FORMAT_RIGHT, 80);
    AppendColumn(_("Pieces"), wxLIST_FORMAT_RIGHT, 50);
}

void klHighScoresListCtrl::AddRows()
{
    for (const std::unique_ptr<klHighScore>& score : m_scores.GetScores()) {
        const long row = InsertItem(GetItemCount(), score->m_name);
        SetItem(row, kPuzzle, PuzzleName(score->m_puzzle));
        SetItem(row, kDuration, FormatDuration(score->m_duration));
        SetItem(row, kDate, FormatDate(score->m_date));
        SetItem(row, kPieces, FormatPieces(score->m_pieces));
        // The address stays good for as long as the table keeps the score, since the unique_ptr
        // owns the object and the row only borrows it.
        SetItemPtrData(row, reinterpret_cast<wxUIntPtr>(score.get()));
    }
}

void klHighScoresListCtrl::FitColumns()
{
    // The desktop's font may need more room than the columns' own widths give.
    int columnsWidth = 0;
    for (int column = 0; column < kColumnCount; ++column) {
        // The width set in AddColumns is a lower limit: if the header of a column of 100 needs 60,
        // it goes back to 100, while one needing 130 stays at 130.
        const int least = GetColumnWidth(column);
        SetColumnWidth(column, wxLIST_AUTOSIZE_USEHEADER);
        if (GetColumnWidth(column) < least)
            SetColumnWidth(column, least);
        columnsWidth += GetColumnWidth(column);
    }
    // The list then grows until every column shows in full beside its border and scroll bar.
    const int chrome = GetSize().x - GetClientSize().x + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this);
    const wxSize least = GetMinSize();
    SetMinSize(wxSize(std::max(least.x, columnsWidth + chrome), least.y));
}

klHighScore* klHighScoresListCtrl::GetScore(long row) const
{
    return reinterpret_cast<klHighScore*>(GetItemData(row));
}

void klHighScoresListCtrl::SortByColumn(int column)
{
    wxBusyCursor busy;
    SortItems(CompareRows, column);
}

void klHighScoresListCtrl::DeleteSelected()
{
    // The selection is collected in full before anything is deleted, because deleting would shift
    // the rows during the search.
    std::vector<long> rows;
    for (long row = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row != -1;
         row = GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        rows.push_back(row);
    // From the bottom up, so that the rows still to go keep their numbers.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        // The score must be fetched before DeleteItem, as the row holds the link to it.
        m_scores.Remove(GetScore(*row));
        DeleteItem(*row);
    }
}

void klHighScoresListCtrl::OnColumnClick(wxListEvent& event)
{
    SortByColumn(event.GetColumn());
}

int klHighScoresListCtrl::Compare(const klHighScore& a, const klHighScore& b, int column)
{
    switch (column) {
    case kName:
        return a.m_name.CmpNoCase(b.m_name);
    case kPuzzle:
        return PuzzleName(a.m_puzzle).CmpNoCase(PuzzleName(b.m_puzzle));
    case kDuration:
        return Order(a.m_duration, b.m_duration);
    case kDate:
        return CompareDates(a.m_date, b.m_date);
    case kPieces:
        return Order(a.m_pieces, b.m_pieces);
    // An unknown column makes all scores equal instead of failing.
    default:
        return 0;
    }
}

wxString klHighScoresListCtrl::FormatDuration(int milliseconds)
{
    const klTimeSplit time = klSplitTime(milliseconds);
    wxString text;
    if (time.hours > 0)
        text << wxString::Format(_("%d hrs"), time.hours) << " ";
    if (time.minutes > 0)
        text << wxString::Format(wxPLURAL("%d min", "%d mins", time.minutes), time.minutes) << " ";
    // Hours and minutes are left out when zero but seconds are not, so the text is never empty:
    // one hour and five seconds gives "1 hrs 5 s", and zero gives "0 s".
    text << wxString::Format(_("%d s"), time.seconds);
    return text;
}

wxString klHighScoresListCtrl::FormatDate(const wxDateTime& date)
{
    return date.IsValid() ? date.Format("%x") : wxString();
}

wxString klHighScoresListCtrl::FormatPieces(int pieces)
{
    return wxNumberFormatter::ToString(long(pieces));
}

wxString klHighScoresListCtrl::PuzzleName(const wxString& puzzle)
{
    // Tables written on Windows hold backslash-separated paths.
    const size_t slash = puzzle.find_last_of("/\\");
    // "Puzzles/cat" gives "cat", a name without a separator is returned whole, and one ending in a
    // separator gives an empty text.
    return slash == wxString::npos ? puzzle : puzzle.Mid(slash + 1);
}
