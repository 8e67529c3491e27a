// Random play's reading of labels for patterns whose values were never written in.
#include "Placeholder.h"

#include <gtest/gtest.h>

namespace runner {
namespace {

TEST(PlaceholderTest, FindsTheTablesPlaceholdersAndNothingElse) {
    struct Case {
        const char* text;
        std::optional<std::string> found;
    };
    const Case cases[] = {
        {"{0} revives left today", "{0}"},
        {"Week {1} of {0}", "{1}"},
        {"第{12}週", "{12}"},
        {"{count} days", "{count}"},
        {"{0,3} / {1}", "{0,3}"},
        {"{0:N0} gold", "{0:N0}"},
        {"{ {0}", "{0}"},
        {"3 revives left today", std::nullopt},
        {"{}", std::nullopt},    // no number or name inside
        {"{ 0}", std::nullopt},  // a space is no part of a placeholder
        {"{0", std::nullopt},    // never closed
        {"{0:N0", std::nullopt}, // its format never closed
        {"{0x}", std::nullopt},  // a number runs into letters
        {"{a-b}", std::nullopt}, // a name holds no dash
        {"[3] {x y}", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UnfilledPlaceholder(c.text), c.found) << c.text;
    }
}

} // namespace
} // namespace runner
