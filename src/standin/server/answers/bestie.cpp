// Besties: no pairs live here, so the pair's record is always empty and a separation finds no bestie to part from.
#include "core/bestie/protocol.h"

#include "standin/server/answers.h"

namespace perlan::standin {

void AnswerBestie(const Backend& backend) {
  GameServer& server = backend.server;
  server.On(action::QUERY_BESTIE_INFO, [&server] { server.Send(message::QUERY_BESTIE_INFO, {.time = server.Now()}); });
  server.On(action::DEL_BESTIE,
            [&server] { server.Send(message::DEL_BESTIE, {{.nStatus = MSG_STATUS_NO_BESTIE, .time = server.Now()}}); });
}

}  // namespace perlan::standin
