#pragma once
// Shown when a puzzle is finished: the congratulation, the time taken, the finished picture and
// what to do next. The choice of what to do is stored in the settings as soon as it is made, so
// it holds for the next puzzle even when the dialog is cancelled.

#include <wx/dialog.h>

class klPuzzle;
class klSettings;
class wxRadioBox;

class klCompletionDialog : public wxDialog
{
public:
    /// Empty title and message keep the dialog's plain texts; the choice is that of settings.
    klCompletionDialog(const klPuzzle& puzzle, const wxString& title, const wxString& message, klSettings& settings,
                       wxWindow* parent, wxWindowID id, const wxString& caption,
                       const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                       long style = wxDEFAULT_DIALOG_STYLE);

    wxRadioBox* GetChoices() const { return m_choices; }

private:
    void OnChoice(wxCommandEvent& event);
    void OnButton(wxCommandEvent& event);

    klSettings& m_settings;
    wxRadioBox* m_choices = nullptr;

    wxDECLARE_EVENT_TABLE();
};
