/*
 * Implements the probe's commands. Each command reads its Args, queries or drives windows of other
 * processes, and returns the reply fields as a JsonObject. RunCommand looks the name up in a
 * static table and calls the handler; every failure is thrown as std::runtime_error. Messages go
 * through Send, which times out, so a hung target fails the request. For messages whose pointers
 * the system does not carry across processes, a RemoteBuffer is allocated in the target's process.
 * The structure is written there, the message gets that address, and the result is read back.
 */
#include "Commands.h"

#include "RemoteBuffer.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <stdexcept>

namespace probe {

namespace {

// A window that does not answer within this time counts as a failure, so a
// hung program fails the test instead of hanging the probe.
constexpr UINT kAnswerMs = 5000;
// Capacity, in characters, of the remote text buffer for list items; longer item text is cut.
constexpr std::size_t kTextChars = 4096;

// Window handles travel as plain numbers.
UINT_PTR Number(HWND hwnd)
{
    return reinterpret_cast<UINT_PTR>(hwnd);
}

// SendMessageTimeoutW returns zero only on failure or timeout, and that becomes an exception. A
// zero result from the window itself is still returned normally.
LRESULT Send(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(hwnd, msg, wParam, lParam, SMTO_NORMAL, kAnswerMs, &result))
        throw std::runtime_error("window " + std::to_string(Number(hwnd)) + " did not answer message " +
                                 std::to_string(msg));
    return static_cast<LRESULT>(result);
}

std::wstring ClassOf(HWND hwnd)
{
    wchar_t name[256] = {};
    GetClassNameW(hwnd, name, 256);
    return name;
}

// WM_GETTEXT is carried across processes by the system, unlike the texts
// of list views and status bars.
std::wstring TextOf(HWND hwnd)
{
    // WM_GETTEXTLENGTH may overstate the length, so the copy is trimmed to the smaller of the two
    // counts. For example, length 5 with 3 characters copied keeps 3.
    const auto length = static_cast<std::size_t>(Send(hwnd, WM_GETTEXTLENGTH, 0, 0));
    std::wstring text(length + 1, L'\0');
    const auto got = static_cast<std::size_t>(
        Send(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
    text.resize(std::min(got, length));
    return text;
}

std::wstring FromRemote(const std::vector<char>& bytes, std::size_t chars)
{
    // The count is capped by what was actually read, then cut at the first null. For example, 10
    // bytes read with chars 8 gives 5 characters.
    const std::size_t got = std::min(chars, bytes.size() / sizeof(wchar_t));
    std::wstring text(reinterpret_cast<const wchar_t*>(bytes.data()), got);
    return text.substr(0, text.find(L'\0'));
}

RECT ScreenRect(HWND hwnd)
{
    RECT r{};
    GetWindowRect(hwnd, &r);
    return r;
}

// Callback for EnumWindows and EnumChildWindows. The LPARAM is the vector to fill, and returning
// TRUE continues the enumeration.
BOOL CALLBACK CollectWindow(HWND hwnd, LPARAM list)
{
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(hwnd);
    return TRUE;
}

JsonObject Describe(HWND hwnd)
{
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    // Fields shared by the window listings; pid is the process that owns the window.
    return JsonObject()
        .Field("hwnd", Number(hwnd))
        .Field("cls", ClassOf(hwnd))
        .Field("pid", pid)
        .Field("style", static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE)))
        .Field("visible", IsWindowVisible(hwnd) != FALSE)
        .Field("rect", ScreenRect(hwnd));
}

RemoteBuffer BufferFor(HWND hwnd, std::size_t size)
{
    RemoteBuffer buffer(hwnd, size);
    // A buffer that tests false is reported as an error instead of being used.
    if (!buffer)
        throw std::runtime_error("no memory in the process of window " + std::to_string(Number(hwnd)));
    return buffer;
}

// --- commands ----------------------------------------------------------------

// The display this Wine session draws on, for the X input of the caller.
JsonObject Hello(const Args&)
{
    wchar_t display[64] = {};
    // The variable is read from the probe's own environment; it stays empty when unset.
    GetEnvironmentVariableW(L"DISPLAY", display, 64);
    return JsonObject().Field("display", display);
}

// Top-level windows, with the caption the system holds for each.
JsonObject TopLevel(const Args&)
{
    std::vector<HWND> found;
    // All handles are collected first, and each is described after the enumeration has finished.
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&found));
    std::vector<JsonObject> windows;
    for (HWND hwnd : found) {
        wchar_t title[512] = {};
        GetWindowTextW(hwnd, title, 512);
        windows.push_back(Describe(hwnd).Field("title", title));
    }
    return JsonObject().Field("windows", windows);
}

