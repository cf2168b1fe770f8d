/*
 * Tests loading edge sets from a folder, turning pictures into stroke masks, and storing sets as
 * binary blocks. A folder holds edges.cnf with the name, size and toothed list next to pictures
 * that are sorted into horizontal and vertical edges by their file names. Load reads it, Write and
 * Read carry the set through bytes, and FromBlock builds a set from records already in memory.
 * Message boxes are caught by klMessageCatcher, so that failures can be compared as text.
 */
#include "LibraryTree.h"
#include "RasterFixtures.h"
#include "formats/BinaryReader.h"
#include "formats/BinaryWriter.h"
#include "formats/EdgeSetBlock.h"
#include "library/Edge.h"
#include "library/EdgeSet.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/mstream.h>

namespace {

// A folder with two horizontal and one vertical edge, one of them toothed, and files to ignore.
void WriteSampleSet(const klLibraryTree& tree, const wxString& toothed)
{
    // The height of 12 differs from the 10 rows of the pictures, which lets a test tell whether a
    // set took its size from this file or from an edge.
    tree.WriteText("set/edges.cnf", "name=Middle\nsize=Regular\nwidth=10\nheight=12\ntoothed=" + toothed + "\n");
    tree.WriteEdgeImage("set/HORtop1.png", klTestStrokes(10, 10, 1));
    tree.WriteEdgeImage("set/hor2.bmp", klTestStrokes(10, 10, 2));
    tree.WriteEdgeImage("set/Ver1.BMP", klTestStrokes(10, 10, 3));
    tree.WriteEdgeImage("set/corner.png", klTestStrokes(10, 10, 4));
    tree.WriteText("set/notes.txt", "ignored");
    tree.WriteText("set/hor3", "no extension: not a picture");
}

} // namespace

TEST(EdgeSet, LoadsEdgesByPrefixAndMarksExactToothedNames)
{
    // The prefix of a file name counts in either case, but a toothed name must match exactly:
    // hortop1.png does not mark HORtop1.png. Names are split at semicolons, so the comma in the
    // fourth case leaves both edges plain.
    struct Case {
        const char* toothed;
        int firstKind;
        int verticalKind;
    };
    const Case cases[] = {
        {"HORtop1.png", klEdge::kToothed, klEdge::kPlain},
        {"hortop1.png", klEdge::kPlain, klEdge::kPlain},
        {"x.png;Ver1.BMP", klEdge::kPlain, klEdge::kToothed},
        {"x.png, HORtop1.png", klEdge::kPlain, klEdge::kPlain},
        {"", klEdge::kPlain, klEdge::kPlain},
    };
    for (const Case& c : cases) {
        klLibraryTree tree;
        WriteSampleSet(tree, c.toothed);
        klMessageCatcher catcher;
        klEdgeSet set(tree.Path("set"));
        ASSERT_TRUE(set.Load()) << c.toothed;
        EXPECT_TRUE(catcher.GetMessages().empty()) << c.toothed;
        EXPECT_EQ(set.GetName(), "Middle");
        EXPECT_EQ(set.GetSize(), "Regular");
        EXPECT_EQ(set.GetWidth(), 10);
        EXPECT_EQ(set.GetHeight(), 12);
        ASSERT_EQ(set.GetHorizontalEdgeCount(), 2) << c.toothed;
        ASSERT_EQ(set.GetVerticalEdgeCount(), 1) << c.toothed;
        // Names are taken in order without regard to case.
        const klEdge* first = set.GetHorizontalEdge(1);
        // hor2.bmp comes before HORtop1.png because '2' sorts before 't', which puts this edge at
        // index 1.
        EXPECT_EQ(first->GetFileName(), tree.Path("set/HORtop1.png"));
        EXPECT_TRUE(first->IsHorizontal());
        EXPECT_TRUE(SameMask(first->GetStrokes(), klTestStrokes(10, 10, 1)));
        EXPECT_TRUE(SameMask(set.GetHorizontalEdge(0)->GetStrokes(), klTestStrokes(10, 10, 2)));
        EXPECT_FALSE(set.GetVerticalEdge(0)->IsHorizontal());
        EXPECT_EQ(first->GetKind(), c.firstKind) << c.toothed;
        EXPECT_EQ(set.GetVerticalEdge(0)->GetKind(), c.verticalKind) << c.toothed;
        EXPECT_EQ(set.HasToothedEdges(), c.firstKind == klEdge::kToothed || c.verticalKind == klEdge::kToothed);
    }
}

