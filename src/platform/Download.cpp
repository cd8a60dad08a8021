/*
 * Downloads a URL into a file while the user-interface thread runs a local event loop.
 * DownloadFile checks the URL, then shows a busy pointer, drops user input and starts one deadline
 * timer that covers every request, including redirects. A Waiting whose end fires that timer at
 * once lets the program cut the wait short. Fetch makes one GET with manual redirects, waits until
 * the reply finishes, the deadline fires or the size bound is passed, and maps the outcome to a
 * DownloadStatus, or -1 for a redirect. The loop follows redirects and writes the body only after
 * kDownloadOk.
 */
#include "platform/Download.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <memory>

#include "platform/BusyCursor.h"
#include "platform/DropUserInput.h"
#include "platform/SafeWrite.h"
#include "platform/Waiting.h"

namespace lumeno {
namespace {

// Redirects are counted from 0, so a redirect received on the sixth request (redirects == 5) gives
// kDownloadTooManyRedirects, after five have been followed.
constexpr int kMaxRedirects = 5;
// How far Qt may read ahead of us, so a long answer is not buffered behind our back.
constexpr qint64 kReadAhead = 64 * 1024;

bool IsWebUrl(const QUrl& url) {
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
}

// Appends what the reply has ready to `body`, reading at most one byte past the bound;
// false when the answer turned out longer than `maxBytes`.
bool TakeAvailable(QNetworkReply& reply, QByteArray& body, qint64 maxBytes) {
    while (reply.bytesAvailable() > 0) {
        // Reads stop one byte past the bound: with maxBytes 100 and 90 bytes held, at most 11 are
        // read, giving 101, which reports the answer as too long.
        const QByteArray chunk = reply.read(std::min(kReadAhead, maxBytes + 1 - body.size()));
        // An empty read ends the loop, so it cannot spin while bytesAvailable still reports data.
        if (chunk.isEmpty()) break;
        body += chunk;
        if (body.size() > maxBytes) return false;
    }
    return true;
}

bool AnnouncedTooLarge(const QNetworkReply& reply, qint64 maxBytes) {
    const QVariant announced = reply.header(QNetworkRequest::ContentLengthHeader);
    // Without a Content-Length header nothing is announced; the bytes actually received are still
    // counted by TakeAvailable.
    return announced.isValid() && announced.toLongLong() > maxBytes;
}

// One request, its body collected in `body`; returns a status, or -1 with `redirect`
// set when the answer is a redirect to follow.
int Fetch(QNetworkAccessManager& net, const QUrl& url, QByteArray& body, qint64 maxBytes, QTimer& deadline,
          QUrl& redirect) {
    // A deadline that has already run out, through earlier redirects or an ended wait, means no
    // further request is sent.
    if (!deadline.isActive()) return kDownloadTimedOut;
    body.clear();
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Uncompressed, so the received length can be checked against Content-Length.
    request.setRawHeader("Accept-Encoding", "identity");
    // Owning the reply deletes it on every return path, aborted or not.
    std::unique_ptr<QNetworkReply> reply(net.get(request));
    reply->setReadBufferSize(kReadAhead);

    bool tooLarge = false;
    QEventLoop loop;
    // Checked on metaDataChanged as well, so an announced length over the bound stops the download
    // before any body arrives; the flag keeps the loop from being quit twice.
    const auto stopIfTooLarge = [&] {
        if (!tooLarge && (AnnouncedTooLarge(*reply, maxBytes) || !TakeAvailable(*reply, body, maxBytes))) {
            tooLarge = true;
            loop.quit();
        }
    };
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &loop, stopIfTooLarge);
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, stopIfTooLarge);
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    if (!reply->isFinished()) loop.exec();
    // Data that arrived together with `finished` is drained here, so the length checks below see
    // the whole body.
    if (!tooLarge) stopIfTooLarge();

    if (tooLarge) {
        reply->abort();
        return kDownloadTooLarge;
    }
    // Neither too large nor finished means the loop was ended by the deadline.
    if (!reply->isFinished()) {
        reply->abort();
        return kDownloadTimedOut;
    }

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 300 && status < 400) {
        const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        if (target.isEmpty()) return kDownloadHttpError;
        redirect = url.resolved(target);
        return -1;
    }
    if (reply->error() != QNetworkReply::NoError) {
        // A network error with a non-2xx HTTP status is an HTTP error; with status 0 (no HTTP
        // answer) or a 2xx status it is a network error.
        return status != 0 && (status < 200 || status >= 300) ? kDownloadHttpError : kDownloadNetworkError;
    }
    if (status < 200 || status >= 300) return kDownloadHttpError;
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    // A body shorter or longer than announced, e.g. 600 bytes received against 1000 announced, is
    // reported as incomplete.
    if (announced.isValid() && announced.toLongLong() != body.size()) return kDownloadIncomplete;
    return kDownloadOk;
}

}  // namespace

int DownloadFile(const std::string& url, const std::string& localFile, int timeoutMs, int64_t maxBytes) {
    QUrl current(QString::fromStdString(url), QUrl::TolerantMode);
    if (!IsWebUrl(current)) return kDownloadBadUrl;

    BusyCursor busy;
    QTimer deadline;
    deadline.setSingleShot(true);
    bool ended = false;
    // Ending the wait brings its deadline forward to now.
    const Waiting wait([&] {
        ended = true;
        deadline.start(0);
    });
    DropUserInput noInput;
    QNetworkAccessManager net;
    // The deadline is started once, so all redirects share a single time budget.
    deadline.start(timeoutMs);

    QByteArray body;
    for (int redirects = 0;; ++redirects) {
        QUrl redirect;
        // A negative bound is treated as 0, so only an empty body can succeed.
        const int status = Fetch(net, current, body, std::max<int64_t>(maxBytes, 0), deadline, redirect);
        if (status == kDownloadOk) {
            const std::string_view bytes(body.constData(), size_t(body.size()));
            return WriteFileReplacing(localFile, bytes) == 0 ? kDownloadOk : kDownloadFileError;
        }
        // A time-out caused by ending the wait is reported as kDownloadEnded; every other failure
        // is returned as it is.
        if (status != -1) return ended && status == kDownloadTimedOut ? kDownloadEnded : status;
        if (redirects == kMaxRedirects) return kDownloadTooManyRedirects;
        // Each redirect target must itself be an http or https URL with a host.
        if (!IsWebUrl(redirect)) return kDownloadBadUrl;
        current = redirect;
    }
}

}  // namespace lumeno
