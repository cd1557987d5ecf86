// The actions and messages of the academy. Interviews and advisers have files of their own.
#pragma once

#include "base/protocol.h"
#include "core/guild/adviser_protocol.h"
#include "core/guild/interview_protocol.h"
#include "core/guild/views.h"
#include "core/player/chat_protocol.h"
#include "core/red_envelope/envelope.h"
#include "core/shared/goods.h"

namespace perlan::core {

// REFRESH_GUILD_INFO carries this as an optional, so its handler must also take the case where no
// membership comes.
struct GuildMembershipPush {
  std::string guild_id;
  std::string guild_name;
  // Without exp in the message this stays 0, just like a 0 that was sent. join_time is optional
  // and keeps the two cases apart.
  Number exp = 0;
  GuildPost type = GUILD_MEMBER_TYPE_NORMAL;
  std::optional<TimeStamp> join_time;

  void Describe(auto& io) {
    io.Required("guild_id", guild_id);
    io.Required("guild_name", guild_name);
    io.Optional("exp", exp);
    io.Required("type", type);
    io.Optional("join_time", join_time);
  }
};

// Only the name must be given. The optionals keep a field that was left out apart from a photo of
// 0 or an empty notice.
struct GuildFounding {
  std::string name;
  std::optional<int> photo;
  std::optional<std::string> notice;

  void Describe(auto& io) {
    io.Required("name", name);
    io.Optional("photo", photo);
    io.Optional("notice", notice);
  }
};

// The status starts as an error, as in the other answers below, so an answer built without setting
// it does not read as a success.
struct GuildJoinAnswer {
  GuildStatus status = GUILD_COMMON_ERROR;
  std::string id;  // the academy applied to

  void Describe(auto& io) {
    io.Required("status", status);
    io.Sparse("id", id);
  }
};

struct GuildApproval {
  std::string account;
  // A message without accept reads as a refusal, so letting somebody in takes an explicit true.
  bool accept = false;

  void Describe(auto& io) {
    io.Required("account", account);
    io.Optional("accept", accept);
  }
};

struct GuildApprovalAnswer {
  GuildStatus status = GUILD_COMMON_ERROR;
  // May be absent whatever the status is, so test it before reading the member.
  std::optional<GuildMember> info;

  void Describe(auto& io) {
    io.Required("status", status);
    io.Optional("info", info);
  }
};

struct GuildKickAnswer {
  GuildStatus status = GUILD_COMMON_ERROR;
  std::optional<std::string> member;

  void Describe(auto& io) {
    io.Required("status", status);
    io.Optional("member", member);
  }
};

// An absent field and an empty text are different things here: an empty notice is a new value, an
// absent one is no value.
struct GuildInfoChange {
  std::optional<std::string> notice;
  std::optional<int> photo;
  std::optional<std::string> announcement;

  void Describe(auto& io) {
    io.Optional("notice", notice);
    io.Optional("photo", photo);
    io.Optional("announcement", announcement);
  }
};

// Naming a master hands the master's post over.
struct GuildPostChange {
  std::string account;
  // The default is an ordinary member's post, but type is required, so a request that lacks it is
  // refused and not taken for that post.
  GuildPost type = GUILD_MEMBER_TYPE_NORMAL;

  void Describe(auto& io) {
    io.Required("account", account);
    io.Required("type", type);
  }
};

// The answer names the account and the post itself, in the shape of the request, so its reader
// need not remember what was asked.
struct GuildPostAnswer {
  GuildStatus status = GUILD_COMMON_ERROR;
  std::optional<GuildPostChange> info;

  void Describe(auto& io) {
    io.Required("status", status);
    io.Optional("info", info);
  }
};

// This travels inside GuildAnswer, so a status can come alone or in here. A reader has to look at
// both: holding a GuildRenaming does not by itself mean that the name was changed.
struct GuildRenaming {
  GuildStatus status = GUILD_COMMON_ERROR;
  bool renamed = false;  // the academy's one free rename was used before
  std::optional<std::string> old_name;
  std::optional<std::string> new_name;

  void Describe(auto& io) {
    io.Required("status", status);
    io.Flag("renamed", renamed);
    io.Optional("old_name", old_name);
    io.Optional("new_name", new_name);
  }
};

// The academy found, alone or as a list.
struct GuildSearchResult {
  // A single academy is held as a list of one, so readers need only the list case.
  std::vector<GuildEntry> entries;

  static GuildSearchResult FromValue(const Value& value, const Place& place);
  // Writes the list form even for a single academy. FromValue takes both shapes, so the result can
  // be read back.
  Value ToValue() const;
};

// Some fields of the player's GuildRecord, with their new values.
struct GuildRecordPatch {
  // Kept undecoded, since a GuildRecord could not tell a field that was not sent from one sent
  // with its default value.
  Record fields;

  // Rebuilds the whole record and assigns it last, so if decoding throws, the old record stays as
  // it was.
  void ApplyTo(GuildRecord& record) const;

