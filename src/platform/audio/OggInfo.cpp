#include "platform/audio/OggInfo.h"

#include <cstdint>

namespace pk {
namespace {

constexpr std::size_t kPageHeader = 27;

std::uint64_t LittleEndian(std::string_view bytes, std::size_t at, int count) {
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

bool IsPageAt(std::string_view bytes, std::size_t at) {
    return at + kPageHeader <= bytes.size() && bytes.compare(at, 4, "OggS") == 0;
}

// The first packet of a Vorbis stream: type 1, "vorbis", version, channels, rate.
bool ReadIdentification(std::string_view bytes, OggInfo& info) {
    if (!IsPageAt(bytes, 0)) return false;
    const std::size_t segments = static_cast<unsigned char>(bytes[26]);
    const std::size_t packet = kPageHeader + segments;
    if (packet + 16 > bytes.size() || bytes[packet] != 1 || bytes.compare(packet + 1, 6, "vorbis") != 0)
        return false;
    info.channels = static_cast<unsigned char>(bytes[packet + 11]);
    info.sampleRate = static_cast<int>(LittleEndian(bytes, packet + 12, 4));
    return info.channels > 0 && info.sampleRate > 0;
}

}  // namespace

std::optional<OggInfo> OggInfo::Read(std::string_view bytes) {
    OggInfo info;
    if (!ReadIdentification(bytes, info)) return std::nullopt;
    // The granule position of the last page is the number of samples in the stream.
    for (std::size_t at = bytes.rfind("OggS"); at != std::string_view::npos && at > 0;
         at = bytes.rfind("OggS", at - 1)) {
        if (!IsPageAt(bytes, at)) continue;
        const std::uint64_t granule = LittleEndian(bytes, at + 6, 8);
        if (granule == ~std::uint64_t{0}) continue;  // a page on which no packet ends
        info.seconds = static_cast<double>(granule) / info.sampleRate;
        return info;
    }
    return info;
}

}  // namespace pk
