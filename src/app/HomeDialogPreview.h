#pragma once
// The developer build's `dialog NAME` in the driver: opens one of the home screen's dialogs on
// its own, ready for `screen` and `shot`.

namespace pk {

struct HomeDialogPreview {
    static void Register();
};

}  // namespace pk
