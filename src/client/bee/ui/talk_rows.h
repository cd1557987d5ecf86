// The lines of the party chat and of the game windows' answer lists: who wrote, in which bubble, what, and whether it
// was a right answer. The player's own lines stand on the right.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/time_stamp.h"
#include "client/shared/input_box.h"
#include "client/ui/cells.h"
#include "core/activity/settings.h"
#include "core/bee/party_record.h"

namespace perlan::client {

class Game;
class PortraitLoader;
class Window;

struct TalkRow {
  std::string account;
  std::optional<std::string> portrait;
  int rank = 1;
  std::optional<int> photoFrame;
  core::ChatPopSetting pop;
  std::string name;
  std::string text;
  TimeStamp time;
  bool right = false;
};

// True when the player has entered the party; otherwise a box says so, and the window stays shut.
bool EnteredParty(Game& game);

// The portrait of others' lines is a button of this tag.
inline constexpr int TALK_PORTRAIT = 1;

// The answers of a game that have come by now, with the senders whose briefs are known; the list is incomplete while an
// answer stamped ahead of the clock waits. A fashion pick reads as the finding of the member picked.
struct AnswerRows {
  std::vector<TalkRow> rows;
  bool complete = true;
};
AnswerRows BuildAnswerRows(Game& game, const core::BeeGameState& state, int keep);
// What a game window builds its answers from: the game of `type` in the player's party, null while the party has
// none. Nothing to build while the day's party isn't known, which the window asks for once (`asked`), nor once the
// player has no party, when the window closes.
std::optional<const core::BeeGameState*> AnswersOf(Window& window, core::BeeGameType type, bool& asked);
// Minutes and seconds, rounded down.
std::string FormatClock(Number seconds);

// Without a loader every portrait is the default one; without a bubble the line stands in a plain frame.
void DrawTalkRow(Game& game, const Cell& cell, const TalkRow& row, PortraitLoader* portraits, bool bubble);
// Newest first, the first `keep` of them.
void KeepNewest(std::vector<TalkRow>& rows, int keep);
// A touch on another player's portrait in row `index` (from 0) opens that player's card.
void OpenTalkProfile(Game& game, const std::optional<std::vector<TalkRow>>& rows, int index, int tag);

// The line typed under a chat or an answer list: asked in the phone's input box, kept without its line breaks, and
// shown masked by the word filter on at most three lines of the `display` text. What is sent is the unmasked line.
class TalkInput {
 public:
  TalkInput(Window& window, std::string display, int maxChars);

  void Ask();
  const std::string& Line() const { return typed_; }
  // The line and its display are emptied.
  void Clear();

 private:
  Window& window_;
  std::string display_;
  int maxChars_;
  std::string typed_;
  InputBox box_;
};

}  // namespace perlan::client
