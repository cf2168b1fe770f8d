// The preview as the player uses it: opened from a tray with the letter p, made larger and
// smaller with clicks, closed with its close box.
#include <wx/uiaction.h>

#include "PuzzleGameTest.h"
#include "app/PuzzleView.h"
#include "play/CommandIds.h"
#include "play/PreviewFrame.h"

namespace {

// Builds on the base fixture, which provides the document, puzzle and tray, and adds the view that
// knows the open preview.
class PreviewFrameTest : public klPuzzleGameTest
{
protected:
    void SetUp() override
    {
        // Has to come first, since the lines below use the document and the tray it prepares.
        klPuzzleGameTest::SetUp();
        view = wxDynamicCast(document->GetFirstView(), klPuzzleView);
        ASSERT_TRUE(view);
        FocusTray();
    }
    void FocusTray()
    {
        // Real key presses reach whatever window has the focus, so the frame and tray must get it
        // before a key is sent.
        Frame().Raise();
        tray->SetFocus();
        PumpFor(100);
    }
    // Opens the preview as Ctrl+P does.
    klPreviewFrame* OpenPreview()
    {
        SendCommand(klID_SHOW_PREVIEW);
        PumpFor(100);
        return view->GetPreviewFrame();
    }
    // Takes screen coordinates, because the caption with the close box lies outside the client
    // area. The last wait lets the window react before the caller checks it.
    static void ClickAt(const wxPoint& onScreen, int button)
    {
        wxUIActionSimulator mouse;
        mouse.MouseMove(onScreen);
        PumpFor(50);
        mouse.MouseClick(button);
        PumpFor(150);
    }

    klPuzzleView* view = nullptr;
};

TEST_F(PreviewFrameTest, LetterPOnATrayOpensThePreviewOnce)
{
    wxUIActionSimulator keys;
    keys.Char('p');
    PumpFor(150);
    klPreviewFrame* preview = view->GetPreviewFrame();
    ASSERT_TRUE(preview);
    EXPECT_TRUE(preview->IsShown());

    FocusTray();
    keys.Char('p');
    PumpFor(150);
    EXPECT_EQ(view->GetPreviewFrame(), preview) << "the open preview is raised, not opened again";
    EXPECT_TRUE(preview->IsShown());
}

TEST_F(PreviewFrameTest, ClicksGrowAndShrinkTheFrameWithThePicture)
{
    // Set before the preview opens, which takes its starting width from here: the first click must
    // give 200 + 20 = 220.
    App().GetSettings().m_previewSize = 200;
    klPreviewFrame* preview = OpenPreview();
    ASSERT_TRUE(preview);
    wxWindow* panel = preview->FindWindow(503);
    ASSERT_TRUE(panel);
    const wxSize picture = puzzle->GetSize(false);
    // Keeps the largest width tested below the picture's own.
    ASSERT_GT(picture.x, 260);

    const struct {
        int button;
        int width;
    } clicks[] = {
        {wxMOUSE_BTN_LEFT, 220}, {wxMOUSE_BTN_LEFT, 240}, {wxMOUSE_BTN_LEFT, 260},
        {wxMOUSE_BTN_RIGHT, 240}, {wxMOUSE_BTN_RIGHT, 220},
    };
    for (const auto& click : clicks) {
        ClickAt(panel->GetScreenPosition() + wxPoint(10, 10), click.button);
        // The height follows the width, cut to whole pixels: a 400 x 300 picture at width 220 has
        // zoom 0.55 and is shown as 220 x 165.
        const double zoom = double(click.width) / picture.x;
        const wxSize shown(int(picture.x * zoom), int(picture.y * zoom));
        EXPECT_EQ(preview->GetPreviewWidth(), click.width);
        EXPECT_EQ(preview->GetClientSize(), shown) << "after the click to " << click.width;
        EXPECT_EQ(panel->GetSize(), shown) << "after the click to " << click.width;
    }
}

TEST_F(PreviewFrameTest, CloseBoxClosesThePreviewWhichReopensWhereItWas)
{
    klPreviewFrame* preview = OpenPreview();
    ASSERT_TRUE(preview);
    preview->Move(520, 240);
    PumpFor(100);
    // Read after the move has settled and before the closing, as the place the reopened preview
    // must return to.
    const wxRect frame = preview->GetScreenRect();
    const int width = preview->GetPreviewWidth();

    // The box sits in the top right corner of the small caption.
    ClickAt(wxPoint(frame.GetRight() - 10, frame.GetTop() + 10), wxMOUSE_BTN_LEFT);
    // The view must forget the closed window; the old pointer is not used again.
    EXPECT_EQ(view->GetPreviewFrame(), nullptr);

    preview = OpenPreview();
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->GetScreenRect().GetPosition(), frame.GetPosition());
    EXPECT_EQ(preview->GetPreviewWidth(), width);
}

} // namespace
