#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include "TempDir.h"
#include "platform/ZipWriter.h"

namespace {

std::map<wxString, std::string> ReadZip(const wxString& path)
{
    std::map<wxString, std::string> entries;
    wxFFileInputStream file(path);
    wxZipInputStream zip(file);
    for (std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry()); entry; entry.reset(zip.GetNextEntry())) {
        std::string content;
        char buffer[256];
        while (zip.Read(buffer, sizeof buffer).LastRead() > 0)
            content.append(buffer, zip.LastRead());
        entries[entry->GetName()] = content;
    }
    return entries;
}

}  // namespace

TEST(ZipWriter, StoresFilesUnderTheirNamesAlone)
{
    klTestTempDir dir;
    wxArrayString files;
    files.Add(dir.Write("report/index.html", "<html>report</html>"));
    files.Add(dir.Write("shots/deep/screen1.jpg", std::string("\xFF\xD8\0\x01", 4)));
    files.Add(dir.Write("empty.txt", ""));
    ASSERT_TRUE(klWriteZip(dir / "report.zip", files));

    std::map<wxString, std::string> expected = {
        {"index.html", "<html>report</html>"}, {"screen1.jpg", std::string("\xFF\xD8\0\x01", 4)}, {"empty.txt", ""}};
    EXPECT_EQ(ReadZip(dir / "report.zip"), expected);
}

TEST(ZipWriter, MissingInputLeavesNoArchive)
{
    klTestTempDir dir;
    wxArrayString files;
    files.Add(dir.Write("index.html", "x"));
    files.Add(dir / "gone.jpg");
    EXPECT_FALSE(klWriteZip(dir / "report.zip", files));
    EXPECT_FALSE(wxFileExists(dir / "report.zip"));
    EXPECT_FALSE(klWriteZip(dir / "no/such/folder/report.zip", wxArrayString()));
}
