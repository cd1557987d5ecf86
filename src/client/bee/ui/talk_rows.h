// The lines of the party chat and of the game windows' answer lists: who wrote, in which bubble, what, and whether it
// was a right answer. The player's own lines stand on the right.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/time_stamp.h"
#include "client/ui/cells.h"
#include "core/activity/settings.h"
#include "core/bee/party_record.h"

namespace perlan::client {

class Game;
class PortraitLoader;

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

// The portrait of others' lines is a button of this tag.
inline constexpr int TALK_PORTRAIT = 1;

// The answers of a game that have come by now, with the senders whose briefs are known; the list is incomplete while an
// answer stamped ahead of the clock waits. A fashion pick reads as the finding of the member picked.
struct AnswerRows {
  std::vector<TalkRow> rows;
  bool complete = true;
};
AnswerRows BuildAnswerRows(Game& game, const core::BeeGameState& state, int keep);
// Minutes and seconds, rounded down.
std::string FormatClock(Number seconds);

// Without a loader every portrait is the default one; without a bubble the line stands in a plain frame.
void DrawTalkRow(Game& game, const Cell& cell, const TalkRow& row, PortraitLoader* portraits, bool bubble);
// Newest first, the first `keep` of them.
void KeepNewest(std::vector<TalkRow>& rows, int keep);

}  // namespace perlan::client
