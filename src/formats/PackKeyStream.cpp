/*
 * Makes the scrambling table and the check values of a key from one generator, and keeps recently
 * made tables for reuse. A change to the generator or its warm-up alters both, so files already
 * written would no longer unscramble or pass the check.
 */
#include "formats/PackKeyStream.h"

namespace {

constexpr int kWarmUp = 16;
constexpr std::size_t kCachedKeys = 4;

class Generator
{
public:
    explicit Generator(std::uint32_t key) : m_state(key)
    {
        for (int i = 0; i < kWarmUp; ++i)
            Next();
    }
    std::uint32_t Next()
    {
        // Unsigned arithmetic wraps, which gives the modulo 2^32 for free.
        m_state = m_state * 1664525u + 1013904223u;
        return m_state;
    }

private:
    std::uint32_t m_state;
};

} // namespace

klPackKeyStream::klPackKeyStream(std::uint32_t key) : m_key(key)
{
    // The table stays all zero for key 0, and Apply returns before using it.
    if (key == 0)
        return;
    Generator generator(key);
    for (std::uint8_t& byte : m_table) {
        do
            byte = std::uint8_t(generator.Next() >> 24);
        while (byte == 0);
    }
}

void klPackKeyStream::Apply(std::uint8_t* bytes, std::size_t count, std::uint16_t start, std::size_t offset) const
{
    if (m_key == 0)
        return;
    // offset lets a long run be handled in pieces: start 1000 with offset 100 continues at table
    // byte 76.
    std::size_t position = (start + offset) % kTableSize;
    for (std::size_t i = 0; i < count; ++i) {
        bytes[i] ^= m_table[position];
        position = (position + 1) % kTableSize;
    }
}

std::uint32_t klPackKeyStream::MakeCheckValue(std::uint32_t key)
{
    Generator generator(key);
    std::uint32_t value = 0;
    // Key 35 gives 35 mod 16 = 3, so the loop runs four times and returns the fourth value.
    for (std::uint32_t i = 0; i <= key % kCheckValues; ++i)
        value = generator.Next();
    return value;
}

bool klPackKeyStream::IsCheckValue(std::uint32_t key, std::uint32_t value)
{
    Generator generator(key);
    for (int i = 0; i < kCheckValues; ++i) {
        if (generator.Next() == value)
            return true;
    }
    return false;
}

std::shared_ptr<const klPackKeyStream> klGetPackKeyStream(std::uint32_t key)
{
    static std::array<std::shared_ptr<const klPackKeyStream>, kCachedKeys> cache;
    static std::size_t next = 0;
    for (const auto& stream : cache) {
        if (stream && stream->GetKey() == key)
            return stream;
    }
    auto stream = std::make_shared<const klPackKeyStream>(key);
    cache[next] = stream;
    // A hit leaves next alone, so tables are replaced in the order they were made, not by last
    // use.
    next = (next + 1) % kCachedKeys;
    return stream;
}
