/*
 * Tests the message subclassing service on a real window whose class procedure is OriginalProc.
 * The first MSubclass::AttachMessage on a window puts SubclassWindowProc in place. The service
 * keeps its state in window properties named after the handle in decimal: the old procedure, a
 * window-wide attach count, a count per message and numbered receiver positions. A sent message
 * runs its listed Receiver objects in attach order, and their MsgResponse answers decide whether
 * the old procedure runs before or after them. The shared g_log records each run, and tests
 * compare it after SendMessageW.
 */
#include "wordlook/forms/Application.h"
#include "wordlook/forms/NumberedError.h"
#include "wordlook/winsvc/GSubclass.h"
#include "wordlook/winsvc/MSubclass.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using namespace winsvc;

namespace {

// All three ids are at or above WM_APP, so OriginalProc logs and answers them instead of passing
// them to DefWindowProcW.
constexpr UINT kMsgA = WM_APP + 1;
constexpr UINT kMsgB = WM_APP + 2;
constexpr UINT kMsgC = WM_APP + 3;
// OriginalProc answers kOldResult plus the message's offset from WM_APP, so a result tells which
// message the old procedure handled: kMsgA gives 1001 and kMsgC gives 1003.
constexpr LRESULT kOldResult = 1000;

// What happened during one message, in order: "old", or a receiver's name.
std::vector<std::string> g_log;
// These hold the last wParam and lParam the old procedure saw; SetUp does not reset them.
WPARAM g_oldW = 0;
LPARAM g_oldL = 0;

// Every test window starts with this class procedure; it is the procedure that subclassing
// replaces and calls through to.
LRESULT CALLBACK OriginalProc(HWND h, UINT m, WPARAM w, LPARAM l)
{
    if (m >= WM_APP) {
        g_log.push_back("old");
        g_oldW = w;
        g_oldL = l;
        return kOldResult + (m - WM_APP);
    }
    return DefWindowProcW(h, m, w, l);
}

// Properties named by an atom have no string name and are skipped; returning TRUE keeps the
// enumeration going.
BOOL CALLBACK CollectPropName(HWND, LPWSTR name, HANDLE, ULONG_PTR names)
{
    if (!IS_INTRESOURCE(name))
        reinterpret_cast<std::set<std::wstring>*>(names)->insert(name);
    return TRUE;
}

// Each receiver has a fixed response and result and records the current message at each call; the
// onResponse and onProc hooks let a test act from inside a dispatch.
class Receiver : public ISubclass {
public:
    Receiver(std::string name, MessageResponse response, LRESULT result)
        : name_(std::move(name)), response_(response), result_(result)
    {
    }

    MessageResponse MsgResponse() override
    {
        seenInResponse.push_back(MSubclass::CurrentMessage());
        if (onResponse)
            onResponse();
        return response_;
    }
    void MsgResponse(MessageResponse) override {}

    LRESULT WindowProc(HWND, UINT iMsg, WPARAM, LPARAM) override
    {
        g_log.push_back(name_);
        seenInProc.push_back(MSubclass::CurrentMessage());
        if (onProc)
            onProc(iMsg);
        return result_;
    }

    std::function<void()> onResponse;
    std::function<void(UINT)> onProc;
    std::vector<UINT> seenInResponse;
    std::vector<UINT> seenInProc;

private:
    std::string name_;
    MessageResponse response_;
    LRESULT result_;
};

class SubclassTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        WNDCLASSW wc{};
        wc.lpfnWndProc = &OriginalProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"SubclassTestWindow";
        RegisterClassW(&wc);
    }

    void SetUp() override
    {
        hwnd = CreateWindowExW(0, L"SubclassTestWindow", L"", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                               nullptr, GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(hwnd, nullptr);
        g_log.clear();
    }

    void TearDown() override { DestroyWindow(hwnd); }

    // Property names are built from the prefix, then the handle as a decimal number, then the
    // suffix. With handle 6699, Name(L"#32769C") gives 6699#32769C, which is the count for kMsgA
    // (WM_APP + 1 = 32769), and Name(L"", L"C") gives C6699.
    std::wstring Name(const std::wstring& suffix, const std::wstring& prefix = L"") const
    {
        return prefix + std::to_wstring(reinterpret_cast<std::intptr_t>(hwnd)) + suffix;
    }
    // An absent property also reads as 0, so a zero here does not prove the property exists;
    // PropNames tells the two cases apart.
    std::intptr_t Prop(const std::wstring& name) const
    {
        return reinterpret_cast<std::intptr_t>(GetPropW(hwnd, name.c_str()));
    }
    // The service's properties on the window (the platform may keep its own).
    std::set<std::wstring> PropNames() const
    {
        std::set<std::wstring> names;
        EnumPropsExW(hwnd, &CollectPropName, reinterpret_cast<LPARAM>(&names));
        std::set<std::wstring> ours;
        for (const std::wstring& name : names)
            if (name.starts_with(Name(L"")) || name.starts_with(Name(L"", L"C")))
                ours.insert(name);
        return ours;
    }
    WNDPROC CurrentProc() const { return reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hwnd, GWLP_WNDPROC)); }

    HWND hwnd = nullptr;
};