  // Tries the fields on a default record, which stands in for the required fields that the patch
  // leaves out.
  static GuildRecordPatch FromValue(const Value& value, const Place& place);
  Value ToValue() const { return fields; }
};

using GuildChatLine = std::variant<RedEnvelopeRecord, ChannelPush>;

namespace action {
// An action and the message that answers it share both wire name and constant name, so only the
// namespace tells them apart. UPDATE_VIEW_ANNOUNCEMENT_TIME and GUILD_EXCHANGE_ITEM have no
// message of the same name here.
inline constexpr Action<> QUERY_GUILD_LADDER{"query_guild_ladder"};
inline constexpr Action<GuildFounding> CREATE_GUILD{"create_guild"};
inline constexpr Action<std::string> REQUEST_JOIN_GUILD{"request_join_guild"};
inline constexpr Action<GuildApproval> APPROVE_JOIN_GUILD{"approve_join_guild"};
inline constexpr Action<> QUIT_GUILD{"quit_guild"};
inline constexpr Action<std::string> KICK_OUT_GUILD{"kick_out_guild"};
inline constexpr Action<GuildInfoChange> CHANGE_GUILD_INFO{"change_guild_info"};
inline constexpr Action<> QUERY_MYGUILD{"query_myguild"};
inline constexpr Action<> QUERY_MEMBER_DETAIL{"query_member_detail"};
inline constexpr Action<> QUERY_MEMBER_REQUEST{"query_member_request"};
inline constexpr Action<std::string> SEARCH_GUILD{"search_guild"};
inline constexpr Action<> RANDOM_RECOMMEND{"random_recommend"};
inline constexpr Action<GuildPostChange> SET_POST_GUILD{"set_post_guild"};
inline constexpr Action<std::string> SEND_GUILD_MSG{"send_guild_msg"};
inline constexpr Action<> QUERY_GUILD_MSG{"query_guild_msg"};
inline constexpr Action<std::string> CHANGE_GUILD_NAME{"change_guild_name"};
inline constexpr Action<> QUERY_GUILD_IN_NEWS{"query_guild_in_news"};
inline constexpr Action<> UPDATE_VIEW_ANNOUNCEMENT_TIME{"update_view_announcement_time"};
inline constexpr Action<ExchangeOrder> GUILD_EXCHANGE_ITEM{"guild_exchange_item"};
}  // namespace action

namespace message {
inline constexpr Message<std::optional<GuildMembershipPush>> REFRESH_GUILD_INFO{"refresh_guild_info"};
inline constexpr Message<GuildAnswer<std::vector<GuildEntry>>> QUERY_GUILD_LADDER{"query_guild_ladder"};
inline constexpr Message<GuildStatus> CREATE_GUILD{"create_guild"};
inline constexpr Message<GuildJoinAnswer> REQUEST_JOIN_GUILD{"request_join_guild"};
inline constexpr Message<GuildApprovalAnswer> APPROVE_JOIN_GUILD{"approve_join_guild"};
inline constexpr Message<GuildStatus> QUIT_GUILD{"quit_guild"};
inline constexpr Message<GuildKickAnswer> KICK_OUT_GUILD{"kick_out_guild"};
inline constexpr Message<> CHANGE_GUILD_INFO{"change_guild_info"};
inline constexpr Message<GuildAnswer<GuildRecord>> QUERY_MYGUILD{"query_myguild"};
inline constexpr Message<GuildAnswer<std::vector<GuildMember>>> QUERY_MEMBER_DETAIL{"query_member_detail"};
inline constexpr Message<GuildAnswer<std::vector<GuildApplicant>>> QUERY_MEMBER_REQUEST{"query_member_request"};
inline constexpr Message<GuildAnswer<GuildSearchResult>> SEARCH_GUILD{"search_guild"};
inline constexpr Message<GuildAnswer<std::vector<GuildEntry>>> RANDOM_RECOMMEND{"random_recommend"};
inline constexpr Message<GuildPostAnswer> SET_POST_GUILD{"set_post_guild"};
inline constexpr Message<> SEND_GUILD_MSG{"send_guild_msg"};
inline constexpr Message<GuildAnswer<std::vector<GuildChatLine>>> QUERY_GUILD_MSG{"query_guild_msg"};
// One line in the same type as the entries of QUERY_GUILD_MSG, so old and new lines can share
// their handling. Either may be a red envelope or ordinary chat.
inline constexpr Message<GuildChatLine> SYNC_GUILD_MSG{"sync_guild_msg"};
inline constexpr Message<GuildAnswer<GuildRenaming>> CHANGE_GUILD_NAME{"change_guild_name"};
inline constexpr Message<std::optional<std::string>> QUERY_GUILD_IN_NEWS{"query_guild_in_news"};
inline constexpr Message<GuildRecordPatch> NOTIFY_GUILD_INFO{"notify_guild_info"};
}  // namespace message

}  // namespace perlan::core
