/*
 * Reads and replaces whole files, recognises the three work files by comparing resolved paths, and
 * deletes those of them that exist as files.
 */
#include "scenes/SceneFiles.h"

#include <QFile>
#include <QFileInfo>

#include "core/ProgramState.h"
#include "platform/FileHelpers.h"
#include "platform/SafeWrite.h"

namespace lumeno {

namespace {
QString Q(const std::string& path) { return QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())); }
}  // namespace

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::string& path, size_t maxBytes) {
    QFile file;
    if (!OpenRegularFile(path, file)) return std::nullopt;
    // SIZE_MAX, the default, is clamped to INT64_MAX so it fits qint64.
    const qint64 limit = maxBytes > static_cast<size_t>(INT64_MAX) ? INT64_MAX : static_cast<qint64>(maxBytes);
    const QByteArray data = file.read(std::min(limit, std::max<qint64>(file.size(), 0)));
    // A read shorter than the smaller of limit and size fails the call, so a file cut while being
    // read gives nullopt; for example, size 100 and limit 64 need all 64 bytes.
    if (data.size() < std::min(limit, file.size())) return std::nullopt;
    return std::vector<uint8_t>(data.begin(), data.end());
}

bool WriteFileBytes(const std::string& path, std::span<const uint8_t> bytes) {
    return WriteFileReplacing(path, bytes) == 0;
}

namespace {
// The file's path with its folder resolved (links, "..", "."), so two spellings of one
// place compare equal even when the file itself does not exist yet.
QString ResolvedPath(const QString& path) {
    const QFileInfo info(path);
    if (info.exists()) return info.canonicalFilePath();
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    // A folder that cannot be resolved leaves its plain absolute path in place.
    return (folder.isEmpty() ? info.absolutePath() : folder) + "/" + info.fileName();
}
}  // namespace

bool IsWorkFile(const ProgramState& state, const std::string& path) {
    const QString target = ResolvedPath(Q(path));
    for (const char* name : {kWorkBmp, kWorkJpg, kWorkJpe})
        if (target == ResolvedPath(Q(state.ProgramPath(name)))) return true;
    return false;
}

void DeleteWorkFiles(const ProgramState& state) {
    for (const char* name : {kWorkBmp, kWorkJpg, kWorkJpe}) {
        const QString path = Q(state.ProgramPath(name));
        // isFile skips folders, so a folder named like a work file is kept.
        if (QFileInfo(path).isFile()) QFile::remove(path);
    }
}

}  // namespace lumeno
