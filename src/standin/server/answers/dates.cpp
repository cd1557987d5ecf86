// Begins dates with a seed, grades their ends, and checks the friend who is to vouch for the player at a spot.
#include "core/date/date.h"
#include "core/date/protocol.h"
#include "core/me/me.h"
#include "core/player/player.h"
#include "standin/server/answers/social.h"
#include "standin/server/game_server.h"

namespace perlan::standin {
namespace {

// Nothing for an account that is no friend of the player.
std::optional<DateHelper> Vouching(GameServer& server, const DateHelpRequest& request) {
  Lobby& lobby = server.lobby();
  if (!lobby.ReadSocial(server.account()).friends.contains(request.account)) return std::nullopt;
  const std::optional<PlayerFace> face = lobby.Face(request.account);
  if (!face) return std::nullopt;
  return DateHelper{.spot = request.spot,
                    .account = face->account,
                    .rank = server.core.Get<core::Player>().FameToRank(face->fame).rank,
                    .time = server.Now(),
                    .name = face->name};
}

}  // namespace

void AnswerDates(const Backend& backend) {
  GameServer& server = backend.server;
  server.On(action::ENTER_DATE_SPOT, [&server](const DateSpotEntry& entry) {
    if (const DateHelpRequest* request = std::get_if<DateHelpRequest>(&entry))
      server.Send(message::ENTER_DATE_SPOT, Vouching(server, *request));
  });
  server.On(action::BEGIN_DATE, [&server](int star) {
    server.Send(message::BEGIN_DATE,
                {.star = star, .seed = static_cast<Seed>(server.random.Random(1, 1000000)), .time = server.Now()});
  });
  server.On(action::END_DATE, [&server] {
    if (const std::optional<CompletionReward> reward = server.core.Get<core::Date>().GetDateReward(server.Now()))
      server.Send(message::END_DATE, *reward);
  });
}

}  // namespace perlan::standin
