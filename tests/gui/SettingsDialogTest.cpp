// The settings dialog as the player meets it: opened from the View menu or a tray's menu, edited,
// and closed with OK or Cancel.

#include <dlfcn.h>
#include <functional>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/colordlg.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dirctrl.h>
#include <wx/fileconf.h>
#include <wx/ffile.h>
#include <wx/filedlg.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stopwatch.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "../unit/TempDir.h"
#include "GameTest.h"
#include "PuzzleGameTest.h"
#include "app/App.h"
#include "browser/FileBrowserDialog.h"
#include "browser/FileBrowserWindow.h"
#include "dialogs/BackgroundButton.h"
#include "dialogs/RestartDialog.h"
#include "dialogs/SettingsDialog.h"
#include "dialogs/SettingsDialogSize.h"
#include "dialogs/SettingsHost.h"
#include "play/CommandIds.h"
#include "frame/MainFrame.h"
#include "platform/SisterIni.h"
#include "play/PuzzleCanvas.h"

namespace {

// The values are the page numbers of the notebook and go straight to SetSelection, so they must
// follow the order of the tabs. One test loops from kGeneral to kPerformance and needs these to
// stay first and last.
enum Page { kGeneral, kPuzzle, kSounds, kPerformance };

// Searches the whole tree of child windows, so it also finds controls on pages that are not shown.
// A missing id, or a control of another class, gives null with a failure that names the id. The
// check is not fatal because a fatal one needs a function that returns nothing.
template <class T>
T* Find(wxWindow& dialog, int id)
{
    auto* control = wxDynamicCast(dialog.FindWindow(id), T);
    EXPECT_TRUE(control) << "no control " << id;
    return control;
}

// What a click on a button does, without the pointer.
void Press(wxWindow& dialog, int id)
{
    wxWindow* button = dialog.FindWindow(id);
    ASSERT_TRUE(button) << id;
    // The event starts at the button and travels up to the dialog, so handlers bound on either see
    // it. Processing is immediate: when this returns, the handlers have run and a dialog that
    // closes on the button is closed.
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
}

// What picking an entry of a drop-down list does.
void Choose(wxChoice& choice, int index)
{
    // Setting the selection sends no event, so one is built by hand. It carries both the index and
    // the text, as a handler may read either.
    choice.SetSelection(index);
    wxCommandEvent event(wxEVT_CHOICE, choice.GetId());
    event.SetEventObject(&choice);
    event.SetInt(index);
    event.SetString(choice.GetString(index));
    choice.ProcessWindowEvent(event);
}

// What picking a colour in GTK's colour dialog does: the dialog reports the colour its GTK
// colour selection holds when it closes with OK, so the colour goes there, through GTK itself.
void PickColour(wxColourDialog& dialog, const wxColour& colour)
{
    // Has the layout of GdkRGBA: four doubles from 0 to 1 in this order. It is passed to GTK by
    // address, so neither the order nor the type may change.
    struct Rgba {
        double red, green, blue, alpha;
    };
    using GetSelection = void* (*)(void*);
    using SetRgba = void (*)(void*, const Rgba*);
    // Looks the two functions up by name among the libraries already loaded, so no GTK header is
    // needed. A name that is not found gives null, which is checked before either pointer is
    // called.
    auto selection = reinterpret_cast<GetSelection>(dlsym(RTLD_DEFAULT, "gtk_color_selection_dialog_get_color_selection"));
    auto setRgba = reinterpret_cast<SetRgba>(dlsym(RTLD_DEFAULT, "gtk_color_selection_set_current_rgba"));
    ASSERT_TRUE(selection && setRgba);
    // Channels go from 0..255 to 0..1: the colour 10, 200, 30 becomes about 0.039, 0.784, 0.118.
    // Alpha 1 is opaque.
    const Rgba rgba{colour.Red() / 255.0, colour.Green() / 255.0, colour.Blue() / 255.0, 1.0};
    setRgba(selection(dialog.GetHandle()), &rgba);
}

// Sends just the press of the left button, at a point inside the window, straight to its handlers.
// A chooser opened by the press has been answered and closed by the time this returns, so callers
// can check the result at once.
void Click(wxWindow& window)
{
    wxMouseEvent press(wxEVT_LEFT_DOWN);
    press.SetEventObject(&window);
    press.SetPosition(wxPoint(3, 3));
    window.ProcessWindowEvent(press);
}

// Lets a window shown outside a game paint and lay itself out.
void Settle(int milliseconds)
{
    const wxStopWatch clock;
    // Yields again and again, since painting and layout can set off further events. The short
    // sleep keeps the loop from using a whole processor while it waits.
    while (clock.Time() < milliseconds) {
        wxYield();
        wxMilliSleep(5);
    }
}

void Tick(wxCheckBox& box, bool on)
{
    // Setting the value is silent, so the event follows by hand. The new state goes into its
    // integer, which is where IsChecked looks.
    box.SetValue(on);
    wxCommandEvent event(wxEVT_CHECKBOX, box.GetId());
    event.SetEventObject(&box);
    event.SetInt(on);
    box.ProcessWindowEvent(event);
}

}  // namespace

