/*
 * Runs the sample copying on real folders. The fixture gives each test a fresh root holding an
 * empty Samples folder; a test fills it, calls klCopySamples under a message catcher and then
 * looks at the destination on disk. One test covers a successful copy over older files, the other
 * a source folder that does not exist.
 */
#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "app/Samples.h"
#include "platform/MessageBox.h"

namespace {

class Samples : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // CreateTempFileName leaves an empty file behind to reserve the name. It has to go before
        // a folder can be made at the same path.
        m_root = wxFileName::CreateTempFileName("samples");
        wxRemoveFile(m_root);
        ASSERT_TRUE(wxFileName::Mkdir(m_root + "/Samples", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    }
    void TearDown() override { wxFileName::Rmdir(m_root, wxPATH_RMDIR_RECURSIVE); }

    static void Write(const wxString& path, const wxString& text)
    {
        wxFFile file(path, "w");
        // A failed ASSERT leaves only this helper, not the calling test, which runs on and fails
        // at its later comparisons.
        ASSERT_TRUE(file.IsOpened());
        file.Write(text);
    }
    static wxString Read(const wxString& path)
    {
        wxString text;
        wxFFile(path).ReadAll(&text);
        return text;
    }

    wxString m_root;
};

}  // namespace

TEST_F(Samples, AreCopiedIntoANewNestedFolderOverwritingOldCopies)
{
    Write(m_root + "/Samples/Lake.jpg", "lake");
    Write(m_root + "/Samples/Castle.klt", "castle");
    ASSERT_TRUE(wxFileName::Mkdir(m_root + "/Samples/sub"));  // folders are not samples
    const wxString destination = m_root + "/packs/Images/Mosaiko Samples";
    ASSERT_TRUE(wxFileName::Mkdir(destination, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    // The old copy has other text than the source, so reading "lake" afterwards proves it was
    // overwritten and not skipped.
    Write(destination + "/Lake.jpg", "old");

    klMessageCatcher messages;
    EXPECT_TRUE(klCopySamples(m_root + "/Samples", destination));

    EXPECT_TRUE(messages.GetMessages().empty());
    EXPECT_EQ(Read(destination + "/Lake.jpg"), "lake");
    EXPECT_EQ(Read(destination + "/Castle.klt"), "castle");
    EXPECT_FALSE(wxDirExists(destination + "/sub"));
}

TEST_F(Samples, MissingSamplesFolderIsReportedAndCopiesNothing)
{
    const wxString destination = m_root + "/a/b/Mosaiko Samples";
    klMessageCatcher messages;
    EXPECT_FALSE(klCopySamples(m_root + "/NoSamples", destination));

    ASSERT_EQ(messages.GetMessages().size(), 1u);
    EXPECT_EQ(messages.GetMessages()[0].text, "Warning: could not find the Mosaiko samples");
    EXPECT_EQ(messages.GetMessages()[0].caption, "Message");
    // The destination is still made, so the picker has a folder to open.
    EXPECT_TRUE(wxDirExists(destination));
    wxDir dir(destination);
    EXPECT_FALSE(dir.HasFiles());
}
