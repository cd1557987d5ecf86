// The academy that the news features once a day: the stand-in server has no academies, so it names none.
#include "core/guild/protocol.h"
#include "core/news/protocol.h"
#include "standin/server/answers.h"
#include "standin/server/game_server.h"

namespace perlan::standin {

void AnswerNews(const Backend& backend) {
  GameServer& server = backend.server;
  server.On(core::action::QUERY_GUILD_IN_NEWS,
            [&server] { server.Send(core::message::QUERY_GUILD_IN_NEWS, std::optional<std::string>()); });
}

}  // namespace perlan::standin
