#pragma once
// What the home screen's dialogs ask of the device: the store's rating page, the privacy-policy
// page and a mail to the feedback address. The app registers the answerer; each call answers
// whether the device took it, and with none registered nothing opens.

#include <string>

namespace pk {

class HomeLinks {
  public:
    virtual ~HomeLinks() = default;
    // The store's rating page of the configured address; false when none is set or it cannot open.
    virtual bool OpenStoreRating() = 0;
    virtual bool OpenPrivacyPolicy() = 0;
    // A mail to the feedback address with the subject "Pikora Feedback".
    virtual bool Contact(int stars) = 0;

    static void Set(HomeLinks* links) { current_ = links; }
    static HomeLinks* Current() { return current_; }

    // Rate shows the short notice "toast_rate_unavailable" when the page does not open.
    static void Rate();
    static void Privacy();
    static void Feedback(int stars);

  private:
    static inline HomeLinks* current_ = nullptr;
};

}  // namespace pk