// The dialog on its own: a first run's settings on the installed data, and a host that only
// records what the dialog asks of the game.
class SettingsDialogOnItsOwn : public ::testing::Test, public klSettingsHost
{
protected:
    void SetUp() override
    {
        m_settings.InitDefaultPaths(MOSAIKO_DATA_DIR, m_folder.Path());
        // A fatal failure in SetUp skips the test's body, so no dialog is opened without puzzle
        // sets.
        ASSERT_TRUE(m_puzzleSets.Load(wxString(MOSAIKO_DATA_DIR) + "/PuzzleSets"));
    }

    // The dialog gets the fixture's own objects by reference. What OK stores can thus be read from
    // m_settings after the dialog has closed.
    klSettings& GetSettings() override { return m_settings; }
    klPuzzleSets& GetPuzzleSets() override { return m_puzzleSets; }
    void ShowHelp(const wxString& keyword) override { m_helpAsked.push_back(keyword); }
    void ApplyBackground() override { ++m_backgroundsShown; }
    // No test on this fixture looks at the piece look, so the call is accepted and not counted.
    void ApplyPieceLook() override {}
    void ApplyDrawingOption() override { ++m_drawingOptionsApplied; }

    /// The dialog as the menu opens it, shown (not modal) as the player sees it.
    std::unique_ptr<klSettingsDialog> Open()
    {
        // The dialog uses the fixture as its host. The caller's pointer deletes it at the end of
        // the test's scope, before the fixture and its settings go.
        auto dialog = std::make_unique<klSettingsDialog>(nullptr, *this);
        dialog->Show();
        Settle(100);
        return dialog;
    }

    klTestTempDir m_folder;
    klSettings m_settings;
    klPuzzleSets m_puzzleSets;
    std::vector<wxString> m_helpAsked;
    int m_backgroundsShown = 0;
    int m_drawingOptionsApplied = 0;
};

TEST_F(SettingsDialogOnItsOwn, MinutesOnlyForBeatTheClock)
{
    auto dialog = Open();
    auto* mode = Find<wxChoice>(*dialog, 810);
    auto* minutes = Find<wxSpinCtrl>(*dialog, 811);
    EXPECT_FALSE(minutes->IsEnabled()) << "the game starts without a timer";
    // Only entry 2 has a time limit. It comes up twice so that the field is switched on from an
    // off state again, and switched off by both other entries. The last case leaves the list on
    // entry 0, which the check of the stored mode counts on.
    const struct {
        int index;
        bool enabled;
    } cases[] = {{2, true}, {1, false}, {2, true}, {0, false}};
    for (const auto& c : cases) {
        Choose(*mode, c.index);
        EXPECT_EQ(minutes->IsEnabled(), c.enabled) << mode->GetStringSelection();
    }
    // The field is disabled at this point, yet it takes a value from code. OK has to store the 25
    // minutes even though no timer is chosen.
    minutes->SetValue(25);
    Press(*dialog, wxID_OK);
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(m_settings.m_timedPlayMode, "No timer");
    EXPECT_EQ(m_settings.m_timedPlayDuration, 25);
}

