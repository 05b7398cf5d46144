#pragma once
// What the match needs of time: run work after a wait, bound to the match. Once the match's token
// is cancelled a pending wait never runs its work, so nothing of a match acts after it is over.
// Scaled waits stand still while game time is paused; unscaled ones go on.

#include <functional>
#include <memory>

namespace pk {

// Read side of a match's cancellation.
class MatchToken {
  public:
    MatchToken() = default;
    bool IsCancelled() const { return !flag_ || *flag_; }
    bool operator==(const MatchToken& other) const { return flag_ == other.flag_; }

  private:
    friend class MatchCancellation;
    explicit MatchToken(std::shared_ptr<const bool> flag) : flag_(std::move(flag)) {}
    std::shared_ptr<const bool> flag_;
};

class MatchCancellation {
  public:
    MatchCancellation() : flag_(std::make_shared<bool>(false)) {}
    void Cancel() { *flag_ = true; }
    bool IsCancelled() const { return *flag_; }
    MatchToken Token() const { return MatchToken(flag_); }

  private:
    std::shared_ptr<bool> flag_;
};

enum class WaitClock { Scaled, Unscaled };

class MatchScheduler {
  public:
    virtual ~MatchScheduler() = default;
    virtual void After(double seconds, WaitClock clock, MatchToken token, std::function<void()> work) = 0;
};

}  // namespace pk
