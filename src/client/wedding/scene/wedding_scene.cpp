/*
 * Runs a wedding scene from entry to the way home. OnEnter shows the star and keeps it in StarNpc,
 * which the touch and bubble code test before use. The steps are flags held in Wedding that
 * OnRefresh polls, so code outside the scene can ask for the bubble or the final step. OnEndDialog
 * is reached from the star's last line or from the final flag, and in the third wedding it can run
 * twice: once to call the emcee, once to marry.
 */
#include "client/wedding/scene/wedding_scene.h"

#include "client/npc/npc_object.h"
#include "client/reward/windows.h"
#include "client/scene/script.h"
#include "client/star/star.h"
#include "client/wedding/wedding.h"
#include "core/home/home.h"
#include "core/star/constants.h"
#include "core/star/star.h"

namespace perlan::client {
namespace {

constexpr char STAR_INVITE_ICON[] = "image/scene/obj/img_npc_invite";

// The fame of the extra candies, by how many more were taken.
std::optional<Number> CandyFame(int extra) {
  if (extra == 5) return core::WEDDING_CANDY_5_MONEY2 * 10;
  if (extra == 10) return core::WEDDING_CANDY_10_MONEY2 * 10;
  if (extra == 20) return core::WEDDING_CANDY_20_MONEY2 * 10;
  // For other amounts, 0 among them, the caller leaves nFame as it is.
  return std::nullopt;
}

}  // namespace

void WeddingScene::OnSpecialize(SceneSetting& setting) {
  if (const NpcRow* emcee = game.Get<Wedding>().GetEmcee(setting.name)) setting.npc.push_back(*emcee);
}

void WeddingScene::OnEnter() {
  // Dropped first, since each early return below must leave no star from an earlier entry.
  StarNpc.reset();
  const std::optional<int> starId = core.Get<core::Star>().GetWeddingStar();
  const core::StarSetting* star = starId ? core.Get<core::Star>().GetStarSetting(*starId) : nullptr;
  const SceneSetting* setting = scene.GetCurrentSetting();
  if (!star || !setting || !setting->star_position) return;
  std::shared_ptr<NpcObject> npc = scene.GetNpc(star->npcid);
  if (!npc) return;
  npc->Show(*setting->star_position);
  scene.SetLayerNpc(npc->figure(), star->npcid);
  StarNpc = std::move(npc);
}

// The final step waits for a frame of its own.
void WeddingScene::OnRefresh() {
  if (game.Get<Wedding>().GetWeddingFinal()) {
    // Cleared before the call, so the step runs once even when it ends early without marrying.
    game.Get<Wedding>().SetWeddingFinal(false);
    OnEndDialog();
    return;
  }
  // Without a star the request stays set.
  if (game.Get<Wedding>().CanStarSpeak() && StarNpc) {
    StarNpc->SetBubble(STAR_INVITE_ICON);
    game.Get<Wedding>().ResetStarSpeak();
  }
}

bool WeddingScene::OnNpcChatTouched(SceneId figure) {
  if (!StarNpc || !StarNpc->IsSameNpc(figure)) return false;
  scene.DisplayNpcDialog(StarNpc->nNpcId, StarLine(1));
  return true;
}

Dialogue WeddingScene::StarLine(int page) {
  switch (page) {
    case 1:
      return {.message = "这一刻我等了太久，真想再吻你一次。",
              .rows = {{.label = "亲吻", .update = Keep([this] { return StarLine(2); })}}};
    case 2:
      return {.message = "谢谢你出现在我的生命里，谢谢所有为我们祝福的人。",
              .rows = {{.label = "感恩", .update = Keep([this] { return StarLine(3); })}}};
    // Pages 1 and 2 lead to the next page; this one hands back the AfterRow of OnEndDialog.
    default:
      return {.message = "从今以后，我们一起幸福地生活吧！",
              .rows = {{.label = "幸福ing", .select = Keep([this] { return OnEndDialog(); })}, CancelRow("取消")}};
  }
}

AfterRow WeddingScene::OnEndDialog() {
  const core::WeddingProvenceInfo& provence = core.Get<core::Me>().GetWeddingProvenceInfo();
  const std::optional<int> starId = core.Get<core::Star>().GetWeddingStar();
  const bool thirdWedding = starId && provence.nStarId == starId;
  // The mark set here lets the next call pass this branch and reach the marriage, even with bCandy
  // still false.
  if (thirdWedding && !provence.bCandy && !game.Get<Wedding>().CanRewardCandy()) {
    game.Get<Wedding>().SetRewardCandy(true);
    scene.ShowEmceeDialog();
    return AfterRow::CloseNoBubble;
  }
  const std::optional<int> home = core.Get<core::Home>().GetHighestHome();
  const core::HomeSetting* homeSetting = home ? core.Get<core::Home>().GetHomeSetting(*home) : nullptr;
  if (!homeSetting || !starId) return AfterRow::Close;
  // Marrying comes before the scene-change mark, so a refusal leaves neither a mark nor a scene
  // load behind.
  if (!game.Get<Star>().MarryStar(*starId)) return AfterRow::Close;
  game.Get<Wedding>().SceneBeginChange();
  // Captures the scene and the target, not this, because the reward window takes the callback
  // over.
  Callback move = [&scene = scene, target = homeSetting->scene] { scene.LoadScene(target); };
  const std::optional<int> candies = game.Get<Wedding>().GetCandyCount();
  if (candies && *candies > 0 && thirdWedding) {
    game.Get<Wedding>().SetRewardCandy(false);
    game.Get<Wedding>().SetCandyCount(std::nullopt);
    // With 10 candies above the default, extra is 10: fame is WEDDING_CANDY_10_MONEY2 * 10, and
    // the second item counts 10 + WEDDING_CANDY_USE_DEFAULT.
    const int extra = *candies - core::WEDDING_CANDY_DEFAULT;
    RewardRecord reward{.tbItemList = {{core::WEDDING_CANDY_ITEM_ID, *candies},
                                       {core::WEDDING_CANDY_RCV_ITEM_ID, extra + core::WEDDING_CANDY_USE_DEFAULT}}};
    if (const std::optional<Number> fame = CandyFame(extra)) reward.nFame = *fame;
    game.Get<Ui>().OpenWindow(UI_RECVREWARD, {.tbReward = std::move(reward), .fnCallback = std::move(move)});
  } else {
    move();
  }
  return AfterRow::CloseNoBubble;
}

void RegisterWeddingScene(Scene& scene) { scene.AddClass<WeddingScene>("wedding"); }

}  // namespace perlan::client
