#include "home/dialogs/HomeLinks.h"

#include "foundation/base/GameBehaviour.h"

namespace pk {

namespace {

constexpr float kNoticeSeconds = 2;

void NoticeUnless(bool opened) {
    if (!opened) GameBehaviour::LanToast("toast_rate_unavailable", kNoticeSeconds);
}

}  // namespace

void HomeLinks::Rate() {
    NoticeUnless(current_ && current_->OpenStoreRating());
}

void HomeLinks::Privacy() {
    NoticeUnless(current_ && current_->OpenPrivacyPolicy());
}

void HomeLinks::Feedback(int stars) {
    NoticeUnless(current_ && current_->Contact(stars));
}

}  // namespace pk
