#pragma once
// Every task class of the bots' trees by its class name, and the three variable types.

#include "platform/behavior_tree/TaskRegistry.h"

namespace pk {

bt::TaskRegistry MakeBotTaskRegistry();

}  // namespace pk
