#pragma once
// The developer build's `lesson STEP` in the driver: shows one step of the rules lesson (1 to 12,
// or `end` for its last question) on a bare table, ready for `screen` and `shot`.

namespace pk {

struct LessonPreview {
    static void Register();
};

}  // namespace pk
