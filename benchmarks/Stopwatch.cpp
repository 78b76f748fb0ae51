/*
 * Reads the performance counter as milliseconds and times actions in pairs, keeping the smallest
 * sample of each. TimeSideBySide runs both actions untimed for the warm-ups, then times one run of
 * each per round in alternating order and returns the best of each list.
 */
#include "Stopwatch.h"

#include <windows.h>

#include <algorithm>

namespace bench {

double NowMs() noexcept
{
    // The counter frequency is read once, at the first call, and reused by every later call.
    static const double ticksPerMs = [] {
        LARGE_INTEGER f{};
        QueryPerformanceFrequency(&f);
        return static_cast<double>(f.QuadPart) / 1000.0;
    }();
    LARGE_INTEGER t{};
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) / ticksPerMs;
}

double Best(const std::vector<double>& samples)
{
    // An empty list, as from runs of 0, gives 0.
    return samples.empty() ? 0 : *std::min_element(samples.begin(), samples.end());
}

namespace {

double TimeOnce(const std::function<void()>& action)
{
    const double start = NowMs();
    action();
    return NowMs() - start;
}

} // namespace

PairedTimes TimeSideBySide(const std::function<void()>& program, const std::function<void()>& floor,
                           int warmUps, int runs)
{
    for (int i = 0; i < warmUps; ++i) {
        program();
        floor();
    }
    std::vector<double> p;
    std::vector<double> f;
    p.reserve(static_cast<size_t>(runs));
    f.reserve(static_cast<size_t>(runs));
    for (int i = 0; i < runs; ++i) {
        // Which of the two goes first swaps every round.
        if (i % 2) {
            f.push_back(TimeOnce(floor));
            p.push_back(TimeOnce(program));
        } else {
            p.push_back(TimeOnce(program));
            f.push_back(TimeOnce(floor));
        }
    }
    return {Best(p), Best(f)};
}

} // namespace bench
