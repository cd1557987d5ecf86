// The party club's settings files.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/codec.h"
#include "core/bee/constants.h"

namespace perlan::core {

class Core;

struct BeeSceneSetting {
  std::string scene;       // the home that the host must own
  std::string hold_scene;  // the venue
  std::string desc;
  std::string icon;
  std::string pic;

  void Describe(Fields& io);
};

struct BeeTypeSetting {
  int id = 0;
  Number cost_money1 = 0;
  Number cost_money2 = 0;
  Number need_hot = 0;
  int hold_count = 0;  // members, the host included
  Number reward_fame = 0;
  std::string icon;
  std::string icon_hl;

  void Describe(Fields& io);
};

struct BeeGameSetting {
  BeeGameType type = BEE_GAME_TYPE_ANSWER;
  std::string name;
  std::string desc;
  Number reward_hot = 0;  // for each question scored
  int max_open_count = 0;
  Number prepare_second = 0;
  Number interval_second = 0;
  int question_count = 0;
  std::string ui;
  std::string img;

  // For the server, which works out the rewards.
  Number reward_exp = 0;
  Number reward_fame = 0;
  Number reward_high_level_exp = 0;

  void Describe(Fields& io);
};

// One round that a party may play of a game, once it is hot enough and, where there is a price, has paid.
struct BeeOpening {
  BeeGameType type = BEE_GAME_TYPE_ANSWER;
  int count = 0;  // of the row that it comes from
  Number cost_money2 = 0;
  Number need_hot = 0;
  std::optional<int> buy_count;  // its number among the paid openings, from 1

  void Describe(Fields& io);
};

struct BeeGameQuestionSetting {
  int id = 0;
  std::string desc;
  bool equal = false;                // the message must be an answer, and not merely hold one
  std::vector<std::string> answers;  // in lower case

  void Describe(Fields& io);
};

struct BeeSettings {
  std::vector<BeeSceneSetting> scenes;
  std::vector<BeeTypeSetting> types;
  std::map<BeeGameType, BeeGameSetting> games;
  std::map<BeeGameType, std::vector<BeeOpening>> openings;
  std::vector<BeeGameQuestionSetting> questions;

  static BeeSettings Load(const Core& core);
};

}  // namespace perlan::core
