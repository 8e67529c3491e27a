/*
 * Opens a lock file in the data folder and holds a non-blocking exclusive flock on it for as long
 * as the descriptor stays open.
 */
#include "engine/storage/InstanceLock.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

bool InstanceLock::Acquire(const std::string& dataDir) {
    Release();
    std::string path = dataDir + "/" + FileName;
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        error_ = fmt::format("cannot open the lock file '{}': {}", path, std::strerror(errno));
        return false;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        // Closing the descriptor may change errno, so the reason is saved first.
        int reason = errno;
        ::close(fd_);
        fd_ = -1;
        error_ = reason == EWOULDBLOCK
                     ? fmt::format("another copy of the game is already using the data folder '{}'", dataDir)
                     : fmt::format("cannot lock '{}': {}", path, std::strerror(reason));
        return false;
    }
    error_.clear();
    return true;
}

void InstanceLock::Release() {
    // Closing the descriptor drops the lock; the file itself stays. Resetting to -1 makes a second
    // call harmless.
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

} // namespace engine
