#pragma once
// The waits of the table's routines, bound to the match: a wait is over at once when the match is
// over, and the routine checks the token after it and ends. An unscaled wait also stands still
// while another program covers the game (Time::Held), so that a sequence on real time waits with
// the round beneath an ad instead of playing on behind it.

#include "model/MatchScheduler.h"
#include "platform/async/Wait.h"

namespace pk {

WaitAwaiter MatchWait(double seconds, WaitClock clock, MatchToken token);

}  // namespace pk
