// The runner's reading of scripts: words and quotes, conditions, and how values compare.
#include "Condition.h"
#include "ScriptLine.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace runner {
namespace {

/// A game seen from outside: one screen, some widgets and labels, some stored values.
class FakeProbe : public GameProbe {
public:
    // The condition table below is written against these default values, so changing one can flip
    // its rows: health 7, for instance, passes "< 10" and fails ">= 8".
    std::string screen = "Battle";
    std::set<std::string> widgets{"Hud.Shoot"};
    std::string labels = "Day 1 | 50%";
    std::map<std::string, std::string> values{{"Gold", "120"}, {"Name", "bea"}};

    std::string Screen() const override { return screen; }
    bool WidgetVisible(const std::string& name) const override { return widgets.contains(name); }
    // Matches a piece anywhere in the joined labels, so "50%" is found within "Day 1 | 50%",
    // whereas screens and widgets are matched by their whole name.
    bool TextVisible(const std::string& text) const override {
        return labels.find(text) != std::string::npos;
    }
    // An absent key gives nullopt and not an empty string, which lets a condition tell "not there"
    // from "there but different".
    std::optional<std::string> Value(const std::string& key) const override {
        auto found = values.find(key);
        return found == values.end() ? std::nullopt : std::optional(found->second);
    }
    std::optional<double> Number(const std::string& name) const override {
        auto found = numbers.find(name);
        return found == numbers.end() ? std::nullopt : std::optional(found->second);
    }
    std::optional<int> ZombieHealth(int type) const override {
        auto found = zombies.find(type);
        return found == zombies.end() ? std::nullopt : std::optional(found->second);
    }
    // "zombies" is present with 0, so "zombies == 0" holds, while "loaded" is left out on purpose
    // to stand for a number that cannot be read.
    std::map<std::string, double> numbers{{"health", 7}, {"time-scale", 0.3}, {"zombies", 0}};
    // Type 8 has 1700 health, just under the 1764 that the rows compare with; type 7 must stay
    // absent for its rows to mean anything.
    std::map<int, int> zombies{{8, 1700}};
};

// Returns an empty list for a line that fails to parse as well as for one without words, and drops
// the error. A test of a parse failure therefore has to call ParseScriptLine itself.
std::vector<std::string> Words(const std::string& text) {
    std::string error;
    auto line = ParseScriptLine(text, 1, error);
    return line ? line->words : std::vector<std::string>{};
}

TEST(ScriptLineTest, SplitsWordsGroupsQuotesAndDropsComments) {
    struct Case {
        std::string text;
        std::vector<std::string> words;
    };
    // The second row mixes leading spaces, a tab and a trailing carriage return, which all
    // separate words and never become part of one. In the third, the quoted # is kept and the
    // later one starts a comment.
    const Case cases[] = {
        {"tap Loading.Play", {"tap", "Loading.Play"}},
        {"  until\ttext \"Day 1\" within 5\r", {"until", "text", "Day 1", "within", "5"}},
        {"expect text \"a # b\" # not this", {"expect", "text", "a # b"}},
        {"tap \"\"", {"tap", ""}},
        {"# only a comment", {}},
        {"   ", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Words(c.text), c.words) << c.text;
    }
    std::string error;
    // The line number passed is 3, yet the expected message does not contain it, so whoever
    // reports the error has to add the place.
    EXPECT_FALSE(ParseScriptLine("expect text \"open", 3, error));
    EXPECT_EQ(error, "unclosed quote");
}

TEST(ConditionTest, HoldsAsTheGameIs) {
    FakeProbe probe;
    struct Case {
        std::vector<std::string> words;
        bool holds;
    };
    // Several rows would turn out differently as text: "120" sorts before "99", and "120" is not
    // the same text as "120.0". With an absent value "!=" fails like any other comparison, but a
    // leading "not" turns that failure into true, so the two are not interchangeable.
    const Case cases[] = {
        {{"screen", "Battle"}, true},
        {{"screen", "Lobby"}, false},
        {{"widget", "Hud.Shoot"}, true},
        {{"not", "widget", "Hud.Shoot"}, false},
        {{"not", "not", "widget", "Hud.Shoot"}, true},
        {{"text", "50%"}, true},
        {{"text", "Day 2"}, false},
        {{"value", "Gold", ">=", "120"}, true},
        {{"value", "Gold", ">", "99"}, true}, // numbers compare as numbers, not as text
        {{"value", "Gold", "<", "1000"}, true},
        {{"value", "Gold", "==", "120.0"}, true},
        {{"value", "Name", "<", "cat"}, true}, // text compares as text
        {{"value", "Name", "!=", "bea"}, false},
        {{"value", "Missing", "!=", "x"}, false}, // an absent key satisfies no comparison
        {{"health", "<", "10"}, true},
        {{"health", ">=", "8"}, false},
        {{"zombie", "8", "<", "1764"}, true},
        {{"zombie", "8", ">", "1764"}, false},
        {{"zombie", "7", ">", "0"}, false}, // none of that type lives
        {{"not", "zombie", "7", ">", "0"}, true},
        {{"time-scale", "<", "1"}, true},
        {{"time-scale", "==", "1"}, false},
        {{"zombies", "==", "0"}, true},
        {{"loaded", ">=", "0"}, false}, // no weapon in hand: nothing to compare
        {{"not", "loaded", ">=", "0"}, true},
    };
    for (const Case& c : cases) {
        std::string error;
        auto condition = Condition::Parse(c.words, error);
        // ASSERT leaves the test at the first row that does not parse, because the next line
        // dereferences the condition; a wrong result there lets the remaining rows run.
        ASSERT_TRUE(condition) << error;
        EXPECT_EQ(condition->Holds(probe), c.holds) << condition->Describe();
    }
}

TEST(ConditionTest, RejectsMalformedConditions) {
    // The rows cover missing and surplus words, unknown kinds, "=" as an operator, and text where
    // a number is required. Only "value" may be compared with text.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"not"},
        {"screen"},
        {"screen", "A", "B"},
        {"shown", "Hud.Shoot"},
        {"value", "Gold", "=", "1"},
        {"value", "Gold", ">"},
        {"health", "10"},
        {"zombie", "boss", ">", "0"},
        {"zombie", "8", ">"},
        {"time-scale", "slow"},
        {"zombies", ">", "many"},
        {"ammo", ">", "0"},
    };
    for (const auto& words : cases) {
        // Starts empty for each row, so a non-empty text afterwards proves that this very Parse
        // call gave a reason.
        std::string error;
        EXPECT_FALSE(Condition::Parse(words, error)) << words.size();
        EXPECT_FALSE(error.empty());
    }
}

TEST(ConditionTest, MixedNumberAndTextCompareAsText) {
    EXPECT_TRUE(CompareValues("10", ">", "9"));
    EXPECT_FALSE(CompareValues("10", ">", "9x")); // "1" sorts before "9"
    // Shows that signs and fractions are read as numbers: as text, "-2.5" would sort after "-1".
    EXPECT_TRUE(CompareValues("-2.5", "<", "-1"));
    EXPECT_FALSE(CompareValues("", "==", "0"));
}

} // namespace
} // namespace runner
