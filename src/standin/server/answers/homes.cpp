// The besties' shared home, which the server decides for both besties. No bestie pairs live here, so buying the home
// is refused for want of one; furnishing a shared home that a test set up goes through.
#include "core/home/protocol.h"
#include "core/home/settings.h"
#include "core/me/me.h"

#include "standin/server/answers.h"

namespace perlan::standin {
namespace {

SharedHomeAnswer Decided(GameServer& server, MsgStatus status) {
  SharedHomeAnswer answer{.nStatus = status, .time = server.Now()};
  if (const HomeInfo* home = server.core.Get<core::Me>().GetHomeInfo(BESTIE_HOME_ID)) answer.home = *home;
  return answer;
}

}  // namespace

void AnswerHomes(const Backend& backend) {
  GameServer& server = backend.server;
  server.On(action::BUY_HOME, [&server](const HomeOrder& order) {
    if (order.id == BESTIE_HOME_ID) server.Send(message::BUY_HOME, Decided(server, MSG_STATUS_NO_BESTIE));
  });
  server.On(action::BUY_FURNITURE, [&server](const FurnitureChoice& choice) {
    if (choice.home == BESTIE_HOME_ID) server.Send(message::BUY_FURNITURE, Decided(server, MSG_STATUS_SUCCESS));
  });
  server.On(action::CHANGE_FURNITURE, [&server](const FurnitureChoice& choice) {
    if (choice.home != BESTIE_HOME_ID) return;
    SharedHomeAnswer answer = Decided(server, MSG_STATUS_SUCCESS);
    // The server shows the chosen style first, as the rule does for an own home.
    if (answer.home) answer.home->ShowStyle(choice.pos, choice.style);
    server.Send(message::CHANGE_FURNITURE, answer);
  });
}

}  // namespace perlan::standin
