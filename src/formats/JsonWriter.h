#pragma once
// A small streaming JSON writer: objects, arrays, numbers, booleans and strings, indented two
// spaces. Strings are byte strings from our files: valid UTF-8 passes through, anything else is
// taken as Latin-1, so that every file prints as valid JSON.

#include <cstdint>
#include <string>
#include <vector>

class klJsonWriter
{
public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    /// Names the next value inside an object.
    void Key(const std::string& key);

    void Value(std::int64_t value);
    void Value(std::int32_t value) { Value(std::int64_t(value)); }
    void Value(double value);
    void Value(bool value);
    void Value(const std::string& value);
    void Value(const char* value) { Value(std::string(value)); }
    /// A named member of an object.
    template <class T> void Member(const std::string& key, const T& value)
    {
        Key(key);
        Value(value);
    }
    /// An array of numbers on one line, for the short per-side lists of a piece.
    void InlineArray(const std::vector<std::int32_t>& values);
    void InlineArray(const std::vector<bool>& values);

    /// The text written so far, with a final newline once the outermost value is closed.
    const std::string& GetText() const { return m_text; }

    static std::string Quote(const std::string& bytes);

private:
    void BeforeValue();
    void Close(char bracket);

    std::string m_text;
    // One entry per open object or array: whether it has a member yet.
    std::vector<bool> m_hasMembers;
    bool m_afterKey = false;
};
