// The player row that lists of other players draw alike: the portrait, a default picture under a loading mark until
// it is in; the rank ring and the photo frame over it; the rank badge, the sex, the name as the player remarks it and
// the level. Each list places the parts under its own cell tags and sizes; a list without the rank badge, the level
// icon or the level gives it the tag 0.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "client/ui/cells.h"
#include "core/constants.h"

namespace perlan::client {

class Game;
class PortraitLoader;

struct PlayerRowLook {
  int portrait = 0;
  bool portraitButton = true;
  int loading = 0;
  int rankRing = 0;
  bool rankRingButton = true;
  int photoFrame = 0;
  int rank = 0;
  int sex = 0;
  int name = 0;
  int levelIcon = 0;
  int level = 0;
  // Large rows take the "_size_3" default portrait, loading mark and rank ring; small ones "_size_1" and "_size_2".
  bool large = true;
  int photoFrameSize = 1;
};

struct PlayerRowPlayer {
  std::string account;                                   // empty: no picture is fetched
  const std::optional<std::string>* portrait = nullptr;  // the address
  int rank = 1;
  std::optional<int> photoFrame;
  core::Sex sex = core::PLAYER_FEMALE;
  std::string name;
  int level = 1;
};

void DrawPlayerRow(Game& game, PortraitLoader& portraits, const Cell& cell, const PlayerRowLook& look,
                   const PlayerRowPlayer& player);

}  // namespace perlan::client
