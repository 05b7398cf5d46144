/*
 * Looks clips up by name and hands their files to the platform's audio. OnCreate fills the name
 * table from JSON, and both music and effects resolve names through it. Each effect gets a child
 * node with an EffectSource, held weakly in audios_; OnFrame counts down to a sweep that destroys
 * the finished ones.
 */
#include "foundation/sound/SoundManager.h"

#include <nlohmann/json.hpp>

#include <filesystem>

#include "platform/assets/AssetFolder.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/storage/Files.h"

namespace pk {

const std::vector<std::string>& SoundManager::ClipNames() {
    static const std::vector<std::string> names = {
        "bgm.mp3",
        "倒计时(缓慢).mp3",
        "_发牌区洗牌3.mp3",
        "_开局发一张牌1.wav",
        "_窗口_侧边栏开启.mp3",
        "_窗口_侧边栏关闭.mp3",
        "_收集金币.wav",
        "game_win.mp3",
        "round_lose.mp3",
        "round_win.mp3",
        "bid叫分框弹出.mp3",
        "Bid气泡弹出.mp3",
        "竞品出牌.mp3",
        "点击可以选取的bid按钮.mp3",
        "点击不可选取的bid按钮.mp3",
        "翻牌-选庄家.mp3",
        "金币收集(一颗).mp3",
        "牌背统一翻到牌面.mp3",
        "切换单双模式.mp3",
        "收牌-1.mp3",
        "游戏首页翻页按钮点击.mp3",
        "每日奖励打开音效_缩混.mp3",
        "小局结算逐条出现音效.mp3",
        "spin-background.mp3",
        "spin-onetime.mp3",
        "spin-start.mp3",
        "spin-reward.mp3",
        "礼花.mp3",
    };
    return names;
}

void SoundManager::OnCreate() {
    SceneSingleton::OnCreate();
    FillTable();
}

// The files behind the names are listed in sounds/clips.json.
void SoundManager::FillTable() {
    nameToClip_.clear();
    const auto text = Files::ReadText(AssetFolder::Path("sounds/clips.json"));
    // With exceptions off, bad JSON yields a discarded value, which is not an object. A missing
    // file is parsed as empty text and so ends in the same error, with the table left empty.
    const auto doc = nlohmann::json::parse(text.value_or(""), nullptr, false);
    if (!doc.is_object()) {
        log::Error("[Sound] cannot read sounds/clips.json");
        return;
    }
    for (const std::string& name : ClipNames()) {
        const auto entry = doc.find(name);
        if (entry == doc.end() || !entry->is_object() || !entry->contains("file")) {
            log::Error("[Sound] sounds/clips.json has no file for {}", name);
            // One bad entry costs only its own clip; the rest still load.
            continue;
        }
        const std::string file = entry->value("file", std::string());
        // Folder and extension are dropped: "a/b/win.mp3" is stored as "win". A clip without a
        // loop flag plays once.
        nameToClip_[name] = {std::filesystem::path(file).stem().string(), entry->value("loop", false)};
    }
}

void SoundManager::SetBGM(bool isOn, const std::string& clipName) {
    if (!isOn) {
        Audio::StopMusic();
        return;
    }
    // The lookup comes before any audio call, so an unknown name leaves the current music playing.
    const auto it = nameToClip_.find(clipName);
    if (it == nameToClip_.end()) {
        log::Error("[Sound] no clip named {}", clipName);
        return;
    }
    Audio::PlayMusic(it->second.file, it->second.loop);
}

void SoundManager::PlaySoundEffect(const std::string& clipName, float volume) {
    Node& node = GetNode().AddChild("effect");
    EffectSource& source = node.AddComponent<EffectSource>();
    // Registered before the name is looked up, so that the sweep also finds the node made for an
    // unknown name.
    audios_.emplace_back(&source);
    const auto it = nameToClip_.find(clipName);
    if (it == nameToClip_.end()) {
        log::Error("[Sound] no clip named {}", clipName);
        return;
    }
    source.sound = Audio::PlayEffect(it->second.file, volume);
}

void SoundManager::TryClearAllSounds() {
    // Walking backwards keeps erase from shifting entries not yet visited: removing index 2 moves
    // only those already checked.
    for (std::size_t i = audios_.size(); i-- > 0;) {
        EffectSource* source = audios_[i].Get();
        if (source && source->IsPlaying()) continue;
        // An entry whose source is already gone has no node left to destroy and is just dropped
        // from the list.
        if (source) {
            source->Stop();
            source->GetNode().Destroy();
        }
        audios_.erase(audios_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void SoundManager::OnFrame() {
    audioClearCountDown_ -= Time::DeltaTime();
    if (audioClearCountDown_ > 0) return;
    audioClearCountDown_ = kSweepSeconds;
    TryClearAllSounds();
}

}  // namespace pk
