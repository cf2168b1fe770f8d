// The puzzle properties dialog as a player meets it: choices made with the keyboard, buttons
// clicked, the piece count in its title against the real cutter, and the new-puzzle and paste
// flows that show it before the cut.
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/clipbrd.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/html/helpctrl.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/uiaction.h>

#include "GameTest.h"
#include "app/App.h"
#include "app/DocManager.h"
#include "play/CommandIds.h"
#include "frame/MainFrame.h"
#include "dialogs/PuzzlePropertiesDialog.h"
#include "library/PuzzleSets.h"
#include "app/PuzzleDocument.h"
#include "model/PuzzleGrid.h"
#include "model/Random.h"
#include "play/StopWatch.h"

namespace {

using Dialog = klPuzzlePropertiesDialog;

/// What the dialog edits in the settings.
struct Choices {
    // The fields stand in the same order as the initializer in Of. Five of them are strings, so a
    // swapped pair would still compile and make the comparisons look at the wrong settings.
    wxString set, pieceSize;
    int puzzleSize;
    wxString edgeEffect, layout, timerMode;
    int duration;

    // Takes copies, so a snapshot made before the dialog opens stays as it was while the dialog
    // changes the live settings. A field added here belongs in the comparison and the output
    // operator as well.
    static Choices Of(const klSettings& s)
    {
        return {s.m_puzzleSet, s.m_pieceSize, s.m_puzzleSize, s.m_edgeEffect,
                s.m_initialLayout, s.m_timedPlayMode, s.m_timedPlayDuration};
    }
    bool operator==(const Choices& o) const
    {
        return set == o.set && pieceSize == o.pieceSize && puzzleSize == o.puzzleSize && edgeEffect == o.edgeEffect
               && layout == o.layout && timerMode == o.timerMode && duration == o.duration;
    }
};

// Lets a failed EXPECT_EQ print both snapshots readably. It has to stay in the namespace of
// Choices, because googletest finds it by argument-dependent lookup.
std::ostream& operator<<(std::ostream& out, const Choices& c)
{
    return out << c.set << "/" << c.pieceSize << "/" << c.puzzleSize << "/" << c.edgeEffect << "/" << c.layout << "/"
               << c.timerMode << "/" << c.duration;
}

/// The number in "Puzzle settings: %d pieces", or -1.
int CountInTitle(const wxString& title)
{
    // Each step strips what the one before it left: "Puzzle settings: 48 pieces" becomes "48
    // pieces", then "48", then 48. The chain stops at the first mismatch, so a bare "Puzzle
    // settings" or a translated title gives -1.
    long count = -1;
    wxString rest;
    if (!title.StartsWith("Puzzle settings: ", &rest) || !rest.EndsWith(" pieces", &rest) || !rest.ToLong(&count))
        return -1;
    return int(count);
}

class PuzzleProperties : public klGameTest
{
protected:
    void SetUp() override
    {
        klGameTest::SetUp();
        // Started without a picture, so no puzzle is open and a test can later check that
        // Document() is null or newly made.
        ASSERT_TRUE(StartGame());
    }

    /// The dialog on picture, shown (not modal) as the player sees it.
    std::unique_ptr<Dialog> Open(const wxString& picture)
    {
        // The dialog is handed the game's own settings, and the tests rely on seeing a choice
        // there before OK is clicked. The id 850 is the one the new-puzzle flow uses too.
        auto dialog = std::make_unique<Dialog>(picture, App().GetSettings(), App().GetPuzzleSets(),
                                               [this](const wxString& keyword) { App().ShowHelp(keyword); },
                                               &Frame(), 850, wxString("Puzzle Properties"));
        // Show returns at once, unlike ShowModal, so the test itself can go on to press keys and
        // click. Pumping lets the window be laid out and painted before the first simulated input.
        dialog->Show();
        PumpFor(100);
        return dialog;
    }

