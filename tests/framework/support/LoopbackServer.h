/*
 * Runs an HTTPS server on its own thread so that download code can be tested against real
 * connections. The constructor makes a certificate, binds a free port and returns once the server
 * is running; requests are then answered on the server's threads from maps that the test fills.
 * One mutex guards those maps and the release flag, and the destructor lets held requests go
 * before it stops the server.
 */
#pragma once

#include <httplib.h>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>

/// An HTTPS server on 127.0.0.1 with a certificate made for the test alone. It serves the files put into
/// it by path, counts every request by path, and can hold a path's answer until the test ends.
class LoopbackServer {
public:
    explicit LoopbackServer(const std::filesystem::path& dir) {
        cert = (dir / "cert.pem").string();
        std::string key = (dir / "key.pem").string();
        // The address is listed as a subjectAltName because clients that verify an IP host look
        // for it there. The key is left without a passphrase so that the server can load it
        // unattended.
        std::string command =
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1"
            " -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout " +
            key + " -out " + cert + " 2>/dev/null";
        EXPECT_EQ(std::system(command.c_str()), 0) << "openssl could not make a certificate";
        server_ = std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str());
        // Closes a connection after one request, so idle clients do not keep a server thread busy.
        server_->set_keep_alive_max_count(1);
        server_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            Answer(request.path, response);
        });
        // Binding comes before the thread starts, so the port is known here and Host() can use it.
        port = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        while (!server_->is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~LoopbackServer() {
        {
            // Set under the lock so that a request about to wait cannot miss the wake-up. Without
            // the release, join() could last until the 20 second limit of a held request.
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        wake_.notify_all();
        server_->stop();
        thread_.join();
    }

    void Put(const std::string& path, std::string bytes) {
        std::lock_guard lock(mutex_);
        files_[path] = std::move(bytes);
    }
    void Hold(const std::string& path) {
        std::lock_guard lock(mutex_);
        held_[path] = true;
    }
    // A path nobody asked for gives 0. Requests that were held or ended in 404 are counted too.
    int Hits(const std::string& path) {
        std::lock_guard lock(mutex_);
        return hits_[path];
    }
    std::string Host() const { return "127.0.0.1:" + std::to_string(port); }

    std::string cert;
    int port = 0;

private:
    void Answer(const std::string& path, httplib::Response& response) {
        std::unique_lock lock(mutex_);
        ++hits_[path];
        if (held_[path]) {
            // Waiting gives up the mutex, so other paths are still answered meanwhile. Once
            // released, the request ends without the file's content.
            wake_.wait_for(lock, std::chrono::seconds(20), [this] { return released_; });
            return;
        }
        auto file = files_.find(path);
        if (file == files_.end()) {
            response.status = 404;
            return;
        }
        response.set_content(file->second, "application/octet-stream");
    }

    std::unique_ptr<httplib::SSLServer> server_;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool released_ = false;
    std::map<std::string, std::string> files_;
    std::map<std::string, bool> held_;
    std::map<std::string, int> hits_;
};