TEST_F(SettingsDialogOnItsOwn, OkShowsAChangedBackgroundOnlyAndHelpOpensTheShownPage)
{
    // Both rounds start from the Bitmap style. Picking it again changes nothing and must not
    // redraw the background; picking Color must do so exactly once.
    const struct {
        const char* style;
        int backgroundsShown;
    } cases[] = {{"Bitmap", 0}, {"Color", 1}};
    for (const auto& c : cases) {
        // The fixture lives through the whole test, so the counts have to start from zero in each
        // round.
        m_backgroundsShown = m_drawingOptionsApplied = 0;
        m_settings.m_backgroundStyle = "Bitmap";
        auto dialog = Open();
        Choose(*Find<wxChoice>(*dialog, 2002), wxString(c.style) == "Bitmap" ? 0 : 1);
        Press(*dialog, wxID_OK);
        EXPECT_EQ(m_settings.m_backgroundStyle, c.style);
        EXPECT_EQ(m_backgroundsShown, c.backgroundsShown) << c.style;
        EXPECT_GE(m_drawingOptionsApplied, 1) << "the drawing follows the transparency choice on OK";
    }

    auto dialog = Open();
    const char* const keywords[] = {"General settings dialog", "Puzzle settings dialog", "Sound settings dialog",
                                    "Performance settings dialog"};
    // Each press adds one keyword through ShowHelp, so the list must end up with the four keywords
    // in page order, with none missing or repeated.
    for (int page = kGeneral; page <= kPerformance; ++page) {
        dialog->GetNotebook()->SetSelection(page);
        Press(*dialog, wxID_HELP);
    }
    EXPECT_EQ(m_helpAsked, std::vector<wxString>(std::begin(keywords), std::end(keywords)));
    Press(*dialog, wxID_CANCEL);
}

class SettingsDialogTest : public klGameTest
{
protected:
    // Sends the command that opens the settings (to the frame, or to a tray as its pop-up menu
    // does) and lets act play the player's part on the shown dialog; act returns the button that
    // closes it, or wxID_NONE when it closed the dialog itself. Returns the page the dialog showed when it opened, or -1 when it did not open.
    int OpenSettings(int command, const std::function<int(klSettingsDialog&)>& act, wxWindow* target = nullptr)
    {
        int openedOn = -1;
        // The handler below refers to variables of this call and must not stay installed after it.
        // The earlier one is kept here and put back at the end.
        const auto previous = g_DialogAnswer;
        g_DialogAnswer = [&](wxDialog* dialog) {
            auto* settings = dynamic_cast<klSettingsDialog*>(dialog);
            // Dialogs opened from within the settings, such as a colour or file chooser, go to the
            // earlier handler. A test that wants to answer them installs its own handler before it
            // calls OpenSettings.
            if (!settings)
                return previous ? previous(dialog) : int(wxID_NONE);
            // Read before act runs, because act may turn the pages.
            openedOn = settings->GetNotebook()->GetSelection();
            int pressed = wxID_NONE;
            // Notes the last button the dialog received, whether from Press or from a real click.
            // Without Skip the dialog's own handler would not run and the dialog would stay open.
            settings->Bind(wxEVT_BUTTON, [&pressed](wxCommandEvent& event) {
                pressed = event.GetId();
                event.Skip();
            });
            // Shown without a modal loop of its own, so act can run as a plain call and the test
            // goes on when it returns.
            settings->Show();
            PumpFor(100);
            const int button = act(*settings);
            if (button != wxID_NONE)
                Press(*settings, button);
            EXPECT_FALSE(settings->IsShown()) << "the button did not close the dialog";
            return pressed;
        };
        // A target gets the command as its own menu event, so its handlers come first, and the
        // events it causes are then pumped. Without a target the command takes the usual way.
        if (target) {
            wxCommandEvent event(wxEVT_MENU, command);
            event.SetEventObject(target);
            target->ProcessWindowEvent(event);
            Pump();
        } else {
            SendCommand(command);
        }
        g_DialogAnswer = previous;
        return openedOn;
    }

    // The pixel at the middle of the shown tray, as the screen shows it.
    wxColour TrayScreenColour()
    {
        // Gives the tray time to repaint, as the pixel is read from the window and not from the
        // background's settings.
        PumpFor(150);
        klPuzzleCanvas* tray = Frame().GetCurrentTray();
        const wxSize size = tray->GetClientSize();
        wxBitmap bitmap(1, 1, 24);
        {
            // The inner scope ends the memory context, which must let go of the bitmap before it
            // is converted.
            wxMemoryDC memory(bitmap);
            wxClientDC window(tray);
            // Copies a single pixel: for a client area of 600 by 400 it is the one at (300, 200).
            memory.Blit(0, 0, 1, 1, &window, size.x / 2, size.y / 2);
        }
        const wxImage image = bitmap.ConvertToImage();
        return wxColour(image.GetRed(0, 0), image.GetGreen(0, 0), image.GetBlue(0, 0));
    }
};

