// The lessons' mini-games.
#pragma once

#include <string>

#include "client/group.h"

namespace perlan::client {

// What the lessons' list and the item sources show of one lesson stage.
struct StageGame {
  int id = 0;
  std::string name;
  int req_lv = 1;
};

class CasualGame final : public Group {
 public:
  using Group::Group;

  // Null for a stage that the mini-games don't have.
  const StageGame* getGameSettings(int stageId) const;
};

}  // namespace perlan::client
