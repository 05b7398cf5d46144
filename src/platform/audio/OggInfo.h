#pragma once
// The length of an Ogg Vorbis stream, read from its headers and its last page, without decoding.
// The silent player uses it to answer for a clip as long as the clip would sound.

#include <optional>
#include <string_view>

namespace pk {

struct OggInfo {
    int sampleRate = 0;
    int channels = 0;
    double seconds = 0;

    // Nothing when the bytes are not an Ogg Vorbis stream.
    static std::optional<OggInfo> Read(std::string_view bytes);
};

}  // namespace pk
