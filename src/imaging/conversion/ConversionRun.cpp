#include "imaging/conversion/ConversionRun.h"

#include <QThread>
#include <algorithm>
#include <cstdio>
#include <new>

#include "core/ProgramState.h"
#include "core/Settings.h"
#include "imaging/ImagingError.h"
#include "imaging/conversion/ConversionNames.h"
#include "imaging/conversion/PreparationPool.h"
#include "platform/FileHelpers.h"
#include "platform/SafeWrite.h"

namespace lumeno {

namespace {

// At most this many pictures are prepared at once: each holds a decoded picture, and
// the program shares the machine with whatever else runs.
constexpr int kMostWorkers = 4;

int WorkerCount(int asked, int pictures) {
    const int workers = asked > 0 ? asked : std::min(kMostWorkers, QThread::idealThreadCount());
    return std::clamp(std::min(workers, pictures), 1, kMostWorkers);
}

// What a prepared picture depends on.
struct Preparation {
    int16_t ShrinkIndex = 0;
    int16_t Quality = 0;
    bool operator==(const Preparation&) const = default;
};

Preparation CurrentPreparation(const AlbumState& album) { return {album.AlbumShrinkIndex, album.AlbumJpegQuality}; }

}  // namespace

int ConversionRun::Result::Count(Outcome outcome) const {
    return int(std::count_if(Pictures.begin(), Pictures.end(), [&](const Picture& p) { return p.Result == outcome; }));
}

ConversionRun::ConversionRun(ProgramState& state, Callbacks callbacks)
    : state_(state), callbacks_(std::move(callbacks)) {}

ConversionRun::Result ConversionRun::Run() {
    AlbumState& album = state_.Album;
    // The run's own copies: the count and list taken now, the start number as typed.
    const int count = std::clamp<int>(album.AlbumFileCount, 0, int(album.AlbumFileList.size()));
    const std::vector<std::string> files(album.AlbumFileList.begin(), album.AlbumFileList.begin() + count);
    std::string number = album.AlbumNameNumber;

    state_.AlbumRunCount = RaiseCounter(state_, settings::kDebug, settings::kBackupDebugCount);
    // Pictures half-written by a run that was killed never got their names; drop them.
    RemoveWriteTemporaries(album.AlbumTargetDir, kAlbumNamePrefix);

    const Callbacks& cb = callbacks_;
    const QSize previewSize = cb.Preview ? cb.PreviewSize : QSize();
    auto yield = [&] {
        if (cb.Yield) cb.Yield();
    };

    Result result;
    const int ahead = WorkerCount(workers_, count);
    PreparationPool pool(count > 0 ? ahead : 0);
    std::vector<std::shared_ptr<PreparationPool::Job>> jobs(static_cast<size_t>(count));
    std::vector<Preparation> prepared(static_cast<size_t>(count));
    int submitted = 0;                     // pictures [0, submitted) were looked at for preparing ahead
    std::string submittedNumber = number;  // the number of picture `submitted`

    for (int i = 0; i < count; ++i) {
        if (cb.Progress) cb.Progress(i, count);
        const Preparation now = CurrentPreparation(album);
        const std::string targetDir = album.AlbumTargetDir;

        // Keep the workers busy with the next pictures, as things stand now; a picture
        // whose name is taken is not prepared unless the name is free at its turn.
        for (; submitted < std::min(count, i + 1 + ahead); ++submitted) {
            const size_t k = size_t(submitted);
            if (!NameExists(AlbumTargetName(targetDir, submittedNumber))) {
                jobs[k] = pool.Submit(files[k], now.ShrinkIndex, now.Quality, previewSize);
                prepared[k] = now;
            }
            submittedNumber = NextNameNumber(submittedNumber);
        }

        Picture picture{files[size_t(i)], AlbumTargetName(targetDir, number), Outcome::Failed, {}};
        auto& job = jobs[size_t(i)];
        if (NameExists(picture.Target)) {
            picture.Result = Outcome::Exists;
            if (job) pool.Cancel(job);
        } else {
            if (job && !(prepared[size_t(i)] == now)) {
                pool.Cancel(job);  // size or quality changed since: prepare it again
                job.reset();
            }
            if (!job) job = pool.Submit(files[size_t(i)], now.ShrinkIndex, now.Quality, previewSize);
            pool.Wait(job, cb.Yield);
            PreparedPicture ready = std::move(job->Prepared);
            if (cb.Preview && !ready.Preview.isNull()) cb.Preview(ready.Preview);
            if (!ready.Jpeg) {
                picture.Error = ready.Error;
                picture.ErrorNumber = ready.ErrorNumber;
            } else {
                yield();
                try {
                    picture.Result = ready.Jpeg->SaveFile(picture.Target) == 0 ? Outcome::Written : Outcome::Exists;
                } catch (const ImagingError& e) {
                    // Past the encoder's own errors, what fails here is the file system.
                    if (e.Number() != imaging_error::kMisuse) picture.Result = Outcome::NotWritten;
                    picture.Error = ErrorDescription(e.Number(), e.what());
                } catch (const std::bad_alloc&) {
                    picture.Error = ErrorDescription(imaging_error::kOutOfMemory, "Out of memory: " + picture.Target);
                } catch (const std::exception& e) {
                    picture.Error = e.what();
                }
            }
        }
        job.reset();
        result.Pictures.push_back(std::move(picture));
        number = NextNameNumber(number);
        yield();
        if (album.AlbumStopRequested) {
            album.AlbumStopRequested = false;
            result.Stopped = true;
            break;
        }
    }
    pool.Finish(cb.Yield);

    const std::string work = state_.ProgramPath("temp.bmp");
    if (FileExists(work)) std::remove(work.c_str());
    return result;
}

}  // namespace lumeno
