/*
 * Builds the look-up window. The form is created first, then each control on its parent's window;
 * the query is wired through the data source to the grid, and handlers are attached. The create
 * handler opens the character store from the Windows folder, fills the grid and hooks the grid's
 * mouse wheel. Search, refresh and cell clicks run queries through the store and update the grid's
 * columns, the status text and the explanation pane. Link clicks open addresses along with the
 * version text.
 */
#include "charlook/window/Unit1.h"

#include "charlook/Strings.h"
#include "charlook/links/LinkSettings.h"
#include "charlook/links/WebLinks.h"
#include "charlook/vcl/Exception.h"
#include "charlook/vcl/TApplication.h"
#include "charlook/window/Explanation.h"

#include <shlobj.h>

namespace {

constexpr int kClientWidth = 543;
constexpr int kClientHeight = 572;
constexpr int kTitleColumnWidth = 300;
constexpr const wchar_t* kSoftVersion = L"1.0.20100813";

vcl::TForm::Settings FormSettings() {
    vcl::TForm::Settings s;
    s.ClassName = L"TForm1";
    s.Caption = strings::kFormCaption;
    s.ClientWidth = kClientWidth;
    s.ClientHeight = kClientHeight;
    s.FontName = strings::kFontName;
    s.FontHeight = 13;
    s.FontCharset = GB2312_CHARSET;
    s.IconName = L"MAINICON";
    return s;
}

// The page's own area, which a group box fills.
vcl::TBounds Filling(const vcl::TWinControl& parent) {
    RECT r{};
    GetClientRect(parent.Handle(), &r);
    // A client rect's top-left is always 0,0, so right and bottom are the page's size.
    return {0, 0, r.right, r.bottom};
}

} // namespace

// Members are built in their declared order, not in this list's order. The form's window comes
// first, then each control after the parent whose handle it takes, and Store after the connection
// and query it is given.
TForm1::TForm1()
    : vcl::TForm(FormSettings()),
      Image1(Handle(), {{0, 0, 543, 130}}),
      PageControl1(Handle(), Font(), {{0, 130, 543, 383}}),
      TabSheet1(PageControl1.AddPage(strings::kPageInfo)),
      TabSheet2(PageControl1.AddPage(strings::kPageAbout)),
      GroupBox1(TabSheet1.Handle(), Font(), {Filling(TabSheet1), true}),
      DBGrid1(GroupBox1.Handle(), Font(), {{7, 48, 520, 193}}),
      Button_Copy(GroupBox1.Handle(), Font(), {{452, 16, 75, 25}, strings::kCopy}),
      Button_Refresh(GroupBox1.Handle(), Font(), {{372, 16, 75, 25}, strings::kRefresh}),
      Button_Search(GroupBox1.Handle(), Font(), {{292, 16, 75, 25}, strings::kSearch}),
      searchkeyword(GroupBox1.Handle(), Font(), {{8, 19, 273, 21}, strings::kSearchPrompt}),
      Memo_Info(GroupBox1.Handle(), Font(), {{7, 248, 519, 102}, L"", false, true}),
      GroupBox2(TabSheet2.Handle(), Font(), {Filling(TabSheet2), true}),
      Label1(GroupBox2.Handle(), Font(), {40, 56, strings::kSoftwareName}),
      Label2(GroupBox2.Handle(), Font(), {40, 80, strings::kSoftwareVersion}),
      Edit_SoftVer(GroupBox2.Handle(), Font(), {{106, 76, 121, 21}, kSoftVersion, false}),
      Label3(GroupBox2.Handle(), Font(),
             {40, 104, std::wstring(strings::kOfficialSite) + L" " + links::settings::kLookupHost, {}, IDC_HELP}),
      Label4(GroupBox2.Handle(), Font(),
             {40, 128, std::wstring(strings::kContact) + links::settings::kContactEmail}),
      Label5(GroupBox2.Handle(), Font(),
             {40, 152, std::wstring(strings::kTechnicalSupport) + L" " + links::settings::kSupportHost, {},
              IDC_HAND}),
      Button_Close(Handle(), Font(), {{464, 518, 75, 25}, strings::kClose}),
      Button_Updata(Handle(), Font(), {{368, 518, 75, 25}, strings::kUpgrade}),
      Button_Web(Handle(), Font(), {{272, 518, 75, 25}, strings::kOnlineEdition}),
      Label8(Handle(), Font(), {8, 525, strings::kSupportSiteName, vcl::clGreen, IDC_HELP}),
      Label6(Handle(), Font(), {96, 525, L"Brevix", vcl::clNavy, IDC_HAND}),
      Label7(Handle(), Font(), {156, 525, L"Navora", vcl::clFuchsia, nullptr}),
      StatusBar1(Handle(), Font(), {{300, 150}}),
      Store(ADOConnection1, ADOQuery1) {
    ADOConnection1.LoginPrompt = false;
    // The query is tied to the connection, the data source to the query and the grid to the data
    // source, so the grid shows the query's rows.
    ADOQuery1.SetConnection(&ADOConnection1);
    ADOQuery1.SQL.Add(strings::kFullSelection);
    DataSource1.SetDataSet(&ADOQuery1);
    DBGrid1.SetDataSource(&DataSource1);

    Image1.SetPicture(vcl::LoadJpegResource(L"BANNER", L"JPEG"));
    PageControl1.SetActivePageIndex(0);
    // With widths {300, 150}, panel 1 spans 300 to 450; panel 0 is left for the record counts.
    StatusBar1.SetPanelText(1, std::wstring(strings::kContactGroup) + links::settings::kContactGroup);

    // Handlers, OnCreate among them, are set before DoCreate runs.
    ConnectEvents();
    DoCreate();
}