// Every descendant of a window, with its text.
JsonObject Children(const Args& args)
{
    std::vector<HWND> found;
    EnumChildWindows(args.Window(0), CollectWindow, reinterpret_cast<LPARAM>(&found));
    std::vector<JsonObject> windows;
    for (HWND hwnd : found)
        windows.push_back(Describe(hwnd).Field("text", TextOf(hwnd)));
    return JsonObject().Field("windows", windows);
}

JsonObject Text(const Args& args)
{
    return JsonObject().Field("text", TextOf(args.Window(0)));
}

JsonObject SetText(const Args& args)
{
    // The text argument is optional; when it is missing, the window text is cleared.
    const std::wstring text = args.Count() > 1 ? args.Text(1) : std::wstring();
    Send(args.Window(0), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    return JsonObject();
}

JsonObject State(const Args& args)
{
    const HWND hwnd = args.Window(0);
    JsonObject state;
    // A destroyed window is reported as a field rather than an error, so callers can wait for a
    // close.
    if (!IsWindow(hwnd))
        return state.Field("exists", false);
    RECT client{};
    GetClientRect(hwnd, &client);
    return state.Field("exists", true)
        .Field("visible", IsWindowVisible(hwnd) != FALSE)
        .Field("iconic", IsIconic(hwnd) != FALSE)
        .Field("zoomed", IsZoomed(hwnd) != FALSE)
        .Field("rect", ScreenRect(hwnd))
        .Field("client", client);
}

JsonObject HitRun(LRESULT code, long from, long to)
{
    return JsonObject().Field("code", code).Field("from", from).Field("to", to);
}

// The hit-test codes along one row of the window (window coordinates, from x
// FROM up to TO, the whole row when not given), as runs {code, from, to}
// with to one past the last x. The pointer really moves along the row, and
// stays at its end: a frame may classify the cursor's place rather than the
// message's point.
JsonObject HitRow(const Args& args)
{
    const HWND hwnd = args.Window(0);
    const long y = static_cast<long>(args.Number(1));
    const RECT r = ScreenRect(hwnd);
    const long width = r.right - r.left;
    // The range is clamped to the window. For example, width 800 with from -10 and to 1000 scans x
    // from 0 to 799.
    const long first = args.Count() > 2 ? std::max(0L, static_cast<long>(args.Number(2))) : 0;
    const long end = args.Count() > 3 ? std::min(width, static_cast<long>(args.Number(3))) : width;

    std::vector<JsonObject> runs;
    long from = first;
    LRESULT code = 0;
    for (long x = first; x < end; ++x) {
        // Adding the window rectangle's origin turns x and y into screen coordinates, which
        // WM_NCHITTEST expects.
        SetCursorPos(r.left + x, r.top + y);
        const LRESULT here = Send(hwnd, WM_NCHITTEST, 0, MAKELPARAM(r.left + x, r.top + y));
        // A run closes when the code changes. For example, codes 2, 2, 8 at x = 0..2 push {2,0,2}
        // at x = 2, and {8,2,3} after the loop. The x > first test stops a run from closing before
        // the first code is known.
        if (x > first && here != code) {
            runs.push_back(HitRun(code, from, x));
            from = x;
        }
        code = here;
    }
    // An empty range gives no runs at all.
    if (end > first)
        runs.push_back(HitRun(code, from, end));
    return JsonObject().Field("runs", runs);
}

// The window's hit-test code where the pointer is now, as the window sees it.
JsonObject HitHere(const Args& args)
{
    POINT p{};
    GetCursorPos(&p);
    // WM_NCHITTEST takes screen coordinates packed into the low and high words of lParam.
    return JsonObject().Field("code", Send(args.Window(0), WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y)));
}

// The window that has the keyboard focus in the thread of a window.
JsonObject Focus(const Args& args)
{
    // Brace-initialising the first member sets cbSize, which GetGUIThreadInfo requires.
    GUITHREADINFO info{sizeof(info)};
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(args.Window(0), nullptr), &info))
        throw std::runtime_error("GetGUIThreadInfo failed");
    // A thread with no focus window reports 0.
    return JsonObject().Field("focus", Number(info.hwndFocus));
}

