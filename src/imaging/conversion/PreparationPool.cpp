#include "imaging/conversion/PreparationPool.h"

#include <algorithm>
#include <chrono>
#include <system_error>

namespace lumeno {

namespace {
// How long a wait lasts before the event loop gets its turn.
constexpr std::chrono::milliseconds kYieldEvery{15};
}  // namespace

PreparationPool::PreparationPool(int threads) {
    for (int t = 0; t < threads; ++t) {
        try {
            threads_.emplace_back([this] { Work(); });
        } catch (const std::system_error&) {
            break;  // fewer workers then; waiting prepares what none took
        }
    }
}

PreparationPool::~PreparationPool() {
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
        queue_.clear();
    }
    work_.notify_all();
    for (std::thread& t : threads_) t.join();
}

std::shared_ptr<PreparationPool::Job> PreparationPool::Submit(std::string source, int16_t shrinkIndex, int16_t quality,
                                                              QSize previewSize) {
    auto job = std::make_shared<Job>();
    job->Source = std::move(source);
    job->ShrinkIndex = shrinkIndex;
    job->Quality = quality;
    job->PreviewSize = previewSize;
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(job);
    }
    work_.notify_one();
    return job;
}

void PreparationPool::Cancel(const std::shared_ptr<Job>& job) {
    std::lock_guard lock(mutex_);
    queue_.erase(std::remove(queue_.begin(), queue_.end(), job), queue_.end());
}

void PreparationPool::Wait(const std::shared_ptr<Job>& job, const std::function<void()>& yield) {
    std::unique_lock lock(mutex_);
    if (!job->started_ && threads_.empty()) {
        // No worker to take it: prepare it here.
        queue_.erase(std::remove(queue_.begin(), queue_.end(), job), queue_.end());
        job->started_ = true;
        lock.unlock();
        Prepare(*job);
        lock.lock();
        job->done_ = true;
        return;
    }
    while (!job->done_) {
        if (!yield) {
            done_.wait(lock);
            continue;
        }
        if (done_.wait_for(lock, kYieldEvery, [&] { return job->done_; })) break;
        lock.unlock();
        yield();
        lock.lock();
    }
}

void PreparationPool::Finish(const std::function<void()>& yield) {
    std::unique_lock lock(mutex_);
    queue_.clear();
    while (running_ > 0) {
        if (!yield) {
            done_.wait(lock);
            continue;
        }
        if (done_.wait_for(lock, kYieldEvery, [&] { return running_ == 0; })) break;
        lock.unlock();
        yield();
        lock.lock();
    }
}

void PreparationPool::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        work_.wait(lock, [&] { return closing_ || !queue_.empty(); });
        if (closing_) return;
        std::shared_ptr<Job> job = queue_.front();
        queue_.pop_front();
        job->started_ = true;
        ++running_;
        lock.unlock();
        Prepare(*job);
        lock.lock();
        job->done_ = true;
        --running_;
        done_.notify_all();
    }
}

void PreparationPool::Prepare(Job& job) {
    job.Prepared = PreparePicture(job.Source, job.ShrinkIndex, job.Quality, job.PreviewSize);
}

}  // namespace lumeno
