/*
 * Sets up a new puzzle on the live settings, with a preview and piece count that follow along. The
 * handlers of the puzzle set, puzzle size and piece size write to the settings at once and then
 * call UpdatePreview. Edge style, layout, timer mode and duration are bound to their settings and
 * written when the dialog is accepted. Cancel therefore copies back the whole settings object
 * saved on opening.
 */
#include "dialogs/PuzzlePropertiesDialog.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/display.h>
#include <wx/numformatter.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/utils.h>
#include <wx/valgen.h>

#include "dialogs/DialogButtons.h"
#include "dialogs/TextChoiceValidator.h"
#include "dialogs/PuzzlePreviewPanel.h"
#include "dialogs/SettingsChoices.h"
#include "library/PuzzleSets.h"
#include "model/NewPuzzle.h"
#include "platform/ControlHelp.h"
#include "platform/ProgramPath.h"

// The controls keep pointers into settings, and library is held by reference, so both must outlive
// the dialog. m_savedSettings is copied in the initialiser list, before any control is filled, so
// it holds the state Cancel returns to.
klPuzzlePropertiesDialog::klPuzzlePropertiesDialog(const wxString& picturePath, klSettings& settings,
                                                   const klPuzzleSets& library, klShowHelpFunction showHelp,
                                                   wxWindow* parent, wxWindowID id, const wxString& title,
                                                   const wxPoint& pos, const wxSize& size, long style)
    : m_settings(settings),
      m_library(library),
      m_showHelp(std::move(showHelp)),
      m_savedSettings(m_settings),
      m_preview(wxGetDisplaySize()),
      m_background(klTrayBackground::FromSettings(m_settings, &m_settings.m_theme))
{
    wxBusyCursor busy;
    // Has to be set before Create, which is why the base class is default-constructed: wxWidgets
    // reads this style while making the window.
    SetExtraStyle(GetExtraStyle() | wxWS_EX_CONTEXTHELP);
    Create(parent, id, title, pos, size, style, "dialog");
    m_preview.LoadBackdrop(klMakeProgramPath(m_settings.m_programDir, "preview.png"));
    m_preview.LoadPicture(picturePath, m_settings.m_appDisplayName);
    CreateControls();
    // Loads the controls that carry validators, so they must exist by now; the puzzle set and size
    // lists were filled as they were made.
    TransferDataToWindow();
    UpdatePreview();
    Centre(wxBOTH);
}

void klPuzzlePropertiesDialog::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_panel = new klPuzzlePreviewPanel(this, m_preview, m_background);
    klExplain(m_panel, _("The preview window shows how your puzzle would look in a maximized window."),
              _("The preview window shows how your puzzle would look in a maximized window."));
    column->Add(m_panel, wxSizerFlags().Center().Border(wxALL, 8));

    // Made before the controls it encloses, as wxWidgets asks. UpdatePreview later writes the
    // piece count into its title.
    m_settingsBox = new wxStaticBox(this, kSettingsBoxId, _("Puzzle settings"));
    auto* box = new wxStaticBoxSizer(m_settingsBox, wxVERTICAL);
    auto* grid = new wxFlexGridSizer(2, wxSize(12, 6));
    grid->AddGrowableCol(1);
    AddPuzzleChoices(*grid);
    AddLookChoices(*grid);
    box->Add(grid, wxSizerFlags().Expand().Border(wxALL, 6));
    box->Add(CreateTimerBox(), wxSizerFlags().Expand().Border(wxALL, 6));
    column->Add(box, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, 8));

    column->Add(CreateButtons(), wxSizerFlags().Expand().Border(wxALL, 8));
    // Fits the dialog to its contents, so it must follow the last Add; the constructor centres the
    // dialog once this size is known.
    SetSizerAndFit(column);

    // Events from the child controls travel up to the dialog, and the id picks the sender. Edge
    // style and layout need no handler, as the preview does not depend on them.
    Bind(wxEVT_CHOICE, &klPuzzlePropertiesDialog::OnPuzzleSet, this, kPuzzleSetId);
    Bind(wxEVT_CHOICE, &klPuzzlePropertiesDialog::OnPieceSize, this, kPieceSizeId);
    Bind(wxEVT_CHOICE, &klPuzzlePropertiesDialog::OnPuzzleSize, this, kPuzzleSizeId);
    Bind(wxEVT_UPDATE_UI, &klPuzzlePropertiesDialog::OnUpdateDuration, this, kDurationId);
    Bind(wxEVT_UPDATE_UI, &klPuzzlePropertiesDialog::OnUpdateDuration, this, kDurationLabelId);
    Bind(wxEVT_BUTTON, &klPuzzlePropertiesDialog::OnCancel, this, wxID_CANCEL);
    Bind(wxEVT_BUTTON, &klPuzzlePropertiesDialog::OnHelp, this, wxID_HELP);
}

