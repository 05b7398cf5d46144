#pragma once
// The developer build's `dialog NAME` in the driver: opens one of the home screen's dialogs on
// its own, ready for `screen` and `shot`.

#include <string>
#include <vector>

namespace pk {

struct HomeDialogPreview {
    static void Register();
    // The names that `dialog` takes, in order.
    static std::vector<std::string> Names();
};

}  // namespace pk
