/*
 * Builds the page that edits the puzzle settings held by its host. The puzzle set, puzzle size and
 * piece size go into those settings as soon as they are chosen, while the other controls wait for
 * TransferDataFromWindow. That method also compares old and new values and tells the host what to
 * apply. TransferDataToWindow has to run before the page is used, because the constructor leaves
 * the puzzle set and size lists empty. A style picked for the background shows on the button first
 * and reaches the settings only with the transfer.
 */
#include "dialogs/PuzzleSettingsDialog.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/valgen.h>

#include "dialogs/BackgroundButton.h"
#include "dialogs/SettingsChoices.h"
#include "dialogs/SettingsHost.h"
#include "dialogs/TextChoiceValidator.h"
#include "model/NewPuzzle.h"
#include "platform/ControlHelp.h"
#include "settings/Settings.h"

// Gives the class wxWidgets' run-time type information, without creation by name, which would need
// a default constructor; this one needs a host.
wxIMPLEMENT_CLASS(klPuzzleSettingsDialog, wxPanel);

namespace {

constexpr int kPageId = 508;
// The ids 804 to 811, 2001 and 2005 equal those klPuzzlePropertiesDialog gives its matching
// controls. The handlers are bound by id, so each must stay unique on the page.
constexpr int kPuzzleSetId = 804;
constexpr int kPuzzleSizeId = 805;
constexpr int kPieceSizeId = 806;
constexpr int kTimedPlayModeId = 810;
constexpr int kMinutesId = 811;
constexpr int kEdgeStyleId = 2001;
constexpr int kBackgroundStyleId = 2002;
constexpr int kBackgroundButtonId = 2003;
constexpr int kInitialLayoutId = 2005;
constexpr int kPieceLookId = 2008;
constexpr int kSnapDistanceId = 2009;

}  // namespace

