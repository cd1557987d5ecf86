// Friends, follows and the black list, kept by the server between the two sides: a request is mail to the other
// player, and a friendship starts when that player takes it.
#include "core/me/me.h"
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
    EachKnown(lobby, server.core.me.GetBlackList(), [&](const PlayerFace& face) {
      const RelatedPlayer row = Related(lobby, face);
      list.emplace(
          face.account,
          RelatedPlayer{.name = row.name, .sex = row.sex, .vip = row.vip, .fame = row.fame, .wearing = row.wearing});
    });
    server.Send(message::BLACK_LIST, list);
  });
  server.On(action::FOLLOW_LIST, [&server, &lobby] {
    FollowListRecord list;
    EachKnown(lobby, server.core.me.GetFollowList(),
              [&](const PlayerFace& face) { list.push_back(Listed(server, face)); });
    server.Send(message::FOLLOW_LIST, list);
  });
}

void AnswerChanges(GameServer& server) {
  Lobby& lobby = server.lobby();
  server.On(action::ADD_FRIEND, [&server, &lobby](const std::string& account) {
    if (!lobby.Exists(account) || lobby.ReadSocial(server.account()).friends.contains(account)) return;
    lobby.ChangeSocial(server.account(), [&](SocialRecord& record) { record.asked.insert(account); });
    lobby.Mail(account, MailFrom(lobby, Self(server), MSG_TYPE_FRIEND_APPLY));
  });
  server.On(action::DEL_FRIEND,
            [&server, &lobby](const std::string& account) { lobby.EndFriendship(server.account(), account); });
  server.On(action::ADD_BLACK, [&server, &lobby](const std::string& account) {
    if (lobby.ReadSocial(server.account()).friends.contains(account)) lobby.EndFriendship(server.account(), account);
  });
  server.On(action::SEND_GREET, [&server, &lobby](const Greeting& greeting) {
    const MsgType type = greeting.type == ENCOUNTER_GREET_PRAISE ? MSG_TYPE_PRAISE : MSG_TYPE_RESPECT;
    lobby.Mail(greeting.account, MailFrom(lobby, Self(server), type));
  });
}

}  // namespace

void AnswerFriends(const Backend& backend) {
  AnswerLists(backend.server);
  AnswerChanges(backend.server);
}

}  // namespace perlan::standin
