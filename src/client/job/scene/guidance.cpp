/*
 * Opens the guide's drag arrow when nothing stands in its way, and builds the dialogue page that
 * leads to the official account.
 */
#include "client/job/scene/guidance.h"

#include "client/game.h"
#include "client/guide/windows.h"
#include "client/job/job.h"
#include "client/runtime/client.h"
#include "client/ui/ui.h"

namespace perlan::client {

void HoldGuideArrow(Game& game, int layer, std::optional<Number> left, std::optional<Number> right) {
  if (!game.Get<Ui>().CheckGuideArrowOpenable() || game.Get<Ui>().WindowVisible(UI_GUIDEARROW)) return;
  game.Get<Ui>().OpenWindow(UI_GUIDEARROW, {.nLayerId = layer, .nLeftOffset = left, .nRightOffset = right});
}

Dialogue FollowWeibo(Game& game, std::string line) {
  return {.message = std::move(line),
          .rows = {{.label = "这就去关注",
                    .select =
                        [&game] {
                          // The address is read only when the row is chosen. The row keeps a
                          // reference to the game, which must therefore outlive the dialogue.
                          game.Get<Client>().OpenURL(game.Get<Job>().GetWeiboUrl());
                          return AfterRow::Close;
                        }},
                   CancelRow("下次再说吧")}};
}

}  // namespace perlan::client
