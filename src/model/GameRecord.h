#pragma once
// One unfinished match in the key-value store, saved at the start of every human bid or play turn
// and when a round's score dialog opens, so that a restored match resumes at the human's bid, his
// play or the end of a round. A record is checked before it is offered or used: a damaged one is
// dropped with a warning.

#include <optional>
#include <string>

namespace pk {

class BotRoster;

class GameRecord {
  public:
    static void SetRoster(BotRoster* roster) { roster_ = roster; }

    static void SaveGame();
    // A record exists and passes the checks; a damaged one is dropped here.
    static bool HasRecord();
    static void ClearRecord();
    // Restores into Game::Instance(), the rule state, the scores and the bots. The caller has reset
    // the model for a new match, refilled the unplayed ranks and set the turn to the human. False
    // (and the record dropped) when the record is damaged.
    static bool LoadGame();
    static bool IsInGame();
    // What is wrong with the stored record, or nullopt when it is sound.
    static std::optional<std::string> Damage();

  private:
    static inline BotRoster* roster_ = nullptr;
};

}  // namespace pk
