/*
 * Runs text commands from a shared table and shows their output, together with the log, in a panel
 * over the canvas. A submitted line goes through Execute, which echoes it, has Run split it and
 * call the command, and appends the result. Append is also where log messages arrive; it trims the
 * stored lines and redraws the text through Show. Create builds the panel, wires these paths
 * together and leaves it closed.
 */
#include "engine/widgets/Console.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/UiImage.h"
#include "engine/widgets/UiText.h"

#include <map>

namespace engine {
namespace {

struct Entry {
    std::string help;
    Console::Command command;
};

// One table for all consoles, so commands can be registered before a console exists. The
// transparent comparator lets find take a string_view, and the map's order makes help list the
// names sorted.
std::map<std::string, Entry, std::less<>>& Commands() {
    static std::map<std::string, Entry, std::less<>> commands;
    return commands;
}

std::string Help() {
    std::string out;
    for (auto& [name, entry] : Commands()) {
        out += (out.empty() ? "" : "\n") + name + " - " + entry.help;
    }
    return out.empty() ? "no commands" : out;
}

} // namespace

// A name registered twice keeps the later command. Run answers "help" before it looks at the
// table, so a command of that name is listed but not called.
void Console::Register(std::string name, std::string help, Command command) {
    Commands()[std::move(name)] = {std::move(help), std::move(command)};
}

void Console::Unregister(std::string_view name) {
    if (auto found = Commands().find(name); found != Commands().end()) {
        Commands().erase(found);
    }
}

// Splits at spaces and tabs outside quotes. Quotes are removed and may sit inside a word: a"b c"d
// gives the single word ab cd. A quote left open runs to the end of the line.
std::vector<std::string> Console::Split(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    // `any` records that a word has begun even if it has no characters yet, so "" passes an empty
    // argument while repeated spaces add nothing.
    bool quoted = false, any = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (any) {
                words.push_back(std::move(word));
            }
            // The string may have just been moved from; clear puts it back into a known empty
            // state.
            word.clear();
            any = false;
        } else {
            word += c;
            any = true;
        }
    }
    if (any) {
        words.push_back(std::move(word));
    }
    return words;
}

std::string Console::Run(std::string_view line) {
    std::vector<std::string> words = Split(line);
    if (words.empty()) {
        return "";
    }
    if (words[0] == "help") {
        return Help();
    }
    auto found = Commands().find(words[0]);
    if (found == Commands().end()) {
        return "unknown command: " + words[0] + " (try help)";
    }
    // The command receives its arguments without its own name.
    words.erase(words.begin());
    try {
        return found->second.command(std::move(words));
    } catch (const std::exception& error) {
        return std::string("error: ") + error.what();
    }
}

std::string Console::Execute(std::string_view line) {
    // Echoed before the command runs, so lines the command logs appear between the echo and its
    // result.
    Append(std::string("> ") + std::string(line));
    std::string output = Run(line);
    if (!output.empty()) {
        Append(output);
    }
    return output;
}

void Console::Append(std::string_view text) {
    std::size_t start = 0;
    // The test includes the end of the text, so an empty text adds one blank line and "a\n" adds
    // "a" and a blank one.
    while (start <= text.size()) {
        std::size_t end = std::min(text.find('\n', start), text.size());
        lines_.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    // The oldest lines go first once there are more than maxLines.
    while (int(lines_.size()) > maxLines) {
        lines_.pop_front();
    }
    Show();
}

void Console::Show() {
    // Without an output text the lines are still stored, and the next Show that has one displays
    // them.
    if (!output_) {
        return;
    }
    std::string all;
    for (const std::string& line : lines_) {
        all += (all.empty() ? "" : "\n") + line;
    }
    output_->SetText(std::move(all));
}

void Console::ListenToLog() {
    // The listener captures a Ref instead of `this` and tests it on each message, so it does
    // nothing once the console is gone.
    Ref<Console> self(this);
    listener_ = Log::AddListener([self](LogLevel level, std::string_view message) {
        if (self) {
            self->Append(level == LogLevel::Error     ? "<color=#FF6060>" + std::string(message) + "</color>"
                         : level == LogLevel::Warning ? "<color=#FFD060>" + std::string(message) + "</color>"
                                                      : std::string(message));
        }
    });
}

Console::~Console() {
    // Log would otherwise keep a listener for each console ever destroyed.
    Log::RemoveListener(listener_);
}

void Console::SetOpen(bool open) {
    // Activated before the focus call, so the input field is no longer under an inactive panel
    // when it takes the focus.
    gameObject().SetActive(open);
    if (open && input_) {
        input_->Focus();
    }
}

bool Console::IsOpen() const {
    return gameObject().ActiveSelf();
}

Console& Console::Create(Transform& canvas) {
    World::BuildScope scope;
    RectTransform& panel = RectTransform::Create("Console", canvas);
    // The anchors span the full width and the upper half of the canvas: 1280 by 360 units on a
    // 1280x720 layout.
    panel.anchorMin = {0, 0.5f};
    panel.anchorMax = {1, 1};
    panel.sizeDelta = {0, 0};
    panel.gameObject().AddComponent<UiImage>().color = {0.04f, 0.04f, 0.05f, 0.88f};
    panel.gameObject().AddComponent<Mask>();
    Console& console = panel.gameObject().AddComponent<Console>();

    RectTransform& output = RectTransform::Create("Output", panel.transform());
    output.Stretch();
    // The height taken off here, with the upward shift below, leaves room for the input field
    // under the text.
    output.sizeDelta = {-24, -72};
    output.anchoredPosition = {0, 24};
    auto& text = output.gameObject().AddComponent<UiText>();
    text.fontSize = 20;
    text.alignH = TextAlignH::Left;
    text.alignV = TextAlignV::Bottom;
    console.output_ = Ref<UiText>(text);

    RectTransform& field = RectTransform::Create("Input", panel.transform());
    field.anchorMin = {0, 0};
    field.anchorMax = {1, 0};
    // With the pivot on its bottom edge, the field covers heights 8 to 48 of the panel.
    field.pivot = {0.5f, 0};
    field.sizeDelta = {-16, 40};
    field.anchoredPosition = {0, 8};
    field.gameObject().AddComponent<UiImage>().color = {0.16f, 0.16f, 0.2f, 1};
    auto& input = field.gameObject().AddComponent<TextInput>();
    RectTransform& label = RectTransform::Create("Text", field.transform());
    label.Stretch();
    label.sizeDelta = {-16, 0};
    auto& typed = label.gameObject().AddComponent<UiText>();
    typed.fontSize = 22;
    typed.alignH = TextAlignH::Left;
    input.textComponent = Ref<UiText>(typed);
    console.input_ = Ref<TextInput>(input);
    // Listening from the start, so the log is there when the console first opens.
    console.ListenToLog();
    Ref<Console> self(console);
    input.onSubmit.Connect([self](const std::string& line) {
        if (self && self->input_) {
            self->Execute(line);
            // Clearing and focusing again lets the next command be typed straight away.
            self->input_->SetText("");
            self->input_->Focus();
        }
    });
    // Switched off last, once the parts are wired; SetOpen(true) brings the panel up.
    panel.gameObject().SetActive(false);
    return console;
}

} // namespace engine
