#pragma once
// Cancellation of waits. A CancellationSource issues tokens; cancelling it cancels every token it
// issued and every source linked beneath it. A source that is destroyed or replaced cancels its
// tokens too, so that no wait outlives what it belongs to (a match, a dialog).
// Main thread only.

#include <memory>

namespace pk {

namespace detail {
struct CancelState {
    bool cancelled = false;
    std::shared_ptr<const CancelState> parent;
    bool Cancelled() const { return cancelled || (parent && parent->Cancelled()); }
};
}  // namespace detail

class CancellationToken {
  public:
    // A token that is never cancelled.
    CancellationToken() = default;
    bool IsCancelled() const { return state_ && state_->Cancelled(); }
    bool CanBeCancelled() const { return state_ != nullptr; }

  private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<const detail::CancelState> state) : state_(std::move(state)) {}
    std::shared_ptr<const detail::CancelState> state_;
};

class CancellationSource {
  public:
    CancellationSource();
    // Cancelled with `parent` as well as by its own Cancel.
    explicit CancellationSource(const CancellationToken& parent);
    ~CancellationSource();
    CancellationSource(CancellationSource&& other) noexcept = default;
    CancellationSource& operator=(CancellationSource&& other) noexcept;
    CancellationSource(const CancellationSource&) = delete;
    CancellationSource& operator=(const CancellationSource&) = delete;

    CancellationToken Token() const { return CancellationToken(state_); }
    void Cancel();
    bool IsCancelled() const { return state_ && state_->Cancelled(); }

  private:
    std::shared_ptr<detail::CancelState> state_;
};

}  // namespace pk
