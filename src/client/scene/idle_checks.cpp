// The reminders that wait until nothing else claims the screen. Each guards itself against showing twice.
#include "client/activity/activity.h"
#include "client/activity/windows.h"
#include "client/baby/baby.h"
#include "client/casual_game/windows.h"
#include "client/dress/dress.h"
#include "client/garden/garden.h"
#include "client/login/login.h"
#include "client/player/player.h"
#include "client/red_envelope/red_envelope.h"
#include "client/return_back/windows.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/scene/script.h"
#include "client/sdk/sdk.h"
#include "client/task_guide/task_guide.h"
#include "core/guide/constants.h"

namespace perlan::client {
namespace {

// A return period that began longer before the login than this began with an earlier login.
constexpr Number RETURN_MAIL_SECONDS = 60;

}  // namespace

// The checks run in a fixed order and none of them stops the ones after it, so several may act in
// the same pass.
void ScenePass::RunIdleChecks() {
  game.player.CheckLevelup();
  game.baby.CheckLevelup();
  game.garden.CheckLevelup();
  game.activity.CheckVipRightItem();
  game.player.CheckBind();
  CheckUpGrade();
  game.login.CheckMakerInfo();
  game.task_guide.OnRefresh();
  game.sdk.UpdateUserInfo();
  game.dress.CheckDressRank();
  // The guide record is saved once the window has been opened, and from then on it keeps this
  // branch from running again.
  if (game.client.IsNixaAudit() && !game.ui.CheckGuideRecord("goto_lottery")) {
    game.ui.OpenWindow(UI_CASUALGAME_LIST);
    game.ui.SaveGuideRecord("goto_lottery");
  }
  CheckTroubleLostCostume();
  game.red_envelope.CheckFixedTimeWelfare();
  CheckReturnMail();
}

void ScenePass::CheckUpGrade() {
  // The order of the two tests matters: during the first scene the count of 1 returns before the
  // flag is touched. From the second scene on the flag is spent by the first call, even when the
  // conditions below then decide against asking.
  if (scene.GetLoadSceneCount() < 2 || std::exchange(UpgradeLoadStatus, true)) return;
  if (!game.client.GetSystemSetting().downloading_upgrade_package || core.me.GetGuideInfo() < core::GUIDE_FINISHED)
    return;
  game.ui.Confirm("完整包下载", "您之前下载的完整包已暂停，您确定要继续下载完整包体验完整的游戏内容吗？",
                  [this] { game.ui.OpenWindow(UI_ACTIVITY, {.upgrade = true}); });
}

void ScenePass::CheckTroubleLostCostume() {
  std::vector<BonusEntry> fresh;
  for (const int costumeId : core.me.GetTroubleLostCostume()) {
    // insert reports whether the id is new, which keeps a costume from being announced twice. With
    // 7 already in the set, a list of 7 and 9 opens one window with 9 alone.
    if (TroubleLostCostume.insert(costumeId).second) fresh.push_back(CostumeBonus(costumeId));
  }
  if (!fresh.empty()) game.ui.OpenWindow(UI_BONUS, {std::move(fresh)});
}

void ScenePass::CheckReturnMail() {
  if (ShowReturnMailStatus) return;
  const core::ReturnAbsence absence = core.me.GetReturnLeaveDay(game.Now());
  if (absence.days <= 0 || absence.secondsBeforeLogin >= RETURN_MAIL_SECONDS) return;
  // Set only when the mail is really shown, so a check that fails above is made again next time.
  // An absence that ended 59 seconds before the login passes, one of 60 does not.
  ShowReturnMailStatus = true;
  game.ui.OpenWindow(UI_RETURN_MAIL);
}

}  // namespace perlan::client
