/*
 * Tests the timer service, which covers CTimer objects started and stopped through Interval and
 * MTimer's process-wide slot table that maps system timer ids to running timers. SetUp swaps in a
 * counting SystemTimerApi so each platform create and destroy is seen. TearDown stops every
 * tracked timer, expects no system timer left and restores the previous API. Ticks either arrive
 * through the message loop, waited for with PumpUntil, or are driven by calling
 * SystemTimerCallback or PulseTimer directly.
 */
#include "wordlook/forms/Application.h"
#include "wordlook/forms/NumberedError.h"
#include "wordlook/winsvc/CTimer.h"
#include "wordlook/winsvc/MTimer.h"

#include "MessagePump.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <any>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

using namespace winsvc;
using testsupport::PumpUntil;

namespace {

// Counts system timers on their way through the real platform calls, and can
// make the platform refuse.
struct SystemTimers {
    static inline int created = 0;
    static inline int destroyed = 0;
    static inline bool refuse = false;
    static inline std::set<UINT_PTR> live;

    // With refuse set it answers 0 without calling SetTimer, which looks like a platform refusal;
    // only ids that SetTimer gives are counted and tracked.
    static UINT_PTR Create(UINT ms, TIMERPROC proc)
    {
        if (refuse)
            return 0;
        const UINT_PTR id = SetTimer(nullptr, 0, ms, proc);
        if (id) {
            ++created;
            live.insert(id);
        }
        return id;
    }
    static void Destroy(UINT_PTR id)
    {
        ++destroyed;
        live.erase(id);
        KillTimer(nullptr, id);
    }
};

class TimerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // live is not reset here; TearDown expects it empty, so each test must leave no system
        // timer running.
        SystemTimers::created = SystemTimers::destroyed = 0;
        SystemTimers::refuse = false;
        previous_ = MTimer::SetSystemTimerApi({&SystemTimers::Create, &SystemTimers::Destroy});
    }
    void TearDown() override
    {
        // Interval(0) is what gives a system timer back, so timers are stopped before the owning
        // pointers go.
        for (auto& t : timers)
            t->Interval(0);
        timers.clear();
        EXPECT_TRUE(SystemTimers::live.empty());
        MTimer::SetSystemTimerApi(previous_);
    }

    // The timer is tracked so that TearDown stops it; ticks, if given, counts every ThatTime
    // raised.
    std::shared_ptr<CTimer> NewTimer(int* ticks = nullptr)
    {
        auto t = CTimer::Create();
        if (ticks)
            t->ThatTime = [ticks] { ++*ticks; };
        timers.push_back(t);
        return t;
    }

    std::vector<std::shared_ptr<CTimer>> timers;

private:
    MTimer::SystemTimerApi previous_{};
};

std::int32_t ErrorNumber(std::uint32_t number)
{
    return static_cast<std::int32_t>(number);
}

// Slot 0 means no slot. Writing the running value again keeps the system timer, while a new value
// creates a replacement and destroys the old one. A negative value stops the timer and reads back
// as 0, and stopping a stopped timer calls nothing.
TEST_F(TimerTest, StartsKeepsPhaseRestartsAndStops)
{
    auto t = NewTimer();
    EXPECT_EQ(t->Interval(), 0);
    EXPECT_EQ(MTimer::SlotOf(*t), 0);

    t->Interval(100);
    EXPECT_EQ(t->Interval(), 100);
    EXPECT_NE(t->SystemTimerId(), 0u);
    EXPECT_NE(MTimer::SlotOf(*t), 0);
    EXPECT_EQ(SystemTimers::created, 1);

    t->Interval(100); // same value: the running timer keeps its phase
    EXPECT_EQ(SystemTimers::created, 1);
    EXPECT_EQ(SystemTimers::destroyed, 0);

    t->Interval(200); // different value: a new system timer
    EXPECT_EQ(t->Interval(), 200);
    EXPECT_EQ(SystemTimers::created, 2);
    EXPECT_EQ(SystemTimers::destroyed, 1);
    EXPECT_EQ(SystemTimers::live.count(t->SystemTimerId()), 1u);

    t->Interval(-5);
    EXPECT_EQ(t->Interval(), 0);
    EXPECT_EQ(MTimer::SlotOf(*t), 0);
    EXPECT_EQ(SystemTimers::destroyed, 2);

    t->Interval(-5); // stopped already: nothing happens
    t->Interval(0);
    EXPECT_EQ(SystemTimers::destroyed, 2);
    EXPECT_EQ(SystemTimers::created, 2);
}