// Reads an unsigned hex literal as the signed 32-bit value that NumberedError::Number returns;
// 0x8004331A has its top bit set, so it becomes negative.
std::int32_t ErrorNumber(std::uint32_t number)
{
    return static_cast<std::int32_t>(number);
}

// The window-wide count goes up once per attach whatever the message, so three attaches give 3;
// positions under each message start at 1 in attach order.
TEST_F(SubclassTest, FirstAttachInstallsDispatcherAndWritesTheTable)
{
    const WNDPROC before = CurrentProc();
    Receiver a("a", MessageResponse::ReceiverOnly, 1);
    Receiver b("b", MessageResponse::ReceiverOnly, 2);
    MSubclass::AttachMessage(a, hwnd, kMsgA);
    MSubclass::AttachMessage(b, hwnd, kMsgA);
    MSubclass::AttachMessage(a, hwnd, kMsgB);

    EXPECT_EQ(CurrentProc(), &MSubclass::SubclassWindowProc);
    EXPECT_EQ(Prop(Name(L"")), reinterpret_cast<std::intptr_t>(before));
    EXPECT_EQ(Prop(Name(L"", L"C")), 3);
    EXPECT_EQ(Prop(Name(L"#" + std::to_wstring(kMsgA) + L"C")), 2);
    EXPECT_EQ(Prop(Name(L"#" + std::to_wstring(kMsgA) + L"#1")), reinterpret_cast<std::intptr_t>(&a));
    EXPECT_EQ(Prop(Name(L"#" + std::to_wstring(kMsgA) + L"#2")), reinterpret_cast<std::intptr_t>(&b));
    EXPECT_EQ(Prop(Name(L"#" + std::to_wstring(kMsgB) + L"C")), 1);

    MSubclass::DetachMessage(a, hwnd, kMsgA);
    // The later entry moves down; the freed last position is gone.
    EXPECT_EQ(Prop(Name(L"#" + std::to_wstring(kMsgA) + L"#1")), reinterpret_cast<std::intptr_t>(&b));
    EXPECT_EQ(PropNames().count(Name(L"#" + std::to_wstring(kMsgA) + L"#2")), 0u);
    EXPECT_EQ(Prop(Name(L"#" + std::to_wstring(kMsgA) + L"C")), 1);
    MSubclass::DetachMessage(b, hwnd, kMsgA);
    MSubclass::DetachMessage(a, hwnd, kMsgB);
}

// Each listed receiver runs, and the last one's result is what SendMessageW returns: 22, not 11.
TEST_F(SubclassTest, TwoReceiversRunInRegistrationOrderAndTheLastOneAnswers)
{
    Receiver first("first", MessageResponse::ReceiverOnly, 11);
    Receiver second("second", MessageResponse::ReceiverOnly, 22);
    MSubclass::AttachMessage(first, hwnd, kMsgA);
    MSubclass::AttachMessage(second, hwnd, kMsgA);

    EXPECT_EQ(SendMessageW(hwnd, kMsgA, 0, 0), 22);
    EXPECT_EQ(g_log, (std::vector<std::string>{"first", "second"}));

    MSubclass::DetachMessage(first, hwnd, kMsgA);
    MSubclass::DetachMessage(second, hwnd, kMsgA);
}

struct ResponseCase {
    const char* label;
    std::vector<MessageResponse> responses; // one per receiver, in order
    std::vector<std::string> log;
    LRESULT result;
};

class ResponseRulesTest : public SubclassTest, public testing::WithParamInterface<ResponseCase> {};

