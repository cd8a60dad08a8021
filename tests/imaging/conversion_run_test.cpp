// The conversion run, headless: names and numbering, skipping, failures, counters,
// stop, settings that change during a run, and the bad input a folder can hold.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <csignal>

#include "ConversionFixtures.h"
#include "core/Settings.h"
#include "imaging/conversion/ConversionNames.h"
#include "imaging/conversion/ConversionRun.h"
#include "imaging/conversion/ConversionTexts.h"
#include "support/BmpHeaders.h"
#include "support/FifoWatchdog.h"
#include "support/WriteFaults.h"

namespace lumeno::test {
namespace {

using Outcome = ConversionRun::Outcome;

// Each Run lists the source folder again, so pictures added between runs are picked up. Settings
// changed in state carry over from one run to the next within a test.
class ConversionRunTest : public ConversionFolders {
protected:
    // Pictures p0.jpg, p1.jpg, ... (small, so the runs stay quick).
    void AddPictures(int count, int width = 96, int height = 64) {
        for (int i = 0; i < count; ++i)
            SaveJpeg(PhotoLike(width, height, i + 1), Source("p" + std::to_string(i) + ".jpg"));
    }
    // ListAlbumFiles keeps only the .jpg files, in any case, sorted by name.
    void List() { ListAlbumFiles(state.Album, Path("source")); }

    ConversionRun::Result Run(ConversionRun::Callbacks callbacks = {}, int workers = 0) {
        List();
        ConversionRun run(state, std::move(callbacks));
        // Zero workers leaves the choice to the run; the worker test sets 1 and 4 explicitly.
        run.SetWorkers(workers);
        return run.Run();
    }

