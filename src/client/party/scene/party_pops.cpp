// The bubbles of a party, the taps on their bars and what a finished bubble drops.
#include "client/party/party.h"
#include "client/party/scene/party_scene.h"
#include "client/player/player.h"
#include "client/scene/script.h"
#include "core/shared/star_company.h"

namespace perlan::client {
namespace {

constexpr Number FILL_SECONDS = 1.2;

}  // namespace

Number PartyScene::FavorRate() const { return FavorFactor(core, game.Now()) - 1; }

void PartyScene::RefreshPop() {
  const core::PartyRecord* party = core.Get<core::Me>().GetCurrentParty();
  if (!party || !party->tbPop || !PartySetting_) return;
  for (const auto& [id, state] : *party->tbPop) {
    const core::PopSetting* row = Find(PartySetting_->pop, id);
    if (!row) continue;
    bubbles_.Show({.id = id,
                   .place = *row,
                   .picture = Text("image/scene/obj/img_party_pop_", row->pop_dir ? "down" : "up"),
                   .nHitNum = state.nHitNum,
                   .nHitMax = state.nHitMax});
  }
}

void PartyScene::DrawBar(const TapBubble& bubble) {
  const core::CompanyTap& tap = PartySetting_->stage.pop;
  std::vector<host::IconText> icons{{ICON_ENERGY, Text(tap.cost_energy * (bubble.nHitMax - bubble.nHitNum))}};
  if (const std::optional<Number> cash = bubbles_.FirstTapCash(tap.cost_money1))
    icons.push_back({ICON_MONEY1, Text(*cash)});
  scene.AddProgress(bubble.id, bubble.place, "img_party_progress", bubble.Fill(), std::move(icons));
}

void PartyScene::OnPopTouched(SceneId pop) {
  PlaySfx("audio/sound/sound_btn_on");
  if (PartyStatus_ != STATUS_DOING || !bubbles_.Find(pop.id)) return;
  bubbles_.Expand(pop.id);
  OnGuideBubbleTouched(pop.id);
}

// One tap. Energy is asked before cash, and cash only on a bubble's first tap, as the rules do.
void PartyScene::OnPopProgressTouched(SceneId bar) {
  if (PartyStatus_ != STATUS_DOING || !core.Get<core::Me>().GetCurrentParty() || !bubbles_.IsOpen(bar)) return;
  const core::CompanyTap& tap = PartySetting_->stage.pop;
  if (!game.Get<Player>().CheckEnergy(tap.cost_energy)) return;
  const std::optional<Number> cash = bubbles_.FirstTapCash(tap.cost_money1);
  if (cash && !game.Get<Player>().CheckMoney(*cash, 0)) return;
  HideAllPop();
  if (!game.Get<Party>().DoParty(bar.id)) return;
  bubbles_.Fill(FILL_SECONDS);
  scene.DropObj(core::PLAYER_DROP_EXP, tap.exp, bubbles_.Open()->place.spot);
  OnGuideBarTapped();
}

void PartyScene::OnSceneProgressScrollOver(SceneId bar) { bubbles_.OnFillOver(bar); }

// Also for a fill that a drag or another bubble cut short: its tap counted, so the hidden bubbles come back and a
// finished bubble's drops appear, to match what the rules put on the ground.
void PartyScene::OnFillEnd(const TapBubble& bubble, bool barClosing) {
  if (PartyStatus_ != STATUS_DOING || !PartySetting_ || !core.Get<core::Me>().GetCurrentParty()) return;
  RefreshPop();
  RefreshNpc();
  if (!bubble.Done()) {
    if (!barClosing && bubbles_.BarExists()) bubbles_.Reopen();
  } else {
    bubbles_.HideProgress();
    DropPopReward(bubble);
  }
  PlaySfx("audio/sound/sound_bubble_vanish");
}

void PartyScene::DropPopReward(const TapBubble& bubble) {
  const Spot spot = bubble.place.spot;
  const core::CompanyTap& tap = PartySetting_->stage.pop;
  scene.DropObj(core::PLAYER_DROP_PARTYSTAR, tap.star * bubble.nHitMax, spot);
  scene.DropObj(core::PLAYER_DROP_FAME, tap.fame * bubble.nHitMax, spot);
  const core::PartyRecord* party = core.Get<core::Me>().GetCurrentParty();
  if (party && party->nStarId)
    scene.DropObj(core::PLAYER_DROP_FAVOR, *party->nStarId, tap.favor * bubble.nHitMax * (1 + FavorRate()), spot);
  bubbles_.ShowBadgeOf(game, Find(PartySetting_->pop, bubble.id), bubble.place);
}

void PartyScene::OnSceneDraggingBegin() {
  if (PartyStatus_ != STATUS_DOING || !bubbles_.Open()) return;
  bubbles_.Collapse();
  OnGuideDragged();
}

}  // namespace perlan::client
