// Private lines go to the other player, now or at the next login; public chat and horns go to everyone online.
#include "base/text.h"
#include "core/me/me.h"
#include "standin/server/answers/social.h"
#include "standin/server/game_server.h"

namespace perlan::standin {
namespace {

ChannelPush Speaker(const GameServer& server) {
  const PlayerFace self = Self(server);
  const Lobby& lobby = server.lobby();
  return {.account = self.account,
          .name = self.name,
          .rank = server.core.Get<core::Me>().GetBaseAttrib().nRank,
          .vip = self.vip,
          .portrait = PortraitOf(lobby, self.account),
          .photo_frame = self.photo_frame,
          .chat_pop = self.chat_pop};
}

// The operator's tool server gives the patterns of advert and fraud texts that chat hides.
constexpr std::string_view ADVERTS = "/server/adverts.json";

void AnswerAdverts(const Backend& backend) {
  Web& web = backend.web;
  const GameServer& server = backend.server;
  for (const auto& [branch, tools] : backend.config.edition.GMTOOL_URL) {
    web.Route(Text(tools, "api/game_api.php"), "ads_list", [&web, &server](const WebRequest&) {
      const SettingsReader& settings = server.core.settings;
      return settings.Exists(ADVERTS) ? web.Json(settings.Json(ADVERTS)) : WebAnswer{host::KV_HTTP_NOT_FOUND};
    });
  }
}

}  // namespace

void AnswerChat(const Backend& backend) {
  AnswerAdverts(backend);
  GameServer& server = backend.server;
  Lobby& lobby = server.lobby();
  // A line to one who has black-listed the speaker neither reaches her nor waits for her.
  // The rule has turned down a line that no phone could show; one that waits is kept masked, as the speaker's phone
  // sends it.
  server.On(action::SEND_CHAT, [&server](const PrivateChat& chat) {
    if (BlockedBy(server, chat.account)) {
      return server.Send(message::BROADCAST, {.msg = std::string(BLOCKED_NOTICE)});
    }
    const std::optional<std::string> msg = server.PassText(chat.msg);
    if (!msg) return;
    const ChatLines lines{.name = Self(server).name, .list = {{.msg = *msg, .time = server.Now()}}};
    server.SendTo(chat.account, message::RECV_CHAT, {{server.account(), lines}});
  });
  server.On(action::OPEN_CHANNEL_MSG,
            [&server, &lobby] { server.Send(message::SYNC_OPEN_CHANNEL_MSG, lobby.RecentLines()); });
  server.On(action::SEND_CHANNEL_MSG, [&server, &lobby](const ChannelPost& post) {
    ChannelPush line = Speaker(server);
    line.msg = server.KeepText(post.msg).value_or("");
    line.horn = post.horn;
    ChannelPush answer = line;
    answer.horn_free = post.horn_free;
    answer.punish = post.punish;
    answer.time = server.Now();
    server.Send(message::SEND_CHANNEL_MSG, answer);
    lobby.Broadcast(line);
  });
}

}  // namespace perlan::standin