// These three lists have no validator: they are filled from the settings here, and their handlers
// write each new choice back.
void klPuzzlePropertiesDialog::AddPuzzleChoices(wxSizer& grid)
{
    const wxSizerFlags label = wxSizerFlags().CenterVertical();
    const wxSizerFlags control = wxSizerFlags().Expand();

    grid.Add(new wxStaticText(this, kPuzzleSetLabelId, _("Puzzle set:")), label);
    auto* sets = new wxChoice(this, kPuzzleSetId);
    klFillPuzzleSetChoice(*sets, m_settings, m_library);
    klExplain(sets, _("Allows you to select a puzzle set, determining what piece varieties are available to you."),
              _("Selects a puzzle set."));
    grid.Add(sets, control);

    grid.Add(new wxStaticText(this, kPuzzleSizeLabelId, _("Puzzle size (%):")), label);
    auto* sizes = new wxChoice(this, kPuzzleSizeId);
    klFillPuzzleSizeChoice(*sizes, m_settings);
    klExplain(sizes,
              _("Allows you to set the puzzle size relative to the total screen size, or to select the original "
                "image size."),
              _("Sets the puzzle size relative to the total screen size, or selects the original image size."));
    grid.Add(sizes, control);

    grid.Add(new wxStaticText(this, kPieceSizeLabelId, _("Piece size:")), label);
    // Kept as a member because its entries depend on the puzzle set, so OnPuzzleSet fills it
    // again.
    m_pieceSizes = new wxChoice(this, kPieceSizeId);
    klFillPieceSizeChoice(*m_pieceSizes, m_settings, m_library);
    klExplain(m_pieceSizes, _("Allows you to set the piece size."), _("Sets the piece size."));
    grid.Add(m_pieceSizes, control);
}

void klPuzzlePropertiesDialog::AddLookChoices(wxSizer& grid)
{
    const wxSizerFlags label = wxSizerFlags().CenterVertical();
    const wxSizerFlags control = wxSizerFlags().Expand();

    grid.Add(new wxStaticText(this, wxID_STATIC, _("Edge style:")), label);
    wxChoice* edges = klCreateTextChoice(this, kEdgeStyleId, &m_settings.m_edgeEffect, klEdgeStyleEntries());
    klExplain(edges,
              _("Allows you to choose an edge effect for puzzle pieces: None (no edge), Outline (black outline on "
                "all pieces), Smart Outline (black outline only on unlocked edges)."),
              _("Choose an edge effect for puzzle pieces."));
    grid.Add(edges, control);

    grid.Add(new wxStaticText(this, wxID_STATIC, _("Initial layout:")), label);
    wxChoice* layout = klCreateTextChoice(this, kLayoutId, &m_settings.m_initialLayout, klLayoutEntries());
    klExplain(layout, _("Choose between grid and random piece layout when starting a new puzzle."),
              _("Choose between grid and random piece layout when starting a new puzzle."));
    grid.Add(layout, control);
}

