/*
 * Builds the dictionary window and drives it. The constructor adds the controls in tab order,
 * loads the skin bitmaps, wires each event to its handler, runs Form_Load (which attaches the
 * skinned frame and runs a first search), and then lays the controls out. Searches go through
 * lookup::RunSearch, which fills wordList_. The outcome picks a warning, a result text or a
 * failure box. A timer replaces the announcement every ten seconds from adList_. LabInfo's tag
 * holds the current link, and a click opens it.
 */
#include "frmMain.h"

#include "Announcements.h"
#include "MainLayout.h"
#include "resource.h"
#include "wordlook/Strings.h"
#include "wordlook/forms/Application.h"
#include "wordlook/forms/MsgBox.h"
#include "wordlook/forms/Rnd.h"
#include "wordlook/forms/Shell.h"
#include "wordlook/lookup/Search.h"

namespace app {

namespace {

using namespace forms;

FontSpec SongTi(bool underline = false)
{
    return FontSpec{.name = strings::kFontSongTi, .points = 9, .underline = underline, .charset = GB2312_CHARSET};
}

FormSettings MainFormSettings()
{
    return FormSettings{.caption = L"Wordlook",
                        .clientWidth = kMainDesignWidth,
                        .clientHeight = kMainDesignHeight,
                        .font = SongTi(),
                        .borderStyle = BorderStyle::Sizable,
                        .iconId = IDI_MAIN};
}

TextBoxSettings TxtFindSettings()
{
    return TextBoxSettings{.id = {L"txtFind", {1560, 120, 2940, 270}, 0}, .backColor = kFindIdleColor};
}

// The two holders only carry the skin bitmaps; they are never shown.
PictureBoxSettings PicCaptionSettings()
{
    return PictureBoxSettings{.id = {L"PicCaption", {-75, 5850, 9600, 720}, 1, false}};
}

PictureBoxSettings PicBorderSettings()
{
    return PictureBoxSettings{.id = {L"PicBorder", {0, 0, 1050, 150}, 2, false}};
}

FrameSettings FraRightSettings()
{
    return FrameSettings{.id = {L"fraRight", {45, 720, 7275, 5190}, 3}};
}

TextBoxSettings TxtDemoSettings()
{
    return TextBoxSettings{.id = {L"txtDemo", {75, 195, 7110, 4920}, 4},
                           .multiLine = true,
                           .locked = true,
                           .verticalScroll = true};
}

CommandButtonSettings CmdFindSettings()
{
    return CommandButtonSettings{.id = {L"cmdFind", {5940, 90, 1080, 315}, 5}, .caption = strings::kFindCaption};
}

LabelSettings Label1Settings()
{
    return LabelSettings{.id = {L"Label1", {105, 165, 1440, 180}, 6},
                         .caption = strings::kFindLabelCaption,
                         .autoSize = true,
                         .backStyle = BackStyle::Transparent};
}

// Holds the loaded lines; the user never sees it.
ListBoxSettings List1Settings()
{
    return ListBoxSettings{.id = {L"List1", {120, 2025, 5055, 960}, 7, false}};
}

// Announcement texts come from a web page: an "&" in them is text.
LabelSettings LabInfoSettings()
{
    return LabelSettings{.id = {L"LabInfo", {105, 495, 540, 180}, 8},
                         .caption = strings::kAdLabelCaption,
                         .autoSize = true,
                         .useMnemonic = false,
                         .backStyle = BackStyle::Transparent,
                         .foreColor = 0x0000FF,
                         .font = SongTi(true),
                         .mousePointer = IDC_HELP};
}

std::vector<MenuItem> FindMenu()
{
    return {MenuItem{.name = L"mnuFind",
                     .caption = strings::kMenuFind,
                     .visible = false,
                     .items = {
                         MenuItem{.name = L"mnuFindZhuTi", .caption = strings::kMenuFindZhuTi},
                         MenuItem{.name = L"mnuFindWrite", .caption = strings::kMenuFindWrite},
                         MenuItem{.name = L"mnuFind01", .caption = L"-"},
                         MenuItem{.name = L"mnuFindDemo", .caption = strings::kMenuFindDemo},
                     }}};
}

// The skin pictures are the holders' design-time pictures, carried as
// bitmap resources of the program.
forms::UniqueBitmap SkinPicture(int id)
{
    return forms::UniqueBitmap(static_cast<HBITMAP>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
}

// The rotation and the link report nothing: a step that fails is skipped.
template <class F>
void Quietly(F&& step) noexcept
{
    try {
        step();
    } catch (...) {
    }
}

} // namespace

// The member initializers run in declaration order, form_ first. PicBorder sits inside PicCaption,
// and txtDemo and List1 sit inside fraRight.
frmMain::frmMain(feed::AdTable adList, feed::AdEntry defaultAd, std::wstring programDirectory)
    : form_(MainFormSettings()),
      txtFind(form_.Add<TextBox>(TxtFindSettings())),
      PicCaption(form_.Add<PictureBox>(PicCaptionSettings())),
      PicBorder(form_.Add<PictureBox>(PicBorderSettings(), PicCaption)),
      fraRight(form_.Add<Frame>(FraRightSettings())),
      txtDemo(form_.Add<TextBox>(TxtDemoSettings(), fraRight)),
      cmdFind(form_.Add<CommandButton>(CmdFindSettings())),
      Label1(form_.Add<Label>(Label1Settings())),
      List1(form_.Add<ListBox>(List1Settings(), fraRight)),
      LabInfo(form_.Add<Label>(LabInfoSettings())),
      Timer1(form_.AddTimer(TimerSettings{.name = L"Timer1", .interval = kRotationInterval})),
      adList_(std::move(adList)),
      defaultAd_(std::move(defaultAd)),
      programDirectory_(std::move(programDirectory))
{
    // The pictures must be set here: Form_Load calls SetUpFrame, which passes both of them to
    // Attach.
    PicCaption.SetPicture(SkinPicture(IDB_CAPTION));
    PicBorder.SetPicture(SkinPicture(IDB_BORDER));
    form_.SetMenus(FindMenu());
    WireEvents();
    // Form_Load runs the first search while the window is still hidden. Form_Resize then fits the
    // controls to the client area left once the frame is attached.
    Form_Load();
    Form_Resize();
}

void frmMain::WireEvents()
{
    // Every handler captures this. frmMain cannot be copied, so the handlers stay tied to the one
    // window they were wired on.
    form_.onResize = [this] { Form_Resize(); };
    txtFind.onGotFocus = [this] { txtFind_GotFocus(); };
    txtFind.onLostFocus = [this] { txtFind_LostFocus(); };
    txtFind.onKeyPress = [this](wchar_t& keyAscii) { txtFind_KeyPress(keyAscii); };
    cmdFind.onClick = [this] { cmdFind_Click(); };
    cmdFind.onKeyDown = [this](const KeyEventArgs& e) { cmdFind_KeyDown(e); };
    cmdFind.onKeyUp = [this](const KeyEventArgs& e) { cmdFind_KeyUp(e); };
    cmdFind.onMouseDown = [this](const MouseEventArgs& e) { cmdFind_MouseDown(e); };
    cmdFind.onMouseUp = [this](const MouseEventArgs& e) { cmdFind_MouseUp(e); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
    LabInfo.onClick = [this] { LabInfo_Click(); };
}

void frmMain::Show()
{
    form_.Show();
    // The frame set-up's recalculation activates the still hidden window, so
    // showing it brings no activation that would hand the focus on from the
    // form to its first control.
    if (GetFocus() == form_.Hwnd())
        form_.FocusAfter(-1);
}

// The skinned frame: 48 pixels of caption and menu row on top, 10 on the
// other sides, cut from the two pictures.
void frmMain::SetUpFrame()
{
    // Sets the caption to white when active and light grey when inactive, and the menu text to
    // black. The menu background matches kMainBackColor, so the menu row blends with the window.
    neoCaption_ = frame::cNeoCaption::Create();
    neoCaption_->ActiveCaptionColor(0xFFFFFF);
    neoCaption_->InActiveCaptionColor(0xC0C0C0);
    neoCaption_->ActiveMenuColor(0);
    neoCaption_->ActiveMenuColorOver(0);
    neoCaption_->InActiveMenuColor(0);
    neoCaption_->MenuBackgroundColor(kMainBackColor);
    const std::shared_ptr<menubar::StdFont>& captionFont = neoCaption_->CaptionFont();
    captionFont->Name(strings::kFontSongTi);
    captionFont->Size(15);
    const std::shared_ptr<menubar::StdFont>& menuFont = neoCaption_->MenuFont();
    menuFont->Name(strings::kFontSongTi);
    menuFont->Size(9);
    // Attach comes last, after the colours and fonts have been set on the painter.
    neoCaption_->Attach(form_.Hwnd(), PicCaption.Picture(), PicBorder.Picture(), 19, 20, 90, 140, 240, 400);
}

void frmMain::Form_Load()
{
    SetUpFrame();
    form_.SetBackColor(kMainBackColor);
    const AppVersion v = kAppVersion;
    // With version 4.8.2 the caption gains " V4.82": the minor and revision numbers are joined
    // with no separator between them.
    form_.SetCaption(form_.Caption() + L" V" + std::to_wstring(v.major) + L"." + std::to_wstring(v.minor) +
                     std::to_wstring(v.revision));
    // The default announcement shows until the first timer tick. The tag carries its link for
    // LabInfo_Click.
    LabInfo.SetCaption(defaultAd_.text);
    LabInfo.SetTag(defaultAd_.link);
    // The title is set before the first search, so any message box from it carries the full window
    // caption.
    SetAppTitle(form_.Caption());
    fraRight.SetBackColor(kMainBackColor);
    cmdFind.SetBackColor(kMainBackColor);
    txtFind.SetText(strings::kFirstSearchKey);
    cmdFind_Click();
}

void frmMain::Form_Resize()
{
    // Skipping this case keeps the layout from before the window was minimized.
    if (form_.IsMinimized())
        return;
    const MainLayout l = LayoutMain(form_.ScaleWidth(), form_.ScaleHeight());
    fraRight.Move(l.fraRight);
    txtDemo.Move(l.txtDemo);
    txtFind.Move(l.txtFind);
    cmdFind.Move(l.cmdFind);
}

void frmMain::txtFind_GotFocus()
{
    // Selecting the whole key means the next typed character replaces it.
    txtFind.SetSelection(0, static_cast<int>(txtFind.Text().size()));
    txtFind.SetBackColor(kFindFocusColor);
}

void frmMain::txtFind_LostFocus()
{
    txtFind.SetBackColor(kFindIdleColor);
}

// Enter searches; swallowing it spares the beep of a one-line box.
void frmMain::txtFind_KeyPress(wchar_t& keyAscii)
{
    if (keyAscii == L'\r') {
        keyAscii = 0;
        Search();
    }
}

void frmMain::cmdFind_Click()
{
    Search();
}

// While any key or mouse button is held on the button it shows the
// system's button face.
void frmMain::cmdFind_KeyDown(const KeyEventArgs&)
{
    cmdFind.SetBackColor(kButtonFace);
}

void frmMain::cmdFind_KeyUp(const KeyEventArgs&)
{
    cmdFind.SetBackColor(kMainBackColor);
}

void frmMain::cmdFind_MouseDown(const MouseEventArgs&)
{
    cmdFind.SetBackColor(kButtonFace);
}

void frmMain::cmdFind_MouseUp(const MouseEventArgs&)
{
    cmdFind.SetBackColor(kMainBackColor);
}

void frmMain::Timer1_Timer()
{
    // With an empty table the label and its link are cleared, so a click then finds no web address
    // and does nothing.
    if (adList_.empty()) {
        Quietly([&] { LabInfo.SetCaption(L""); });
        Quietly([&] { LabInfo.SetTag(L""); });
        return;
    }
    const feed::AdEntry& ad = adList_[PickAd(Rnd(), adList_.size())];
    // The caption and the tag are separate steps, so a failure in one still lets the other change.
    Quietly([&] { LabInfo.SetCaption(ad.text); });
    Quietly([&] { LabInfo.SetTag(ad.link); });
}

void frmMain::LabInfo_Click()
{
    Quietly([&] {
        // Only a tag that IsWebAddress accepts reaches ShellOpen. Any other text is ignored, and
        // any exception is swallowed by Quietly.
        const std::wstring link = LabInfo.Tag();
        if (IsWebAddress(link))
            ShellOpen(link);
    });
}

void frmMain::Search()
{
    // RunSearch reads the files under programDirectory_ and fills wordList_, which lives on
    // between searches.
    const lookup::SearchOutcome outcome = lookup::RunSearch(programDirectory_, txtFind.Text(), wordList_);
    using Kind = lookup::SearchOutcome::Kind;
    switch (outcome.kind) {
    // A rejected key returns focus to txtFind. Its GotFocus handler then selects the key for
    // retyping.
    case Kind::EmptyKey:
        MsgBox(strings::kEmptyKey, MsgBoxIcon::Exclamation);
        txtFind.SetFocus();
        return;
    case Kind::QuoteInKey:
        MsgBox(strings::kQuoteInKey, MsgBoxIcon::Exclamation);
        txtFind.SetFocus();
        return;
    case Kind::Result:
        // List1 is refreshed from wordList_ on Result and on Failure, but not when the key was
        // rejected.
        List1.Assign(wordList_.Lines());
        txtDemo.SetText(outcome.text);
        return;
    case Kind::Failure:
        List1.Assign(wordList_.Lines());
        // On failure txtDemo keeps the text of the last good search.
        MsgBox(outcome.FailureMessage(), MsgBoxIcon::Stop);
        return;
    }
}

} // namespace app
