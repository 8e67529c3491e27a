/*
 * Turns the words of a condition into an object that can be tested against a GameProbe again and
 * again. Parse settles the form once, so Holds only has to ask the probe and compare. A `not` owns
 * the condition it negates, to any depth. Where the probe has no value, the comparison is false,
 * whatever its operator.
 */
#include "Condition.h"

#include <charconv>
#include <set>

namespace runner {
namespace {

// The whole text must be one number: "12.5" passes, while "12 s", " 12" and "+12" do not, as
// from_chars skips no blanks and takes no plus sign.
std::optional<double> AsNumber(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) {
        return std::nullopt;
    }
    return value;
}

template <class T>
bool Apply(const T& a, const std::string& op, const T& b) {
    if (op == "==") {
        return a == b;
    }
    if (op == "!=") {
        return a != b;
    }
    if (op == "<") {
        return a < b;
    }
    if (op == "<=") {
        return a <= b;
    }
    if (op == ">") {
        return a > b;
    }
    // Whatever is not one of the five operators above is treated as >=, so callers must pass a
    // checked operator.
    return a >= b;
}

} // namespace

bool CompareValues(const std::string& left, const std::string& op, const std::string& right) {
    auto a = AsNumber(left);
    auto b = AsNumber(right);
    // One side that is no number makes it a text comparison: 10 > 9 holds for numbers, but "10"
    // sorts before "9a".
    if (a && b) {
        return Apply(*a, op, *b);
    }
    return Apply(left, op, right);
}

std::unique_ptr<Condition> Condition::Parse(const std::vector<std::string>& words, std::string& error) {
    auto condition = std::make_unique<Condition>();
    if (words.empty()) {
        error = "missing condition";
        return nullptr;
    }
    const std::string& head = words[0];
    if (head == "not") {
        condition->kind_ = Kind::Not;
        // The recursion handles `not not COND`, and a bare `not` fails in the inner call as a
        // missing condition, with the error set there.
        condition->inner_ = Parse({words.begin() + 1, words.end()}, error);
        return condition->inner_ ? std::move(condition) : nullptr;
    }
    static const std::set<std::string> ops = {"==", "!=", "<", "<=", ">", ">="};
    static const std::set<std::string> numbers = {"health", "time-scale", "zombies", "gun",
                                                  "loaded", "reserve",    "raised"};
    if (numbers.contains(head)) {
        // The operand is checked here because Holds dereferences its parsed number without a test.
        if (words.size() != 3 || !ops.contains(words[1]) || !AsNumber(words[2])) {
            error = head + " wants OP N with OP one of == != < <= > >=";
            return nullptr;
        }
        condition->kind_ = Kind::Number;
        condition->subject_ = head;
        condition->op_ = words[1];
        condition->operand_ = words[2];
        return condition;
    }
    if (head == "zombie" || head == "value") {
        // SUBJECT OP OPERAND; a zombie's subject is its type number.
        bool zombie = head == "zombie";
        bool subjectOk = words.size() == 4 && (!zombie || AsNumber(words[1]));
        // A wrong word count stops the test before words[2] is read, which a shorter list may not
        // have.
        if (!subjectOk || !ops.contains(words[2])) {
            error = head + (zombie ? " wants TYPE OP N" : " wants KEY OP TEXT") +
                    " with OP one of == != < <= > >=";
            return nullptr;
        }
        condition->kind_ = zombie ? Kind::Zombie : Kind::Value;
        condition->subject_ = words[1];
        condition->op_ = words[2];
        condition->operand_ = words[3];
        return condition;
    }
    if (words.size() != 2 || (head != "screen" && head != "widget" && head != "text")) {
        error = "a condition is screen NAME, widget W, text \"...\", value KEY OP TEXT, NUMBER OP N (health, "
                "time-scale, zombies, gun, loaded, reserve, raised), zombie TYPE OP N or not COND";
        return nullptr;
    }
    condition->kind_ = head == "screen" ? Kind::Screen : head == "widget" ? Kind::Widget : Kind::Text;
    condition->subject_ = words[1];
    return condition;
}

bool Condition::Holds(const GameProbe& probe) const {
    switch (kind_) {
    case Kind::Screen:
        return probe.Screen() == subject_;
    case Kind::Widget:
        return probe.WidgetVisible(subject_);
    case Kind::Text:
        return probe.TextVisible(subject_);
    case Kind::Value: {
        auto value = probe.Value(subject_);
        // An absent key fails even with !=, whereas `not value KEY == TEXT` holds for it.
        return value && CompareValues(*value, op_, operand_);
    }
    case Kind::Number: {
        auto value = probe.Number(subject_);
        return value && Apply(*value, op_, *AsNumber(operand_));
    }
    case Kind::Zombie: {
        auto health = probe.ZombieHealth(std::stoi(subject_));
        // With no live zombie of the type even `zombie 3 <= 0` is false; `not zombie 3 > 0` is
        // what holds once it is dead.
        return health && CompareValues(std::to_string(*health), op_, operand_);
    }
    case Kind::Not:
        return !inner_->Holds(probe);
    }
    return false;
}

// Gives back the condition in the form Parse reads, with the quotes put round a text again.
std::string Condition::Describe() const {
    switch (kind_) {
    case Kind::Screen:
        return "screen " + subject_;
    case Kind::Widget:
        return "widget " + subject_;
    case Kind::Text:
        return "text \"" + subject_ + "\"";
    case Kind::Value:
        return "value " + subject_ + " " + op_ + " " + operand_;
    case Kind::Number:
        return subject_ + " " + op_ + " " + operand_;
    case Kind::Zombie:
        return "zombie " + subject_ + " " + op_ + " " + operand_;
    case Kind::Not:
        return "not " + inner_->Describe();
    }
    return {};
}

} // namespace runner
