// Image packs in the game: the choice of the pack folder at start-up (its questions answered
// through wx's dialog-testing hooks), unpacking thumbnails with damaged and hostile packs among
// them, and a new puzzle made from a thumbnail, which is cut from the pack's full-size picture.
#include <functional>
#include <map>
#include <sys/stat.h>
#include <wx/dir.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/wfstream.h>

#include "../unit/TempDir.h"
#include "GameTest.h"
#include "app/App.h"
#include "browser/PuzzleBrowserDialog.h"
#include "formats/FileBytes.h"
#include "formats/PackIndex.h"
#include "frame/MainFrame.h"
#include "settings/Settings.h"
#include "model/Puzzle.h"
#include "app/PuzzleDocument.h"
#include "packs/ImagePackManager.h"
#include "packs/PackWriter.h"
#include "platform/SisterIni.h"

namespace {

// The size is what tells pictures apart in these tests: a full-size picture is 400 x 300, its
// thumbnail 160 x 120.
wxImage Gradient(int width, int height)
{
    wxImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.SetRGB(x, y, x * 255 / width, y * 255 / height, 128);
    return image;
}

/// Makes folder/dataName (and its index) from two 400 x 300 photos named "Harbour" and "Cliffs".
void MakePack(const wxString& folder, const wxString& dataName, const wxString& packName,
              const wxString& harbourName = wxString())
{
    // The photos are gone when this function returns, so whatever a test unpacks later comes from
    // the pack files alone.
    klTestTempDir photos;
    for (const char* name : {"Harbour.png", "Cliffs.png"})
        ASSERT_TRUE(Gradient(400, 300).SaveFile(photos / name, wxBITMAP_TYPE_PNG));
    klPackWriterOptions options;
    options.packName = packName;
    options.key = 4242;
    // Captions are keyed by the photo's file name. With harbourName empty the picture goes by its
    // file name, "Harbour"; Cliffs.png gets no caption entry at all.
    options.captions["Harbour.png"] = {harbourName, "Boats at dawn"};
    wxString error;
    ASSERT_TRUE(klWritePack(photos.Path(), folder + "/" + dataName, options, error)) << error;
}

// Lists files, folders and hidden entries alike, so that a stray one fails a comparison. wxDir
// promises no order, hence the sort; it is case-sensitive, which puts "Harbour.jpg" before
// "gwdata.ini".
std::vector<wxString> Entries(const wxString& folder)
{
    std::vector<wxString> names;
    wxDir dir(folder);
    wxString name;
    for (bool more = dir.GetFirst(&name, wxString(), wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN); more;
         more = dir.GetNext(&name))
        names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

wxString Contents(const wxString& path)
{
    wxString text;
    wxFile(path).ReadAll(&text);
    return text;
}

struct ShownMessage
{
    wxString caption, text;
    long style;
};

/// Answers one message box as the player would and notes what it said.
class AnswerMessageBox : public wxExpectModalBase<wxMessageDialog, AnswerMessageBox>
{
public:
    AnswerMessageBox(int answer, std::vector<ShownMessage>& shown) : m_answer(answer), m_shown(shown) {}

protected:
    // The method is const, but it can still add to m_shown, which is a reference to the caller's
    // list.
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        m_shown.push_back({dialog->GetCaption(), dialog->GetMessage(), dialog->GetMessageDialogStyle()});
        return m_answer;
    }

private:
    int m_answer;
    std::vector<ShownMessage>& m_shown;
};

// Tests the folder choice without starting the game: a klImagePackManager works on this fixture's
// own settings, and Glimmerwall is nothing more than an ini file and a folder of small fake packs.
class PackFolderChoice : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Glimmerwall's ini and the game's data folder live in this test's own folder.
        for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
            // A variable that was unset is saved as an empty string and set to that in TearDown;
            // the XDG rules treat empty and unset alike.
            wxGetEnv(variable, &m_savedEnvironment[variable]);
            ASSERT_TRUE(wxFileName::Mkdir(m_dir / variable));
            wxSetEnv(variable, m_dir / variable);
        }
        // Asked for only after the variables are set, so that the path leads into this test's
        // folder.
        m_ini = klGetSisterIniFile();
        m_settings.m_puzzlePackDir = m_dir / "Mosaiko Packs";
        m_settings.m_puzzleDir = m_dir / "Puzzles";
        m_sister = m_dir / "Glimmerwall Packs";
        ASSERT_TRUE(wxFileName::Mkdir(m_sister));
        // The two pack files are what a copy should take along; notes.txt is there to show that
        // other files stay behind.
        for (const char* name : {"nature001.gwj", "nature001.gwi", "notes.txt"})
            ASSERT_TRUE(wxFile(m_sister + "/" + name, wxFile::write).Write(name));
    }
    void TearDown() override
    {
        for (const auto& [variable, value] : m_savedEnvironment)
            wxSetEnv(variable, value);
    }

    // Glimmerwall counts as present once its ini names a data folder that exists. Without this
    // call, or with a folder that is gone, no question is asked.
    void InstallSister(const wxString& datadir) { ASSERT_TRUE(klWriteIniString(m_ini, "General", "datadir", datadir)); }

    /// Runs the folder choice with the message boxes answered in turn; fails the test when
    /// fewer boxes are shown than answers given, or more.
    std::vector<ShownMessage> Choose(bool firstRun, const std::vector<int>& answers)
    {
        std::vector<ShownMessage> shown;
        // The hook keeps pointers to the expectations. Each is therefore allocated on its own, so
        // that a growing vector does not move it, and the vector is declared before the hook, so
        // that it is destroyed after it.
        std::vector<std::unique_ptr<AnswerMessageBox>> expectations;
        wxTestingModalHook hook(__FILE__, __LINE__, "Choose");
        for (int answer : answers) {
            expectations.push_back(std::make_unique<AnswerMessageBox>(answer, shown));
            hook.AddExpectation(*expectations.back());
        }
        klImagePackManager packs(m_settings);
        // The choice reports success for every answer tried here, even when copying packs went
        // wrong; that shows only in a message box.
        EXPECT_TRUE(packs.ChoosePackFolder(firstRun));
        hook.CheckUnmetExpectations();
        return shown;
    }

    klTestTempDir m_dir;
    klSettings m_settings;
    wxString m_ini, m_sister;
    std::map<wxString, wxString> m_savedEnvironment;
};

} // namespace