wxSizer* klPuzzlePropertiesDialog::CreateTimerBox()
{
    // The box is named for the whole matter; its first choice is one of the modes.
    auto* title = new wxStaticBox(this, wxID_ANY, wxGETTEXT_IN_CONTEXT("timer box", "Timed play"));
    auto* box = new wxStaticBoxSizer(title, wxHORIZONTAL);
    m_timerMode = klCreateTextChoice(this, kTimerModeId, &m_settings.m_timedPlayMode, klTimerModeEntries());
    klExplain(m_timerMode,
              _("No timer: take as long as you like. Timed play: show current elapsed time. Beat the clock: solve "
                "within the given time limit."),
              _("Choose between no timer, timed play, and beat the clock."));
    box->Add(m_timerMode, wxSizerFlags().CenterVertical().Border(wxALL, 4));
    box->AddStretchSpacer();

    // Has an id of its own so that OnUpdateDuration greys it together with the field.
    box->Add(new wxStaticText(this, kDurationLabelId, _("Duration in minutes:")),
             wxSizerFlags().CenterVertical().Border(wxALL, 4));
    auto* duration = new wxSpinCtrl(this, kDurationId, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                    wxSP_ARROW_KEYS, klMIN_COUNTDOWN_MINUTES, klMAX_COUNTDOWN_MINUTES,
                                    klMIN_COUNTDOWN_MINUTES, "wxSpinCtrl");
    // SetValidator keeps a copy of this temporary. The field starts at the minimum and gets the
    // stored minutes in TransferDataToWindow.
    duration->SetValidator(wxGenericValidator(&m_settings.m_timedPlayDuration));
    klExplain(duration,
              _("Allows you to specify how many minutes you have to solve the puzzle in 'Beat the clock' mode."),
              _("Specify your 'Beat the clock' time limit."));
    box->Add(duration, wxSizerFlags().CenterVertical().Border(wxALL, 4));
    return box;
}

wxSizer* klPuzzlePropertiesDialog::CreateButtons()
{
    // OK needs no handler here: wxDialog's own validates, transfers the bound controls and closes.
    return klCreateDialogButtons(this, _("&Create Puzzle"), _("Creates the puzzle."), _("Abandons creation of the puzzle."));
}

void klPuzzlePropertiesDialog::UpdatePreview()
{
    // SetPuzzle comes first because GetPieceCount works from what it stores. With no edge set for
    // this choice the count is -1 and the title stays as it is.
    m_preview.SetPuzzle(m_settings.m_puzzleSize, m_library.FindEdgeSet(m_settings.m_puzzleSet, m_settings.m_pieceSize));
    const int count = m_preview.GetPieceCount();
    if (count >= 0) {
        // TRANSLATORS: %s is the number of pieces, written as the player's locale writes numbers.
        const wxString title = wxPLURAL("Puzzle settings: %s piece", "Puzzle settings: %s pieces", count);
        // The number goes in as text to get the locale's thousands separator, 1200 becoming
        // "1,200" in English; the plural form is chosen from the int.
        m_settingsBox->SetLabel(wxString::Format(title, wxNumberFormatter::ToString(long(count))));
        m_settingsBox->Refresh();
    }
    m_panel->Refresh();
}

void klPuzzlePropertiesDialog::OnPuzzleSet(wxCommandEvent& event)
{
    klChoosePuzzleSet(m_settings, event.GetSelection(), m_library);
    // A set without the current piece size takes its first one.
    klFillPieceSizeChoice(*m_pieceSizes, m_settings, m_library);
    // Comes last because a new set can bring a new piece size, and the edge set is looked up by
    // both.
    UpdatePreview();
}

void klPuzzlePropertiesDialog::OnPieceSize(wxCommandEvent& event)
{
    klChoosePieceSize(m_settings, event.GetSelection(), m_library);
    UpdatePreview();
}

void klPuzzlePropertiesDialog::OnPuzzleSize(wxCommandEvent& event)
{
    // The first entry is "Original size"; the others are percentages.
    long percent = -1;
    // The index is tested first, so entry 0 is not parsed. A later entry reading "80" stores 80;
    // text that is not a number falls back to -1.
    if (event.GetSelection() > 0 && event.GetString().ToLong(&percent))
        m_settings.m_puzzleSize = int(percent);
    else
        m_settings.m_puzzleSize = -1;
    UpdatePreview();
}

void klPuzzlePropertiesDialog::OnUpdateDuration(wxUpdateUIEvent& event)
{
    // Runs for both the field and its label. The comparison uses the untranslated entry, so it
    // holds in any language.
    event.Enable(klGetSelectedEntry(m_timerMode) == "Beat the clock");
}

void klPuzzlePropertiesDialog::OnCancel(wxCommandEvent& event)
{
    // Escape and the title bar's close button arrive here too, as wxDialog turns them into a
    // Cancel click.
    m_settings = m_savedSettings;
    event.Skip();  // the library's own cancel ends the dialog
}

void klPuzzlePropertiesDialog::OnHelp(wxCommandEvent&)
{
    m_showHelp("Puzzle properties dialog");
}