TEST_F(SettingsDialogTest, TypedNameAndChosenColourReachTheTraysAndTheSettingsFile)
{
    ASSERT_TRUE(StartGame());
    klSettings& settings = App().GetSettings();
    settings.m_backgroundStyle = "Color";
    Frame().ApplyBackground();
    Frame().SetSize(600, 450);
    // Fatal, because a tray that does not start out grey would make the later change of colour
    // prove nothing.
    ASSERT_EQ(TrayScreenColour(), wxColour(120, 120, 120));

    const wxColour chosen(10, 200, 30);
    int colourDialogs = 0;
    // This handler deals with colour dialogs only and passes the others on. OpenSettings in turn
    // wraps it, so the settings dialog is answered there and the colour dialog here.
    const auto gameAnswers = g_DialogAnswer;
    g_DialogAnswer = [&](wxDialog* dialog) {
        auto* colours = dynamic_cast<wxColourDialog*>(dialog);
        if (!colours)
            return gameAnswers(dialog);
        ++colourDialogs;
        EXPECT_EQ(colours->GetTitle(), "Background colour");
        // The chooser must open on the colour in use, not on a default of its own.
        EXPECT_EQ(colours->GetColourData().GetColour(), wxColour(120, 120, 120));
        EXPECT_TRUE(colours->GetColourData().GetChooseFull());
        PickColour(*colours, chosen);
        return int(wxID_OK);
    };

    OpenSettings(klID_SETTINGS, [&](klSettingsDialog& dialog) {
        wxUIActionSimulator player;
        // GTK offers no way to find where a tab lies, so the pages are turned directly.
        dialog.GetNotebook()->SetSelection(kGeneral);
        PumpFor(100);
        wxTextCtrl* name = Find<wxTextCtrl>(dialog, 522);
        player.MouseMove(name->GetScreenRect().GetLeftTop() + wxPoint(5, name->GetSize().y / 2));
        player.MouseClick();
        PumpFor(50);
        // Selects the name already in the field, so that the typed text replaces it and is not
        // added to it.
        player.Char('a', wxMOD_CONTROL);
        player.Text("ada");
        PumpFor(100);

        dialog.GetNotebook()->SetSelection(kPuzzle);
        PumpFor(100);
        auto* background = Find<klBackgroundButton>(dialog, 2003);
        EXPECT_EQ(background->GetKind(), klBackgroundButton::kColour);
        player.MouseMove(background->GetScreenRect().GetLeftTop() + wxPoint(3, 3));
        // A real click, so the colour dialog opens and is answered while the events below are
        // pumped. That is why the button's colour is checked only after them.
        player.MouseClick();
        PumpFor(100);
        EXPECT_EQ(background->GetColour(), chosen);

        player.MouseMove(dialog.FindWindow(wxID_OK)->GetScreenRect().GetLeftTop() + wxPoint(5, 5));
        player.MouseClick();
        PumpFor(100);
        // The pointer has already pressed OK. With wxID_NONE, OpenSettings presses nothing more
        // and only checks that the dialog is gone.
        return int(wxID_NONE);
    });
    EXPECT_EQ(colourDialogs, 1);
    EXPECT_EQ(settings.m_userName, "ada");
    EXPECT_EQ(TrayScreenColour(), chosen);
    EXPECT_EQ(Frame().GetTray2()->GetTray().GetBackground().GetColour(), klRgb(10, 200, 30));

    // The game is ended first, so that the file is read as the finished game leaves it.
    ASSERT_TRUE(StopGame());
    auto file = ReadSettingsFile();
    EXPECT_EQ(file->Read("Misc/UserName", ""), "ada");
    // Two hexadecimal digits a channel, red first: 10 is 0A, 200 is C8 and 30 is 1E.
    EXPECT_EQ(file->Read("Style/BackgroundColour", ""), "0AC81E");

    // The next start keeps the name, though the ini file written for Glimmerwall names nobody.
    ASSERT_TRUE(wxFileName::FileExists(klGetSisterIniFile()));
    ASSERT_TRUE(StartGame());
    // The settings are fetched anew, since the reference above was taken from the game that has
    // been stopped.
    EXPECT_EQ(App().GetSettings().m_userName, "ada");
}

