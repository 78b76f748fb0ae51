#pragma once
// Every Chinese text of wordlook, in one place. Source files are UTF-8; these
// are wide literals, so they never pass through an ANSI code page.

namespace strings {

// Search
inline constexpr wchar_t kEmptyKey[] = L"你没有输入你要查询的古文汉字。";
inline constexpr wchar_t kQuoteInKey[] = L"查询的古文汉字中不允许含有 [单引号] 或者 [双引号] 字符。";
inline constexpr wchar_t kNotFoundBefore[] = L"  未找到 \u201C";
inline constexpr wchar_t kNotFoundAfter[] = L"\u201D 的古文汉字解释。";
inline constexpr wchar_t kCannotWriteWordList[] = L"无法在程序目录中写入词库文件：";

// File layer errors (numbers as the classic runtime gives them)
inline constexpr wchar_t kErrFileNotFound[] = L"文件未找到";
inline constexpr wchar_t kErrPathNotFound[] = L"路径未找到";
inline constexpr wchar_t kErrPermissionDenied[] = L"没有访问权限";
inline constexpr wchar_t kErrPathFileAccess[] = L"路径/文件访问错误";
inline constexpr wchar_t kErrDiskFull[] = L"磁盘已满";
inline constexpr wchar_t kErrDeviceIo[] = L"设备 I/O 错误";
inline constexpr wchar_t kErrOutOfMemory[] = L"内存不足";

// Main window
inline constexpr wchar_t kFontSongTi[] = L"宋体";
inline constexpr wchar_t kFindCaption[] = L"查找(&F)";
inline constexpr wchar_t kFindLabelCaption[] = L"查询古文汉字(&S):";
inline constexpr wchar_t kAdLabelCaption[] = L"广告词";
inline constexpr wchar_t kFirstSearchKey[] = L"者";
inline constexpr wchar_t kMenuFind[] = L"查找快捷菜单";
inline constexpr wchar_t kMenuFindZhuTi[] = L"按主题查找(&Z)";
inline constexpr wchar_t kMenuFindWrite[] = L"按作者查找(&W)";
inline constexpr wchar_t kMenuFindDemo[] = L"按内容查找(&D)";
// Splash
inline constexpr wchar_t kSplashCaption[] = L"请您稍候...";
inline constexpr wchar_t kSplashText[] =
    L"正在加载所有目录列表, 根据数据量的大小, 可能需要发费一些时间, 请您稍候...";
// An error that escaped an event handler
inline constexpr wchar_t kErrAutomation[] = L"自动化错误";

} // namespace strings
