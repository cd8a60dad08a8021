/*
 * Drives frmUpdate, the online update window, end to end against a local HttpTestServer. The
 * fixture fixes the program state so the request target is known in advance. Serve points the
 * configured server at a fresh test server, and Window opens the update window with a download
 * timeout. Tests click the check button, then read the labels, the result label's colour and
 * whether the downloaded webver.ini exists; unloading the window must delete that file. Cases
 * cover the request format, language texts, good, broken, hung and oversized answers, input during
 * a wait, plain-text display and which homepage links a result click opens.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <memory>

#include "InfoTestSupport.h"
#include "core/Settings.h"
#include "info/UpdateCheck.h"
#include "info/ui/ClickLabel.h"
#include "info/ui/frmUpdate.h"
#include "platform/FileHelpers.h"
#include "platform/HttpTestServer.h"
#include "platform/TempFiles.h"

namespace lumeno {
namespace {

using test::HttpTestServer;

// Path of every request; only the query after it varies.
const std::string kScript = "/software/lumeno/version/version.php";
// The request of the fixture's state: no camera, 12 starts, 3 conversion runs.
const std::string kRequest = kScript + "?cam=&version=2.9.13&use=12&buse=3";

// Blue marks a result taken from an answer, red a failed check.
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

// Builds a raw HTTP/1.1 response whose Content-Length is the body's byte count. "Connection:
// close" ends the exchange after the body.
std::string Http(const std::string& status, const std::string& body) {
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// A complete [version] section with CRLF lines and news and homepage keys in both languages. The
// German homepage uses lower-case http, the English one upper-case HTTPS.
std::string Answer(const std::string& version) {
    return Http("200 OK",
                "[version]\r\nversion=" + version +
                    "\r\ndate=01.02.14\r\nnewsde1=Neu 1\r\nnewsde2=Neu 2\r\nnewsuk1=News 1\r\nnewsuk2=News 2\r\n"
                    "homepagede=http://example.org/de.html\r\nhomepageuk=HTTPS://example.org/en.html\r\n");
}

class UpdateWindow : public test::InfoFixture {
protected:
    UpdateWindow() {
        state.StartCount = 12;
        state.AlbumRunCount = 3;
        // Camera setting 0 gives the empty camera name seen as "cam=" in kRequest.
        state.SetCameraVariables(0);
    }

    // Points the "server" setting at a local server that answers `answers` by request target.
    void Serve(std::map<std::string, std::string> answers) {
        // Each call replaces the previous server with a new one on a new port, so Requests and
        // Targets count only since the last Serve.
        server = std::make_unique<HttpTestServer>(std::move(answers));
        const std::string base = server->Url("");
        state.WriteIni(settings::kConfig, settings::kServer, base.substr(std::string("http://").size()));
    }
    // The answer is served only for kRequest; any other target gets the server's 404.
    void Serve(const std::string& answer) { Serve({{kRequest, answer}}); }

    frmUpdate& Window(int timeoutMs = 5000) {
        frmUpdate& w = windows.Get<frmUpdate>();
        // The timeout is set before any check; tests with a hanging server pass 1000 ms to finish
        // quickly.
        w.SetDownloadTimeout(timeoutMs);
        return w;
    }
    frmUpdate& Check(int timeoutMs = 5000) {
        frmUpdate& w = Window(timeoutMs);
        w.BtnCheckUpdate->click();
        return w;
    }
    // Reuses the loaded window, so a later check starts from the labels the earlier one left.
    void CheckAgain() { windows.Get<frmUpdate>().BtnCheckUpdate->click(); }

    std::unique_ptr<HttpTestServer> server;
};

TEST_F(UpdateWindow, RequestNamesCameraVersionAndCountersWithBlanksEncoded) {
    Serve(Answer("2.9.13"));
    state.CameraType = 1;  // short name "Ex P600"
    state.SetCameraVariables(1);
    Check();
    // Resetting CameraType alone is enough for the next request to carry an empty cam value.
    state.CameraType = 0;
    CheckAgain();
    // A negative start count is sent as "-5" unchanged.
    state.StartCount = -5;
    CheckAgain();
    EXPECT_EQ(server->Targets(), (std::vector<std::string>{
                                     kScript + "?cam=Ex%20P600&version=2.9.13&use=12&buse=3",
                                     kRequest,
                                     kScript + "?cam=&version=2.9.13&use=-5&buse=3",
                                 }));
}

TEST_F(UpdateWindow, AutoUpdateCheckSendsTheSilentRequestAndItsAnswerGoesWithTheWindow) {
    // The silent check uses its own target: "use=" with the count followed by "a", and no buse.
    Serve({{kScript + "?cam=&version=2.9.13&use=12a", Answer("2.9.14")}});
    frmUpdate& w = Window();
    w.AutoUpdateCheck();
    EXPECT_EQ(server->Targets(), std::vector<std::string>{kScript + "?cam=&version=2.9.13&use=12a"});
    // The answer lands in webver.ini while the window is loaded, and unloading deletes it.
    EXPECT_TRUE(FileExists(Path("webver.ini")));
    EXPECT_FALSE(w.lblResult->isVisibleTo(&w));  // shows nothing
    windows.Unload<frmUpdate>();
    EXPECT_FALSE(FileExists(Path("webver.ini")));
}

TEST_F(UpdateWindow, OpensWithTheTextsOfTheLanguage) {
    std::ofstream(Path("version.ini")) << "[version]\r\ndate=30.10.13\r\n";
    // Each case lists the expected texts for one language setting. An unknown code falls back to
    // the German captions but leaves the version, the date values and the note empty.
    struct Case {
        const char* language;
        QString caption, current, date, web, webDate, check, quit;
        bool noteShown;
    };
    const Case cases[] = {
        {"de", QString::fromUtf8("Überprüfung auf vorhandenes Update"), "Ihre Version: 2.9.13", "vom: 30.10.13",
         "Version auf dem Web: Unbekannt", "vom: Unbekannt", QString::fromUtf8("Auf neue Version prüfen"),
         "Fenster xchliessen", true},
        {"uk", "Online update check", "Your version: 2.9.13", "Date: 30.10.13", "Version on the web: Unknown",
         "Date: Unknown", "Perform check", "Close window", true},
        {"unknown", QString::fromUtf8("Überprüfung auf vorhandenes Update"),
         "Ihre Version:", "vom:", "Version auf dem Web: Unbekannt", "vom: Unbekannt",
         QString::fromUtf8("Auf neue Version prüfen"), "Fenster xchliessen", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        state.LanguageCode = c.language;
        frmUpdate& w = Window();
        EXPECT_EQ(w.windowTitle(), c.caption);
        EXPECT_EQ(w.lblCurrentversion->text(), c.current);
        EXPECT_EQ(w.lblCurrentversiondate->text(), c.date);
        EXPECT_EQ(w.lblWebversion->text(), c.web);
        EXPECT_EQ(w.lblWebversiondate->text(), c.webDate);
        EXPECT_EQ(w.BtnCheckUpdate->text(), c.check);
        EXPECT_EQ(w.BtnQuit->text(), c.quit);
        // Only whether a note is present is compared; its exact text is checked in
        // NotesBreakLinesAsWritten.
        EXPECT_EQ(!w.LblUpdateInfo->text().isEmpty(), c.noteShown);
        EXPECT_FALSE(w.lblResult->isVisibleTo(&w));
        windows.Unload<frmUpdate>();
    }
}

TEST_F(UpdateWindow, NotesBreakLinesAsWritten) {
    frmUpdate& de = Window();
    // View exposes the note as a std::string, so its CRLF breaks compare exactly.
    EXPECT_EQ(de.View().LblUpdateInfo,
              "Hinweis:\r\nWährend der Überprüfung müssen Sie mit dem Internet verbunden sein!\r\n\r\nBei der "
              "Überprüfung wird ein Skript aufgerufen welches prüft ob für Ihre aktuelle Lumeno Version und Kameratyp "
              "ein Update vorliegt. Es werden keine Informationen übertragen, die Ihrer Person zugeordnet werden "
              "können!\r\nButton klicken um Überprüfung zu starten.");
    windows.Unload<frmUpdate>();
    state.LanguageCode = "uk";
    const std::string& uk = Window().View().LblUpdateInfo;
    // The English note also starts with "Note:" and a line break, and has a blank line before its
    // last sentence.
    EXPECT_EQ(uk.substr(0, 7), "Note:\r\n");
    EXPECT_NE(uk.find("send!\r\n\r\nClick the button to start the version check."), std::string::npos);
}

TEST_F(UpdateWindow, MissingInstalledVersionFileReadsUnknown) {
    // With no version.ini in the program folder, the date reads lower-case "unknown" even in
    // German, unlike the web label's "Unbekannt".
    EXPECT_EQ(Window().lblCurrentversiondate->text(), "vom: unknown");
}

TEST_F(UpdateWindow, AnswersShowVersionDateNewsAndWhetherANewerVersionExists) {
    const QString newer = QString::fromUtf8("Es ist eine neuere Version verfügbar! - Hier klicken für Details");
    const QString current = QString::fromUtf8("Sie haben die aktuelle Version! - Hier klicken für die Homepage");
    // Versions are compared with 2.9.13 piece by piece. "2.10.0" reads as 2, 1, 0, so it counts as
    // not newer.
    const struct {
        const char* version;
        QString result;
    } cases[] = {
        {"2.9.14", newer}, {"3.0.0", newer}, {"2.9.13", current}, {"2.9.9", current}, {"2.10.0", current},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        Serve(Answer(c.version));
        frmUpdate& w = Check();
        EXPECT_EQ(w.lblWebversion->text(), QString("Version auf dem Web: ") + c.version);
        EXPECT_EQ(w.lblWebversiondate->text(), "vom: 01.02.14");
        // The two German news lines are joined with a single newline; the English keys are
        // ignored.
        EXPECT_EQ(w.LblUpdateInfo->text(), "Neu 1\nNeu 2");
        EXPECT_EQ(w.lblResult->text(), c.result);
        EXPECT_TRUE(w.lblResult->isVisibleTo(&w));
        // The colour is blue both when a newer version exists and when ours is current.
        EXPECT_EQ(w.lblResult->TextColor(), kBlue);
        windows.Unload<frmUpdate>();
    }
}

TEST_F(UpdateWindow, EnglishAnswerUsesTheEnglishNews) {
    state.LanguageCode = "uk";
    Serve(Answer("2.9.14"));
    frmUpdate& w = Check();
    EXPECT_EQ(w.lblWebversion->text(), "Version on the web: 2.9.14");
    EXPECT_EQ(w.lblWebversiondate->text(), "Date: 01.02.14");
    EXPECT_EQ(w.LblUpdateInfo->text(), "News 1\nNews 2");
    EXPECT_EQ(w.lblResult->text(), "A newer version is available! - Click here for details");
}

// Every failure, from no server to an answer that names no version, shows the red
// no-connection text and leaves the other labels as they were.
TEST_F(UpdateWindow, FailedChecksShowTheRedNoConnectionText) {
    // Covered failures: a missing or empty version key, a body that is not INI, status 404 or 500,
    // a body shorter than its Content-Length, and a connection closed without a byte.
    const struct {
        const char* what;
        std::string answer;
    } cases[] = {
        {"no version key", Http("200 OK", "[version]\r\ndate=01.02.14\r\nnewsde1=Neu\r\n")},
        {"empty version", Http("200 OK", "[version]\r\nversion=\r\n")},
        {"html page", Http("200 OK", "<html><body>Willkommen</body></html>")},
        {"not found", Http("404 Not Found", "[version]\r\nversion=9.9.9\r\n")},
        {"server error", Http("500 Internal Server Error", "oops")},
        {"cut off",
         "HTTP/1.1 200 OK\r\nContent-Length: 400\r\nConnection: close\r\n\r\n[version]\r\nversion=3.0.0\r\n"},
        {"dropped", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Serve(c.answer);
        frmUpdate& w = Check();
        EXPECT_EQ(w.lblResult->text(), QString::fromUtf8("Keine Verbindung zur Homepage möglich!"));
        EXPECT_EQ(w.lblResult->TextColor(), kRed);
        EXPECT_TRUE(w.lblResult->isVisibleTo(&w));
        // The web version label keeps its opening text "Unbekannt".
        EXPECT_EQ(w.lblWebversion->text(), "Version auf dem Web: Unbekannt");
        windows.Unload<frmUpdate>();
        // A failed check leaves no webver.ini behind after unloading.
        EXPECT_FALSE(FileExists(Path("webver.ini")));
    }
}

TEST_F(UpdateWindow, ServerThatNeverAnswersTimesOut) {
    state.LanguageCode = "uk";
    // The server accepts but never answers, so only the 1000 ms timeout ends the check; 4000 ms
    // leaves ample headroom.
    Serve(HttpTestServer::kHang);
    QElapsedTimer clock;
    clock.start();
    frmUpdate& w = Check(1000);
    EXPECT_LT(clock.elapsed(), 4000);
    EXPECT_EQ(w.lblResult->text(), "No connection to Homepage available!");
    EXPECT_EQ(w.lblResult->TextColor(), kRed);
}

TEST_F(UpdateWindow, NoServerAtAllFails) {
    // A server address where nothing answers still ends in the red result.
    state.WriteIni(settings::kConfig, settings::kServer, "127.0.0.1:1");
    frmUpdate& w = Check();
    EXPECT_EQ(w.lblResult->TextColor(), kRed);
}

TEST_F(UpdateWindow, ResultStaysRedAfterAFailureAndEarlierAnswerIsKept) {
    // The longest real answer: every value at its full 1023 characters.
    std::string longest = "[version]\r\nversion=2.9.14\r\n";
    // Each value is 1023 characters long; this answer must be accepted and stored byte for byte.
    for (const char* key : {"date", "newsde1", "newsde2", "newsuk1", "newsuk2", "homepagede", "homepageuk"}) {
        longest += std::string(key) + "=" + std::string(1023, 'n') + "\r\n";
    }
    // Failures that follow a good answer: a 500 with an empty body, a body of 5 << 20 = 5,242,880
    // bytes, and a stream that never ends.
    const struct {
        const char* what;
        std::string answer;
    } failures[] = {
        {"server error", Http("500 Internal Server Error", "")},
        {"overlong answer", Http("200 OK", "[version]\r\nversion=3.0.0\r\nnewsde1=" + std::string(5 << 20, 'x'))},
        {"endless answer", HttpTestServer::kEndless},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.what);
        Serve(Http("200 OK", longest));
        frmUpdate& w = Check();
        EXPECT_EQ(w.lblResult->TextColor(), kBlue);
        const std::string earlier = test::ReadBytes(Path("webver.ini"));
        // EXPECT_TRUE on == keeps the long strings out of the failure output.
        EXPECT_TRUE(earlier == longest);
        Serve(failure.answer);
        CheckAgain();
        EXPECT_EQ(w.lblResult->text(), QString::fromUtf8("Keine Verbindung zur Homepage möglich!"));
        EXPECT_EQ(w.lblResult->TextColor(), kRed);
        EXPECT_EQ(w.lblWebversion->text(), "Version auf dem Web: 2.9.14");  // kept from the first answer
        EXPECT_TRUE(test::ReadBytes(Path("webver.ini")) == earlier);        // a failed download replaces nothing
        // 2.9.13 equals our version, so the current-version text returns.
        Serve(Answer("2.9.13"));
        CheckAgain();
        EXPECT_EQ(w.lblResult->text(),
                  QString::fromUtf8("Sie haben die aktuelle Version! - Hier klicken für die Homepage"));
        EXPECT_EQ(w.lblResult->TextColor(), kRed);  // only a failure sets the colour
        windows.Unload<frmUpdate>();
    }
}

// The window takes no input while a check waits: clicks and keys made meanwhile are
// dropped, not replayed as further checks once the wait is over.
TEST_F(UpdateWindow, InputDuringACheckIsDropped) {
    Serve(HttpTestServer::kHang);
    frmUpdate& w = Window(1000);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // Fires 200 ms into the 1000 ms wait, while click() is still blocked. It sends three clicks, a
    // Space key, a click through the window and a posted Space press and release.
    QTimer::singleShot(200, &w, [&] {
        for (int i = 0; i < 3; ++i) QTest::mouseClick(w.BtnCheckUpdate, Qt::LeftButton);
        QTest::keyClick(w.BtnCheckUpdate, Qt::Key_Space);
        const QPoint onButton = w.BtnCheckUpdate->mapTo(&w, w.BtnCheckUpdate->rect().center());
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, onButton);
        // Posted events wait in the queue until processEvents below, which shows they are
        // discarded rather than delivered late.
        QCoreApplication::postEvent(w.BtnCheckUpdate, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, {}));
        QCoreApplication::postEvent(w.BtnCheckUpdate, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, {}));
    });
    w.BtnCheckUpdate->click();
    QCoreApplication::processEvents();
    // Only the original click reached the server.
    EXPECT_EQ(server->Requests(), 1);
    EXPECT_EQ(w.lblResult->TextColor(), kRed);
    // Afterwards the window takes input again.
    Serve(Answer("2.9.13"));
    QTest::mouseClick(w.BtnCheckUpdate, Qt::LeftButton);
    // Serve started a new server, so the count restarts; the click after the wait makes exactly
    // one request there.
    EXPECT_EQ(server->Requests(), 1);
    EXPECT_EQ(w.lblWebversion->text(), "Version auf dem Web: 2.9.13");
}

TEST_F(UpdateWindow, ServerMayBeWrittenWithItsScheme) {
    Serve(Answer("2.9.13"));
    const std::string hostAndPort = server->Url("").substr(std::string("http://").size());
    // An upper-case scheme and a trailing slash are accepted, and the request target stays
    // kRequest.
    state.WriteIni(settings::kConfig, settings::kServer, "HTTP://" + hostAndPort + "/");
    frmUpdate& w = Check();
    EXPECT_EQ(server->Targets(), std::vector<std::string>{kRequest});
    EXPECT_EQ(w.lblResult->TextColor(), kBlue);
    // ConfiguredServer yields the host without scheme, port or slash, and DoResolve returns the
    // dotted address unchanged.
    EXPECT_EQ(w.DoResolve(ConfiguredServer(state).host), "127.0.0.1");
}

TEST_F(UpdateWindow, UnknownLanguageSendsTheRequestButShowsNothing) {
    // An unknown language still sends the request but hides the result, keeps "Unbekannt" and
    // empties the note.
    state.LanguageCode = "unknown";
    Serve(Answer("3.0.0"));
    frmUpdate& w = Check();
    EXPECT_EQ(server->Requests(), 1);
    EXPECT_FALSE(w.lblResult->isVisibleTo(&w));
    EXPECT_EQ(w.lblWebversion->text(), "Version auf dem Web: Unbekannt");
    EXPECT_TRUE(w.LblUpdateInfo->text().isEmpty());
}

TEST_F(UpdateWindow, ServerTextsArePlainText) {
    // Values carry HTML tags, a link and an entity that must appear literally.
    Serve(Http("200 OK",
               "[version]\r\nversion=<b>2.9.14</b>\r\ndate=<a href=\"http://evil.example/\">heute</a>\r\n"
               "newsde1=<img src=x>\r\nnewsde2=&amp;\r\n"));
    frmUpdate& w = Check();
    // lblResult is cast so the braced list has the single element type QLabel*.
    for (QLabel* label : {w.lblWebversion, w.lblWebversiondate, w.LblUpdateInfo, static_cast<QLabel*>(w.lblResult)}) {
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
        EXPECT_FALSE(label->openExternalLinks());
    }
    EXPECT_EQ(w.lblWebversion->text(), "Version auf dem Web: <b>2.9.14</b>");
    // Shown as written: the tag is not rendered and the entity is not decoded.
    EXPECT_EQ(w.LblUpdateInfo->text(), "<img src=x>\n&amp;");
}

TEST_F(UpdateWindow, ResultClickOpensOnlyWebHomepagesAndAlwaysCloses) {
    // http and https in any letter case are opened, with the scheme lower-cased by QUrl. Other
    // schemes, plain paths and a missing key open nothing.
    const struct {
        const char* language;
        const char* homepage;  // value of the answer's homepage key for that language
        const char* opened;    // nullptr: nothing is opened
    } cases[] = {
        {"de", "http://example.org/de.html", "http://example.org/de.html"},
        {"uk", "HTTPS://example.org/en.html", "https://example.org/en.html"},
        {"de", "mailto:someone@example.org", nullptr},
        {"de", "file:///etc/passwd", nullptr},
        {"de", "/usr/bin/xterm", nullptr},
        {"de", "javascript:alert(1)", nullptr},
        {"de", nullptr, nullptr},  // key missing: "unknown"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.homepage ? c.homepage : "(missing)");
        state.LanguageCode = c.language;
        std::string body = "[version]\r\nversion=2.9.13\r\n";
        if (c.homepage)
            body += std::string(c.language == std::string("de") ? "homepagede=" : "homepageuk=") + c.homepage + "\r\n";
        Serve(Http("200 OK", body));
        frmUpdate& w = Check();
        w.show();
        // Clears the launcher log so only this click is counted.
        launcher.opened.clear();
        QTest::mouseClick(w.lblResult, Qt::LeftButton);
        if (c.opened) {
            ASSERT_EQ(launcher.opened.size(), 1u);
            EXPECT_EQ(launcher.opened[0], QUrl(c.opened));
        } else {
            EXPECT_TRUE(launcher.opened.empty());
        }
        // The window closes whether or not a link was opened.
        EXPECT_FALSE(w.isVisible());
        windows.Unload<frmUpdate>();
        EXPECT_FALSE(FileExists(Path("webver.ini")));
    }
}

TEST_F(UpdateWindow, QuitClosesAndClosingWithoutAnAnswerDoesNothing) {
    frmUpdate& w = Window();
    w.show();
    // Quit hides the window; since no check ran, no webver.ini was ever written.
    w.BtnQuit->click();
    EXPECT_FALSE(w.isVisible());
    windows.Unload<frmUpdate>();
    EXPECT_FALSE(FileExists(Path("webver.ini")));
}

}  // namespace
}  // namespace lumeno
