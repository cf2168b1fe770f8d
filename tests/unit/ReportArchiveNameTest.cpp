/*
 * Checks how a player's name becomes part of a report zip's name. The first test covers stripping
 * the name to what a file name can hold; the second feeds path-like names through that step into
 * the zip naming; the third covers the number at the end, using real files in a temporary folder.
 */
#include <gtest/gtest.h>
#include <wx/filename.h>

#include "TempDir.h"
#include "report/ReportArchiveName.h"

TEST(ReportArchiveName, UserPartHoldsOnlyWhatAFileNameCan)
{
    const struct {
        const char* name;
        const char* part;
    } cases[] = {
        {"Jo Ann, Smith", "JoAnnSmith"},
        {"", "unknown-user"},
        {" ,;:", "unknown-user"},
        {"../x", "..x"},
        {"a/b\\c\"d:e;f*g?h<i>j|k", "abcdefghijk"},
        {"tab\there\nnew", "tabherenew"},
        {"Zo\xC3\xAB", "Zo\xC3\xAB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(klReportUserPart(wxString::FromUTF8(c.name)), wxString::FromUTF8(c.part)) << c.name;
    // A long name is cut to 40 characters.
    EXPECT_EQ(klReportUserPart(wxString('x', 300)).length(), 40u);
}

TEST(ReportArchiveName, ZipStaysInTheReportFolder)
{
    klTestTempDir dir;
    for (const char* name : {"../x", "../../etc/passwd", "/tmp/evil", ".."}) {
        const wxString zip = klFirstFreeReportZip(dir.Path(), klReportUserPart(name), "261215");
        EXPECT_EQ(wxFileName(zip).GetPath(), dir.Path()) << name;
        EXPECT_TRUE(wxFileName(zip).GetFullName().StartsWith("mosaiko-")) << zip;
    }
}

TEST(ReportArchiveName, TakesTheFirstNumberNotInUse)
{
    klTestTempDir dir;
    EXPECT_EQ(klFirstFreeReportZip(dir.Path(), "Ann", "261215"), dir / "mosaiko-Ann-261215-1.zip");
    dir.Write("mosaiko-Ann-261215-1.zip", "zip");
    // A folder occupies its number just as a file does, so with 1 and 2 taken Ann gets 3. The zip
    // numbered 3 below has another date part and blocks nothing.
    wxFileName::Mkdir(dir / "mosaiko-Ann-261215-2.zip");
    dir.Write("mosaiko-Ann-261214-3.zip", "another day");
    EXPECT_EQ(klFirstFreeReportZip(dir.Path(), "Ann", "261215"), dir / "mosaiko-Ann-261215-3.zip");
    EXPECT_EQ(klFirstFreeReportZip(dir.Path(), "Bob", "261215"), dir / "mosaiko-Bob-261215-1.zip");
}
