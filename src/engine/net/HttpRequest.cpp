/*
 * Runs HTTPS transfers on one shared curl multi handle. Get and Post set up an easy handle and add
 * it there; PollAll then drives the transfers, and curl calls back into the request with body data
 * and progress. Transfers that end, and those aborted, pass through Finish, which releases the
 * handle, fixes the state and runs the completion handler. The request owns the handle, the header
 * list and the post body that curl reads from.
 */
#include "engine/net/HttpRequest.h"

#include <curl/curl.h>

#include <algorithm>

namespace engine {
namespace {

CURLM* Multi() {
    // Made on first use and never cleaned up, so a request destroyed late can still take itself
    // off it.
    static CURLM* multi = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return curl_multi_init();
    }();
    return multi;
}

long Milliseconds(float seconds) {
    // Negative values become 0, and fractions of a millisecond are cut. To curl, 0 means no limit
    // for the whole transfer, but its own default limit for connecting.
    return static_cast<long>(std::max(0.0f, seconds) * 1000);
}

} // namespace

HttpRequest::HttpRequest(std::string url, HttpOptions options)
    : url_(std::move(url)), options_(std::move(options)), errorBuffer_(CURL_ERROR_SIZE, '\0') {}

// Stops a running transfer without calling onComplete. The header list goes last, because curl
// keeps only a pointer to it.
HttpRequest::~HttpRequest() {
    if (easy_ != nullptr) {
        curl_multi_remove_handle(Multi(), easy_);
        curl_easy_cleanup(easy_);
    }
    curl_slist_free_all(static_cast<curl_slist*>(headerList_));
}

std::unique_ptr<HttpRequest> HttpRequest::Get(std::string url, HttpOptions options) {
    std::unique_ptr<HttpRequest> request(new HttpRequest(std::move(url), std::move(options)));
    request->Begin(nullptr, {});
    return request;
}

std::unique_ptr<HttpRequest> HttpRequest::Post(std::string url, std::string body, std::string contentType,
                                               HttpOptions options) {
    std::unique_ptr<HttpRequest> request(new HttpRequest(std::move(url), std::move(options)));
    // curl does not copy POSTFIELDS, so the body must live in the request and stay unchanged until
    // the transfer ends.
    request->postBody_ = std::move(body);
    request->Begin(&request->postBody_, contentType);
    return request;
}

// When curl gives no handle, the request still reaches the caller, already Failed. That happens
// before onComplete can be set, so only the state tells of it.
bool HttpRequest::Begin(const std::string* postBody, const std::string& contentType) {
    CURL* easy = curl_easy_init();
    if (easy == nullptr) {
        state_ = HttpState::Failed;
        error_ = "cannot start a request";
        return false;
    }
    easy_ = easy;
    curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
    // Lets PollAll find the request from the finished easy handle.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer_.data());
    // Signals would reach the game's own handlers; the multi interface needs none.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Encrypted only, redirects included, and the server must prove who it is.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options_.caFile.empty()) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, options_.caFile.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(options_.timeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(options_.connectTimeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpRequest::OnData);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &HttpRequest::OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
    // Without this curl never calls the progress function.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);

    curl_slist* headers = nullptr;
    for (const std::string& header : options_.headers) {
        headers = curl_slist_append(headers, header.c_str());
    }
    if (postBody != nullptr) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, postBody->data());
        // The explicit size lets a body contain zero bytes; curl would otherwise measure it as a C
        // string.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody->size()));
        headers = curl_slist_append(headers, ("Content-Type: " + contentType).c_str());
    }
    headerList_ = headers;
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    // Only registers the transfer; data moves when PollAll runs.
    curl_multi_add_handle(Multi(), easy);
    return true;
}

int HttpRequest::PollAll() {
    CURLM* multi = Multi();
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        HttpRequest* request = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
        // Read before Finish, since removing the handle makes the message invalid.
        CURLcode code = message->data.result;
        request->Finish(code == CURLE_OK ? HttpState::Done : HttpState::Failed, code);
    }
    return running;
}

void HttpRequest::Abort() {
    if (state_ == HttpState::Running) {
        Finish(HttpState::Aborted, CURLE_OK);
    }
}

// Needs a live easy_, so it may run only once: Abort checks for Running first, and PollAll passes
// on only handles still registered.
void HttpRequest::Finish(HttpState state, int curlCode) {
    if (state == HttpState::Done) {
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status_);
        // A response without an announced length gets its real one here, so BytesExpected matches
        // the body.
        expected_ = static_cast<std::int64_t>(body_.size());
    } else if (state == HttpState::Aborted) {
        error_ = "aborted";
    } else {
        // The buffer stays empty when curl has no detail to give; its general text for the code
        // then serves.
        error_ = errorBuffer_[0] != '\0' ? errorBuffer_.data()
                                         : curl_easy_strerror(static_cast<CURLcode>(curlCode));
    }
    curl_multi_remove_handle(Multi(), easy_);
    curl_easy_cleanup(easy_);
    easy_ = nullptr;
    // Set before the handler runs, so the handler sees a finished request and an Abort from inside
    // it does nothing.
    state_ = state;
    // Last, because the handler may destroy this request.
    if (onComplete) {
        // Moved to a local, so that the function being run outlives a request it destroys. No
        // member may be touched after the call.
        auto handler = std::move(onComplete);
        handler(*this);
    }
}

std::size_t HttpRequest::OnData(char* data, std::size_t size, std::size_t count, void* self) {
    auto* request = static_cast<HttpRequest*>(self);
    request->body_.append(data, size * count);
    request->received_ = static_cast<std::int64_t>(request->body_.size());
    // Any other count would make curl fail the transfer.
    return size * count;
}

int HttpRequest::OnProgress(void* self, std::int64_t total, std::int64_t, std::int64_t, std::int64_t) {
    auto* request = static_cast<HttpRequest*>(self);
    // curl passes 0 while the length is unknown; expected_ then keeps its -1. Returning 0 lets the
    // transfer go on, as another value could abort it.
    if (total > 0) {
        request->expected_ = total;
    }
    return 0;
}

float HttpRequest::Progress() const {
    if (state_ == HttpState::Done) {
        return 1;
    }
    if (expected_ <= 0) {
        return 0;
    }
    // 512 of 2048 bytes give 0.25; the limit holds when more arrives than was announced.
    return std::min(1.0f, static_cast<float>(received_) / static_cast<float>(expected_));
}

} // namespace engine
