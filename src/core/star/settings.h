// The settings files of the stars.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/codec.h"
#include "core/shared/item_stack.h"
#include "core/star/constants.h"

namespace perlan::core {

class Core;

// What makes a star a celebrity: unlocked for diamonds, never losing favour, neither dressed nor invited to jobs.
struct SpecialStarSetting {
  int id = 0;
  Number unlock_money2 = 0;
  std::array<int, STAR_MAX_FAVOR_LEVEL> favor_level{1, 1, 1, 1, 1, 1, 1};
  int max_level = 1;  // the highest favour level at which it can be dated

  // The player level that a date needs at a favour level; that of level 1 also unlocks the star.
  int RequiredLevel(int favorLevel) const { return favor_level.at(favorLevel - 1); }

  void Describe(Fields& io);
};

// What a party's host says.
struct StarPartyChat {
  std::optional<std::string> first;
  std::optional<std::string> normal;
  std::optional<std::string> unfamiliar;

  void Describe(Fields& io);
};

struct StarDateNews {
  std::string news_title;
  std::map<int, std::string> content;  // by grade

  void Describe(Fields& io);
};

struct StarSetting {
  int id = 0;
  std::optional<std::string> name;  // of its settings folders
  int npcid = 0;
  std::optional<int> follow_npcid;
  std::optional<int> static_npcid;
  std::string pic;
  std::optional<int> belong;  // a role of that star, only for film jobs: it has no favour and can't be dated
  std::optional<std::string> desc;
  std::optional<std::string> date_call;
  std::optional<std::string> date_reply;
  std::optional<Number> care_interval;
  Number care_energy = 0;
  std::optional<std::string> married_signal;
  std::optional<std::string> accept_property;
  std::optional<int> dependtask;
  std::optional<std::string> marrydesc;

  StarPartyChat party_chat;
  std::optional<StarDateNews> date_news;
  std::vector<std::string> voice_list;
  std::optional<SpecialStarSetting> special;

  void Describe(Fields& io);
};

struct StarCostumeSetting {
  int id = 0;
  int req_favor_lv = 1;  // to put it on; buying needs none
  int req_lv = 1;
  int req_rank = 1;
  Number price1 = 0;
  Number price2 = 0;
  Number fame = 0;
  Number favor = 0;
  bool non_buy = false;
  std::set<int> star_exclusive;  // empty when any star of its sex may wear it
  std::optional<int> item_count;

  void Describe(Fields& io);
};

struct CareRouletteEntry {
  ItemStack item;
  Number bound = 0;  // the weights up to and including its own
};

struct StarSettings {
  std::map<int, std::vector<Number>> rankFavor;  // by the NPC's fame rank, the threshold of each level
  std::map<int, StarSetting> stars;
  std::map<int, int> starOfNpc;
  std::vector<int> celebrities;  // in file order
  std::map<int, StarCostumeSetting> costumes;
  std::vector<int> costumeOrder;  // by favour level
  std::vector<CareRouletteEntry> careRoulette;

  static StarSettings Load(const Core& core);
};

}  // namespace perlan::core
