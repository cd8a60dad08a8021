#include "platform/Download.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>
#include <memory>

#include "platform/BusyCursor.h"

namespace lumeno {
namespace {

constexpr int kMaxRedirects = 5;

bool IsWebUrl(const QUrl& url) {
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
}

// One request, its body streamed into `out`; returns a status, or -1 with `redirect`
// set when the answer is a redirect to follow.
int Fetch(QNetworkAccessManager& net, const QUrl& url, QSaveFile& out, QTimer& deadline, QUrl& redirect) {
    if (!deadline.isActive()) return kDownloadTimedOut;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Uncompressed, so the received length can be checked against Content-Length.
    request.setRawHeader("Accept-Encoding", "identity");
    std::unique_ptr<QNetworkReply> reply(net.get(request));

    bool writeFailed = false;
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] {
        const QByteArray chunk = reply->readAll();
        if (out.write(chunk) != chunk.size()) {
            writeFailed = true;
            loop.quit();
        }
    });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);

    if (writeFailed) return kDownloadFileError;
    if (!reply->isFinished()) {
        reply->abort();
        return kDownloadTimedOut;
    }
    const QByteArray rest = reply->readAll();
    if (out.write(rest) != rest.size()) return kDownloadFileError;

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 300 && status < 400) {
        const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        if (target.isEmpty()) return kDownloadHttpError;
        redirect = url.resolved(target);
        return -1;
    }
    if (reply->error() != QNetworkReply::NoError) {
        return status != 0 && (status < 200 || status >= 300) ? kDownloadHttpError : kDownloadNetworkError;
    }
    if (status < 200 || status >= 300) return kDownloadHttpError;
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    if (announced.isValid() && announced.toLongLong() != out.size()) return kDownloadIncomplete;
    return kDownloadOk;
}

}  // namespace

int DownloadFile(const std::string& url, const std::string& localFile, int timeoutMs) {
    QUrl current(QString::fromStdString(url), QUrl::TolerantMode);
    if (!IsWebUrl(current)) return kDownloadBadUrl;

    BusyCursor busy;
    QNetworkAccessManager net;
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(timeoutMs);

    for (int redirects = 0;; ++redirects) {
        QSaveFile out(QString::fromStdString(localFile));
        if (!out.open(QIODevice::WriteOnly)) return kDownloadFileError;
        QUrl redirect;
        const int status = Fetch(net, current, out, deadline, redirect);
        if (status == kDownloadOk) return out.commit() ? kDownloadOk : kDownloadFileError;
        out.cancelWriting();
        if (status != -1) return status;
        if (redirects == kMaxRedirects) return kDownloadTooManyRedirects;
        if (!IsWebUrl(redirect)) return kDownloadBadUrl;
        current = redirect;
    }
}

}  // namespace lumeno
