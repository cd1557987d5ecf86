// The limits of recruitment and the rows of its settings files.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/number.h"

namespace perlan::core {

// The highest level at which a player may still accept a recruiter.
inline constexpr int RECRUITED_MAX_LEVEL = 30;
// Removing a junior sooner than this after the last removal costs diamonds.
inline constexpr Number RECRUIT_REMOVE_MIN_INTERVAL = 3 * 86400;
inline constexpr Number RECRUIT_REMOVE_COST_MONEY2 = 50;
inline constexpr std::array<std::string_view, 2> RECRUIT_SHARE_IMAGE{"image/ui/recruit/share_1",
                                                                     "image/ui/recruit/share_2"};

struct RecruitLevelSetting {
  int level = 0;
  int recruit_count = 0;

  void Describe(auto& io) {
    io.Required("level", level);
    io.Required("recruit_count", recruit_count);
    io.Check(level > 0, "level", "not above 0");
    io.Check(recruit_count > 0, "recruit_count", "not above 0");
  }
};

struct RecruitRewardSetting {
  int id = 0;
  std::string name;
  int req_count = 0;  // juniors who have reached req_lv
  int req_lv = 1;
  Number reward_money1 = 0;
  Number reward_money2 = 0;
  Number reward_energy = 0;
  std::optional<int> reward_item_id;
  int reward_item_count = 0;
  std::string picture = "image/ui/achievement/giftbox_lv1_size_2";
  std::string desc;

  void Describe(auto& io) {
    io.Required("id", id);
    io.Optional("name", name);
    io.Required("req_count", req_count);
    io.Optional("req_lv", req_lv);
    io.Optional("reward_money1", reward_money1);
    io.Optional("reward_money2", reward_money2);
    io.Optional("reward_energy", reward_energy);
    io.Optional("reward_item_id", reward_item_id);
    io.Optional("reward_item_count", reward_item_count);
    io.Optional("picture", picture);
    io.Optional("desc", desc);
    io.Check(req_count > 0, "req_count", "not above 0");
    if (reward_item_count <= 0) reward_item_id.reset();
  }
};

}  // namespace perlan::core
