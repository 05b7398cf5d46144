#include "table_views/TableAudio.h"

#include "foundation/sound/GameAudios.h"

namespace pk {

void TableAudio::Play(const std::string& clip, float volume) {
    if (player_)
        player_(clip, volume);
    else
        GameAudios::Play(clip, volume);
}

void TableAudio::SetPlayer(Player player) {
    player_ = std::move(player);
}

}  // namespace pk
