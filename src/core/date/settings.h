// The settings files of dates, date spots and the celebrities' troubles.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/shared/item_stack.h"
#include "core/shared/star_company.h"

namespace perlan::core {

// The grade of a full date.
inline constexpr int DATE_STAR_MAX = 5;
inline constexpr int DATE_SEEK_HELP_DAILY_MAX = 3;
inline constexpr int QUICK_DATE_TICKET = 4005;

// What the star says between two rounds.
struct DateEvent {
  int id = 0;
  std::string dialog;
  std::vector<ChatOption> options;

  void Describe(Fields& io);
};

struct DateGrade : CompanyEndReward {
  Number req_star = 0;

  void Describe(Fields& io);
};

struct DateStage {
  CompanyTap pop;
  std::vector<DateGrade> star_reward;
  CompanyReward event_right;
  CompanyReward event_wrong;
  Number timeout = 0;  // seconds; 0 for no limit

  void Describe(Fields& io);
};

struct DateSetting {
  std::vector<DateEvent> event;
  std::vector<DateStage> stage;  // one for each favour level
};

struct DateTroubleSetting {
  int display_id = 0;                // the item that the star needs
  std::vector<ItemStack> materials;  // which do instead
  std::vector<int> material_slots;   // the column number, 1 to 4, of each of them
  Number reward_money1 = 0;
  Number reward_money2 = 0;
  Number reward_energy = 0;
  std::optional<int> reward_costume;
  std::optional<int> reward_item_id;
  int reward_item_count = 1;
  int favor_level = 0;  // when it comes up
  Number favor = 0;
  std::string date_call;
  std::string date_reply;

  void Describe(Fields& io);
};

struct SpotSetting {
  int id = 0;
  int req_rank = 1;  // to enter alone
  PopSettings pop;

  void Describe(Fields& io);
};

struct DateSettings {
  std::map<int, DateSetting> stars;
  std::map<int, std::vector<DateTroubleSetting>> troubles;  // by celebrity, in the order they come up
  std::map<int, SpotSetting> spots;
  std::map<int, std::map<int, bool>> starSpots;

  static DateSettings Load(const Core& core);
};

}  // namespace perlan::core