// DestroyHandle ignores a second call, so TWinControl's destructor later finds no window.
TForm1::~TForm1() {
    // Windows go while every member is still whole.
    DestroyHandle();
}

void TForm1::ConnectEvents() {
    OnCreate = [this] { FormCreate(); };
    OnClose = [this](vcl::TCloseAction& action) { FormClose(action); };
    Button_Search.OnClick = [this] { Button_SearchClick(); };
    Button_Refresh.OnClick = [this] { Button_RefreshClick(); };
    Button_Copy.OnClick = [this] { Button_CopyClick(); };
    Button_Close.OnClick = [this] { Button_CloseClick(); };
    DBGrid1.OnCellClick = [this](const vcl::TColumn& column) { DBGrid1CellClick(column); };
    searchkeyword.OnClick = [this] { searchkeywordClick(); };
    searchkeyword.OnDblClick = [this] { searchkeywordDblClick(); };

    Button_Web.OnClick = [this] { Button_WebClick(); };
    Button_Updata.OnClick = [this] { Button_UpdataClick(); };
    Label8.OnClick = [this] { Label8Click(); };
    Label6.OnClick = [this] { Label6Click(); };
    Label7.OnClick = [this] { Label7Click(); };
    Label3.OnClick = [this] { Label3Click(); };
    Label5.OnClick = [this] { Label5Click(); };
    Image1.OnClick = [this] { Image1Click(); };
}

void TForm1::FormCreate() {
    try {
        // Any failure in these steps shows one generic message and leaves the later steps undone,
        // the wheel hook among them.
        SetCaption(Caption() + L" " + Edit_SoftVer.Text());
        Store.Open(GetSpecialFolderPath(CSIDL_WINDOWS));
        ShowRecordCount();
        Button_Refresh.Click();
        // The grid's current procedure is kept so that GridWindowProc can pass on every message
        // except the wheel.
        OldGridWindowProc = DBGrid1.WindowProc;
        DBGrid1.WindowProc = [this](vcl::TMessage& message) { GridWindowProc(message); };
    } catch (...) {
        vcl::Application().MessageBox(strings::kUnknownError);
    }
}

void TForm1::FormClose(vcl::TCloseAction&) { Store.Close(); }

std::wstring TForm1::GetSpecialFolderPath(int folder) const {
    LPITEMIDLIST raw = nullptr;
    const HRESULT hr = SHGetSpecialFolderLocation(Handle(), folder, &raw);
    // The list is owned at once, so CoTaskMemFree frees it on every path, throws included.
    vcl::UniqueItemList items(raw);
    if (FAILED(hr) || !items) throw vcl::Exception(L"Special folder " + std::to_wstring(folder) + L" not found");
    wchar_t path[MAX_PATH] = {};
    if (!SHGetPathFromIDListW(items.Get(), path))
        throw vcl::Exception(L"Special folder " + std::to_wstring(folder) + L" has no file-system path");
    return path;
}

