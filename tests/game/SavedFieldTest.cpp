/*
 * Checks how a group of typed fields reads itself from a JSON record, writes itself back and
 * returns to its starting values. Owner ties four Saved fields to one SavedFields, so a single
 * read, write or reset on the group reaches them all. The table test reads each record into a new
 * Owner and compares the values and the growth of the shared RestoreResets count.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "view/SavedField.h"

namespace {

using nlohmann::json;

struct Owner {
    // Has to stay the first member: members are built in the order of declaration, and each Saved
    // below is handed this group.
    SavedFields fields;
    Saved<bool> flag{fields, "flag", false};
    // The check lets 0 to 7 through: a stored 5 is kept, while a stored 8 falls back to 2 and
    // counts as one reset.
    Saved<unsigned> counter{fields, "counter", 2, [](const unsigned& n) { return n < 8; }};
    Saved<int> frame{fields, "frame", 1};
    Saved<std::string> text{fields, "text", "normal"};
};

// Each row: a saved record, and what the four fields read back from it.
struct Row {
    const char* what;
    json record;
    bool flag;
    unsigned counter;
    int frame;
    std::string text;
    unsigned resets;  // values there but unusable, counted for the player to be told
};

TEST(SavedField, ReadsBackEachFieldAloneAndResetsOnlyWhatItCannotUse) {
    const Row rows[] = {
        {"all kept", {{"flag", true}, {"counter", 5}, {"frame", -3}, {"text", "opened"}}, true, 5, -3, "opened", 0},
        {"nothing saved", json::object(), false, 2, 1, "normal", 0},
        {"not a record", json::array({1, 2}), false, 2, 1, "normal", 0},
        {"wrong types", {{"flag", "yes"}, {"counter", 1.5}, {"frame", "7"}, {"text", 3}}, false, 2, 1, "normal", 4},
        {"refused by the check", {{"flag", true}, {"counter", 8}}, true, 2, 1, "normal", 1},
        {"out of range", {{"counter", -1}, {"frame", 4294967296LL}}, false, 2, 1, "normal", 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Owner o;
        // Values from before the read never leak into it.
        o.flag = !row.flag;
        o.counter = 7;
        o.frame = 99;
        o.text = "stale";
        // The count is shared and runs on from row to row, so only the difference is judged.
        // Missing keys add nothing, four wrong types add 4.
        const unsigned before = RestoreResets::count();
        o.fields.read(row.record);
        EXPECT_EQ(RestoreResets::count() - before, row.resets);
        EXPECT_EQ(o.flag.get(), row.flag);
        EXPECT_EQ(o.counter.get(), row.counter);
        EXPECT_EQ(o.frame.get(), row.frame);
        EXPECT_EQ(o.text.get(), row.text);
    }
}

TEST(SavedField, WritesUnderItsKeysAndResetsToItsStart) {
    Owner o;
    o.flag = true;
    o.counter = 6;
    o.text = "taken";
    // Starts with a key that no field owns, to show that write adds its keys beside it.
    json record = {{"id", ""}};
    o.fields.write(record);
    EXPECT_EQ(record, (json{{"id", ""}, {"flag", true}, {"counter", 6}, {"frame", 1}, {"text", "taken"}}));

    Owner back;
    back.fields.read(record);
    EXPECT_EQ(back.counter.get(), 6u);
    EXPECT_TRUE(back.flag);

    o.fields.reset();
    EXPECT_FALSE(o.flag);
    EXPECT_EQ(o.counter.get(), 2u);
    EXPECT_EQ(o.text.get(), "normal");
}

}  // namespace
