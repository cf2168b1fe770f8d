/*
 * Keeps a recovery copy's details as key=value lines and reads them back. ToText escapes the two
 * text values so that each stays on one line, and FromText splits at line breaks first and
 * unescapes afterwards. Save and Load wrap these two with file access.
 */
#include "formats/RecoveryNote.h"

#include <sstream>
#include <vector>

#include "formats/FileBytes.h"
#include "formats/SafeFileOutputStream.h"

namespace {

std::string Escape(const wxString& value)
{
    const wxScopedCharBuffer utf8 = value.utf8_str();
    std::string escaped;
    for (const char c : std::string(utf8.data(), utf8.length())) {
        if (c == '\\')
            escaped += "\\\\";
        else if (c == '\n')
            escaped += "\\n";
        else
            escaped += c;
    }
    return escaped;
}

wxString Unescape(const std::string& value)
{
    std::string plain;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // The backslash takes the next character with it, so an escaped backslash followed by n
        // gives a backslash and an n, not a line break. A lone backslash at the end is kept.
        if (value[i] == '\\' && i + 1 < value.size()) {
            ++i;
            plain += value[i] == 'n' ? '\n' : value[i];
        } else {
            plain += value[i];
        }
    }
    return wxString::FromUTF8(plain.data(), plain.size());
}

bool ParseSeconds(const std::string& text, std::int64_t& seconds)
{
    // Digits only, so a sign or space is refused; 18 digits at most always fit an int64, and stoll
    // cannot overflow.
    if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    seconds = std::stoll(text);
    return true;
}

} // namespace

std::string klRecoveryNote::ToText() const
{
    return "Puzzle=" + Escape(puzzlePath) + "\nName=" + Escape(name) + "\nChanged=" + std::to_string(changed) + "\n";
}

bool klRecoveryNote::FromText(const std::string& text)
{
    klRecoveryNote read;
    bool dated = false;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // Splitting at the first equals sign leaves later ones in the value: Name=a=b gives a=b.
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string key = line.substr(0, equals), value = line.substr(equals + 1);
        if (key == "Puzzle")
            read.puzzlePath = Unescape(value);
        else if (key == "Name")
            read.name = Unescape(value);
        else if (key == "Changed")
            dated = ParseSeconds(value, read.changed);
    }
    // When Changed is repeated, its last line decides.
    if (!dated)
        return false;
    *this = read;
    return true;
}

bool klRecoveryNote::Save(const wxString& path) const
{
    const std::string text = ToText();
    return klSaveFileSafely(path, [&text](wxOutputStream& out) {
        out.Write(text.data(), text.size());
        return out.LastWrite() == text.size();
    });
}

bool klRecoveryNote::Load(const wxString& path)
{
    std::vector<std::uint8_t> bytes;
    if (klReadFileBytes(path, MaxBytes, bytes) != klFileBytesResult::Ok)
        return false;
    return FromText(std::string(bytes.begin(), bytes.end()));
}
