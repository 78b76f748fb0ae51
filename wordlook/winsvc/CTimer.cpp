#include "wordlook/winsvc/CTimer.h"

#include "wordlook/winsvc/MSubclass.h"

namespace winsvc {

std::shared_ptr<CTimer> CTimer::Create()
{
    return std::shared_ptr<CTimer>(new CTimer());
}

CTimer::~CTimer()
{
    Interval(0);
}

void CTimer::Interval(std::int32_t iIntervalA)
{
    // Stopping empties the slot, which may hold the last reference.
    const std::shared_ptr<CTimer> self = weak_from_this().lock();
    if (iIntervalA > 0) {
        if (iIntervalA == interval_)
            return;
        if (interval_ != 0)
            MTimer::StopSystemTimer(*this);
        interval_ = iIntervalA;
        if (!MTimer::StartSystemTimer(*this))
            MSubclass::RaiseServiceError(ErrCantCreateTimer);
    } else if (interval_ > 0) {
        interval_ = 0;
        MTimer::StopSystemTimer(*this);
    }
}

void CTimer::PulseTimer()
{
    const std::shared_ptr<CTimer> self = weak_from_this().lock();
    // A copy, so the handler may replace ThatTime while it runs.
    const std::function<void()> handler = ThatTime;
    if (handler)
        handler();
}

} // namespace winsvc
