// The rows of the share studio's and the share rewards' settings files.
#pragma once

#include <string>

#include "base/number.h"

namespace perlan::core {

struct ShareBackgroundSetting {
  std::string scene;  // rows with the same scene share one unlock
  int req_lv = 1;
  int req_rank = 1;
  Number cost_money1 = 0;
  Number cost_money2 = 0;
  std::string pic;

  void Describe(auto& io) {
    io.Required("scene", scene);
    io.Optional("req_lv", req_lv);
    io.Optional("req_rank", req_rank);
    io.Optional("cost_money1", cost_money1);
    io.Optional("cost_money2", cost_money2);
    io.Required("pic", pic);
  }
};

// A figure that can stand beside the player.
struct ShareStarSetting {
  int starid = 0;
  int req_rank = 0;
  int req_favor = 1;
  std::string pic;

  void Describe(auto& io) {
    io.Optional("starid", starid);
    io.Optional("req_rank", req_rank);
    io.Optional("req_favor", req_favor);
    io.Required("pic", pic);
  }
};

struct ShareRewardSetting {
  Number reward_money1 = 0;
  Number reward_money2 = 0;
  Number reward_energy = 0;

  void Describe(auto& io) {
    io.Optional("reward_money1", reward_money1);
    io.Optional("reward_money2", reward_money2);
    io.Optional("reward_energy", reward_energy);
  }
};

}  // namespace perlan::core
