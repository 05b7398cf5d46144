#include "platform/core/FontLock.h"

namespace pk {

std::unique_lock<std::mutex> LockFonts() {
    // Never destroyed: a thread's fonts are let go at its exit, which may come after the statics'.
    static std::mutex* const fonts = new std::mutex;
    return std::unique_lock(*fonts);
}

}  // namespace pk
