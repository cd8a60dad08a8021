// The preparation pool's memory budget: pictures whose preparation is large take turns,
// ordinary ones are still prepared side by side, and the cost of a picture is judged
// from its header as it will be decoded.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "imaging/conversion/ConversionPicture.h"
#include "imaging/conversion/PreparationPool.h"
#include "support/FlatJpeg.h"

namespace lumeno::test {
namespace {

using namespace std::chrono_literals;

// Preparation steps that cost what a job's name says ("large..." or "small...") and
// record which jobs were being prepared at the same time.
class Recorder {
public:
    static constexpr int64_t kLarge = 300, kSmall = 100;

    // Each preparation stays until `together` jobs have been prepared at once or `hold` has
    // passed, so that whatever the budget lets run side by side does.
    Recorder(int together, std::chrono::milliseconds hold) : together_(together), hold_(hold) {}

    PreparationPool::Steps Steps() {
        return {[](const PreparationPool::Job& job) { return IsLarge(job) ? kLarge : kSmall; },
                [this](const PreparationPool::Job& job) { return Prepare(job); }};
    }

    int MostAtOnce() const { return most_; }
    bool LargeShared() const { return largeShared_; }
    std::vector<std::string> Prepared() const { return prepared_; }

private:
    static bool IsLarge(const PreparationPool::Job& job) { return job.Source.starts_with("large"); }

    PreparedPicture Prepare(const PreparationPool::Job& job) {
        std::unique_lock lock(mutex_);
        const bool large = IsLarge(job);
        ++running_, large_ += large;
        prepared_.push_back(job.Source);
        most_ = std::max(most_, running_);
        changed_.notify_all();
        changed_.wait_for(lock, hold_, [&] { return most_ >= together_; });
        largeShared_ = largeShared_ || (large_ > 0 && running_ > 1);
        --running_, large_ -= large;
        changed_.notify_all();
        return {};
    }

    const int together_;
    const std::chrono::milliseconds hold_;
    std::mutex mutex_;
    std::condition_variable changed_;
    int running_ = 0, large_ = 0, most_ = 0;
    bool largeShared_ = false;
    std::vector<std::string> prepared_;
};

void RunAll(PreparationPool& pool, const std::vector<std::string>& sources) {
    std::vector<std::shared_ptr<PreparationPool::Job>> jobs;
    for (const std::string& source : sources) jobs.push_back(pool.Submit(source, 0, 80, {}));
    for (const auto& job : jobs) pool.Wait(job, {});
    pool.Finish({});
}

TEST(PreparationPool, PicturesBeyondTheBudgetArePreparedOneAtATime) {
    // Room for two small jobs, or one large one (which alone exceeds the budget).
    Recorder recorder(99, 30ms);
    PreparationPool pool(4, 2 * Recorder::kSmall + 50, recorder.Steps());
    const std::vector<std::string> sources{"large1", "small1", "small2", "small3", "large2", "large3", "small4"};
    RunAll(pool, sources);
    EXPECT_FALSE(recorder.LargeShared());
    EXPECT_LE(recorder.MostAtOnce(), 2);
    std::vector<std::string> prepared = recorder.Prepared(), expected = sources;
    std::sort(prepared.begin(), prepared.end()), std::sort(expected.begin(), expected.end());
    EXPECT_EQ(prepared, expected);  // every job was prepared, large or not
}

TEST(PreparationPool, OrdinaryPicturesArePreparedSideBySide) {
    // Each preparation waits for all four to be under way: a pool that took them one by
    // one would let each wait out its hold and record one at a time.
    Recorder recorder(4, 10s);
    PreparationPool pool(4, kPreparationBudget, recorder.Steps());
    RunAll(pool, {"small1", "small2", "small3", "small4"});
    EXPECT_EQ(recorder.MostAtOnce(), 4);
}

TEST(PreparationPool, AJobCancelledWhileWaitingForRoomIsNotPrepared) {
    std::mutex mutex;
    std::condition_variable changed;
    bool firstStarted = false, release = false;
    std::vector<std::string> prepared;
    PreparationPool::Steps steps{[](const PreparationPool::Job&) { return int64_t(1000); },
                                 [&](const PreparationPool::Job& job) {
                                     std::unique_lock lock(mutex);
                                     prepared.push_back(job.Source);
                                     firstStarted = true;
                                     changed.notify_all();
                                     changed.wait(lock, [&] { return release; });
                                     return PreparedPicture{};
                                 }};
    PreparationPool pool(2, 500, steps);
    const auto first = pool.Submit("large1", 0, 80, {});
    const auto second = pool.Submit("large2", 0, 80, {});
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return firstStarted; });
    }
    pool.Cancel(second);
    {
        std::lock_guard lock(mutex);
        release = true;
    }
    changed.notify_all();
    pool.Wait(first, {});
    pool.Finish({});
    EXPECT_EQ(prepared, std::vector<std::string>{"large1"});
}

TEST(PreparationCost, FollowsTheSizeThePictureIsDecodedAt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string big = dir.filePath("big.jpg").toStdString(), photo = dir.filePath("photo.jpg").toStdString(),
                      vast = dir.filePath("vast.jpg").toStdString();
    // Headers are all that is read: the scans may stop short.
    ASSERT_TRUE(WriteFlatJpeg(big, 15000, 10000, 16));
    ASSERT_TRUE(WriteFlatJpeg(photo, 6000, 4000, 16));
    ASSERT_TRUE(WriteFlatJpeg(vast, 65000, 65000, 16));

    // 150 megapixels kept at their size: the 32-bit decode and the 24-bit raster.
    EXPECT_EQ(PreparationCost(big, 0), int64_t(15000) * 10000 * (4 + 3));
    EXPECT_GT(PreparationCost(big, 0), kPreparationBudget);
    // Made 1280x960, it is decoded at an eighth (1875x1250; raster rows padded to 4 bytes).
    EXPECT_EQ(PreparationCost(big, 3), int64_t(1250) * (1875 * 4 + 5628) + int64_t(1280) * 960 * 3);
    // Four photos of 24 megapixels kept at their size fit at once.
    EXPECT_LE(4 * PreparationCost(photo, 0), kPreparationBudget);
    // Refused before anything is decoded, or nothing to decode: no cost.
    EXPECT_EQ(PreparationCost(vast, 0), 0);
    EXPECT_EQ(PreparationCost(dir.filePath("missing.jpg").toStdString(), 0), 0);
}

}  // namespace
}  // namespace lumeno::test
