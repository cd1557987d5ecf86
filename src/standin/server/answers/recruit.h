// Recruitment on the server: who recruited whom, and the applications that wait in seniors' mailboxes.
#pragma once

#include "core/player/chat_protocol.h"
#include "standin/server/game_server.h"

namespace perlan::standin {

// The senior's reply to an application's mail: taken up, the relation is made and he hears the deal.
void AnswerRecruitMail(GameServer& server, const core::MailRecord& letter, int reply);

}  // namespace perlan::standin
