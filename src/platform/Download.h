// Downloading a URL into a file while the user-interface thread waits.
#pragma once

#include <string>

namespace lumeno {

enum DownloadStatus : int {
    kDownloadOk = 0,
    kDownloadBadUrl = 1,          // not an http or https URL
    kDownloadFileError = 2,       // the target could not be written
    kDownloadNetworkError = 3,    // connection failed or broke off
    kDownloadTimedOut = 4,
    kDownloadHttpError = 5,       // an answer other than 2xx
    kDownloadTooManyRedirects = 6,
    kDownloadIncomplete = 7,      // fewer bytes than the server announced
};

// Downloads `url` into `localFile` and returns kDownloadOk (0) only for a complete 2xx
// answer. Redirects are followed up to five times and only to http or https. The
// data goes to a temporary file in the target's folder that replaces `localFile`
// only on success, so a failure leaves nothing behind. User input waits meanwhile.
int DownloadFile(const std::string& url, const std::string& localFile, int timeoutMs = 20000);

}  // namespace lumeno
