#pragma once
// One reader, fed any bytes. A target is a file in this folder with one
//
//     MOSAIKO_FUZZ_TARGET(name) { ...read data[0..size)... }
//
// and one line in CMakeLists.txt. Built by scripts/fuzz, the body is libFuzzer's entry point; built
// into the unit tests (MOSAIKO_FUZZ_REPLAY), it is registered under its name so that the tests
// replay the seed corpus and every input the fuzzer ever found (corpus/<name>, regressions/<name>).

#include <cstddef>
#include <cstdint>

#ifdef MOSAIKO_FUZZ_REPLAY

#include <map>
#include <string>

using klFuzzTarget = void (*)(const std::uint8_t* data, std::size_t size);

/// Every target linked in, by name.
inline std::map<std::string, klFuzzTarget>& klFuzzTargets()
{
    static std::map<std::string, klFuzzTarget> targets;
    return targets;
}

struct klFuzzRegistration {
    klFuzzRegistration(const char* name, klFuzzTarget target) { klFuzzTargets()[name] = target; }
};

#define MOSAIKO_FUZZ_TARGET(name)                                                             \
    static void klFuzz_##name(const std::uint8_t* data, std::size_t size);                   \
    static const klFuzzRegistration klFuzzRegistration_##name(#name, klFuzz_##name);         \
    static void klFuzz_##name(const std::uint8_t* data, std::size_t size)

#else

void klFuzzSetUp();

#define MOSAIKO_FUZZ_TARGET(name)                                                             \
    static void klFuzz_##name(const std::uint8_t* data, std::size_t size);                   \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)        \
    {                                                                                         \
        klFuzzSetUp();                                                                        \
        klFuzz_##name(data, size);                                                            \
        return 0;                                                                             \
    }                                                                                         \
    static void klFuzz_##name(const std::uint8_t* data, std::size_t size)

#endif
