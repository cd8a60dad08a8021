// Opening web pages, files and mail links in the user's default programs.
#pragma once

#include <QUrl>
#include <string>

class QWidget;

namespace lumeno {

// Opens a URL ("https://...", "mailto:...") or a file path in its default program,
// with the busy pointer shown meanwhile. The outcome is not reported.
void ShellOpen(QWidget* owner, const std::string& target);

// "mailto:" + address, and "?subject=" + subject when there is a subject.
QUrl MailToUrl(const std::string& address, const std::string& subject);

// Opens MailToUrl(address, subject) as ShellOpen does.
void OpenMailTo(QWidget* owner, const std::string& address, const std::string& subject);

}  // namespace lumeno
