/*
 * Builds puzzle-set folders in a temporary tree, loads them through klPuzzleSets and compares the
 * resulting sets, edge sets and messages with exact expectations. A puzzle set is a folder under
 * the root, and its edge sets are subfolders that each hold an "edges.cnf" and stroke images. The
 * tree has to be written before Load, because the library is checked against what was on disk at
 * that moment. A klMessageCatcher has to exist before the Load whose messages a test wants to
 * compare.
 */
#include "LibraryTree.h"
#include "library/Edge.h"
#include "library/EdgeSet.h"
#include "library/PuzzleSet.h"
#include "library/PuzzleSets.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

namespace {

// Compared character by character with the reported text, so rewording the message in the library
// means changing it here too.
const wxString kNoRoot = "Sorry, puzzle set root directory does not exist.";

// Writes a small edge set that loads without a message: one horizontal and one vertical 8 x 8
// stroke image, matching the width and height in the description. The folder is relative to the
// tree's root. The size doubles as the name, so a test can tell edge sets apart by GetSize alone.
void WriteEdgeSet(const klLibraryTree& tree, const wxString& folder, const wxString& size)
{
    tree.WriteText(folder + "/edges.cnf", "name=" + size + "\nsize=" + size + "\nwidth=8\nheight=8\n");
    tree.WriteEdgeImage(folder + "/hor1.png", klTestStrokes(8, 8, 1));
    tree.WriteEdgeImage(folder + "/ver1.png", klTestStrokes(8, 8, 2));
}

using Strings = std::vector<wxString>;

Strings Vec(const wxArrayString& a) { return Strings(a.begin(), a.end()); }

// Reads the sizes in index order, so comparing the result checks the order of the edge sets as
// well as which ones loaded.
Strings SizesOf(const klPuzzleSet& set)
{
    Strings sizes;
    for (int i = 0; i < set.GetEdgeSetCount(); ++i)
        sizes.push_back(set.GetEdgeSet(i)->GetSize());
    return sizes;
}

} // namespace

TEST(PuzzleSets, MissingRootIsReportedAndKeepsTheLibrary)
{
    klLibraryTree tree;
    WriteEdgeSet(tree, "Normal/Regular", "Regular");
    klPuzzleSets library;
    ASSERT_TRUE(library.Load(tree.GetRoot()));
    ASSERT_EQ(library.GetCount(), 1);

    // A path that exists but is a plain file has to fail just as a missing one does, with the same
    // single message.
    tree.WriteText("file", "a file is no folder");
    for (const char* root : {"nowhere", "file"}) {
        klMessageCatcher catcher;
        EXPECT_FALSE(library.Load(tree.Path(root))) << root;
        ASSERT_EQ(catcher.GetMessages().size(), 1u) << root;
        EXPECT_EQ(catcher.GetMessages()[0].text, kNoRoot);
        EXPECT_EQ(catcher.GetMessages()[0].caption, "Message");
        EXPECT_EQ(catcher.GetMessages()[0].style, wxOK | wxCENTRE);
        // The set from the first, successful load is still there, so a failed Load must not clear
        // the library before it has checked the root.
        EXPECT_EQ(library.GetCount(), 1) << root;
    }
}

TEST(PuzzleSets, SetWithoutDescriptionIsNamedAfterItsFolderAndTriesEverySubfolder)
{
    klLibraryTree tree;
    WriteEdgeSet(tree, "Classic/Large", "Large");
    WriteEdgeSet(tree, "Classic/Regular", "Regular");
    // Scraps has no "edges.cnf", so it costs one message but does not stop its siblings from
    // loading. The hidden folder has a description and still yields neither an edge set nor a
    // message, which shows that it is not tried at all.
    tree.WriteText("Classic/Scraps/readme.txt", "not an edge set");
    tree.WriteText("Classic/.hidden/edges.cnf", "size=Hidden\n");

    klMessageCatcher catcher;
    klPuzzleSets library;
    ASSERT_TRUE(library.Load(tree.GetRoot()));
    EXPECT_EQ(catcher.GetTexts(),
              std::vector<wxString>{"Sorry, could not load edge set " + tree.Path("Classic/Scraps")});
    ASSERT_EQ(library.GetCount(), 1);
    const klPuzzleSet* set = library.GetPuzzleSet(0);
    EXPECT_EQ(set->GetName(), "Classic");
    EXPECT_EQ(set->GetDescription(), "");
    EXPECT_EQ(SizesOf(*set), (Strings{"Large", "Regular"}));
    // An index just past the end or below zero gives null, so callers can probe without checking
    // the count first.
    EXPECT_EQ(library.GetPuzzleSet(1), nullptr);
    EXPECT_EQ(library.GetPuzzleSet(-1), nullptr);
}

