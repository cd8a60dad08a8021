// Reads of a FIFO that must not wait on it. Should a read still run after a generous
// deadline, the watchdog opens the FIFO for writing again and again (each open and
// close lets a reader waiting on it go on), so a fault fails the test instead of
// hanging it.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "support/FileNodes.h"

namespace lumeno::test {

class FifoWatchdog {
public:
    explicit FifoWatchdog(std::string fifo, std::chrono::seconds deadline = std::chrono::seconds(20))
        : fifo_(std::move(fifo)), thread_([this, deadline] { Watch(deadline); }) {}
    ~FifoWatchdog() { Stop(); }
    FifoWatchdog(const FifoWatchdog&) = delete;
    FifoWatchdog& operator=(const FifoWatchdog&) = delete;

    // Ends the watch: true when nothing had to be let go.
    bool Stop() {
        {
            std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
        return !released_;
    }

private:
    void Watch(std::chrono::seconds deadline) {
        std::unique_lock lock(mutex_);
        if (wake_.wait_for(lock, deadline, [this] { return stopped_; })) return;
        while (!stopped_) {
            released_ = true;
            if (const int fd = ::open(fifo_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); fd >= 0) ::close(fd);
            wake_.wait_for(lock, std::chrono::milliseconds(20), [this] { return stopped_; });
        }
    }

    std::string fifo_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopped_ = false, released_ = false;
    std::thread thread_;
};

}  // namespace lumeno::test
