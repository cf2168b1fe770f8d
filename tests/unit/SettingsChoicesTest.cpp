/*
 * Checks the functions that fill the settings dialog's lists and select the current setting in
 * them. FakeChoice stands in for a list control by keeping items and selection in memory, so no
 * window is needed. Most tests pass the names in directly; the last builds a small puzzle library
 * on disk, loads it and fills the lists from that. Filling piece sizes can also change the
 * settings object, so those tests check the setting as well as the list.
 */
#include <gtest/gtest.h>
#include <vector>
#include <wx/ctrlsub.h>

#include "LibraryTree.h"
#include "dialogs/SettingsChoices.h"
#include "library/PuzzleSets.h"
#include "settings/Settings.h"

namespace {

// A list control without a window, for the choice fillers.
class FakeChoice : public wxItemContainer
{
public:
    unsigned int GetCount() const override { return unsigned(m_items.size()); }
    wxString GetString(unsigned int n) const override { return m_items[n]; }
    void SetString(unsigned int n, const wxString& s) override { m_items[n] = s; }
    void SetSelection(int n) override { m_selection = n; }
    int GetSelection() const override { return m_selection; }

private:
    // Inserting at pos + i keeps the items in their given order. The result is the index of the
    // last one inserted: two items at position 0 return 1.
    int DoInsertItems(const wxArrayStringsAdapter& items, unsigned int pos, void**, wxClientDataType) override
    {
        for (unsigned int i = 0; i < items.GetCount(); ++i)
            m_items.insert(m_items.begin() + pos + i, items[i]);
        return int(pos + items.GetCount() - 1);
    }
    void DoSetItemClientData(unsigned int, void*) override {}
    void* DoGetItemClientData(unsigned int) const override { return nullptr; }
    // Clearing also drops the selection, so a selection seen after a refill was made by the filler
    // and is not left over from before.
    void DoClear() override
    {
        m_items.clear();
        m_selection = wxNOT_FOUND;
    }
    void DoDeleteOneItem(unsigned int n) override { m_items.erase(m_items.begin() + n); }

    std::vector<wxString> m_items;
    int m_selection = wxNOT_FOUND;
};

}  // namespace

TEST(SettingsChoices, PuzzleSizeChoiceSelectsTheCurrentSize)
{
    struct Case {
        int size;
        int selection;
    };
    // Entry 0 is the original size and the rest run from 100 down to 10 in tens, so 40 sits at
    // (110 - 40) / 10 = 7. Both 0 and -1 select the original size, while 45 falls between entries
    // and selects nothing.
    const Case cases[] = {{40, 7}, {100, 1}, {10, 10}, {45, wxNOT_FOUND}, {0, 0}, {-1, 0}};
    for (const Case& c : cases) {
        klSettings s;
        s.m_puzzleSize = c.size;
        FakeChoice choice;
        // An item already in the list must vanish; otherwise the count below would be 12.
        choice.Append("stale");
        klFillPuzzleSizeChoice(choice, s);
        ASSERT_EQ(choice.GetCount(), 11u);
        EXPECT_EQ(choice.GetString(0), "Original size");
        EXPECT_EQ(choice.GetString(10), "10");
        EXPECT_EQ(choice.GetSelection(), c.selection) << c.size;
    }
}

TEST(SettingsChoices, PieceSizeChoiceReplacesAnUnknownSizeWithTheFirst)
{
    klSettings s;
    wxArrayString sizes;
    sizes.Add("Small");
    sizes.Add("Regular");
    FakeChoice choice;

    // Piece sizes match whatever their letter case, and a match leaves the player's spelling in
    // the settings.
    s.m_pieceSize = "regular";
    klFillPieceSizeChoice(choice, s, sizes);
    EXPECT_EQ(choice.GetSelection(), 1);
    EXPECT_EQ(s.m_pieceSize, "regular");

    s.m_pieceSize = "Huge";
    klFillPieceSizeChoice(choice, s, sizes);
    EXPECT_EQ(choice.GetCount(), 2u);
    EXPECT_EQ(choice.GetSelection(), 0);
    EXPECT_EQ(s.m_pieceSize, "Small");

    // With no sizes to offer there is no first one to fall back on, so the setting stays as it
    // was.
    klFillPieceSizeChoice(choice, s, wxArrayString());
    EXPECT_EQ(choice.GetCount(), 0u);
    EXPECT_EQ(s.m_pieceSize, "Small");
}

TEST(SettingsChoices, PuzzleSetChoiceSelectsTheCurrentSet)
{
    klSettings s;
    wxArrayString sets;
    sets.Add("Normal");
    sets.Add("Classic");
    FakeChoice choice;
    s.m_puzzleSet = "Classic";
    klFillPuzzleSetChoice(choice, s, sets);
    EXPECT_EQ(choice.GetCount(), 2u);
    EXPECT_EQ(choice.GetSelection(), 1);
    // Set names, unlike piece sizes, must match in letter case too. An unknown set only clears the
    // selection.
    for (const char* missing : {"Gone", "classic"}) {
        s.m_puzzleSet = missing;
        klFillPuzzleSetChoice(choice, s, sets);
        EXPECT_EQ(choice.GetSelection(), wxNOT_FOUND) << missing;
    }
}

TEST(SettingsChoices, ChoicesComeFromThePuzzleLibrary)
{
    klLibraryTree tree;
    for (const char* folder : {"Normal/Regular", "Normal/Large", "Classic/Small"}) {
        // The part after the slash serves as both name and size: "Normal/Regular" gives a piece
        // size "Regular" in the set "Normal".
        wxString size = wxString(folder).AfterFirst('/');
        tree.WriteText(wxString(folder) + "/edges.cnf", "name=" + size + "\nsize=" + size + "\nwidth=8\nheight=8\n");
        tree.WriteEdgeImage(wxString(folder) + "/hor1.png", klTestStrokes(8, 8, 1));
        tree.WriteEdgeImage(wxString(folder) + "/ver1.png", klTestStrokes(8, 8, 2));
    }
    klPuzzleSets library;
    ASSERT_TRUE(library.Load(tree.GetRoot()));

    klSettings s;
    s.m_puzzleSet = "Classic";
    FakeChoice sets, sizes;
    klFillPuzzleSetChoice(sets, s, library);
    EXPECT_EQ(sets.GetCount(), 2u);
    EXPECT_EQ(sets.GetString(sets.GetSelection()), "Classic");
    // Classic has only the one size, so the setting ends up as "Small" whatever it held before.
    klFillPieceSizeChoice(sizes, s, library);
    EXPECT_EQ(sizes.GetCount(), 1u);
    EXPECT_EQ(s.m_pieceSize, "Small");

    // An unknown set offers no sizes. The list filled above must be emptied while the stored piece
    // size survives.
    s.m_puzzleSet = "Missing";
    klFillPieceSizeChoice(sizes, s, library);
    EXPECT_EQ(sizes.GetCount(), 0u);
    EXPECT_EQ(s.m_pieceSize, "Small");
}
