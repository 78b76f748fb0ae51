#pragma once
#include <functional>
#include <vector>

namespace bench {

// Milliseconds on the performance counter.
double NowMs() noexcept;

// The best (smallest) of the samples: on a shared machine the other
// processes only ever add time, so the best run is the steadiest figure.
double Best(const std::vector<double>& samples);

// The best times of one action and of its floor, timed side by side.
struct PairedTimes {
    double program = 0;
    double floor = 0;
};

// Runs both a few times unmeasured, then alternates them so that drifts of
// the machine (other processes, caches, the X server) fall on both alike.
PairedTimes TimeSideBySide(const std::function<void()>& program, const std::function<void()>& floor,
                           int warmUps, int runs);

} // namespace bench
