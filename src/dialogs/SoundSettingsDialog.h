#pragma once
// The settings dialog's Sounds page: the master switch, and for each sound event its own switch,
// its wave file and a preview. Changes to an event take effect at once; Cancel undoes them
// through the dialog's saved copy.

#include <wx/panel.h>

class klSettings;
class klSound;
class wxCheckBox;
class wxListBox;
class wxTextCtrl;

class klSoundSettingsDialog : public wxPanel
{
public:
    klSoundSettingsDialog(wxWindow* parent, klSettings& settings);

    /// Lists the events and shows the first.
    bool TransferDataToWindow() override;

private:
    /// The sound of the event selected in the list, or null.
    klSound* GetSelectedSound() const;
    void ShowSelectedSound();
    /// Makes the list tall enough for every event and the file name wide enough for its path.
    void FitToSounds();

    void OnSelectEvent(wxCommandEvent& event);
    void OnEnableEvent(wxCommandEvent& event);
    void OnChooseFile(wxCommandEvent& event);
    void OnPreview(wxCommandEvent& event);

    klSettings& m_settings;
    wxListBox* m_events = nullptr;
    wxTextCtrl* m_eventName = nullptr;
    wxCheckBox* m_enabled = nullptr;
    wxTextCtrl* m_fileName = nullptr;

    wxDECLARE_CLASS(klSoundSettingsDialog);
};