TEST_F(TimerTest, TicksArriveThroughTheMessageLoop)
{
    int ticks = 0;
    auto t = NewTimer(&ticks);
    t->Interval(10);
    EXPECT_TRUE(PumpUntil([&] { return ticks >= 3; }));
    t->Interval(0);
    const int stoppedAt = ticks;
    testsupport::PumpPending();
    EXPECT_EQ(ticks, stoppedAt);
}

// PulseTimer raises ThatTime at once on the calling thread without any system timer; with no
// handler it does nothing.
TEST_F(TimerTest, PulseTimerRaisesThatTimeOnceWithoutASystemTimer)
{
    int ticks = 0;
    auto t = NewTimer(&ticks);
    t->PulseTimer();
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(SystemTimers::created, 0);

    t->ThatTime = nullptr; // no handler: nothing to raise
    EXPECT_NO_THROW(t->PulseTimer());
}

TEST_F(TimerTest, StaleTickPulsesNobody)
{
    int ticks = 0;
    auto t = NewTimer(&ticks);
    // An interval this long keeps real ticks out of the test; the tick is delivered by calling the
    // callback directly.
    t->Interval(100000);
    const UINT_PTR id = t->SystemTimerId();
    MTimer::SystemTimerCallback(nullptr, WM_TIMER, id, 0);
    EXPECT_EQ(ticks, 1);

    t->Interval(0);
    EXPECT_EQ(t->SystemTimerId(), id); // kept, but no slot refers to it any more
    // With no slot pointing at the id, and for id 0, the callback raises nothing.
    MTimer::SystemTimerCallback(nullptr, WM_TIMER, id, 0);
    MTimer::SystemTimerCallback(nullptr, WM_TIMER, 0, 0);
    EXPECT_EQ(ticks, 1);
}

// A stopped timer frees its slot, the next timer started gets that slot again, and the high-water
// mark does not move.
TEST_F(TimerTest, StoppedLowSlotIsTakenAgainAndTheMarkStays)
{
    auto a = NewTimer();
    auto b = NewTimer();
    auto c = NewTimer();
    a->Interval(100000);
    b->Interval(100000);
    c->Interval(100000);
    const int slotA = MTimer::SlotOf(*a);
    ASSERT_LT(slotA, MTimer::SlotOf(*b));
    ASSERT_LT(MTimer::SlotOf(*b), MTimer::SlotOf(*c));
    const auto mark = MTimer::HighWaterMark();
    EXPECT_GE(mark, MTimer::SlotOf(*c));

    a->Interval(0);
    auto d = NewTimer();
    d->Interval(100000);
    EXPECT_EQ(MTimer::SlotOf(*d), slotA);
    EXPECT_EQ(MTimer::HighWaterMark(), mark);
}

// A running timer keeps itself alive and ticking after its last outside owner lets go. Stopping it
// releases that hold, so the object is gone right after Interval(0).
TEST_F(TimerTest, RunningTimerOutlivesItsOwnerUntilStopped)
{
    int ticks = 0;
    auto t = CTimer::Create();
    t->ThatTime = [&] { ++ticks; };
    std::weak_ptr<CTimer> watch = t;
    t->Interval(10);
    t.reset();
    EXPECT_FALSE(watch.expired());
    EXPECT_TRUE(PumpUntil([&] { return ticks >= 2; }));

    watch.lock()->Interval(0);
    EXPECT_TRUE(watch.expired());
}

// The first tick restarts at 20 ms, so two system timers are created, and the restart and the stop
// destroy one each. The second tick drops the owner's pointer, yet the object stays alive until
// ThatTime returns.
TEST_F(TimerTest, HandlerMayStopRestartAndLetGoOfItsOwnTimer)
{
    auto owner = CTimer::Create();
    std::weak_ptr<CTimer> watch = owner;
    int ticks = 0;
    bool aliveAfterLettingGo = false;
    CTimer* raw = owner.get();
    owner->ThatTime = [&] {
        ++ticks;
        if (ticks == 1) {
            raw->Interval(20); // restart from inside its own tick
        } else {
            raw->Interval(0);
            owner.reset();
            aliveAfterLettingGo = !watch.expired();
            raw->Item(42); // still a live object until the event returns
        }
    };
    owner->Interval(10);
    EXPECT_TRUE(PumpUntil([&] { return watch.expired(); }));
    EXPECT_EQ(ticks, 2);
    EXPECT_TRUE(aliveAfterLettingGo);
    EXPECT_EQ(SystemTimers::created, 2);
    EXPECT_EQ(SystemTimers::destroyed, 2);
}

