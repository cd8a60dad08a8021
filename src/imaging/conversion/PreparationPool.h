// A few worker threads that prepare pictures of a conversion run ahead of their turn.
// The caller submits jobs and waits for each in the order it needs them.
//
// Preparing a picture holds its decoded picture and a raster of it at once, which for a
// photo of 150 megapixels kept at its size is about 1 GB. So each job reserves its
// expected cost (judged from the file's header) from a memory budget before it starts
// and gives it back when it is prepared; jobs start in the order they were taken, each
// once its cost fits. A job that alone exceeds the budget still runs, but alone.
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

// Room for four 24-megapixel photos kept at their size (168 MiB each) to be prepared at
// once; two of 48 megapixels; one of 115 megapixels or more (7 bytes a pixel), alone.
inline constexpr int64_t kPreparationBudget = int64_t(768) << 20;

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
        bool cancelled_ = false;
    };

    // What preparing a job takes: its expected cost in bytes, and the work itself
    // (PreparationCost and PreparePicture unless given).
    struct Steps {
        std::function<int64_t(const Job&)> Cost;
        std::function<PreparedPicture(const Job&)> Prepare;
    };

    // Starts up to `threads` workers; with none, jobs are prepared when waited for.
    explicit PreparationPool(int threads, int64_t budget = kPreparationBudget, Steps steps = {});
    // Drops the jobs not started and waits for the others.
    ~PreparationPool();
    PreparationPool(const PreparationPool&) = delete;
    PreparationPool& operator=(const PreparationPool&) = delete;

    std::shared_ptr<Job> Submit(std::string source, int16_t shrinkIndex, int16_t quality, QSize previewSize);
    // Forgets a job: dropped when not yet preparing, its result thrown away otherwise.
    void Cancel(const std::shared_ptr<Job>& job);
    // Returns once `job` is prepared. With a yield, calls it every few milliseconds meanwhile.
    void Wait(const std::shared_ptr<Job>& job, const std::function<void()>& yield);
    // Drops the jobs not yet preparing (also those waiting for room) and waits for the
    // others, yielding meanwhile. The pool takes no more work after it.
    void Finish(const std::function<void()>& yield);

private:
    void Work();
    // Waits until the job with `ticket` is next in line and `cost` fits the budget, then
    // reserves it; false when the pool closes or the job was cancelled meanwhile.
    bool Reserve(std::unique_lock<std::mutex>& lock, const Job& job, uint64_t ticket, int64_t cost);
    void Prepare(Job& job);

    const int64_t budget_;
    Steps steps_;
    std::mutex mutex_;
    std::condition_variable work_;
    std::condition_variable done_;
    std::condition_variable room_;
    std::deque<std::shared_ptr<Job>> queue_;
    int running_ = 0;
    int64_t reserved_ = 0;
    int reservations_ = 0;
    uint64_t nextTicket_ = 0;  // given to the next job a worker takes
    uint64_t nextGrant_ = 0;   // the ticket whose turn it is to reserve
    bool closing_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace lumeno
