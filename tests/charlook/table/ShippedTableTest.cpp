/*
 * Loads every row of the shipped table once per suite, through the same CharacterStore path the
 * program uses, and checks its shape and content. SetUpTestSuite unpacks the database into a
 * temporary folder, copies all rows into rows_, records RecordCount for a few keyword searches in
 * counts_, then closes the store, so the tests read only these copies. The tests check numbering
 * and headword length, the stored layout of each explanation (readings, numbered and tagged
 * senses, remarks, quotations), and that common function words are present and tagged.
 */
#include "charlook/db/TADOConnection.h"
#include "charlook/db/TADOQuery.h"
#include "charlook/store/CharacterStore.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 3890;

struct Row {
    int id;
    std::wstring title;
    std::wstring text;
};

// Splits at every occurrence of marker and keeps empty pieces, so "a<br><br>b" gives a, an empty
// item and b, and text without the marker gives one item.
std::vector<std::wstring> Split(const std::wstring& text, const std::wstring& marker) {
    std::vector<std::wstring> items;
    size_t start = 0;
    for (size_t at; (at = text.find(marker, start)) != std::wstring::npos; start = at + marker.size())
        items.push_back(text.substr(start, at - start));
    items.push_back(text.substr(start));
    return items;
}

// True when text converts to code page 936 with no character replaced by the default; best-fit
// substitutes are refused, so such a character also counts as missing. Empty text counts as
// convertible.
bool InGbk(const std::wstring& text) {
    if (text.empty()) return true;
    BOOL usedDefault = FALSE;
    const int n = WideCharToMultiByte(936, WC_NO_BEST_FIT_CHARS, text.data(), static_cast<int>(text.size()),
                                      nullptr, 0, nullptr, &usedDefault);
    return n > 0 && !usedDefault;
}

// What is left of an explanation item once its quotations (《work》：“…”) are cut out.
std::wstring WithoutQuotations(const std::wstring& item, int& quotations, bool& everyQuoteHoldsTheHeadword) {
    // Group 1 captures the text between the curly quotes, which is then checked for the headword
    // sign ～.
    static const std::wregex quotation(LR"(《[^》]+》：“([^”]*)”)");
    std::wstring rest;
    auto it = std::wsregex_iterator(item.begin(), item.end(), quotation);
    size_t last = 0;
    for (; it != std::wsregex_iterator(); ++it) {
        ++quotations;
        // A single quotation without ～ clears the flag for the whole entry; nothing sets it back.
        if ((*it)[1].str().find(L'～') == std::wstring::npos) everyQuoteHoldsTheHeadword = false;
        // Keeps the text between the previous quotation and this one.
        rest += item.substr(last, it->position() - last);
        last = it->position() + it->length();
    }
    return rest + item.substr(last);
}

class ShippedTable : public testing::Test {
protected:
    // The folder, connection and store live only inside this function; Close runs before dir
    // leaves scope.
    static void SetUpTestSuite() {
        testsupport::TempDir dir;
        db::TADOConnection connection;
        db::TADOQuery query;
        query.SetConnection(&connection);
        store::CharacterStore store(connection, query);
        store.Open(dir.Path());
        for (query.First(); !query.Eof(); query.Next())
            rows_.push_back({std::stoi(query.Fields(0).AsString()), query.Fields(1).AsString(),
                              query.Fields(2).AsString()});
        // Each keyword is searched once and only its hit count is kept.
        for (const wchar_t* keyword : {L"br", L"%", L"之", L"而", L"其", L"者", L"所", L"以", L"于", L"乎"}) {
            store.RunKeywordSearch(keyword);
            counts_[keyword] = store.RecordCount();
        }
        store.Close();
    }
    // Returns the first row with this title; an unknown title gives a row with empty text, which
    // callers test for.
    static const Row& Entry(const std::wstring& title) {
        for (const auto& row : rows_)
            if (row.title == title) return row;
        static const Row none{};
        return none;
    }

    static std::vector<Row> rows_;
    static std::map<std::wstring, int> counts_;
};

std::vector<Row> ShippedTable::rows_;
std::map<std::wstring, int> ShippedTable::counts_;

TEST_F(ShippedTable, Holds3890RowsNumberedInOrderOneOfThemAWord) {
    ASSERT_EQ(rows_.size(), static_cast<size_t>(kRows));
    int words = 0;
    for (int i = 0; i < kRows; ++i) {
        const auto& row = rows_[i];
        EXPECT_EQ(row.id, i + 1);
        // Length is in wchar_t units: 1 for a single character, 2 for the one word.
        EXPECT_TRUE(row.title.size() == 1 || row.title.size() == 2) << row.id;
        words += row.title.size() == 2;
    }
    EXPECT_EQ(words, 1);
}

