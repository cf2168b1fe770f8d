#pragma once
// Reads the primitives of our binary files from bytes already in memory, trusting nothing:
// every read checks what is left, and a failed read makes every later read fail too, so a
// parser can read a whole record and test once.
//
//   int32   4 bytes, little-endian, signed
//   string  int32 byte count, then the bytes (no terminator)
//   double  10 bytes, IEEE 754 80-bit extended, most significant byte first

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class klBinaryReader
{
public:
    klBinaryReader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    explicit klBinaryReader(const std::vector<std::uint8_t>& bytes) : klBinaryReader(bytes.data(), bytes.size()) {}

    bool ReadInt32(std::int32_t& value);
    /// Unsigned 16- and 32-bit little-endian values (the image pack files use them).
    bool ReadUInt16(std::uint16_t& value);
    bool ReadUInt32(std::uint32_t& value);
    /// Reads a string whose byte count must not exceed maxBytes nor what is left.
    bool ReadString(std::string& value, std::size_t maxBytes);
    bool ReadDouble(double& value);
    /// Reads exactly count bytes; fails without allocating when fewer are left.
    bool ReadBytes(std::vector<std::uint8_t>& bytes, std::size_t count);
    bool Skip(std::size_t count);
    /// Moves to an absolute position; fails when it lies beyond the end.
    bool SeekTo(std::size_t position);

    std::size_t GetRemaining() const { return m_failed ? 0 : m_size - m_pos; }
    std::size_t GetPosition() const { return m_pos; }
    bool IsOk() const { return !m_failed; }
    bool AtEnd() const { return !m_failed && m_pos == m_size; }
    /// Marks the data as bad; used by parsers when a value read is out of range.
    void Fail() { m_failed = true; }

private:
    bool Take(std::size_t count, const std::uint8_t*& bytes);

    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
    bool m_failed = false;
};
