/*
 * Hands out the build-time announcement settings. Each is a function-local static built from its
 * macro on first call and returned by reference for the program's life.
 */
#include "wordlook/feed/AdSettings.h"

#include "AdSettingsConfig.h"

namespace feed {

const std::wstring& AdPageAddress()
{
    static const std::wstring value = WORDLOOK_AD_PAGE_ADDRESS;
    return value;
}

const std::wstring& DefaultAdText()
{
    static const std::wstring value = WORDLOOK_DEFAULT_AD_TEXT;
    return value;
}

const std::wstring& DefaultAdLink()
{
    static const std::wstring value = WORDLOOK_DEFAULT_AD_LINK;
    return value;
}

AdEntry DefaultAd()
{
    return AdEntry{DefaultAdText(), DefaultAdLink()};
}

} // namespace feed