    /// Picks text in a choice with the keyboard, as a player does after tabbing to it.
    static void Choose(wxDialog& dialog, int id, const wxString& text)
    {
        wxWindow* choice = dialog.FindWindow(id);
        ASSERT_TRUE(choice);
        // The simulator selects in whichever control has the focus, so the focus must be set and
        // its events handled before Select is called.
        choice->SetFocus();
        PumpFor(30);
        wxUIActionSimulator keys;
        EXPECT_TRUE(keys.Select(text)) << text;
        PumpFor(30);
        // Read back from the control, so a text missing from the list fails here, by name, and not
        // later in some check of the settings.
        EXPECT_EQ(wxDynamicCast(choice, wxChoice)->GetStringSelection(), text);
    }

    // Clicks the middle of the control with the real pointer. A control at (400, 300) on the
    // screen and 80 by 30 in size is clicked at (440, 315), so it must be visible and uncovered.
    static void Click(wxWindow* control)
    {
        ASSERT_TRUE(control);
        wxUIActionSimulator mouse;
        PumpFor(50);
        mouse.MouseMove(control->GetScreenRect().GetPosition() + control->GetSize() / 2);
        // The move has to reach the window before the button goes down; the longer pause after the
        // click lets the handler run before the caller looks at the result.
        PumpFor(50);
        mouse.MouseClick();
        PumpFor(100);
    }

    // The title is the label of the box around the settings, not the caption of the dialog window.
    static wxString Title(wxDialog& dialog) { return dialog.FindWindow(Dialog::kSettingsBoxId)->GetLabel(); }

    /// The number of pieces the game's cutter makes of picture with the settings as they stand.
    int CutPieces(const wxString& picture)
    {
        // Reads the live settings, so it can be called while the dialog is still open and sees the
        // choices just made in it.
        const klSettings& settings = App().GetSettings();
        klCutOptions options;
        options.edgeSet = App().GetPuzzleSets().FindEdgeSet(settings.m_puzzleSet, settings.m_pieceSize);
        options.displaySize = wxGetDisplaySize();
        options.traySize = wxSize(800, 600);
        // A fixed seed makes the cut the same on each run, so a mismatch with the title can be
        // reproduced.
        klRandom random(5);
        klPuzzleGrid grid(random);
        // A failed cut gives -1, the same value CountInTitle uses for an unreadable title. A
        // caller must therefore check that one of the two is positive before comparing them.
        if (!grid.Create(picture, -1, settings.m_puzzleSize, wxDefaultSize, 1, klCREATE_SETTINGS_EDGE_SET, options))
            return -1;
        return grid.GetPieceCount();
    }