TEST_F(PackFolderChoice, WithoutGlimmerwallItsIniIsToldTheGamesFolder)
{
    // The first round has no datadir entry at all, the second one that names a missing folder.
    // Both must end the same way, with the game's own folder created and written to the ini.
    for (const wxString& datadir : {wxString(), m_dir / "gone"}) {
        if (!datadir.empty())
            InstallSister(datadir);
        EXPECT_TRUE(Choose(false, {}).empty());
        wxString recorded, program;
        EXPECT_TRUE(klReadIniString(m_ini, "General", "datadir", recorded));
        EXPECT_EQ(recorded, m_settings.m_puzzlePackDir);
        EXPECT_TRUE(klReadIniString(m_ini, "General", "maindir", program) && !program.empty()) << Contents(m_ini);
        EXPECT_TRUE(wxFileName::DirExists(program));
        EXPECT_TRUE(wxFileName::DirExists(m_settings.m_puzzlePackDir));
        EXPECT_EQ(m_settings.m_puzzlePackDir, m_dir / "Mosaiko Packs");
        // Nothing was asked, so the question stays open for the day Glimmerwall is installed.
        EXPECT_FALSE(m_settings.m_askedAboutPackDir);
        // The first round recorded an existing folder; the second must not start from that.
        wxRemoveFile(m_ini);
    }
}

