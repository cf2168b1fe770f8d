#pragma once
// The settings dialog's General page: the player's name, the start-up choices, the restart
// question, JPEG saving, tool tips and the pictures folder.

#include <wx/panel.h>

class klSettings;
class wxTextCtrl;

class klGeneralSettingsDialog : public wxPanel
{
public:
    klGeneralSettingsDialog(wxWindow* parent, klSettings& settings);

    /// After the controls' values, switches tool tips on or off for every dialog.
    bool TransferDataFromWindow() override;

private:
    void OnChoosePhotosFolder(wxCommandEvent& event);

    klSettings& m_settings;
    wxTextCtrl* m_photosFolder = nullptr;

    wxDECLARE_CLASS(klGeneralSettingsDialog);
};
