#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace runner {

/// What a condition can ask of the running game.
class GameProbe {
public:
    virtual ~GameProbe() = default;
    virtual std::string Screen() const = 0;
    /// Whether a visible widget has this name or a label with this text.
    virtual bool WidgetVisible(const std::string& nameOrText) const = 0;
    /// Whether any visible label contains the text.
    virtual bool TextVisible(const std::string& text) const = 0;
    /// The user-data store's text of the key, or nothing when absent.
    virtual std::optional<std::string> Value(const std::string& key) const = 0;
    /// A number of the battle by its condition word, or nothing while it has none: `health` (the player's
    /// points), `time-scale` (1 at the normal pace, below in a slow motion, 0 while paused), `zombies` (how
    /// many live), `gun` (the id of the weapon in hand), `loaded` and `reserve` (its rounds), `raised` (1
    /// once the arms have brought it up, else 0).
    virtual std::optional<double> Number(const std::string& /*name*/) const { return std::nullopt; }
    /// The hit points of the first live zombie of `type` (a zombie's `ZombieType`), or nothing when none
    /// lives.
    virtual std::optional<int> ZombieHealth(int /*type*/) const { return std::nullopt; }
};

/// `screen NAME`, `widget W`, `text "…"`, `value KEY OP TEXT`, `NUMBER OP N` (a number of the battle, see
/// `GameProbe::Number`), `zombie TYPE OP N` or `not COND`.
class Condition {
public:
    /// Reads a condition from `words`; on failure returns null and says why in `error`.
    static std::unique_ptr<Condition> Parse(const std::vector<std::string>& words, std::string& error);
    bool Holds(const GameProbe& probe) const;
    std::string Describe() const;

private:
    enum class Kind { Screen, Widget, Text, Value, Number, Zombie, Not };
    Kind kind_ = Kind::Screen;
    std::string subject_;
    std::string op_;
    std::string operand_;
    std::unique_ptr<Condition> inner_;
};

/// Compares two texts with ==, !=, <, <=, > or >=: numerically when both are numbers, else as text.
bool CompareValues(const std::string& left, const std::string& op, const std::string& right);

} // namespace runner
