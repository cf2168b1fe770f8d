#include "formats/HighScoresFile.h"

#include "formats/BinaryReader.h"
#include "formats/BinaryWriter.h"
#include "formats/FileBytes.h"
#include "formats/SafeFileOutputStream.h"

#include <wx/stream.h>

namespace {

constexpr std::size_t MaxFileBytes = 4u * 1024 * 1024;
constexpr std::size_t MaxTextBytes = 64 * 1024;
// Three empty strings and two integers: the least an entry can take.
constexpr std::size_t MinEntryBytes = 5 * 4;

// The date is written as the C locale's "%x" writes it, whatever the player's locale, so that
// the file reads the same in every language.
const char* const kFileDateFormat = "%m/%d/%y";

// Two-digit years: parsing with the format that wrote them puts them in the right century, where
// the general date parser would return year 26. Tables written under another locale's "%x" are
// read with that locale's form.
wxDateTime ParseDate(const std::string& text)
{
    wxDateTime date;
    if (text.empty())
        return date;
    wxString value = wxString::FromUTF8(text.data(), text.size());
    if (value.empty())
        value = wxString(text.data(), wxConvISO8859_1, text.size());
    wxString::const_iterator end;
    for (const char* format : {kFileDateFormat, "%x"})
        if (date.ParseFormat(value, format, &end) && end == value.end())
            return date;
    if (date.ParseDate(value, &end))
        return date;
    return wxDateTime();
}

// A text cut to what the reader accepts, at the start of a UTF-8 character.
std::string FitText(const std::string& text)
{
    if (text.size() <= MaxTextBytes)
        return text;
    std::size_t end = MaxTextBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

std::string FormatDate(const wxDateTime& date)
{
    if (!date.IsValid())
        return std::string();
    return date.Format(kFileDateFormat).ToStdString(wxConvUTF8);
}

bool ReadEntry(klBinaryReader& reader, klHighScoreRecord& score)
{
    std::string date;
    reader.ReadString(score.name, MaxTextBytes);
    reader.ReadString(score.puzzle, MaxTextBytes);
    reader.ReadInt32(score.duration);
    reader.ReadInt32(score.pieces);
    reader.ReadString(date, MaxTextBytes);
    if (reader.IsOk())
        score.date = ParseDate(date);
    return reader.IsOk();
}

} // namespace

bool klHighScoresFile::Read(const std::vector<std::uint8_t>& bytes)
{
    scores.clear();
    klBinaryReader reader(bytes);
    std::int32_t count = 0;
    if (!reader.ReadInt32(count) || count < 0 || std::size_t(count) > reader.GetRemaining() / MinEntryBytes)
        return false;
    std::vector<klHighScoreRecord> read;
    for (std::int32_t i = 0; i < count; ++i) {
        klHighScoreRecord score;
        if (!ReadEntry(reader, score))
            return false;
        read.push_back(std::move(score));
    }
    if (!reader.AtEnd())
        return false;
    scores = std::move(read);
    return true;
}

bool klHighScoresFile::Load(const wxString& path)
{
    std::vector<std::uint8_t> bytes;
    if (klReadFileBytes(path, MaxFileBytes, bytes) != klFileBytesResult::Ok) {
        scores.clear();
        return false;
    }
    return Read(bytes);
}

bool klHighScoresFile::Write(wxOutputStream& out) const
{
    klBinaryWriter writer(out);
    writer.WriteInt32(std::int32_t(scores.size()));
    for (const klHighScoreRecord& score : scores) {
        writer.WriteString(FitText(score.name));
        writer.WriteString(FitText(score.puzzle));
        writer.WriteInt32(score.duration);
        writer.WriteInt32(score.pieces);
        writer.WriteString(FormatDate(score.date));
    }
    return writer.IsOk();
}

bool klHighScoresFile::Save(const wxString& path) const
{
    // A table larger than the reader takes would be lost at the next start.
    wxCountingOutputStream size;
    if (!Write(size) || std::size_t(size.GetLength()) > MaxFileBytes)
        return false;
    return klSaveFileSafely(path, [this](wxOutputStream& out) { return Write(out); });
}
