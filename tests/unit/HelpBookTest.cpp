// The help book as the game's help window reads it: every keyword the game asks for is in the
// index, and every page and anchor the book points at exists inside the book.
#include <gtest/gtest.h>

#include <wx/filesys.h>
#include <wx/fs_zip.h>
#include <wx/html/helpdata.h>
#include <wx/regex.h>
#include <wx/sstream.h>
#include <wx/stream.h>

#include <memory>
#include <set>
#include <vector>

namespace
{
const wxString kBook = MOSAIKO_DATA_DIR "/puzzle.htb";

// The keywords the game's Help buttons and menu commands ask the help controller for.
const char* const kGameKeywords[] = {
    "How To",
    "New puzzle dialog",
    "Puzzle properties dialog",
    "Scores dialog",
    "General settings dialog",
    "Puzzle settings dialog",
    "Sound settings dialog",
    "Performance settings dialog",
    "Bug report dialog",
    "Completion dialog",
    "Restart dialog",
};

std::vector<const wxHtmlHelpDataItem*> Entries(const wxHtmlHelpDataItems& items)
{
    std::vector<const wxHtmlHelpDataItem*> entries;
    for (size_t i = 0; i < items.size(); ++i)
        entries.push_back(&items[i]);
    return entries;
}

class HelpBook : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        if (!wxFileSystem::HasHandlerForPath("file.zip#zip:page.html"))
            wxFileSystem::AddHandler(new wxZipFSHandler);
    }

    void SetUp() override { ASSERT_TRUE(m_data.AddBook(kBook)) << kBook; }

    // Locations inside the book look like "file:...puzzle.htb#zip:page.html", optionally
    // followed by "#anchor".
    static void Split(const wxString& location, wxString& page, wxString& anchor)
    {
        const size_t zip = location.find("#zip:");
        const size_t hash = location.find('#', zip == wxString::npos ? 0 : zip + 5);
        page = location.substr(0, hash);
        anchor = hash == wxString::npos ? wxString() : location.substr(hash + 1);
    }

    // The text of a page inside the book, or an empty string when it does not exist.
    static wxString Read(const wxString& page)
    {
        wxFileSystem fs;
        std::unique_ptr<wxFSFile> file(fs.OpenFile(page));
        if (!file || !file->GetStream())
            return wxString();
        wxStringOutputStream text;
        file->GetStream()->Read(text);
        return text.GetString();
    }

    // Whether the location names an existing file and, when it has one, an existing anchor.
    static bool Exists(const wxString& location, wxString& why)
    {
        wxString page, anchor;
        Split(location, page, anchor);
        wxFileSystem fs;
        std::unique_ptr<wxFSFile> file(fs.OpenFile(page));
        if (!file)
            why = "missing file " + page;
        else if (!anchor.empty() && !Read(page).Contains("name=\"" + anchor + "\""))
            why = "missing anchor " + anchor + " in " + page;
        else
            return true;
        return false;
    }

    wxHtmlHelpData m_data;
};

TEST_F(HelpBook, IndexCarriesEveryKeywordTheGameAsksFor)
{
    for (const char* keyword : kGameKeywords)
    {
        bool found = false;
        for (const wxHtmlHelpDataItem* item : Entries(m_data.GetIndexArray()))
            found = found || item->name == keyword;
        EXPECT_TRUE(found) << keyword;
        const wxString page = m_data.FindPageByName(keyword);
        wxString why;
        EXPECT_TRUE(!page.empty() && Exists(page, why)) << keyword << ": " << why;
    }
}

TEST_F(HelpBook, EveryContentsAndIndexEntryOpensAPage)
{
    ASSERT_FALSE(m_data.GetContentsArray().empty());
    ASSERT_FALSE(m_data.GetIndexArray().empty());
    for (const auto* entries : {&m_data.GetContentsArray(), &m_data.GetIndexArray()})
        for (const wxHtmlHelpDataItem* item : Entries(*entries))
        {
            wxString why;
            EXPECT_TRUE(Exists(item->GetFullPath(), why)) << item->name << ": " << why;
        }
    const wxHtmlBookRecord& book = m_data.GetBookRecArray()[0];
    wxString why;
    EXPECT_TRUE(Exists(book.GetFullPath(book.GetStart()), why)) << why;
}

TEST_F(HelpBook, LinksAndPicturesOfPagesLeadToExistingFilesAndAnchors)
{
    const wxHtmlBookRecord& book = m_data.GetBookRecArray()[0];
    wxRegEx link("(?:href|src)=\"([^\"]+)\"", wxRE_ADVANCED | wxRE_ICASE);
    ASSERT_TRUE(link.IsValid());
    std::set<wxString> pages; // several entries may show the same page
    for (const wxHtmlHelpDataItem* item : Entries(m_data.GetContentsArray()))
    {
        wxString page, anchor;
        Split(item->GetFullPath(), page, anchor);
        pages.insert(page);
    }
    for (const wxString& page : pages)
    {
        wxString text = Read(page);
        ASSERT_FALSE(text.empty()) << page;
        while (link.Matches(text))
        {
            const wxString target = link.GetMatch(text, 1);
            size_t start = 0, length = 0;
            link.GetMatch(&start, &length, 0);
            text = text.Mid(start + length);
            if (target.Contains(":"))
                continue; // addresses outside the book
            const wxString location = target.StartsWith("#") ? page + target : book.GetFullPath(target);
            wxString why;
            EXPECT_TRUE(Exists(location, why)) << page << " links to " << target << ": " << why;
        }
    }
}
} // namespace