TEST_F(SettingsDialogTest, CancelRestoresWhatTookEffectAtOnce)
{
    ASSERT_TRUE(StartGame());
    klSettings& settings = App().GetSettings();
    // A copy and not a reference, because the dialog changes the live settings while it is open.
    const klSettings before(settings);
    // With a single set there would be no other one to switch to, and the test could not tell a
    // restored choice from an unchanged one.
    ASSERT_GE(App().GetPuzzleSets().GetNames().size(), 2u);

    OpenSettings(klID_SETTINGS, [&](klSettingsDialog& dialog) {
        dialog.GetNotebook()->SetSelection(kPuzzle);
        auto* set = Find<wxChoice>(dialog, 804);
        // Takes an entry other than the current one: the second if the first is selected,
        // otherwise the first.
        Choose(*set, set->GetSelection() == 0 ? 1 : 0);
        // Checked while the dialog is still open: the choice has to reach the settings before any
        // button is pressed. Only then does Cancel have something to restore.
        EXPECT_EQ(settings.m_puzzleSet, set->GetStringSelection());
        auto* pieceSize = Find<wxChoice>(dialog, 806);
        Choose(*pieceSize, pieceSize->GetCount() - 1);
        EXPECT_EQ(settings.m_pieceSize, pieceSize->GetStringSelection());
        auto* puzzleSize = Find<wxChoice>(dialog, 805);
        Choose(*puzzleSize, 0);
        // The first entry is stored as -1 and not as its index 0.
        EXPECT_EQ(settings.m_puzzleSize, -1);

        dialog.GetNotebook()->SetSelection(kSounds);
        Tick(*Find<wxCheckBox>(dialog, 2104), false);
        EXPECT_FALSE(settings.m_sounds[0]->IsEnabled());
        // Changes the text without an event. The typed name must not reach the settings, since the
        // dialog is cancelled.
        Find<wxTextCtrl>(dialog, 522)->ChangeValue("someone else");
        return int(wxID_CANCEL);
    });
    EXPECT_EQ(settings.m_puzzleSet, before.m_puzzleSet);
    EXPECT_EQ(settings.m_pieceSize, before.m_pieceSize);
    EXPECT_EQ(settings.m_puzzleSize, before.m_puzzleSize);
    EXPECT_EQ(settings.m_userName, before.m_userName);
    EXPECT_TRUE(settings.m_sounds[0]->IsEnabled());
}

TEST_F(SettingsDialogTest, BackgroundKindFollowsTheStyleAndUnknownStylesMeanAColour)
{
    ASSERT_TRUE(StartGame());
    klSettings& settings = App().GetSettings();
    settings.m_themeFilename = App().MakeProgramPath("Themes/Walnut/Walnut.thi");
    // The Theme case needs a theme that is really loaded, and its file name set, before the dialog
    // opens.
    ASSERT_TRUE(settings.m_theme.Load(settings.m_themeFilename));
    const struct {
        const char* style;
        klBackgroundButton::Kind kind;
    } cases[] = {{"Bitmap", klBackgroundButton::kBitmap},
                 {"Theme", klBackgroundButton::kTheme},
                 {"Color", klBackgroundButton::kColour},
                 {"Wood", klBackgroundButton::kColour},
                 {"", klBackgroundButton::kColour}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        settings.m_backgroundStyle = c.style;
        // Nothing is touched before OK, so whatever the style is afterwards comes from the
        // dialog's own reading and writing. For "Wood" and the empty style the button shows a
        // colour, yet the text must come back unchanged.
        OpenSettings(klID_SETTINGS, [&](klSettingsDialog& dialog) {
            EXPECT_EQ(Find<klBackgroundButton>(dialog, 2003)->GetKind(), c.kind);
            return int(wxID_OK);
        });
        // A style the list does not offer is kept as it was.
        EXPECT_EQ(settings.m_backgroundStyle, c.style);
    }

    // Picking a style in the list shows the settings' background of that style at once.
    settings.m_backgroundStyle = "Bitmap";
    OpenSettings(klID_SETTINGS, [&](klSettingsDialog& dialog) {
        auto* style = Find<wxChoice>(dialog, 2002);
        auto* button = Find<klBackgroundButton>(dialog, 2003);
        Choose(*style, style->FindString("Theme"));
        EXPECT_EQ(button->GetKind(), klBackgroundButton::kTheme);
        // The settings already name a theme file, so the button must show that one.
        EXPECT_EQ(button->GetThemeFile(), settings.m_themeFilename);
        Choose(*style, style->FindString("Color"));
        EXPECT_EQ(button->GetKind(), klBackgroundButton::kColour);
        EXPECT_EQ(button->GetColour(), settings.m_backgroundColour);
        // Color was picked last, so OK stores that style, and the tray is then checked to have
        // taken it over as well.
        return int(wxID_OK);
    });
    EXPECT_EQ(settings.m_backgroundStyle, "Color");
    EXPECT_EQ(Frame().GetTray1()->GetTray().GetBackground().GetStyle(), klTrayBackground::ColourStyle);
}