    std::vector<Outcome> Outcomes(const ConversionRun::Result& result) {
        std::vector<Outcome> out;
        for (const auto& p : result.Pictures) out.push_back(p.Result);
        return out;
    }
};

// Names come from the start number counted up once per picture. For 9998 this gives 9998, 9999 and
// 10000. For abcd it gives abcd, then 0001 and 0002. TargetNames sorts by name, so PCIN10000 comes
// before PCIN9998.
TEST_F(ConversionRunTest, PicturesAreNumberedFromTheStartNumberInListOrder) {
    const struct {
        const char* start;
        std::vector<std::string> names;
    } cases[] = {
        {"0000", {"PCIN0000.jpg", "PCIN0001.jpg", "PCIN0002.jpg"}},
        {"9998", {"PCIN10000.jpg", "PCIN9998.jpg", "PCIN9999.jpg"}},
        {"abcd", {"PCIN0001.jpg", "PCIN0002.jpg", "PCINabcd.jpg"}},
    };
    AddPictures(3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        // Emptied between cases so that names left by the case before are not met as existing
        // ones.
        ClearTarget();
        state.Album.AlbumNameNumber = c.start;
        const ConversionRun::Result result = Run();
        EXPECT_EQ(Outcomes(result), std::vector<Outcome>(3, Outcome::Written));
        EXPECT_EQ(TargetNames(), c.names);
        ASSERT_EQ(result.Pictures.size(), 3u);
        EXPECT_EQ(result.Pictures[0].Source, Source("p0.jpg"));
        EXPECT_EQ(result.Pictures[0].Target, Target("PCIN" + std::string(c.start) + ".jpg"));
        ExpectEveryTargetDecodes();
    }
}

TEST_F(ConversionRunTest, SizeIndexGivesExactlyThatSizeWhateverTheShape) {
    // 3000x2000 and 2000x3000 both become 320x240; the original size stays at index 0.
    SaveJpeg(PhotoLike(3000, 2000), Source("a_wide.jpg"));
    SaveJpeg(PhotoLike(2000, 3000), Source("b_tall.jpg"));
    SaveJpeg(PhotoLike(333, 251), Source("c_odd.jpg"));
    // Index 1 is 320x240 and index 2, as the settings test shows, 640x480.
    state.Album.AlbumShrinkIndex = 1;
    EXPECT_EQ(Run().Count(Outcome::Written), 3);
    for (const char* name : {"PCIN0000.jpg", "PCIN0001.jpg", "PCIN0002.jpg"})
        EXPECT_EQ(PictureSize(Target(name)), QSize(320, 240));

    state.Album.AlbumShrinkIndex = 0;
    // A new start number keeps this run clear of the three names the first run left in the target
    // folder.
    state.Album.AlbumNameNumber = "0100";
    EXPECT_EQ(Run().Count(Outcome::Written), 3);
    EXPECT_EQ(PictureSize(Target("PCIN0100.jpg")), QSize(3000, 2000));
    EXPECT_EQ(PictureSize(Target("PCIN0101.jpg")), QSize(2000, 3000));
    EXPECT_EQ(PictureSize(Target("PCIN0102.jpg")), QSize(333, 251));
    ExpectEveryTargetDecodes();
}

// Picture 1 meets a file and picture 2 a folder. Both are skipped, yet picture 3 still gets
// PCIN0003, so every picture keeps the number of its place in the list.
TEST_F(ConversionRunTest, ExistingNamesAreNeverOverwrittenAndUseUpTheirNumber) {
    AddPictures(4);
    WriteFile(Target("PCIN0001.jpg"), "mine");
    // A folder in the way counts as taken, just as a file does.
    MakeFolder(Target("PCIN0002.jpg"));  // a folder in the way
    const ConversionRun::Result result = Run();
    EXPECT_EQ(Outcomes(result),
              (std::vector<Outcome>{Outcome::Written, Outcome::Exists, Outcome::Exists, Outcome::Written}));
    EXPECT_EQ(ReadFile(Target("PCIN0001.jpg")), "mine");
    EXPECT_TRUE(DjpegStrictAccepts(Target("PCIN0000.jpg")));
    EXPECT_TRUE(DjpegStrictAccepts(Target("PCIN0003.jpg")));
    EXPECT_FALSE(result.Stopped);
}

TEST_F(ConversionRunTest, NameThatAppearsDuringTheRunIsSkippedWithoutShiftingTheOthers) {
    AddPictures(4);
    ConversionRun::Callbacks callbacks;
    // Progress for picture 1 comes before picture 2 is written, so the name appears only after the
    // run has started. The check therefore has to happen when each picture is written.
    callbacks.Progress = [&](int index, int) {
        if (index == 1) WriteFile(Target("PCIN0002.jpg"), "late");
    };
    const ConversionRun::Result result = Run(std::move(callbacks));
    EXPECT_EQ(Outcomes(result),
              (std::vector<Outcome>{Outcome::Written, Outcome::Written, Outcome::Exists, Outcome::Written}));
    EXPECT_EQ(ReadFile(Target("PCIN0002.jpg")), "late");
    EXPECT_EQ(TargetNames(),
              (std::vector<std::string>{"PCIN0000.jpg", "PCIN0001.jpg", "PCIN0002.jpg", "PCIN0003.jpg"}));
}

TEST_F(ConversionRunTest, BadPicturesAreSkippedTheirNumberUsedAndTheRunGoesOn) {
    SaveJpeg(PhotoLike(64, 48), Source("a_good.jpg"));
    // Read by content, so a PNG under a .jpg name is still converted.
    QImage(PhotoLike(64, 48)).save(QString::fromStdString(Source("b_png.jpg")), "PNG");  // a picture, not a JPEG
    WriteFile(Source("c_text.jpg"), "this is no picture at all");
    WriteFile(Source("d_empty.jpg"), "");
    std::string cut = ReadFile(Source("a_good.jpg"));
    WriteFile(Source("e_cut.jpg"), cut.substr(0, 40));  // stops inside its headers
    // A header claiming 65535x65535 pixels: too large to decode, refused quickly.
    std::string huge = cut;
    // This is the baseline start-of-frame marker that Qt's JPEG writer emits. The ASSERT stops the
    // test if the marker is not found.
    const size_t sof = huge.find("\xFF\xC0");
    ASSERT_NE(sof, std::string::npos);
    // After the marker come two bytes of length and one of precision. The bytes at offsets 5 to 8
    // are then the height and the width, two big-endian bytes each, so all four set to 0xFF claim
    // 65535x65535.
    huge[sof + 5] = huge[sof + 6] = huge[sof + 7] = huge[sof + 8] = '\xFF';
    WriteFile(Source("f_huge.jpg"), huge);
    SaveJpeg(PhotoLike(64, 48, 3), Source("g_good.jpg"));

    // Both the original size and a nonzero size index must give the same outcomes and the same
    // names.
    for (int16_t size : {0, 3}) {
        SCOPED_TRACE(size);
        ClearTarget();
        state.Album.AlbumShrinkIndex = size;
        const ConversionRun::Result result = Run();
        // The list is sorted by name, so a_good to g_good take numbers 0 to 6. Only 0, 1 and 6 are
        // written.
        EXPECT_EQ(Outcomes(result),
                  (std::vector<Outcome>{Outcome::Written, Outcome::Written, Outcome::Failed, Outcome::Failed,
                                        Outcome::Failed, Outcome::Failed, Outcome::Written}));
        for (const auto& p : result.Pictures) {
            if (p.Result == Outcome::Failed) {
                EXPECT_FALSE(p.Error.empty()) << p.Source;
            }
        }
        // Nothing is left where a picture failed: no empty or truncated file.
        EXPECT_EQ(TargetNames(), (std::vector<std::string>{"PCIN0000.jpg", "PCIN0001.jpg", "PCIN0006.jpg"}));
        ExpectEveryTargetDecodes();
    }
}

TEST_F(ConversionRunTest, BmpPicturesBeyondTheBoundAreNamedTooLarge) {
    AddPictures(1);
    std::vector<std::string> tooLarge;
    // Only the entries marked too large are written, so with p0.jpg the run holds six pictures.
    for (const ClaimedBmp& bmp : ClaimedBmps()) {
        if (!bmp.tooLarge) continue;
        tooLarge.push_back(bmp.name + ".jpg");  // the conversion takes what ends in .jpg, read by content
        WriteFile(Source(tooLarge.back()), bmp.bytes);
    }
    List();
    const ConversionRun::Result result = ConversionRun(state, {}).Run();
    ASSERT_EQ(result.Pictures.size(), 6u);
    EXPECT_EQ(result.Count(Outcome::Written), 1);
    // The listing sorts by name, so sorting the names gives the order in which the text names
    // them.
    std::sort(tooLarge.begin(), tooLarge.end());  // in list order
    std::string listed;
    for (const std::string& name : tooLarge) listed += (listed.empty() ? "" : ", ") + name;
    // CRLF line breaks, the count, then the names joined by ", ".
    EXPECT_EQ(ConversionProblemsText(result, "uk"),
              "\r\n5 picture(s) are too large (more than 268 megapixels) and were skipped:\r\n" + listed + "\r\n");
}

TEST_F(ConversionRunTest, AFifoIsNotListedAndOneInAPicturesPlaceFailsWithoutWaiting) {
    AddPictures(1);
    const std::string fifo = Path("pipe.jpg");
    ASSERT_TRUE(MakeFifo(fifo));
    // A link named like a picture that leads to the FIFO. The assertion below shows the listing
    // leaves it out.
    ASSERT_TRUE(QFile::link(QString::fromStdString(fifo), QString::fromStdString(Source("q_pipe.jpg"))));
    List();
    ASSERT_EQ(state.Album.AlbumFileList, std::vector<std::string>{Source("p0.jpg")});
    // Put in its place after the listing.
    state.Album.AlbumFileList.push_back(fifo);
    // The count is kept equal to the list's length because the list was extended by hand.
    state.Album.AlbumFileCount = 2;

    FifoWatchdog watch(fifo);
    const ConversionRun::Result result = ConversionRun(state, {}).Run();
    EXPECT_TRUE(watch.Stop()) << "the conversion waited on the FIFO";
    EXPECT_EQ(Outcomes(result), (std::vector<Outcome>{Outcome::Written, Outcome::Failed}));
    // This is the same number the picture test expects for a missing file.
    EXPECT_EQ(result.Pictures[1].ErrorNumber, 53);
    // Only the file name appears in the text, not its folder.
    EXPECT_EQ(ConversionProblemsText(result, "uk"),
              "\r\n1 picture(s) could not be read or converted and were skipped:\r\npipe.jpg\r\n");
}

TEST_F(ConversionRunTest, UnwritableTargetFolderFailsEveryPictureWithoutEndingTheRun) {
    AddPictures(2);
    // The folder does not exist. Each picture fails on its own, and its error names the file that
    // could not be written.
    state.Album.AlbumTargetDir = Path("no such folder") + "/";
    const ConversionRun::Result result = Run();
    EXPECT_EQ(Outcomes(result), std::vector<Outcome>(2, Outcome::NotWritten));
    EXPECT_NE(result.Pictures[0].Error.find("PCIN0000.jpg"), std::string::npos) << result.Pictures[0].Error;
    if (geteuid() != 0) {  // permissions do not hold for root
        state.Album.AlbumTargetDir = Target("");
        // Read and enter only, so no file can be created in it.
        QFile::setPermissions(QString::fromStdString(Path("target")), QFile::ReadOwner | QFile::ExeOwner);
        EXPECT_EQ(Outcomes(Run()), std::vector<Outcome>(2, Outcome::NotWritten));
        // Write permission is restored so that the folder can be listed and the temporary folder
        // removed.
        QFile::setPermissions(QString::fromStdString(Path("target")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // A refused write leaves no file behind.
        EXPECT_TRUE(TargetNames().empty());
    }
}

TEST_F(ConversionRunTest, EveryRunRaisesTheRunCounterOnceEvenWithoutPictures) {
    EXPECT_EQ(Run().Pictures.size(), 0u);  // empty source folder
    EXPECT_EQ(state.AlbumRunCount, 1);
    EXPECT_EQ(state.ReadIni(settings::kDebug, settings::kBackupDebugCount), "1");

    // The stored value has a leading space, yet it still reads as 41. The run adds one and stores
    // 42 without the space.
    state.WriteIni(settings::kDebug, settings::kBackupDebugCount, " 41");
    state.AlbumRunCount = 7;  // the stored value counts, not the one held
    AddPictures(2);
    Run();
    EXPECT_EQ(state.AlbumRunCount, 42);
    EXPECT_EQ(state.ReadIni(settings::kDebug, settings::kBackupDebugCount), "42");
}

TEST_F(ConversionRunTest, RunCounterStaysAt32767) {
    // Both a stored 32767 and a stored 99999 end at 32767, so the counter neither wraps nor goes
    // past that value.
    for (const char* stored : {" 32767", " 99999"}) {
        state.WriteIni(settings::kDebug, settings::kBackupDebugCount, stored);
        Run();
        EXPECT_EQ(state.AlbumRunCount, 32767) << stored;
        EXPECT_EQ(state.ReadIni(settings::kDebug, settings::kBackupDebugCount), "32767") << stored;
    }
}

TEST_F(ConversionRunTest, StopEndsTheRunAfterThePictureUnderWay) {
    AddPictures(10);
    std::vector<int> progress;
    ConversionRun::Callbacks callbacks;
    callbacks.Progress = [&](int index, int count) {
        progress.push_back(index);
        EXPECT_EQ(count, 10);
        // Pictures 0 to 2 are still written; no Progress call follows for picture 3.
        if (index == 2) state.Album.AlbumStopRequested = true;  // pressed during the third picture
    };
    int yields = 0;
    callbacks.Yield = [&] { ++yields; };
    const ConversionRun::Result result = Run(std::move(callbacks));
    EXPECT_TRUE(result.Stopped);
    // The run clears the request, so the next run starts without it.
    EXPECT_FALSE(state.Album.AlbumStopRequested);
    EXPECT_EQ(progress, (std::vector<int>{0, 1, 2}));
    // A Yield before writing and another after each picture: three pictures give at least six.
    EXPECT_GE(yields, 6);  // before writing and after each picture
    EXPECT_EQ(TargetNames(), (std::vector<std::string>{"PCIN0000.jpg", "PCIN0001.jpg", "PCIN0002.jpg"}));
    ExpectEveryTargetDecodes();
}

// The sources are 700x500, so every size index resizes them.
TEST_F(ConversionRunTest, TargetSizeAndQualityAreTakenAfreshForEveryPicture) {
    AddPictures(4, 700, 500);
    state.Album.AlbumShrinkIndex = 1;
    state.Album.AlbumJpegQuality = 90;
    ConversionRun::Callbacks callbacks;
    callbacks.Progress = [&](int index, int) {
        // Each change is made during Progress for picture n and already takes effect for picture
        // n, not n+1. Picture 1 comes out at 640x480, picture 2 lands in the program folder, and
        // picture 3 is written at quality 10.
        if (index == 1) state.Album.AlbumShrinkIndex = 2;
        if (index == 2) state.Album.AlbumTargetDir = Path("program") + "/";
        if (index == 3) state.Album.AlbumJpegQuality = 10;
    };
    EXPECT_EQ(Run(std::move(callbacks)).Count(Outcome::Written), 4);
    EXPECT_EQ(PictureSize(Target("PCIN0000.jpg")), QSize(320, 240));
    EXPECT_EQ(PictureSize(Target("PCIN0001.jpg")), QSize(640, 480));
    EXPECT_EQ(PictureSize(Path("program/PCIN0002.jpg")), QSize(640, 480));
    // Picture 3 is the same size as picture 2, so at quality 10 its file must be under half the
    // size of picture 2's.
    EXPECT_LT(ReadFile(Path("program/PCIN0003.jpg")).size(), ReadFile(Path("program/PCIN0002.jpg")).size() / 2);
    EXPECT_TRUE(DjpegStrictAccepts(Path("program/PCIN0003.jpg")));
}

TEST_F(ConversionRunTest, WorkersWriteExactlyWhatOnePictureAfterTheOtherWrites) {
    AddPictures(6, 400, 300);
    // p6 fails and PCIN0003 is taken, so of seven pictures five are written.
    WriteFile(Source("p6.jpg"), "broken");
    WriteFile(Target("PCIN0003.jpg"), "mine");
    state.Album.AlbumShrinkIndex = 1;
    const ConversionRun::Result serial = Run({}, 1);
    std::vector<std::string> serialBytes;
    for (const std::string& name : TargetNames()) serialBytes.push_back(ReadFile(Target(name)));

    ClearTarget();
    // The parallel run meets the same folder as the serial one, so the outcomes and bytes can be
    // compared one to one.
    WriteFile(Target("PCIN0003.jpg"), "mine");
    const ConversionRun::Result parallel = Run({}, 4);
    std::vector<std::string> parallelBytes;
    for (const std::string& name : TargetNames()) parallelBytes.push_back(ReadFile(Target(name)));

    EXPECT_EQ(Outcomes(serial), Outcomes(parallel));
    EXPECT_EQ(serialBytes, parallelBytes);
    EXPECT_EQ(parallel.Count(Outcome::Written), 5);
}

TEST_F(ConversionRunTest, PreviewShowsEachPictureAtTheAskedSize) {
    AddPictures(2);
    std::vector<QSize> previews;
    ConversionRun::Callbacks callbacks;
    // 167x111 does not match the 96x64 shape, so each preview is made exactly at the asked size.
    callbacks.PreviewSize = QSize(167, 111);
    callbacks.Preview = [&](const QImage& picture) { previews.push_back(picture.size()); };
    Run(std::move(callbacks));
    EXPECT_EQ(previews, std::vector<QSize>(2, QSize(167, 111)));
}

TEST_F(ConversionRunTest, LeftOverWorkPictureIsDeletedAtTheEnd) {
    // No pictures are added: the leftover work file is removed even by a run that has nothing to
    // convert.
    WriteFile(Path("program/temp.bmp"), "old");
    Run();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Path("program/temp.bmp"))));
}

TEST_F(ConversionRunTest, APictureThatCannotBeWrittenLeavesNeitherPictureNorTemporary) {
    AddPictures(3);
    ConversionRun::Result result;
    {
        // The run counter is written first, then one write per picture: the second picture's fails.
        WriteFault full(write_faults::Step::Write, 3, ENOSPC);
        result = Run();
    }
    EXPECT_EQ(Outcomes(result), (std::vector<Outcome>{Outcome::Written, Outcome::NotWritten, Outcome::Written}));
    EXPECT_NE(result.Pictures[1].Error.find("PCIN0001.jpg"), std::string::npos) << result.Pictures[1].Error;
    // FolderEntries also lists names that begin with a dot, which TargetNames leaves out, so a
    // leftover temporary would show here.
    EXPECT_EQ(FolderEntries(Path("target")), (QStringList{"PCIN0000.jpg", "PCIN0002.jpg"}));
    ExpectEveryTargetDecodes();
}

// A run killed while a picture is on its way to the card leaves only whole pictures;
// the next run clears what the killed one left and reuses the free number.
TEST_F(ConversionRunTest, AKilledRunLeavesOnlyWholePicturesAndTheNextRunTidiesUp) {
    AddPictures(3);
    // Listed before forking, because the child runs the conversion directly without listing.
    List();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int placed = 0;
        write_faults::BeforePlace([&](const std::string& temporary) {
            // Only temporaries for picture names are counted. With one worker the pictures go in
            // order, so the second such temporary is picture 1's and it is killed before being put
            // in place.
            if (temporary.find("PCIN") != std::string::npos && ++placed == 2) ::raise(SIGKILL);
        });
        ConversionRun run(state, {});
        run.SetWorkers(1);
        run.Run();
        ::_exit(0);  // not reached: the second picture kills the run
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Dying from SIGKILL shows that the hook fired; a normal exit would mean the second picture
    // was never reached.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    const QStringList left = FolderEntries(Path("target"));
    ASSERT_EQ(left.size(), 2) << left.join(", ").toStdString();
    // That is 19 characters, up to "part-". What follows differs from run to run.
    EXPECT_EQ(left[0].left(19), ".PCIN0001.jpg.part-");
    EXPECT_EQ(left[1], "PCIN0000.jpg");
    EXPECT_TRUE(DjpegStrictAccepts(Target("PCIN0000.jpg")));

    // Starting again at 0001: the leftover temporary is removed and does not block PCIN0001, and
    // the three pictures take 0001 to 0003.
    state.Album.AlbumNameNumber = "0001";
    const ConversionRun::Result again = Run();
    EXPECT_EQ(Outcomes(again), std::vector<Outcome>(3, Outcome::Written));
    EXPECT_EQ(FolderEntries(Path("target")),
              (QStringList{"PCIN0000.jpg", "PCIN0001.jpg", "PCIN0002.jpg", "PCIN0003.jpg"}));
    ExpectEveryTargetDecodes();
}

}  // namespace
}  // namespace lumeno::test
