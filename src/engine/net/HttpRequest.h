#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// How a request is made. The defaults suit a download on a phone's network.
struct HttpOptions {
    /// Seconds for the whole transfer; 0 waits for ever. Too low cuts large downloads on slow networks.
    float timeoutSeconds = 30;
    /// Seconds to reach the server and finish the handshake.
    float connectTimeoutSeconds = 10;
    /// A PEM file of trusted certificates instead of the system's; for servers of our own and tests.
    /// Certificates are always checked.
    std::string caFile;
    /// Extra header lines, such as "Accept: application/json".
    std::vector<std::string> headers;
};

enum class HttpState {
    Running,
    Done,    ///< a response arrived, whatever its status code
    Failed,  ///< no response: unreachable, untrusted certificate, timed out
    Aborted, ///< stopped by Abort
};

/// One HTTPS request, moved forward by HttpRequest::PollAll on the game's own thread: no thread of ours
/// runs, and nothing waits. The app calls PollAll once a frame (the Update phase). Destroying a request
/// stops it.
class HttpRequest {
public:
    static std::unique_ptr<HttpRequest> Get(std::string url, HttpOptions options = {});
    static std::unique_ptr<HttpRequest> Post(std::string url, std::string body, std::string contentType,
                                             HttpOptions options = {});
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    /// Moves every running request on as far as it can without waiting, and completes those that ended.
    /// Returns the number still running.
    static int PollAll();

    HttpState State() const { return state_; }
    bool IsDone() const { return state_ != HttpState::Running; }
    /// A response arrived with a status code from 200 to 299.
    bool Succeeded() const { return state_ == HttpState::Done && status_ >= 200 && status_ < 300; }
    /// The response's status code; 0 without a response.
    long StatusCode() const { return status_; }
    /// Why the request failed or was aborted, for logs; empty otherwise.
    const std::string& Error() const { return error_; }
    const std::string& Url() const { return url_; }

    const std::string& Body() const { return body_; }
    std::span<const std::uint8_t> Bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(body_.data()), body_.size()};
    }

    std::int64_t BytesReceived() const { return received_; }
    /// The announced length of the body; -1 while unknown.
    std::int64_t BytesExpected() const { return expected_; }
    /// 0 to 1; 0 while the length is unknown, 1 once done.
    float Progress() const;

    /// Stops the request; it ends as Aborted at once, and its completion handler runs.
    void Abort();
    /// Runs once when the request ends, from PollAll or Abort.
    std::function<void(HttpRequest&)> onComplete;

private:
    HttpRequest(std::string url, HttpOptions options);
    bool Begin(const std::string* postBody, const std::string& contentType);
    void Finish(HttpState state, int curlCode);
    static std::size_t OnData(char* data, std::size_t size, std::size_t count, void* self);
    static int OnProgress(void* self, std::int64_t total, std::int64_t now, std::int64_t, std::int64_t);

    std::string url_;
    HttpOptions options_;
    void* easy_ = nullptr;
    void* headerList_ = nullptr;
    std::string postBody_;
    std::string body_;
    std::string error_;
    std::vector<char> errorBuffer_;
    HttpState state_ = HttpState::Running;
    long status_ = 0;
    std::int64_t received_ = 0;
    std::int64_t expected_ = -1;
};

} // namespace engine
