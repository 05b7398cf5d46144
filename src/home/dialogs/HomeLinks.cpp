#include "home/dialogs/HomeLinks.h"

#include "foundation/base/GameBehaviour.h"

namespace pk {

namespace {

constexpr float kNoticeSeconds = 2;

}  // namespace

void HomeLinks::Rate() {
    if (!(current_ && current_->OpenStoreRating()))
        GameBehaviour::LanToast("toast_rate_unavailable", kNoticeSeconds);
}

// The notice speaks of rating only: a page or a mail that does not open says nothing.
void HomeLinks::Privacy() {
    if (current_) current_->OpenPrivacyPolicy();
}

void HomeLinks::Feedback(int stars) {
    if (current_) current_->Contact(stars);
}

}  // namespace pk
