// Problem reports as the player makes them: Help > Generate a Bug Report, the dialog filled in,
// and a zip file in the report folder holding the page and the pictures.

#include <csignal>
#include <map>
#include <memory>
#include <sys/resource.h>
#include <wx/datetime.h>
#include <wx/dcmemory.h>
#include <wx/dcclient.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/mstream.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include "../unit/ZipReading.h"
#include "PuzzleGameTest.h"
#include "app/App.h"
#include "app/PuzzleDocument.h"
#include "dialogs/ReportDialog.h"
#include "play/CommandIds.h"
#include "frame/MainFrame.h"
#include "report/ReportGenerator.h"
#include "platform/RasterConversion.h"

namespace {

/// Writes the report of the running game, as the game does when the player asks for one.
bool GenerateFromTheGame(klReportGenerator& report, klApp& app)
{
    // The cast gives null both when no document is open and when the current one is of another
    // class. The generator then gets a null puzzle, and ReportWithoutPuzzle relies on this for a
    // report of the window alone.
    auto* document = wxDynamicCast(app.GetCurrentDocument(), klPuzzleDocument);
    return report.Generate(app.GetSettings(), app.GetMainFrame(), document ? document->GetPuzzle() : nullptr);
}

// A map is walked in key order, so the names come out sorted. A test can compare them with an
// alphabetical list whatever order the zip stores its entries in.
std::vector<wxString> Names(const std::map<wxString, std::string>& entries)
{
    std::vector<wxString> names;
    for (const auto& entry : entries)
        names.push_back(entry.first);
    return names;
}

std::vector<wxString> FolderContents(const wxString& folder)
{
    wxArrayString found;
    // With wxDIR_DIRS the search also goes down into subfolders, so a file left behind there turns
    // up too. The paths arrive in the file system's order, which is why the bare names are sorted
    // before they are returned.
    wxDir::GetAllFiles(folder, &found, wxString(), wxDIR_FILES | wxDIR_DIRS);
    std::vector<wxString> names;
    for (const wxString& path : found)
        names.push_back(wxFileName(path).GetFullName());
    std::sort(names.begin(), names.end());
    return names;
}

std::string ReadFile(const wxString& path)
{
    wxFFile file(path, "rb");
    // The length is asked only of an opened file. A file that cannot be opened gives an empty
    // string, so a comparison with the expected bytes fails as an ordinary expectation.
    std::string bytes(file.IsOpened() ? size_t(file.Length()) : 0, '\0');
    if (!bytes.empty())
        file.Read(bytes.data(), bytes.size());
    return bytes;
}

wxImage DecodeJpeg(const std::string& bytes)
{
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxImage image;
    image.LoadFile(in, wxBITMAP_TYPE_JPEG);
    return image;
}

// The mean difference per colour channel of two pictures of one size (JPEG is not exact).
double MeanDifference(const wxImage& a, const wxImage& b)
{
    // An image holds three bytes a pixel with no gaps between rows, so one run covers it all. The
    // count comes from the first picture alone, hence both must have the same size and not be
    // empty. For one pixel of 10, 20, 30 against 13, 20, 24 the result is (3 + 0 + 6) / 3 = 3.
    const long count = long(a.GetWidth()) * a.GetHeight() * 3;
    const unsigned char* p = a.GetData();
    const unsigned char* q = b.GetData();
    double sum = 0;
    for (long i = 0; i < count; ++i)
        sum += std::abs(int(p[i]) - int(q[i]));
    return sum / count;
}

wxString Today()
{
    // Year, month and day with two digits each and no separators, in local time: the part of a
    // zip's name just before its running number.
    return wxDateTime::Now().Format("%y%m%d");
}

std::vector<wxString> Paths(const wxArrayString& files)
{
    // Keeps the order of the list, unlike Names, so a test also checks the order in which the
    // generator made its files.
    return std::vector<wxString>(files.begin(), files.end());
}

class Report : public klPuzzleGameTest
{
protected:
    wxString ReportDir() { return App().GetSettings().m_reportDir; }

    // Clicks with the real pointer, 6 pixels in from the left edge and halfway down, then pumps
    // events so that the click has been handled on return. A null window fails the test but only
    // leaves this function; the caller goes on.
    static void ClickOn(wxWindow* window)
    {
        ASSERT_TRUE(window);
        wxUIActionSimulator player;
        player.MouseMove(window->GetScreenRect().GetLeftTop() + wxPoint(6, window->GetSize().y / 2));
        player.MouseClick();
        PumpFor(60);
    }
};

}  // namespace

