// Besties: no pairs live here, so a separation finds no bestie to part from.
#include "core/bestie/protocol.h"

#include "standin/server/answers.h"

namespace perlan::standin {

void AnswerBestie(const Backend& backend) {
  GameServer& server = backend.server;
  server.On(action::DEL_BESTIE,
            [&server] { server.Send(message::DEL_BESTIE, {{.nStatus = MSG_STATUS_NO_BESTIE, .time = server.Now()}}); });
}

}  // namespace perlan::standin
