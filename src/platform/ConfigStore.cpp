#include "platform/ConfigStore.h"

#include <map>
#include <string>
#include <vector>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include "formats/FileBytes.h"
#include "formats/SafeFileOutputStream.h"
#include "platform/Paths.h"

namespace {

// Far more than the game writes, even with long names and paths.
constexpr std::size_t kMaxStoreBytes = 16 * 1024 * 1024;

// The lines of text as wx splits them: at "\n", "\r\n" and a lone "\r".
std::vector<wxString> SplitLines(const wxString& text)
{
    std::vector<wxString> lines;
    wxString line;
    for (auto it = text.begin(); it != text.end(); ++it) {
        const wxUniChar c = *it;
        if (c != '\n' && c != '\r') {
            line += c;
            continue;
        }
        if (c == '\r' && it + 1 != text.end() && *(it + 1) == '\n')
            ++it;
        lines.push_back(line);
        line.clear();
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

// What wx parses of a line: it stops at a NUL character and skips leading blanks.
wxString ParsedPart(const wxString& line)
{
    return line.BeforeFirst('\0').Trim(false);
}

bool IsComment(const wxString& text)
{
    return text.empty() || text[0] == ';' || text[0] == '#';
}

// The name between "[" and the first "]" not escaped by a backslash; false when the line has
// no such "]", which wx skips as a bad line rather than a group.
bool GroupName(const wxString& text, wxString& name)
{
    for (size_t i = 1; i < text.length(); ++i) {
        const wxUniChar c = text[i];
        if (c == '\\' && i + 1 < text.length())
            name += text[++i];
        else if (c == ']')
            return true;
        else
            name += c;
    }
    return false;
}

// Which group a header names, as wx finds it: its parser goes to "/" + name, where "." and ".."
// and empty parts are resolved, and compares group names without regard to case. A store
// holding only groups resolves the path the way the parser does.
class GroupFinder
{
public:
    GroupFinder() : m_groups(m_empty, wxConvUTF8) {}
    wxString Find(const wxString& name)
    {
        m_groups.SetPath("/" + name);
        return m_groups.GetPath().Lower();
    }

private:
    static constexpr char kNothing[1] = "";
    wxMemoryInputStream m_empty{kNothing, 0};
    wxFileConfig m_groups;
};

// An entry line whose key, up to the first "=" not escaped, is empty once blanks and escapes
// are taken away.
bool HasEmptyKey(const wxString& text)
{
    wxString key;
    for (size_t i = 0; i < text.length() && text[i] != '='; ++i) {
        if (text[i] == '\\')
            ++i;
        if (i < text.length())
            key += text[i];
    }
    return key.Trim().empty();
}

// The text with the bad lines left out and each group's lines gathered under its first header.
wxString CleanConfigText(const wxString& text)
{
    wxLogNull quiet;  // a header going above the root is only logged
    struct Group {
        wxString header;
        wxString lines;
    };
    std::vector<Group> groups(1);  // the first one is the root, without a header
    std::map<wxString, std::size_t> byPath{{wxString(), 0}};
    GroupFinder finder;
    std::size_t current = 0;
    for (const wxString& line : SplitLines(text)) {
        const wxString parsed = ParsedPart(line);
        wxString name;
        if (!parsed.empty() && parsed[0] == '[' && GroupName(parsed, name)) {
            const auto found = byPath.emplace(finder.Find(name), groups.size());
            if (found.second)
                groups.push_back({line, wxString()});
            current = found.first->second;
            continue;
        }
        if (!IsComment(parsed) && parsed[0] != '[' && HasEmptyKey(parsed))
            continue;
        groups[current].lines << line << '\n';
    }
    wxString cleaned = groups[0].lines;
    for (std::size_t i = 1; i < groups.size(); ++i)
        cleaned << groups[i].header << '\n' << groups[i].lines;
    return cleaned;
}

std::string Utf8(const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return std::string(utf8.data(), utf8.length());
}

// A store on a file: written only through Flush, by a safe save, and only when its text is no
// longer the text the file holds.
class StoreFile : public wxFileConfig
{
public:
    StoreFile(wxInputStream& in, const wxString& path, std::string onDisk, bool readable)
        : wxFileConfig(in, wxConvUTF8), m_path(path), m_onDisk(std::move(onDisk)), m_readable(readable)
    {
    }

    bool Flush(bool = false) override
    {
        wxMemoryOutputStream out;
        if (!Save(out, wxConvUTF8))
            return false;
        std::string text(out.GetSize(), '\0');
        out.CopyTo(text.data(), text.size());
        if (text == m_onDisk)
            return true;
        // A file that is there but could not be read is not replaced by what little we hold.
        if (!m_readable)
            return false;
        if (!klSaveFileSafely(m_path, [&text](wxOutputStream& file) {
                return file.WriteAll(text.data(), text.size());
            }))
            return false;
        m_onDisk = std::move(text);
        return true;
    }

private:
    wxString m_path;
    std::string m_onDisk;
    bool m_readable;
};

} // namespace

std::unique_ptr<wxFileConfig> klOpenConfigStore(const wxString& file)
{
    klEnsureDir(wxFileName(file).GetPath());
    std::vector<std::uint8_t> bytes;
    const klFileBytesResult read = klReadFileBytes(file, kMaxStoreBytes, bytes);
    const bool readable = read == klFileBytesResult::Ok || !wxFileName::Exists(file);
    const std::string onDisk(bytes.begin(), bytes.end());
    const std::string cleaned =
        Utf8(CleanConfigText(wxString(onDisk.data(), wxConvAuto(), onDisk.size())));
    wxMemoryInputStream in(cleaned.data(), cleaned.size());
    wxLogNull quiet;
    auto config = std::make_unique<StoreFile>(in, file, onDisk, readable);
    config->SetExpandEnvVars(false);
    return config;
}

bool klFlushConfigStore(wxFileConfig& config)
{
    wxLogNull quiet;
    return config.Flush();
}

std::unique_ptr<wxFileConfig> klParseConfigBytes(const void* data, std::size_t size)
{
    const std::string cleaned =
        Utf8(CleanConfigText(wxString(static_cast<const char*>(data), wxConvAuto(), size)));
    wxMemoryInputStream in(cleaned.data(), cleaned.size());
    wxLogNull quiet;
    return std::make_unique<wxFileConfig>(in, wxConvUTF8);
}
