/*
 * Keeps labels in step with user data in two ways. BindText's subscriptions only raise a flag, and
 * OnUpdate then reads all its keys afresh; BindTextWithUserData writes its label straight from the
 * subscription's callback. The callbacks capture the component itself, so both classes drop their
 * subscriptions when destroyed.
 */
#include "ui/bindings/BindText.h"

#include "data/economy/PlayerResourceManager.h"
#include "data/texts/LocalizedLabel.h"
#include "engine/core/Log.h"
#include "engine/widgets/UiText.h"
#include "framework/common/ProjectUtils.h"
#include "framework/context/UserContext.h"

#include <charconv>

namespace Grimhollow {

namespace {

/// Subscribes `onChange` to `key`'s property; a key the store does not hold is logged once and skipped.
engine::Disposable Watch(const std::string& key, std::function<void(const Tolvane::Property&)> onChange,
                         const char* owner) {
    Tolvane::Property* property = Tolvane::UserContext::Instance().Get(key);
    if (property == nullptr) {
        engine::Log::Warning("{}: no user value under \"{}\"", owner, key);
        return {};
    }
    return property->Subscribe(std::move(onChange));
}

} // namespace

void BindText::OnStart() {
    for (const std::string& key : Keys) {
        disposables_.Add(Watch(
            key, [this](const Tolvane::Property&) { dirty_ = true; }, "BindText"));
    }
    // The first update draws the label even when no key has changed or none was found.
    dirty_ = true;
}

std::string BindText::Render() const {
    std::map<int, std::string> values;
    for (std::size_t at = 0; at < Keys.size(); ++at) {
        // A key's place in the list is its placeholder number: with Keys of Gold and Energy, {0}
        // is the gold and {1} the energy.
        values[int(at)] = Tolvane::UserContext::Instance()[Keys[at]].value_or("null");
    }
    return Ultility::Localization::LocalizedLabel::Fill(Template, values);
}

void BindText::OnUpdate() {
    if (!dirty_) {
        return;
    }
    // Cleared before the text is set, so a change that arrives during the redraw is kept for the
    // next frame.
    dirty_ = false;
    if (text) {
        text->SetText(Render());
    }
}

void BindText::OnDestroyed() {
    disposables_.Dispose();
}

std::string BindTextWithUserData::Format(const std::string& key, const std::string& value) {
    if (key == "Gold" || key == "Diamond") {
        std::int64_t amount = 0;
        auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), amount);
        (void)end;
        // Text that does not start with a number, such as "null", or one too large for 64 bits is
        // shown unchanged.
        return error == std::errc() ? Tolvane::ProjectUtils::MoneyToString(amount) : value;
    }
    if (key == "Energy") {
        auto* resources = PlayerResourceManager::Instance();
        // The maximum is read at each call; without a resource manager it counts as 0, so "5"
        // shows as "5/0".
        int maximum = resources != nullptr ? resources->EnergyConfig().MaxEnergy : 0;
        return value + "/" + std::to_string(maximum);
    }
    return value;
}

void BindTextWithUserData::OnStart() {
    subscription_ = Watch(
        key,
        [this](const Tolvane::Property&) {
            UpdateText(Tolvane::UserContext::Instance()[key].value_or("null"));
        },
        "BindTextWithUserData");
}

void BindTextWithUserData::UpdateText(const std::string& value) {
    if (text) {
        text->SetText(Format(key, value));
    }
}

void BindTextWithUserData::OnDestroyed() {
    subscription_.Dispose();
}

} // namespace Grimhollow
