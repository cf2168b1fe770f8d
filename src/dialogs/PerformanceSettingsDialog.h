#pragma once
// The settings dialog's Performance page: quick dragging and native transparency, for players
// whose dragging is slow or whose display shows the pieces wrongly.

#include <wx/panel.h>

class klSettingsHost;

class klPerformanceSettingsDialog : public wxPanel
{
public:
    klPerformanceSettingsDialog(wxWindow* parent, klSettingsHost& host);

    /// After the controls' values, the piece drawing takes the transparency choice.
    bool TransferDataFromWindow() override;

private:
    klSettingsHost& m_host;

    wxDECLARE_CLASS(klPerformanceSettingsDialog);
};
