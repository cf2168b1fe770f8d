#pragma once
// Shared by every benchmark program. A program registers its benchmarks with Google Benchmark
// as usual; its main() registers the figures it wants reported and returns klBench::Main(argc,
// argv). The figures are printed last, after the benchmark table, one per line:
//
//   cut-mask: 6.2x (41.3 ms vs 6.7 ms reference)
//   piece-at: 0.004 of full-redraw (0.1 ms vs 25 ms)
//
// The reference of a ratio is a plain memcpy of the given number of 32-bit pixels, measured in
// the same run, so the ratio stays comparable on a busy or slow machine. Times are the CPU time
// of the benchmark's thread per iteration (the fastest repetition): on a machine shared with
// other work the wall time mostly measures the others. Unless told otherwise on the command
// line, every benchmark runs in several short repetitions shuffled among the other benchmarks'
// ones, so a burst of load elsewhere slows some repetitions of each, not all of one.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace klBench
{
struct Figure
{
    std::string label;      ///< the figure's name, e.g. "cut-mask"
    std::string benchmark;  ///< the measured benchmark's name as the table prints it, e.g. "BM_CutMask"
    std::string other;      ///< benchmark compared with: the reference or another figure's
    std::string otherLabel; ///< empty for a ratio against the reference
};

inline std::vector<Figure>& Figures()
{
    static std::vector<Figure> figures;
    return figures;
}

/// A line of this process's status from the kernel ("VmRSS", "VmHWM") in megabytes; -1 without it.
inline double StatusMB(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key + ":", 0) == 0)
            return std::stod(line.substr(key.size() + 1)) / 1024;
    return -1;
}

/// The memory the process holds now, in megabytes.
inline double ResidentMB() { return StatusMB("VmRSS"); }
/// The most it has held so far, in megabytes.
inline double PeakResidentMB() { return StatusMB("VmHWM"); }

/// The name of the reference benchmark for a copy of that many pixels.
inline std::string ReferenceName(long long pixels)
{
    return "reference/memcpy/" + std::to_string(pixels);
}

/// Reports "label: Nx (a ms vs b ms reference)": the benchmark's time per iteration against a
/// plain copy of pixels 32-bit pixels.
inline void AddRatio(const std::string& label, const std::string& benchmark, long long pixels)
{
    Figures().push_back({label, benchmark, ReferenceName(pixels), ""});
}

/// Reports "label: f of otherLabel (a ms vs b ms)": the benchmark's time as a fraction of another's.
inline void AddFraction(const std::string& label, const std::string& benchmark, const std::string& otherLabel,
                        const std::string& otherBenchmark)
{
    Figures().push_back({label, benchmark, otherBenchmark, otherLabel});
}

/// Prints the usual table and keeps the fastest CPU time of every benchmark, in milliseconds.
class Reporter : public benchmark::ConsoleReporter
{
public:
    // No colours: the figure lines must start their line for scripts/bench to pick them up.
    Reporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
        {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            const double ms = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
            auto [it, added] = m_times.emplace(run.run_name.str(), ms);
            if (!added)
                it->second = std::min(it->second, ms);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    /// Milliseconds per iteration, or a negative value when the benchmark did not run.
    double Time(const std::string& name) const
    {
        const auto it = m_times.find(name);
        return it == m_times.end() ? -1 : it->second;
    }

private:
    std::map<std::string, double> m_times;
};

/// Milliseconds as a short number: "41.3", "6.7", "0.12".
inline std::string Ms(double ms)
{
    char text[32];
    std::snprintf(text, sizeof text, ms >= 1 ? "%.1f" : "%.2g", ms);
    return text;
}

inline void RegisterReferences()
{
    std::set<std::string> done;
    for (const Figure& f : Figures())
    {
        if (!f.otherLabel.empty() || !done.insert(f.other).second)
            continue;
        const long long pixels = std::stoll(f.other.substr(f.other.rfind('/') + 1));
        benchmark::RegisterBenchmark(f.other.c_str(), [pixels](benchmark::State& state) {
            const std::size_t n = std::size_t(pixels);
            std::vector<std::uint32_t> from(n, 0x12345678u), to(n);
            for (auto _ : state)
            {
                std::memcpy(to.data(), from.data(), n * sizeof(std::uint32_t));
                benchmark::DoNotOptimize(to.data());
                benchmark::ClobberMemory();
            }
        })->Unit(benchmark::kMillisecond);
    }
}

inline void PrintFigures(const Reporter& reporter)
{
    std::fflush(stdout);
    for (const Figure& f : Figures())
    {
        const double mine = reporter.Time(f.benchmark), other = reporter.Time(f.other);
        if (mine < 0 || other <= 0)
            std::printf("%s: not measured\n", f.label.c_str());
        else if (f.otherLabel.empty())
            std::printf("%s: %.1fx (%s ms vs %s ms reference)\n", f.label.c_str(), mine / other, Ms(mine).c_str(),
                        Ms(other).c_str());
        else
            std::printf("%s: %.3g of %s (%s ms vs %s ms)\n", f.label.c_str(), mine / other, f.otherLabel.c_str(),
                        Ms(mine).c_str(), Ms(other).c_str());
    }
    std::fflush(stdout);
}

/// The command line with the repetitions added in front, where later arguments override them.
inline std::vector<char*> WithRepetitions(int argc, char** argv)
{
    static char repetitions[] = "--benchmark_repetitions=9";
    static char shuffled[] = "--benchmark_enable_random_interleaving=true";
    static char minTime[] = "--benchmark_min_time=0.1";
    std::vector<char*> args{argv[0], repetitions, shuffled, minTime};
    args.insert(args.end(), argv + 1, argv + argc);
    args.push_back(nullptr);
    return args;
}

inline int Main(int argc, char** argv)
{
    RegisterReferences();
    std::vector<char*> args = WithRepetitions(argc, argv);
    argc = int(args.size()) - 1;
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    PrintFigures(reporter);
    return 0;
}
} // namespace klBench
