#include "platform/Shell.h"

#include <QDesktopServices>

#include "platform/BusyCursor.h"

namespace lumeno {
namespace {

void OpenUrl(const QUrl& url) {
    BusyCursor busy;
    QDesktopServices::openUrl(url);
}

}  // namespace

// The owner only parented the shell's own messages on Windows; the desktop's
// launcher shows none, so it is not needed here.
void ShellOpen(QWidget* /*owner*/, const std::string& target) {
    const QString text = QString::fromStdString(target);
    const QUrl url(text, QUrl::TolerantMode);
    // A scheme of one letter is a drive, and no scheme at all is a plain path.
    if (url.isValid() && url.scheme().size() > 1)
        OpenUrl(url);
    else
        OpenUrl(QUrl::fromLocalFile(text));
}

QUrl MailToUrl(const std::string& address, const std::string& subject) {
    QString text = "mailto:" + QString::fromStdString(address);
    // The subject is encoded so that a "#" or "&" in it stays part of the subject.
    if (!subject.empty())
        text += "?subject=" + QString::fromLatin1(QUrl::toPercentEncoding(QString::fromStdString(subject)));
    return QUrl(text, QUrl::TolerantMode);
}

void OpenMailTo(QWidget* /*owner*/, const std::string& address, const std::string& subject) {
    OpenUrl(MailToUrl(address, subject));
}

}  // namespace lumeno
