#pragma once

#include "engine/scene/Component.h"

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Transform;
class UiText;
class TextInput;

/// The in-game console: a panel over the top half of the screen showing the log and the output of
/// typed commands. Commands are process-wide, so a system registers its own without a console in sight;
/// "help" lists them. Arguments split on spaces, and double quotes keep words together.
class Console : public Component {
public:
    using Command = std::function<std::string(std::vector<std::string> args)>;

    static void Register(std::string name, std::string help, Command command);
    static void Unregister(std::string_view name);
    /// Runs one line and returns what it printed; an exception from the command becomes "error: ...".
    static std::string Run(std::string_view line);
    static std::vector<std::string> Split(std::string_view line);

    /// Lines kept on screen; older ones scroll away.
    int maxLines = 60;

    /// Runs a line and shows it with its output.
    std::string Execute(std::string_view line);
    void Append(std::string_view text);
    const std::deque<std::string>& Lines() const { return lines_; }
    void SetOpen(bool open);
    bool IsOpen() const;

    /// Builds the panel (hidden) under a canvas object.
    static Console& Create(Transform& canvas);

    ~Console() override;

private:
    void ListenToLog();
    void Show();
    std::deque<std::string> lines_;
    Ref<UiText> output_;
    Ref<TextInput> input_;
    int listener_ = -1;
};

} // namespace engine
