#pragma once

namespace Tolvane {

/// A framework service. Each service class keeps a static Instance of its own, set by its constructor;
/// callers reach services only through those.
class ISystem {
public:
    virtual ~ISystem() = default;
    virtual void Setup() = 0;
    /// Whether the service can be used now.
    virtual bool IsReady() const = 0;
};

} // namespace Tolvane
