/*
 * Turns a player's face into the rows and letter heads that the social answers send, and tests
 * black lists. Rows and letters alike take the portrait from the album in the player's social
 * record, read anew at each call. The session's own role falls back to a face that holds just its
 * account.
 */
#include "standin/server/answers/social.h"

#include "standin/server/game_server.h"

namespace perlan::standin {

std::optional<std::string> PortraitOf(const Lobby& lobby, std::string_view account) {
  // The first photo marked as portrait wins.
  for (const AlbumPhoto& photo : lobby.ReadSocial(account).album) {
    if (photo.portrait) return photo.url;
  }
  return std::nullopt;
}

RelatedPlayer Related(const Lobby& lobby, const PlayerFace& face) {
  return {.account = face.account,
          .name = face.name,
          .sex = face.sex,
          .level = face.level,
          .vip = face.vip,
          .fame = face.fame,
          .portrait = PortraitOf(lobby, face.account),
          .wearing = face.wearing,
          .photo_frame = face.photo_frame};
}

MailRecord MailFrom(const Lobby& lobby, const PlayerFace& face, MsgType type) {
  return {.type = type,
          .photo_frame = face.photo_frame,
          .account = face.account,
          .name = face.name,
          .fame = face.fame,
          .portrait = PortraitOf(lobby, face.account),
          .vip = face.vip};
}

PlayerFace Self(const GameServer& server) {
  return server.lobby().Face(server.account()).value_or(PlayerFace{.account = server.account()});
}

bool BlockedBy(const GameServer& server, std::string_view other) {
  const Lobby& lobby = server.lobby();
  // Exists comes before Blocks, so an unknown account counts as not blocking, and callers must
  // test for it themselves.
  return other != server.account() && lobby.Exists(other) && lobby.Blocks(other, server.account());
}

}  // namespace perlan::standin
