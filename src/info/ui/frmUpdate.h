// The update window: the installed version and its date; after a check the newest
// version on the server, its news and a result line that opens the homepage.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <string>

#include "core/ui/AppContext.h"
#include "info/HostResolve.h"
#include "info/UpdateView.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace lumeno {

class ClickLabel;

class frmUpdate : public QDialog {
    Q_OBJECT
public:
    explicit frmUpdate(AppContext& ctx);
    // Closing deletes the server's answer, whichever way the window closes.
    ~frmUpdate() override;

    // The silent request: downloads the answer without showing anything.
    void AutoUpdateCheck();
    // The first IPv4 address of `hostname`, or "unresolved".
    std::string DoResolve(const std::string& hostname);

    // Seams for tests: the download's time-out, the socket library, and what ends
    // the program after a socket library failure.
    void SetDownloadTimeout(int milliseconds) { timeoutMs_ = milliseconds; }
    void SetSocketLibrary(std::unique_ptr<SocketLibrary> sockets) { sockets_ = std::move(sockets); }
    void SetProgramEnd(std::function<void()> end) { programEnd_ = std::move(end); }

    const UpdateView& View() const { return view_; }  // for tests

    QGroupBox* frmAction = nullptr;
    QLabel* lblCurrentversion = nullptr;
    QLabel* lblCurrentversiondate = nullptr;
    QLabel* lblWebversion = nullptr;
    QLabel* lblWebversiondate = nullptr;
    ClickLabel* lblResult = nullptr;
    QLabel* LblUpdateInfo = nullptr;
    QPushButton* BtnCheckUpdate = nullptr;
    QPushButton* BtnQuit = nullptr;

private:
    void BtnCheckUpdate_Click();
    void lblResult_Click();
    void Render();

    AppContext& ctx_;
    UpdateView view_;
    int timeoutMs_;
    std::unique_ptr<SocketLibrary> sockets_;
    std::function<void()> programEnd_;
};

}  // namespace lumeno
