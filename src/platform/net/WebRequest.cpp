/*
 * Sends web requests through libcurl on one background thread and brings the results back to the
 * main thread. Send copies the request into a Transfer, which the network thread starts, drives
 * and releases. Finish stores the first outcome, and DeliverOnMain posts the callback. Cancel sets
 * a flag that both threads check, so the callback is dropped at once and the connection on the
 * network thread's next round. Shared pointers keep a Transfer alive for as long as either side
 * needs it.
 */
#include "platform/net/WebRequest.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "platform/core/LibraryFunctions.h"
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

    // Set by Cancel and read by the network thread without the mutex, hence atomic.
    std::atomic<bool> cancelled{false};
    mutable std::mutex mutex;
    // Whoever sets this first fixes the response; later outcomes are ignored.
    bool finished = false;
    WebResponse response;

    // Network thread only.
    CURL* easy = nullptr;
    // libcurl keeps the pointer and does not copy the list, so it is freed only after the handle.
    curl_slist* headerList = nullptr;
    std::string received;
    // libcurl writes here while the transfer runs, so the buffer must live as long as the handle.
    char errorText[CURL_ERROR_SIZE] = {};
};

namespace {

// 16 << 20 is 16,777,216 bytes, the most that one response body may hold.
constexpr std::size_t kMaxBody = 16 << 20;

// libcurl and the libraries it brings (TLS, Kerberos, LDAP, SSH...) are opened with the first
// request rather than by the loader at start-up, which they would slow by a third; the game may
// never make one.
struct Curl {
    CURLcode (*globalInit)(long);
    CURLM* (*multiInit)();
    CURLMcode (*multiWakeup)(CURLM*);
    CURLMcode (*multiCleanup)(CURLM*);
    CURLMcode (*multiPerform)(CURLM*, int*);
    CURLMcode (*multiPoll)(CURLM*, curl_waitfd[], unsigned, int, int*);
    CURLMcode (*multiAddHandle)(CURLM*, CURL*);
    CURLMcode (*multiRemoveHandle)(CURLM*, CURL*);
    CURLMsg* (*multiInfoRead)(CURLM*, int*);
    CURL* (*easyInit)();
    CURLcode (*easySetopt)(CURL*, CURLoption, ...);
    CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...);
    const char* (*easyStrerror)(CURLcode);
    void (*easyCleanup)(CURL*);
    curl_slist* (*slistAppend)(curl_slist*, const char*);
    void (*slistFreeAll)(curl_slist*);

    // The library opened and initialised, or nullptr with the reason in `error`.
    static const Curl* Open(std::string& error);
};

const Curl* Curl::Open(std::string& error) {
    static Curl curl;
    // A static initialiser runs once even when threads race for it. Its outcome lasts for the
    // process: a failure is not tried again, and the library is never closed, as the pointers in
    // `curl` lead into it.
    static const std::string failure = [] {
        void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!library) return std::string("libcurl cannot be opened: ") + dlerror();
        const bool bound = BindFunction(library, "curl_global_init", curl.globalInit) &&
                           BindFunction(library, "curl_multi_init", curl.multiInit) &&
                           BindFunction(library, "curl_multi_wakeup", curl.multiWakeup) &&
                           BindFunction(library, "curl_multi_cleanup", curl.multiCleanup) &&
                           BindFunction(library, "curl_multi_perform", curl.multiPerform) &&
                           BindFunction(library, "curl_multi_poll", curl.multiPoll) &&
                           BindFunction(library, "curl_multi_add_handle", curl.multiAddHandle) &&
                           BindFunction(library, "curl_multi_remove_handle", curl.multiRemoveHandle) &&
                           BindFunction(library, "curl_multi_info_read", curl.multiInfoRead) &&
                           BindFunction(library, "curl_easy_init", curl.easyInit) &&
                           BindFunction(library, "curl_easy_setopt", curl.easySetopt) &&
                           BindFunction(library, "curl_easy_getinfo", curl.easyGetinfo) &&
                           BindFunction(library, "curl_easy_strerror", curl.easyStrerror) &&
                           BindFunction(library, "curl_easy_cleanup", curl.easyCleanup) &&
                           BindFunction(library, "curl_slist_append", curl.slistAppend) &&
                           BindFunction(library, "curl_slist_free_all", curl.slistFreeAll);
        if (!bound) return std::string("libcurl lacks a function the game needs");
        if (curl.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) return std::string("libcurl cannot start");
        return std::string();
    }();
    error = failure;
    return failure.empty() ? &curl : nullptr;
}

std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user) {
    auto& received = *static_cast<std::string*>(user);
    // A return value other than the number of bytes offered makes libcurl fail the transfer. With
    // 16,777,000 bytes held, a piece of 216 still fits and one of 217 does not.
    if (received.size() + size * count > kMaxBody) return 0;  // aborts the transfer
    received.append(data, size * count);
    return size * count;
}

