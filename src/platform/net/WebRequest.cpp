#include "platform/net/WebRequest.h"

#include <curl/curl.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "platform/core/Log.h"
#include "platform/core/MainThread.h"

namespace pk {

// What the network thread works on. The main thread writes the request before handing it over and
// reads the response only under the mutex.
struct WebRequest::Transfer {
    std::string method, url, body;
    std::vector<std::pair<std::string, std::string>> headers;
    double timeLimit = kDefaultTimeLimit;
    Done done;  // main thread only: set before the hand-over, run or dropped there

    std::atomic<bool> cancelled{false};
    mutable std::mutex mutex;
    bool finished = false;
    WebResponse response;

    // Network thread only.
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    std::string received;
    char errorText[CURL_ERROR_SIZE] = {};
};

namespace {

constexpr std::size_t kMaxBody = 16 << 20;

std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user) {
    auto& received = *static_cast<std::string*>(user);
    if (received.size() + size * count > kMaxBody) return 0;  // aborts the transfer
    received.append(data, size * count);
    return size * count;
}

void DeliverOnMain(const std::shared_ptr<WebRequest::Transfer>& transfer) {
    MainThread::Post([transfer] {
        if (transfer->cancelled || !transfer->done) return;
        auto done = std::move(transfer->done);
        transfer->done = nullptr;
        WebResponse response;
        {
            std::lock_guard lock(transfer->mutex);
            response = transfer->response;
        }
        done(response);
    });
}

void Finish(const std::shared_ptr<WebRequest::Transfer>& transfer, WebResponse response) {
    {
        std::lock_guard lock(transfer->mutex);
        if (transfer->finished) return;
        transfer->finished = true;
        transfer->response = std::move(response);
    }
    DeliverOnMain(transfer);
}

class NetworkThread {
  public:
    NetworkThread() : multi_(curl_multi_init()), thread_([this] { Loop(); }) {}
    ~NetworkThread() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        curl_multi_wakeup(multi_);
        thread_.join();
        for (auto& [easy, transfer] : running_) Release(*transfer);
        curl_multi_cleanup(multi_);
    }

    void Add(std::shared_ptr<WebRequest::Transfer> transfer) {
        {
            std::lock_guard lock(mutex_);
            incoming_.push_back(std::move(transfer));
        }
        Wake();
    }
    void Wake() { curl_multi_wakeup(multi_); }

  private:
    void Loop() {
        for (;;) {
            {
                std::lock_guard lock(mutex_);
                if (stopping_) return;
                for (auto& transfer : incoming_) Start(std::move(transfer));
                incoming_.clear();
            }
            DropCancelled();
            int active = 0;
            curl_multi_perform(multi_, &active);
            CollectFinished();
            curl_multi_poll(multi_, nullptr, 0, 200, nullptr);
        }
    }

    void Start(std::shared_ptr<WebRequest::Transfer> transfer) {
        if (transfer->cancelled) return;
        CURL* easy = curl_easy_init();
        transfer->easy = easy;
        curl_easy_setopt(easy, CURLOPT_URL, transfer->url.c_str());
        // Only the web: no file://, no other protocols, also after a redirect.
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(transfer->timeLimit * 1000)));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->received);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "Pikora/" PIKORA_VERSION);
        if (transfer->method == "POST") {
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->body.data());
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(transfer->body.size()));
        }
        for (const auto& [name, value] : transfer->headers)
            transfer->headerList = curl_slist_append(transfer->headerList, (name + ": " + value).c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headerList);
        curl_multi_add_handle(multi_, easy);
        running_[easy] = std::move(transfer);
    }

    void DropCancelled() {
        for (auto it = running_.begin(); it != running_.end();) {
            if (!it->second->cancelled) {
                ++it;
                continue;
            }
            Release(*it->second);
            it = running_.erase(it);
        }
    }

    void CollectFinished() {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            auto found = running_.find(message->easy_handle);
            if (found == running_.end()) continue;
            auto transfer = std::move(found->second);
            running_.erase(found);
            Finish(transfer, Outcome(*transfer, message->data.result));
            Release(*transfer);
        }
    }

    static WebResponse Outcome(WebRequest::Transfer& transfer, CURLcode code) {
        WebResponse response;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
        response.body = std::move(transfer.received);
        if (code != CURLE_OK)
            response.error = transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(code);
        else if (response.status < 200 || response.status > 299)
            response.error = "HTTP status " + std::to_string(response.status);
        response.ok = response.error.empty();
        return response;
    }

    void Release(WebRequest::Transfer& transfer) {
        curl_multi_remove_handle(multi_, transfer.easy);
        curl_easy_cleanup(transfer.easy);
        curl_slist_free_all(transfer.headerList);
        transfer.easy = nullptr;
        transfer.headerList = nullptr;
    }

    CURLM* multi_;
    std::mutex mutex_;
    std::deque<std::shared_ptr<WebRequest::Transfer>> incoming_;
    bool stopping_ = false;
    std::map<CURL*, std::shared_ptr<WebRequest::Transfer>> running_;  // network thread only
    std::thread thread_;
};

std::mutex networkMutex;
NetworkThread* network = nullptr;  // made on first use, ended by Shutdown

NetworkThread& Network() {
    std::lock_guard lock(networkMutex);
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
    if (!network) {
        network = new NetworkThread();
        // Ends the thread before the statics that it posts to are destroyed.
        static const bool registered = std::atexit(WebRequest::Shutdown) == 0;
        (void)registered;
    }
    return *network;
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    std::shared_ptr<WebRequest> request(new WebRequest());
    request->url_ = std::move(url);
    return request;
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType) {
    auto request = Get(std::move(url));
    request->method_ = "POST";
    request->body_ = std::move(body);
    request->SetHeader("Content-Type", std::move(contentType));
    return request;
}

WebRequest& WebRequest::SetHeader(std::string name, std::string value) {
    headers_.emplace_back(std::move(name), std::move(value));
    return *this;
}

WebRequest& WebRequest::SetTimeLimit(double seconds) {
    timeLimit_ = std::max(0.001, seconds);
    return *this;
}

void WebRequest::Send(Done done) {
    if (transfer_) {
        log::Error("[Net] a request is sent only once: {}", url_);
        return;
    }
    transfer_ = std::make_shared<Transfer>();
    transfer_->method = method_;
    transfer_->url = url_;
    transfer_->body = body_;
    transfer_->headers = headers_;
    transfer_->timeLimit = timeLimit_;
    transfer_->done = std::move(done);
    if (url_.empty()) {
        Finish(transfer_, {false, 0, {}, "no address"});
        return;
    }
    Network().Add(transfer_);
}

void WebRequest::Cancel() {
    if (!transfer_ || transfer_->cancelled.exchange(true)) return;
    transfer_->done = nullptr;
    {
        std::lock_guard lock(transfer_->mutex);
        if (!transfer_->finished) {
            transfer_->finished = true;
            transfer_->response = {false, 0, {}, "cancelled"};
        }
    }
    std::lock_guard lock(networkMutex);
    if (network) network->Wake();
}

bool WebRequest::IsDone() const {
    if (!transfer_) return false;
    std::lock_guard lock(transfer_->mutex);
    return transfer_->finished;
}

bool WebRequest::IsCancelled() const {
    return transfer_ && transfer_->cancelled;
}

WebResponse WebRequest::Response() const {
    if (!transfer_) return {};
    std::lock_guard lock(transfer_->mutex);
    return transfer_->response;
}

void WebRequest::Shutdown() {
    std::lock_guard lock(networkMutex);
    delete network;
    network = nullptr;
}

}  // namespace pk
