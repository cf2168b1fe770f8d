// Puzzles through the document manager: made from a picture, saved, closed and opened again,
// with both trays as the player left them.
#include <algorithm>

#include <wx/anidecod.h>
#include <wx/docview.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/wfstream.h>

#include "GameTest.h"
#include "app/App.h"
#include "app/DocManager.h"
#include "app/PuzzleView.h"
#include "formats/PuzzleFile.h"
#include "play/CommandIds.h"
#include "frame/MainFrame.h"
#include "app/PuzzleDocument.h"
#include "model/Puzzle.h"
#include "model/PuzzlePiece.h"
#include "play/PreviewFrame.h"
#include "play/PuzzleCanvas.h"

namespace {

// One piece as a tray shows it, compared by value. Equality of two lists of these also covers
// their order, so one comparison checks both stacking and positions.
struct Placed {
    int id;
    wxPoint position;
    bool operator==(const Placed& other) const { return id == other.id && position == other.position; }
};

// Takes a snapshot of a tray in the order GetPieces gives. It holds ids and points, not piece
// pointers, so it can still be compared after the puzzle has been closed and loaded again.
std::vector<Placed> Contents(klPuzzleCanvas* tray)
{
    std::vector<Placed> placed;
    for (const klPuzzlePiece* piece : tray->GetPieces()) {
        // EXPECT is needed here: a fatal ASSERT returns void, which a function with a result
        // cannot do. A piece listed in one tray but naming another is reported and still recorded.
        EXPECT_EQ(piece->GetTray(), tray) << "piece " << piece->GetId();
        placed.push_back({piece->GetId(), piece->GetPosition()});
    }
    return placed;
}

using PuzzleDocumentTest = klGameTest;

TEST_F(PuzzleDocumentTest, SavedPuzzleOpensWithBothTraysAsTheyWere)
{
    const wxString picture = WritePicture("Sunset.png");
    // The first save proposes the picture's name, numbered past the puzzle files already there.
    const wxString puzzles = m_folder + "/data/mosaiko";
    ASSERT_TRUE(wxFileName::Mkdir(puzzles, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    // The temporary wxFile closes at the end of this statement, so the name is taken on disk
    // before the game starts and the proposal has to move on to Sunset1.mko.
    wxFile(puzzles + "/Sunset.mko", wxFile::write).Write("taken");

    ASSERT_TRUE(StartGame({picture}));
    // The text after << is evaluated only when the check fails, so index 0 is not read from an
    // empty list.
    EXPECT_TRUE(m_messages.GetTexts().empty()) << m_messages.GetTexts()[0];
    klPuzzleDocument* document = Document();
    ASSERT_TRUE(document && document->GetPuzzle());
    EXPECT_EQ(document->GetFilename(), puzzles + "/Sunset1.mko");
    // The name is only a proposal so far: the document has a filename, yet counts as modified and
    // not saved.
    EXPECT_TRUE(document->IsModified());
    EXPECT_FALSE(document->GetDocumentSaved());

    klPuzzleCanvas* tray1 = Frame().GetTray1();
    klPuzzleCanvas* tray2 = Frame().GetTray2();
    const int count = document->GetPuzzle()->GetPieceCount();
    ASSERT_GT(count, 6);
    ASSERT_EQ(int(tray1->GetPieces().size()), count);
    EXPECT_TRUE(tray2->GetPieces().empty());

    // Every third piece goes to Tray 2; the rest change their stacking order and some move.
    klPieceList first, second;
    for (klPuzzlePiece* piece : tray1->GetPieces()) {
        if (piece->GetId() % 3 == 0) {
            piece->SetTray(tray2);
            // The position is worked out from the id, so pieces that got mixed up in the file
            // would show: piece 6 goes to (18, 46), piece 9 to (27, 49).
            piece->SetPosition(wxPoint(piece->GetId() * 3, 40 + piece->GetId()));
            // Inserting at the front turns the order round: pieces met as 3, 6, 9 are stacked as
            // 9, 6, 3. Tray 2 thus has an order that simply adding the pieces in turn would not
            // give.
            second.insert(second.begin(), piece);
        } else {
            first.push_back(piece);
        }
    }
    std::reverse(first.begin(), first.end());
    // Both orders are set after the loop, when each list holds exactly the pieces that belong to
    // its tray.
    tray1->SetZOrder(first);
    tray2->SetZOrder(second);
    // The snapshots must be taken before the close below, which empties both trays.
    const std::vector<Placed> expected1 = Contents(tray1), expected2 = Contents(tray2);

    const wxString saved = m_folder + "/kept.mko";
    ASSERT_EQ(SaveFromMenu(saved), 1) << "the first save asks for a name";
    EXPECT_FALSE(document->IsModified());
    EXPECT_TRUE(document->GetDocumentSaved());
    EXPECT_EQ(App().GetSettings().m_lastFile, saved);

    // The save has cleared the modified flag, so closing has no changes to ask about. The document
    // pointer must not be used from here on; the checks below fetch the current document afresh.
    SendCommand(wxID_CLOSE);
    EXPECT_EQ(App().GetCurrentDocument(), nullptr);
    EXPECT_TRUE(tray1->GetPieces().empty());
    EXPECT_TRUE(tray2->GetPieces().empty());
    EXPECT_EQ(Frame().GetCurrentTray(), tray1);
    EXPECT_EQ(Frame().GetTitle(), "Glimmerwall Mosaiko");

    // With wxDOC_SILENT the given path is used and no file dialog comes up.
    ASSERT_TRUE(App().GetDocManager()->CreateDocument(saved, wxDOC_SILENT));
    ASSERT_TRUE(Document() && Document()->GetPuzzle());
    EXPECT_EQ(Contents(tray1), expected1);
    EXPECT_EQ(Contents(tray2), expected2);
    EXPECT_EQ(Frame().GetCurrentTray(), tray1);
    EXPECT_FALSE(Document()->IsModified());
    EXPECT_TRUE(Document()->GetDocumentSaved());
    EXPECT_TRUE(Frame().GetTitle().Contains("kept"));
    // Entry 0 of the file history is the file used last.
    EXPECT_EQ(App().GetDocManager()->GetFileHistory()->GetHistoryFile(0), saved);
    EXPECT_TRUE(m_messages.GetTexts().empty());
}

TEST_F(PuzzleDocumentTest, SavedNewPuzzleSavesToItsFileWithoutAskingAgain)
{
    ASSERT_TRUE(StartGame({WritePicture("Meadow.png")}));
    klPuzzleDocument* document = Document();
    ASSERT_TRUE(document && document->GetPuzzle());
    const wxString saved = m_folder + "/meadow.mko";
    ASSERT_EQ(SaveFromMenu(saved), 1);
    EXPECT_EQ(document->GetFilename(), saved);
    EXPECT_FALSE(document->IsModified());

    // The player drags the topmost piece a little way.
    klPuzzleCanvas* tray = Frame().GetTray1();
    // The last piece in the list is the topmost, so no other piece covers the point where the
    // mouse is pressed.
    klPuzzlePiece* piece = tray->GetPieces().back();
    const wxPoint before = piece->GetPosition();
    const wxPoint press = before + wxPoint(piece->GetCellSize().x / 2, piece->GetCellSize().y / 2);
    // Offsets are measured from the press point, not from the previous event, so the drag ends 40
    // pixels to the right and 30 down.
    const std::pair<wxEventType, wxPoint> gesture[] = {
        {wxEVT_LEFT_DOWN, {0, 0}}, {wxEVT_MOTION, {5, 0}}, {wxEVT_MOTION, {40, 30}}, {wxEVT_LEFT_UP, {40, 30}}};
    for (const auto& [type, offset] : gesture) {
        wxMouseEvent event(type);
        event.SetPosition(press + offset);
        event.SetEventObject(tray);
        // An event built by hand does not carry the button state, so it is set here: down for the
        // press and both motions, up for the release.
        event.m_leftDown = type != wxEVT_LEFT_UP;
        // ProcessEvent handles the event before it returns, so the piece can be checked straight
        // after the loop without running the event loop.
        tray->GetEventHandler()->ProcessEvent(event);
    }
    // These two are fatal because without a real move the second save would have nothing new to
    // write, and the checks below would prove nothing.
    ASSERT_NE(piece->GetPosition(), before);
    ASSERT_TRUE(document->IsModified());

    // This name is there to be ignored. If the save asked for a name after all, the result would
    // not be 0 and this file would appear.
    const wxString elsewhere = m_folder + "/elsewhere.mko";
    EXPECT_EQ(SaveFromMenu(elsewhere), 0) << "a saved puzzle saves to its own file";
    EXPECT_FALSE(wxFileExists(elsewhere));
    EXPECT_FALSE(document->IsModified());
    // The file is read directly, without going through a document, so the check sees what was
    // written and not what the game holds in memory.
    klPuzzleFile file;
    ASSERT_EQ(file.Load(saved), klPuzzleFileError::None);
    const auto record = std::find_if(file.pieces.begin(), file.pieces.end(),
                                     [piece](const klPieceRecord& r) { return r.id == piece->GetId(); });
    // Must be fatal, since the next line reads through the iterator.
    ASSERT_NE(record, file.pieces.end());
    EXPECT_EQ(wxPoint(record->x, record->y), piece->GetPosition()) << "the file has the piece where it now lies";
}

TEST_F(PuzzleDocumentTest, PictureNamedLikeAPuzzleFileIsNotOpened)
{
    const wxString picture = WritePicture("photo.png");
    const wxString renamed = m_folder + "/photo.mko";
    // Only the name changes; the content is still a PNG picture, so the file has to be refused for
    // what it holds.
    ASSERT_TRUE(wxRenameFile(picture, renamed));
    ASSERT_TRUE(StartGame({renamed}));
    // Fatal, because the next line reads the first message.
    ASSERT_EQ(m_messages.GetTexts().size(), 1u);
    EXPECT_EQ(m_messages.GetTexts()[0], "Sorry, this is not a valid puzzle file.\n\n" + renamed);
    EXPECT_EQ(App().GetCurrentDocument(), nullptr);
    EXPECT_TRUE(Frame().GetTray1()->GetPieces().empty());
}

TEST_F(PuzzleDocumentTest, LastPuzzleOpenedByARelativeNameReopensFromAnyFolder)
{
    const wxString saved = m_folder + "/Crystal.mko";
    ASSERT_TRUE(StartGame({WritePicture("Crystal.png")}));
    SaveFromMenu(saved);
    ASSERT_TRUE(StopGame());

    // The player opens the puzzle from a terminal in its folder, by its bare name.
    const wxString before = wxGetCwd();
    ASSERT_TRUE(wxSetWorkingDirectory(m_folder));
    ASSERT_TRUE(StartGame({"Crystal.mko"}));
    ASSERT_TRUE(Document() && Document()->GetPuzzle());
    ASSERT_TRUE(StopGame());
    // Going back to the former folder is what gives the next start its meaning: the bare name no
    // longer leads to the puzzle there, so it opens only if the full path was remembered.
    ASSERT_TRUE(wxSetWorkingDirectory(before));

    // The next start, from the desktop, takes the last puzzle up again.
    ASSERT_TRUE(StartGame());
    EXPECT_TRUE(m_messages.GetTexts().empty()) << m_messages.GetTexts()[0];
    ASSERT_TRUE(Document() && Document()->GetPuzzle());
    EXPECT_EQ(Document()->GetFilename(), saved);
    ASSERT_TRUE(StopGame());

    // When it has gone, the game says which file it missed and waits with an empty window.
    ASSERT_TRUE(wxRemoveFile(saved));
    // Cleared so that the single message counted below can only come from the coming start.
    m_messages.Clear();
    ASSERT_TRUE(StartGame());
    ASSERT_EQ(m_messages.GetMessages().size(), 1u);
    EXPECT_EQ(m_messages.GetTexts()[0], "Sorry, cannot open this puzzle file.\n\n" + saved);
    EXPECT_EQ(m_messages.GetMessages()[0].parent, static_cast<wxWindow*>(&Frame()));
    EXPECT_EQ(App().GetCurrentDocument(), nullptr);
    EXPECT_EQ(Frame().GetTitle(), "Glimmerwall Mosaiko");
    EXPECT_TRUE(Frame().GetTray1()->GetPieces().empty());
}

TEST_F(PuzzleDocumentTest, PreviewIsShownOnceAndClosesWithThePuzzle)
{
    ASSERT_TRUE(StartGame({WritePicture("Lake.png")}));
    ASSERT_TRUE(Document() && Document()->GetPuzzle());
    auto* view = dynamic_cast<klPuzzleView*>(Document()->GetFirstView());
    ASSERT_TRUE(view);
    klSettings& settings = App().GetSettings();
    settings.m_previewSize = 5000;  // wider than the picture

    SendCommand(klID_SHOW_PREVIEW);
    klPreviewFrame* preview = view->GetPreviewFrame();
    ASSERT_TRUE(preview);
    const int pictureWidth = Document()->GetPuzzle()->GetSize(false).x;
    EXPECT_EQ(preview->GetPreviewWidth(), pictureWidth) << "the preview never enlarges the picture";
    // The limited width is also written back to the settings, replacing the 5000 set above.
    EXPECT_EQ(settings.m_previewSize, pictureWidth);
    EXPECT_EQ(preview->GetClientSize().x, pictureWidth);

    SendCommand(klID_SHOW_PREVIEW);
    EXPECT_EQ(view->GetPreviewFrame(), preview) << "one preview per puzzle";
    // Zooming out takes 20 pixels off the width and stores the result: 400 would become 380.
    preview->Zoom(false);
    EXPECT_EQ(preview->GetPreviewWidth(), pictureWidth - 20);
    EXPECT_EQ(settings.m_previewSize, pictureWidth - 20);

    // The new puzzle was never saved, so it is marked unmodified to let the close go through
    // without a question about saving.
    Document()->Modify(false);
    SendCommand(wxID_CLOSE);
    EXPECT_EQ(App().GetCurrentDocument(), nullptr);
    // The view goes with its document, so the preview is looked for among the top-level windows
    // instead. A destroyed window can stay in that list until wxWidgets really deletes it, hence
    // the test for one being deleted.
    for (wxWindow* window : wxTopLevelWindows)
        EXPECT_FALSE(dynamic_cast<klPreviewFrame*>(window) && !window->IsBeingDeleted()) << "the preview closed";
}

// GIF pictures as the picker lists them: a still one, an animated one (its first frame is the
// picture) and one with a transparent colour. The decoder must be the game's own: the one the
// test program registered is taken away first.
TEST_F(PuzzleDocumentTest, GifPicturesMakePuzzlesOfTheirFirstFrame)
{
    // Two colours side by side, with the palette a GIF file needs.
    const auto halves = [](const wxColour& left, const wxColour& right) {
        wxImage image(400, 300);
        image.SetRGB(wxRect(0, 0, 200, 300), left.Red(), left.Green(), left.Blue());
        image.SetRGB(wxRect(200, 0, 200, 300), right.Red(), right.Green(), right.Blue());
        // The three arrays run in parallel: index 0 is the left colour, index 1 the right.
        const unsigned char reds[] = {left.Red(), right.Red()}, greens[] = {left.Green(), right.Green()},
                            blues[] = {left.Blue(), right.Blue()};
        image.SetPalette(wxPalette(2, reds, greens, blues));
        return image;
    };
    const wxString still = m_folder + "/Still.gif", animated = m_folder + "/Animated.gif",
                   clear = m_folder + "/Clear.gif";
    ASSERT_TRUE(halves(*wxRED, *wxBLUE).SaveFile(still, wxBITMAP_TYPE_GIF));
    wxImageArray frames;
    frames.Add(halves(*wxGREEN, *wxBLUE));
    // The second frame differs from the first in its left half, black against green, so taking the
    // wrong frame would show in the sampled pixel.
    frames.Add(halves(*wxBLACK, *wxWHITE));
    {
        // The inner block closes the stream, so the file is complete before the game reads it.
        wxFileOutputStream out(animated);
        ASSERT_TRUE(wxGIFHandler().SaveAnimation(frames, &out, false, 100));
    }
    wxImage keyed = halves(*wxRED, wxColour(0, 255, 255));
    // The transparent colour is that of the right half only, so the left half, where the pixel is
    // sampled, stays plain red.
    keyed.SetMaskColour(0, 255, 255);
    ASSERT_TRUE(keyed.SaveFile(clear, wxBITMAP_TYPE_GIF));
    // This has to follow the three saves, which need the handler themselves.
    wxImage::RemoveHandler(wxImage::FindHandler(wxBITMAP_TYPE_GIF)->GetName());

    ASSERT_TRUE(StartGame());
    App().GetSettings().m_adjustPuzzleSettings = false;
    const struct {
        const wxString& path;
        wxColour left;
    } cases[] = {{still, *wxRED}, {animated, *wxGREEN}, {clear, *wxRED}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.path);
        // The picture must be set before the command that uses it. It is cleared right after, so
        // no later command picks it up again.
        App().SetPendingPicture(each.path);
        SendCommand(wxID_NEW);
        App().SetPendingPicture(wxString());
        ASSERT_TRUE(Document() && Document()->GetPuzzle());
        EXPECT_TRUE(m_messages.GetTexts().empty()) << m_messages.GetTexts()[0];
        const klPuzzle& puzzle = *Document()->GetPuzzle();
        EXPECT_EQ(int(Frame().GetTray1()->GetPieces().size()), puzzle.GetPieceCount());
        EXPECT_GT(puzzle.GetPieceCount(), 1);
        const klRasterImage& picture = puzzle.GetBitmap();
        // A quarter of the way across lies well inside the left half at whatever size the picture
        // was given: at 400 by 300 it is pixel (100, 150).
        const klPixel left = picture.GetPixel(picture.GetWidth() / 4, picture.GetHeight() / 2);
        EXPECT_EQ(klRgbPart(left), klRgbPart(klRgb(each.left.Red(), each.left.Green(), each.left.Blue())));
        // Marked unmodified so that the next round can replace this puzzle without being asked to
        // save it.
        Document()->Modify(false);
    }
}

} // namespace
