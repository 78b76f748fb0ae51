// Times wordlook's word search and frame paint against the bare platform work
// they stand on, in this process, on the display.
#include "Report.h"
#include "Stopwatch.h"

#include "wordlook/Strings.h"
#include "wordlook/app/resource.h"
#include "wordlook/forms/Application.h"
#include "wordlook/forms/GdiObjects.h"
#include "wordlook/forms/UniqueHandle.h"
#include "wordlook/frame/cNeoCaption.h"
#include "wordlook/lookup/Search.h"
#include "wordlook/lookup/WordListFile.h"

#include <windows.h>

#include <string>

namespace {

// 20 untimed rounds and 200 timed ones for each side.
constexpr int kWarmUps = 20;
constexpr int kRuns = 200;
// The frame window is created at this size, but the size that is painted and reported is read back
// from the window rectangle.
constexpr int kFrameWidth = 1920;
constexpr int kFrameHeight = 1080;
constexpr wchar_t kSearchKey[] = L"\u4E4B"; // the commonest particle: about thirty lines match

int CountResultLines(const std::wstring& text)
{
    // Counts each CR LF followed by two spaces; each new search starts at at + 1, so a text with
    // three such breaks gives 3.
    int n = 0;
    for (size_t at = text.find(L"\r\n  "); at != std::wstring::npos; at = text.find(L"\r\n  ", at + 1))
        ++n;
    return n;
}

// What the search cannot do without: the list written out, read back and
// deleted, in the same directory, with the same sizes.
class BareFileCycle {
public:
    // bytes_ views the embedded list, and back_ is a buffer of the same size that each read fills.
    explicit BareFileCycle(const std::wstring& directory)
        : path_(directory + L"\\bench-floor.db"), bytes_(lookup::EmbeddedWordList()), back_(bytes_.size(), '\0')
    {
    }

    void operator()()
    {
        {
            // Each handle lives in its own block, so the file is closed after writing before it is
            // opened to read, and closed again before DeleteFileW.
            forms::FileHandle out{
                CreateFileW(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)};
            DWORD written = 0;
            WriteFile(out.get(), bytes_.data(), static_cast<DWORD>(bytes_.size()), &written, nullptr);
        }
        {
            forms::FileHandle in{CreateFileW(path_.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                             FILE_ATTRIBUTE_NORMAL, nullptr)};
            DWORD read = 0;
            // Reads back exactly as many bytes as were written.
            ReadFile(in.get(), back_.data(), static_cast<DWORD>(back_.size()), &read, nullptr);
        }
        DeleteFileW(path_.c_str());
    }

private:
    std::wstring path_;
    std::string_view bytes_;
    std::string back_;
};

void BenchWordSearch()
{
    const std::wstring directory = forms::ProgramDirectory();
    // The first search is untimed. It checks that a result comes back and supplies the text whose
    // lines the row counts.
    const lookup::SearchOutcome first = lookup::RunSearch(directory, kSearchKey);
    if (first.kind != lookup::SearchOutcome::Kind::Result) {
        bench::Note(L"word search failed: " + first.FailureMessage());
        return;
    }
    BareFileCycle floor(directory);
    // Both sides work in the same directory, so the search and the bare file cycle go to the same
    // disk.
    const bench::PairedTimes t = bench::TimeSideBySide([&] { lookup::RunSearch(directory, kSearchKey); }, floor,
                                                       kWarmUps, kRuns);
    // 1.3 is the target ratio; the row gives the number of result lines and the list's size in
    // bytes.
    bench::TimeRow(L"word search \u201C" + std::wstring(kSearchKey) + L"\u201D (" +
                       std::to_wstring(CountResultLines(first.text)) + L" lines of " +
                       std::to_wstring(lookup::EmbeddedWordList().size()) + L" bytes)",
                   L"write, read back, delete the bytes", t.program, t.floor, 1.3);
}

// Only default handling: the painter is timed by calling its NCPaint directly.
LRESULT CALLBACK FrameWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

HWND CreateFrameWindow()
{
    WNDCLASSEXW wc{sizeof wc};
    wc.lpfnWndProc = FrameWindowProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = L"BenchFrameWindow";
    RegisterClassExW(&wc);
    HWND hwnd = CreateWindowExW(0, wc.lpszClassName, L"Wordlook V4.82", WS_OVERLAPPEDWINDOW, 0, 0, kFrameWidth,
                                kFrameHeight, nullptr, nullptr, wc.hInstance, nullptr);
    // A row of three drop-downs, as a menu bar would show.
    HMENU bar = CreateMenu();
    // Each of the three drop-downs holds one item, with id 100.
    for (const wchar_t* caption : {L"&File", L"&Edit", L"&Help"}) {
        HMENU popup = CreatePopupMenu();
        AppendMenuW(popup, MF_STRING, 100, L"&Open");
        AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), caption);
    }
    SetMenu(hwnd, bar);
    return hwnd;
}

