/*
 * Runs a party hall from the offer of a party to its reward. OnEnter takes the settings of the
 * party on offer if it belongs to this hall, and the status becomes ORDERED. RefreshAll then
 * drives the rest: a running record moves it to DOING through RecoverParty, and full stars or a
 * quiet spell lead to FinishParty and OVER. Closing the reward window ends the party and returns
 * the status to NONE. While PartySetting_ is empty, refreshes do nothing to the party.
 */
#include "client/party/scene/party_scene.h"

#include "client/npc/npc_object.h"
#include "client/party/party.h"
#include "client/reward/windows.h"
#include "client/scene/script.h"
#include "client/scene/windows.h"
#include "core/party/party.h"
#include "core/star/star.h"

namespace perlan::client {
namespace {

constexpr char PARTY_BUBBLE[] = "image/scene/obj/img_npc_party";
constexpr char PARTY_SOUND[] = "audio/sound/sound_party_env";
constexpr Number PARTY_END_SECONDS = 10;
// The rating that the reward window shows: a party is always full marks.
constexpr int PARTY_REWARD_STARS = 5;

// Only the Los Angeles hall has walkers, two of them crossing in opposite directions on separate
// layers. Elsewhere the list is empty.
std::vector<PassingRow> Walkers(std::string_view sceneName) {
  if (sceneName != "los_angeles_party") return {};
  return {{.nLayer = 1,
           .tbFrom = {1.0, 0.26},
           .tbTo = {0.0, 0.26},
           .nDuration = 18,
           .sImage = "image/scene/anim/los_maid_2"},
          {.nLayer = 2,
           .tbFrom = {0.0, 0.27},
           .tbTo = {1.0, 0.27},
           .nDuration = 17,
           .sImage = "image/scene/anim/los_maid_1"}};
}

}  // namespace

PartyScene::PartyScene(Game& owner) : PlaceScript(owner), bubbles_(stage, *this) {}

// Adds the receptionist to the scene's own NPCs. A scene without a row passes here, but Waitress
// later fails on it.
void PartyScene::OnSpecialize(SceneSetting& setting) {
  if (const NpcRow* waitress = game.Get<Party>().GetWaitress(setting.name)) setting.npc.push_back(*waitress);
}

void PartyScene::OnEnter() {
  // Everything that belongs to one visit is reset, so nothing of an earlier party carries over
  // into this one.
  PartyStatus_ = STATUS_NONE;
  PartySetting_.reset();
  bubbles_.Forget();
  talkHint_ = bubbleHint_ = eventHint_ = {};
  bubblePointer_ = false;
  arrows_.reset();
  StarId.reset();
  HostNpc.reset();
  NpcList.clear();
  SceneMoved = false;
  EndTimer(PartyEndTimer);

  StartPassing(Walkers(scene.GetCurrentScene()), {4, 20});
  const std::optional<int> ordered = game.Get<Party>().GetOrderedParty();
  // In the hall of another party the settings stay empty and the status stays NONE, so the player
  // sees just the room.
  if (ordered && game.Get<Party>().GetPartyScene(*ordered) == scene.GetCurrentScene()) {
    const core::PartySetting* setting = core.Get<core::Party>().GetPartySetting(*ordered);
    Ensure(setting != nullptr, "party without its content");
    PartySetting_ = *setting;
    PartyStatus_ = STATUS_ORDERED;
    ShowHost();
  }
  // Comes after ShowHost, because a party already running goes straight to RecoverParty, which
  // takes the host away again.
  RefreshAll();
  ShowEnterGuide();
  PlayAmbience(PARTY_SOUND);
}

void PartyScene::OnLeave() {
  PartySetting_.reset();
  // Otherwise the timer could still fire and finish a party in a scene the player has left.
  EndTimer(PartyEndTimer);
  HideHost();
  HideNpc();
  bubbles_.Forget();
  StopScenery();
}

void PartyScene::OnRefresh() {
  RefreshGuide();
  RefreshAll();
}

void PartyScene::RefreshAll() {
  // The record may outlive the party until the reward window closes; OVER keeps a refresh in
  // between from starting it again.
  if (PartyStatus_ == STATUS_OVER || !PartySetting_) return;
  const core::PartyRecord* party = core.Get<core::Me>().GetCurrentParty();
  if (!party) return;
  if (PartyStatus_ != STATUS_DOING) return RecoverParty(*party);
  if (party->nStar >= party->nMaxStar) return FinishParty();
  // With stars short of the maximum, say 20 of 30, the party goes on while a group or an event is
  // left. When both are 0 it ends after ten seconds, and a timer already running is not started
  // anew.
  if (party->nGroup || party->nEvent || PartyEndTimer) return;
  PartyEndTimer = SetTimer(PARTY_END_SECONDS, [this] {
    // Cleared first, since the handle also serves as the sign that a timer is running.
    PartyEndTimer = {};
    FinishParty();
  });
}

// Whether the party began a moment ago or before the player came in.
void PartyScene::RecoverParty(const core::PartyRecord& party) {
  PartyStatus_ = STATUS_DOING;
  // A party filled before the player came in goes straight to its reward, without moving the
  // scene.
  if (party.nStar >= party.nMaxStar) return FinishParty();
  OnGuidePartyShown(party);
  if (const std::shared_ptr<NpcObject> waitress = Waitress()) waitress->ClearBubble();
  scene.HideNeighbor();
  scene.HideTaskNpc();
  HideHost();
  MoveScene();
  RefreshPop();
  RefreshNpc();
}

void PartyScene::MoveScene() {
  // Both this and RecoverScene test the flag, so the fade and the move happen once each way.
  if (SceneMoved) return;
  stage.OverlayFadeOut();
  scene.MovePlayer(PartySetting_->player_position);
  if (PartySetting_->scene_offset) scene.MoveOffset(*PartySetting_->scene_offset);
  SceneMoved = true;
}

void PartyScene::RecoverScene() {
  if (!SceneMoved) return;
  stage.OverlayFadeOut();
  scene.RecoverPlayer();
  SceneMoved = false;
}

// The row must exist, but its NPC may be absent from the scene, so callers test the result.
std::shared_ptr<NpcObject> PartyScene::Waitress() {
  const NpcRow* row = game.Get<Party>().GetWaitress(scene.GetCurrentScene());
  Ensure(row != nullptr, "party scene without its receptionist");
  return scene.GetNpc(row->npcid);
}

void PartyScene::ShowHost() {
  const std::shared_ptr<NpcObject> waitress = Waitress();
  // A party without a host is offered by the receptionist, who then wears the bubble. Otherwise it
  // moves from her to the host star.
  if (!PartySetting_->host_position) {
    if (waitress) waitress->SetBubble(PARTY_BUBBLE);
    return;
  }
  if (waitress) waitress->ClearBubble();
  const core::FigurePosition& place = *PartySetting_->host_position;
  Ensure(place.starid.has_value(), "party host without a star");
  const int starId = *place.starid;
  const core::StarSetting* star = core.Get<core::Star>().GetStarSetting(starId);
  Ensure(star != nullptr, "party host without its settings");
  std::shared_ptr<NpcObject> npc = scene.GetNpc(star->npcid);
  if (!npc) return;
  npc->Show(place);
  scene.SetLayerNpc(npc->figure(), star->npcid);
  npc->SetBubble(PARTY_BUBBLE);
  // Set only once the star's NPC is found, so HideHost has nobody to hide after an early return.
  StarId = starId;
  HostNpc = std::move(npc);
}

void PartyScene::HideHost() {
  // The field is emptied before the call, so hiding twice, as when leaving after a finished party,
  // does no harm.
  if (HostNpc) std::exchange(HostNpc, nullptr)->Hide();
  StarId.reset();
}

// What lies about reaches the player before the reward is counted; the party's stars picked here still count.
void PartyScene::FinishParty() {
  // A second call, such as from the end timer after the stars have filled up, stops here and opens
  // no second window.
  if (!PartySetting_) return;
  stage.PickAllObj();
  // Set before the bubbles are hidden, so that a fill cut short by this finds the party over and
  // OnFillEnd does not bring them back.
  PartyStatus_ = STATUS_OVER;
  HideAllPop();
  bubbles_.HideProgress();
  HideHost();
  HideNpc();
  RecoverScene();
  const core::PartyRecord* party = core.Get<core::Me>().GetCurrentParty();
  const core::CompanyEndReward& gains = PartySetting_->stage.reward;
  core::CompletionReward reward{.nStar = PARTY_REWARD_STARS, .nExp = gains.exp, .nFame = gains.fame};
  const Number rate = FavorRate();
  if (party && party->nStarId) {
    reward.nFavor = gains.favor;
    // nFavor holds the plain gain and tbFavor the raised one: 100 at a rate of 0.2 gives 100 and
    // 120. A party without a star gives neither.
    reward.tbFavor = core::FavorGain{.id = *party->nStarId, .num = gains.favor * (1 + rate)};
  }
  // Must come after the reward is built, because gains refers into these settings.
  PartySetting_.reset();
  game.Get<Ui>().CloseWindow(UI_CHAT);
  game.Get<Ui>().OpenWindow(UI_REWARD, {.nRewardType = REWARD_PARTY,
                                        .tbReward = std::move(reward),
                                        .nAcceleration = rate,
                                        .fnCallback = Keep([this] { OnRewardClosed(); })});
  PlaySfx("audio/sound/sound_complete");
}

void PartyScene::OnRewardClosed() {
  // The end is posted only now, when the window closes. The settings are already empty, so the
  // hall stays idle until it is entered again.
  game.Get<Party>().EndParty();
  PartyStatus_ = STATUS_NONE;
}

void PartyScene::OnObjActionOver(SceneId object, int action) { bubbles_.OnObjActionOver(object, action); }

void RegisterPartyScene(Scene& scene) { scene.AddClass<PartyScene>("party"); }

}  // namespace perlan::client