void DeliverOnMain(const std::shared_ptr<WebRequest::Transfer>& transfer) {
    MainThread::Post([transfer] {
        // Checked when the posted step runs, not when it is posted, so a Cancel in between still
        // stops the callback.
        if (transfer->cancelled || !transfer->done) return;
        // Moved out so that it runs once at most and its captures are let go afterwards. A
        // callback that holds its own request would otherwise keep request and transfer alive in a
        // circle.
        auto done = std::move(transfer->done);
        transfer->done = nullptr;
        WebResponse response;
        {
            std::lock_guard lock(transfer->mutex);
            // Copied under the lock and passed on after it, since the callback may call Response
            // or IsDone, which take the same mutex.
            response = transfer->response;
        }
        done(response);
    });
}

void Finish(const std::shared_ptr<WebRequest::Transfer>& transfer, WebResponse response) {
    {
        std::lock_guard lock(transfer->mutex);
        // A transfer that completes just after Cancel ends here, and the "cancelled" response
        // stands.
        if (transfer->finished) return;
        transfer->finished = true;
        transfer->response = std::move(response);
    }
    DeliverOnMain(transfer);
}

// Drives all transfers through one multi handle. While the thread runs, only it touches that
// handle and running_; the exception is multiWakeup, which libcurl allows from other threads. New
// transfers come in through incoming_ under the mutex.
class NetworkThread {
  public:
    explicit NetworkThread(const Curl& curl)
        : curl_(curl), multi_(curl.multiInit()), thread_([this] { Loop(); }) {}
    ~NetworkThread() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        curl_.multiWakeup(multi_);
        thread_.join();
        // The thread has been joined, so running_ can be used here. These transfers are dropped
        // without Finish and their callbacks never run. Their handles must leave the multi handle
        // before it is cleaned up.
        for (auto& [easy, transfer] : running_) Release(*transfer);
        curl_.multiCleanup(multi_);
    }

    void Add(std::shared_ptr<WebRequest::Transfer> transfer) {
        {
            std::lock_guard lock(mutex_);
            incoming_.push_back(std::move(transfer));
        }
        Wake();
    }
    // Ends the wait in multiPoll early. A wake-up that arrives before the poll begins is not lost:
    // the next poll returns at once.
    void Wake() { curl_.multiWakeup(multi_); }

  private:
    void Loop() {
        for (;;) {
            {
                std::lock_guard lock(mutex_);
                if (stopping_) return;
                for (auto& transfer : incoming_) Start(std::move(transfer));
                incoming_.clear();
            }
            // Comes before multiPerform, so a cancelled transfer gets no further network work.
            DropCancelled();
            int active = 0;
            curl_.multiPerform(multi_, &active);
            CollectFinished();
            // Sleeps until a socket is ready, Wake is called or 200 ms have passed, then the round
            // starts again and looks at stopping_.
            curl_.multiPoll(multi_, nullptr, 0, 200, nullptr);
        }
    }

    void Start(std::shared_ptr<WebRequest::Transfer> transfer) {
        // Cancelled before it began: no handle exists yet, so there is nothing to release.
        if (transfer->cancelled) return;
        CURL* easy = curl_.easyInit();
        transfer->easy = easy;
        curl_.easySetopt(easy, CURLOPT_URL, transfer->url.c_str());
        // Only the web: no file://, no other protocols, also after a redirect.
        curl_.easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_.easySetopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_.easySetopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        // A sixth redirect ends the transfer with an error.
        curl_.easySetopt(easy, CURLOPT_MAXREDIRS, 5L);
        // Keeps libcurl from using signals for its timeouts, which does not suit a program with
        // several threads.
        curl_.easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Covers the whole transfer, redirects included. Rounded up, because 0 would mean no limit
        // to libcurl: 0.0015 s becomes 2 ms.
        curl_.easySetopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(transfer->timeLimit * 1000)));
        curl_.easySetopt(easy, CURLOPT_WRITEFUNCTION, Receive);
        curl_.easySetopt(easy, CURLOPT_WRITEDATA, &transfer->received);
        curl_.easySetopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
        curl_.easySetopt(easy, CURLOPT_USERAGENT, "Pikora/" PIKORA_VERSION);
        if (transfer->method == "POST") {
            curl_.easySetopt(easy, CURLOPT_POST, 1L);
            // libcurl does not copy the body; it reads the Transfer's own string, which running_
            // keeps alive.
            curl_.easySetopt(easy, CURLOPT_POSTFIELDS, transfer->body.data());
            // With the size given, a body may contain zero bytes; otherwise libcurl would stop at
            // the first one.
            curl_.easySetopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(transfer->body.size()));
        }
        // slistAppend copies the text, so the temporary string may go at the end of the statement.
        for (const auto& [name, value] : transfer->headers)
            transfer->headerList = curl_.slistAppend(transfer->headerList, (name + ": " + value).c_str());
        curl_.easySetopt(easy, CURLOPT_HTTPHEADER, transfer->headerList);
        curl_.multiAddHandle(multi_, easy);
        // Moves the pointer away, so this must stay the last use of `transfer`.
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
        while (CURLMsg* message = curl_.multiInfoRead(multi_, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            auto found = running_.find(message->easy_handle);
            if (found == running_.end()) continue;
            auto transfer = std::move(found->second);
            running_.erase(found);
            // Outcome reads the status from the handle, so it comes before Release. The message is
            // not valid either once its handle has been removed, and its result is taken here.
            Finish(transfer, Outcome(*transfer, message->data.result));
            Release(*transfer);
        }
    }

    WebResponse Outcome(WebRequest::Transfer& transfer, CURLcode code) const {
        WebResponse response;
        curl_.easyGetinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
        // The body is kept for failures too: a 404 with a page gives ok false, status 404, that
        // page, and the error "HTTP status 404".
        response.body = std::move(transfer.received);
        // The buffer holds libcurl's detailed reason when it wrote one; the general text for the
        // code stands in when it is empty.
        if (code != CURLE_OK)
            response.error = transfer.errorText[0] ? transfer.errorText : curl_.easyStrerror(code);
        else if (response.status < 200 || response.status > 299)
            response.error = "HTTP status " + std::to_string(response.status);
        response.ok = response.error.empty();
        return response;
    }

    void Release(WebRequest::Transfer& transfer) {
        // The order matters: the handle leaves the multi handle, then is destroyed, and only then
        // is the header list it points to freed.
        curl_.multiRemoveHandle(multi_, transfer.easy);
        curl_.easyCleanup(transfer.easy);
        curl_.slistFreeAll(transfer.headerList);
        transfer.easy = nullptr;
        transfer.headerList = nullptr;
    }

    const Curl& curl_;
    CURLM* multi_;
    std::mutex mutex_;
    std::deque<std::shared_ptr<WebRequest::Transfer>> incoming_;
    bool stopping_ = false;
    std::map<CURL*, std::shared_ptr<WebRequest::Transfer>> running_;  // network thread only
    std::thread thread_;
};

