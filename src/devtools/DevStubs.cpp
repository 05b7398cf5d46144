/*
 * Starts one real-time wait per frame without awaiting it, so waits overlap when frames come
 * faster.
 */
#include "devtools/DevStubs.h"

#include "platform/async/Routines.h"
#include "platform/async/Wait.h"

namespace pk {

namespace {

Task WaitBriefly() {
    co_await Wait::Realtime(GameEndTest::kWaitSeconds);
}

}  // namespace

void GameEndTest::OnFrame() {
    Routines::Start(*this, WaitBriefly());
}

}  // namespace pk
