/*
 * Runs the program's start. It shows the splash, fills the module's default ad text and link, gets
 * the announcement table from the given source, then builds and shows the main window before
 * unloading the splash.
 */
#include "modAd.h"

#include "frmDoing.h"
#include "wordlook/feed/AdSettings.h"
#include "wordlook/forms/Application.h"
#include "wordlook/forms/MessageLoop.h"

namespace app::modAd {

std::wstring DefaultAdText;
std::wstring DefaultAdLink;
feed::AdTable AdList;

std::unique_ptr<frmMain> Start(const AdSource& fetchAds)
{
    frmDoing splash;
    splash.Show();
    // Paint the splash once; nothing else reacts until the main window is up.
    forms::DoEvents();

    DefaultAdText = feed::DefaultAdText();
    DefaultAdLink = feed::DefaultAdLink();
    const feed::AdEntry fallback{DefaultAdText, DefaultAdLink};
    AdList = fetchAds(fallback);

    // frmMain takes the table by value, so it gets its own copy of AdList.
    auto main = std::make_unique<frmMain>(AdList, fallback, forms::ProgramDirectory());
    main->Show();
    // The splash goes only after the main window is shown, so a window stays on screen throughout
    // the start.
    splash.Unload();
    return main;
}

std::unique_ptr<frmMain> Main()
{
    return Start([](const feed::AdEntry& fallback) { return feed::FetchAds(feed::AdPageAddress(), fallback); });
}

} // namespace app::modAd
