/*
 * Prepares pictures on worker threads that take submitted jobs from one shared queue in submit
 * order, with all shared state guarded by mutex_. A worker takes the front job, gets a ticket
 * under the lock and estimates the cost without it. Reserve then holds the job until its ticket is
 * next and its cost fits the budget. Wait and Finish sleep on done_, and with a yield they wake
 * every kYieldEvery to run it. room_ wakes jobs waiting to reserve whenever budget is freed or a
 * turn passes.
 */
#include "imaging/conversion/PreparationPool.h"

#include <algorithm>
#include <chrono>
#include <system_error>

namespace lumeno {

namespace {
// How long a wait lasts before the event loop gets its turn.
constexpr std::chrono::milliseconds kYieldEvery{15};
}  // namespace

PreparationPool::PreparationPool(int threads, int64_t budget, Steps steps) : budget_(budget), steps_(std::move(steps)) {
    // Each step left empty in `steps` falls back to the header-based estimate or the real
    // preparation, fed from the job's own fields.
    if (!steps_.Cost) steps_.Cost = [](const Job& job) { return PreparationCost(job.Source, job.ShrinkIndex); };
    if (!steps_.Prepare)
        steps_.Prepare = [](const Job& job) {
            return PreparePicture(job.Source, job.ShrinkIndex, job.Quality, job.PreviewSize);
        };
    for (int t = 0; t < threads; ++t) {
        // std::thread throws system_error when no further thread can be started.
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
        // Set under the lock, so no worker takes a job afterwards. Workers in Reserve see closing_
        // and return unprepared, and those already preparing finish before join returns.
        closing_ = true;
        queue_.clear();
    }
    work_.notify_all();
    room_.notify_all();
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
    {
        std::lock_guard lock(mutex_);
        // Removing it from the queue drops a job no worker took. cancelled_ makes a job waiting in
        // Reserve pass its turn without reserving, and a job already preparing still runs to its
        // end.
        queue_.erase(std::remove(queue_.begin(), queue_.end(), job), queue_.end());
        job->cancelled_ = true;
    }
    room_.notify_all();
}

void PreparationPool::Wait(const std::shared_ptr<Job>& job, const std::function<void()>& yield) {
    std::unique_lock lock(mutex_);
    // Only with no workers at all is the queue never taken from, so the job is removed from it and
    // prepared here, outside the lock.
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
        // Each wait lasts at most kYieldEvery. yield runs with the mutex released, so it can
        // itself call Submit or Cancel.
        if (done_.wait_for(lock, kYieldEvery, [&] { return job->done_; })) break;
        lock.unlock();
        yield();
        lock.lock();
    }
}

void PreparationPool::Finish(const std::function<void()>& yield) {
    std::unique_lock lock(mutex_);
    // Jobs still waiting for room are dropped as well; the pool takes no more work.
    closing_ = true;
    queue_.clear();
    // Wakes every worker in Reserve so it ends unprepared; running_ then counts only jobs being
    // prepared.
    room_.notify_all();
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
        // Tickets follow the order jobs leave the queue, so reservations keep submit order
        // although estimates finish in any order.
        const uint64_t ticket = nextTicket_++;
        lock.unlock();
        int64_t cost = 0;
        try {
            // A negative estimate is clamped to 0 so it cannot free budget.
            cost = std::max<int64_t>(0, steps_.Cost(*job));
        } catch (...) {
            cost = 0;  // the preparation itself then reports what is wrong
        }
        lock.lock();
        // When Reserve refuses, the job is still marked done, unprepared.
        if (Reserve(lock, *job, ticket, cost)) {
            lock.unlock();
            Prepare(*job);
            lock.lock();
            reserved_ -= cost;
            --reservations_;
            // A release may let the waiting job whose turn it is fit now.
            room_.notify_all();
        }
        // done_ is set for every taken job, prepared or not, so Wait never sleeps forever on one.
        job->done_ = true;
        --running_;
        done_.notify_all();
    }
}

bool PreparationPool::Reserve(std::unique_lock<std::mutex>& lock, const Job& job, uint64_t ticket, int64_t cost) {
    // Only the ticket whose turn it is may reserve, so a cheap job cannot overtake one waiting for
    // room. With 700 MiB of 768 reserved, a 100 MiB job waits until reserved_ drops to 668 MiB.
    room_.wait(lock, [&] {
        if (closing_) return true;
        if (ticket != nextGrant_) return false;
        return job.cancelled_ || reservations_ == 0 || reserved_ + cost <= budget_;
    });
    if (closing_) return false;
    ++nextGrant_;  // the next job in line may try now
    // All are woken because any sleeping worker may hold the next ticket.
    room_.notify_all();
    if (job.cancelled_) return false;
    reserved_ += cost;
    ++reservations_;
    return true;
}

void PreparationPool::Prepare(Job& job) { job.Prepared = steps_.Prepare(job); }

}  // namespace lumeno
