/*
 * Carries a bool from the platform's UI thread back to the asking thread. Post shares one query
 * object between the posted call and the asker, and Set completes it on success and on failure
 * alike. Ask blocks on the condition variable, while Deliver checks the atomics from a coroutine.
 */
#include "services/PlatformQuery.h"

#include "platform/async/Wait.h"
#include "platform/core/Log.h"
#include "platform/host/Host.h"

namespace pk {

using host::Bridge;

namespace {

Task WaitAndDeliver(std::shared_ptr<PlatformQuery> query, PlatformQuery::Answer answer) {
    // The lambda captures a local: this compiler's captured copies of coroutine parameters do not
    // survive the suspension. The frame's `query` keeps the answer alive.
    const PlatformQuery* asked = query.get();
    co_await Wait::Until([asked] { return asked->Finished(); });
    answer(asked->Value());
}

// Gives Deliver a task to return when there is nobody to answer.
Task Nothing() {
    co_await Wait::Frames(0);
}

}  // namespace

std::shared_ptr<PlatformQuery> PlatformQuery::Post(Call call, const char* what) {
    auto query = std::make_shared<PlatformQuery>();
    try {
        // The closure owns a share of the query, so an answer arriving after Ask gave up still has
        // somewhere to go. The text behind `what` is not copied and must outlive the call; a
        // literal does.
        Bridge::RunOnUiThread([query, call = std::move(call), what] {
            bool answer = false;
            try {
                answer = call().AsBool();
            } catch (const std::exception& e) {
                log::Warn("[Ads] {} failed: {}", what, e.what());
            }
            query->Set(answer);
        });
    } catch (const std::exception& e) {
        log::Warn("[Ads] cannot reach the platform's UI thread: {}", e.what());
        query->Set(false);
    }
    return query;
}

bool PlatformQuery::Ask(Call call, const char* what, std::chrono::milliseconds bound) {
    auto query = Post(std::move(call), what);
    std::unique_lock lock(query->mutex_);
    // The predicate is tested before sleeping, so an answer that came before the lock was taken is
    // not missed.
    if (!query->done_.wait_for(lock, bound, [&] { return query->Finished(); })) {
        log::Warn("[Ads] the platform did not answer within {} ms", bound.count());
        return false;
    }
    return query->Value();
}

Task PlatformQuery::Deliver(std::shared_ptr<PlatformQuery> query, Answer answer) {
    return answer ? WaitAndDeliver(std::move(query), std::move(answer)) : Nothing();
}

void PlatformQuery::Set(bool value) {
    {
        std::lock_guard lock(mutex_);
        // The answer is stored before the finished flag, because Deliver's routine reads both
        // without the lock.
        answer_.store(value);
        finished_.store(true);
    }
    done_.notify_all();
}

}  // namespace pk
