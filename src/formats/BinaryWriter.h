#pragma once
// Writes the primitives of our binary files (see BinaryReader.h for the layout) to a wx output
// stream. Any short write makes the writer fail for good, so a caller writes everything and
// asks IsOk() once before it commits the file.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class wxOutputStream;

class klBinaryWriter
{
public:
    explicit klBinaryWriter(wxOutputStream& out) : m_out(out) {}

    void WriteInt32(std::int32_t value);
    void WriteUInt16(std::uint16_t value);
    void WriteUInt32(std::uint32_t value) { WriteInt32(std::int32_t(value)); }
    void WriteString(const std::string& value);
    void WriteDouble(double value);
    void WriteBytes(const void* data, std::size_t count);
    void WriteBytes(const std::vector<std::uint8_t>& bytes) { WriteBytes(bytes.data(), bytes.size()); }

    bool IsOk() const { return !m_failed; }
    void Fail() { m_failed = true; }

private:
    wxOutputStream& m_out;
    bool m_failed = false;
};
