/*
 * Shows translated words in a wxChoice while the bound setting keeps the untranslated one,
 * matching the two lists by position alone. klCreateTextChoice translates the entries in their
 * given order and attaches a validator holding the originals, so an index means the same entry on
 * both sides. The fixed lists at the end mark their words with wxTRANSLATE, which leaves the text
 * as it is; translation waits until a choice is created.
 */
#include "dialogs/TextChoiceValidator.h"

#include <wx/choice.h>
#include <wx/intl.h>

klTextChoiceValidator::klTextChoiceValidator(wxString* setting, const wxArrayString& entries)
    : m_setting(setting), m_entries(entries)
{
}

wxChoice* klTextChoiceValidator::GetChoice() const
{
    return wxDynamicCast(GetWindow(), wxChoice);
}

bool klTextChoiceValidator::TransferToWindow()
{
    // Index compares case-sensitively and gives wxNOT_FOUND for an unlisted value, which
    // SetSelection takes as clearing the selection.
    GetChoice()->SetSelection(m_entries.Index(*m_setting));
    return true;
}

bool klTextChoiceValidator::TransferFromWindow()
{
    const wxString entry = GetSelectedEntry();
    if (!entry.empty())
        *m_setting = entry;
    return true;
}

wxString klTextChoiceValidator::GetSelectedEntry() const
{
    const int selection = GetChoice()->GetSelection();
    if (selection == wxNOT_FOUND || selection >= int(m_entries.size()))
        return wxString();
    return m_entries[selection];
}

wxChoice* klCreateTextChoice(wxWindow* parent, int id, wxString* setting, const wxArrayString& entries)
{
    wxArrayString shown;
    for (const wxString& entry : entries)
        shown.Add(wxGetTranslation(entry));
    // The window keeps a clone of this temporary validator; the clone points at the same setting,
    // which must therefore outlive the choice.
    return new wxChoice(parent, id, wxDefaultPosition, wxDefaultSize, shown, 0,
                        klTextChoiceValidator(setting, entries));
}

wxString klGetSelectedEntry(wxChoice* choice)
{
    const auto* validator = dynamic_cast<const klTextChoiceValidator*>(choice->GetValidator());
    return validator ? validator->GetSelectedEntry() : wxString();
}

wxArrayString klTextChoiceEntries(std::initializer_list<const char*> values)
{
    wxArrayString entries;
    for (const char* value : values)
        entries.Add(value);
    return entries;
}

wxArrayString klEdgeStyleEntries()
{
    return klTextChoiceEntries({wxTRANSLATE("None"), wxTRANSLATE("Outline"), wxTRANSLATE("Smart Outline")});
}

wxArrayString klTimerModeEntries()
{
    return klTextChoiceEntries({wxTRANSLATE("No timer"), wxTRANSLATE("Timed play"), wxTRANSLATE("Beat the clock")});
}

wxArrayString klLayoutEntries()
{
    return klTextChoiceEntries({wxTRANSLATE("Random"), wxTRANSLATE("Grid")});
}
