// The actions and messages of the mailbox and of private and public chat.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/lists.h"
#include "base/protocol.h"
#include "core/player/mail.h"
#include "core/player/protocol.h"
#include "core/red_envelope/envelope.h"

namespace perlan::core {

inline constexpr int CHANNEL_MSG_MAX_CHARS = 40;
// Below this level only VIPs may speak in public.
inline constexpr int CHANNEL_REQUIRE_LEVEL = 10;
inline constexpr Number CHANNEL_INTERVAL_LIMIT = 10;
inline constexpr Number CHANNEL_CHAT_PUNISH_MONEY2 = 10;

// Which members are filled depends on the type.
struct MailRecord {
  bool read = false;
  MsgType type{};
  std::optional<TimeStamp> time;
  std::optional<int> photo_frame;
  std::string account;
  std::string name;
  Number fame = 0;
  std::optional<std::string> portrait;
  std::optional<int> vip;
  std::string title;
  std::string content;
  std::optional<SystemReward> reward;
  std::optional<int> giftid;
  std::optional<int> spotid;
  std::optional<int> member_type;
  std::optional<int> scene_effect;
  std::optional<int> item_id;
  std::optional<int> item_count;
  std::optional<int> present_id;
  std::optional<int> status;
  std::optional<int> costume;
  std::optional<int> baby_costume;

  void Describe(auto& io) {
    io.Flag("read", read);
    io.Optional("type", type);
    io.Optional("time", time);
    io.Optional("photo_frame", photo_frame);
    io.Optional("account", account);
    io.Optional("name", name);
    io.Optional("fame", fame);
    io.Optional("portrait", portrait);
    io.Optional("vip", vip);
    io.Optional("title", title);
    io.Optional("content", content);
    io.Optional("reward", reward);
    io.Optional("giftid", giftid);
    io.Optional("spotid", spotid);
    io.Optional("member_type", member_type);
    io.Optional("scene_effect", scene_effect);
    io.Optional("item_id", item_id);
    io.Optional("item_count", item_count);
    io.Optional("present_id", present_id);
    io.Optional("status", status);
    io.Optional("costume", costume);
    io.Optional("baby_costume", baby_costume);
  }
};

struct MailReply {
  int msgidx = 0;
  int reply = 0;

  void Describe(auto& io) {
    io.Required("msgidx", msgidx);
    io.Required("reply", reply);
  }
};

struct PrivateChat {
  std::string account;
  std::string msg;

  void Describe(auto& io) {
    io.Optional("account", account);
    io.Required("msg", msg);
  }
};

struct ChatLine {
  std::string msg;
  TimeStamp time;

  void Describe(auto& io) {
    io.Required("msg", msg);
    io.Required("time", time);
  }
  // Lines are read by the thousand, from the messages of a login and from the kept histories, nearly all of them a
  // record of just these two members: such a line reads its two members straight, any other through its field list.
  static ChatLine FromValue(const Value& value, const Place& place);
};

// What one sender wrote, oldest first.
struct ChatLines {
  std::string name;
  std::vector<ChatLine> list;

  void Describe(auto& io) {
    io.Optional("name", name);
    io.Optional("list", list);
  }
};

// With `punish` the player agrees to pay for speaking while silenced.
struct ChannelPost {
  std::string msg;
  bool horn = false;
  bool horn_free = false;
  bool punish = false;

  void Describe(auto& io) {
    io.Required("msg", msg);
    io.Flag("horn", horn);
    io.Flag("horn_free", horn_free);
    io.Flag("punish", punish);
  }
};

// One public message. With `send_fail`, `msg` is the reason to show.
struct ChannelPush {
  std::string account;
  std::string name;
  std::optional<int> rank;
  std::optional<int> vip;
  std::optional<std::string> portrait;
  std::string msg;
  bool horn = false;
  std::optional<int> photo_frame;
  std::optional<int> chat_pop;
  std::optional<int> scene_effect;
  std::optional<int> present_id;
  std::optional<std::string> recv_account;
  std::optional<std::string> recv_name;
  std::optional<int> lottery_type;
  std::optional<int> recharge_free;
  std::optional<int> costume;
  bool send_fail = false;
  bool horn_free = false;
  bool punish = false;
  std::optional<TimeStamp> time;

  void Describe(auto& io) {
    io.Optional("account", account);
    io.Optional("name", name);
    io.Optional("rank", rank);
    io.Optional("vip", vip);
    io.Optional("portrait", portrait);
    io.Optional("msg", msg);
    io.Flag("horn", horn);
    io.Optional("photo_frame", photo_frame);
    io.Optional("chat_pop", chat_pop);
    io.Optional("scene_effect", scene_effect);
    io.Optional("present_id", present_id);
    io.Optional("recv_account", recv_account);
    io.Optional("recv_name", recv_name);
    io.Optional("lottery_type", lottery_type);
    io.Optional("recharge_free", recharge_free);
    io.Optional("costume", costume);
    io.Flag("send_fail", send_fail);
    io.Flag("horn_free", horn_free);
    io.Flag("punish", punish);
    io.Optional("time", time);
  }
};

// Public chat carries red envelopes in their own form, told apart by the envelope's number.
using ChannelFeedItem = std::variant<RedEnvelopeRecord, ChannelPush>;

struct BroadcastNotice {
  std::string msg;
  int type = 1;
  int time = 1;  // showings
  Number interval = 30;

  void Describe(auto& io) {
    io.Required("msg", msg);
    io.Optional("type", type);
    io.Optional("time", time);
    io.Optional("interval", interval);
  }
};

// A ban on public chat. A `relative` one can be spoken through for diamonds.
struct Silence {
  std::optional<TimeStamp> deadline;
  bool relative = false;
  Number pass_money2 = 0;

  void Describe(auto& io) {
    io.Optional("deadline", deadline);
    io.Flag("relative", relative);
    io.Optional("pass_money2", pass_money2);
  }
};

namespace action {
inline constexpr Action<> REFRESH_MSG{"refresh_msg"};
inline constexpr Action<std::vector<int>> READ_MSG{"read_msg"};
inline constexpr Action<MailReply> REPLY_MSG{"reply_msg"};
inline constexpr Action<PrivateChat> SEND_CHAT{"send_chat"};
inline constexpr Action<> OPEN_CHANNEL_MSG{"open_channel_msg"};
inline constexpr Action<> CLOSE_CHANNEL_MSG{"close_channel_msg"};
inline constexpr Action<ChannelPost> SEND_CHANNEL_MSG{"send_channel_msg"};
}  // namespace action

namespace message {
// Without a list when the server has none to give.
inline constexpr Message<std::optional<std::vector<MailRecord>>> REFRESH_MSG{"refresh_msg"};
inline constexpr Message<int> RECV_NEW_MSG{"recv_new_msg"};
// By the sender's account.
inline constexpr Message<TextMap<ChatLines>> RECV_CHAT{"recv_chat"};
inline constexpr Message<std::vector<std::string>> QUERY_FILTER{"query_filter"};
inline constexpr Message<std::vector<ChannelFeedItem>> SYNC_OPEN_CHANNEL_MSG{"sync_open_channel_msg"};
inline constexpr Message<ChannelPush> SEND_CHANNEL_MSG{"send_channel_msg"};
// Only a scene effect brings a drop.
inline constexpr Message<ChannelFeedItem, AsyncDropId> SYNC_CHANNEL_MSG{"sync_channel_msg"};
inline constexpr Message<BroadcastNotice> BROADCAST{"broadcast"};
inline constexpr Message<std::optional<Silence>> GET_SILENCE{"get_silence"};
}  // namespace message

}  // namespace perlan::core
