/*
 * Builds the splash window: a white form with fixed borders and no buttons that holds one wrapping
 * label. Show and Unload only forward to the form, so the caller decides when the window appears
 * and when it goes.
 */
#include "frmDoing.h"

#include "resource.h"
#include "wordlook/Strings.h"

namespace app {

namespace {

using namespace forms;

constexpr OleColor kWhite = 0xFFFFFF;
constexpr OleColor kBlack = 0x000000;

FormSettings SplashSettings()
{
    // The client area is 5820 x 1470 twips, with room for Label1 at 405, 360 and 5010 x 705 inside
    // it.
    return FormSettings{.caption = strings::kSplashCaption,
                        .clientWidth = 5820,
                        .clientHeight = 1470,
                        .backColor = kWhite,
                        .font = FontSpec{.name = strings::kFontSongTi, .points = 9},
                        // Nothing to press: the window goes when loading is done.
                        .borderStyle = BorderStyle::FixedNoButtons,
                        .iconId = IDI_WORDLOOK};
}

// The text wraps inside the label's width.
LabelSettings Label1Settings()
{
    return LabelSettings{.id = {L"Label1", {405, 360, 5010, 705}, 0},
                         .caption = strings::kSplashText,
                         .backColor = kWhite,
                         .foreColor = kBlack};
}

} // namespace

// form_ is declared before Label1, so the form exists when Add places the label on it and returns
// the reference Label1 keeps.
frmDoing::frmDoing()
    : form_(SplashSettings()),
      Label1(form_.Add<Label>(Label1Settings()))
{
}

void frmDoing::Show()
{
    form_.Show();
}

void frmDoing::Unload()
{
    form_.Unload();
}

} // namespace app