TEST_F(Report, TypedIntoTheDialogFromTheMenuAndPackedIntoAZip)
{
    klSettings& settings = App().GetSettings();
    // The space and the comma matter: the page must show the name as it is, while the zip's name
    // drops both and has JoAnnSmith.
    settings.m_userName = "Jo Ann, Smith";
    // With no report name kept from earlier, the dialog has to offer the player's name, which
    // shownName checks before anything is typed.
    settings.m_reportUserName.clear();
    ASSERT_TRUE(QueryCommand(klID_GENERATE_REPORT).enabled);

    wxString shownName;
    g_DialogAnswer = [&](wxDialog* dialog) {
        // Both returns of the lambda must have one type, hence the cast of the enumerator to int.
        if (!wxDynamicCast(dialog, klReportDialog))
            return int(wxID_NONE);
        EXPECT_EQ(dialog->GetId(), 1000);
        EXPECT_EQ(dialog->GetTitle(), "Generate a report");
        // The typing is queued here and runs after this handler has returned, when the dialog is
        // up. The dialog pointer is therefore captured by value, as the parameter is gone by then;
        // shownName outlives the command and can be captured by reference.
        App().CallAfter([&, dialog] {
            PumpFor(300);
            shownName = wxDynamicCast(dialog->FindWindow(klReportDialog::kNameId), wxTextCtrl)->GetValue();
            // The player tabs from the name, which has the focus, through the fields.
            wxUIActionSimulator player;
            // Each text goes one field further than the last: to the email, the video card and the
            // summary, as the checks on the settings and the page confirm.
            for (const char* text : {"jo", "Radeon 9800", "Pieces vanish"}) {
                player.Char(WXK_TAB);
                player.Text(text);
                PumpFor(60);
            }
            // The fourth tab reaches the description. One Return is a line break there and two
            // make an empty line, so the page must have BR after "first" but P after "second".
            player.Char(WXK_TAB);
            player.Text("first");
            player.Char(WXK_RETURN);
            player.Text("second");
            player.Char(WXK_RETURN);
            player.Char(WXK_RETURN);
            player.Text("third");
            PumpFor(100);
            ClickOn(dialog->FindWindow(wxID_OK));
        });
        return klSHOW_DIALOG;
    };
    SendCommand(klID_GENERATE_REPORT);

    EXPECT_EQ(shownName, "Jo Ann, Smith");
    EXPECT_EQ(settings.m_reportUserName, "Jo Ann, Smith");
    EXPECT_EQ(settings.m_reportEmail, "jo");
    EXPECT_EQ(settings.m_reportVideoCard, "Radeon 9800");

    const wxString zip = ReportDir() + "/mosaiko-JoAnnSmith-" + Today() + "-1.zip";
    // Fatal on a wrong count, because the next checks read element 0.
    ASSERT_EQ(m_messages.GetMessages().size(), 1u);
    EXPECT_EQ(m_messages.GetTexts()[0],
              "Please send " + zip + " to support@mosaiko.example.org.\n\nOpen the report folder now?");
    EXPECT_EQ(m_messages.GetMessages()[0].style, wxYES_NO | wxICON_INFORMATION);

    // Only the zip may remain: the loose page and pictures it was made from have to be gone.
    EXPECT_EQ(FolderContents(ReportDir()), std::vector<wxString>{wxFileName(zip).GetFullName()});
    const auto entries = ReadZip(zip);
    EXPECT_EQ(Names(entries),
              (std::vector<wxString>{"index.html", "main-window.jpg", "puzzle-image.jpg", "scaled-image.jpg"}));
    // A missing page becomes an empty string, so the searches below fail as expectations where
    // at() would throw.
    const std::string page = entries.count("index.html") ? entries.at("index.html") : std::string();
    EXPECT_NE(page.find("<B>User:</B> Jo Ann, Smith<BR>\r\n<B>Email:</B> jo<BR>\r\n"), std::string::npos);
    EXPECT_NE(page.find("<B>Summary:</B><P>\r\nPieces vanish<P>\r\n"
                        "<B>Description:</B><P>\r\nfirst<BR>\r\nsecond<P>\r\nthird<P>\r\n"),
              std::string::npos)
        << page;
    EXPECT_NE(page.find("<B>Video card:</B> Radeon 9800<BR>\r\n"), std::string::npos);
}

