// The settings files of events, VIP, the daily rewards, spending and draws, and the table that each group reads.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/codec.h"
#include "base/lists.h"
#include "base/time_stamp.h"

namespace perlan::core {

class Core;

// Something to grant. In a reward list each entry has just one thing set.
struct RewardEntry {
  std::optional<int> costume;
  std::optional<int> star_costume;
  std::optional<int> item_id;
  int item_count = 0;
  Number money2 = 0;
  Number money1 = 0;
  Number energy = 0;

  void Describe(Fields& io);
};

// The reward list of one day of a series: its items, costumes and star costumes, up to four of each.
std::vector<RewardEntry> ReadSeriesRewards(Fields& io);

struct LoginRewardSetting {
  int day = 0;
  Number reward_money1 = 0;
  Number reward_money2 = 0;
  Number fame = 0;
  std::optional<int> giftid;
  Number gift_money2 = 0;

  void Describe(Fields& io);
};

struct VipLevelSetting {
  int vip = 0;
  Number recharge = 0;  // the recharge total that reaches the level

  int max_buy_energy = 0;
  int max_buy_money1 = 0;
  int max_friend = 0;
  int max_send_gift = 0;
  int max_open_gift = 0;
  int max_estimate = 0;
  int max_invitestar = 0;
  int max_feed_times = 0;
  int max_extra_lesson = 0;
  int max_extra_interview = 0;
  int costume_set = 0;
  Number extra_energy = 0;
  int channel_horn = 0;
  int garden_whisper = 0;
  int flowerpot = 0;
  int garden_order_ticket = 0;
  int quick_job_ticket = 0;
  int free_present = 0;
  int max_collect = 0;
  int max_free_collect = 0;
  int lucky_cat = 0;
  Number avatar_discounts = 1;
  Number lottery_discounts = 1;

  bool open_estimate_tips_free = false;
  bool open_estimate_super_tips_free = false;
  bool unlock_quick_estimate = false;
  bool quick_lesson_free = false;
  bool push_jobwithstar = false;
  bool quick_garden = false;
  bool task_prompt = false;
  bool quick_disney = false;

  // Every column by its name, defaults filled in, for what names a right in data.
  Record columns;

  void Describe(Fields& io);
};

struct VipPackSetting {
  int vip = 0;
  Number reward_money1 = 0;
  Number reward_money2 = 0;
  Number reward_energy = 0;
  std::optional<int> pet_id;
  std::optional<int> costume_id;
  std::string desc;

  void Describe(Fields& io);
};

struct VipWelfareSetting {
  int id = 0;
  int req_vip = 0;
  std::vector<RewardEntry> reward;
  Record logFields;  // the reward columns as the operation log names them

  void Describe(Fields& io);
};

struct DailySigninSetting {
  std::string date;
  int day = 0;  // of the month
  Number money1 = 0;
  Number money2 = 0;
  Number energy = 0;
  std::optional<int> costume;
  std::optional<int> item_id;
  int item_count = 1;
  int vip_double = 0;  // the VIP level from which the reward is doubled; 0 for never
  std::optional<std::string> background_path;

  void Describe(Fields& io);
};
using SigninMonth = std::map<int, DailySigninSetting>;  // by day

struct FestivalActivitySetting {
  TimeStamp start_date;
  TimeStamp end_date;
  int daily_count = 0;
  std::string pop_path;
  Number cost_energy = 0;
  Number cost_money1 = 0;
  Number reward_money1 = 0;
  Number reward_money2 = 0;
  Number reward_energy = 0;
  Number reward_fame = 0;
  std::optional<int> reward_item_id;
  int reward_item_count = 1;

  void Describe(Fields& io);
};

struct BoutiqueItemSetting {
  int item_id = 0;
  int item_count = 0;
  Number cost_money1 = 0;
  Number cost_money2 = 0;
  Number chance = 0;

  void Describe(Fields& io);
};

struct SceneEffectSetting {
  int id = 0;
  Number money3 = 0;
  Number show_hour = 0;
  int need_level = 0;
  int need_rank = 0;
  Number reward_fame = 0;
  Number friend_point = 0;
  std::string scene;
  std::string icon;
  std::string show_bg;
  std::string show_effect;
  std::string name;
  std::string horn_desc;
  std::optional<std::string> group_effect;
  std::optional<std::string> show_shade;
  std::string desc;

