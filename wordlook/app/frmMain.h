#pragma once
#include "wordlook/feed/AdFeed.h"
#include "wordlook/forms/CommandButton.h"
#include "wordlook/forms/Form.h"
#include "wordlook/forms/Frame.h"
#include "wordlook/forms/Label.h"
#include "wordlook/forms/ListBox.h"
#include "wordlook/forms/PictureBox.h"
#include "wordlook/forms/TextBox.h"
#include "wordlook/forms/Timer.h"
#include "wordlook/frame/cNeoCaption.h"
#include "wordlook/lookup/cWordList.h"

#include <memory>
#include <string>

namespace app {

// Colours the window sets at run time.
inline constexpr forms::OleColor kMainBackColor = 0xCFCBCF; // RGB(207, 203, 207)
inline constexpr forms::OleColor kFindFocusColor = 0xC0FFFF;
inline constexpr forms::OleColor kFindIdleColor = 0xFFFFFF;
inline constexpr unsigned kRotationInterval = 10000; // ms

// The dictionary's main window. Constructing it loads it (hidden); Show puts
// it on screen.
class frmMain {
public:
    frmMain(feed::AdTable adList, feed::AdEntry defaultAd, std::wstring programDirectory);
    frmMain(const frmMain&) = delete;
    frmMain& operator=(const frmMain&) = delete;

    void Show();
    forms::Form& Form() noexcept { return form_; }
    // The painter of the window's skinned frame.
    const std::shared_ptr<frame::cNeoCaption>& NeoCaption() const noexcept { return neoCaption_; }

private:
    forms::Form form_;

public:
    // Controls, in tab order.
    forms::TextBox& txtFind;
    forms::PictureBox& PicCaption;
    forms::PictureBox& PicBorder;
    forms::Frame& fraRight;
    forms::TextBox& txtDemo;
    forms::CommandButton& cmdFind;
    forms::Label& Label1;
    forms::ListBox& List1;
    forms::Label& LabInfo;
    forms::Timer& Timer1;

    // Event handlers.
    void Form_Load();
    void Form_Resize();
    void txtFind_GotFocus();
    void txtFind_LostFocus();
    void txtFind_KeyPress(wchar_t& keyAscii);
    void cmdFind_Click();
    void cmdFind_KeyDown(const forms::KeyEventArgs& e);
    void cmdFind_KeyUp(const forms::KeyEventArgs& e);
    void cmdFind_MouseDown(const forms::MouseEventArgs& e);
    void cmdFind_MouseUp(const forms::MouseEventArgs& e);
    void Timer1_Timer();
    void LabInfo_Click();

private:
    void Search();
    void WireEvents();
    void SetUpFrame();

    feed::AdTable adList_;
    feed::AdEntry defaultAd_;
    std::wstring programDirectory_;
    lookup::cWordList wordList_;
    // Goes before the window does: its destructor takes the frame's
    // subscriptions off the still living window and gives the menu back.
    std::shared_ptr<frame::cNeoCaption> neoCaption_;
};

} // namespace app
