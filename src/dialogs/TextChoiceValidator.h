#pragma once
// Binds a choice to a text setting whose values are English words ("Random", "Smart Outline"):
// the choice shows them translated, the setting keeps the English word, so the settings file
// reads the same whatever language the player uses.

#include <initializer_list>

#include <wx/arrstr.h>
#include <wx/validate.h>

class wxChoice;
class wxWindow;

class klTextChoiceValidator : public wxValidator
{
public:
    /// entries are the setting's values in the order the choice lists them.
    klTextChoiceValidator(wxString* setting, const wxArrayString& entries);
    klTextChoiceValidator(const klTextChoiceValidator& other) = default;

    wxObject* Clone() const override { return new klTextChoiceValidator(*this); }
    bool Validate(wxWindow*) override { return true; }
    /// Selects the setting's value; a value the choice does not list selects nothing.
    bool TransferToWindow() override;
    /// Stores the selected entry; with nothing selected the setting stays as it was.
    bool TransferFromWindow() override;

    /// The setting's value for the choice's selection, or "" when nothing is selected.
    wxString GetSelectedEntry() const;

private:
    wxChoice* GetChoice() const;

    wxString* m_setting;
    wxArrayString m_entries;
};

/// A choice listing entries translated, bound to setting by a klTextChoiceValidator.
wxChoice* klCreateTextChoice(wxWindow* parent, int id, wxString* setting, const wxArrayString& entries);

/// The setting's value a choice made by klCreateTextChoice shows, or "" when it shows none.
wxString klGetSelectedEntry(wxChoice* choice);

/// The entries of a text choice, in the order it lists them.
wxArrayString klTextChoiceEntries(std::initializer_list<const char*> values);

/// The values both the puzzle properties dialog and the settings dialog offer.
wxArrayString klEdgeStyleEntries();
wxArrayString klTimerModeEntries();
wxArrayString klLayoutEntries();
