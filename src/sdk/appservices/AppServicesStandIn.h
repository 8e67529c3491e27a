#pragma once

#include "sdk/analytics/EventFile.h"
#include "sdk/appservices/IAppServicesSdk.h"

#include <nlohmann/json_fwd.hpp>

namespace engine {
class HttpRequest;
}

namespace sdk {

/// The app services on the machine: analytics events go to analytics/mobile.jsonl; remote values come
/// from the document named by SdkEnvironment::RemoteConfigSource (a file, or https through the engine's
/// polled requests) and activated values are kept in remote/activated.json for the next run.
class AppServicesStandIn : public IAppServicesSdk {
public:
    AppServicesStandIn();
    ~AppServicesStandIn() override;

    /// What the dependency check reports; a test sets another status to see the start-up fail.
    DependencyStatus dependencyStatus = DependencyStatus::Available;
    /// Seconds a remote document may take. Lower gives up sooner on a slow network; the defaults stay
    /// in force meanwhile, so nothing waits on it.
    float fetchTimeoutSeconds = 10;
    /// Bytes. A larger document is refused as a mistake rather than parsed.
    std::size_t maxDocumentBytes = 1 << 20;

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& params) override;
    void SetDefaults(std::map<std::string, std::string> defaults, std::function<void()> done) override;
    void Fetch(double cacheAgeSeconds, std::function<void(bool)> done) override;
    void Activate(std::function<void(bool)> done) override;
    std::vector<std::string> Keys() const override;
    std::optional<std::string> GetValue(const std::string& key) const override;

    EventFile file{"mobile.jsonl"};

private:
    void FetchFile(const std::string& path, std::function<void(bool)> done);
    void FetchHttps(const std::string& url, std::function<void(bool)> done);
    /// Takes the document's members as the fetched values; false (logged with `source`) when it is not
    /// one JSON object.
    bool TakeDocument(const std::string& source, const std::string& text);
    void LoadActivated() const;
    void SaveActivated() const;
    std::string ActivatedPath() const;

    std::map<std::string, std::string> defaults_;
    std::optional<std::map<std::string, std::string>> fetched_;
    mutable std::map<std::string, std::string> activated_;
    mutable bool activatedLoaded_ = false;
    std::unique_ptr<engine::HttpRequest> request_;
};

} // namespace sdk
