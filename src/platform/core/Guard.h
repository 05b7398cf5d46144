#pragma once
// Runs a call that must not take the frame down: an exception that leaves it is logged as an
// error, naming what was running, and the caller goes on.

#include <exception>
#include <string>

#include "platform/core/Log.h"

namespace pk {

// `describe` is called only on failure and returns what was running ("OnFrame of Spin on 'a'").
template <class F, class D>
void RunGuarded(F&& call, D&& describe) {
    try {
        call();
    } catch (const std::exception& e) {
        log::Error("{} threw: {}", std::string(describe()), e.what());
    } catch (...) {
        log::Error("{} threw", std::string(describe()));
    }
}

}  // namespace pk