TEST_F(SettingsDialogTest, ThemeStyleIsKeptOnlyWithAThemeChosenFromTheInstalledOnes)
{
    ASSERT_TRUE(StartGame());
    klSettings& settings = App().GetSettings();
    // The empty name is what makes the dialog ask for a file when "Theme" is picked. Both rounds
    // expect exactly one chooser, so this has to hold at the start.
    ASSERT_TRUE(settings.m_themeFilename.empty()) << "a new player has no theme";
    settings.m_backgroundStyle = "Color";
    const wxString walnut = App().MakeProgramPath("Themes/Walnut/Walnut.thi");

    // The player picks "Theme", looks at the chooser, and first leaves it, then takes Walnut.
    for (const bool takes : {false, true}) {
        SCOPED_TRACE(takes);
        wxString offeredFolder;
        int choosers = 0;
        // Saved and put back in every round, because the handler refers to variables that end with
        // the round.
        const auto gameAnswers = g_DialogAnswer;
        g_DialogAnswer = [&](wxDialog* dialog) {
            auto* files = dynamic_cast<wxFileDialog*>(dialog);
            if (!files)
                return gameAnswers(dialog);
            ++choosers;
            offeredFolder = files->GetDirectory();
            if (!takes)
                return int(wxID_CANCEL);
            ChooseFile(*files, walnut);
            return int(wxID_OK);
        };
        OpenSettings(klID_SETTINGS, [&](klSettingsDialog& dialog) {
            dialog.GetNotebook()->SetSelection(kPuzzle);
            auto* style = Find<wxChoice>(dialog, 2002);
            Choose(*style, style->FindString("Theme"));
            // Leaving the chooser must put the list back on the style it had; OK would otherwise
            // store a theme style without a theme.
            EXPECT_EQ(style->GetStringSelection(), takes ? "Theme" : "Color");
            return int(wxID_OK);
        });
        g_DialogAnswer = gameAnswers;
        EXPECT_EQ(choosers, 1);
        EXPECT_EQ(offeredFolder, App().MakeProgramPath("Themes"));
        EXPECT_EQ(settings.m_backgroundStyle, takes ? "Theme" : "Color");
        EXPECT_EQ(settings.m_themeFilename, takes ? walnut : wxString());
    }
    EXPECT_EQ(Frame().GetTray1()->GetTray().GetBackground().GetStyle(), klTrayBackground::ThemeStyle);

    // The next start shows the theme, with nothing to complain about.
    ASSERT_TRUE(StopGame());
    ASSERT_TRUE(StartGame());
    EXPECT_EQ(App().GetSettings().m_backgroundStyle, "Theme");
    // The message text is evaluated only when the check fails, so element 0 is read only if there
    // is one.
    EXPECT_TRUE(m_messages.GetTexts().empty()) << m_messages.GetTexts()[0];
}