// Receiver i (counting from 0) answers 10 * (i + 1), so 10 or 20 marks a receiver's result and
// kOldA marks the old procedure's.
TEST_P(ResponseRulesTest, OldProcedureRunsWhereTheResponsesSayAtMostOnce)
{
    const ResponseCase& c = GetParam();
    const char* const names[] = {"r1", "r2"};
    std::vector<std::unique_ptr<Receiver>> receivers;
    for (size_t i = 0; i < c.responses.size(); ++i) {
        receivers.push_back(std::make_unique<Receiver>(names[i], c.responses[i], 10 * (i + 1)));
        MSubclass::AttachMessage(*receivers.back(), hwnd, kMsgA);
    }

    EXPECT_EQ(SendMessageW(hwnd, kMsgA, 0, 0), c.result) << c.label;
    EXPECT_EQ(g_log, c.log) << c.label;

    for (auto& r : receivers)
        MSubclass::DetachMessage(*r, hwnd, kMsgA);
}

const LRESULT kOldA = kOldResult + 1;
using MR = MessageResponse;
// The cases spell out the rules. Only the first receiver's OldFirst runs the old procedure before
// everyone. Only the last receiver's OldAfter runs it after everyone and makes its result the
// answer. An unknown value acts as ReceiverOnly, and the old procedure runs at most once.
INSTANTIATE_TEST_SUITE_P(
    Responses, ResponseRulesTest,
    testing::Values(
        ResponseCase{"receiver only", {MR::ReceiverOnly}, {"r1"}, 10},
        ResponseCase{"old first", {MR::OldFirst}, {"old", "r1"}, 10},
        ResponseCase{"old after", {MR::OldAfter}, {"r1", "old"}, kOldA},
        ResponseCase{"unknown value", {static_cast<MR>(7)}, {"r1"}, 10},
        ResponseCase{"first decides old first", {MR::OldFirst, MR::ReceiverOnly}, {"old", "r1", "r2"}, 20},
        ResponseCase{"later old first ignored", {MR::ReceiverOnly, MR::OldFirst}, {"r1", "r2"}, 20},
        ResponseCase{"last decides old after", {MR::ReceiverOnly, MR::OldAfter}, {"r1", "r2", "old"}, kOldA},
        ResponseCase{"earlier old after ignored", {MR::OldAfter, MR::ReceiverOnly}, {"r1", "r2"}, 20},
        ResponseCase{"old once only", {MR::OldFirst, MR::OldAfter}, {"old", "r1", "r2"}, 20}));

// A second attach of the same receiver to the same message raises an error. Yet the window-wide
// count has already gone up to 2, while the message's count stays 1.
TEST_F(SubclassTest, DuplicateRegistrationIsRefusedButStillCountsOnTheWindow)
{
    Receiver a("a", MessageResponse::ReceiverOnly, 1);
    MSubclass::AttachMessage(a, hwnd, kMsgA);
    try {
        GSubclass::AttachMessage(a, hwnd, kMsgA);
        FAIL() << "no error raised";
    } catch (const forms::NumberedError& e) {
        EXPECT_EQ(e.Number(), ErrorNumber(0x8004331A));
        EXPECT_EQ(e.Description(), L"Message already handled by another class");
        EXPECT_EQ(e.Source(), forms::ExeName() + L".WindowProc");
    }
    EXPECT_EQ(Prop(Name(L"", L"C")), 2);
    EXPECT_EQ(Prop(Name(L"#" + std::to_wstring(kMsgA) + L"C")), 1);

    // One detach per successful attach leaves the refused one holding the window.
    MSubclass::DetachMessage(a, hwnd, kMsgA);
    // After one detach the receiver is gone from the message but the window count is still 1. The
    // dispatcher therefore stays in place and passes kMsgA to the old procedure, giving kOldA.
    EXPECT_EQ(CurrentProc(), &MSubclass::SubclassWindowProc);
    EXPECT_EQ(Prop(Name(L"", L"C")), 1);
    EXPECT_EQ(SendMessageW(hwnd, kMsgA, 0, 0), kOldA);
    // The second detach finds no entry to remove but still takes the window count to 0, which
    // restores OriginalProc.
    MSubclass::DetachMessage(a, hwnd, kMsgA);
    EXPECT_EQ(CurrentProc(), &OriginalProc);
}

