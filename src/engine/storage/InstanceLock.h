#pragma once

#include <string>

namespace engine {

/// Keeps a second copy of the game off the same data folder: two processes writing one save would undo
/// each other's frames. The lock is an advisory lock on a file in the folder; the system drops it when
/// the process ends, however it ends, so a crash never leaves the folder locked.
class InstanceLock {
public:
    InstanceLock() = default;
    ~InstanceLock() { Release(); }
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    /// Takes the lock of `dataDir` without waiting. On failure Error() holds one line for the user.
    bool Acquire(const std::string& dataDir);
    void Release();
    bool IsHeld() const { return fd_ >= 0; }
    const std::string& Error() const { return error_; }

    /// The lock file's name inside the data folder.
    static constexpr const char* FileName = "instance.lock";

private:
    int fd_ = -1;
    std::string error_;
};

} // namespace engine