TEST_F(SettingsDialogTest, BitmapChooserTakesAPictureAndRefusesWhatItCannotLoad)
{
    ASSERT_TRUE(StartGame());
    klSettings& settings = App().GetSettings();
    settings.m_backgroundStyle = "Bitmap";
    const wxString before = settings.m_backgroundBitmap;
    const wxString tile = WritePicture("Tile.png");
    const wxString broken = m_folder + "/Broken.png";
    const wxString notes = m_folder + "/Notes.txt";
    // Both files hold the same text; only their endings differ. This separates a file that is not
    // taken for a picture at all from one that looks like a picture by name but does not load.
    for (const wxString& path : {broken, notes})
        ASSERT_TRUE(wxFFile(path, "w").Write("not a picture"));

    wxString offered;
    const auto gameAnswers = g_DialogAnswer;
    // The file to pick is read from the variable offered at each call, so one handler serves all
    // the cases below.
    g_DialogAnswer = [&](wxDialog* dialog) {
        auto* browser = dynamic_cast<wxFileBrowserDialog*>(dialog);
        if (!browser)
            return gameAnswers(dialog);
        EXPECT_EQ(browser->GetTitle(), "File Selector");
        // The player shows all files (the list opens on JPEG files) and picks one.
        browser->Show();
        // The filter is changed before the path is set, so that a file which is not a JPEG is
        // listed when it is selected.
        browser->GetBrowserWindow()->GetDirCtrl()->SetFilterIndex(4);
        browser->SetPath(offered);
        Pump();
        EXPECT_EQ(browser->GetPath(), offered);
        return int(wxID_OK);
    };
    OpenSettings(klID_SETTINGS, [&](klSettingsDialog& dialog) {
        auto* button = Find<klBackgroundButton>(dialog, 2003);
        // The text file is turned down without a message, the broken picture with one. Both come
        // before the good picture, so the button must still show the first bitmap after each of
        // them, and OK stores the last one chosen.
        const struct {
            wxString file;
            wxString shown;
            std::vector<wxString> messages;
        } cases[] = {
            {notes, before, {}},
            {broken, before, {"Sorry, could not load background image " + broken + "."}},
            {tile, tile, {}},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.file);
            offered = c.file;
            m_messages.Clear();
            Click(*button);
            EXPECT_EQ(button->GetBitmapFile(), c.shown);
            EXPECT_EQ(m_messages.GetTexts(), c.messages);
        }
        return int(wxID_OK);
    });
    EXPECT_EQ(settings.m_backgroundBitmap, tile);
    // The picture itself has to be loaded too, not just its name stored.
    EXPECT_EQ(settings.m_backgroundTile.GetSize(), wxSize(400, 300));
}

TEST_F(SettingsDialogTest, OpensOnTheLastPageAndTheTrayMenuOpensThePuzzlePage)
{
    ASSERT_TRUE(StartGame());
    for (int button : {int(wxID_OK), int(wxID_CANCEL)}) {
        // Each round opens the dialog twice: the first time to turn to a page and close, the
        // second to see where it opens. Running it with both buttons shows that the page is
        // remembered after Cancel as well.
        for (int page : {kSounds, kPerformance, kGeneral}) {
            SCOPED_TRACE(page);
            OpenSettings(klID_SETTINGS, [&](klSettingsDialog& dialog) {
                dialog.GetNotebook()->SetSelection(page);
                return button;
            });
            EXPECT_EQ(OpenSettings(klID_SETTINGS, [](klSettingsDialog&) { return int(wxID_CANCEL); }), page);
        }
    }
    // The loops above end on the general page and never use the puzzle page, so opening there can
    // only come from the tray's command.
    EXPECT_EQ(OpenSettings(klID_PUZZLE_SETTINGS, [](klSettingsDialog&) { return int(wxID_OK); }, Frame().GetTray1()),
              kPuzzle);
    EXPECT_TRUE(QueryCommand(klID_SETTINGS).enabled);
    EXPECT_TRUE(QueryCommand(klID_PUZZLE_SETTINGS).enabled);
}

TEST_F(SettingsDialogTest, EveryPageFitsItsControlsAtLeastInTheDesignSize)
{
    ASSERT_TRUE(StartGame());
    OpenSettings(klID_SETTINGS, [&](klSettingsDialog& dialog) {
        // Window sizes are device-independent: GTK multiplies them by the screen's scale itself.
        const wxSize least = klSettingsDialogMinimumSize(wxRound(wxGetDisplayPPI().y / dialog.GetContentScaleFactor()));
        EXPECT_GE(dialog.GetClientSize().x, least.x);
        EXPECT_GE(dialog.GetClientSize().y, least.y);
        wxNotebook* notebook = dialog.GetNotebook();
        for (size_t page = 0; page < notebook->GetPageCount(); ++page) {
            // A page is turned to and given time before it is measured, so that its controls have
            // been laid out.
            notebook->SetSelection(page);
            PumpFor(50);
            wxWindow* panel = notebook->GetPage(page);
            // The rectangle starts at (0, 0), and the controls' rectangles are relative to the
            // same panel, so the two compare directly. In a panel 400 wide, a control at 350 that
            // is 60 wide ends at 410 and counts as clipped.
            const wxRect inside(panel->GetClientSize());
            for (const wxWindow* control : panel->GetChildren()) {
                EXPECT_TRUE(inside.Contains(control->GetRect()))
                    << notebook->GetPageText(page) << ": " << control->GetId() << " "
                    << control->GetLabel() << " clipped";
                EXPECT_GE(control->GetSize().x, control->GetBestSize().x)
                    << notebook->GetPageText(page) << ": " << control->GetLabel() << " narrower than it needs";
            }
        }
        // The page is remembered even after Cancel, so the dialog is left on its first page.
        notebook->SetSelection(kGeneral);
        return int(wxID_CANCEL);
    });
}

