#pragma once

#include "engine/reactive/CompositeDisposable.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine {
class UiText;
}

namespace Grimhollow {

/// Fills a template's {0}, {1}, ... with the values of user-data keys and keeps the label in step;
/// several changes in one frame give one redraw.
class BindText : public engine::Component {
public:
    std::string Template;
    std::vector<std::string> Keys;
    engine::Ref<engine::UiText> text;

    /// The label's text from the values now held (strings as they are, others as JSON, "null" for none).
    std::string Render() const;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    engine::CompositeDisposable disposables_;
    bool dirty_ = false;
};

/// Shows one user-data key's value: gold and diamonds in the money format, energy over its maximum.
class BindTextWithUserData : public engine::Component {
public:
    std::string key;
    engine::Ref<engine::UiText> text;

    void UpdateText(const std::string& value);
    /// The text shown for `value` of `key`.
    static std::string Format(const std::string& key, const std::string& value);

protected:
    void OnStart() override;
    void OnDestroyed() override;

private:
    engine::Disposable subscription_;
};

} // namespace Grimhollow
