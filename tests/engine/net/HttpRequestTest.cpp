/*
 * Runs HttpRequest against a real HTTPS server on loopback, covering answers, certificate checks,
 * progress, abort and timeout. The server listens on its own thread while the test thread drives
 * requests by calling PollAll, as a frame loop would. SetUp makes the certificate, registers the
 * routes and starts the thread; TearDown releases waiting handlers before it stops and joins. The
 * mutex, condition variable and released flag are shared between the handlers and the test thread.
 */
#include "engine/net/HttpRequest.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>

namespace fs = std::filesystem;
using engine::HttpRequest;
using engine::HttpState;

namespace {

// Four chunks of 1000 bytes make a 4000-byte body, so progress after the first chunk is 0.25.
constexpr int SlowChunks = 4;
constexpr std::size_t SlowChunkSize = 1000;

/// An HTTPS server on loopback with a certificate made for this test alone.
class HttpRequestTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the X characters in place, so the pattern has to be a writable
        // string.
        std::string pattern = (fs::temp_directory_path() / "grim-net-XXXXXX").string();
        dir = mkdtemp(pattern.data());
        cert = (dir / "cert.pem").string();
        std::string key = (dir / "key.pem").string();
        // The tests connect by address, so the certificate must name that IP as a subject
        // alternative name. It is self-signed, which lets the same file serve as the CA file, and
        // -nodes leaves the key without a passphrase so the server can load it unattended.
        std::string command =
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1"
            " -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout " +
            key + " -out " + cert + " 2>/dev/null";
        // A failed assertion here skips the test body but not TearDown, which therefore has to
        // cope with a server and a thread that were never created.
        ASSERT_EQ(std::system(command.c_str()), 0) << "openssl could not make a certificate";