JsonObject Post(const Args& args)
{
    // All three values are sent as plain numbers. A pointer in wParam or lParam would not be
    // carried into the target's process.
    if (!PostMessageW(args.Window(0), static_cast<UINT>(args.Number(1)), static_cast<WPARAM>(args.Number(2)),
                      static_cast<LPARAM>(args.Number(3))))
        throw std::runtime_error("PostMessage failed");
    return JsonObject();
}

JsonObject StatusText(const Args& args)
{
    const HWND bar = args.Window(0);
    const auto part = static_cast<WPARAM>(args.Number(1));
    const std::size_t length = LOWORD(Send(bar, SB_GETTEXTLENGTHW, part, 0));
    // One extra character gives room for the terminator that SB_GETTEXTW writes.
    const RemoteBuffer buffer = BufferFor(bar, (length + 1) * sizeof(wchar_t));
    Send(bar, SB_GETTEXTW, part, reinterpret_cast<LPARAM>(buffer.Address()));
    // Only the reported length is read back; the terminator is left out.
    return JsonObject().Field("text", FromRemote(buffer.Read(0, length * sizeof(wchar_t)), length));
}

JsonObject ListCount(const Args& args)
{
    return JsonObject().Field("count", Send(args.Window(0), LVM_GETITEMCOUNT, 0, 0));
}

// The item structure and the text it points to both live in the list's process.
JsonObject ListText(const Args& args)
{
    const HWND list = args.Window(0);
    // Layout of the remote block: the LVITEMW at offset 0, with the text buffer right after it.
    const RemoteBuffer buffer = BufferFor(list, sizeof(LVITEMW) + kTextChars * sizeof(wchar_t));
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iSubItem = static_cast<int>(args.Number(2));
    // pszText must hold the text buffer's address inside the list's process, not in the probe.
    item.pszText = static_cast<LPWSTR>(buffer.At(sizeof(LVITEMW)));
    item.cchTextMax = kTextChars;
    if (!buffer.Write(0, &item, sizeof item))
        throw std::runtime_error("cannot write into the list's process");
    const auto row = static_cast<WPARAM>(args.Number(1));
    const auto length = static_cast<std::size_t>(
        Send(list, LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(buffer.Address())));
    return JsonObject().Field("text", FromRemote(buffer.Read(sizeof(LVITEMW), length * sizeof(wchar_t)), length));
}

// A row's rectangle on the screen.
JsonObject ListRect(const Args& args)
{
    const HWND list = args.Window(0);
    const RemoteBuffer buffer = BufferFor(list, sizeof(RECT));
    // On input, LVM_GETITEMRECT reads rect.left as the LVIR_ code, so it is written into the
    // remote copy before the send.
    RECT r{LVIR_BOUNDS, 0, 0, 0};
    if (!buffer.Write(0, &r, sizeof r))
        throw std::runtime_error("cannot write into the list's process");
    if (!Send(list, LVM_GETITEMRECT, static_cast<WPARAM>(args.Number(1)), reinterpret_cast<LPARAM>(buffer.Address())))
        throw std::runtime_error("no such row");
    const std::vector<char> bytes = buffer.Read(0, sizeof r);
    if (bytes.size() != sizeof r)
        throw std::runtime_error("cannot read the list's process");
    std::memcpy(&r, bytes.data(), sizeof r);
    // Mapping two points converts both corners from the list's client coordinates to screen
    // coordinates.
    MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&r), 2);
    return JsonObject().Field("rect", r);
}

// Holds the clipboard open for one scope and closes it only if the open succeeded.
class ClipboardSession {
public:
    ClipboardSession() : open_(OpenClipboard(nullptr) != FALSE) {}
    ~ClipboardSession()
    {
        if (open_)
            CloseClipboard();
    }
    ClipboardSession(const ClipboardSession&) = delete;
    ClipboardSession& operator=(const ClipboardSession&) = delete;
    explicit operator bool() const noexcept { return open_; }

private:
    bool open_;
};

