#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Tolvane {

/// The game's text and list operations.
class ProjectUtils {
public:
    /// The money suffixes by how many times the amount was divided by 1000.
    static constexpr const char* MoneyType[] = {"", "K", "M", "B", "T", "QA", "QI", "SEX", "SEP"};

    /// The short money text of every counter: "999", "1,000", "999,999", "1,234K", "12,345M".
    /// A negative amount gets a leading "-" before the text of its size.
    static std::string MoneyToString(std::int64_t money);
    static std::string MoneyToString(int money) { return MoneyToString(static_cast<std::int64_t>(money)); }

    /// "[30, 29]"; "[]" for an empty list. Not re-entrant: it builds in one shared text.
    template <class T>
    static std::string ListToString(const std::vector<T>& list) {
        std::string& text = Builder();
        text.assign("[");
        for (std::size_t i = 0; i < list.size(); ++i) {
            text += (i == 0 ? "" : ", ") + ItemText(list[i]);
        }
        text += "]";
        return text;
    }

    /// The pieces between the semicolons of a table cell, empty ones included: "" gives one empty piece,
    /// "a;" gives "a" and "".
    static std::vector<std::string> SplitList(const std::string& text);

    /// Reorders in place with the caller's seeded generator; one seed gives one order. The draws are
    /// fixed: k = random.Range(0, n) for n = count down to 2, then items k and n - 1 swap.
    template <class T, class Generator>
    static void Shuffle(std::vector<T>& list, Generator& random) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            int k = random.Range(0, n);
            --n;
            std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
        }
    }

private:
    static std::string& Builder();
    static std::string ItemText(const std::string& item) { return item; }
    template <class T>
    static std::string ItemText(const T& item) {
        return std::to_string(item);
    }
};

} // namespace Tolvane