        server = std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str());
        ASSERT_TRUE(server->is_valid());
        // One request a connection, so that stopping never waits on an idle kept-alive one.
        server->set_keep_alive_max_count(1);
        Route();
        // The system picks a free port, so parallel runs do not collide. Binding apart from
        // listening makes the number known before the thread starts.
        port = server->bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        thread = std::thread([this] { server->listen_after_bind(); });
        // Waits for the thread to be listening, so that neither a request nor TearDown gets ahead
        // of it.
        while (!server->is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void TearDown() override {
        {
            // Setting the flag under the lock keeps a handler from missing the wake-up between
            // testing the flag and going to sleep.
            std::lock_guard lock(mutex);
            released = true;
        }
        wake.notify_all();
        if (server) {
            // Comes after the release: a handler still waiting in /stall could otherwise hold up
            // the join for as long as 5 seconds.
            server->stop();
        }
        if (thread.joinable()) {
            thread.join();
        }
        fs::remove_all(dir);
    }

    void Route() {
        server->Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello, world", "text/plain");
        });
        server->Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(2 << 20, 'z'), "application/octet-stream");
        });
        server->Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            // Returns the content type together with the body, so one comparison checks that both
            // were sent.
            res.set_content(req.get_header_value("Content-Type") + ":" + req.body, "text/plain");
        });
        // A known length sent a chunk at a time, so that a transfer is seen half done.
        server->Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(SlowChunks * SlowChunkSize, "application/octet-stream",
                                     [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         // The first chunk goes out at once and each later one
                                         // waits 100 ms, which spreads the transfer over about 300
                                         // ms. Returning false cancels the rest of the response.
                                         if (offset > 0 && Held(std::chrono::milliseconds(100))) {
                                             return false;
                                         }
                                         std::string chunk(SlowChunkSize, 's');
                                         return sink.write(chunk.data(), chunk.size());
                                     });
        });
        server->Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            // Far longer than the client's 0.3 second limit in the timeout test, yet cut short
            // once TearDown sets the flag.
            Held(std::chrono::seconds(5));
            res.set_content("late", "text/plain");
        });
    }

    /// Waits up to `limit`; true when the test is ending and the handler should give up.
    bool Held(std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex);
        // The wait gives up the mutex while asleep, so TearDown can take it. The predicate guards
        // against spurious wake-ups and returns at once if the flag is already set.
        return wake.wait_for(lock, limit, [this] { return released; });
    }

    std::string Url(const std::string& path) const {
        return "https://127.0.0.1:" + std::to_string(port) + path;
    }

    engine::HttpOptions Trusted() const {
        engine::HttpOptions options;
        // Names the server's own certificate as the authority to check against; without this
        // option the same server is rejected.
        options.caFile = cert;
        return options;
    }

    /// Polls as the frame loop would, until the request ends or the limit passes.
    static void PollUntilDone(HttpRequest& request, const std::function<void()>& eachPoll = {}) {
        // On reaching the limit this simply returns, and the caller's checks on the request's
        // state then fail the test instead of letting it hang.
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!request.IsDone() && std::chrono::steady_clock::now() < end) {
            HttpRequest::PollAll();
            if (eachPoll) {
                // Runs after PollAll, so it sees fresh state, and it runs once more on the pass in
                // which the request ends. A callback that wants a transfer in flight must check
                // IsDone itself.
                eachPoll();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    fs::path dir;
    std::string cert;
    std::unique_ptr<httplib::SSLServer> server;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    std::condition_variable wake;
    // Guarded by mutex; it goes from false to true once, in TearDown.
    bool released = false;
};

TEST_F(HttpRequestTest, TrustedServerAnswersGetAndPost) {
    int completions = 0;
    auto hello = HttpRequest::Get(Url("/hello"), Trusted());
    // A success adds 1 and a failure 100, so a final count of 1 means exactly one completion, and
    // a successful one.
    hello->onComplete = [&](HttpRequest& done) { completions += done.Succeeded() ? 1 : 100; };
    auto big = HttpRequest::Get(Url("/big"), Trusted());
    auto echo = HttpRequest::Post(Url("/echo"), "ping", "text/plain", Trusted());
    auto missing = HttpRequest::Get(Url("/missing"), Trusted());
    // The requests run side by side, and waiting for them in turn is enough because PollAll is not
    // tied to a single request.
    for (HttpRequest* request : {hello.get(), big.get(), echo.get(), missing.get()}) {
        PollUntilDone(*request);
    }

    EXPECT_TRUE(hello->Succeeded()) << hello->Error();
    EXPECT_EQ(hello->StatusCode(), 200);
    EXPECT_EQ(hello->Body(), "hello, world");
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(big->Bytes().size(), 2u << 20);
    // 2 << 20 is 2,097,152 bytes, so the body has to arrive in many reads.
    EXPECT_EQ(big->BytesReceived(), 2 << 20);
    EXPECT_EQ(big->Progress(), 1.0f);
    EXPECT_EQ(echo->Body(), "text/plain:ping");
    EXPECT_EQ(missing->State(), HttpState::Done) << "a status code is still an answer";
    EXPECT_EQ(missing->StatusCode(), 404);
    EXPECT_FALSE(missing->Succeeded());
}

TEST_F(HttpRequestTest, UntrustedCertificateFails) {
    // Default options carry no CA file, so the self-signed certificate cannot be verified. The
    // connection ends before any HTTP response, which is why the status stays 0 and the body
    // empty.
    auto request = HttpRequest::Get(Url("/hello"));
    PollUntilDone(*request);
    EXPECT_EQ(request->State(), HttpState::Failed);
    EXPECT_EQ(request->StatusCode(), 0);
    EXPECT_TRUE(request->Body().empty());
    EXPECT_NE(request->Error().find("certificate"), std::string::npos) << request->Error();
}

TEST_F(HttpRequestTest, ProgressIsSeenAndAbortStopsTheTransfer) {
    auto request = HttpRequest::Get(Url("/slow"), Trusted());
    int completions = 0;
    request->onComplete = [&](HttpRequest&) { ++completions; };
    float seen = 0;
    PollUntilDone(*request, [&] {
        // Aborts from inside the poll loop as soon as some bytes have arrived but not all. The 100
        // ms gaps between chunks leave many 1 ms polls in which to catch this.
        if (request->BytesReceived() > 0 && !request->IsDone()) {
            seen = request->Progress();
            EXPECT_EQ(request->BytesExpected(), static_cast<std::int64_t>(SlowChunks * SlowChunkSize));
            request->Abort();
        }
    });
    EXPECT_GT(seen, 0.0f);
    EXPECT_LT(seen, 1.0f);
    EXPECT_EQ(request->State(), HttpState::Aborted);
    // Aborting also reports completion, exactly once.
    EXPECT_EQ(completions, 1);
    // A second abort and a further poll must neither call the callback again nor change the
    // outcome.
    request->Abort();
    HttpRequest::PollAll();
    EXPECT_EQ(completions, 1) << "an ended request stays ended";
    EXPECT_LT(request->Body().size(), SlowChunks * SlowChunkSize);
}

TEST_F(HttpRequestTest, SilentServerTimesOut) {
    engine::HttpOptions options = Trusted();
    options.timeoutSeconds = 0.3f;
    auto start = std::chrono::steady_clock::now();
    auto request = HttpRequest::Get(Url("/stall"), options);
    PollUntilDone(*request);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(request->State(), HttpState::Failed);
    EXPECT_NE(request->Error().find("timed out"), std::string::npos) << request->Error();
    // The handler holds its answer for 5 seconds, so finishing within 3 shows that the client's
    // own limit ended the request, with slack for a slow machine.
    EXPECT_LT(seconds, 3.0);
}

TEST_F(HttpRequestTest, PlainHttpIsRefused) {
    // Even with the test's CA file set, an http address ends in Failed with an error text. The
    // caller still gets a request object and learns of the refusal through its state.
    auto request = HttpRequest::Get("http://127.0.0.1:" + std::to_string(port) + "/hello", Trusted());
    PollUntilDone(*request);
    EXPECT_EQ(request->State(), HttpState::Failed);
    EXPECT_FALSE(request->Error().empty());
}

} // namespace
