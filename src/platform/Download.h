// Downloading a URL into a file while the user-interface thread waits.
#pragma once

#include <cstdint>
#include <string>

namespace lumeno {

enum DownloadStatus : int {
    kDownloadOk = 0,
    kDownloadBadUrl = 1,        // not an http or https URL
    kDownloadFileError = 2,     // the target could not be written
    kDownloadNetworkError = 3,  // connection failed or broke off
    kDownloadTimedOut = 4,
    kDownloadHttpError = 5,  // an answer other than 2xx
    kDownloadTooManyRedirects = 6,
    kDownloadIncomplete = 7,  // fewer bytes than the server announced
    kDownloadTooLarge = 8,    // more bytes than the caller allows
    kDownloadEnded = 9,       // the wait was ended early (the program is closing)
};

inline constexpr int kDownloadTimeoutMs = 20000;
inline constexpr int64_t kDownloadMaxBytes = 8 * 1024 * 1024;

// Downloads `url` into `localFile` and returns kDownloadOk (0) only for a complete 2xx
// answer of at most `maxBytes` bytes. Redirects are followed up to five times and only
// to http or https. A longer answer is not read past the bound. The answer is held in
// memory and written only on success, through a temporary file in the target's folder
// that replaces `localFile`; a failure leaves an earlier file as it was and no
// temporary behind. User input made meanwhile is dropped; the download is a Waiting,
// and ending it gives kDownloadEnded.
int DownloadFile(const std::string& url, const std::string& localFile, int timeoutMs = kDownloadTimeoutMs,
                 int64_t maxBytes = kDownloadMaxBytes);

}  // namespace lumeno
