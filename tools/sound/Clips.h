#pragma once
#include <string>
#include <vector>

#include "Synth.h"

namespace synth {

struct Clip {
    std::string key;   // the name the game plays it by
    std::string file;  // plain English file name under assets/sounds/
    bool loop;
    Buffer sound;
};

// Every clip of the game, in the order of the game's clip table.
std::vector<Clip> MakeAllClips();
Buffer MakeMusicLoop();

}  // namespace synth
