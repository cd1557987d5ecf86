/*
 * Fills the mailbox of the role bound to the channel's user and sends her chats, all from her
 * friends: the mail goes into her stored social record, the chats out as one message.
 */
#include "journeys/live_social.h"

#include <array>

#include "base/text.h"
#include "common/time.h"
#include "core/player/chat_protocol.h"
#include "core/player/mail.h"
#include "standin/server/answers/social.h"

namespace perlan::client {
namespace {

constexpr int SOCIAL_MAILS = 1000;
constexpr int SOCIAL_CHATS = 200;
constexpr int CHAT_LINES = 10;

}  // namespace

void SendSocialMail(standin::Host& host, std::string_view role) {
  // The role must be bound already, or value() throws; the name passed in serves only the error
  // text below.
  const core::GameAccount account = host.server.FindBoundRole(host.channel.auth.value()).value();
  standin::Lobby& lobby = host.lobby();
  const TextSet known = lobby.ReadSocial(account.account).friends;
  const std::vector<std::string> friends(known.begin(), known.end());
  // The mail loop takes n modulo the number of friends, which must not be zero.
  Ensure(!friends.empty(), Text(role, " has no friends"));
  const TimeStamp now = host.world.Now();
  constexpr std::array KINDS{core::MSG_TYPE_PRAISE, core::MSG_TYPE_RESPECT, core::MSG_TYPE_FRIEND_APPLY_OK,
                             core::MSG_TYPE_SYSTEM_NOTICE};
  lobby.ChangeSocial(account.account, [&](standin::SocialRecord& record) {
    for (int n = 0; n < SOCIAL_MAILS; ++n) {
      const standin::PlayerFace& face = *host.population().Find(friends[n % friends.size()]);
      core::MailRecord mail = standin::MailFrom(lobby, face, KINDS[n % KINDS.size()]);
      // Oldest first: mail 0 is dated 1,000 seconds ago, mail 999 one second ago.
      mail.time = Time::AddTime(now, {.seconds = static_cast<Number>(n - SOCIAL_MAILS)});
      mail.title = Text("第", n, "封信");
      mail.content = Text("你好，这是第", n, "封信。");
      mail.read = n % 3 == 0;
      record.mail.push_back(std::move(mail));
    }
  });
  TextMap<core::ChatLines> chats;
  // One chat per friend, so fewer than 200 friends make fewer chats.
  for (size_t n = 0; n < SOCIAL_CHATS && n < friends.size(); ++n) {
    core::ChatLines& lines = chats[friends[n]];
    lines.name = host.population().Find(friends[n])->name;
    for (int line = 0; line < CHAT_LINES; ++line) {
      lines.list.push_back({.msg = Text("第", line, "句话，你好呀"),
                            .time = Time::AddTime(now, {.minutes = -static_cast<Number>(line)})});
    }
  }
  lobby.SendTo(account.account, core::message::RECV_CHAT.name, Encode(chats));
}

}  // namespace perlan::client
