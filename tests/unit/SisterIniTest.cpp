/*
 * Checks reading and writing single keys of an ini file through klReadIniString and
 * klWriteIniString. Each case works on a file in its own temporary directory. The write tests
 * compare the complete file text, because a write may change just the one key and must leave other
 * sections, blank lines and spelling alone.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <wx/dir.h>

#include "TempDir.h"
#include "platform/SisterIni.h"

TEST(SisterIni, ReadsKeysLikeTheSisterProductWritesThem)
{
    struct Case {
        const char* text;
        const char* section;
        const char* key;
        const char* expected;
    };
    // The cases cover section and key matching, CRLF endings, trimmed blanks, quotes that preserve
    // blanks, and a commented-out key. A value runs from the first equals sign, so NAME=a=b yields
    // a=b. A key before the first section header belongs to no section.
    const Case cases[] = {
        {"[General]\nNAME=Ann\n", "General", "NAME", "Ann"},
        {"[general]\r\nName = Ann Lee \r\n", "General", "NAME", "Ann Lee"},
        {"[General]\nNAME=\"  spaced  \"\n", "General", "NAME", "  spaced  "},
        {"[Other]\nNAME=Bob\n[General]\nNAME=Ann\n", "General", "NAME", "Ann"},
        {"[General]\nNAME=Ann\n[Other]\nNAME=Bob\n", "Other", "NAME", "Bob"},
        {"[General]\n;NAME=Old\nNAME=a=b\n", "General", "NAME", "a=b"},
        {"[General]\nNAMES=Ann\n", "General", "NAME", ""},
        {"NAME=Outside\n[General]\n", "General", "NAME", ""},
        {"[General]\nNAME=Ann\n", "Images", "NAME", ""},
    };
    for (const Case& c : cases) {
        klTestTempDir dir;
        wxString file = dir.Write("glimmerwall.ini", c.text);
        // Starts non-empty so that a missing key has to clear it. The read still returns true
        // then, as the result tells whether the file was read, not whether the key was found.
        wxString value = "stale";
        EXPECT_TRUE(klReadIniString(file, c.section, c.key, value)) << c.text;
        EXPECT_EQ(value, c.expected) << c.text;
    }
}

TEST(SisterIni, OlderFilesInAWindowsCodePageStillRead)
{
    klTestTempDir dir;
    // The lone byte F6 is not valid UTF-8, so the reader has to fall back to a single-byte code
    // page to get U+00F6.
    wxString file = dir.Write("glimmerwall.ini", "[General]\nNAME=J\xF6rg\n");
    wxString value;
    EXPECT_TRUE(klReadIniString(file, "General", "NAME", value));
    EXPECT_EQ(value, wxString::FromUTF8("J\xC3\xB6rg"));
}

TEST(SisterIni, MissingFileIsNotRead)
{
    klTestTempDir dir;
    wxString value = "stale";
    EXPECT_FALSE(klReadIniString(dir / "none.ini", "General", "NAME", value));
    EXPECT_TRUE(value.empty());
}

TEST(SisterIni, WritingAKeyKeepsTheRestOfTheFile)
{
    const struct
    {
        const char* before;
        const char* after;
    } cases[] = {
        {nullptr, "[General]\ndatadir=/packs\n"},
        {"", "[General]\ndatadir=/packs\n"},
        {"[General]\nNAME=Ann\n", "[General]\nNAME=Ann\ndatadir=/packs\n"},
        {"[general]\nDataDir = /old\nNAME=Ann\n", "[general]\ndatadir=/packs\nNAME=Ann\n"},
        {"[General]\nNAME=Ann\n\n[Other]\nx=1\n", "[General]\nNAME=Ann\ndatadir=/packs\n\n[Other]\nx=1\n"},
        {"[Other]\nx=1\n", "[Other]\nx=1\n\n[General]\ndatadir=/packs\n"},
    };
    for (const auto& c : cases) {
        klTestTempDir dir;
        const wxString file = c.before ? dir.Write("glimmerwall.ini", c.before) : dir / "glimmerwall.ini";
        ASSERT_TRUE(klWriteIniString(file, "General", "datadir", "/packs")) << c.after;
        wxString text;
        ASSERT_TRUE(wxFile(file).ReadAll(&text));
        EXPECT_EQ(text, c.after);
        wxString value;
        EXPECT_TRUE(klReadIniString(file, "General", "datadir", value));
        EXPECT_EQ(value, "/packs");
    }
}

TEST(SisterIni, FileThatCannotBeReadIsNotReplaced)
{
    klTestTempDir dir;
    // Treating an unreadable file as empty would replace all of its contents with the one new key.
    const std::string huge(2 * 1024 * 1024, 'x');
    const wxString file = dir.Write("glimmerwall.ini", huge);
    EXPECT_FALSE(klWriteIniString(file, "General", "datadir", "/packs"));
    EXPECT_EQ(wxFileName::GetSize(file), wxULongLong(huge.size()));
}

TEST(SisterIni, ValueWithLineBreaksStaysOneLineAndAnUnchangedFileIsNotRewritten)
{
    klTestTempDir dir;
    const wxString file = dir.Write("glimmerwall.ini", "[General]\nNAME=Ann\n");
    // Line breaks are dropped, not replaced by blanks; kept, they would turn the rest of the value
    // into a section header and a second key.
    ASSERT_TRUE(klWriteIniString(file, "General", "datadir", "/packs\n[General]\r\nNAME=Mallory"));
    wxString text;
    ASSERT_TRUE(wxFile(file).ReadAll(&text));
    EXPECT_EQ(text, "[General]\nNAME=Ann\ndatadir=/packs[General]NAME=Mallory\n");

    struct stat before {};
    ASSERT_EQ(::stat(file.fn_str(), &before), 0);
    ASSERT_TRUE(klWriteIniString(file, "General", "datadir", "/packs[General]NAME=Mallory"));
    struct stat after {};
    ASSERT_EQ(::stat(file.fn_str(), &after), 0);
    // Renaming a new file over the old one would change the inode.
    EXPECT_EQ(after.st_ino, before.st_ino) << "the file was written again with the same text";
    wxDir folder(dir.Path());
    wxString name;
    // GetNext runs last, so on failure name holds the extra file; hidden files are included in the
    // search.
    EXPECT_TRUE(folder.GetFirst(&name, wxString(), wxDIR_FILES | wxDIR_HIDDEN) && name == "glimmerwall.ini" &&
                !folder.GetNext(&name))
        << "a temporary file was left: " << name;
}
