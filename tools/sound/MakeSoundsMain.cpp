// Writes every sound of the game as Ogg Vorbis, and the table that maps the game's clip names to
// the files: `pikora-make-sounds [ASSETS_DIR]` (default: the source tree's assets/).
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "Clips.h"
#include "OggWriter.h"

namespace {

// Turns a linear level into decibels for the printed report, where 1.0 is 0 dB and 0.5 about -6.0.
// Silence gets -200 because the logarithm of zero is minus infinity.
double Db(float level) {
    return level > 0 ? 20 * std::log10(level) : -200;
}

// Puts a backslash before quotes and backslashes, so a key such as a"b goes into the table as a\"b
// and doesn't end its string early.
std::string JsonEscape(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path assets = argc > 1 ? argv[1] : PIKORA_SOURCE_ASSETS;
    const std::filesystem::path folder = assets / "sounds";
    std::filesystem::create_directories(folder);
    const auto clips = synth::MakeAllClips();
    std::ofstream table(folder / "clips.json");
    table << "{\n";
    std::printf("%-28s %7s %8s %8s %s\n", "file", "seconds", "peak dB", "rms dB", "loop");
    for (std::size_t i = 0; i < clips.size(); ++i) {
        const auto& clip = clips[i];
        // Loops are encoded at a slightly higher quality than one-shot clips. A clip that fails
        // ends the run with status 1 before its row reaches the table.
        if (!synth::WriteOgg(clip.sound, (folder / clip.file).string(), clip.loop ? 0.6f : 0.5f)) {
            std::fprintf(stderr, "cannot write %s\n", clip.file.c_str());
            return 1;
        }
        std::printf("%-28s %7.2f %8.1f %8.1f %s\n", clip.file.c_str(), clip.sound.Seconds(),
                    Db(clip.sound.Peak()), Db(clip.sound.Rms()), clip.loop ? "yes" : "");
        table << "  \"" << JsonEscape(clip.key) << "\": {\"file\": \"" << clip.file
              << "\", \"loop\": " << (clip.loop ? "true" : "false") << "}"
              << (i + 1 < clips.size() ? "," : "") << "\n";
    }
    table << "}\n";
    return 0;
}