TEST_F(Report, CancelWritesNothingAndKeepsTheSettings)
{
    App().GetSettings().m_reportEmail = "before@example.org";
    g_DialogAnswer = [&](wxDialog* dialog) {
        if (!wxDynamicCast(dialog, klReportDialog))
            return int(wxID_NONE);
        App().CallAfter([&, dialog] {
            PumpFor(100);
            wxDynamicCast(dialog->FindWindow(klReportDialog::kEmailId), wxTextCtrl)->ChangeValue("after");
            ClickOn(dialog->FindWindow(wxID_CANCEL));
        });
        return klSHOW_DIALOG;
    };
    SendCommand(klID_GENERATE_REPORT);
    EXPECT_EQ(App().GetSettings().m_reportEmail, "before@example.org");
    // Passes when the folder does not exist or is empty. Existence is tested first so that a
    // missing folder is not listed.
    EXPECT_FALSE(wxDirExists(ReportDir()) && !FolderContents(ReportDir()).empty());
    EXPECT_TRUE(m_messages.GetTexts().empty());
}

TEST_F(Report, PicturesAreTheWindowAsShownAndThePuzzlesOwn)
{
    PumpFor(200);
    klReportGenerator report(ReportDir(), "index.html", "Ann", "", "", "", "");
    ASSERT_TRUE(GenerateFromTheGame(report, App()));
    const wxString dir = ReportDir();
    EXPECT_EQ(Paths(report.GetFiles()), (std::vector<wxString>{dir + "/index.html", dir + "/main-window.jpg",
                                                                dir + "/puzzle-image.jpg", dir + "/scaled-image.jpg"}));

    // The window's picture has the window's size, its menu bar included, and shows the tray
    // where the tray lies, as the tray's own window reads back.
    const wxImage saved = DecodeJpeg(ReadFile(dir + "/main-window.jpg"));
    const wxRect frame = Frame().GetScreenRect();
    // Fatal, since cutting out the tray's part below only makes sense in a picture of the frame's
    // size.
    ASSERT_EQ(saved.GetSize(), frame.GetSize());
    // Screen position less the frame's corner gives the place within the saved picture: a tray at
    // (110, 180) in a frame at (100, 100) lies at (10, 80).
    const wxRect trayPlace(tray->ClientToScreen(wxPoint(0, 0)) - frame.GetPosition(), tray->GetClientSize());
    ASSERT_GT(trayPlace.y, 20);
    wxBitmap trayShot(trayPlace.GetSize(), 24);
    {
        // The inner scope ends both device contexts, which releases the bitmap from the memory
        // context before it is converted to an image.
        wxClientDC window(tray);
        wxMemoryDC memory(trayShot);
        memory.Blit(0, 0, trayPlace.width, trayPlace.height, &window, 0, 0);
    }
    // JPEG at quality 65 is off by about 4 on average; a picture of something else by 30 and more.
    EXPECT_LT(MeanDifference(saved.GetSubImage(trayPlace), trayShot.ConvertToImage()), 8.0);
    const wxImage menuBar = saved.GetSubImage(wxRect(0, 0, frame.width, trayPlace.y));
    // The second image is cleared to black, so the difference is simply the strip's mean
    // brightness. A strip left black would give about 0.
    EXPECT_GT(MeanDifference(menuBar, wxImage(menuBar.GetSize(), true)), 100.0) << "the menu bar is missing";

    const std::vector<std::uint8_t>& stored = puzzle->GetPictureData().GetBytes();
    // The puzzle's picture must be written with its stored bytes; encoding it anew would change
    // them.
    EXPECT_EQ(ReadFile(dir + "/puzzle-image.jpg"), std::string(stored.begin(), stored.end()));

    // The scaled picture at quality 65, byte for byte.
    wxImage scaled = klImageFromRaster(puzzle->GetBitmap());
    scaled.SetOption(wxIMAGE_OPTION_QUALITY, 65);
    wxMemoryOutputStream encoded;
    ASSERT_TRUE(scaled.SaveFile(encoded, wxBITMAP_TYPE_JPEG));
    std::string expected(encoded.GetLength(), '\0');
    encoded.CopyTo(expected.data(), expected.size());
    EXPECT_EQ(ReadFile(dir + "/scaled-image.jpg"), expected);

    const std::string page = ReadFile(dir + "/index.html");
    EXPECT_NE(page.find("<H2>Bitmaps</H2>\r\n"
                        "<B>Main window</B><P><img src=\"main-window.jpg\"><P>\r\n"
                        "<B>Puzzle image</B><P><img src=\"puzzle-image.jpg\"><P>\r\n"
                        "<B>Scaled image</B><P><img src=\"scaled-image.jpg\"><P>\r\n"
                        "</BODY>\r\n</HTML>\r\n"),
              std::string::npos)
        << page;
    EXPECT_TRUE(m_messages.GetTexts().empty());
}

