#pragma once
#include "frmMain.h"
#include "wordlook/feed/AdFeed.h"

#include <functional>
#include <memory>
#include <string>

namespace app::modAd {

// Set by the start routine before anything reads them.
extern std::wstring DefaultAdText;
extern std::wstring DefaultAdLink;
// The announcement table, built once by the feed.
extern feed::AdTable AdList;

// How the start routine gets the table: given the fallback entry, it always
// returns a table.
using AdSource = std::function<feed::AdTable(const feed::AdEntry& fallback)>;

// Splash, defaults, feed, main window, splash gone. Returns the main window,
// shown; the caller runs the message loop while it is open.
std::unique_ptr<frmMain> Start(const AdSource& fetchAds);

// The program's start: Start with the announcement page of the build settings.
std::unique_ptr<frmMain> Main();

} // namespace app::modAd
