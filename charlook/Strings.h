/*
 * Holds every user-visible and SQL text as wide-string constants in one namespace, so the store
 * and the window refer to names rather than literals. The store texts are the column names and
 * three statements; the rest are captions, messages and about-page lines. Because each is an
 * inline constexpr pointer, it is one object across every file that includes this header.
 */
#pragma once
// Every Chinese text of charlook, in one place.

namespace strings {

// Store: column names and statements.
inline constexpr const wchar_t* kFieldId = L"编号";
// The three field constants name the same columns that the column selection lists, so renaming one
// means editing that statement too.
inline constexpr const wchar_t* kFieldTitle = L"标题";
inline constexpr const wchar_t* kFieldContent = L"内容";
inline constexpr const wchar_t* kFullSelection = L"Select * from data";
// Fetches only these three columns, in this order, whereas the full selection fetches whatever
// columns the table holds.
inline constexpr const wchar_t* kColumnSelection = L"Select 编号,标题,内容 from data";
// The :TitlePattern and :ContentPattern names must match the names
// CharacterStore::RunKeywordSearch binds, since TADOQuery throws when a declared parameter has no
// value.
inline constexpr const wchar_t* kKeywordSearch =
    L"Select * from data where 标题 like :TitlePattern or 内容 like :ContentPattern";

// Window.
inline constexpr const wchar_t* kFormCaption = L"Charlook工具";
inline constexpr const wchar_t* kFontName = L"宋体";
inline constexpr const wchar_t* kPageInfo = L"信息管理";
inline constexpr const wchar_t* kPageAbout = L"关于我们";
inline constexpr const wchar_t* kSearchPrompt = L"请输入搜索关键词";
inline constexpr const wchar_t* kSearch = L"搜索";
inline constexpr const wchar_t* kRefresh = L"刷新";
inline constexpr const wchar_t* kCopy = L"复制";
inline constexpr const wchar_t* kClose = L"退出";
// Count and search messages are assembled from a prefix, the number and a suffix.
inline constexpr const wchar_t* kCountPrefix = L"共";
inline constexpr const wchar_t* kCountSuffix = L"条信息";
inline constexpr const wchar_t* kSearchPrefix = L"关于";
inline constexpr const wchar_t* kSearchMiddle = L"的信息,共搜索到";
inline constexpr const wchar_t* kSearchSuffix = L"条";
inline constexpr const wchar_t* kExplanationOf = L"的解释:";
inline constexpr const wchar_t* kUnknownError = L"程序发生未知错误,请联系客服！";
inline constexpr const wchar_t* kEnterKeyword = L"请输入搜索关键词！";
inline constexpr const wchar_t* kNotFound = L"对不起没有找到相关信息！请重新输入关键词";
inline constexpr const wchar_t* kSelectFirst = L"请选择一条信息再复制！";
inline constexpr const wchar_t* kCopied = L"该信息已经拷贝到剪切板.";

// Links and about page.
inline constexpr const wchar_t* kOnlineEdition = L"在线版本";
inline constexpr const wchar_t* kUpgrade = L"软件升级";
inline constexpr const wchar_t* kSupportSiteName = L"Tavro网";
inline constexpr const wchar_t* kSoftwareName = L"软件名称：Charlook";
inline constexpr const wchar_t* kSoftwareVersion = L"软件版本：";
inline constexpr const wchar_t* kOfficialSite = L"官方网站：Lumeq网";
inline constexpr const wchar_t* kContact = L"联系方式：";
inline constexpr const wchar_t* kTechnicalSupport = L"技术支持：Tavro网";
inline constexpr const wchar_t* kContactGroup = L"TavroQQ群:";

} // namespace strings