// An exception from ThatTime is kept inside SystemTimerCallback and the timer keeps ticking, while
// PulseTimer lets it reach its caller.
TEST_F(TimerTest, FailingHandlerDoesNotCrossTheCallback)
{
    int ticks = 0;
    auto t = NewTimer();
    t->ThatTime = [&] {
        ++ticks;
        throw forms::NumberedError(7, L"handler failed");
    };
    t->Interval(10);
    EXPECT_NO_THROW(MTimer::SystemTimerCallback(nullptr, WM_TIMER, t->SystemTimerId(), 0));
    EXPECT_TRUE(PumpUntil([&] { return ticks >= 3; }));
    EXPECT_THROW(t->PulseTimer(), forms::NumberedError); // a direct caller sees it
}

// A refused system timer leaves the timer fully stopped: interval, id and slot all read 0, and a
// later start works.
TEST_F(TimerTest, RefusedSystemTimerRaises13652AndLeavesTheTimerStopped)
{
    auto t = NewTimer();
    SystemTimers::refuse = true;
    try {
        t->Interval(100);
        FAIL() << "no error raised";
    } catch (const forms::NumberedError& e) {
        EXPECT_EQ(e.Number(), ErrorNumber(0x80043554));
        EXPECT_EQ(e.Description(), L"Can't create system timer");
        EXPECT_EQ(e.Source(), forms::ExeName() + L".WindowProc");
    }
    EXPECT_EQ(t->Interval(), 0);
    EXPECT_EQ(t->SystemTimerId(), 0u);
    EXPECT_EQ(MTimer::SlotOf(*t), 0);

    SystemTimers::refuse = false;
    t->Interval(100);
    EXPECT_NE(MTimer::SlotOf(*t), 0);
}

TEST_F(TimerTest, FullTableRaises13651AndGivesTheSystemTimerBack)
{
    // Fill every free slot of the process-wide table.
    for (int i = 0; i < MTimer::kSlotCount; ++i) {
        auto t = CTimer::Create();
        try {
            t->Interval(100000);
        } catch (const forms::NumberedError&) {
            FAIL() << "table full before " << MTimer::kSlotCount << " running timers";
        }
        timers.push_back(t);
    }
    EXPECT_EQ(MTimer::HighWaterMark(), MTimer::kSlotCount);
    const int createdBefore = SystemTimers::created;

    auto extra = NewTimer();
    try {
        extra->Interval(100);
        FAIL() << "no error raised";
    } catch (const forms::NumberedError& e) {
        EXPECT_EQ(e.Number(), ErrorNumber(0x80043553));
        EXPECT_EQ(e.Description(), L"No more than 10 timers allowed per class");
    }
    // The extra timer's system timer was created and then given back when no slot was free, so
    // live still holds exactly kSlotCount ids. The written interval stays, but the timer has no
    // slot.
    EXPECT_EQ(SystemTimers::created, createdBefore + 1);
    EXPECT_EQ(SystemTimers::live.size(), static_cast<size_t>(MTimer::kSlotCount));
    EXPECT_EQ(extra->Interval(), 100); // keeps the value written
    EXPECT_EQ(MTimer::SlotOf(*extra), 0);

    // Once a slot frees up the extra timer starts with a different value.
    timers.front()->Interval(0);
    extra->Interval(150);
    EXPECT_NE(MTimer::SlotOf(*extra), 0);
}

// Item stores any value in a std::any, read back with the stored type.
TEST_F(TimerTest, ItemHoldsAValueOrAnObject)
{
    auto t = NewTimer();
    t->Item(5);
    EXPECT_EQ(std::any_cast<int>(t->Item()), 5);
    auto object = std::make_shared<int>(9);
    t->Item(object);
    EXPECT_EQ(std::any_cast<std::shared_ptr<int>>(t->Item()), object);
}

} // namespace
