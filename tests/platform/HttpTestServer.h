// A tiny HTTP server on 127.0.0.1 for download tests: runs in its own thread, answers
// each path with a canned raw response, or holds the connection without answering.
#pragma once

#include <QTcpServer>
#include <QTcpSocket>
#include <atomic>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lumeno::test {

class HttpTestServer {
public:
    // path -> raw response; a path mapped to kHang gets no answer at all, one mapped
    // to kEndless a 200 answer without length whose body never ends (it stops when
    // the client goes away).
    static inline const std::string kHang = "<hang>";
    static inline const std::string kEndless = "<endless>";

    explicit HttpTestServer(std::map<std::string, std::string> routes) : routes_(std::move(routes)) {
        std::promise<quint16> port;
        auto ready = port.get_future();
        thread_ = std::thread([this, &port] { Run(port); });
        port_ = ready.get();
    }
    ~HttpTestServer() {
        stop_ = true;
        thread_.join();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int Requests() const { return requests_; }
    // The request targets (path and query) in the order they arrived.
    std::vector<std::string> Targets() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return targets_;
    }

private:
    void Run(std::promise<quint16>& port) {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost, 0);
        port.set_value(server.serverPort());
        std::vector<std::unique_ptr<QTcpSocket>> held;
        while (!stop_) {
            if (!server.waitForNewConnection(20)) continue;
            std::unique_ptr<QTcpSocket> socket(server.nextPendingConnection());
            QByteArray request;
            while (!request.contains("\r\n\r\n") && socket->waitForReadyRead(2000)) request += socket->readAll();
            ++requests_;
            const QList<QByteArray> words = request.split(' ');
            const std::string path = words.size() > 1 ? words[1].toStdString() : std::string();
            {
                std::lock_guard<std::mutex> lock(mutex_);
                targets_.push_back(path);
            }
            const auto route = routes_.find(path);
            const std::string answer =
                route != routes_.end() ? route->second : "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n";
            if (answer == kHang) {
                held.push_back(std::move(socket));
                continue;
            }
            if (answer == kEndless) {
                SendEndlessly(*socket);
                continue;
            }
            socket->write(answer.data(), static_cast<qint64>(answer.size()));
            socket->waitForBytesWritten(2000);
            socket->disconnectFromHost();
            if (socket->state() != QAbstractSocket::UnconnectedState) socket->waitForDisconnected(2000);
        }
    }

    void SendEndlessly(QTcpSocket& socket) {
        socket.write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
        const QByteArray chunk(64 * 1024, 'x');
        while (!stop_ && socket.state() == QAbstractSocket::ConnectedState) {
            socket.write(chunk);
            if (!socket.waitForBytesWritten(2000)) break;
        }
        socket.abort();
    }

    std::map<std::string, std::string> routes_;
    std::thread thread_;
    quint16 port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    mutable std::mutex mutex_;
    std::vector<std::string> targets_;
};

}  // namespace lumeno::test