TEST(EdgeSet, IndexesOutsideTheListsGiveNull)
{
    klLibraryTree tree;
    WriteSampleSet(tree, "");
    klEdgeSet set;
    ASSERT_TRUE(set.Load(tree.Path("set")));
    // The set has two horizontal edges and one vertical, so 2 and 1 are the first indexes past the
    // end.
    for (int index : {-1, 2, 1000})
        EXPECT_EQ(set.GetHorizontalEdge(index), nullptr) << index;
    EXPECT_NE(set.GetHorizontalEdge(1), nullptr);
    EXPECT_EQ(set.GetVerticalEdge(1), nullptr);
    EXPECT_EQ(set.GetVerticalEdge(-1), nullptr);
    EXPECT_EQ(set.GetHorizontalEdgeBitmap(2), nullptr);
    EXPECT_EQ(set.GetVerticalEdgeBitmap(-1), nullptr);
}

TEST(EdgeSet, FailuresWhileLoading)
{
    klLibraryTree tree;
    // The folder exists and has a file named like an edge, but without edges.cnf it does not load.
    tree.WriteText("nocnf/hor1.png", "");
    tree.WriteText("broken/edges.cnf", "size=Regular\n");
    tree.WriteText("broken/hor1.png", "not a png at all");
    tree.WriteEdgeImage("broken/ver1.png", klTestStrokes(6, 6, 1));
    // Too large to be saved with a puzzle: the edge-set block refuses images above 4096 pixels.
    tree.WriteEdgeImage("broken/hor2.png", klRasterMask(4097, 1));

    klMessageCatcher catcher;
    EXPECT_FALSE(klEdgeSet().Load());
    EXPECT_FALSE(klEdgeSet(tree.Path("nocnf")).Load());
    EXPECT_FALSE(klEdgeSet().Load(tree.Path("missing")));
    klEdgeSet broken;
    // A picture that cannot be used is reported and left out, while the load goes on: of three
    // pictures just ver1.png remains. The width is 0 because edges.cnf here gives none.
    EXPECT_TRUE(broken.Load(tree.Path("broken")));
    EXPECT_EQ(broken.GetHorizontalEdgeCount(), 0);
    EXPECT_EQ(broken.GetVerticalEdgeCount(), 1);
    EXPECT_EQ(broken.GetWidth(), 0);
    // Three loads above fail, yet a single message about the directory is expected; the other two
    // name the pictures in file-name order.
    EXPECT_EQ(catcher.GetTexts(), (std::vector<wxString>{"Sorry, this directory does not exist.",
                                                         "Sorry, could not load image " +
                                                             tree.Path("broken/hor1.png") + ".",
                                                         "Sorry, could not load image " +
                                                             tree.Path("broken/hor2.png") + "."}));
}

TEST(EdgeSet, AnyPixelButWhiteIsAStroke)
{
    // The third argument leaves the pixels uncleared, so all six are painted white first.
    wxImage image(3, 2, false);
    image.SetRGB(wxRect(0, 0, 3, 2), 255, 255, 255);
    image.SetRGB(0, 0, 0, 0, 0);
    image.SetRGB(1, 0, 128, 128, 128);
    // One step off white in one channel is enough to count.
    image.SetRGB(2, 1, 255, 255, 254);
    const klRasterMask strokes = klEdge::StrokesFromImage(image);
    klRasterMask expected(3, 2);
    expected.Set(0, 0, true);
    expected.Set(1, 0, true);
    expected.Set(2, 1, true);
    EXPECT_TRUE(SameMask(strokes, expected));

    // Alpha can be set per pixel only once the image has a channel, and the new channel has no
    // defined content, so the loop writes all six values. The grey pixel at (1, 0) becomes the
    // transparent one.
    image.SetAlpha();
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            image.SetAlpha(x, y, x == 1 && y == 0 ? 0 : 255);
    expected.Set(1, 0, false);
    EXPECT_TRUE(SameMask(klEdge::StrokesFromImage(image), expected)) << "transparent pixels are no stroke";
}

