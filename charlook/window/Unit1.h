/*
 * Declares the look-up form's components as members, so the class declaration fixes the order in
 * which the constructor builds them and the reverse order in which they are destroyed. The
 * handlers are the bodies that ConnectEvents binds to the controls' events, and the private
 * helpers and the store serve them.
 */
#pragma once
#include "charlook/db/TADOConnection.h"
#include "charlook/db/TADOQuery.h"
#include "charlook/db/TDataSource.h"
#include "charlook/store/CharacterStore.h"
#include "charlook/vcl/TButton.h"
#include "charlook/vcl/TDBGrid.h"
#include "charlook/vcl/TEdit.h"
#include "charlook/vcl/TForm.h"
#include "charlook/vcl/TImage.h"
#include "charlook/vcl/TLabel.h"
#include "charlook/vcl/TPageControl.h"
#include "charlook/vcl/TPanel.h"
#include "charlook/vcl/TStatusBar.h"

// The look-up window: headword list, search, explanation pane, copy, the
// about page and the maker's links. Its creation opens the character store.
class TForm1 : public vcl::TForm {
public:
    TForm1();
    ~TForm1() override;

    // Components, in creation order (which is also the tab order).
    db::TADOConnection ADOConnection1;
    // Declared before Store, which takes the connection and query in its constructor, so both
    // exist first.
    db::TADOQuery ADOQuery1;
    db::TDataSource DataSource1;

    vcl::TImage Image1;
    vcl::TPageControl PageControl1;
    // References to pages owned by PageControl1, which must be declared, and so built, before
    // them.
    vcl::TTabSheet& TabSheet1;
    vcl::TTabSheet& TabSheet2;
    vcl::TGroupBox GroupBox1;
    vcl::TDBGrid DBGrid1;
    vcl::TButton Button_Copy;
    vcl::TButton Button_Refresh;
    vcl::TButton Button_Search;
    vcl::TEdit searchkeyword;
    vcl::TMemo Memo_Info;
    vcl::TGroupBox GroupBox2;
    vcl::TLabel Label1;
    vcl::TLabel Label2;
    vcl::TEdit Edit_SoftVer;
    vcl::TLabel Label3;
    vcl::TLabel Label4;
    vcl::TLabel Label5;
    vcl::TButton Button_Close;
    vcl::TButton Button_Updata;
    vcl::TButton Button_Web;
    vcl::TLabel Label8;
    vcl::TLabel Label6;
    vcl::TLabel Label7;
    vcl::TStatusBar StatusBar1;

    void FormCreate();
    void FormClose(vcl::TCloseAction& action);
    void Button_SearchClick();
    void Button_RefreshClick();
    void DBGrid1CellClick(const vcl::TColumn& column);
    void Button_CopyClick();
    void searchkeywordClick();
    void searchkeywordDblClick();
    void Button_CloseClick();

    void Button_WebClick();
    void Button_UpdataClick();
    void Label8Click();
    void Label6Click();
    void Label7Click();
    void Label3Click();
    void Label5Click();
    void Image1Click();

private:
    std::wstring GetSpecialFolderPath(int folder) const;
    void GridWindowProc(vcl::TMessage& message);
    void ShapeGridColumns();
    void ShowRecordCount();
    void OpenLink(const std::wstring& fixedAddress);
    void ConnectEvents();

    store::CharacterStore Store;
    // Holds the grid's procedure from before FormCreate replaced it and stays empty until then;
    // GridWindowProc forwards every non-wheel message to it.
    vcl::TWndMethod OldGridWindowProc;
};
