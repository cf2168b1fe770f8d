/*
 * Decodes integers, counted strings and extended doubles from a buffer it does not own, which must
 * outlive the reader. The decoding methods get their bytes from Take, which checks the bounds,
 * records failure and moves the position; they then only assemble the value. SeekTo does its own
 * check because it may also move backwards.
 */
#include "formats/BinaryReader.h"

#include <wx/math.h>

bool klBinaryReader::Take(std::size_t count, const std::uint8_t*& bytes)
{
    // Subtracting cannot wrap because m_pos never passes m_size, whereas m_pos + count could. With
    // 10 bytes and m_pos at 8, a count of 4 exceeds the 2 left and the position stays at 8.
    if (m_failed || count > m_size - m_pos) {
        m_failed = true;
        return false;
    }
    bytes = m_data + m_pos;
    m_pos += count;
    return true;
}

bool klBinaryReader::ReadInt32(std::int32_t& value)
{
    const std::uint8_t* b;
    if (!Take(4, b))
        return false;
    value = std::int32_t(std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
                         std::uint32_t(b[3]) << 24);
    return true;
}

bool klBinaryReader::ReadUInt16(std::uint16_t& value)
{
    const std::uint8_t* b;
    if (!Take(2, b))
        return false;
    value = std::uint16_t(b[0] | b[1] << 8);
    return true;
}

bool klBinaryReader::ReadUInt32(std::uint32_t& value)
{
    std::int32_t v;
    if (!ReadInt32(v))
        return false;
    value = std::uint32_t(v);
    return true;
}

bool klBinaryReader::ReadString(std::string& value, std::size_t maxBytes)
{
    std::int32_t count;
    if (!ReadInt32(count))
        return false;
    const std::uint8_t* b;
    // The sign is tested before the cast, since -1 as a size_t would be an enormous count.
    if (count < 0 || std::size_t(count) > maxBytes || !Take(std::size_t(count), b)) {
        m_failed = true;
        return false;
    }
    value.assign(reinterpret_cast<const char*>(b), std::size_t(count));
    return true;
}

bool klBinaryReader::ReadDouble(double& value)
{
    const std::uint8_t* b;
    if (!Take(10, b))
        return false;
    wxInt8 bytes[10];
    for (int i = 0; i < 10; ++i)
        bytes[i] = wxInt8(b[i]);
    value = wxConvertFromIeeeExtended(bytes);
    return true;
}

bool klBinaryReader::ReadBytes(std::vector<std::uint8_t>& bytes, std::size_t count)
{
    const std::uint8_t* b;
    if (!Take(count, b))
        return false;
    bytes.assign(b, b + count);
    return true;
}

bool klBinaryReader::Skip(std::size_t count)
{
    const std::uint8_t* b;
    return Take(count, b);
}

bool klBinaryReader::SeekTo(std::size_t position)
{
    if (m_failed || position > m_size) {
        m_failed = true;
        return false;
    }
    m_pos = position;
    return true;
}