TEST(EdgeSet, BlockRoundTripKeepsOrderKindsAndStrokes)
{
    klLibraryTree tree;
    WriteSampleSet(tree, "Ver1.BMP");
    klEdgeSet set;
    ASSERT_TRUE(set.Load(tree.Path("set")));

    wxMemoryOutputStream out;
    klBinaryWriter writer(out);
    ASSERT_TRUE(set.Write(writer));
    std::vector<std::uint8_t> bytes(out.GetSize());
    out.CopyTo(bytes.data(), bytes.size());

    klBinaryReader reader(bytes);
    klEdgeSet read;
    ASSERT_TRUE(read.Read(reader));
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(read.GetSize(), "Regular");
    EXPECT_EQ(read.GetName(), "Middle");
    EXPECT_EQ(read.GetWidth(), 10);
    EXPECT_EQ(read.GetHeight(), 10) << "the first horizontal edge's size, not the file's";
    // Folder and file names are not part of the block, so they come back empty.
    EXPECT_EQ(read.GetDirectory(), "");
    ASSERT_EQ(read.GetHorizontalEdgeCount(), 2);
    ASSERT_EQ(read.GetVerticalEdgeCount(), 1);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(SameMask(read.GetHorizontalEdge(i)->GetStrokes(), set.GetHorizontalEdge(i)->GetStrokes()));
        EXPECT_EQ(read.GetHorizontalEdge(i)->GetKind(), klEdge::kPlain);
        EXPECT_EQ(read.GetHorizontalEdge(i)->GetFileName(), "");
    }
    EXPECT_TRUE(SameMask(read.GetVerticalEdge(0)->GetStrokes(), set.GetVerticalEdge(0)->GetStrokes()));
    EXPECT_EQ(read.GetVerticalEdge(0)->GetKind(), klEdge::kToothed);
    EXPECT_FALSE(read.GetVerticalEdge(0)->IsHorizontal());
}

TEST(EdgeSet, BlockImagesAreTheBmpFileOfTheEdge)
{
    const klRasterMask strokes = klTestStrokes(7, 5, 3);
    klEdgeRecord record;
    ASSERT_TRUE(klEdge("", strokes, klEdge::kPlain, true).ToRecord(record));

    klLibraryTree tree;
    const wxString path = tree.Path("edge.bmp");
    ASSERT_TRUE(klEdge::ImageFromStrokes(strokes).SaveFile(path, wxBITMAP_TYPE_BMP));
    wxFFile file(path, "rb");
    // The reference is a file wxWidgets wrote, so length, headers and pixel rows must all agree
    // byte for byte.
    std::vector<std::uint8_t> onDisk(std::size_t(file.Length()));
    ASSERT_EQ(file.Read(onDisk.data(), onDisk.size()), onDisk.size());
    EXPECT_EQ(record.bmp, onDisk);
}

TEST(EdgeSet, BlocksThatCannotBeUsed)
{
    klEdgeSetBlock empty;
    empty.size = "Regular";
    klEdgeSet set;
    ASSERT_TRUE(set.FromBlock(empty));
    EXPECT_EQ(set.GetWidth(), 0);
    EXPECT_EQ(set.GetHeight(), 0);
    EXPECT_EQ(set.GetHorizontalEdgeCount() + set.GetVerticalEdgeCount(), 0);

    klEdgeSetBlock garbled;
    garbled.edges.resize(2);
    ASSERT_TRUE(klEdge("", klTestStrokes(6, 6, 1), 0, true).ToRecord(garbled.edges[0]));
    garbled.edges[1] = garbled.edges[0];
    garbled.edges[1].bmp.resize(60); // the header survives, the pixels do not
    EXPECT_FALSE(set.FromBlock(garbled));
    // One unusable record rejects the block: the intact first edge is not kept either.
    EXPECT_EQ(set.GetHorizontalEdgeCount(), 0);

    klEdgeSetBlock latin1;
    // These bytes are not valid UTF-8, so the name is read as Latin-1: F6 and DF become U+00F6 and
    // U+00DF, which UTF-8 writes as C3 B6 and C3 9F.
    latin1.name = "Gr\xf6\xdf";
    ASSERT_TRUE(set.FromBlock(latin1));
    EXPECT_EQ(set.GetName(), wxString::FromUTF8("Gr\xc3\xb6\xc3\x9f"));
}
