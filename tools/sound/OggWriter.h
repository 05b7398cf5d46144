#pragma once
#include <string>

#include "Synth.h"

namespace synth {

// Encodes a stereo buffer as Ogg Vorbis at the given quality (0..1). False when the file cannot be written.
bool WriteOgg(const Buffer& buffer, const std::string& path, float quality = 0.5f);

}  // namespace synth
