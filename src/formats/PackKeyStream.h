#pragma once
// Image packs store their strings and pictures scrambled: byte i of a stored run is XORed with
// byte (s + i) mod 1024 of the key's key-stream table, where s is the run's start position,
// stored in front of it. Key 0 means the bytes are stored as they are.
//
// Our packs and our reader agree on the generator behind the tables and the data file's check
// value; both are defined here and nowhere else:
//
//   generator    32-bit linear congruential: state = state * 1664525 + 1013904223 (mod 2^32),
//                the first state being the key; the first 16 values are thrown away (warm-up),
//                and every value after that is the new state.
//   table        1024 bytes: the top byte of each next value, skipping values whose top byte is 0
//                (no table byte is 0).
//   check value  a data file is ours when its check value is one of the first kCheckValues values
//                of a fresh generator for its key; the writer stores the one at position
//                key mod kCheckValues.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

class klPackKeyStream
{
public:
    static constexpr std::size_t kTableSize = 1024;
    static constexpr int kCheckValues = 16;

    explicit klPackKeyStream(std::uint32_t key);

    std::uint32_t GetKey() const { return m_key; }
    /// XORs count bytes in place with the table from start position start + offset on (the same
    /// call scrambles and unscrambles). Does nothing for key 0.
    void Apply(std::uint8_t* bytes, std::size_t count, std::uint16_t start, std::size_t offset = 0) const;
    const std::array<std::uint8_t, kTableSize>& GetTable() const { return m_table; }

    /// The check value a writer stores for key.
    static std::uint32_t MakeCheckValue(std::uint32_t key);
    /// True when value is one of the check values a writer may have stored for key.
    static bool IsCheckValue(std::uint32_t key, std::uint32_t value);

private:
    std::uint32_t m_key;
    std::array<std::uint8_t, kTableSize> m_table{};
};

/// The key streams of the last four keys asked for: making a table costs a few thousand steps,
/// and a start-up unpacks many packs that mostly share a key. A fifth key replaces the one made
/// longest ago. The shared pointer keeps a replaced table alive for a reader still using it.
std::shared_ptr<const klPackKeyStream> klGetPackKeyStream(std::uint32_t key);