// Validators keep the addresses of fields in the host's settings, so that object must stay in
// place as long as the page lives. Rows appear in the order they are added here, a label in column
// 0 and its control in column 1, which takes the spare width.
klPuzzleSettingsDialog::klPuzzleSettingsDialog(wxWindow* parent, klSettingsHost& host)
    : wxPanel(parent, kPageId, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER, "panel"),
      m_host(host)
{
    klSettings& settings = host.GetSettings();
    SetHelpText(_("The puzzle settings dialog allows you to adjust settings relating to puzzles."));
    auto* grid = new wxFlexGridSizer(2, wxSize(5, 5));
    grid->AddGrowableCol(1);

    // Created empty, like the next two lists; FillSizeChoices supplies the entries at each
    // transfer to the window.
    m_puzzleSet = AddChoice(grid, kPuzzleSetId, _("Puzzle set:"),
                            _("Allows you to select a puzzle set, determining what piece varieties are available to you."),
                            _("Allows you to select a puzzle set."));
    m_puzzleSize = AddChoice(grid, kPuzzleSizeId, _("Puzzle size:"),
                             _("Allows you to set the puzzle size relative to the total screen size, or to select the "
                               "original image size."),
                             _("Sets the puzzle size relative to the total screen size, or selects the original image "
                               "size."));
    m_pieceSize = AddChoice(grid, kPieceSizeId, _("Piece size:"), _("Allows you to set the piece size."),
                            _("Sets the piece size."));
    AddTextChoice(grid, kEdgeStyleId, _("Edge style:"),
                  klEdgeStyleEntries(),
                  &settings.m_edgeEffect,
                  _("Allows you to choose an edge effect for puzzle pieces: None (no edge), Outline (black outline on "
                    "all pieces), Smart Outline (black outline only on unlocked edges)."),
                  _("Choose an edge effect for puzzle pieces."));
    // wxTRANSLATE marks the words for translation but leaves them in English, so the stored
    // setting does not change with the language.
    AddTextChoice(grid, kPieceLookId, _("Piece look:"),
                  klTextChoiceEntries({wxTRANSLATE("Classic"), wxTRANSLATE("Printed")}),
                  &settings.m_pieceLook,
                  _("Allows you to choose how puzzle pieces look: Classic (crisp edges, as in earlier versions), "
                    "Printed (smooth edges, a soft bevel and a shadow, like the pieces of a printed jigsaw)."),
                  _("Choose how puzzle pieces look."));
    AddSnapDistance(grid);

    // AddTextChoice puts the mode into this row and the row into the grid, so the minutes field
    // added afterwards stands to the right of the mode.
    auto* timerRow = new wxBoxSizer(wxHORIZONTAL);
    m_timedPlayMode = AddTextChoice(grid, kTimedPlayModeId, _("Timed play mode:"),
                                    klTimerModeEntries(),
                                    &settings.m_timedPlayMode,
                                    _("No timer: take as long as you like. Timed play: show current elapsed time. Beat "
                                      "the clock: solve within the given time limit."),
                                    _("Choose between no timer, timed play, and beat the clock."), timerRow);
    m_minutes = new wxSpinCtrl(this, kMinutesId, wxString(), wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS,
                               klMIN_COUNTDOWN_MINUTES, klMAX_COUNTDOWN_MINUTES, settings.m_timedPlayDuration);
    m_minutes->SetValidator(wxGenericValidator(&settings.m_timedPlayDuration));
    klExplain(m_minutes,
              _("Allows you to specify how many minutes you have to solve the puzzle in 'Beat the clock' mode."),
              _("Specify your 'Beat the clock' time limit."));
    timerRow->Add(m_minutes, wxSizerFlags().CentreVertical().Border(wxLEFT, 5));

    AddTextChoice(grid, kInitialLayoutId, _("Initial layout:"), klLayoutEntries(),
                  &settings.m_initialLayout,
                  _("Choose between grid and random piece layout when starting a new puzzle."),
                  _("Choose between grid and random piece layout when starting a new puzzle."));

    auto* backgroundRow = new wxBoxSizer(wxHORIZONTAL);
    m_backgroundStyle = AddTextChoice(grid, kBackgroundStyleId, _("Background style:"),
                                      klTextChoiceEntries(
                                          {wxTRANSLATE("Bitmap"), wxTRANSLATE("Color"), wxTRANSLATE("Theme")}),
                                      &settings.m_backgroundStyle,
                                      _("Choose between a plain colour, a tile bitmap, or a theme for the puzzle "
                                        "background."),
                                      _("Choose a style for the puzzle background."), backgroundRow);
    // Takes its height from the style choice beside it, which must therefore exist already;
    // FromDIP scales the width to the display's resolution.
    m_background = new klBackgroundButton(this, kBackgroundButtonId,
                                          wxSize(FromDIP(48), m_backgroundStyle->GetBestSize().y),
                                          settings);
    klExplain(m_background, _("Click on this to choose a new background colour, bitmap or theme."),
              _("Click to choose a new background colour, bitmap or theme."));
    backgroundRow->Add(m_background, wxSizerFlags(1).Expand().Border(wxLEFT, 5));

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(grid, wxSizerFlags().Expand().Border(wxALL, 5));
    SetSizer(column);

    // Only choices with an immediate effect are bound. The edge style, piece look and layout rely
    // on their validators alone.
    Bind(wxEVT_CHOICE, &klPuzzleSettingsDialog::OnPuzzleSet, this, kPuzzleSetId);
    Bind(wxEVT_CHOICE, &klPuzzleSettingsDialog::OnPuzzleSize, this, kPuzzleSizeId);
    Bind(wxEVT_CHOICE, &klPuzzleSettingsDialog::OnPieceSize, this, kPieceSizeId);
    Bind(wxEVT_CHOICE, &klPuzzleSettingsDialog::OnTimedPlayMode, this, kTimedPlayModeId);
    Bind(wxEVT_CHOICE, &klPuzzleSettingsDialog::OnBackgroundStyle, this, kBackgroundStyleId);
}

