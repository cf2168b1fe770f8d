// Puzzle templates as the new-puzzle flow uses them: the kind of a chosen file, loading with the
// game's messages, and a puzzle cut from a template's picture.
#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

#include "PuzzleFixture.h"
#include "library/GridPuzzleTemplate.h"
#include "library/PuzzleTemplateDocument.h"
#include "model/NewPuzzle.h"
#include "platform/MessageBox.h"

namespace {

// Gives each test a fresh folder with one file per situation: a plain picture, a grid template, a
// template of kind 2, a template without picture bytes, and a picture under a template's
// extension.
class PuzzleTemplateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        picture = fixture::WritePicture(temp, 100, 60);
        // The picture's file bytes are kept so that tests can check that a template hands them
        // back unchanged.
        png = fixture::ReadAll(picture);
        grid = fixture::WriteTemplate(temp, "Castle.KLT", 1, png);
        kindTwo = fixture::WriteTemplate(temp, "other.klt", 2, png);
        empty = fixture::WriteTemplate(temp, "empty.klt", 1, {});
        photo = temp.File("photo.klt");
        wxCopyFile(picture, photo);
    }

    fixture::TempFolder temp;
    wxString picture, grid, kindTwo, empty, photo;
    std::vector<std::uint8_t> png;
};

TEST_F(PuzzleTemplateTest, KindOfAChosenFile)
{
    // The extension decides how a file is judged. The plain picture counts as kind 1, but the same
    // bytes named "photo.klt" are read as a template and give 0. Kind 2 is recognized here even
    // though loading such a template fails later.
    const struct {
        wxString path;
        int kind;
    } cases[] = {
        {grid, 1}, {kindTwo, 2}, {photo, 0}, {temp.File("missing.klt"), 0}, {picture, 1},
    };
    for (const auto& c : cases) {
        klMessageCatcher messages;
        EXPECT_EQ(klCheckPuzzleKind(c.path, "Mosaiko"), c.kind) << c.path;
        if (c.kind == 0) {
            ASSERT_EQ(messages.GetTexts().size(), 1u);
            EXPECT_EQ(messages.GetTexts()[0], "Sorry, could not recognize this puzzle type.");
        } else {
            EXPECT_TRUE(messages.GetTexts().empty());
        }
    }
    klMessageCatcher messages;
    // klCheckPuzzleKind reports an unknown file to the player, while this call gives the same 0
    // silently, so the message belongs to the caller.
    EXPECT_EQ(klPuzzleTemplateDocument::GetTemplateType(temp.File("missing.klt")), 0);
    EXPECT_TRUE(messages.GetTexts().empty()) << "asking for the type tells the player nothing";
}

TEST_F(PuzzleTemplateTest, LoadingKeepsThePictureOfAGridTemplate)
{
    klPuzzleTemplateDocument document;
    ASSERT_TRUE(document.LoadTemplate(grid, "Mosaiko"));
    EXPECT_EQ(document.GetKind(), 1);
    const klPuzzleTemplate* loaded = document.GetTemplate();
    // The cast gives null for a missing template as well as for one of another class, so this also
    // guards the calls below.
    ASSERT_TRUE(wxDynamicCast(loaded, klGridPuzzleTemplate));
    EXPECT_EQ(loaded->GetOwner(), &document);
    // Equal bytes show that the picture is stored as it was in the file and not decoded and
    // encoded again.
    EXPECT_EQ(loaded->GetPictureData().GetBytes(), png);
    EXPECT_EQ(loaded->GetPictureData().GetType(), 1);
    EXPECT_EQ(loaded->GetPicture().GetSize(), wxSize(100, 60));
}

TEST_F(PuzzleTemplateTest, OnlyAMissingFileIsReportedWhenLoadingFails)
{
    // A file that exists but cannot be used fails without a message; the caller sees only the
    // false result and the missing template.
    const struct {
        wxString path;
        bool told;
    } cases[] = {
        {kindTwo, false}, {empty, false}, {photo, false}, {temp.File("missing.klt"), true},
    };
    for (const auto& c : cases) {
        klMessageCatcher messages;
        klPuzzleTemplateDocument document;
        EXPECT_FALSE(document.LoadTemplate(c.path, "Mosaiko")) << c.path;
        EXPECT_FALSE(document.GetTemplate());
        if (c.told) {
            ASSERT_EQ(messages.GetTexts().size(), 1u);
            EXPECT_EQ(messages.GetTexts()[0], "Sorry, cannot open this puzzle template file.");
        } else {
            EXPECT_TRUE(messages.GetTexts().empty()) << c.path;
        }
    }
}

TEST_F(PuzzleTemplateTest, CreateTemplateKnowsOnlyGridTemplates)
{
    klPuzzleTemplateDocument document;
    EXPECT_FALSE(document.CreateTemplate(2));
    // The kind is recorded even when no template could be made for it, and the same document can
    // still create a grid template afterwards.
    EXPECT_EQ(document.GetKind(), 2);
    EXPECT_TRUE(document.CreateTemplate(1));
    EXPECT_EQ(document.GetTemplate()->GetKind(), 1);
}

TEST_F(PuzzleTemplateTest, PuzzleFromATemplateIsCutFromItsPicture)
{
    // Pieces of 20 pixels cut the 100 x 60 picture into 100 / 20 = 5 columns and 60 / 20 = 3 rows,
    // the counts expected below.
    auto edgeSet = fixture::MakeEdgeSet(temp, 20);
    klRandom random(3);
    klNewPuzzleChoice choice;
    // Keeps the picture at its own size; scaling would change both the piece counts and the pixel
    // compared at the end.
    choice.percent = -1;
    klMessageCatcher messages;
    std::unique_ptr<klPuzzle> puzzle = klMakeNewPuzzle(grid, 1, choice, fixture::Options(edgeSet.get()), random);
    ASSERT_TRUE(puzzle);
    EXPECT_TRUE(messages.GetTexts().empty());
    EXPECT_EQ(puzzle->GetColumns(), 5);
    EXPECT_EQ(puzzle->GetRows(), 3);
    EXPECT_EQ(puzzle->GetPictureData().GetBytes(), png) << "the puzzle file keeps the template's picture";
    // The fixture's picture holds each pixel's x and y in its red and green parts, so one pixel
    // off the diagonal reveals a shift, a scale or swapped axes.
    EXPECT_EQ(puzzle->GetBitmap().GetPixel(37, 21), klRgb(37, 21, 0));
}

TEST_F(PuzzleTemplateTest, TemplateThatCannotBeCutCannotCreateAPuzzle)
{
    klRandom random(3);
    klMessageCatcher messages;
    EXPECT_FALSE(klMakeNewPuzzle(empty, 1, klNewPuzzleChoice(), fixture::Options(nullptr), random));
    ASSERT_FALSE(messages.GetTexts().empty());
    // Only the last message is fixed, since more specific ones may come before it.
    EXPECT_EQ(messages.GetTexts().back(), "Sorry, cannot create a puzzle.");
}

} // namespace