class GlobalLockGuard {
public:
    // Only a non-null handle is locked, and the destructor unlocks only when the lock gave data.
    explicit GlobalLockGuard(HGLOBAL memory) : memory_(memory), data_(memory ? GlobalLock(memory) : nullptr) {}
    ~GlobalLockGuard()
    {
        if (data_)
            GlobalUnlock(memory_);
    }
    GlobalLockGuard(const GlobalLockGuard&) = delete;
    GlobalLockGuard& operator=(const GlobalLockGuard&) = delete;
    const void* Data() const noexcept { return data_; }

private:
    HGLOBAL memory_;
    void* data_;
};

// The clipboard's text, or null when it holds none.
JsonObject Clipboard(const Args&)
{
    // The session is declared before the lock guard, so the memory is unlocked before the
    // clipboard closes.
    const ClipboardSession session;
    if (!session)
        throw std::runtime_error("the clipboard is busy");
    JsonObject reply;
    const GlobalLockGuard text(GetClipboardData(CF_UNICODETEXT));
    if (!text.Data())
        return reply.Null("text");
    return reply.Field("text", static_cast<const wchar_t*>(text.Data()));
}

JsonObject WindowsDirectory(const Args&)
{
    wchar_t path[MAX_PATH] = {};
    GetWindowsDirectoryW(path, MAX_PATH);
    return JsonObject().Field("path", path);
}

JsonObject FileExists(const Args& args)
{
    return JsonObject().Field("exists", GetFileAttributesW(args.Text(0).c_str()) != INVALID_FILE_ATTRIBUTES);
}

using Command = std::function<JsonObject(const Args&)>;

const std::map<std::string, Command>& Commands()
{
    // The table is built on the first call. Its keys are the first word of a request line.
    static const std::map<std::string, Command> commands{
        {"hello", Hello},
        {"top", TopLevel},
        {"children", Children},
        {"text", Text},
        {"settext", SetText},
        {"state", State},
        {"hitrow", HitRow},
        {"hittest", HitHere},
        {"focus", Focus},
        {"post", Post},
        {"sbtext", StatusText},
        {"lvcount", ListCount},
        {"lvtext", ListText},
        {"lvrect", ListRect},
        {"clip", Clipboard},
        {"windir", WindowsDirectory},
        {"exists", FileExists},
    };
    return commands;
}

// Accepts digits in either case; any other character throws.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    throw std::runtime_error("bad hex digit");
}

} // namespace

const std::string& Args::At(std::size_t i) const
{
    if (i >= words_.size())
        throw std::runtime_error("missing argument " + std::to_string(i + 1));
    return words_[i];
}

long long Args::Number(std::size_t i) const
{
    try {
        // Base 0 accepts decimal, 0x hex and leading-zero octal. Trailing characters are ignored,
        // so "12abc" gives 12. std::logic_error covers both invalid_argument and out_of_range.
        return std::stoll(At(i), nullptr, 0);
    } catch (const std::logic_error&) {
        throw std::runtime_error("argument " + std::to_string(i + 1) + " is not a number");
    }
}

HWND Args::Window(std::size_t i) const
{
    return reinterpret_cast<HWND>(static_cast<UINT_PTR>(Number(i)));
}

std::wstring Args::Text(std::size_t i) const
{
    const std::string& hex = At(i);
    // Each pair of hex digits is one byte. For example, "4142" gives the bytes 0x41 and 0x42,
    // which decode to L"AB".
    if (hex.size() % 2)
        throw std::runtime_error("odd hex text");
    std::string bytes;
    for (std::size_t k = 0; k < hex.size(); k += 2)
        bytes += static_cast<char>(HexDigit(hex[k]) * 16 + HexDigit(hex[k + 1]));
    // Empty hex returns early, before MultiByteToWideChar is called with a size of zero.
    if (bytes.empty())
        return {};
    const int size = static_cast<int>(bytes.size());
    // The first call, with MB_ERR_INVALID_CHARS, both checks the bytes and measures them. The
    // second call converts them into the sized buffer.
    const int chars = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
    if (chars <= 0)
        throw std::runtime_error("text is not UTF-8");
    std::wstring text(static_cast<std::size_t>(chars), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, bytes.data(), size, text.data(), chars);
    return text;
}

JsonObject RunCommand(const std::string& name, const Args& args)
{
    const auto found = Commands().find(name);
    if (found == Commands().end())
        throw std::runtime_error("unknown command " + name);
    return found->second(args);
}

} // namespace probe
