#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace sdk {

/// The attribution-analytics service as the game uses it: events with text parameters.
class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;
    virtual void Init(const std::string& devKey) = 0;
    virtual void Start() = 0;
    virtual void SendEvent(const std::string& name, const std::map<std::string, std::string>& params) = 0;
    /// Parameters in the order the game added them; the service's own form is a map.
    virtual void SendEvent(const std::string& name,
                           const std::vector<std::pair<std::string, std::string>>& params) = 0;
    virtual void SetCustomerUserId(const std::string& id) = 0;

    /// The process's service: the stand-in unless one was installed.
    static IAttributionSdk& Current();
    static void Install(std::unique_ptr<IAttributionSdk> sdk);
};

} // namespace sdk
