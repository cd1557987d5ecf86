// The bubbles of a date: a touched bubble opens into its bar, each tap pays energy and, on the first, the cash of
// all its taps; a finished bubble drops its date stars, fame and favour where it stood.
#include "client/date/date.h"
#include "client/date/scene/date_spot.h"
#include "client/npc/npc_object.h"
#include "client/player/player.h"
#include "client/scene/script.h"
#include "core/date/date.h"

namespace perlan::client {
namespace {

constexpr Number FILL_SECONDS = 1.2;
constexpr char STAR_INVITE_ICON[] = "image/scene/obj/img_npc_invite";  // the star has something to say

}  // namespace

Number DateSpot::FavorRate() const {
  return core.Get<core::Me>().CheckAcceleration(core::PLAYER_ACCELERATION_REWARD_FAVOR, std::nullopt, game.Now());
}

void DateSpot::RefreshPop(const core::DateRecord* date) {
  if (!date || core.Get<core::Date>().CanFinishDate()) return;
  if (date->nEvent) {
    return SetStarBubble(STAR_INVITE_ICON);
  }
  if (!date->tbPop) return;
  for (const auto& [id, state] : *date->tbPop) ShowPop(id, state.nHitNum, state.nHitMax);
}

void DateSpot::ShowPop(int id, int done, int needed) {
  const core::PopSetting* row = SpotSetting ? Find(SpotSetting->pop, id) : nullptr;
  if (!row || done >= needed) return;
  bubbles_.Show({.id = id,
                 .place = *row,
                 .picture = Text("image/scene/obj/img_date_pop_", row->pop_dir ? "down" : "up"),
                 .nHitNum = done,
                 .nHitMax = needed});
}

void DateSpot::DrawBar(const TapBubble& bubble) {
  const core::DateStage* stage = Stage();
  if (!stage) return;
  std::vector<host::IconText> icons{{ICON_ENERGY, Text(stage->pop.cost_energy * (bubble.nHitMax - bubble.nHitNum))}};
  if (const std::optional<Number> cash = bubbles_.FirstTapCash(stage->pop.cost_money1))
    icons.push_back({ICON_MONEY1, Text(*cash)});
  scene.AddProgress(bubble.id, bubble.place, "img_date_progress", bubble.Fill(), std::move(icons));
}

void DateSpot::OnPopTouched(SceneId pop) {
  PlaySfx("audio/sound/sound_btn_on");
  if (bubbles_.IsInvite(pop)) return ShowStarContact();
  if (DateStatus != STATUS_DOING || !bubbles_.Find(pop.id)) return;
  bubbles_.Expand(pop.id);
}

// One tap. Energy is asked before cash, and cash only on a bubble's first tap, as the rules do.
void DateSpot::OnPopProgressTouched(SceneId bar) {
  if (DateStatus != STATUS_DOING || !core.Get<core::Me>().GetCurrentDate() || !bubbles_.IsOpen(bar)) return;
  const core::DateStage* stage = Stage();
  if (!stage || !game.Get<Player>().CheckEnergy(stage->pop.cost_energy)) return;
  const std::optional<Number> cash = bubbles_.FirstTapCash(stage->pop.cost_money1);
  if (cash && !game.Get<Player>().CheckMoney(*cash, 0)) return;
  HideAllPop();
  if (!game.Get<Date>().DoDate(bar.id)) return;
  bubbles_.Fill(FILL_SECONDS);
  scene.DropObj(core::PLAYER_DROP_EXP, stage->pop.exp, bubbles_.Open()->place.spot);
}

void DateSpot::OnSceneProgressScrollOver(SceneId bar) { bubbles_.OnFillOver(bar); }

// Also for a fill that a drag or another bubble cut short: its tap counted, so the hidden bubbles come back and a
// finished bubble's drops appear, to match what the rules put on the ground.
void DateSpot::OnFillEnd(const TapBubble& bubble, bool barClosing) {
  const core::DateRecord* date = core.Get<core::Me>().GetCurrentDate();
  if (DateStatus != STATUS_DOING || !date || !date->tbStartTime) return;
  RefreshPop(date);
  if (!bubble.Done()) {
    if (!barClosing && bubbles_.BarExists() && bubbles_.Find(bubble.id)) bubbles_.Reopen();
  } else {
    HideProgress();
    DropPopReward(bubble);
  }
  PlaySfx("audio/sound/sound_bubble_vanish");
}

void DateSpot::DropPopReward(const TapBubble& bubble) {
  const core::DateStage* stage = Stage();
  if (!stage || !StarId) return;
  const Spot spot = bubble.place.spot;
  const core::CompanyTap& tap = stage->pop;
  scene.DropObj(core::PLAYER_DROP_DATESTAR, tap.star * bubble.nHitMax, spot);
  scene.DropObj(core::PLAYER_DROP_FAME, tap.fame * bubble.nHitMax, spot);
  scene.DropObj(core::PLAYER_DROP_FAVOR, *StarId, tap.favor * bubble.nHitMax * (1 + FavorRate()), spot);
  bubbles_.ShowBadgeOf(game, Find(SpotSetting->pop, bubble.id), bubble.place);
}

void DateSpot::OnSceneDraggingBegin() {
  if (DateStatus == STATUS_DOING && bubbles_.Open()) bubbles_.Collapse();
}

}  // namespace perlan::client