void klPuzzleSettingsDialog::AddSnapDistance(wxSizer* grid)
{
    klSettings& settings = m_host.GetSettings();
    auto* distance = new wxSpinCtrl(this, kSnapDistanceId, wxString(), wxDefaultPosition, wxDefaultSize,
                                    wxSP_ARROW_KEYS, klSettings::kMinSnapDistance, klSettings::kMaxSnapDistance,
                                    settings.m_snapDistance);
    distance->SetValidator(wxGenericValidator(&settings.m_snapDistance));
    klExplain(distance,
              _("Allows you to set how near, in pixels, a dropped piece must come to its place beside a neighbour "
                "to snap into place and connect. The usual distance is 10; a larger one forgives a less steady "
                "hand."),
              _("How near a dropped piece must come to its place to snap."));
    // Fills the two grid cells by hand, because the second holds the field together with its unit,
    // an arrangement PlaceChoice does not offer.
    grid->Add(new wxStaticText(this, wxID_STATIC, _("Snap distance:")), wxSizerFlags().CentreVertical());
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(distance, wxSizerFlags().CentreVertical());
    row->Add(new wxStaticText(this, wxID_STATIC, _("pixels")), wxSizerFlags().CentreVertical().Border(wxLEFT, 5));
    grid->Add(row, wxSizerFlags().Expand());
}

wxChoice* klPuzzleSettingsDialog::AddChoice(wxSizer* grid, int id, const wxString& label, const wxString& help,
                                            const wxString& tip, wxSizer* row)
{
    return PlaceChoice(grid, new wxChoice(this, id), label, help, tip, row);
}

// Adds exactly two cells to the grid, the label and then the choice, so the two columns stay in
// step. If row is given, the choice goes to its front and the row becomes the second cell. The
// grid then owns the row, so a row may be passed only once.
wxChoice* klPuzzleSettingsDialog::PlaceChoice(wxSizer* grid, wxChoice* choice, const wxString& label,
                                              const wxString& help, const wxString& tip, wxSizer* row)
{
    grid->Add(new wxStaticText(this, wxID_STATIC, label), wxSizerFlags().CentreVertical());
    klExplain(choice, help, tip);
    if (row) {
        row->Insert(0, choice, wxSizerFlags().CentreVertical());
        grid->Add(row, wxSizerFlags().Expand());
    } else {
        grid->Add(choice, wxSizerFlags().Expand());
    }
    return choice;
}

wxChoice* klPuzzleSettingsDialog::AddTextChoice(wxSizer* grid, int id, const wxString& label,
                                                const wxArrayString& entries, wxString* setting, const wxString& help,
                                                const wxString& tip, wxSizer* row)
{
    return PlaceChoice(grid, klCreateTextChoice(this, id, setting, entries), label, help, tip, row);
}

bool klPuzzleSettingsDialog::TransferDataToWindow()
{
    if (!wxPanel::TransferDataToWindow())
        return false;
    // The base call has run the validators by now; what follows covers the controls without one.
    // EnableMinutes and m_shownStyle read selections those validators set, so they cannot come
    // earlier. Setting a selection from code sends no choice event, hence the direct call to
    // EnableMinutes.
    FillSizeChoices();
    EnableMinutes();
    m_background->LoadFrom(m_host.GetSettings(), m_host.GetSettings().m_backgroundStyle);
    m_shownStyle = m_backgroundStyle->GetSelection();
    return true;
}