TEST(PuzzleSets, DirectoriesListIsSplitWithoutTrimming)
{
    struct Case {
        const char* directories;
        std::vector<wxString> sizes;
        std::vector<wxString> messages; // "%s" stands for the root folder
    };
    const wxString noFolder = "Sorry, this directory does not exist.";
    // Semicolon, colon and comma all separate folders, and the listed order becomes the order of
    // the edge sets. In "small, large" the second token keeps its blank and names the folder "
    // large", which gives two messages. An empty list falls back to every subfolder, in
    // alphabetical order and not in the order they are written below.
    const Case cases[] = {
        {"small;large", {"Small", "Large"}, {}},
        {"large:small", {"Large", "Small"}, {}},
        {"small, large", {"Small"}, {noFolder, "Sorry, could not load edge set %s/Set/ large"}},
        // An empty token names the puzzle-set folder itself, which has no "edges.cnf".
        {"small,,large", {"Small", "Large"}, {"Sorry, could not load edge set %s/Set/"}},
        {"", {"Large", "Small", "Tiny"}, {}},
    };
    for (const Case& c : cases) {
        klLibraryTree tree;
        tree.WriteText("Set/puzzleset.cnf", wxString("name=Wavy\ndescription=Soft $HOME waves\ndirectories=") +
                                                c.directories + "\n");
        WriteEdgeSet(tree, "Set/small", "Small");
        WriteEdgeSet(tree, "Set/large", "Large");
        WriteEdgeSet(tree, "Set/tiny", "Tiny");

        klMessageCatcher catcher;
        klPuzzleSets library;
        ASSERT_TRUE(library.Load(tree.GetRoot()));
        const klPuzzleSet* set = library.FindPuzzleSet("Wavy");
        ASSERT_NE(set, nullptr) << c.directories;
        // The text "$HOME" must come through literally, without being expanded as an environment
        // variable.
        EXPECT_EQ(set->GetDescription(), "Soft $HOME waves");
        EXPECT_EQ(SizesOf(*set), c.sizes) << c.directories;
        std::vector<wxString> expected;
        // Taken by value because Replace changes the string, while the table of cases is const.
        for (wxString message : c.messages) {
            message.Replace("%s", tree.GetRoot());
            expected.push_back(message);
        }
        EXPECT_EQ(catcher.GetTexts(), expected) << c.directories;
    }
}

TEST(PuzzleSets, LookupsByNameAndBySize)
{
    klLibraryTree tree;
    tree.WriteText("a/puzzleset.cnf", "name=Normal\n");
    WriteEdgeSet(tree, "a/big", "Large");
    WriteEdgeSet(tree, "a/mid", "Regular");
    tree.WriteText("b/puzzleset.cnf", "name=Toothy\n");
    WriteEdgeSet(tree, "b/mid", "Regular");
    klPuzzleSets library;
    ASSERT_TRUE(library.Load(tree.GetRoot()));

    EXPECT_EQ(Vec(library.GetNames()), (Strings{"Normal", "Toothy"}));
    // Puzzle-set names must match in case, whereas edge sets below are found by size whatever the
    // case: "regular" finds "Regular".
    EXPECT_EQ(library.FindPuzzleSet("normal"), nullptr);
    EXPECT_EQ(library.FindPuzzleSet(""), nullptr);
    const klPuzzleSet* normal = library.FindPuzzleSet("Normal");
    ASSERT_EQ(normal, library.GetPuzzleSet(0));
    EXPECT_EQ(Vec(normal->GetEdgeSetNames()), (Strings{"Large", "Regular"}));
    const klEdgeSet* regular = normal->FindEdgeSet("regular");
    ASSERT_NE(regular, nullptr);
    EXPECT_EQ(regular->GetSize(), "Regular");
    EXPECT_EQ(regular->GetDirectory(), tree.Path("a/mid"));
    EXPECT_EQ(normal->FindEdgeSet("LARGE"), normal->GetEdgeSet(0));
    EXPECT_EQ(normal->FindEdgeSet("Huge"), nullptr);
    EXPECT_EQ(library.FindPuzzleSet("Toothy")->FindEdgeSet("Regular"),
              library.FindPuzzleSet("Toothy")->GetEdgeSet(0));
}

TEST(PuzzleSets, LoadingAgainRebuildsTheLibrary)
{
    klLibraryTree tree;
    tree.WriteText("a/puzzleset.cnf", "name=Normal\ndirectories=mid\n");
    WriteEdgeSet(tree, "a/mid", "Regular");
    klPuzzleSets library;
    ASSERT_TRUE(library.Load(tree.GetRoot()));
    // The second load must replace the first result. If it appended, the count would be 2, or the
    // directory list would hold "mid" twice.
    ASSERT_TRUE(library.Load(tree.GetRoot()));
    ASSERT_EQ(library.GetCount(), 1);
    EXPECT_EQ(Vec(library.GetPuzzleSet(0)->GetDirectories()), Strings{"mid"});
    EXPECT_EQ(library.GetPuzzleSet(0)->GetEdgeSetCount(), 1);
}