// Detaching the last receiver removes the old-procedure and window-count properties; the
// per-message counts stay behind at 0.
TEST_F(SubclassTest, LastDetachPutsTheOldProcedureBackAndKeepsMessageCounts)
{
    Receiver a("a", MessageResponse::ReceiverOnly, 1);
    Receiver b("b", MessageResponse::ReceiverOnly, 2);
    GSubclass::AttachMessage(a, hwnd, kMsgA);
    GSubclass::AttachMessage(b, hwnd, kMsgB);
    GSubclass::DetachMessage(a, hwnd, kMsgA);
    EXPECT_EQ(CurrentProc(), &MSubclass::SubclassWindowProc);
    GSubclass::DetachMessage(b, hwnd, kMsgB);

    EXPECT_EQ(CurrentProc(), &OriginalProc);
    const std::set<std::wstring> expected{Name(L"#" + std::to_wstring(kMsgA) + L"C"),
                                          Name(L"#" + std::to_wstring(kMsgB) + L"C")};
    EXPECT_EQ(PropNames(), expected);
    EXPECT_EQ(Prop(Name(L"#" + std::to_wstring(kMsgA) + L"C")), 0);
    EXPECT_EQ(SendMessageW(hwnd, kMsgA, 0, 0), kOldA);
    EXPECT_EQ(g_log, std::vector<std::string>{"old"});

    // Attaching again subclasses afresh.
    GSubclass::AttachMessage(a, hwnd, kMsgA);
    EXPECT_EQ(SendMessageW(hwnd, kMsgA, 0, 0), 1);
    GSubclass::DetachMessage(a, hwnd, kMsgA);
    EXPECT_EQ(CurrentProc(), &OriginalProc);
}

// kMsgC has no receivers, so the dispatcher forwards it with its wParam and lParam as they were,
// and the old procedure answers 1003.
TEST_F(SubclassTest, MessageWithoutReceiversReachesTheOldProcedureUnchanged)
{
    Receiver a("a", MessageResponse::ReceiverOnly, 1);
    MSubclass::AttachMessage(a, hwnd, kMsgA);
    EXPECT_EQ(SendMessageW(hwnd, kMsgC, 0x1234, 0x5678), kOldResult + 3);
    EXPECT_EQ(g_oldW, 0x1234u);
    EXPECT_EQ(g_oldL, 0x5678);
    EXPECT_EQ(g_log, std::vector<std::string>{"old"});
    MSubclass::DetachMessage(a, hwnd, kMsgA);
}

// Detaching a receiver that was never attached removes nothing from the kMsgA list, yet the window
// count still falls from 2 to 1.
TEST_F(SubclassTest, DetachOfAnUnknownReceiverLeavesTheListAndNeverGoesBelowZero)
{
    Receiver a("a", MessageResponse::ReceiverOnly, 1);
    Receiver stranger("s", MessageResponse::ReceiverOnly, 9);
    MSubclass::AttachMessage(a, hwnd, kMsgA);
    MSubclass::AttachMessage(a, hwnd, kMsgB);
    MSubclass::DetachMessage(stranger, hwnd, kMsgA);
    EXPECT_EQ(Prop(Name(L"", L"C")), 1);
    EXPECT_EQ(Prop(Name(L"#" + std::to_wstring(kMsgA) + L"C")), 1);
    EXPECT_EQ(SendMessageW(hwnd, kMsgA, 0, 0), 1);

    MSubclass::DetachMessage(a, hwnd, kMsgA); // gives the window back
    EXPECT_EQ(CurrentProc(), &OriginalProc);
    MSubclass::DetachMessage(a, hwnd, kMsgB); // nothing left to count down
    // The detach with no count left does not create a count property; the name stays absent.
    EXPECT_EQ(PropNames().count(Name(L"", L"C")), 0u);

    // A later attach must still install the dispatcher.
    MSubclass::AttachMessage(a, hwnd, kMsgA);
    EXPECT_EQ(CurrentProc(), &MSubclass::SubclassWindowProc);
    MSubclass::DetachMessage(a, hwnd, kMsgA);
}

