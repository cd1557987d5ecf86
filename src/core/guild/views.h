// An academy and its people, as the server shows them.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/time_stamp.h"
#include "core/constants.h"
#include "core/guild/constants.h"

namespace perlan::core {

// What was asked for, or the status that says why not.
template <class T>
using GuildAnswer = std::variant<GuildStatus, T>;

// The player's own academy.
struct GuildRecord {
  std::string guild_id;
  std::string name;
  Number exp = 0;
  int photo = 1;
  std::string notice;
  std::string announcement;
  // Empty when no time was sent, as with the other times of this record, so test it before
  // comparing.
  std::optional<TimeStamp> modify_announcement_time;
  GuildPost member_type = GUILD_MEMBER_TYPE_NORMAL;  // the player's post
  int member_count = 0;
  std::optional<int> ladder;  // its place, when among the first ten
  Number active = 0;
  bool rename = false;  // the free rename has been used
  Number welfare_point = 0;
  std::optional<TimeStamp> welfare_time;  // when the welfare red envelope was last sent
  std::optional<TimeStamp> add_welfare_time;
  int interview_count = 0;
  // Unlike interview_count, which reads 0 when it is missing, this keeps a number that was not
  // sent apart from 0.
  std::optional<int> interview_yesterday;
  int member_request_count = 0;
  std::optional<TimeStamp> attacked_time;  // when another academy last lowered an adviser's favour

  // Applying a GuildRecordPatch encodes the record through this list and decodes it again. A
  // member that is not listed here would fall back to its default with every patch.
  void Describe(auto& io) {
    // These three must be in the answer, and s2cQueryMyGuild relies on name and exp for the
    // membership. The fields described as optional keep the defaults above when they are missing.
    io.Required("guild_id", guild_id);
    io.Required("name", name);
    io.Required("exp", exp);
    io.Optional("photo", photo);
    io.Optional("notice", notice);
    io.Optional("announcement", announcement);
    io.Optional("modify_announcement_time", modify_announcement_time);
    io.Optional("member_type", member_type);
    io.Optional("member_count", member_count);
    io.Optional("ladder", ladder);
    io.Optional("active", active);
    io.Flag("rename", rename);
    io.Optional("welfare_point", welfare_point);
    io.Optional("welfare_time", welfare_time);
    io.Optional("add_welfare_time", add_welfare_time);
    io.Optional("interview_count", interview_count);
    io.Optional("interview_yesterday", interview_yesterday);
    io.Optional("member_request_count", member_request_count);
    io.Optional("attacked_time", attacked_time);
  }
};

// An academy of the ladder, of a search or of the recommendations.
struct GuildEntry {
  // GuildSearchResult::FromValue takes a value with guild_id for a single academy and a value
  // without it for a list. Renaming the key or making it optional would break that test.
  std::string guild_id;
  std::string name;
  int photo = 1;
  Number exp = 0;
  int member_count = 0;
  std::string master;
  std::string master_account;
  Number active = 0;
  std::string notice;
  bool request_flag = false;  // the player has applied

  // An entry may come with guild_id alone. Its name is then blank and its photo 1, so code that
  // shows entries must cope with blank texts.
  void Describe(auto& io) {
    io.Required("guild_id", guild_id);
    io.Optional("name", name);
    io.Optional("photo", photo);
    io.Optional("exp", exp);
    io.Optional("member_count", member_count);
    io.Optional("master", master);
    io.Optional("master_account", master_account);
    io.Optional("active", active);
    io.Optional("notice", notice);
    io.Flag("request_flag", request_flag);
  }
};

struct GuildMemberBaby {
  Sex sex = PLAYER_FEMALE;
  // Empty both when nothing is worn and when the field was not sent.
  std::vector<int> wearing;

  void Describe(auto& io) {
    io.Optional("sex", sex);
    io.Optional("wearing", wearing);
  }
};

struct GuildAdviserShare {
  AdviserType type = ADVISER_REWARD_ESTIMATE;
  Number count = 0;

  void Describe(auto& io) {
    // A share must say which adviser it is for, so the default type never stands in for a missing
    // one. A missing count is 0.
    io.Required("type", type);
    io.Optional("count", count);
  }
};

// Serves both the member list and the answer to an approval, so a change here alters both
// messages. Only the account is required, and level and rank start at 1 rather than 0.
struct GuildMember {
  std::string account;
  std::string name;
  Sex sex = PLAYER_FEMALE;
  int level = 1;
  int vip = 0;
  int rank = 1;
  GuildPost type = GUILD_MEMBER_TYPE_NORMAL;
  // This and photo_frame may be absent, so a view needs something to show without them.
  std::optional<std::string> portrait;
  std::optional<int> photo_frame;
  std::vector<int> wearing;
  std::vector<GuildMemberBaby> baby;
  Number today_active = 0;
  Number yesterday_active = 0;
  Number days_active = 0;  // of the last seven days
  Number total_active = 0;
  Number welfare_point = 0;
  // Nothing here sorts or merges the shares: a type may be missing or come twice, so search by
  // type and do not use it as an index.
  std::vector<GuildAdviserShare> today_adviser;
  std::vector<GuildAdviserShare> week_adviser;

  void Describe(auto& io) {
    io.Required("account", account);
    io.Optional("name", name);
    io.Optional("sex", sex);
    io.Optional("level", level);
    io.Optional("vip", vip);
    io.Optional("rank", rank);
    io.Optional("type", type);
    io.Optional("portrait", portrait);
    io.Optional("photo_frame", photo_frame);
    io.Optional("wearing", wearing);
    io.Sparse("baby", baby);
    io.Optional("today_active", today_active);
    io.Optional("yesterday_active", yesterday_active);
    io.Optional("days_active", days_active);
    io.Optional("total_active", total_active);
    io.Optional("welfare_point", welfare_point);
    io.Sparse("today_adviser", today_adviser);
    io.Sparse("week_adviser", week_adviser);
  }
};

// GuildApproval names a player by account too, and that is the one field an applicant must come
// with.
struct GuildApplicant {
  std::string account;
  std::string name;
  int rank = 1;
  int level = 1;
  // Not an optional, unlike the times of GuildRecord: when it is missing it stays a default
  // TimeStamp, and no test for presence can tell.
  TimeStamp request_time;

  void Describe(auto& io) {
    io.Required("account", account);
    io.Optional("name", name);
    io.Optional("rank", rank);
    io.Optional("level", level);
    io.Optional("request_time", request_time);
  }
};

}  // namespace perlan::core