bool klPuzzleSettingsDialog::TransferDataFromWindow()
{
    klSettings& settings = m_host.GetSettings();
    // Copies, not references: the base transfer below overwrites the style and look in place, and
    // the old values are needed for the comparisons.
    const wxColour colour = settings.m_backgroundColour;
    const wxString style = settings.m_backgroundStyle;
    const wxString bitmap = settings.m_backgroundBitmap;
    const wxString theme = settings.m_themeFilename;
    const wxString look = settings.m_pieceLook;

    if (!wxPanel::TransferDataFromWindow())
        return false;
    // Stored before the comparison below, so that what the button writes counts as a change.
    m_background->StoreInto(settings);
    // A theme style without a theme would show a plain grey tray and a message at every start.
    if (settings.m_backgroundStyle == "Theme" && !m_background->HasTheme())
        settings.m_backgroundStyle = style != "Theme" ? style : wxString("Color");

    // Worked out after the fallback above. If "Bitmap" was stored and "Theme" is picked without a
    // theme, the style returns to "Bitmap" and counts as unchanged; if "Theme" was stored, it
    // becomes "Color" and the host applies it.
    const bool changed = settings.m_backgroundColour != colour || settings.m_backgroundStyle != style ||
                         settings.m_backgroundBitmap != bitmap || settings.m_themeFilename != theme;
    if (changed)
        m_host.ApplyBackground();
    if (settings.m_pieceLook != look)
        m_host.ApplyPieceLook();
    // Called on every successful transfer, unlike the two calls above, which depend on a change.
    m_host.ApplyDrawingOption();
    return true;
}

void klPuzzleSettingsDialog::FillSizeChoices()
{
    klSettings& settings = m_host.GetSettings();
    klFillPuzzleSetChoice(*m_puzzleSet, settings, m_host.GetPuzzleSets());
    klFillPuzzleSizeChoice(*m_puzzleSize, settings);
    // Depends on the puzzle set in the settings, so OnPuzzleSet repeats this step after changing
    // the set.
    klFillPieceSizeChoice(*m_pieceSize, settings, m_host.GetPuzzleSets());
}

void klPuzzleSettingsDialog::EnableMinutes()
{
    // Reads the control and not the setting, which keeps the old mode until the transfer. The
    // comparison is with the untranslated entry.
    m_minutes->Enable(klGetSelectedEntry(m_timedPlayMode) == "Beat the clock");
}

void klPuzzleSettingsDialog::OnPuzzleSet(wxCommandEvent&)
{
    klChoosePuzzleSet(m_host.GetSettings(), m_puzzleSet->GetSelection(), m_host.GetPuzzleSets());
    klFillPieceSizeChoice(*m_pieceSize, m_host.GetSettings(), m_host.GetPuzzleSets());
}

void klPuzzleSettingsDialog::OnPuzzleSize(wxCommandEvent&)
{
    const wxString text = m_puzzleSize->GetStringSelection();
    long percent = -1;
    // "Original size" skips the parsing and leaves percent at -1, while an entry reading "80"
    // gives 80. Text that is neither leaves the setting alone. The comparison uses the translated
    // text, since that is what the list shows.
    if (text != _("Original size") && !text.ToLong(&percent))
        return;
    m_host.GetSettings().m_puzzleSize = int(percent);
}

void klPuzzleSettingsDialog::OnPieceSize(wxCommandEvent&)
{
    klChoosePieceSize(m_host.GetSettings(), m_pieceSize->GetSelection(), m_host.GetPuzzleSets());
}

void klPuzzleSettingsDialog::OnTimedPlayMode(wxCommandEvent&)
{
    EnableMinutes();
}

void klPuzzleSettingsDialog::OnBackgroundStyle(wxCommandEvent&)
{
    const klSettings& settings = m_host.GetSettings();
    // Shows the picked style on the button only; the stored style stays as it is until the
    // transfer.
    m_background->LoadFrom(settings, klGetSelectedEntry(m_backgroundStyle));
    // "Theme" needs a theme: without one the chooser opens at once, and a player who picks none
    // keeps the style shown before.
    if (m_background->GetKind() == klBackgroundButton::kTheme && !m_background->HasTheme() &&
        !m_background->ChooseTheme()) {
        // With "Color" shown before, picking "Theme" and then no theme selects "Color" again.
        // SetSelection sends no event, so this handler is not re-entered, and the button has to be
        // reloaded by hand.
        m_backgroundStyle->SetSelection(m_shownStyle);
        m_background->LoadFrom(settings, klGetSelectedEntry(m_backgroundStyle));
        return;
    }
    // Moves on only once the new style stands, so that a later refused theme returns to this one.
    m_shownStyle = m_backgroundStyle->GetSelection();
}
