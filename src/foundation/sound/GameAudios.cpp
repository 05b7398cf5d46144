/*
 * Gates sound effects by a cached copy of the player's setting and passes playback on to
 * SoundManager. The copy is read at the start and again at each SoundEffectEvt, so a changed
 * setting takes effect only once that event is sent.
 */
#include "foundation/sound/GameAudios.h"

#include "foundation/EventBusEx.h"
#include "foundation/GameData.h"
#include "foundation/sound/SoundManager.h"

namespace pk {

void GameAudios::OnBegin() {
    on_ = GameData::Instance().SoundEffect();
    EventBusEx::Instance().AddListener(this, &GameAudios::SoundEvt);
    if (GameData::Instance().BGM()) Bgm(true);
}

void GameAudios::OnRemove() {
    EventBusEx::Instance().RemoveListener(this, &GameAudios::SoundEvt);
}

void GameAudios::SoundEvt(const SoundEffectEvt&) {
    on_ = GameData::Instance().SoundEffect();
    // Only switching off touches the music; switching effects back on does not restart it.
    if (!on_) StopBgm();
}

bool GameAudios::Play(const std::string& name, float volume) {
    GameAudios* self = Instance();
    SoundManager* manager = SoundManager::Instance();
    if (!self || !self->on_ || !manager) return false;
    manager->PlaySoundEffect(name, volume);
    return true;
}

// The result is true even when no manager exists and nothing is played.
bool GameAudios::PlayBgm(const std::string& name) {
    if (SoundManager* manager = SoundManager::Instance()) manager->SetBGM(true, name);
    return true;
}

void GameAudios::StopBgm(const std::string&) {
    if (SoundManager* manager = SoundManager::Instance()) manager->SetBGM(false, {});
}

void GameAudios::Bgm(bool on) {
    if (on)
        PlayBgm(kBgm);
    else
        StopBgm();
}

}  // namespace pk
