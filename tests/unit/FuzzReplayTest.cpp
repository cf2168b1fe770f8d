// The seed corpus of every fuzz target, and every input the fuzzer ever found (fuzz/regressions),
// read again on the normal build: each is read or refused, in little memory.
#include "FuzzTarget.h"
#include "PeakMemory.h"

#include "formats/FileBytes.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filefn.h>

TEST(FuzzReplay, EverySeedAndFindingIsReadInLittleMemory)
{
    constexpr std::size_t kLittleMemory = 64 * 1024 * 1024;
    ASSERT_FALSE(klFuzzTargets().empty());
    for (const auto& [name, target] : klFuzzTargets()) {
        int seeds = 0;
        for (const char* kind : {"corpus", "regressions"}) {
            const wxString folder = wxString(MOSAIKO_FUZZ_DIR) + "/" + kind + "/" + name;
            wxArrayString files;
            if (wxDirExists(folder))
                wxDir::GetAllFiles(folder, &files, wxEmptyString, wxDIR_FILES);
            for (const wxString& file : files) {
                std::vector<std::uint8_t> bytes;
                ASSERT_EQ(klReadFileBytes(file, 1 << 24, bytes), klFileBytesResult::Ok) << file;
                const klPeakMemory peak;
                target(bytes.data(), bytes.size());
                EXPECT_LT(peak.GetGrowth(), kLittleMemory) << file;
                seeds += kind == std::string("corpus");
            }
        }
        EXPECT_GT(seeds, 0) << "fuzz target " << name << " has no seed in fuzz/corpus/" << name;
    }
}
