#include "table_views/TableAudio.h"

namespace pk {

void TableAudio::Play(const std::string& clip, float volume) {
    if (player_) player_(clip, volume);
}

void TableAudio::SetPlayer(Player player) {
    player_ = std::move(player);
}

}  // namespace pk
