/*
 * Tests CharacterStore over a real connection and query. Open copies the embedded resource "_" of
 * type MDB to _.dll in a folder, points the connection at that file and runs the full selection;
 * Close disconnects and deletes the file. Each test gets its own temporary folder, and the
 * fixture's destructor calls Close so no test leaves the file behind. The cases fix the SQL text
 * of each selection, the row order, the pattern rules of keyword search, how a null reads and the
 * failure paths.
 */
#include "charlook/db/EDatabaseError.h"
#include "charlook/db/TADOConnection.h"
#include "charlook/db/TADOQuery.h"
#include "charlook/store/CharacterStore.h"
#include "charlook/vcl/TResourceStream.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The fixture table (tests/charlook/fixture_characters.txt), by 编号.
constexpr int kRows = 7;

class CharacterStoreTest : public testing::Test {
protected:
    // All members, including store, are built before this body runs; the query is wired to the
    // connection here, before any test calls Open.
    CharacterStoreTest() { query.SetConnection(&connection); }
    // A Close after a test has already closed is quiet, as
    // CloseClosesTheConnectionAndDeletesTheFile shows.
    ~CharacterStoreTest() override { store.Close(); }

    // Walks the current result from First to Eof and collects field 0 as an integer, which leaves
    // the cursor at Eof.
    std::vector<int> Ids() {
        std::vector<int> ids;
        for (query.First(); !query.Eof(); query.Next()) ids.push_back(std::stoi(query.Fields(0).AsString()));
        return ids;
    }

    testsupport::TempDir dir;
    db::TADOConnection connection;
    db::TADOQuery query;
    // Declared after connection and query, which are passed to it, so both exist when it is built.
    store::CharacterStore store{connection, query};
};

TEST_F(CharacterStoreTest, OpenReplacesAStaleFileSetsTheConnectionAndSelectsAll) {
    const auto path = dir.File(L"_.dll");
    // A stale file with other bytes must be overwritten, not kept.
    testsupport::WriteFileBytes(path, "stale copy from an earlier run");

    store.Open(dir.Path());

    const vcl::TResourceStream resource(GetModuleHandleW(nullptr), L"_", L"MDB");
    EXPECT_EQ(testsupport::ReadFileBytes(path),
              std::string(static_cast<const char*>(resource.Memory()), resource.Size()));
    EXPECT_EQ(connection.ConnectionString,
              L"Provider=SQLite;Data Source=" + path + L";Persist Security Info=False");
    EXPECT_TRUE(connection.Connected());
    // SQL.Text ends each added line with CRLF.
    EXPECT_EQ(query.SQL.Text(), L"Select * from data\r\n");
    EXPECT_EQ(store.RecordCount(), kRows);
    ASSERT_EQ(query.FieldCount(), 3);
    EXPECT_EQ(query.FieldName(0), L"编号");
    EXPECT_EQ(query.FieldName(1), L"标题");
    EXPECT_EQ(query.FieldName(2), L"内容");
    // An opened result stands on its first record.
    EXPECT_EQ(query.RecNo(), 1);
    EXPECT_EQ(query.Fields(1).AsString(), L"甲");
}

TEST_F(CharacterStoreTest, CloseClosesTheConnectionAndDeletesTheFile) {
    store.Open(dir.Path());
    store.Close();
    EXPECT_FALSE(connection.Connected());
    EXPECT_FALSE(query.Active());
    EXPECT_FALSE(testsupport::Exists(dir.File(L"_.dll")));
    store.Close(); // a second close finds nothing to delete and is quiet
}

TEST_F(CharacterStoreTest, OpenFailsAtTheUnpackStepWhenTheFolderIsMissing) {
    // The folder does not exist, so writing the file fails before the connection is touched.
    EXPECT_THROW(store.Open(dir.File(L"missing")), vcl::EFCreateError);
    EXPECT_FALSE(connection.Connected());
    EXPECT_FALSE(query.Active());
}