// With one receiver, MsgResponse is called twice per message, once for the first position and once
// for the last, while WindowProc runs once. CallOldWindowProc reaches OriginalProc with the
// arguments given, so kMsgB answers 1002.
TEST_F(SubclassTest, CurrentMessageAndOldProcedureAreKnownInsideTheReceiver)
{
    Receiver a("a", MessageResponse::ReceiverOnly, 0);
    LRESULT fromOld = 0;
    a.onProc = [&](UINT) { fromOld = MSubclass::CallOldWindowProc(hwnd, kMsgB, 7, 8); };
    MSubclass::AttachMessage(a, hwnd, kMsgA);

    SendMessageW(hwnd, kMsgA, 0, 0);
    // Read twice: as the first receiver and as the last.
    EXPECT_EQ(a.seenInResponse, (std::vector<UINT>{kMsgA, kMsgA}));
    EXPECT_EQ(a.seenInProc, std::vector<UINT>{kMsgA});
    EXPECT_EQ(fromOld, kOldResult + 2);
    EXPECT_EQ(g_oldW, 7u);
    EXPECT_EQ(g_oldL, 8);
    EXPECT_EQ(MSubclass::CurrentMessage(), kMsgA); // never cleared
    MSubclass::DetachMessage(a, hwnd, kMsgA);
}

// outer1 sends kMsgB from inside its WindowProc; inner's OldFirst runs the old procedure, then
// inner answers 3. CurrentMessage still says kMsgB after that send returns, until outer2 is asked
// at the last position with kMsgA current again. outer2's OldAfter then runs the old procedure,
// giving kOldA.
TEST_F(SubclassTest, NestedDispatchOverwritesCurrentMessageUntilTheNextReceiver)
{
    Receiver outer1("o1", MessageResponse::ReceiverOnly, 1);
    Receiver outer2("o2", MessageResponse::OldAfter, 2);
    Receiver inner("i", MessageResponse::OldFirst, 3);
    UINT afterNested = 0;
    outer1.onProc = [&](UINT) {
        EXPECT_EQ(SendMessageW(hwnd, kMsgB, 0, 0), 3);
        afterNested = MSubclass::CurrentMessage();
    };
    MSubclass::AttachMessage(outer1, hwnd, kMsgA);
    MSubclass::AttachMessage(outer2, hwnd, kMsgA);
    MSubclass::AttachMessage(inner, hwnd, kMsgB);

    EXPECT_EQ(SendMessageW(hwnd, kMsgA, 0, 0), kOldA);
    EXPECT_EQ(afterNested, kMsgB);
    EXPECT_EQ(outer2.seenInProc, std::vector<UINT>{kMsgA});
    EXPECT_EQ(outer2.seenInResponse, std::vector<UINT>{kMsgA}); // read at the last position
    EXPECT_EQ(g_log, (std::vector<std::string>{"o1", "old", "i", "o2", "old"}));

    MSubclass::DetachMessage(outer1, hwnd, kMsgA);
    MSubclass::DetachMessage(outer2, hwnd, kMsgA);
    MSubclass::DetachMessage(inner, hwnd, kMsgB);
}

// A receiver may detach and drop its last owning reference from inside WindowProc. Its final
// MsgResponse still sees it alive; afterwards it is gone and the window's own procedure is back.
TEST_F(SubclassTest, ReceiverMayDetachAndLetGoOfItselfWhileItRuns)
{
    auto self = std::make_shared<Receiver>("self", MessageResponse::OldAfter, 5);
    std::weak_ptr<Receiver> watch = self;
    bool aliveAtLastResponse = false;
    self->onProc = [&](UINT) {
        MSubclass::DetachMessage(*self, hwnd, kMsgA);
        self.reset();
    };
    self->onResponse = [&] { aliveAtLastResponse = !watch.expired(); };
    MSubclass::AttachMessage(*self, hwnd, kMsgA);

    EXPECT_EQ(SendMessageW(hwnd, kMsgA, 0, 0), kOldA);
    EXPECT_TRUE(aliveAtLastResponse);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(CurrentProc(), &OriginalProc);
    EXPECT_EQ(g_log, (std::vector<std::string>{"self", "old"}));
}

