// The social veteran of a settings tree made at a live game's size (bench/generate.py), as the windows' tour and the
// random player take her on: with the mail and the chats that wait for her on the server.
#pragma once

#include <string_view>

#include "standin/host/host.h"

namespace perlan::client {

// The sample role of the generated tree with 500 friends, an academy, a party, a bestie, a garden and two children.
inline constexpr std::string_view SOCIAL_ROLE = "social";

// Gives that role, before the app starts, the 1,000 mails and 200 chats that wait for her on the server, as the other
// players sent them.
void SendSocialMail(standin::Host& host, std::string_view role);

}  // namespace perlan::client