TEST_F(CharacterStoreTest, BothSelectionsListEveryRowInStoredOrder) {
    store.Open(dir.Path());
    const std::vector<int> all{1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(Ids(), all);
    store.RunColumnSelection();
    EXPECT_EQ(query.SQL.Text(), L"Select 编号,标题,内容 from data\r\n");
    EXPECT_EQ(store.RecordCount(), kRows);
    EXPECT_EQ(query.FieldName(1), L"标题");
    EXPECT_EQ(Ids(), all);
    store.RunFullSelection();
    EXPECT_EQ(Ids(), all);
}

TEST_F(CharacterStoreTest, KeywordSearchMatchesTitleOrExplanationAsAPattern) {
    store.Open(dir.Path());
    const struct {
        std::wstring keyword;
        std::vector<int> ids;
    } cases[] = {
        {L"乙", {2, 3}},              // a headword of two rows
        {L"br", {1, 2, 3, 4, 5, 6}}, // every explanation holds the marker; 7 is null
        {L"'", {4}},                 // quotes are plain characters
        {L"\"", {4}},
        {L"' or '1'='1", {}},
        {L"%", {1, 2, 3, 4, 5, 6, 7}}, // wildcards stay wildcards
        {L"_", {1, 2, 3, 4, 5, 6, 7}},
        {L"a_b", {5}},
        {L"第_位", {1, 2, 4}},
        {L"50%记号", {5}},
        {L"abc", {6}}, // Latin letters ignore case
        {L"MIXED case", {6}},
        {L"#", {1}},
        {L"己", {7}},
        {L" ", {4, 5, 6}}, // blanks are searched as typed
        {L"没有的字", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        store.RunKeywordSearch(c.keyword);
        // Count and Eof agree with the expected rows: a search with no match is at Eof right away.
        EXPECT_EQ(store.RecordCount(), static_cast<int>(c.ids.size()));
        EXPECT_EQ(query.Eof(), c.ids.empty());
        EXPECT_EQ(Ids(), c.ids);
    }
}

TEST_F(CharacterStoreTest, ANullExplanationReadsAsEmptyText) {
    store.Open(dir.Path());
    query.Last();
    EXPECT_EQ(query.Fields(1).AsString(), L"己");
    EXPECT_TRUE(query.Fields(2).IsNull());
    // AsString turns a null field into an empty string rather than raising.
    EXPECT_EQ(query.Fields(2).AsString(), L"");
}

TEST_F(CharacterStoreTest, AFileThatIsNoDatabaseFailsToOpenAndLeavesTheQueryClosed) {
    const auto path = dir.File(L"junk.dll");
    // 8192 bytes of 'j' carry no SQLite header, so opening the file must raise.
    testsupport::WriteFileBytes(path, std::string(8192, 'j'));
    // Built with the store's own helper, so only the file's contents differ from a normal open.
    connection.ConnectionString = store::CharacterStore::ConnectionStringFor(path);
    query.SQL.Add(L"Select * from data");
    EXPECT_THROW(query.Open(), db::EDatabaseError);
    // A failed Open leaves the query inactive.
    EXPECT_FALSE(query.Active());
}

TEST(TADOConnection, RefusesAnotherProviderAndReadsKeysWithoutRegardToCase) {
    db::TADOConnection connection;
    // Any provider other than SQLite is refused when opening.
    connection.ConnectionString = L"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=x.mdb";
    EXPECT_THROW(connection.Open(), db::EDatabaseError);
    // Keys match whatever their case, and blanks around keys and values are trimmed; the space
    // inside "a b" is kept.
    EXPECT_EQ(db::TADOConnection::ConnectionStringValue(L"provider = SQLite ; DATA SOURCE=C:\\a b\\_.dll;X=1",
                                                        L"Data Source"),
              L"C:\\a b\\_.dll");
}

} // namespace
