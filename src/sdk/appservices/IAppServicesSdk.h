#pragma once

#include "sdk/appservices/AnalyticsParameter.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };

/// The mobile analytics, app start-up and remote-values service as the game uses it. Every callback
/// runs on a later frame, on the game's thread, never inside the call that asked.
class IAppServicesSdk {
public:
    virtual ~IAppServicesSdk() = default;

    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& params) = 0;

    /// Values used for keys that no activated document holds.
    virtual void SetDefaults(std::map<std::string, std::string> defaults, std::function<void()> done) = 0;
    /// Fetches the remote document; `done` tells whether it arrived. Cached values younger than
    /// `cacheAgeSeconds` would be reused; 0 always asks again.
    virtual void Fetch(double cacheAgeSeconds, std::function<void(bool)> done) = 0;
    /// Puts the last fetched values into force (and keeps them for later runs); `done` tells whether
    /// anything changed.
    virtual void Activate(std::function<void(bool)> done) = 0;
    /// Keys of the activated values and the defaults.
    virtual std::vector<std::string> Keys() const = 0;
    /// The value in force as text: activated, else default, else none.
    virtual std::optional<std::string> GetValue(const std::string& key) const = 0;

    static IAppServicesSdk& Current();
    static void Install(std::unique_ptr<IAppServicesSdk> sdk);
};

} // namespace sdk
