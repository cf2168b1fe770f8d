#pragma once
// How much more memory the process held at its peak while a piece of code ran, whoever
// allocated it (our code, wx, libpng, libjpeg): the kernel's peak resident size is reset through
// /proc/self/clear_refs when the object is made, and compared with the resident size then.

#include <cstddef>
#include <malloc.h>
#include <fstream>
#include <string>

class klPeakMemory
{
public:
    klPeakMemory()
    {
        // Memory freed earlier but kept by the allocator is resident already; handed back, it
        // must be faulted in again and so counts when it is used.
        malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
        m_start = Read("VmRSS:");
        m_available = m_start > 0 && Read("VmHWM:") <= m_start + kSlack;
    }

    /// False where the kernel does not let the peak be reset; the growth then means nothing.
    bool IsAvailable() const { return m_available; }
    /// Bytes by which the peak rose above the resident size at the start.
    std::size_t GetGrowth() const
    {
        const std::size_t peak = Read("VmHWM:");
        return peak > m_start ? peak - m_start : 0;
    }

private:
    static constexpr std::size_t kSlack = 1024 * 1024;

    static std::size_t Read(const std::string& key)
    {
        std::ifstream status("/proc/self/status");
        std::string word;
        while (status >> word) {
            if (word == key) {
                std::size_t kib = 0;
                status >> kib;
                return kib * 1024;
            }
        }
        return 0;
    }

    std::size_t m_start = 0;
    bool m_available = false;
};