  void Describe(Fields& io);
};

struct ChatPopSetting {
  int id = 0;
  std::string name;
  Number price_garden_money = 0;
  int garden_level = 0;
  std::string img_frame_left;
  std::string img_frame_right;
  std::optional<std::string> img_arrow;
  std::optional<std::string> img_adorn;
  bool event = false;  // given by rewards, and listed in the shop only once owned

  void Describe(Fields& io);
};

struct DailyActiveSetting {
  int id = 0;
  std::string type;  // one of the DAILY_TYPE_ constants
  std::string name;
  int count = 1;
  int point = 0;

  void Describe(Fields& io);
};

struct DailyActiveReward {
  int id = 0;
  std::string name;
  std::string desc;
  int need_point = 0;
  Number money1 = 0;
  Number money2 = 0;
  Number energy = 0;
  std::optional<int> item_id;
  int item_count = 0;
  bool no_starter = false;

  void Describe(Fields& io);
};

struct JigsawFragment {
  int pos = 0;
  int item_id = 0;
  std::string pic;
  std::string replace_pic;

  void Describe(Fields& io);
};

struct JigsawSetting {
  int id = 0;
  std::vector<JigsawFragment> item_list;  // in the order of their places

  void Describe(Fields& io);
};

// One cell of a wheel or of the recharge draw's board.
struct DrawPrizeSetting {
  int pos = 0;
  std::optional<int> item_id;
  int item_count = 0;
  std::optional<int> costume_id;

  // For the server's roll.
  Number chance = 0;
  int sure_count = 0;
  bool no_repeat = false;

  void Describe(Fields& io);
};

struct CircleDrawSetting {
  int id = 0;
  Number price2 = 0;
  Number price3 = 0;  // in paid diamonds, when there is no price2
  int mult_count = 0;
  Number mult_discount = 1;
  int clear_count = 0;
  int daily_free_count = 0;
  std::optional<int> free_item_id;
  std::vector<DrawPrizeSetting> reward_list;

  bool TakesPaidOnly() const { return price2 <= 0; }
  Number Price(bool multiple) const;

  void Describe(Fields& io);
};

struct CostLuckyAccReward {
  int index = 0;
  int count = 0;  // the draws it takes
  int item_id = 0;

  void Describe(Fields& io);
};

struct CostLuckySetting {
  int id = 0;
  Number recharge = 0;  // the paid diamonds that earn one draw
  std::optional<int> mult_reward_item;
  int daily_free_count = 0;
  std::vector<DrawPrizeSetting> reward_list;
  std::vector<CostLuckyAccReward> acc_list;
  std::map<int, CostLuckyAccReward> acc_table;  // by index

  void Describe(Fields& io);
};

struct SeriesRechargeSetting {
  int id = 0;
  int day = 0;
  Number need_recharge = 0;
  std::vector<RewardEntry> reward;

  void Describe(Fields& io);
};

// The tables of each group, read once at start.
struct ActivitySettings {
  std::vector<BoutiqueItemSetting> boutiqueItems;
  std::map<int, std::map<int, SeriesRechargeSetting>> seriesRecharges;  // by series and day

  static ActivitySettings Load(const Core& core);
};

struct VipSettings {
  std::map<int, VipLevelSetting> vipLevels;
  TextMap<int> vipRightStarts;  // the first level of each right that is a flag
  std::map<int, VipPackSetting> vipPacks;
  std::map<int, VipWelfareSetting> vipWelfares;

  static VipSettings Load(const Core& core);
};

struct DailyRewardSettings {
  std::map<int, LoginRewardSetting> loginRewards;
  std::vector<std::string> books;
  std::map<std::pair<int, int>, SigninMonth> signinMonths;  // by year and month
  std::vector<FestivalActivitySetting> festivals;
  std::map<int, DailyActiveSetting> dailyActives;
  std::map<int, DailyActiveReward> dailyActiveRewards;

  static DailyRewardSettings Load(const Core& core);
};

struct DrawSettings {
  std::map<int, CircleDrawSetting> circleDraws;
  std::map<int, CostLuckySetting> costLuckies;
  std::map<int, std::vector<Record>> luckyCatChances;  // whose columns only the server's roll knows

  static DrawSettings Load(const Core& core);
};

std::map<int, JigsawSetting> LoadJigsawSettings(const Core& core);
std::vector<SceneEffectSetting> LoadSceneEffectSettings(const Core& core);
std::vector<ChatPopSetting> LoadChatPopSettings(const Core& core);

}  // namespace perlan::core
