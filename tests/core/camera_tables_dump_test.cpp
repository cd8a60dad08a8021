/*
 * Runs the camera_tables_dump program as a child process and checks the JSON it prints. RunDump
 * starts the binary from the build's bin folder with the given arguments and collects the exit
 * code and both output streams. The first test parses standard output for both accepted language
 * codes and compares every record with CameraModelOfType and with fixed key lists. The second test
 * checks that any other argument list ends with a nonzero exit and no standard output. The key
 * lists are sorted once, because QJsonObject::keys returns its keys sorted.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "core/SetHeader.h"

namespace lumeno {
namespace {

// exitCode stays -1 unless the child ends normally within the wait.
struct DumpRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

DumpRun RunDump(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(LUMENO_BIN_DIR "/camera_tables_dump"), arguments);
    DumpRun run;
    // Waits up to 30000 ms. On a timeout the run comes back with exitCode -1 and empty streams, so
    // the tests fail on the exit code instead of hanging.
    if (!process.waitForFinished(30000)) return run;
    // A crash counts as -1, so a crashed child can never pass the check for exit code 0.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// Exactly these keys, no more and no fewer (QJsonObject lists its keys sorted).
QStringList Sorted(QStringList keys) {
    keys.sort();
    return keys;
}
const QStringList kRecordKeys = Sorted({"ShortName", "LongName", "TypeCode", "FileTemplate", "FileFilter", "ModelName",
                                        "HeaderFile", "HeaderLength", "rows"});
const QStringList kRowKeys =
    Sorted({"p", "ParamName", "ParamOffset", "ParamBytes", "LinkCount", "LinkOffset", "ParamHint", "choices"});
const QStringList kChoiceKeys = Sorted({"j", "label", "bytes", "link"});

TEST(CameraTablesDump, PrintsAllRecordsWithTwentyFiveRowsInEitherLanguage) {
    for (const char* language : {"de", "uk"}) {
        SCOPED_TRACE(language);
        const DumpRun run = RunDump({language});
        ASSERT_EQ(run.exitCode, 0) << run.err.constData();
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(run.out, &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
        const QJsonObject root = doc.object();
        EXPECT_EQ(root.keys(), Sorted({"language", "records"}));
        EXPECT_EQ(root["language"].toString(), language);
        const QJsonObject records = root["records"].toObject();
        // Records are keyed by their type code as a decimal string, "1" up to kCameraCount.
        ASSERT_EQ(records.size(), kCameraCount);
        for (int c = 1; c <= kCameraCount; ++c) {
            const CameraModel& model = *CameraModelOfType(c);
            const QJsonObject r = records[QString::number(c)].toObject();
            EXPECT_EQ(r.keys(), kRecordKeys) << c;
            EXPECT_EQ(r["TypeCode"].toInt(), c);
            EXPECT_EQ(r["ModelName"].toString().toStdString(), model.modelName);
            EXPECT_EQ(r["HeaderLength"].toInt(), model.headerLength);
            for (const char* key : {"ShortName", "LongName", "FileTemplate", "FileFilter", "HeaderFile"})
                EXPECT_TRUE(r[key].isString()) << c << key;
            const QJsonArray rows = r["rows"].toArray();
            ASSERT_EQ(rows.size(), kParamRows) << c;
            for (int p = 0; p < kParamRows; ++p) {
                const QJsonObject row = rows[p].toObject();
                EXPECT_EQ(row.keys(), kRowKeys);
                // The default of -1 keeps a missing or non-numeric "p" from matching index 0.
                EXPECT_EQ(row["p"].toInt(-1), p);
                for (const char* key : {"ParamName", "ParamHint"}) EXPECT_TRUE(row[key].isString()) << key;
                for (const char* key : {"ParamOffset", "ParamBytes", "LinkCount", "LinkOffset"})
                    EXPECT_TRUE(row[key].isDouble()) << key;
                // Starting at -1 lets a first j of 0 pass. The strict greater-than check also
                // rejects a repeated j.
                int lastJ = -1;
                for (const QJsonValue choice : row["choices"].toArray()) {
                    const QJsonObject ch = choice.toObject();
                    EXPECT_EQ(ch.keys(), kChoiceKeys);
                    EXPECT_GT(ch["j"].toInt(-1), lastJ) << "ascending j";
                    lastJ = ch["j"].toInt(-1);
                    // The default of 99 makes a missing j fail this bound of 60.
                    EXPECT_LE(ch["j"].toInt(99), 60);
                    // Each choice carries exactly three byte values, each from 0 to 255.
                    ASSERT_EQ(ch["bytes"].toArray().size(), 3);
                    for (const QJsonValue b : ch["bytes"].toArray())
                        EXPECT_TRUE(b.toInt(-1) >= 0 && b.toInt(-1) <= 255);
                }
            }
        }
        // These are spot checks of stored values. HeaderFile keeps its backslash separator as
        // stored in the table.
        EXPECT_EQ(records["12"].toObject()["FileTemplate"].toString(), "UEXZ3xxx.JPE");
        EXPECT_EQ(records["1"].toObject()["HeaderFile"].toString(), "header\\header600.dat");
    }
}

TEST(CameraTablesDump, RefusesAnyOtherArgumentWithoutOutput) {
    // The cases are no argument, an unknown code, two codes, and an upper-case code, so the
    // program accepts exactly one argument and matches it case-sensitively.
    for (const QStringList& args : {QStringList{}, QStringList{"en"}, QStringList{"de", "uk"}, QStringList{"UK"}}) {
        const DumpRun run = RunDump(args);
        EXPECT_NE(run.exitCode, 0) << args.join(' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
}

}  // namespace
}  // namespace lumeno
