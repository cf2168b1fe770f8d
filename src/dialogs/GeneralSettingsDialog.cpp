/*
 * Builds a page whose controls are tied to fields of the settings object by generic validators, so
 * no code here copies single values. TransferDataToWindow fills the controls from those fields,
 * and TransferDataFromWindow writes them back and then applies the tool tip choice to the running
 * program. The validators keep plain pointers into the settings, which must therefore outlive the
 * page. Until the transfer back, edits live only in the controls.
 */
#include "dialogs/GeneralSettingsDialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dirdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tooltip.h>
#include <wx/valgen.h>

#include "platform/ControlHelp.h"
#include "settings/Settings.h"

// Supplies the class information for wxWidgets' own run-time type checks; it goes with
// wxDECLARE_CLASS in the header. The class cannot be created by name, since its constructor needs
// arguments.
wxIMPLEMENT_CLASS(klGeneralSettingsDialog, wxPanel);

namespace {

constexpr int kPageId = 507;
constexpr int kUserNameId = 522;
constexpr int kPhotosFolderId = 2205;
constexpr int kChoosePhotosFolderId = 2206;

}  // namespace

klGeneralSettingsDialog::klGeneralSettingsDialog(wxWindow* parent, klSettings& settings)
    : wxPanel(parent, kPageId, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER, "panel"),
      m_settings(settings)
{
    SetHelpText(_("The general settings dialog allows you to adjust a variety of settings."));
    auto* column = new wxBoxSizer(wxVERTICAL);

    auto* nameRow = new wxBoxSizer(wxHORIZONTAL);
    nameRow->Add(new wxStaticText(this, wxID_STATIC, _("User name:")), wxSizerFlags().CentreVertical().Border(wxRIGHT, 5));
    // The field starts empty because its validator supplies the text when the data is transferred
    // to the window. FromDIP adapts the width of 200 to the screen's resolution, and -1 leaves the
    // height to the control.
    auto* name = new wxTextCtrl(this, kUserNameId, wxString(), wxDefaultPosition, FromDIP(wxSize(200, -1)), 0,
                                wxGenericValidator(&settings.m_userName));
    klExplain(name, _("The current user name, used when showing scores."), _("Enter your name here."));
    nameRow->Add(name, wxSizerFlags(1).CentreVertical());
    column->Add(nameRow, wxSizerFlags().Expand().Border(wxALL, 5));

    // One row for each check box, shown in this order. A further yes-or-no setting needs only a
    // row with an unused id and the address of its bool, with no handler. wxTRANSLATE merely marks
    // the texts for the catalogue; the loop below looks up the translations when the page is
    // built.
    const struct {
        int id;
        const char* label;
        bool* setting;
        const char* help;
        const char* tip;
    } checks[] = {
        {2200, wxTRANSLATE("Splash screen on startup"), &settings.m_showSplashScreen,
         wxTRANSLATE("If checked, a promotional screen will be shown briefly on startup."),
         wxTRANSLATE("Show or hide the startup splash screen.")},
        {2202, wxTRANSLATE("Load last puzzle on startup"), &settings.m_loadLastPuzzle,
         wxTRANSLATE("If checked, the last saved puzzle will be loaded on startup."),
         wxTRANSLATE("Load the last puzzle on startup.")},
        {2203, wxTRANSLATE("Prompt to confirm Restart Puzzle command"), &settings.m_showRestartDialog,
         wxTRANSLATE("If checked, you will be asked to confirm if you wish to restart a puzzle."),
         wxTRANSLATE("Confirm puzzle restarts.")},
        {2201, wxTRANSLATE("Always save puzzle as JPEG"), &settings.m_saveAsJPEG,
         wxTRANSLATE("If checked, a puzzle created from a non-JPEG image will be saved in the puzzle file as JPEG "
                     "to save space. Otherwise, it will remain in its original format."),
         wxTRANSLATE("Save all puzzles in JPEG format to save space.")},
        {2207, wxTRANSLATE("Show tooltips"), &settings.m_showToolTips,
         wxTRANSLATE("If checked, popup tooltips will be shown in dialogs."),
         wxTRANSLATE("Show popup tooltips (such as this one) in dialogs.")},
        {2208, wxTRANSLATE("Keep a recovery copy while playing"), &settings.m_keepRecoveryCopy,
         wxTRANSLATE("If checked, the puzzle you are playing is copied after every change, so that you can "
                     "continue it if Mosaiko is not closed properly."),
         wxTRANSLATE("Keep a copy of the puzzle in case Mosaiko is not closed properly.")},
    };
    for (const auto& check : checks) {
        // The validator copies the pointer, not the row, so it stays valid after this local table
        // is gone.
        auto* box = new wxCheckBox(this, check.id, wxGetTranslation(check.label), wxDefaultPosition, wxDefaultSize, 0,
                                   wxGenericValidator(check.setting));
        klExplain(box, wxGetTranslation(check.help), wxGetTranslation(check.tip));
        column->Add(box, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP, 5));
    }

    auto* folderRow = new wxBoxSizer(wxHORIZONTAL);
    folderRow->Add(new wxStaticText(this, wxID_STATIC, _("My Photos folder:")),
                   wxSizerFlags().CentreVertical().Border(wxRIGHT, 5));
    // The width of 80 is only a minimum: the row expands with the page and the field takes the
    // spare room. The pointer is kept because the folder chooser reads and fills this field.
    m_photosFolder = new wxTextCtrl(this, kPhotosFolderId, wxString(), wxDefaultPosition, FromDIP(wxSize(80, -1)), 0,
                                    wxGenericValidator(&settings.m_myPhotosDir));
    klExplain(m_photosFolder, _("The location of the My Photos folder."), _("The location of the My Photos folder."));
    folderRow->Add(m_photosFolder, wxSizerFlags(1).CentreVertical());
    auto* choose = new wxButton(this, kChoosePhotosFolderId, _("..."), wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    klExplain(choose, _("Click to choose the location of the My Photos folder."),
              _("Click to browse for the My Photos folder."));
    folderRow->Add(choose, wxSizerFlags().CentreVertical().Border(wxLEFT, 5));
    column->Add(folderRow, wxSizerFlags().Expand().Border(wxALL, 5));
    // The button's event travels up to the page, and the id limits the handler to this one button.
    Bind(wxEVT_BUTTON, &klGeneralSettingsDialog::OnChoosePhotosFolder, this, kChoosePhotosFolderId);

    SetSizer(column);
}

bool klGeneralSettingsDialog::TransferDataFromWindow()
{
    // The base call must come first, since it is what moves the check box into m_showToolTips;
    // read earlier, the field would still hold the previous choice. If it fails, the tool tips are
    // left as they were.
    if (!wxPanel::TransferDataFromWindow())
        return false;
    g_ShowToolTips = m_settings.m_showToolTips;
    // Enable acts on the whole program, so the change also reaches windows that are already open.
    wxToolTip::Enable(g_ShowToolTips);
    return true;
}

void klGeneralSettingsDialog::OnChoosePhotosFolder(wxCommandEvent&)
{
    // The chooser opens at the folder now typed in the field, even if that is not yet in the
    // settings. The result goes into the field alone and follows the same path to the settings as
    // typed text; cancelling changes nothing.
    wxDirDialog dialog(this, _("Choose the My Photos folder"), m_photosFolder->GetValue());
    if (dialog.ShowModal() == wxID_OK)
        m_photosFolder->SetValue(dialog.GetPath());
}
