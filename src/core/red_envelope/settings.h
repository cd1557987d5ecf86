// The settings of red envelopes and fixed-time welfare.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/codec.h"
#include "base/time_stamp.h"

namespace perlan::core {

class Core;

enum RedEnvelopeChannel : int { RED_ENVELOPE_CHANNEL_TYPE_ALL = 1, RED_ENVELOPE_CHANNEL_TYPE_GUILD };

constexpr bool IsValid(RedEnvelopeChannel channel) {
  return channel == RED_ENVELOPE_CHANNEL_TYPE_ALL || channel == RED_ENVELOPE_CHANNEL_TYPE_GUILD;
}

inline constexpr int RED_MSG_MAX_CHARS = 20;
// The message is counted in bytes: three a character of the input box.
inline constexpr int RED_MSG_MAX_BYTES = RED_MSG_MAX_CHARS * 3;

struct RedEnvelopeSetting {
  int id = 0;
  std::string name;
  std::string desc;
  std::string item_desc;
  Number need_guild_point = 0;
  Number price3 = 0;
  // What is split over the shares: the first of these that is above 0.
  Number content_money1 = 0;
  Number content_energy = 0;
  Number content_money2 = 0;
  int limit = 0;  // of shares
  // What the sender gets: the first of these that is above 0.
  std::optional<Number> reward_energy;
  std::optional<Number> reward_money1;
  std::optional<int> reward_item_id;
  std::optional<int> reward_item_count;
  std::optional<int> type;  // the academy channel's number: only members may send it
  Number fame = 0;

  // A tier of an academy's daily welfare, which costs its sender nothing.
  bool IsWelfare() const { return need_guild_point > 0; }

  void Describe(Fields& io);
};

// Bound diamonds that every player may claim once, within a window.
struct FixedTimeWelfareSetting {
  int id = 0;
  TimeStamp notice_time;
  TimeStamp start_time;
  TimeStamp end_time;
  Number min_money2 = 0;
  Number max_money2 = 0;
  int notice_times = 1;
  std::string desc;
};

struct RedEnvelopeSettings {
  std::map<int, RedEnvelopeSetting> envelopes;
  std::map<int, FixedTimeWelfareSetting> welfares;

  static RedEnvelopeSettings Load(const Core& core);
};

}  // namespace perlan::core