forms::UniqueBitmap SkinPicture(int id)
{
    // LR_CREATEDIBSECTION loads the bitmap resource as a DIB section; a missing resource leaves a
    // null handle in the UniqueBitmap.
    return forms::UniqueBitmap(static_cast<HBITMAP>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
}

void PumpPending()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void BenchFramePaint()
{
    HWND hwnd = CreateFrameWindow();
    const forms::UniqueBitmap caption = SkinPicture(IDB_CAPTION);
    const forms::UniqueBitmap border = SkinPicture(IDB_BORDER);
    {
        // As the main window sets it up.
        const auto painter = frame::cNeoCaption::Create();
        painter->ActiveCaptionColor(0xFFFFFF);
        painter->InActiveCaptionColor(0xC0C0C0);
        painter->CaptionFont()->Name(strings::kFontSongTi);
        painter->CaptionFont()->Size(15);
        painter->MenuFont()->Name(strings::kFontSongTi);
        painter->MenuFont()->Size(9);
        // The window is shown before Attach, then updated and its messages pumped, so timing
        // starts only after the pending paint work is handled.
        ShowWindow(hwnd, SW_SHOW);
        painter->Attach(hwnd, caption.get(), border.get(), 19, 20, 90, 140, 240, 400);
        UpdateWindow(hwnd);
        PumpPending();

        RECT r{};
        // The whole window rectangle, not the client area, because NCPaint and the floor's copy
        // both cover the full frame.
        GetWindowRect(hwnd, &r);
        const int w = r.right - r.left;
        const int h = r.bottom - r.top;
        const forms::WindowDC dc = forms::WindowDC::Whole(hwnd);
        // One full-window block copy from a surface like the window's.
        const forms::UniqueDC memory(CreateCompatibleDC(dc.get()));
        const forms::UniqueBitmap picture(CreateCompatibleBitmap(dc.get(), w, h));
        const forms::SelectGuard select(memory.get(), picture.get());
        // The surface is filled once, so every floor run copies the same white picture.
        PatBlt(memory.get(), 0, 0, w, h, WHITENESS);

        const bench::PairedTimes t = bench::TimeSideBySide(
            [&] {
                // GdiFlush on both sides makes batched drawing count in the run that issued it
                // rather than in the next.
                painter->NCPaint(dc.get(), 0, 0, w, h);
                GdiFlush();
            },
            [&] {
                BitBlt(dc.get(), 0, 0, w, h, memory.get(), 0, 0, SRCCOPY);
                GdiFlush();
            },
            kWarmUps, kRuns);
        // 3.0 is the paint target ratio; the row names the size that was actually measured.
        bench::TimeRow(L"frame paint NCPaint, " + std::to_wstring(w) + L" x " + std::to_wstring(h) + L" window",
                       L"one BitBlt of the whole window", t.program, t.floor, 3.0);
        // Messages caused by the timed paints are handled while the painter still exists, before
        // it goes out of scope.
        PumpPending();
    }
    // The window outlives the painter's block and is destroyed only after the painter is gone.
    DestroyWindow(hwnd);
}

} // namespace

int main()
{
    // The word search runs before the frame window exists, so it is timed with no window of this
    // process shown.
    BenchWordSearch();
    BenchFramePaint();
    return 0;
}
