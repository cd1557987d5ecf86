// The academy's settings files: levels, shop goods, and the themes and talks of star interviews.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/codec.h"
#include "core/shared/goods.h"
#include "core/shared/item_stack.h"

namespace perlan::core {

// The prices are for each piece.
struct GuildGoods : ShopGoods {
  Number cost_count = 1;  // academy money
  Number cost_money2 = 0;
  std::optional<int> cost_item_id;
  int cost_item_count = 0;
  int guild_level = 1;
  int daily = 0;  // pieces a day; 0 is no limit

  bool HasCostItem() const { return cost_item_id && cost_item_count > 0; }
  void Describe(Fields& io);
};

struct InterviewTheme {
  int id = 0;
  std::string name;
};

struct InterviewStep;

struct InterviewAnswer {
  std::string txt;
  std::optional<int> emoji;
  Number exp = 0;
  Number rewardmoney1 = 0;
  Number rewardmoney2 = 0;
  Number rewardenergy = 0;
  Number rewardfame = 0;
  std::optional<ItemStack> rewarditem;
  std::vector<InterviewStep> talkstep;  // what follows this answer

  void Describe(Fields& io);
};

struct InterviewStep {
  std::string talkmsg;
  std::vector<InterviewAnswer> answer;

  void Describe(Fields& io);
};

struct InterviewTalk {
  std::vector<InterviewStep> talkstep;

  void Describe(Fields& io);
};

struct GuildSettings {
  // From level 1 on.
  std::vector<Number> levelExp;
  std::vector<int> memberMax;

  GoodsLookup<GuildGoods> goods;
  GoodsLists<GuildGoods> goodsByType;
  std::map<int, std::vector<GuildGoods>> goodsByCostItem;  // these are on no other page

  std::vector<Number> extraInterviewPrices;
  std::vector<InterviewTheme> themes;
  std::map<int, InterviewTalk> talks;
  std::map<int, std::vector<int>> talksByTheme;

  static GuildSettings Load(const Core& core);
};

}  // namespace perlan::core
