/*
 * Serves analytics events and remote values from the local machine. A fetched document first waits
 * in `fetched_`, where no reader sees it; Activate moves it to `activated_` and writes it to disk,
 * and GetValue and Keys lay those values over the defaults. A caller therefore fetches, waits for
 * the callback and then activates. Callbacks go through SdkEnvironment::Later, so none runs inside
 * the call that asked. Values kept by an earlier run are read once, by the first call that needs
 * them.
 */
#include "sdk/appservices/AppServicesStandIn.h"

#include "engine/core/Log.h"
#include "engine/net/HttpRequest.h"
#include "sdk/SdkEnvironment.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace sdk {
namespace {

// Returns nullopt with the reason in `why` when the size cannot be read or exceeds `limit`; a file
// of exactly `limit` bytes passes. The size is tested before the content is loaded into memory.
std::optional<std::string> ReadText(const std::string& path, std::size_t limit, std::string& why) {
    std::error_code error;
    auto size = std::filesystem::file_size(path, error);
    if (error) {
        why = error.message();
        return std::nullopt;
    }
    if (size > limit) {
        why = "larger than " + std::to_string(limit) + " bytes";
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// A text member is its value as written; numbers, booleans, arrays and objects keep their JSON text.
std::map<std::string, std::string> MembersAsText(const nlohmann::json& object) {
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : object.items()) {
        // {"a": "x", "b": 5, "c": [1, 2]} becomes a = x, b = 5 and c = [1,2], all as text. The
        // replace handler substitutes bytes that are not UTF-8, where the default handler would
        // throw.
        values[key] = value.is_string()
                          ? value.get<std::string>()
                          : value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    return values;
}

} // namespace

// Constructor and destructor are defined here because the header only forward-declares
// HttpRequest, and destroying the unique_ptr to it needs the complete type.
AppServicesStandIn::AppServicesStandIn() = default;
AppServicesStandIn::~AppServicesStandIn() = default;

void AppServicesStandIn::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    // The status is copied now, so a change to `dependencyStatus` after this call does not affect
    // the pending answer.
    SdkEnvironment::Later([done = std::move(done), status = dependencyStatus] { done(status); });
}

void AppServicesStandIn::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& params) {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& param : params) {
        // Each alternative keeps its JSON type, number or text. The ordered object holds
        // parameters in the order given; a repeated name overwrites the earlier value.
        std::visit([&](const auto& value) { values[param.name] = value; }, param.value);
    }
    file.Append(name, values);
}

void AppServicesStandIn::SetDefaults(std::map<std::string, std::string> defaults,
                                     std::function<void()> done) {
    // Replaces the whole earlier set; keys missing from the new map lose their default.
    defaults_ = std::move(defaults);
    SdkEnvironment::Later(std::move(done));
}

void AppServicesStandIn::Fetch(double, std::function<void(bool)> done) {
    const std::string& source = SdkEnvironment::RemoteConfigSource();
    if (source.empty()) {
        SdkEnvironment::Later([done = std::move(done)] { done(false); });
    } else if (source.starts_with("https://")) {
        FetchHttps(source, std::move(done));
    } else {
        FetchFile(source, std::move(done));
    }
}

void AppServicesStandIn::FetchFile(const std::string& path, std::function<void(bool)> done) {
    std::string why;
    auto text = ReadText(path, maxDocumentBytes, why);
    bool ok = text ? TakeDocument(path, *text) : false;
    // TakeDocument logs its own refusals, so only a failed read is reported here.
    if (!text) {
        engine::Log::Warning("remote values {}: {}", path, why);
    }
    SdkEnvironment::Later([done = std::move(done), ok] { done(ok); });
}

void AppServicesStandIn::FetchHttps(const std::string& url, std::function<void(bool)> done) {
    engine::HttpOptions options;
    options.timeoutSeconds = fetchTimeoutSeconds;
    options.connectTimeoutSeconds = fetchTimeoutSeconds;
    options.headers = {"Accept: application/json"};
    // The member owns the request while it is polled; a local would be destroyed when this
    // function returns.
    request_ = engine::HttpRequest::Get(url, options);
    request_->onComplete = [this, done = std::move(done)](engine::HttpRequest& request) {
        bool ok = false;
        // A request can fail with no error text, for example on an HTTP error status, and then the
        // status code is logged instead.
        if (!request.Succeeded()) {
            engine::Log::Warning("remote values {}: {}", request.Url(),
                                 request.Error().empty() ? "status " + std::to_string(request.StatusCode())
                                                         : request.Error());
        } else if (request.Body().size() > maxDocumentBytes) {
            engine::Log::Warning("remote values {}: larger than {} bytes", request.Url(), maxDocumentBytes);
        } else {
            ok = TakeDocument(request.Url(), request.Body());
        }
        // The request is still inside its own completion; it goes on the next frame.
        SdkEnvironment::Later([this, done, ok] {
            // Cleared before `done` runs: if `done` starts another fetch, clearing afterwards
            // would destroy the new request.
            request_.reset();
            done(ok);
        });
    };
}