TEST_F(Report, ZipThatCannotBeCompletedKeepsTheFiles)
{
    klReportGenerator report(ReportDir(), "index.html", "Ann", "", "", "", "");
    ASSERT_TRUE(GenerateFromTheGame(report, App()));
    // A disk that fills up while the zip is written: no file may grow beyond the largest source.
    wxULongLong largest = 0;
    // The zip holds all these files together, and the pictures are already compressed, so it
    // outgrows a limit set just above the largest one.
    for (const wxString& file : report.GetFiles())
        largest = std::max(largest, wxFileName::GetSize(file));
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    rlimit full = before;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again afterwards.
    full.rlim_cur = rlim_t(largest.GetValue()) + 64;
    // Writing past the limit raises SIGXFSZ, which ends the process by default. When it is
    // ignored, the write fails with an error instead, which is the case wanted here.
    const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    // The result is kept and checked only after limit and signal are restored, so that no
    // expectation runs, or writes output, under the small limit.
    const bool packed = report.Pack(true);
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousSignal);

    EXPECT_FALSE(packed);
    EXPECT_FALSE(wxFileExists(report.GetZipPath()));
    for (const wxString& file : report.GetFiles())
        EXPECT_TRUE(wxFileExists(file)) << file;
}

TEST_F(Report, FolderThatCannotBeMadeIsReported)
{
    // A file where the report folder should be.
    wxFFile(m_folder + "/not-a-folder", "w").Write("x");
    // The unnamed file object above closes at the end of its statement, so the file is already on
    // disk when the command runs.
    App().GetSettings().m_reportDir = m_folder + "/not-a-folder";
    g_DialogAnswer = [](wxDialog* dialog) { return wxDynamicCast(dialog, klReportDialog) ? int(wxID_OK) : int(wxID_NONE); };
    SendCommand(klID_GENERATE_REPORT);
    EXPECT_EQ(m_messages.GetTexts(), std::vector<wxString>{"Sorry, could not generate the report for some reason."});
}

class ReportWithoutPuzzle : public klGameTest
{
};

TEST_F(ReportWithoutPuzzle, HasOnlyTheWindowAndReportsOfOneDayAreNumbered)
{
    ASSERT_TRUE(StartGame());
    ASSERT_EQ(Document(), nullptr);
    const wxString dir = App().GetSettings().m_reportDir;
    // Each round builds a new generator, so the number 2 cannot come from a count kept in the
    // first object.
    for (int n = 1; n <= 2; ++n) {
        klReportGenerator report(dir, "index.html", "Jo Ann, Smith", "", "", "", "");
        ASSERT_TRUE(GenerateFromTheGame(report, App()));
        ASSERT_TRUE(report.Pack(true));
        EXPECT_EQ(report.GetZipPath(), wxString::Format("%s/mosaiko-JoAnnSmith-%s-%d.zip", dir, Today(), n));
        const auto entries = ReadZip(report.GetZipPath());
        EXPECT_EQ(Names(entries), (std::vector<wxString>{"index.html", "main-window.jpg"}));
        // The page must not refer to a picture that the zip does not hold.
        EXPECT_EQ(entries.at("index.html").find("puzzle-image"), std::string::npos);
    }
    EXPECT_EQ(FolderContents(dir), (std::vector<wxString>{"mosaiko-JoAnnSmith-" + Today() + "-1.zip",
                                                          "mosaiko-JoAnnSmith-" + Today() + "-2.zip"}));
    EXPECT_TRUE(m_messages.GetTexts().empty());
}
