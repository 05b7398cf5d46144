#pragma once
// The clips the table's views play, by their names in the game's sound catalogue, which plays them
// only while sound effects are on. A listener set here hears them instead (tests).

#include <functional>
#include <string>

namespace pk {

class TableAudio {
  public:
    using Player = std::function<void(const std::string& clip, float volume)>;

    static constexpr const char* kCardPlay = "竞品出牌.mp3";
    static constexpr const char* kDeal = "_开局发一张牌1.wav";
    static constexpr const char* kBidPanelOpen = "bid叫分框弹出.mp3";
    static constexpr const char* kBidTap = "点击可以选取的bid按钮.mp3";
    static constexpr const char* kSpeechBubble = "Bid气泡弹出.mp3";
    static constexpr const char* kScoreLine = "小局结算逐条出现音效.mp3";

    static void Play(const std::string& clip, float volume = 1);
    static void SetPlayer(Player player);

  private:
    static inline Player player_;
};

}  // namespace pk
