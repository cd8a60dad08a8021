// The conversion run: every picture of AlbumFileList becomes target folder + "PCIN" +
// number + ".jpg", numbered from AlbumNameNumber in list order, never overwriting.
// A name that exists is skipped; a picture that cannot be read, converted or written
// is skipped too; either way its number is used up, so every other picture keeps its
// own. The run raises the run counter once at its start.
//
// The pictures are prepared (decoded, resized, sampled) by a few worker threads ahead
// of time; each is checked and written in list order on the calling thread, which
// also gets every callback, so the files are exactly those of a run that takes one
// picture after the other. Target folder, size and quality are read from the album
// state again for every picture: a change takes effect from the next picture written.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QImage>
#include <QSize>

namespace lumeno {

struct ProgramState;

class ConversionRun {
public:
    struct Callbacks {
        // Before picture `index` (from 0) of `count`.
        std::function<void(int index, int count)> Progress;
        // The picture being converted, stretched to PreviewSize; not called without a size.
        std::function<void(const QImage& picture)> Preview;
        QSize PreviewSize;
        // Lets the event loop run: while a picture is still being prepared, before each
        // picture is written, and after each picture just before the stop flag is tested.
        std::function<void()> Yield;
    };

    // Failed: the picture could not be read or converted; NotWritten: the converted
    // picture could not be stored in the target folder.
    enum class Outcome { Written, Exists, Failed, NotWritten };
    struct Picture {
        std::string Source;
        std::string Target;
        Outcome Result = Outcome::Failed;
        std::string Error;
        int ErrorNumber = 0;  // of a picture that could not be prepared; 0 otherwise
    };
    struct Result {
        std::vector<Picture> Pictures;  // those taken in turn, in list order
        bool Stopped = false;           // the stop flag ended the run early
        int Count(Outcome outcome) const;
    };

    ConversionRun(ProgramState& state, Callbacks callbacks);

    // Worker threads: 0 picks one per processor, at most 4 (the default).
    void SetWorkers(int workers) { workers_ = workers; }

    Result Run();

private:
    ProgramState& state_;
    Callbacks callbacks_;
    int workers_ = 0;
};

}  // namespace lumeno