    /// A library of two sets: "Alpha" with the shipped "Small" and "Large" pieces, "Beta" with
    /// "Regular" only, loaded in place of the shipped one.
    void UseTwoSetLibrary()
    {
        // The piece files are copied from the shipped set into the test's folder, so the library
        // is made of real pieces while its sets and sizes are under the test's control.
        const wxString shipped = App().MakeProgramPath("PuzzleSets/Normal");
        const wxString root = m_folder + "/library";
        const std::pair<const char*, const char*> folders[] = {
            {"Alpha/small", "small"}, {"Alpha/large", "large"}, {"Beta/regular", "regular"}};
        for (const auto& [target, source] : folders) {
            // The full flag creates the missing parents too, here the library folder and the set's
            // folder above the piece size.
            ASSERT_TRUE(wxFileName::Mkdir(root + "/" + target, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
            wxArrayString files;
            wxDir::GetAllFiles(shipped + "/" + source, &files, wxEmptyString, wxDIR_FILES);
            // An empty source folder would otherwise copy nothing and surface only later as a set
            // without pieces.
            ASSERT_FALSE(files.empty()) << source;
            for (const wxString& file : files)
                ASSERT_TRUE(wxCopyFile(file, root + "/" + target + "/" + wxFileName(file).GetFullName()));
        }
        // Loading comes before the settings are changed, and the settings then name a set and size
        // that exist in the new library. "Large" is picked because "Beta" lacks it.
        ASSERT_TRUE(App().GetPuzzleSets().Load(root));
        klSettings& settings = App().GetSettings();
        settings.m_puzzleSet = "Alpha";
        settings.m_pieceSize = "Large";
    }
};

/// The same dialog for a player whose desktop speaks German.
class PuzzlePropertiesInGerman : public PuzzleProperties
{
protected:
    void SetUp() override
    {
        // Calls the base fixture directly and skips PuzzleProperties::SetUp, which would start the
        // game before the language is set.
        klGameTest::SetUp();
        SetPlayersLanguage("de");
        ASSERT_TRUE(StartGame());
    }
};

} // namespace

TEST_F(PuzzleProperties, TitleCountsThePiecesTheCutterMakes)
{
    const wxString landscape = WritePicture("Harbour.png");
    // Taller than wide, unlike the landscape picture, so that the count is checked for both
    // orientations.
    wxImage tall(260, 420);
    tall.SetRGB(wxRect(tall.GetSize()), 90, 140, 60);
    const wxString portrait = m_folder + "/Tower.png";
    ASSERT_TRUE(tall.SaveFile(portrait, wxBITMAP_TYPE_PNG));

    const struct {
        // A reference to one of the two paths above, which outlive the table.
        const wxString& picture;
        const char* set;
        const char* size;
        const char* pieceSize;
    } cases[] = {
        {landscape, "Normal", "50", "Regular"},
        {landscape, "Crystal", "Original size", "Small"},
        {landscape, "Wavy", "100", "Huge"},
        {portrait, "Toothed", "30", "Large"},
        {portrait, "Normal", "Original size", "Small"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(wxString::Format("%s %s %s", c.set, c.size, c.pieceSize));
        // Each case opens a new dialog, but the settings carry over from the case before. That is
        // why all three choices are made again each time.
        auto dialog = Open(c.picture);
        Choose(*dialog, Dialog::kPuzzleSetId, c.set);
        Choose(*dialog, Dialog::kPuzzleSizeId, c.size);
        Choose(*dialog, Dialog::kPieceSizeId, c.pieceSize);
        const int count = CountInTitle(Title(*dialog));
        // Rules out -1 on both sides, which would let the comparison below pass without a count or
        // a cut.
        EXPECT_GT(count, 0) << Title(*dialog);
        EXPECT_EQ(count, CutPieces(c.picture));
    }
    EXPECT_TRUE(m_messages.GetTexts().empty());
}

TEST_F(PuzzleProperties, CreatePuzzleKeepsTheChoicesAndReopeningShowsThem)
{
    const wxString picture = WritePicture("Harbour.png");
    {
        // The inner block destroys the first dialog, so what the second one shows can only come
        // from the settings.
        auto dialog = Open(picture);
        Choose(*dialog, Dialog::kPuzzleSizeId, "Original size");
        // "Original size" is stored as -1, and it is stored as soon as it is chosen, before OK.
        EXPECT_EQ(App().GetSettings().m_puzzleSize, -1);
        Choose(*dialog, Dialog::kEdgeStyleId, "Outline");
        Choose(*dialog, Dialog::kLayoutId, "Grid");
        Choose(*dialog, Dialog::kTimerModeId, "Timed play");
        Click(dialog->FindWindow(wxID_OK));
        EXPECT_FALSE(dialog->IsShown());
    }
    const Choices kept = Choices::Of(App().GetSettings());
    EXPECT_EQ(kept.puzzleSize, -1);
    EXPECT_EQ(kept.edgeEffect, "Outline");
    EXPECT_EQ(kept.layout, "Grid");
    EXPECT_EQ(kept.timerMode, "Timed play");

    // The new dialog is compared by the texts it displays, which covers the way back from stored
    // value to list entry, such as -1 to "Original size".
    auto again = Open(picture);
    for (const auto& [id, text] : {std::pair<int, const char*>{Dialog::kPuzzleSizeId, "Original size"},
                                   {Dialog::kEdgeStyleId, "Outline"},
                                   {Dialog::kLayoutId, "Grid"},
                                   {Dialog::kTimerModeId, "Timed play"}})
        EXPECT_EQ(wxDynamicCast(again->FindWindow(id), wxChoice)->GetStringSelection(), text);
}

TEST_F(PuzzleProperties, SetWithoutThePieceSizeTakesItsFirstAndCancelRestoresEverything)
{
    UseTwoSetLibrary();
    klSettings& settings = App().GetSettings();
    // Known starting values: a mode other than the one chosen below, and 15 minutes so that a
    // single press of the up key must give 16.
    settings.m_timedPlayMode = "No timer";
    settings.m_timedPlayDuration = 15;
    const Choices before = Choices::Of(settings);

    auto dialog = Open(WritePicture("Harbour.png"));
    Choose(*dialog, Dialog::kPuzzleSetId, "Beta");
    EXPECT_EQ(settings.m_puzzleSet, "Beta");
    // "Beta" has no "Large", so the dialog falls back to the first size of the new set and stores
    // it at once, together with the set.
    EXPECT_EQ(settings.m_pieceSize, "Regular");
    auto* pieceSizes = wxDynamicCast(dialog->FindWindow(Dialog::kPieceSizeId), wxChoice);
    EXPECT_EQ(pieceSizes->GetCount(), 1u);
    EXPECT_EQ(pieceSizes->GetStringSelection(), "Regular");

    Choose(*dialog, Dialog::kPuzzleSizeId, "70");
    Choose(*dialog, Dialog::kEdgeStyleId, "None");
    Choose(*dialog, Dialog::kLayoutId, "Grid");
    // This has to come before the spin control gets the focus, since the duration is enabled just
    // for this mode.
    Choose(*dialog, Dialog::kTimerModeId, "Beat the clock");
    auto* duration = wxDynamicCast(dialog->FindWindow(Dialog::kDurationId), wxSpinCtrl);
    duration->SetFocus();
    wxUIActionSimulator keys;
    keys.Char(WXK_UP);
    PumpFor(50);
    EXPECT_EQ(duration->GetValue(), 16);
    // Shows that the settings really had changed; without such a check the comparison after Cancel
    // could pass on a dialog that never wrote anything.
    EXPECT_EQ(settings.m_puzzleSize, 70);

    Click(dialog->FindWindow(wxID_CANCEL));
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(Choices::Of(settings), before);
}

TEST_F(PuzzleProperties, DurationIsEnabledOnlyForBeatTheClock)
{
    auto dialog = Open(WritePicture("Harbour.png"));
    // The clock mode comes first and last, so the control is also seen to be enabled again after
    // it was disabled.
    for (const auto& [mode, enabled] : {std::pair<const char*, bool>{"Beat the clock", true},
                                        {"No timer", false},
                                        {"Timed play", false},
                                        {"Beat the clock", true}}) {
        SCOPED_TRACE(mode);
        Choose(*dialog, Dialog::kTimerModeId, mode);
        // Runs the update handlers now for the dialog and its children, so the check does not
        // depend on when the next idle event comes.
        dialog->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        EXPECT_EQ(dialog->FindWindow(Dialog::kDurationId)->IsEnabled(), enabled);
        EXPECT_EQ(dialog->FindWindow(Dialog::kDurationLabelId)->IsEnabled(), enabled);
    }
}

TEST_F(PuzzleProperties, HelpOpensTheDialogsPage)
{
    auto dialog = Open(WritePicture("Harbour.png"));
    Click(dialog->FindWindow(wxID_HELP));
    wxHtmlHelpFrame* help = App().GetHelpController()->GetFrame();
    ASSERT_TRUE(help);
    EXPECT_EQ(help->GetHelpWindow()->GetHtmlWindow()->GetOpenedPageTitle(), "Puzzle properties dialog");
    // A forced close cannot be vetoed, and the pump after it lets the help frame finish closing
    // before the fixture ends the game.
    help->Close(true);
    Pump();
}

TEST_F(PuzzleProperties, NewPuzzleIsCutWithThePieceSizeChosenInTheDialog)
{
    const wxString picture = WritePicture("Harbour.png");
    wxString title;
    // Asked about each dialog the command brings up. Other dialogs get wxID_NONE; the properties
    // dialog is let through to be shown, after the player's input has been queued.
    g_DialogAnswer = [&](wxDialog* dialog) {
        if (dialog->GetTitle() != "Puzzle Properties")
            return int(wxID_NONE);
        EXPECT_EQ(dialog->GetId(), 850);
        // Runs inside the dialog's own modal loop, as the player's keys and clicks would.
        App().CallAfter([&, dialog] {
            PumpFor(100);
            Choose(*dialog, Dialog::kPieceSizeId, "Small");
            // Read before OK is clicked, because the dialog may be gone once the command returns.
            // The pointer is captured by value, as the parameter it comes from ends with the outer
            // call.
            title = Title(*dialog);
            Click(dialog->FindWindow(wxID_OK));
        });
        return klSHOW_DIALOG;
    };
    // The picture the picker would give: the native file chooser does not answer simulated keys
    // under a bare X server, and the game's own picture browser takes its place.
    App().SetPendingPicture(picture);
    SendCommand(wxID_NEW);
    // Withdraws the picture again, so that it is not left waiting for some later command.
    App().SetPendingPicture(wxString());

    ASSERT_TRUE(Document() && Document()->GetPuzzle());
    EXPECT_EQ(App().GetSettings().m_pieceSize, "Small");
    EXPECT_GT(CountInTitle(title), 0) << title;
    // Here the title is compared with the puzzle the game really opened, not with a cut made by
    // the test.
    EXPECT_EQ(Document()->GetPuzzle()->GetPieceCount(), CountInTitle(title));
    EXPECT_TRUE(m_messages.GetTexts().empty());
    Document()->Modify(false);  // closing asks nothing
}

// Whatever the player types for the minutes, or an edited settings file stores, "Beat the clock"
// gives at least one minute instead of "Time's up!" as the puzzle opens.
TEST_F(PuzzleProperties, BeatTheClockLastsAtLeastAMinuteWhateverTheMinutesSay)
{
    const wxString picture = WritePicture("Harbour.png");
    // The typed cases store 10 first, so a result of one minute must come from the typed text. The
    // others skip the dialog and hand the stored value straight to the game.
    const struct {
        const char* typed;  // nullptr: the dialog is not shown
        int stored;
        int countdown;
    } cases[] = {
        {"0", 10, 60000}, {"abc", 10, 60000}, {"7", 10, 7 * 60000}, {nullptr, 0, 60000}, {nullptr, -3, 60000},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.typed ? each.typed : "stored " + std::to_string(each.stored));
        klSettings& settings = App().GetSettings();
        settings.m_timedPlayMode = "Beat the clock";
        settings.m_timedPlayDuration = each.stored;
        // This setting decides whether the dialog appears for a new puzzle. With it off, the
        // lambda below is not asked about the dialog, and the null text is never typed.
        settings.m_adjustPuzzleSettings = each.typed != nullptr;
        g_DialogAnswer = [&](wxDialog* dialog) {
            if (dialog->GetTitle() != "Puzzle Properties")
                return int(wxID_NONE);
            App().CallAfter([&, dialog] {
                PumpFor(100);
                wxWindow* minutes = dialog->FindWindow(Dialog::kDurationId);
                minutes->SetFocus();
                PumpFor(30);
                wxUIActionSimulator keys;
                // Selects the old value so that the typing replaces it. Without this, "7" would be
                // added to the 10 already there.
                keys.Char('a', wxMOD_CONTROL);
                keys.Text(each.typed);
                PumpFor(30);
                Click(dialog->FindWindow(wxID_OK));
            });
            return klSHOW_DIALOG;
        };
        App().SetPendingPicture(picture);
        SendCommand(wxID_NEW);
        App().SetPendingPicture(wxString());

        ASSERT_TRUE(Document() && Document()->GetPuzzle());
        // The countdown is in milliseconds: 7 minutes are 420000, while 0, "abc" and -3 all end at
        // the minimum of 60000.
        EXPECT_EQ(Document()->GetPuzzle()->GetCountdown(), each.countdown);
        // Gives a clock that had already run out the time to say so; the checks after it want it
        // still running and no message shown.
        PumpFor(300);
        EXPECT_TRUE(Frame().GetStopWatch() && Frame().GetStopWatch()->IsRunning());
        EXPECT_TRUE(m_messages.GetTexts().empty()) << m_messages.GetTexts()[0];
        Document()->Modify(false);
    }
}

TEST_F(PuzzleProperties, PastedPictureIsShownAndCancelMakesNoPuzzle)
{
    wxImage pasted(320, 200);
    pasted.SetRGB(wxRect(pasted.GetSize()), 30, 90, 200);
    ASSERT_TRUE(wxTheClipboard->Open());
    // The clipboard takes ownership of the data object, so it is not deleted here.
    wxTheClipboard->SetData(new wxBitmapDataObject(wxBitmap(pasted)));
    wxTheClipboard->Close();

    wxSize previewed;
    g_DialogAnswer = [&](wxDialog* dialog) {
        if (auto* properties = dynamic_cast<Dialog*>(dialog)) {
            // The size is copied while the dialog exists. If the dialog never came up, the size
            // would stay 0 by 0 and the check below would fail.
            previewed = properties->GetPreview().GetPicture().GetSize();
            return int(wxID_CANCEL);
        }
        return int(wxID_NONE);
    };
    SendCommand(klID_PASTE_NEW_PUZZLE);
    EXPECT_EQ(previewed, wxSize(320, 200));
    EXPECT_EQ(Document(), nullptr);
    EXPECT_TRUE(m_messages.GetTexts().empty());
}

TEST_F(PuzzleProperties, UndecodablePictureOpensTheDialogAndTheCutterSaysWhyOnce)
{
    const wxString broken = m_folder + "/broken.jpg";
    // The temporary file object closes at the end of this statement, so the text is on disk before
    // the game tries to read it as a picture.
    wxFile(broken, wxFile::write).Write("no picture here");
    bool shown = false;
    g_DialogAnswer = [&](wxDialog* dialog) {
        if (dialog->GetTitle() != "Puzzle Properties")
            return int(wxID_NONE);
        shown = true;
        // Without a decoded picture there is no count to show, and the title is left without its
        // number.
        EXPECT_EQ(dialog->FindWindow(Dialog::kSettingsBoxId)->GetLabel(), "Puzzle settings");
        return int(wxID_OK);
    };
    App().SetPendingPicture(broken);
    App().GetDocManager()->CreateDocument(wxString(), wxDOC_NEW);
    App().SetPendingPicture(wxString());
    EXPECT_TRUE(shown);
    EXPECT_EQ(Document(), nullptr);
    // Exactly one message means that opening the dialog stayed silent and only the cutter reported
    // the failure. The assertion also guards the index on the next line.
    ASSERT_EQ(m_messages.GetTexts().size(), 1u);
    EXPECT_TRUE(m_messages.GetTexts()[0].StartsWith("Sorry, could not load jigsaw image")) << m_messages.GetTexts()[0];
}

TEST_F(PuzzlePropertiesInGerman, ChoicesAreShownTranslatedAndStoredAsTheSettingsFileSpellsThem)
{
    klSettings& settings = App().GetSettings();
    // The settings are set in their English spelling before the dialog opens, since the dialog
    // picks its first selections from them.
    settings.m_edgeEffect = "Smart Outline";
    settings.m_initialLayout = "Random";
    settings.m_timedPlayMode = "No timer";
    auto dialog = Open(WritePicture("Harbour.png"));
    const auto shown = [&dialog](int id) {
        return wxDynamicCast(dialog->FindWindow(id), wxChoice)->GetStringSelection();
    };
    EXPECT_EQ(shown(Dialog::kEdgeStyleId), "Intelligente Kontur");
    // Built from UTF-8 explicitly, so that the umlaut does not depend on the locale's encoding.
    EXPECT_EQ(shown(Dialog::kLayoutId), wxString::FromUTF8("Zufällig"));
    EXPECT_EQ(shown(Dialog::kTimerModeId), "Ohne Zeitmessung");
    EXPECT_TRUE(Title(*dialog).StartsWith("Puzzle-Einstellungen: ")) << Title(*dialog);

    Choose(*dialog, Dialog::kEdgeStyleId, "Kontur");
    Choose(*dialog, Dialog::kLayoutId, "Raster");
    Choose(*dialog, Dialog::kTimerModeId, "Gegen die Uhr");
    dialog->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_TRUE(dialog->FindWindow(Dialog::kDurationId)->IsEnabled());
    Click(dialog->FindWindow(wxID_OK));
    EXPECT_FALSE(dialog->IsShown());
    // The list entries were chosen in German, yet the stored words are the English ones. "Kontur"
    // becomes "Outline", so a settings file stays readable under another language.
    EXPECT_EQ(settings.m_edgeEffect, "Outline");
    EXPECT_EQ(settings.m_initialLayout, "Grid");
    EXPECT_EQ(settings.m_timedPlayMode, "Beat the clock");
}
