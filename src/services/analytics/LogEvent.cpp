/*
 * Stores a log event as an ordered list of text pairs, with the constructor placing "Name" first
 * and "Value" second. Lookups scan the list from the front, and Set keeps each key unique.
 */
#include "services/analytics/LogEvent.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Tolvane {

LogEvent::LogEvent(const std::string& n, float f) {
    Set("Name", n);
    // The JSON package writes a float that is whole without its point; the log keeps the point.
    std::string number = nlohmann::json(f).dump();
    // JSON writes NaN and infinity as null; the "n" in the set keeps that text from becoming
    // "null.0".
    if (number.find_first_of(".eEn") == std::string::npos) {
        number += ".0";
    }
    Set("Value", number);
}

// The reference points into params_, so a later Set that adds an entry can invalidate it.
const std::string& LogEvent::operator[](const std::string& key) const {
    for (const auto& [name, value] : params_) {
        if (name == key) {
            return value;
        }
    }
    throw std::out_of_range("no entry " + key + " in the log event");
}

void LogEvent::Set(const std::string& key, std::string value) {
    for (auto& [name, held] : params_) {
        if (name == key) {
            held = std::move(value);
            return;
        }
    }
    params_.emplace_back(key, std::move(value));
}

float LogEvent::Value() const {
    return std::stof((*this)["Value"]);
}

LogEvent& LogEvent::Param(const std::string& key, std::string value) {
    Set(key, std::move(value));
    return *this;
}

bool LogEvent::Has(const std::string& key) const {
    for (const auto& entry : params_) {
        if (entry.first == key) {
            return true;
        }
    }
    return false;
}

} // namespace Tolvane
