/*
 * Ties one check box to a bool owned by the caller. The validator keeps the address of that bool,
 * so the bool must outlive the panel; it is read once at construction and written at each click.
 */
#include "browser/AdjustPropertiesPanel.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/valgen.h>

#include "platform/ControlHelp.h"

namespace {

constexpr int kPanelId = 760;
constexpr int kCheckId = 761;

} // namespace

klAdjustPropertiesPanel::klAdjustPropertiesPanel(wxWindow* parent, bool& adjustProperties)
    : wxPanel(parent, kPanelId, wxDefaultPosition, wxDefaultSize, wxNO_BORDER, "panel")
{
    m_check = new wxCheckBox(this, kCheckId, _("&Adjust Puzzle Properties"), wxDefaultPosition, wxDefaultSize, 0,
                             wxGenericValidator(&adjustProperties), "check");
    klExplain(m_check, _("Check to allow further puzzle configuration."),
              _("Check to allow further puzzle configuration."));
    auto* column = new wxBoxSizer(wxVERTICAL);
    // The spacer takes all the spare height, which keeps the check box at the bottom of the strip.
    column->Add(20, 20, 1, wxALIGN_CENTER | wxALL, 5);
    column->Add(m_check, 0, wxALIGN_CENTER | wxALL, 2);
    SetSizer(column);
    // Shows the current setting at once, without relying on a dialog's initial data transfer.
    m_check->GetValidator()->TransferToWindow();

    Bind(wxEVT_CHECKBOX, &klAdjustPropertiesPanel::OnCheck, this, kCheckId);
    Bind(wxEVT_SIZE, &klAdjustPropertiesPanel::OnSize, this);
}

void klAdjustPropertiesPanel::OnCheck(wxCommandEvent&)
{
    m_check->GetValidator()->TransferFromWindow();
}

void klAdjustPropertiesPanel::OnSize(wxSizeEvent&)
{
    // The event is not skipped, so the layout has to be done here.
    Layout();
    Refresh();
}
