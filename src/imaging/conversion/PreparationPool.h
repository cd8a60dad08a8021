// A few worker threads that prepare pictures of a conversion run ahead of their turn.
// The caller submits jobs and waits for each in the order it needs them.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <QSize>

#include "imaging/conversion/ConversionPicture.h"

namespace lumeno {

class PreparationPool {
public:
    struct Job {
        std::string Source;
        int16_t ShrinkIndex = 0;
        int16_t Quality = 0;
        QSize PreviewSize;
        PreparedPicture Prepared;  // valid once Wait has returned
    private:
        friend class PreparationPool;
        bool started_ = false;
        bool done_ = false;
    };

    // Starts up to `threads` workers; with none, jobs are prepared when waited for.
    explicit PreparationPool(int threads);
    // Drops the jobs not started and waits for the others.
    ~PreparationPool();
    PreparationPool(const PreparationPool&) = delete;
    PreparationPool& operator=(const PreparationPool&) = delete;

    std::shared_ptr<Job> Submit(std::string source, int16_t shrinkIndex, int16_t quality, QSize previewSize);
    // Forgets a job: dropped when not started, its result thrown away otherwise.
    void Cancel(const std::shared_ptr<Job>& job);
    // Returns once `job` is prepared. With a yield, calls it every few milliseconds meanwhile.
    void Wait(const std::shared_ptr<Job>& job, const std::function<void()>& yield);
    // Drops the jobs not started and waits for the running ones, yielding meanwhile.
    void Finish(const std::function<void()>& yield);

private:
    void Work();
    static void Prepare(Job& job);

    std::mutex mutex_;
    std::condition_variable work_;
    std::condition_variable done_;
    std::deque<std::shared_ptr<Job>> queue_;
    int running_ = 0;
    bool closing_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace lumeno
