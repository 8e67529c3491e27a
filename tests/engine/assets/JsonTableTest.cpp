/*
 * Checks that a table of JSON rows keeps the source line of each row and uses it in its error
 * messages. Parsing drops a bad row and keeps the others; reading a field then checks its type row
 * by row. Both kinds of failure are counted by the table and written to the log.
 */
#include "engine/assets/JsonTable.h"

#include "LogCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using engine::JsonTable;

TEST(JsonTable, ReadsBothLayoutsWithTheLineOfEachRow) {
    struct Case {
        const char* text;
        std::vector<int> lines;
    };
    const Case cases[] = {
        {"[\n{\"id\": 1},\n{\"id\": 2}\n]\n", {2, 3}},
        {"{\"id\": 1}\n\n// the runner\n{\"id\": 2}", {1, 4}},
        {"[{\"id\": 1},\n {\"id\": 2}]", {1, 2}},
    };
    for (const auto& c : cases) {
        JsonTable table = JsonTable::Parse(c.text, "zombies.json");
        ASSERT_EQ(table.Size(), c.lines.size()) << c.text;
        for (std::size_t i = 0; i < table.Size(); ++i) {
            EXPECT_EQ(table.Row(i).Line(), c.lines[i]);
            EXPECT_EQ(table.Row(i).Json()["id"], int(i) + 1);
        }
        EXPECT_EQ(table.ErrorCount(), 0);
    }
}

TEST(JsonTable, ReportsAMalformedRowByFileAndLineAndKeepsTheOthers) {
    LogCapture log;
    JsonTable table = JsonTable::Parse("{\"id\": 1}\n{\"id\": 2,,}\n[1, 2]\n{\"id\": 4}\n", "waves.json");
    ASSERT_EQ(table.Size(), 2u);
    EXPECT_EQ(table.Row(1).Line(), 4);
    EXPECT_EQ(table.ErrorCount(), 2);
    EXPECT_TRUE(log.Contains("waves.json:2:"));
    EXPECT_TRUE(log.Contains("waves.json:3:"));
}

TEST(JsonTable, TypedFieldsReportFileLineAndField) {
    LogCapture log;
    JsonTable table = JsonTable::Parse(
        "{\"name\": \"Walker\", \"health\": 100, \"speed\": 1.5, \"boss\": false, \"drops\": [1, 2]}\n"
        "{\"name\": 7, \"health\": 1.5, \"drops\": [1, \"x\"]}\n",
        "zombies.json");
    auto good = table.Row(0);
    // The variables start with values other than the row's, so a read that succeeds without
    // writing would be noticed.
    std::string name;
    int health = 0;
    float speed = 0;
    bool boss = true;
    std::vector<int> drops;
    EXPECT_TRUE(good.Read("name", name) && good.Read("health", health) && good.Read("speed", speed) &&
                good.Read("boss", boss) && good.Read("drops", drops));
    EXPECT_EQ(name, "Walker");
    EXPECT_EQ(health, 100);
    EXPECT_FLOAT_EQ(speed, 1.5f);
    EXPECT_FALSE(boss);
    EXPECT_EQ(drops, (std::vector<int>{1, 2}));
    EXPECT_EQ(table.ErrorCount(), 0);

    auto bad = table.Row(1);
    name = "kept";
    EXPECT_FALSE(bad.Read("name", name));
    EXPECT_EQ(name, "kept");
    // A fraction is refused for an integer, not cut to 1, and one bad element is enough to fail a
    // whole list.
    EXPECT_FALSE(bad.Read("health", health));
    EXPECT_FALSE(bad.Read("drops", drops));
    EXPECT_FALSE(bad.Read("speed", speed));
    // A missing optional field counts as success, but one that is present with the wrong type is
    // still an error.
    EXPECT_TRUE(bad.ReadOptional("boss", boss));
    EXPECT_FALSE(bad.ReadOptional("name", name));
    // Name, health, drops, speed and the optional name make five; the absent optional field adds
    // none.
    EXPECT_EQ(table.ErrorCount(), 5);
    EXPECT_TRUE(log.Contains("zombies.json:2: field 'name'"));
    EXPECT_TRUE(log.Contains("zombies.json:2: field 'health'"));
    EXPECT_TRUE(log.Contains("zombies.json:2: field 'drops'"));
    EXPECT_TRUE(log.Contains("zombies.json:2: field 'speed': missing"));
}
