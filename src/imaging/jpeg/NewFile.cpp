#include "imaging/jpeg/NewFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "imaging/ImagingError.h"

namespace lumeno {

bool NameIsTaken(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool WriteNewFile(const std::string& path, std::span<const uint8_t> data) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int error = errno;
        if (error == EEXIST && NameIsTaken(path)) return false;
        throw FileError(error == EEXIST ? EISDIR : error, path);
    }
    auto fail = [&](int error) {
        ::unlink(path.c_str());
        return FileError(error, path);
    };
    for (size_t done = 0; done < data.size();) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            throw fail(error);
        }
        done += size_t(n);
    }
    if (::close(fd) != 0) throw fail(errno);
    return true;
}

}  // namespace lumeno