// first answers OldFirst, so the old procedure runs before it. Removing second during first's
// WindowProc empties the second position, and the old procedure is not run a second time; first's
// 1 is the result.
TEST_F(SubclassTest, ReceiverRemovedMidDispatchStillRunsTheOldProcedureOnlyOnce)
{
    Receiver first("first", MessageResponse::OldFirst, 1);
    Receiver second("second", MessageResponse::ReceiverOnly, 2);
    first.onProc = [&](UINT) { MSubclass::DetachMessage(second, hwnd, kMsgA); };
    MSubclass::AttachMessage(first, hwnd, kMsgA);
    MSubclass::AttachMessage(second, hwnd, kMsgA);

    EXPECT_EQ(SendMessageW(hwnd, kMsgA, 0, 0), 1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"old", "first"}));

    // Without OldFirst the empty position hands the message to the old procedure.
    Receiver plain("plain", MessageResponse::ReceiverOnly, 3);
    MSubclass::DetachMessage(first, hwnd, kMsgA);
    plain.onProc = [&](UINT) { MSubclass::DetachMessage(second, hwnd, kMsgA); };
    MSubclass::AttachMessage(plain, hwnd, kMsgA);
    MSubclass::AttachMessage(second, hwnd, kMsgA);
    g_log.clear();
    // The emptied second position passes the message to the old procedure, whose kOldA becomes the
    // result.
    EXPECT_EQ(SendMessageW(hwnd, kMsgA, 0, 0), kOldA);
    EXPECT_EQ(g_log, (std::vector<std::string>{"plain", "old"}));
    MSubclass::DetachMessage(plain, hwnd, kMsgA);
}

// An exception from a receiver's WindowProc does not leave the dispatch: the next receiver still
// runs, and its 2 is returned.
TEST_F(SubclassTest, ThrowingReceiverIsContainedAndTheOthersStillRun)
{
    Receiver thrower("thrower", MessageResponse::ReceiverOnly, 1);
    Receiver next("next", MessageResponse::ReceiverOnly, 2);
    thrower.onProc = [](UINT) { throw forms::NumberedError(5, L"boom"); };
    MSubclass::AttachMessage(thrower, hwnd, kMsgA);
    MSubclass::AttachMessage(next, hwnd, kMsgA);
    EXPECT_EQ(SendMessageW(hwnd, kMsgA, 0, 0), 2);
    EXPECT_EQ(g_log, (std::vector<std::string>{"thrower", "next"}));
    MSubclass::DetachMessage(next, hwnd, kMsgA);

    // Alone, a failing WindowProc handles the message with result 0.
    g_log.clear();
    EXPECT_EQ(SendMessageW(hwnd, kMsgA, 0, 0), 0);
    EXPECT_EQ(g_log, std::vector<std::string>{"thrower"});

    // A failing MsgResponse counts as ReceiverOnly.
    Receiver badResponse("bad", MessageResponse::OldAfter, 4);
    badResponse.onResponse = [] { throw std::runtime_error("no answer"); };
    MSubclass::DetachMessage(thrower, hwnd, kMsgA);
    MSubclass::AttachMessage(badResponse, hwnd, kMsgA);
    g_log.clear();
    // OldAfter is lost because MsgResponse threw, so the result is the receiver's 4 and the old
    // procedure does not run.
    EXPECT_EQ(SendMessageW(hwnd, kMsgA, 0, 0), 4);
    EXPECT_EQ(g_log, std::vector<std::string>{"bad"});
    MSubclass::DetachMessage(badResponse, hwnd, kMsgA);
}

// Attaching to a destroyed handle raises one error. Attaching to the desktop, when it belongs to
// another process, raises another and writes no count property there.
TEST_F(SubclassTest, RefusesWhatIsNotAWindowOfThisProcess)
{
    Receiver a("a", MessageResponse::ReceiverOnly, 1);
    HWND gone = CreateWindowExW(0, L"SubclassTestWindow", L"", 0, 0, 0, 10, 10, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    DestroyWindow(gone);
    try {
        MSubclass::AttachMessage(a, gone, kMsgA);
        FAIL() << "no error raised";
    } catch (const forms::NumberedError& e) {
        EXPECT_EQ(e.Number(), ErrorNumber(0x8004331B));
        EXPECT_EQ(e.Description(), L"Invalid window");
        EXPECT_EQ(e.Source(), forms::ExeName() + L".WindowProc");
    }

    const HWND desktop = GetDesktopWindow();
    if (MSubclass::IsOwnProcessWindow(desktop))
        GTEST_SKIP() << "the desktop window belongs to this process here";
    try {
        MSubclass::AttachMessage(a, desktop, kMsgA);
        FAIL() << "no error raised";
    } catch (const forms::NumberedError& e) {
        EXPECT_EQ(e.Number(), ErrorNumber(0x8004331C));
        EXPECT_EQ(e.Description(), L"Can't modify external window");
    }
    EXPECT_EQ(GetPropW(desktop, (L"C" + std::to_wstring(reinterpret_cast<std::intptr_t>(desktop))).c_str()),
              nullptr);
    EXPECT_TRUE(MSubclass::IsOwnProcessWindow(hwnd));
}

} // namespace
