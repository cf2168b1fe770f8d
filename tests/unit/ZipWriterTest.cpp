/*
 * Checks that klWriteZip stores its inputs under their bare file names and leaves no archive
 * behind when it fails, be it for a missing input or a full disk.
 */
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <map>
#include <memory>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include "TempDir.h"
#include "ZipReading.h"
#include "platform/ZipWriter.h"

TEST(ZipWriter, StoresFilesUnderTheirNamesAlone)
{
    klTestTempDir dir;
    wxArrayString files;
    files.Add(dir.Write("report/index.html", "<html>report</html>"));
    // The length is given because the bytes include a zero, at which a plain C string would end.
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
    // Fails even with no files to store, because the archive's own folder does not exist.
    EXPECT_FALSE(klWriteZip(dir / "no/such/folder/report.zip", wxArrayString()));
}

TEST(ZipWriter, FullDiskLeavesNoArchive)
{
    klTestTempDir dir;
    // Bytes that do not compress, like those of a JPEG.
    std::string noise(30000, '\0');
    // A fixed start value gives the same bytes in each run.
    unsigned state = 1;
    for (char& c : noise) {
        state = state * 1103515245u + 12345u;
        c = char(state >> 24);
    }
    wxArrayString files;
    files.Add(dir.Write("index.html", "<html>report</html>"));
    files.Add(dir.Write("picture.jpg", noise));
    // No file may grow beyond 8 kB, as if the disk were full: writes fail instead of ending the
    // process.
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    rlimit full = before;
    // Only the soft limit is lowered; an ordinary process may raise it again up to the unchanged
    // hard limit. The 30000 bytes of noise were written before this and cannot fit into 8192.
    full.rlim_cur = 8192;
    const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const bool written = klWriteZip(dir / "report.zip", files);
    // Restored before the checks, so that gtest's own output is not cut off by the limit.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousSignal);
    EXPECT_FALSE(written);
    EXPECT_FALSE(wxFileExists(dir / "report.zip"));
}
