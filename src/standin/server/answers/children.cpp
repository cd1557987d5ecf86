// The children: the seed of a star lesson's bubbles, the ranking of an outing's dialog types, and the verdict on a
// child's new name, which turns down the names of the name filter.
#include "common/filter.h"
#include "core/baby/baby.h"
#include "core/baby/protocol.h"

#include "standin/server/answers.h"

namespace perlan::standin {
namespace {

// The dialog types of the park's bubbles, each ranked at random for the girl and for the boy.
std::vector<DisneyTurnRank> RankTurns(GameServer& server) {
  std::set<int> types;
  for (const BabyPopSetting& row : server.core.Get<core::Baby>().GetDisneySetting()) types.insert(row.type);
  std::vector<DisneyTurnRank> ranks;
  for (const int type : types) {
    ranks.push_back({.type = type, .num1 = server.random.Random(), .num2 = server.random.Random()});
  }
  return ranks;
}

}  // namespace

void AnswerChildren(const Backend& backend) {
  GameServer& server = backend.server;
  server.On(action::START_LESSON, [&server](ArtSkill type) {
    server.Send(message::START_LESSON, {.type = type, .seed = static_cast<Seed>(server.random.Random(1, 1000000))});
  });
  server.On(action::ENTER_DISNEY, [&server] { server.Send(message::ENTER_DISNEY, RankTurns(server)); });
  const auto filter = std::make_shared<std::optional<FilterDictionary>>();
  server.On(action::RENAME_BABY, [&server, filter](const BabyName& wish) {
    if (!*filter) *filter = Filter::CreateDictionary(server.core.settings, "/common/player/namefilter.csv");
    const bool banned = Filter::CheckDictionary(**filter, wish.name).has_value();
    server.Send(message::RENAME_BABY, banned ? std::optional(host::KV_HTTP_NOT_ACCEPTABLE) : std::nullopt);
  });
}

}  // namespace perlan::standin
