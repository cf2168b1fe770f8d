/*
 * Builds JSON text in memory as calls arrive. Each value, key and opening bracket first goes
 * through one step that writes the comma, line break and indent it needs, guided by a stack with
 * one flag per open container; a key suppresses that step for the value after it. The caller must
 * pair each begin with its end and give a key before each value in an object, since nothing here
 * checks the nesting.
 */
#include "formats/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

bool IsUtf8(const std::string& bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        const unsigned char c = bytes[i];
        const std::size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        // 0xC0 and 0xC1 could only start overlong two-byte forms of ASCII, and a sequence running
        // past the end is refused before its bytes are read.
        if (length == 0 || (length == 2 && c < 0xC2) || i + length > bytes.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80)
                return false;
        }
        i += length;
    }
    return true;
}

void AppendLatin1(std::string& out, unsigned char c)
{
    // 0xE9 becomes 0xC3 0xA9.
    out += char(0xC0 | c >> 6);
    out += char(0x80 | (c & 0x3F));
}

} // namespace

std::string klJsonWriter::Quote(const std::string& bytes)
{
    // Decided for the whole string: one invalid byte makes every byte from 0x80 up count as
    // Latin-1.
    const bool utf8 = IsUtf8(bytes);
    std::string out = "\"";
    for (const char ch : bytes) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            out += escape;
        } else if (c >= 0x80 && !utf8) {
            AppendLatin1(out, c);
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

void klJsonWriter::BeforeValue()
{
    // The key has already written the separator and indent, so its value follows on the same line.
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (!m_hasMembers.empty()) {
        m_text += m_hasMembers.back() ? ",\n" : "\n";
        m_hasMembers.back() = true;
        m_text.append(2 * m_hasMembers.size(), ' ');
    }
}

void klJsonWriter::Key(const std::string& key)
{
    BeforeValue();
    m_text += Quote(key) + ": ";
    m_afterKey = true;
}

void klJsonWriter::BeginObject()
{
    BeforeValue();
    m_text += '{';
    m_hasMembers.push_back(false);
}

void klJsonWriter::BeginArray()
{
    BeforeValue();
    m_text += '[';
    m_hasMembers.push_back(false);
}

void klJsonWriter::Close(char bracket)
{
    const bool hadMembers = m_hasMembers.back();
    // Popped before indenting, so that the bracket lines up with the line that opened it; an empty
    // container closes at once, as {}.
    m_hasMembers.pop_back();
    if (hadMembers) {
        m_text += '\n';
        m_text.append(2 * m_hasMembers.size(), ' ');
    }
    m_text += bracket;
    if (m_hasMembers.empty())
        m_text += '\n';
}

void klJsonWriter::EndObject()
{
    Close('}');
}

void klJsonWriter::EndArray()
{
    Close(']');
}

void klJsonWriter::Value(std::int64_t value)
{
    BeforeValue();
    m_text += std::to_string(value);
}

void klJsonWriter::Value(double value)
{
    BeforeValue();
    if (!std::isfinite(value)) {
        // JSON has no infinity or NaN.
        m_text += "null";
        return;
    }
    // The shortest form that reads back as the same number (1.03, not 1.0300000000000000266),
    // with a point whatever the locale.
    char text[32];
    const std::to_chars_result end = std::to_chars(text, text + sizeof text, value);
    // to_chars writes no terminating zero, so the end pointer bounds the text.
    m_text.append(text, end.ptr);
}

void klJsonWriter::Value(bool value)
{
    BeforeValue();
    m_text += value ? "true" : "false";
}

void klJsonWriter::Value(const std::string& value)
{
    BeforeValue();
    m_text += Quote(value);
}

void klJsonWriter::InlineArray(const std::vector<std::int32_t>& values)
{
    BeforeValue();
    m_text += '[';
    for (std::size_t i = 0; i < values.size(); ++i)
        m_text += (i ? ", " : "") + std::to_string(values[i]);
    m_text += ']';
}

void klJsonWriter::InlineArray(const std::vector<bool>& values)
{
    BeforeValue();
    m_text += '[';
    for (std::size_t i = 0; i < values.size(); ++i)
        m_text += std::string(i ? ", " : "") + (values[i] ? "true" : "false");
    m_text += ']';
}
