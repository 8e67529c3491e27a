#pragma once

#include "sdk/analytics/EventFile.h"
#include "sdk/analytics/IAttributionSdk.h"

namespace sdk {

/// Keeps the attribution events on the machine, in analytics/attribution.jsonl. Events sent before
/// Start are dropped, as the service would; the developer key is held, never written.
class AttributionStandIn : public IAttributionSdk {
public:
    void Init(const std::string& devKey) override { devKey_ = devKey; }
    void Start() override { started_ = true; }
    void SendEvent(const std::string& name, const std::map<std::string, std::string>& params) override;
    void SendEvent(const std::string& name,
                   const std::vector<std::pair<std::string, std::string>>& params) override;
    void SetCustomerUserId(const std::string& id) override { customerUserId_ = id; }

    EventFile file{"attribution.jsonl"};

private:
    std::string devKey_;
    std::string customerUserId_;
    bool started_ = false;
};

} // namespace sdk