TEST_F(SettingsDialogTest, IsNoLargerThanItsPagesOrItsDesignAtEveryScale)
{
    ASSERT_TRUE(StartGame());
    OpenSettings(klID_SETTINGS, [&](klSettingsDialog& dialog) {
        // Sizes are device-independent pixels, which GTK multiplies by the screen's scale: the
        // design size counts at the resolution divided by the scale, or the dialog grows twice.
        const double scale = dialog.GetContentScaleFactor();
        // A screen of 192 dots per inch at scale 2 counts as 96 here, and GTK then does the
        // doubling.
        const wxSize design = klSettingsDialogMinimumSize(wxRound(wxGetDisplayPPI().y / scale));
        // The least size at which the sizer can fit the dialog's contents. The dialog may be as
        // large as this or as the design, whichever is greater in each direction, but no larger.
        const wxSize pages = dialog.GetSizer()->CalcMin();
        EXPECT_LE(dialog.GetClientSize().x, std::max(design.x, pages.x)) << "at scale " << scale;
        EXPECT_LE(dialog.GetClientSize().y, std::max(design.y, pages.y)) << "at scale " << scale;
        return int(wxID_CANCEL);
    });
}

TEST_F(SettingsDialogTest, SoundsPageShowsEveryEventAndTheWaveFilesName)
{
    ASSERT_TRUE(StartGame());
    OpenSettings(klID_SETTINGS, [&](klSettingsDialog& dialog) {
        dialog.GetNotebook()->SetSelection(kSounds);
        PumpFor(150);
        auto* events = Find<wxListBox>(dialog, 2102);
        EXPECT_EQ(events->GetCount(), 7u);
        // The list has to show all seven at once, so its height is measured in rows.
        EXPECT_GE(events->GetCountPerPage(), 7) << "the last events are scrolled away";
        auto* file = Find<wxTextCtrl>(dialog, 2101);
        // Only the end of the path is compared, because what comes before it depends on where the
        // data is installed.
        EXPECT_TRUE(file->GetValue().EndsWith("/sounds/dooropen01.wav")) << file->GetValue();
        EXPECT_GE(file->GetClientSize().x, file->GetTextExtent(file->GetValue()).x) << "the name is cut";
        dialog.GetNotebook()->SetSelection(kGeneral);
        return int(wxID_CANCEL);
    });
}

using SettingsDialogGameTest = klPuzzleGameTest;

TEST_F(SettingsDialogGameTest, GeneralPageTicksTheRestartQuestionAgain)
{
    klSettings& settings = App().GetSettings();
    settings.m_showRestartDialog = false;
    // Starts as true, so the check for false below passes only if the handler really read the box.
    bool wasTicked = true;
    const auto gameAnswers = g_DialogAnswer;
    int restartQuestions = 0;
    g_DialogAnswer = [&](wxDialog* dialog) {
        // Both dialogs are handled here and not through OpenSettings, which would take its handler
        // away before the second command asks the question. Cancel answers that question without
        // agreeing to the restart.
        if (dynamic_cast<klRestartDialog*>(dialog)) {
            ++restartQuestions;
            return int(wxID_CANCEL);
        }
        auto* settingsDialog = dynamic_cast<klSettingsDialog*>(dialog);
        if (!settingsDialog)
            return gameAnswers(dialog);
        settingsDialog->Show();
        auto* box = Find<wxCheckBox>(*settingsDialog, 2203);
        wasTicked = box->GetValue();
        Tick(*box, true);
        Press(*settingsDialog, wxID_OK);
        return int(wxID_OK);
    };
    SendCommand(klID_SETTINGS);
    EXPECT_FALSE(wasTicked);
    EXPECT_TRUE(settings.m_showRestartDialog);
    // The setting alone is not enough: the command must really ask again, and only once.
    SendCommand(klID_RESTART);
    EXPECT_EQ(restartQuestions, 1);
}
