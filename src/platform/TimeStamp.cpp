#include "platform/TimeStamp.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using Clock = std::chrono::steady_clock;

// Taken while the program's statics are set up, before main() runs.
const Clock::time_point g_start = Clock::now();
const bool g_enabled = std::getenv("MOSAIKO_TIMESTAMPS") != nullptr;

} // namespace

void klTimeStamp(const char* what)
{
    if (!g_enabled)
        return;
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - g_start).count();
    std::fprintf(stderr, "mosaiko: %8.1f ms %s\n", ms, what);
}