void TForm1::ShowRecordCount() {
    StatusBar1.SetPanelText(0, strings::kCountPrefix + std::to_wstring(ADOQuery1.RecordCount()) +
                                   strings::kCountSuffix);
}

void TForm1::ShapeGridColumns() {
    // Columns 0 and 2 are hidden but still read: column 2 supplies the explanation on a cell
    // click.
    DBGrid1.SetColumnVisible(0, false);
    DBGrid1.SetColumnVisible(2, false);
    DBGrid1.SetColumnWidth(1, kTitleColumnWidth);
}

void TForm1::Button_RefreshClick() {
    Store.RunColumnSelection();
    ShapeGridColumns();
    ShowRecordCount();
}

void TForm1::Button_SearchClick() {
    const std::wstring keyword = searchkeyword.Text();
    // An empty keyword only prompts; no query runs.
    if (keyword.empty()) {
        vcl::Application().MessageBox(strings::kEnterKeyword);
        return;
    }
    Store.RunKeywordSearch(keyword);
    StatusBar1.SetPanelText(0, strings::kSearchPrefix + keyword + strings::kSearchMiddle +
                                   std::to_wstring(ADOQuery1.RecordCount()) + strings::kSearchSuffix);
    // Eof right after the search means no row matched. The full list is then brought back, while
    // the status text keeps the zero count.
    if (ADOQuery1.Eof()) {
        vcl::Application().MessageBox(strings::kNotFound);
        Store.RunFullSelection();
    }
    ShapeGridColumns();
}

void TForm1::DBGrid1CellClick(const vcl::TColumn&) {
    // Reads the current row: field 1 as the headword and field 2 as the explanation.
    Memo_Info.SetText(window::ComposeExplanation(DBGrid1.Fields(1).AsString(), DBGrid1.Fields(2).AsString()));
}

void TForm1::Button_CopyClick() {
    // An empty pane means no entry has been picked yet.
    if (Memo_Info.Text().empty()) {
        vcl::Application().MessageBox(strings::kSelectFirst);
        return;
    }
    // Selecting all first makes CopyToClipboard take the whole pane.
    Memo_Info.SelectAll();
    Memo_Info.CopyToClipboard();
    vcl::Application().MessageBox(strings::kCopied);
}

// Both a click and a double click empty the box, whatever it holds, including the text it starts
// with.
void TForm1::searchkeywordClick() { searchkeyword.SetText(L""); }

void TForm1::searchkeywordDblClick() { searchkeyword.SetText(L""); }

void TForm1::Button_CloseClick() { Close(); }

// One wheel message moves exactly one row, whatever its distance; the list's
// own scrolling never sees it.
void TForm1::GridWindowProc(vcl::TMessage& message) {
    if (message.Msg != WM_MOUSEWHEEL) {
        OldGridWindowProc(message);
        return;
    }
    // The wheel distance is the signed high word of WParam, and negative means rolled toward the
    // user. Example: -120 and -240 both give MoveBy(1), the next row; 120 gives MoveBy(-1).
    const auto distance = static_cast<short>(HIWORD(message.WParam));
    ADOQuery1.MoveBy(distance < 0 ? 1 : -1);
    // Zero tells the system the wheel message was handled.
    message.Result = 0;
}

void TForm1::OpenLink(const std::wstring& fixedAddress) {
    // The version text is passed with every address.
    links::OpenLink(Handle(), fixedAddress, Edit_SoftVer.Text());
}

void TForm1::Button_WebClick() { OpenLink(links::OnlineEditionAddress()); }
void TForm1::Button_UpdataClick() { OpenLink(links::SupportRootAddress()); }
void TForm1::Label8Click() { OpenLink(links::SupportRootAddress()); }
void TForm1::Label6Click() { OpenLink(links::JokesRootAddress()); }
void TForm1::Label7Click() { OpenLink(links::NavigationRootAddress()); }
void TForm1::Label3Click() { OpenLink(links::LookupRootAddress()); }
void TForm1::Label5Click() { OpenLink(links::SupportRootAddress()); }
void TForm1::Image1Click() { OpenLink(links::LookupRootAddress()); }