bool AppServicesStandIn::TakeDocument(const std::string& source, const std::string& text) {
    // With exceptions switched off, broken text yields a discarded value, which the next test
    // refuses.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        engine::Log::Warning("remote values {}: not one JSON object", source);
        return false;
    }
    // Reached only by a good document, which replaces the earlier fetched one whole. A refused
    // document leaves `fetched_` as it was, so an earlier one can still be activated.
    fetched_ = MembersAsText(json);
    return true;
}

void AppServicesStandIn::Activate(std::function<void(bool)> done) {
    // Must come first: otherwise the comparison would run against an empty map, and a later lazy
    // load would overwrite the newly activated values with the old ones from disk.
    LoadActivated();
    // Compared before the move below empties `fetched_`. With a = 1 in force, fetching a = 1 gives
    // false and fetching a = 2 gives true; with nothing fetched it is false.
    bool changed = fetched_ && *fetched_ != activated_;
    if (fetched_) {
        activated_ = std::move(*fetched_);
        // A moved-from optional still holds a value, so without the reset the next Activate would
        // take the leftover map for a new document.
        fetched_.reset();
        SaveActivated();
    }
    SdkEnvironment::Later([done = std::move(done), changed] { done(changed); });
}

std::vector<std::string> AppServicesStandIn::Keys() const {
    LoadActivated();
    std::map<std::string, std::string> all = defaults_;
    // Insert skips keys already present, which is harmless as only keys are returned: each comes
    // once, in sorted order.
    all.insert(activated_.begin(), activated_.end());
    std::vector<std::string> keys;
    for (const auto& [key, value] : all) {
        keys.push_back(key);
    }
    return keys;
}

std::optional<std::string> AppServicesStandIn::GetValue(const std::string& key) const {
    LoadActivated();
    // An activated value wins even when its text is empty; the default applies only when the key
    // is absent.
    if (auto found = activated_.find(key); found != activated_.end()) {
        return found->second;
    }
    if (auto found = defaults_.find(key); found != defaults_.end()) {
        return found->second;
    }
    return std::nullopt;
}

std::string AppServicesStandIn::ActivatedPath() const {
    const std::string& folder = SdkEnvironment::DataFolder();
    // Without a data folder the path is empty, and loading and saving both do nothing: activated
    // values then last only as long as this object.
    return folder.empty() ? std::string() : folder + "/remote/activated.json";
}

void AppServicesStandIn::LoadActivated() const {
    if (activatedLoaded_) {
        return;
    }
    // Set before reading, so a missing or unreadable file is tried once and not again at every
    // lookup.
    activatedLoaded_ = true;
    std::string path = ActivatedPath();
    std::string why;
    // The limit is 16,777,216 bytes, well above the default `maxDocumentBytes` of 1,048,576. A
    // missing file is normal before the first activation and is not logged.
    auto text = path.empty() || !std::filesystem::exists(path) ? std::nullopt : ReadText(path, 1 << 24, why);
    if (!text) {
        return;
    }
    auto json = nlohmann::json::parse(*text, nullptr, false);
    // A discarded parse result is not an object either, so this one test covers broken text too.
    if (json.is_object()) {
        activated_ = MembersAsText(json);
    } else {
        engine::Log::Warning("{}: not one JSON object; earlier remote values are dropped", path);
    }
}

void AppServicesStandIn::SaveActivated() const {
    std::string path = ActivatedPath();
    if (path.empty()) {
        return;
    }
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    std::ofstream file(path + ".new", std::ios::binary | std::ios::trunc);
    // Every value is written as a JSON string, so a number fetched as 5 is saved as "5" and loads
    // as the same text.
    file << nlohmann::json(activated_).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // Closing flushes the buffer; renaming earlier could put an incomplete file in place.
    file.close();
    // Written aside and renamed, so a crash leaves the old values or the new ones, never half a file.
    std::filesystem::rename(path + ".new", path, error);
    // The stream state covers opening, writing and closing, and `error` holds the result of the
    // rename. A folder that could not be created shows up here as a failed open.
    if (!file || error) {
        engine::Log::Warning("{}: cannot keep the remote values for the next run", path);
    }
}

namespace {
std::unique_ptr<IAppServicesSdk>& Slot() {
    // Never destroyed: components may still reach the service while the process shuts down.
    static auto* slot = new std::unique_ptr<IAppServicesSdk>(std::make_unique<AppServicesStandIn>());
    return *slot;
}
} // namespace

IAppServicesSdk& IAppServicesSdk::Current() {
    return *Slot();
}

void IAppServicesSdk::Install(std::unique_ptr<IAppServicesSdk> sdk) {
    // Destroys the previous service, so references obtained from Current before this must not be
    // used again. The new one must not be null, since Current dereferences it.
    Slot() = std::move(sdk);
}

} // namespace sdk
