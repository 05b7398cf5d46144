#pragma once
// One web request, run by libcurl on the network thread so that no frame waits for it. Only
// http and https addresses are fetched. The completion runs on the main thread, through the
// MainThread queue, exactly once, unless the request was cancelled first. An empty address makes
// no request: the request is done and failed at once, and its completion runs on the next frame.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pk {

struct WebResponse {
    bool ok = false;  // transferred within the limit, with a 2xx status
    long status = 0;  // HTTP status; 0 when no answer came
    std::string body;
    std::string error;  // empty when ok
};

class WebRequest {
  public:
    using Done = std::function<void(const WebResponse&)>;
    static constexpr double kDefaultTimeLimit = 30;

    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body,
                                            std::string contentType = "application/json");

    WebRequest& SetHeader(std::string name, std::string value);
    // Seconds for the whole transfer, connection included.
    WebRequest& SetTimeLimit(double seconds);

    // Starts the request; `done` may be empty.
    void Send(Done done = nullptr);
    // Abandons the request; its completion will not run.
    void Cancel();

    bool IsDone() const;
    bool IsCancelled() const;
    // The response once done (a copy: the network thread fills it).
    WebResponse Response() const;

    // Stops the network thread, abandoning what is in flight (end of the run, tests).
    static void Shutdown();

    struct Transfer;

  private:
    WebRequest() = default;

    std::string method_ = "GET";
    std::string url_;
    std::string body_;
    std::vector<std::pair<std::string, std::string>> headers_;
    double timeLimit_ = kDefaultTimeLimit;
    std::shared_ptr<Transfer> transfer_;
};

}  // namespace pk
