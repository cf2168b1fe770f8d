/*
 * Edits the list of sounds in the settings, one selected event at a time. The list box shows the
 * sounds in the order of m_sounds, so a row number is also the index of its sound, and
 * GetSelectedSound relies on that. Choosing a row sends control through ShowSelectedSound, which
 * copies the sound into the fields below. The enable box and the file button write to the selected
 * sound at once, while the box for all sound goes through a validator and waits for the dialog's
 * transfer.
 */
#include "dialogs/SoundSettingsDialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

#include <algorithm>
#include <wx/gdicmn.h>

#include "platform/ControlHelp.h"
#include "platform/ProgramPath.h"
#include "settings/Settings.h"

wxIMPLEMENT_CLASS(klSoundSettingsDialog, wxPanel);

namespace {

constexpr int kEventNameId = 2100;
constexpr int kFileNameId = 2101;
constexpr int kEventsId = 2102;
constexpr int kSoundsEnabledId = 2103;
constexpr int kEventEnabledId = 2104;
constexpr int kChooseFileId = 2105;
constexpr int kPreviewId = 2106;
/// Room around a row of text in the list, in device-independent pixels.
constexpr int kRowPadding = 8;

}  // namespace

klSoundSettingsDialog::klSoundSettingsDialog(wxWindow* parent, klSettings& settings)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER, "panel"),
      m_settings(settings)
{
    SetHelpText(_("The sound settings dialog allows you to choose and disable the sounds that the program uses."));
    auto* column = new wxBoxSizer(wxVERTICAL);

    // This box needs no handler: the validator moves its value both ways during the page's
    // transfers.
    auto* soundsOn = new wxCheckBox(this, kSoundsEnabledId, _("Enable sound"), wxDefaultPosition, wxDefaultSize, 0,
                                    wxGenericValidator(&settings.m_soundsEnabled));
    klExplain(soundsOn, _("Check this to enable sound support, clear to disable sound support."),
              _("Enable or disable sound support."));
    column->Add(soundsOn, wxSizerFlags().Border(wxALL, 5));

    column->Add(new wxStaticText(this, wxID_STATIC, _("Events:")), wxSizerFlags().Border(wxLEFT | wxRIGHT, 5));
    // The list must stay unsorted. A sorted style would move the rows away from their indexes in
    // m_sounds, and edits would land on the wrong sound.
    m_events = new wxListBox(this, kEventsId, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxLB_SINGLE);
    klExplain(m_events, _("Select one of these events to preview or edit its sound."),
              _("Select an event to preview or edit its sound."));
    column->Add(m_events, wxSizerFlags(1).Expand().Border(wxALL, 5));

    auto* grid = new wxFlexGridSizer(2, wxSize(5, 5));
    grid->AddGrowableCol(1);
    grid->Add(new wxStaticText(this, wxID_STATIC, _("Event name:")), wxSizerFlags().CentreVertical());
    m_eventName = new wxTextCtrl(this, kEventNameId, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
    klExplain(m_eventName, _("Displays the event name for the selected sound."),
              _("The event name for the selected sound."));
    grid->Add(m_eventName, wxSizerFlags().Expand());

    // An empty cell under the labels, so that the check box falls into the second column, in line
    // with the text fields.
    grid->AddSpacer(0);
    // It has no validator because it stands for whichever sound is selected; ShowSelectedSound
    // sets it and OnEnableEvent reads it.
    m_enabled = new wxCheckBox(this, kEventEnabledId, _("Enable"));
    klExplain(m_enabled, _("Check this to enable the selected event, clear to disable it."),
              _("Enable or disable the selected event."));
    grid->Add(m_enabled);

    grid->Add(new wxStaticText(this, wxID_STATIC, _("Filename:")), wxSizerFlags().CentreVertical());
    auto* fileRow = new wxBoxSizer(wxHORIZONTAL);
    m_fileName = new wxTextCtrl(this, kFileNameId, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
    klExplain(m_fileName, _("Displays the filename for the selected event."),
              _("Displays the filename for the selected event."));
    fileRow->Add(m_fileName, wxSizerFlags(1).CentreVertical());
    auto* choose = new wxButton(this, kChooseFileId, _("..."), wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    klExplain(choose, _("Press this to choose a wave filename for the selected event."),
              _("Choose a sound for the selected event."));
    fileRow->Add(choose, wxSizerFlags().CentreVertical().Border(wxLEFT, 5));
    auto* preview = new wxButton(this, kPreviewId, _(">"), wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    klExplain(preview, _("Press this to hear the sound for the selected event."),
              _("Preview the sound for the selected event."));
    fileRow->Add(preview, wxSizerFlags().CentreVertical().Border(wxLEFT, 5));
    grid->Add(fileRow, wxSizerFlags().Expand());
    column->Add(grid, wxSizerFlags().Expand().Border(wxALL, 5));
    SetSizer(column);

    Bind(wxEVT_LISTBOX, &klSoundSettingsDialog::OnSelectEvent, this, kEventsId);
    Bind(wxEVT_CHECKBOX, &klSoundSettingsDialog::OnEnableEvent, this, kEventEnabledId);
    Bind(wxEVT_BUTTON, &klSoundSettingsDialog::OnChooseFile, this, kChooseFileId);
    Bind(wxEVT_BUTTON, &klSoundSettingsDialog::OnPreview, this, kPreviewId);
}

bool klSoundSettingsDialog::TransferDataToWindow()
{
    // The base class runs the validators, which here sets the box for all sound. The sound list
    // has none and is filled by hand below.
    if (!wxPanel::TransferDataToWindow())
        return false;
    // The page is filled more than once, so the old rows must go first or each event would be
    // listed again.
    m_events->Clear();
    for (const auto& sound : m_settings.m_sounds)
        m_events->Append(wxGetTranslation(sound->GetEventName()));
    if (!m_events->IsEmpty())
        m_events->SetSelection(0);
    FitToSounds();
    // Selecting a row from code sends no event, so OnSelectEvent does not run and the fields have
    // to be filled here. With no sounds they end up blank.
    ShowSelectedSound();
    return true;
}

void klSoundSettingsDialog::FitToSounds()
{
    // Every event in sight without scrolling; a GTK row is taller than its text.
    const int rowHeight = GetCharHeight() + FromDIP(kRowPadding);
    // With a character height of 16 and a padding of 8, ten events give 10 * 24 + 8 = 248. The
    // width of -1 leaves the width to the sizer.
    m_events->SetMinClientSize(wxSize(-1, int(m_events->GetCount()) * rowHeight + FromDIP(kRowPadding)));
    // Wide enough for the wave files' whole paths, up to half the screen's width.
    int widest = 0;
    for (const auto& sound : m_settings.m_sounds)
        widest = std::max(widest, m_fileName->GetTextExtent(sound->GetFileName()).x);
    const int limit = wxGetDisplaySize().x / 2;
    // On a screen 1920 wide the limit is 960. With characters 8 wide, a longest path of 700 gives
    // 732, while one of 1200 is held to 960.
    m_fileName->SetMinSize(wxSize(std::min(widest + 4 * GetCharWidth(), limit), -1));
}

// The settings' list keeps ownership, so callers must not delete the result. Null means that no
// row is selected or that the row has no sound behind it, and each caller has to allow for it.
klSound* klSoundSettingsDialog::GetSelectedSound() const
{
    const int index = m_events->GetSelection();
    const klSoundList& sounds = m_settings.m_sounds;
    if (index == wxNOT_FOUND || index >= int(sounds.size()))
        return nullptr;
    return sounds[index].get();
}

void klSoundSettingsDialog::ShowSelectedSound()
{
    const klSound* sound = GetSelectedSound();
    // Neither SetValue on a check box nor ChangeValue on a text field sends an event, so showing a
    // sound does not trigger OnEnableEvent and write back to it.
    m_enabled->SetValue(sound && sound->IsEnabled());
    m_eventName->ChangeValue(sound ? wxGetTranslation(sound->GetEventName()) : wxString());
    m_fileName->ChangeValue(sound ? sound->GetFileName() : wxString());
    // A path too long for the field still shows its end, the wave file's name.
    m_fileName->SetInsertionPointEnd();
}

void klSoundSettingsDialog::OnSelectEvent(wxCommandEvent&)
{
    ShowSelectedSound();
}

void klSoundSettingsDialog::OnEnableEvent(wxCommandEvent&)
{
    // The change goes into the sound straight away. Waiting would lose it, as the box is
    // overwritten when another row is selected.
    if (klSound* sound = GetSelectedSound())
        sound->Enable(m_enabled->GetValue());
}

void klSoundSettingsDialog::OnChooseFile(wxCommandEvent&)
{
    klSound* sound = GetSelectedSound();
    if (!sound)
        return;
    const wxFileName current(sound->GetFileName());
    // A stored name without a folder, such as "click.wav", opens the chooser in the program's
    // "sounds" folder; one with a path opens it in that path's folder.
    const wxString folder = current.GetPath().empty() ? klMakeProgramPath(m_settings.m_programDir, "sounds") : current.GetPath();
    const wxString path = wxFileSelector(_("Choose a sound file"), folder, current.GetFullName(), "wav", "*.wav",
                                         wxFD_OPEN, this);
    // The path is empty when the player cancels. The chooser is not asked to insist on an existing
    // file, so a typed name is checked here, and the old sound stays if there is no such file.
    if (path.empty() || !wxFileName::FileExists(path))
        return;
    sound->SetFileName(path);  // releases the old wave
    ShowSelectedSound();
    // Loading has to follow SetFileName, so that the new file is the one read. The result is not
    // looked at here; OnPreview tries again if the sound is still not loaded.
    sound->Load();
}

void klSoundSettingsDialog::OnPreview(wxCommandEvent&)
{
    klSound* sound = GetSelectedSound();
    if (!sound)
        return;
    if (!sound->IsLoaded())
        sound->Load();
    // Asked a second time because Load may have failed, in which case the preview stays silent.
    if (sound->IsLoaded())
        sound->Play(false);
}
