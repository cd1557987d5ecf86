// Players met in the streets: a few passers-by, the same at every request but for those who black-listed the player.
#include "core/relation/protocol.h"

#include "standin/server/answers.h"
#include "standin/server/answers/social.h"

namespace perlan::standin {
namespace {

// What the new role wears.
const std::vector<int> OUTFIT{150001, 130001, 410001, 290001, 300001, 310001, 330017, 348012};

std::vector<EncounterRow> Passersby() {
  return {
      {.account = "073001", .name = "路过的小美", .sex = PLAYER_FEMALE, .fame = 120, .wearing = OUTFIT},
      {.account = "073002", .name = "街角的阿杰", .sex = PLAYER_MALE, .fame = 3000, .wearing = {}},
      {.account = "073003", .name = "闪耀的前辈", .sex = PLAYER_FEMALE, .fame = 900000, .wearing = OUTFIT},
  };
}

}  // namespace

void AnswerRelation(const Backend& backend) {
  GameServer& server = backend.server;
  // Nobody who has black-listed the player crosses her path.
  server.On(action::ENCOUNTER_LIST, [&server] {
    std::vector<EncounterRow> rows = Passersby();
    std::erase_if(rows, [&](const EncounterRow& row) { return BlockedBy(server, row.account); });
    server.Send(message::ENCOUNTER_LIST, rows);
  });
}

}  // namespace perlan::standin
