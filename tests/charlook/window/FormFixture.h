#pragma once
#include "charlook/window/Unit1.h"

#include "MessageBoxWatcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace charlooktest {

// Where the window unpacks its table: the Windows directory of this prefix.
std::wstring UnpackedPath();
std::string ResourceBytes();

std::wstring ListItemText(HWND list, int item, int sub = 0);
int ListItemCount(HWND list);
int ListColumnCount(HWND list);
int SelectedListItem(HWND list);
std::wstring StatusText(HWND bar, int part);
std::wstring ClipboardText();

// A created, shown TForm1 over the fixture table, with its message boxes
// answered and noted.
class FormTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    void CreateForm();

    MessageBoxWatcher boxes;
    std::unique_ptr<TForm1> form;
};

} // namespace charlooktest
