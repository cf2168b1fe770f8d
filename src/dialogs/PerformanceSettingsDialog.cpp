/*
 * Builds a page of explained check boxes whose validators read and write the settings obtained
 * from the host. When the page is accepted, the values are stored first and the host is then told
 * to apply the drawing option, so the order in TransferDataFromWindow matters. The host is kept by
 * reference and, like its settings, must outlive the page.
 */
#include "dialogs/PerformanceSettingsDialog.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/valgen.h>

#include "dialogs/SettingsHost.h"
#include "settings/Settings.h"
#include "platform/ControlHelp.h"

wxIMPLEMENT_CLASS(klPerformanceSettingsDialog, wxPanel);

namespace {

constexpr int kQuickDragId = 2006;
constexpr int kNativeTransparencyId = 2007;

}  // namespace

klPerformanceSettingsDialog::klPerformanceSettingsDialog(wxWindow* parent, klSettingsHost& host)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER, "panel"),
      m_host(host)
{
    klSettings& settings = host.GetSettings();
    SetHelpText(_("The performance settings dialog allows you to adjust settings relating to application performance."));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(this, wxID_STATIC,
                                 _("If dragging is slow, try adjusting these settings.\nPlease see the online help "
                                   "'How To' section for details.")),
                wxSizerFlags().Border(wxALL, 5));

    // Each row yields an explanation and, below it, the check box it describes. The setting
    // pointers lead into the host's settings object, which is why the table is built anew for each
    // page. A further option needs a row here, and a call after the transfer if it must take
    // effect at once.
    const struct {
        const char* text;
        int id;
        const char* label;
        bool* setting;
        const char* help;
        const char* tip;
    } options[] = {
        {wxTRANSLATE("Quick drag mode omits edges when drawing.\nA slight speed-up may be noticeable.."), kQuickDragId,
         wxTRANSLATE("Quick drag mode"), &settings.m_quickDragMode,
         wxTRANSLATE("Check this to drag pieces more quickly by omitting edges."),
         wxTRANSLATE("Check to drag pieces more quickly.")},
        {wxTRANSLATE("Native transparency should be checked for some\nvideo cards and display modes, and cleared for "
                     "others.\nSome experimentation is required."),
         kNativeTransparencyId, wxTRANSLATE("Native transparency"), &settings.m_acceleratedDrawing,
         wxTRANSLATE("Check this to use native transparency drawing on systems that support it. Change this if "
                     "experiencing display corruption or speed problems."),
         wxTRANSLATE("Check this to use native transparency drawing.")},
    };
    for (const auto& option : options) {
        column->Add(new wxStaticText(this, wxID_STATIC, wxGetTranslation(option.text)),
                    wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP, 5));
        // The box gets no initial state here; its validator sets it from the setting when data is
        // transferred to the window.
        auto* box = new wxCheckBox(this, option.id, wxGetTranslation(option.label), wxDefaultPosition, wxDefaultSize,
                                   0, wxGenericValidator(option.setting));
        klExplain(box, wxGetTranslation(option.help), wxGetTranslation(option.tip));
        column->Add(box, wxSizerFlags().Border(wxALL, 5));
    }
    // The sizer is set without a fit, so the page does not impose a size of its own.
    SetSizer(column);
}

bool klPerformanceSettingsDialog::TransferDataFromWindow()
{
    // Stops before the host is called if a value could not be transferred, so the drawing is never
    // switched on the strength of a half-finished transfer.
    if (!wxPanel::TransferDataFromWindow())
        return false;
    // Called on every successful transfer, whether or not a box was changed.
    m_host.ApplyDrawingOption();
    return true;
}