// Guards the pointer below. Shutdown holds it while joining the network thread, so that thread
// must never take it.
std::mutex networkMutex;
NetworkThread* network = nullptr;  // made on first use, ended by Shutdown

// The network thread, made on first use; nullptr with the reason when libcurl cannot be had.
NetworkThread* Network(std::string& error) {
    std::lock_guard lock(networkMutex);
    const Curl* curl = Curl::Open(error);
    if (!curl) return nullptr;
    // After a Shutdown the next request makes a new thread, but the exit handler is registered
    // only once.
    if (!network) {
        network = new NetworkThread(*curl);
        // Ends the thread before the statics that it posts to are destroyed.
        static const bool registered = std::atexit(WebRequest::Shutdown) == 0;
        (void)registered;
    }
    return network;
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
    // Adds and does not replace: setting "Content-Type" after Post leaves two such headers in the
    // list.
    headers_.emplace_back(std::move(name), std::move(value));
    return *this;
}

WebRequest& WebRequest::SetTimeLimit(double seconds) {
    // Zero and negative limits become 0.001 s, which is 1 ms for libcurl.
    timeLimit_ = std::max(0.001, seconds);
    return *this;
}

void WebRequest::Send(Done done) {
    // An existing transfer_ marks the request as sent. The second `done` is not called, and
    // changes made to the request after the first Send do not reach the transfer.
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
        // Early failures take the same road as network results, so the caller learns of them
        // through `done` as well.
        Finish(transfer_, {false, 0, {}, "no address"});
        return;
    }
    std::string error;
    NetworkThread* thread = Network(error);
    if (!thread) {
        log::Warn("[Net] {}", error);
        Finish(transfer_, {false, 0, {}, error});
        return;
    }
    // Comes after all fields are written; the mutex inside Add makes them visible to the network
    // thread.
    thread->Add(transfer_);
}

void WebRequest::Cancel() {
    // Does nothing before Send; the exchange makes a second Cancel return here.
    if (!transfer_ || transfer_->cancelled.exchange(true)) return;
    // Frees the callback and its captures now, on the main thread, without waiting for the network
    // thread.
    transfer_->done = nullptr;
    {
        std::lock_guard lock(transfer_->mutex);
        // A response that had already arrived is kept, so a request can be cancelled and still
        // hold its result.
        if (!transfer_->finished) {
            transfer_->finished = true;
            transfer_->response = {false, 0, {}, "cancelled"};
        }
    }
    std::lock_guard lock(networkMutex);
    // Lets the network thread close the connection now and not after its poll runs out. The lock
    // keeps Shutdown from deleting the thread meanwhile.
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
    // Until the transfer finishes this copies the default response; IsDone tells the two apart.
    std::lock_guard lock(transfer_->mutex);
    return transfer_->response;
}

void WebRequest::Shutdown() {
    std::lock_guard lock(networkMutex);
    // Joins the thread. Deleting a null pointer does nothing, so an explicit call followed by the
    // one at exit is allowed.
    delete network;
    network = nullptr;
}

}  // namespace pk
