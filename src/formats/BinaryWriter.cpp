/*
 * Breaks integers into bytes by shifting, so the output does not depend on the host's byte order,
 * and sends everything through WriteBytes, where short writes are caught. After a failure nothing
 * more is written, but bytes already sent stay in the stream.
 */
#include "formats/BinaryWriter.h"

#include <limits>
#include <wx/math.h>
#include <wx/stream.h>

void klBinaryWriter::WriteBytes(const void* data, std::size_t count)
{
    if (m_failed || count == 0)
        return;
    m_out.Write(data, count);
    if (m_out.LastWrite() != count || !m_out.IsOk())
        m_failed = true;
}

void klBinaryWriter::WriteInt32(std::int32_t value)
{
    const std::uint32_t v = std::uint32_t(value);
    const std::uint8_t b[4] = {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16), std::uint8_t(v >> 24)};
    WriteBytes(b, sizeof b);
}

void klBinaryWriter::WriteUInt16(std::uint16_t value)
{
    const std::uint8_t b[2] = {std::uint8_t(value), std::uint8_t(value >> 8)};
    WriteBytes(b, sizeof b);
}

void klBinaryWriter::WriteString(const std::string& value)
{
    // The length goes out as a signed int32, so a larger size would turn negative.
    if (value.size() > std::size_t(std::numeric_limits<std::int32_t>::max())) {
        m_failed = true;
        return;
    }
    WriteInt32(std::int32_t(value.size()));
    WriteBytes(value.data(), value.size());
}

void klBinaryWriter::WriteDouble(double value)
{
    wxInt8 bytes[10];
    wxConvertToIeeeExtended(value, bytes);
    WriteBytes(bytes, sizeof bytes);
}