TEST_F(PackFolderChoice, QuestionsAnsweredEveryWay)
{
    const wxString own = m_dir / "Mosaiko Packs";
    // Each row gives the state before the choice, the answers to the boxes in order, and the
    // result. Only a No sets the asked flag: sharing leaves it false, and once it is set, neither
    // a question nor sharing follows.
    const struct
    {
        const char* what;
        bool firstRun, askedBefore;
        std::vector<int> answers;
        bool shares, askedAfter;
        std::vector<wxString> copied;
    } cases[] = {
        {"first run shares silently", true, false, {}, true, false, {}},
        {"Yes shares", false, false, {wxID_YES}, true, false, {}},
        {"No, then Yes copies the packs", false, false, {wxID_NO, wxID_YES}, false, true,
         {"nature001.gwi", "nature001.gwj"}},
        {"No, then No copies nothing", false, false, {wxID_NO, wxID_NO}, false, true, {}},
        {"asked before, not asked again", false, true, {}, false, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Packs copied by an earlier row would otherwise show up in a later row's listing.
        wxFileName::Rmdir(own, wxPATH_RMDIR_RECURSIVE);
        m_settings.m_puzzlePackDir = own;
        m_settings.m_askedAboutPackDir = c.askedBefore;
        // The trailing slash is deliberate: the setting is expected to hold the folder without it.
        InstallSister(m_sister + "/");

        const std::vector<ShownMessage> shown = Choose(c.firstRun, c.answers);
        const wxString expected = c.shares ? m_sister : own;
        EXPECT_EQ(m_settings.m_puzzlePackDir, expected);
        // Sharing moves the puzzle folder to Glimmerwall's folder as well; a separate pack folder
        // leaves it alone.
        EXPECT_EQ(m_settings.m_puzzleDir, c.shares ? m_sister : m_dir / "Puzzles");
        EXPECT_EQ(m_settings.m_askedAboutPackDir, c.askedAfter);
        EXPECT_TRUE(wxFileName::DirExists(expected));
        if (!c.shares) {
            EXPECT_EQ(Entries(own), c.copied);
        }
        if (!shown.empty()) {
            EXPECT_EQ(shown[0].caption, "Change your image pack folder");
            EXPECT_NE(shown[0].text.find("The Glimmerwall image pack folder is " + m_sister +
                                         ".\nThe current Mosaiko image pack folder is " + own + ".\n\n"),
                      wxString::npos)
                << shown[0].text;
            EXPECT_TRUE(shown[0].style & wxICON_QUESTION);
        }
        if (shown.size() > 1) {
            EXPECT_EQ(shown[1].caption, "Copy image packs");
            EXPECT_TRUE(shown[1].text.StartsWith("You have chosen to use a separate folder"));
        }
        // A row that shares has changed the puzzle folder, and the next row may expect the
        // original one, as "No, then Yes" does after "Yes shares".
        m_settings.m_puzzleDir = m_dir / "Puzzles";
        m_settings.m_lastPuzzleEditorDir.clear();
    }
}

TEST_F(PackFolderChoice, TheSameFolderWrittenAnotherWayAsksNothing)
{
    m_settings.m_puzzlePackDir = m_sister;
    // Once the dots are resolved this is m_sister again. Compared letter by letter the two paths
    // would differ, and the player would be asked about a folder already in use.
    InstallSister(m_dir / "Mosaiko Packs/../Glimmerwall Packs/.");
    EXPECT_TRUE(Choose(false, {}).empty());
    EXPECT_EQ(m_settings.m_puzzlePackDir, m_sister);
}

TEST_F(PackFolderChoice, CopyErrorsAreReported)
{
    InstallSister(m_sister);
    // A folder where a pack file should go cannot be copied over.
    ASSERT_TRUE(wxFileName::Mkdir(m_settings.m_puzzlePackDir + "/nature001.gwj", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    // The third answer belongs to the error report that follows the failed copy. The size is
    // asserted next, because the checks after it read shown[2].
    const std::vector<ShownMessage> shown = Choose(false, {wxID_NO, wxID_YES, wxID_OK});
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2].text, "There were errors copying the files.");
    EXPECT_EQ(shown[2].caption, "Copy image packs");
    EXPECT_TRUE(shown[2].style & wxICON_INFORMATION);
    // A failed copy does not undo the player's choice of a separate folder.
    EXPECT_EQ(m_settings.m_puzzlePackDir, m_dir / "Mosaiko Packs");
}

TEST(PackUnpacking, DamagedAndHostilePacksAreLeftOutAndTheRestUnpacked)
{
    klTestTempDir root;
    // The packs lie one level below root, so that anything written beside their folder appears in
    // root's listing.
    const wxString folder = root / "packs";
    ASSERT_TRUE(wxFileName::Mkdir(folder));
    MakePack(folder, "scenes010.gwj", "Sea: Views?");
    MakePack(folder, "escape001.gwj", "../../Escape", "../../../Harbour");
    // A data file whose check value is not its key's.
    MakePack(folder, "forged001.gwj", "Forged");
    std::vector<std::uint8_t> bytes;
    ASSERT_EQ(klReadFileBytes(folder + "/forged001.gwj", 1 << 24, bytes), klFileBytesResult::Ok);
    // Flipping all bits changes the byte whatever it held, so the stored value cannot match any
    // more.
    bytes[16] ^= 0xFF;
    ASSERT_TRUE(wxFile(folder + "/forged001.gwj", wxFile::write).Write(bytes.data(), bytes.size()));
    // A data file cut off before its directory.
    MakePack(folder, "cut001.gwj", "Cut");
    ASSERT_TRUE(wxFile(folder + "/cut001.gwj", wxFile::write).Write(bytes.data(), 40));
    // A data file without its index, an index that is not one, a pipe and a folder named like packs.
    MakePack(folder, "lonely001.gwj", "Lonely");
    ASSERT_TRUE(wxRemoveFile(folder + "/lonely001.gwi"));
    MakePack(folder, "garbled001.gwj", "Garbled");
    ASSERT_TRUE(wxFile(folder + "/garbled001.gwi", wxFile::write).Write("not an index"));
    MakePack(folder, "pipe001.gwj", "Pipe");
    ASSERT_TRUE(wxRemoveFile(folder + "/pipe001.gwj"));
    // Opening a pipe for reading normally waits for a writer, and there is none: code that opened
    // this one like a plain file would hang the test.
    ASSERT_EQ(mkfifo((folder + "/pipe001.gwj").utf8_str(), 0600), 0);
    ASSERT_TRUE(wxFileName::Mkdir(folder + "/folder001.gwj"));

    klSettings settings;
    klImagePackManager packs(settings);
    // One bad pack makes the result false, yet the good packs must still be unpacked, as the
    // checks below show.
    EXPECT_FALSE(packs.ExtractNewPacks(folder)) << "some packs failed";

    EXPECT_EQ(Entries(root.Path()), std::vector<wxString>{"packs"}) << "nothing outside the pack folder";
    std::vector<wxString> expected = Entries(folder);
    // The folder name comes from the pack name and the number in the file name. The colon becomes
    // a dash, the question mark is dropped, and scenes010 adds " 10"; a pack numbered 001 gets no
    // number, and "../../Escape" shrinks to "Escape".
    EXPECT_NE(std::find(expected.begin(), expected.end(), "Sea- Views 10"), expected.end());
    EXPECT_NE(std::find(expected.begin(), expected.end(), "Escape"), expected.end());
    // These are pack names, which the thumbnail folders would carry had the packs been unpacked.
    for (const char* failed : {"Forged", "Cut", "Lonely", "Garbled", "Pipe"})
        EXPECT_EQ(std::find(expected.begin(), expected.end(), failed), expected.end()) << failed;

    const wxString sea = folder + "/Sea- Views 10";
    EXPECT_EQ(Entries(sea), (std::vector<wxString>{"Cliffs.jpg", "Harbour.jpg", "gwdata.ini"}));
    // The ini keeps the pack name as written, including the characters the folder name cannot
    // have. Each picture has a section, and only Harbour has a description to store.
    EXPECT_EQ(Contents(sea + "/gwdata.ini"), "[*pack*]\nname=Sea: Views?\nfilename=" + folder +
                                                 "/scenes010.gwj\nseq=1\nsrc=OWN1\ntile=0\nlink=0\n\n"
                                                 "[Cliffs]\n\n[Harbour]\ndesc=Boats at dawn\n\n");
    wxImage thumbnail;
    ASSERT_TRUE(thumbnail.LoadFile(sea + "/Harbour.jpg", wxBITMAP_TYPE_JPEG));
    // The 400 x 300 photo is scaled by 0.4 on both sides, so its proportions stay.
    EXPECT_EQ(thumbnail.GetSize(), wxSize(160, 120));
    // The picture named "../../../Harbour" has landed inside its own pack's folder as plain
    // Harbour.jpg.
    EXPECT_EQ(Entries(folder + "/Escape"), (std::vector<wxString>{"Cliffs.jpg", "Harbour.jpg", "gwdata.ini"}));

    // Unpacked packs are not unpacked again; a deleted thumbnail folder is made anew.
    ASSERT_TRUE(wxRemoveFile(sea + "/Cliffs.jpg"));
    ASSERT_TRUE(wxFileName::Rmdir(folder + "/Escape", wxPATH_RMDIR_RECURSIVE));
    // The result is not checked here, since the damaged packs are still in the folder. What counts
    // is that an existing thumbnail folder is left as the player made it, while a missing one is
    // filled again.
    packs.ExtractNewPacks(folder);
    EXPECT_FALSE(wxFileName::FileExists(sea + "/Cliffs.jpg"));
    EXPECT_TRUE(wxFileName::FileExists(folder + "/Escape/Harbour.jpg"));
}

TEST(PackUnpacking, PackNamingOneThumbnailThousandsOfTimesIsNotUnpacked)
{
    klTestTempDir root;
    const wxString folder = root / "packs";
    ASSERT_TRUE(wxFileName::Mkdir(folder));
    MakePack(folder, "echo001.gwj", "Echo");
    std::vector<std::uint8_t> bytes;
    ASSERT_EQ(klReadFileBytes(folder + "/echo001.gwi", klPackIndex::kMaxFileBytes, bytes), klFileBytesResult::Ok);
    klPackIndex index;
    ASSERT_TRUE(klReadPackIndex(bytes.data(), bytes.size(), index));
    // Every entry unpacks the same stored thumbnail under a name of its own.
    const klPackImageEntry first = index.pictures[0];
    // Together with the two real pictures the index now names 3002. The entry is copied beforehand
    // because push_back may move the vector's contents, which would leave a reference to its first
    // element dangling.
    for (int i = 0; i < 3000; ++i) {
        klPackImageEntry echo = first;
        echo.name = wxString::Format("Echo%d", i).ToStdString();
        index.pictures.push_back(echo);
    }
    {
        // The inner block ends the stream before the manager reads the file, and checking Close
        // catches a write that fails only at the end.
        wxFileOutputStream out(folder + "/echo001.gwi");
        ASSERT_TRUE(klWritePackIndex(index, out) && out.Close());
    }

    klSettings settings;
    klImagePackManager packs(settings);
    EXPECT_FALSE(packs.ExtractNewPacks(folder));
    // Only the pack's own two files remain, so a thumbnail folder begun for a refused pack must be
    // removed again.
    EXPECT_EQ(Entries(folder), (std::vector<wxString>{"echo001.gwi", "echo001.gwj"}))
        << "what it unpacked went with it";
}

TEST(PackUnpacking, FullSizePictureIsFoundOnlyForAThumbnailOfAPack)
{
    klTestTempDir root;
    MakePack(root.Path(), "scenes010.gwj", "Sea");
    klSettings settings;
    klImagePackManager packs(settings);
    const wxString thumbnails = root / "Sea 10";
    ASSERT_TRUE(wxFileName::Mkdir(thumbnails));
    // Unpacks a single pack into a folder that the caller has made, unlike ExtractNewPacks, which
    // makes the folders itself.
    ASSERT_TRUE(packs.ExtractPack(root / "scenes010.gwj", thumbnails));

    wxString picture;
    // The full-size picture is written to a file of its own, whose path comes back in picture; the
    // caller has to delete it after use.
    ASSERT_TRUE(packs.ResolvePackPicture(thumbnails + "/Harbour.jpg", picture));
    wxImage full;
    EXPECT_TRUE(picture.EndsWith(".jpg"));
    EXPECT_TRUE(full.LoadFile(picture, wxBITMAP_TYPE_JPEG));
    EXPECT_EQ(full.GetSize(), wxSize(400, 300));
    wxRemoveFile(picture);

    // Not a JPEG name the packs use, not in the pack, or the pack gone: the thumbnail stays.
    ASSERT_TRUE(wxCopyFile(thumbnails + "/Harbour.jpg", thumbnails + "/Harbour.Jpg"));
    // A valid thumbnail image under a name the pack does not list: the name decides, not the
    // content.
    ASSERT_TRUE(wxCopyFile(thumbnails + "/Harbour.jpg", thumbnails + "/Lighthouse.jpg"));
    for (const char* name : {"Harbour.Jpg", "Lighthouse.jpg"})
        EXPECT_FALSE(packs.ResolvePackPicture(thumbnails + "/" + name, picture)) << name;
    // The index and the thumbnails are still there; without the data file there is no full-size
    // picture to take.
    ASSERT_TRUE(wxRemoveFile(root / "scenes010.gwj"));
    EXPECT_FALSE(packs.ResolvePackPicture(thumbnails + "/Harbour.jpg", picture));
}

TEST(PackUnpacking, PictureNamedOnlyWithDotsGetsAThumbnailTheBrowserLists)
{
    klTestTempDir root;
    // The name ".." leaves nothing usable for a file name once its dots are gone, so the thumbnail
    // gets a made-up name starting with "Picture ".
    MakePack(root.Path(), "dots001.gwj", "Dots", "..");
    klSettings settings;
    klImagePackManager packs(settings);
    ASSERT_TRUE(packs.ExtractNewPacks(root.Path()));
    const std::vector<wxString> entries = Entries(root / "Dots");
    // Asserted, not just expected, because the lines below read three entries.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0], "Cliffs.jpg");
    EXPECT_TRUE(entries[1].StartsWith("Picture ") && entries[1].EndsWith(".jpg")) << entries[1];
    EXPECT_EQ(entries[2], "gwdata.ini");

    // Chosen for a puzzle, it still stands for its full-size picture.
    wxString picture;
    // The made-up name must lead back to the right entry in the pack, though the pack itself
    // stores "..".
    ASSERT_TRUE(packs.ResolvePackPicture(root / "Dots/" + entries[1], picture));
    wxImage full;
    EXPECT_TRUE(full.LoadFile(picture, wxBITMAP_TYPE_JPEG));
    EXPECT_EQ(full.GetSize(), wxSize(400, 300));
    wxRemoveFile(picture);
}

using ImagePacksInTheGame = klGameTest;

TEST_F(ImagePacksInTheGame, SamplePackIsUnpackedAtTheFirstStartAndADeletedFolderComesBack)
{
    ASSERT_TRUE(StartGame());
    // The sample pack's place is known only after start-up, which fills in the settings.
    const wxString thumbnails = App().GetSettings().m_puzzlePackDir + "/Sample Pack";
    EXPECT_TRUE(wxFileName::FileExists(thumbnails + "/gwdata.ini"));
    EXPECT_TRUE(wxFileName::FileExists(thumbnails + "/Dragonfly.jpg"));
    ASSERT_TRUE(StopGame());

    // SetUp runs once per test, so the second start meets the folders the first one left, now
    // without the thumbnails.
    ASSERT_TRUE(wxFileName::Rmdir(thumbnails, wxPATH_RMDIR_RECURSIVE));
    ASSERT_TRUE(StartGame());
    EXPECT_TRUE(wxFileName::FileExists(thumbnails + "/Dragonfly.jpg"));
    // Covers both starts: unpacking and repairing the sample pack must not trouble the player with
    // a message.
    EXPECT_TRUE(m_messages.GetTexts().empty());
}

TEST_F(ImagePacksInTheGame, NewPuzzleFromAPackThumbnailIsCutFromTheFullSizePicture)
{
    ASSERT_TRUE(StartGame());
    klSettings& settings = App().GetSettings();
    MakePack(settings.m_puzzlePackDir, "scenes010.gwj", "Sea");
    App().GetImagePackManager().ExtractNewPacks(settings.m_puzzlePackDir);
    const wxString thumbnails = settings.m_puzzlePackDir + "/Sea 10";
    settings.m_puzzleDir = thumbnails;
    // With this off no properties dialog should come up. The answer below returns wxID_NONE for
    // everything but the browser, so another dialog would count as unexpected.
    settings.m_adjustPuzzleSettings = false;
    settings.m_browserFilterIndex = 4;  // all pictures

    // The browser opens on the folder's first thumbnail, which the player takes.
    wxString chosen;
    g_DialogAnswer = [&](wxDialog* dialog) -> int {
        auto* browser = wxDynamicCast(dialog, klPuzzleBrowserDialog);
        if (!browser)
            return wxID_NONE;
        // The browser does not run its modal loop here. It is shown and given 300 ms of events to
        // list the folder, and its path is read before OK is returned.
        browser->Show();
        PumpFor(300);
        chosen = browser->GetPath();
        return wxID_OK;
    };
    SendCommand(wxID_NEW);
    // The answer refers to this test's local variables and must not outlive them.
    g_DialogAnswer = nullptr;

    EXPECT_EQ(chosen, thumbnails + "/Cliffs.jpg");
    ASSERT_TRUE(Document() && Document()->GetPuzzle());
    wxImage picture;
    ASSERT_TRUE(Document()->GetPuzzle()->GetPictureData().Load(picture));
    EXPECT_EQ(picture.GetSize(), wxSize(400, 300)) << "the full-size picture, not the thumbnail";
    // The settings remember the thumbnail the player picked, not the temporary full-size file,
    // which is deleted after the cut.
    EXPECT_EQ(settings.m_lastPuzzle, chosen);
    EXPECT_EQ(settings.m_puzzleDir, thumbnails);
    wxArrayString leftOver;
    wxDir::GetAllFiles(wxFileName::GetTempDir(), &leftOver, "image*.jpg", wxDIR_FILES);
    EXPECT_TRUE(leftOver.empty()) << "the full-size picture is deleted after the cut";
    // The new puzzle is unsaved; marked as unmodified, it lets TearDown close the frame without a
    // question about saving.
    Document()->Modify(false);
}

TEST_F(ImagePacksInTheGame, FolderQuestionIsAskedOverTheGame)
{
    ASSERT_TRUE(StartGame());
    // The question needs a second start, because a first run shares Glimmerwall's folder without
    // asking.
    ASSERT_TRUE(StopGame());
    // Glimmerwall came along since the first start, with packs of its own.
    const wxString sister = m_folder + "/Glimmerwall Packs";
    ASSERT_TRUE(wxFileName::Mkdir(sister));
    // Replaces the entry that the first start wrote, which named the game's own pack folder.
    ASSERT_TRUE(klWriteIniString(klGetSisterIniFile(), "General", "datadir", sister));

    ASSERT_TRUE(StartGame());
    const auto& shown = m_messages.GetMessages();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown[0].caption, "Change your image pack folder");
    // The main frame must already exist when the question comes, so that the box has it as its
    // parent.
    EXPECT_EQ(shown[0].parent, static_cast<wxWindow*>(&Frame()));
}
