// Friends, follows and the black list, kept by the server between the two sides: a request is mail to the other
// player, and a friendship starts when that player takes it.
#include <algorithm>

#include "core/me/me.h"
#include "core/vip/vip.h"
#include "standin/host/phone.h"
#include "standin/server/answers/social.h"
#include "standin/server/game_server.h"

namespace perlan::standin {
namespace {

// Deleted roles drop out of the lists.
template <class Add>
void EachKnown(const Lobby& lobby, const TextSet& accounts, Add add) {
  for (const std::string& account : accounts) {
    if (const std::optional<PlayerFace> face = lobby.Face(account)) add(*face);
  }
}

// A player who is online now was last active now.
RelatedPlayer Listed(const GameServer& server, const PlayerFace& face) {
  RelatedPlayer row = Related(server.lobby(), face);
  if (server.lobby().Online(face.account)) row.active_time = server.Now();
  return row;
}

void AnswerLists(GameServer& server) {
  Lobby& lobby = server.lobby();
  server.On(action::FRIEND_LIST, [&server, &lobby] {
    FriendListRecord list;
    EachKnown(lobby, lobby.ReadSocial(server.account()).friends, [&](const PlayerFace& face) {
      RelatedPlayer row = Listed(server, face);
      row.account.clear();
      list.emplace(face.account, row);
    });
    server.Send(message::FRIEND_LIST, list);
  });
  server.On(action::BLACK_LIST, [&server, &lobby] {
    BlackListRecord list;
    EachKnown(lobby, server.core.Get<core::Me>().GetBlackList(), [&](const PlayerFace& face) {
      const RelatedPlayer row = Related(lobby, face);
      list.emplace(
          face.account,
          RelatedPlayer{.name = row.name, .sex = row.sex, .vip = row.vip, .fame = row.fame, .wearing = row.wearing});
    });
    server.Send(message::BLACK_LIST, list);
  });
  server.On(action::FOLLOW_LIST, [&server, &lobby] {
    FollowListRecord list;
    EachKnown(lobby, server.core.Get<core::Me>().GetFollowList(),
              [&](const PlayerFace& face) { list.push_back(Listed(server, face)); });
    server.Send(message::FOLLOW_LIST, list);
  });
}

}  // namespace

std::optional<MsgType> FriendRefusal(const GameServer& server, const std::optional<PlayerFace>& face,
                                     std::string_view other, bool asked) {
  if (!face) return MSG_TYPE_FRIEND_NOT_EXIST;
  if ((asked && face->refuses_friends) || server.lobby().Blocks(face->account, other)) {
    return MSG_TYPE_CANNOT_BE_FRIEND;
  }
  const VipLevelSetting* vip = server.core.Get<core::Vip>().GetVipLevelSetting(face->vip);
  if (vip && Count(server.lobby().ReadSocial(face->account).friends) >= vip->max_friend) {
    return MSG_TYPE_FRIEND_LIST_FULL;
  }
  return std::nullopt;
}

MailRecord FriendRefusalMail(const std::optional<PlayerFace>& face, std::string_view account, MsgType type) {
  return {.type = type, .account = std::string(account), .name = face ? face->name : std::string()};
}

namespace {

// A request that can't reach the other player comes back to the asker as a letter that says why.
void AnswerChanges(GameServer& server) {
  Lobby& lobby = server.lobby();
  server.On(action::ADD_FRIEND, [&server, &lobby](const std::string& account) {
    if (lobby.ReadSocial(server.account()).friends.contains(account)) return;
    const std::optional<PlayerFace> face = lobby.Face(account);
    if (const std::optional<MsgType> refusal = FriendRefusal(server, face, server.account(), true)) {
      return lobby.Mail(server.account(), FriendRefusalMail(face, account, *refusal));
    }
    lobby.ChangeSocial(server.account(), [&](SocialRecord& record) { record.asked.insert(account); });
    lobby.Mail(account, MailFrom(lobby, Self(server), MSG_TYPE_FRIEND_APPLY));
  });
  server.On(action::DEL_FRIEND,
            [&server, &lobby](const std::string& account) { lobby.EndFriendship(server.account(), account); });
  server.On(action::ADD_BLACK, [&server, &lobby](const std::string& account) {
    if (lobby.ReadSocial(server.account()).friends.contains(account)) lobby.EndFriendship(server.account(), account);
  });
  // A greeting is hers to give, but one who has black-listed her never hears of it.
  server.On(action::SEND_GREET, [&server, &lobby](const Greeting& greeting) {
    if (BlockedBy(server, greeting.account)) {
      return server.Send(message::BROADCAST, {.msg = std::string(BLOCKED_NOTICE)});
    }
    const MsgType type = greeting.type == ENCOUNTER_GREET_PRAISE ? MSG_TYPE_PRAISE : MSG_TYPE_RESPECT;
    lobby.Mail(greeting.account, MailFrom(lobby, Self(server), type));
  });
}

// A greeting's reward is paid for a greeting received, and a channel friend's invitation for a friend whom the
// channel named: the rules alone can't tell either.
void RequireWhatRewards(GameServer& server, const Channel& channel) {
  Lobby& lobby = server.lobby();
  const auto mailType = [](GreetType type) {
    return type == ENCOUNTER_GREET_PRAISE ? MSG_TYPE_PRAISE : MSG_TYPE_RESPECT;
  };
  server.Verify(
      action::RECV_GREET_REWARD,
      [&server, &lobby, mailType](GreetType type) {
        if (type != ENCOUNTER_GREET_PRAISE && type != ENCOUNTER_GREET_RESPECT) return false;
        const SocialRecord record = lobby.ReadSocial(server.account());
        const int* owed = Find(record.greetings, static_cast<int>(mailType(type)));
        return owed && *owed > 0;
      },
      [&server, &lobby, mailType](GreetType type) {
        lobby.ChangeSocial(server.account(), [&](SocialRecord& record) {
          if (--record.greetings[mailType(type)] <= 0) record.greetings.erase(mailType(type));
        });
      });
  server.Verify(
      action::NIXA_INVITE,
      [&channel](const std::string& user) {
        return std::ranges::any_of(channel.friends,
                                   [&](const host::ChannelFriend& known) { return known.sChannelUserId == user; });
      },
      [](const std::string&) {});
}

}  // namespace

void AnswerFriends(const Backend& backend) {
  AnswerLists(backend.server);
  AnswerChanges(backend.server);
  RequireWhatRewards(backend.server, backend.channel);
}

}  // namespace perlan::standin
