// Closes the lessons' games: a played game gets no item of its own here, a quick finish its rank-3 teaching.
#include "core/activity/activity.h"
#include "core/me/me.h"
#include "core/stage/stage.h"
#include "standin/server/answers.h"

namespace perlan::standin {

void AnswerStages(const Backend& backend) {
  GameServer& server = backend.server;
  server.On(action::LEAVE_STAGE, [&server] {
    if (server.core.Get<core::Me>().GetCurrentStage())
      server.Send(message::LEAVE_STAGE, StageDrop{.time = server.Now()});
  });
  server.On(action::QUICK_STAGE, [&server] {
    const CurrentStage* play = server.core.Get<core::Me>().GetCurrentStage();
    if (!play || !play->result) return;
    QuickStageAnswer answer{.time = server.Now()};
    if (const StageRankSetting* reward = server.core.Get<core::Stage>().GetStageRewardSetting(*play))
      answer.attr_add = *reward;
    for (const auto& [id, count] : server.core.Get<core::Activity>().GetStageEventItemDrop(
             play->nStageId, play->result->nRank, play->result->tbTimestamp)) {
      answer.event_item.push_back({.id = id, .count = count});
    }
    server.Send(message::QUICK_STAGE, answer);
  });
}

}  // namespace perlan::standin
