/*
 * Cancelling sets one flag in the state that a source shares with its tokens; linked sources see
 * it by looking up through their parents.
 */
#include "platform/async/Cancellation.h"

namespace pk {

CancellationSource::CancellationSource() : state_(std::make_shared<detail::CancelState>()) {}

CancellationSource::CancellationSource(const CancellationToken& parent) : CancellationSource() {
    state_->parent = parent.state_;
}

CancellationSource::~CancellationSource() {
    Cancel();
}

CancellationSource& CancellationSource::operator=(CancellationSource&& other) noexcept {
    if (this != &other) {
        Cancel();
        state_ = std::move(other.state_);
    }
    return *this;
}

void CancellationSource::Cancel() {
    // A moved-from source has no state left to cancel.
    if (state_) state_->cancelled = true;
}

}  // namespace pk