TEST_F(ShippedTable, MarkerAndWildcardMatchEveryRow) {
    EXPECT_EQ(counts_[L"br"], kRows);
    EXPECT_EQ(counts_[L"%"], kRows);
}

// Every explanation: a reading first; numbered senses, each with a tag, counted
// from ① under each reading; remarks in 【】; "～" only inside quotations; GBK
// but for the separator "•"; no line break but the marker.
TEST_F(ShippedTable, EveryEntryHasTheStoredForm) {
    // A reading is one or more lowercase syllables, toned vowels included, separated by single
    // spaces.
    static const std::wregex reading(LR"([a-zāáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜüńňǹḿ]+( [a-zāáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜüńňǹḿ]+)*)");
    static const std::wregex sense(LR"(<(名|动|形|副|代|介|连|助|数|量|叹)>.+)");
    // Sixteen sense numbers in order; each reading starts the count again at ①.
    const std::wstring numbers = L"①②③④⑤⑥⑦⑧⑨⑩⑾⑿⒀⒁⒂⒃";
    int quoted = 0;
    for (const auto& row : rows_) {
        SCOPED_TRACE(testing::Message() << row.id);
        const auto& text = row.text;
        EXPECT_GE(text.size(), 19u);
        EXPECT_EQ(text.find_first_of(L"\r\n#"), std::wstring::npos);
        std::wstring bare = text;
        for (size_t at; (at = bare.find(L'•')) != std::wstring::npos;) bare.erase(at, 1);
        EXPECT_TRUE(InGbk(bare) && InGbk(row.title));

        const auto items = Split(text, L"<br>");
        // At least a reading and one sense.
        ASSERT_GE(items.size(), 2u);
        EXPECT_TRUE(std::regex_match(items[0], reading)) << "reading first";
        size_t next = 0;
        int quotations = 0, senses = 0;
        bool quotesHoldHeadword = true;
        for (const auto& item : items) {
            ASSERT_FALSE(item.empty());
            // A reading item begins a new block of senses numbered from ①.
            if (std::regex_match(item, reading)) {
                next = 0;
                continue;
            }
            // Quotations are counted and cut out first, so any ～ left over lies outside them.
            const std::wstring rest = WithoutQuotations(item, quotations, quotesHoldHeadword);
            EXPECT_EQ(rest.find(L'～'), std::wstring::npos) << "a swung dash outside a quotation";
            // Remarks in 【】 are neither numbered nor tagged.
            if (item[0] == L'【') continue;
            // Stops before numbers[next] would be read past the sixteenth number.
            ASSERT_LT(next, numbers.size());
            EXPECT_EQ(item[0], numbers[next]) << "senses numbered in order";
            // The tag follows the one-character number, hence substr(1).
            EXPECT_TRUE(std::regex_match(item.substr(1), sense)) << "a tag opens each sense";
            ++next;
            ++senses;
        }
        EXPECT_GT(senses, 0);
        EXPECT_TRUE(quotesHoldHeadword);
        quoted += quotations > 0;
    }
    // With 3890 rows, at least 3695 entries must hold a quotation.
    EXPECT_GE(quoted, kRows * 95 / 100) << "nearly every entry quotes the classics";
}

TEST_F(ShippedTable, CommonFunctionWordsAreFoundAndExplainedAsSuch) {
    const struct {
        const wchar_t* word;
        std::vector<const wchar_t*> tags;
    } cases[] = {
        {L"之", {L"<动>", L"<代>", L"<助>"}},
        {L"而", {L"<连>"}},
        {L"其", {L"<代>", L"<副>"}},
        {L"者", {L"<代>", L"<助>"}},
        {L"所", {L"<名>", L"<助>"}},
        {L"以", {L"<介>", L"<连>"}},
        {L"于", {L"<介>"}},
        {L"乎", {L"<助>", L"<介>"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        const auto& row = Entry(c.word);
        ASSERT_FALSE(row.text.empty());
        // Each word is found in more rows than just its own entry.
        EXPECT_GT(counts_[c.word], 1);
        for (const auto* tag : c.tags) EXPECT_NE(row.text.find(tag), std::wstring::npos) << tag;
        // ～ occurs only inside quotations, so finding it shows the entry quotes a text.
        EXPECT_NE(row.text.find(L"～"), std::wstring::npos) << "quoted";
    }
}

} // namespace
