/*
 * Exercises TDataSet's cursor and TDataSource's link notices with ListDataSet, which yields one
 * field "n" holding the numbers from 1 to rows. MoveBy returns how many rows it really moved and
 * sets Bof or Eof when it hits an end. A closed set refuses RecordCount, and an empty open set
 * stands at Eof with RecNo 0.
 */
#include "charlook/db/EDatabaseError.h"
#include "charlook/db/TDataLink.h"
#include "charlook/db/TDataSet.h"
#include "charlook/db/TDataSource.h"

#include <gtest/gtest.h>

namespace {

class ListDataSet : public db::TDataSet {
public:
    explicit ListDataSet(int rows) : rows_(rows) {}

protected:
    Result InternalOpen() override {
        Result r;
        r.fieldNames = {L"n"};
        // Rows are numbered from 1, so field 0 of record k reads k.
        for (int i = 1; i <= rows_; ++i) r.rows.push_back({std::to_wstring(i)});
        return r;
    }

private:
    int rows_;
};

// Counts the source's notices: active for open and close, moved for each change of current record.
struct CountingLink : db::TDataLink {
    int active = 0;
    int moved = 0;
    void ActiveChanged() override { ++active; }
    void RecordChanged() override { ++moved; }
};

TEST(TDataSet, MoveByStopsAtEitherEndAndSetsEofOrBof) {
    ListDataSet data(3);
    data.Open();
    EXPECT_EQ(data.RecNo(), 1);
    EXPECT_FALSE(data.Eof());
    // Already at row 1, so nothing moves, 0 is returned and Bof is set.
    EXPECT_EQ(data.MoveBy(-1), 0);
    EXPECT_TRUE(data.Bof());
    EXPECT_EQ(data.MoveBy(1), 1);
    EXPECT_FALSE(data.Bof());
    // Asked for 5 rows from row 2, it stops at row 3 after one step and sets Eof.
    EXPECT_EQ(data.MoveBy(5), 1);
    EXPECT_EQ(data.RecNo(), 3);
    EXPECT_TRUE(data.Eof());
    EXPECT_EQ(data.Fields(0).AsString(), L"3");
    // From row 3 back two rows to row 1, so -2 is returned.
    EXPECT_EQ(data.MoveBy(-2), -2);
    EXPECT_EQ(data.Fields(0).AsString(), L"1");
}

TEST(TDataSet, AnEmptyResultStandsAtItsEndAndAClosedOneRefusesToCount) {
    ListDataSet data(0);
    EXPECT_THROW(data.RecordCount(), db::EDatabaseError);
    data.Open();
    EXPECT_TRUE(data.Eof());
    EXPECT_EQ(data.RecordCount(), 0);
    EXPECT_EQ(data.RecNo(), 0);
    EXPECT_EQ(data.MoveBy(1), 0);
    EXPECT_THROW(data.Fields(0).AsString(), db::EDatabaseError);
}

TEST(TDataSource, TellsItsLinksOfOpeningClosingAndMoving) {
    ListDataSet data(3);
    db::TDataSource source;
    CountingLink link;
    source.AddLink(&link);
    source.SetDataSet(&data);
    // Reset after wiring so only the calls below are counted.
    link.active = 0;

    data.Open();
    data.Next();
    data.Next();
    data.Next(); // at the end: no move, no notice
    data.SetRecNo(1);
    data.Close();
    // Open and Close give 2 activity notices; two Next calls and SetRecNo(1) give 3 moves.
    EXPECT_EQ(link.active, 2);
    EXPECT_EQ(link.moved, 3);
    source.RemoveLink(&link);
}

} // namespace
