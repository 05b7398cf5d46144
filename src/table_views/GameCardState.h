#pragma once

namespace pk {

// The touch state of the held card view. None is only the initial value.
enum class GameCardState {
    None = 0,
    View = 1,  // held; would not be played on release
    Play = 2,  // raised past its play line and legal; played on release
};

}  // namespace pk
