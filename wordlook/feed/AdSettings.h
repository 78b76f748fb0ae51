#pragma once
#include <string>

#include "wordlook/feed/AdFeed.h"

namespace feed {

// Product settings chosen at build time (CMake cache options
// WORDLOOK_AD_PAGE_ADDRESS, WORDLOOK_DEFAULT_AD_TEXT, WORDLOOK_DEFAULT_AD_LINK).

// The blog page that carries the announcement markers.
const std::wstring& AdPageAddress();
// The credit line shown first and used when the page gives nothing.
const std::wstring& DefaultAdText();
// The blog's home page, the link of the credit line.
const std::wstring& DefaultAdLink();

// The fallback announcement: DefaultAdText with DefaultAdLink.
AdEntry DefaultAd();

} // namespace feed
