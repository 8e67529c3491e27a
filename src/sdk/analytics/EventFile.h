#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

namespace sdk {

/// An append-only file of events, one JSON object a line, under analytics/ in the data folder. When it
/// passes its size limit it is renamed to "<name>.1" (replacing the older one) and a new file started, so
/// at most twice the limit is ever kept.
class EventFile {
public:
    explicit EventFile(std::string fileName) : fileName_(std::move(fileName)) {}

    /// Bytes. Higher keeps more history for a look at the machine; each file costs up to twice this.
    std::int64_t maxBytes = 512 * 1024;

    /// Writes {"name":…,"params":…} as one line. Text that is not UTF-8 is replaced, NaN becomes null, so
    /// every line is valid JSON. Nothing is written when no data folder is set.
    void Append(const std::string& name, const nlohmann::ordered_json& params);

    /// The file's path; empty without a data folder.
    std::string Path() const;

private:
    void RotateIfFull(const std::string& path);

    std::string fileName_;
    bool reportedFailure_ = false;
};

} // namespace sdk
