// The theme park: an outing's turns, each a short talk with the turn's child and then its bubbles, every hit paid in
// cash for closeness with that child. The outing record says what is shown.
#include "client/baby/baby.h"
#include "client/baby/scene/scenes.h"
#include "client/npc/npc_object.h"
#include "client/player/player.h"
#include "client/scene/script.h"
#include "client/scene/tap_bubbles.h"
#include "core/baby/baby.h"
#include "core/me/babies.h"

namespace perlan::client {
namespace {

constexpr char INVITE_ICON[] = "image/scene/obj/img_npc_invite";
constexpr Number TAP_SECONDS = 1;
constexpr Number FILL_SECONDS = 1.2;
// The pictures of the dialog types, shown over a finished bubble.
constexpr std::array<std::string_view, 4> DISNEY_TYPE_IMG{
    "image/scene/obj/disney_carousel", "image/scene/obj/disney_roller_coaster", "image/scene/obj/disney_parade",
    "image/scene/obj/disney_fireworks"};

// The outing record alternates between a talk and bubbles. An accepted talk draws the bubbles at
// once, while a finished bubble sets redraw_ and leaves the drawing to OnRefresh. In between,
// turnType_ keeps the kind of the turn that was hit, because the record may already be on the next
// one.
class DisneyPark final : public SceneClass, private TapBubbleScript {
 public:
  explicit DisneyPark(Game& owner) : SceneClass(owner), bubbles_(stage, *this) {}

  void OnEnter() override {
    // Without a running outing nothing is reset or drawn.
    if (!core.Get<core::Me>().GetDisneyCurInfo()) return;
    bubbles_.Forget();
    children_.clear();
    redraw_ = true;
    ShowBaby();
    RefreshAll();
  }

  void OnRefresh() override {
    if (redraw_) RefreshAll();
  }

  void OnLeave() override {
    bubbles_.Forget();
    // The figures are cleared by their ids before the map that holds them is emptied.
    for (const auto& [sex, npc] : children_) game.Get<Scene>().ClearNpc(npc->nNpcId);
    children_.clear();
  }

  // Returns false only when no talk is due. During a talk the result is true for whatever figure
  // was touched, also when no dialog could be found for it.
  bool OnNpcChatTouched(SceneId figure) override {
    const core::RunningOuting* outing = core.Get<core::Me>().GetDisneyCurInfo();
    if (!outing || !outing->bDialog) return false;
    for (const auto& [sex, npc] : children_) {
      if (!npc->IsSameNpc(figure)) continue;
      const int* type = Nth(outing->tbDialog, outing->nDialog);
      const DisneyChat* chat = type ? game.Get<Baby>().GetDisneyDialog(sex, *type) : nullptr;
      if (!chat) return true;
      scene.Dialog(*npc, {chat->msg, {{chat->answer, Keep([this] {
                                         // An accepted talk redraws directly: the invite goes and
                                         // the bubbles come without waiting for OnRefresh. A
                                         // refused one leaves the scene as it is.
                                         if (game.Get<Baby>().DisneyChatWithBaby()) RefreshPop();
                                         return AfterRow::CloseNoBubble;
                                       })}}});
      return true;
    }
    return true;
  }

  void OnPopTouched(SceneId pop) override {
    const TapBubble* bubble = bubbles_.Find(pop.id);
    if (!bubble || bubble->place.spot.layer != pop.layer) return;
    PlaySfx("audio/sound/sound_btn_on");
    Ensure(bubble->nHitNum <= bubble->nHitMax, "a park bubble with more hits than it needs");
    bubbles_.Expand(pop.id);
  }

  void OnPopProgressTouched(SceneId bar) override {
    const core::RunningOuting* outing = core.Get<core::Me>().GetDisneyCurInfo();
    // A touch during a fill is dropped, so one hit has to finish its animation before the next can
    // be paid.
    if (!outing || !bubbles_.IsOpen(bar) || bubbles_.IsFilling()) return;
    if (!game.Get<Player>().CheckMoney(core::DISNEY_POP_COST_MONEY1, 0)) return;
    // The rule may end the turn, or the outing: what the finish shows is taken first.
    const core::Sex child = outing->TurnChild();
    const int* type = Nth(outing->tbDialog, outing->nDialog);
    // Zero means that no type was found, and OnFillEnd then shows no picture.
    turnType_ = type ? *type : 0;
    // Starts towards a full bar before the rule answers. After an accepted hit the second Animate
    // below aims the bar at the bubble's own share instead; after a refusal this first one is left
    // to run.
    bubbles_.Animate(1, TAP_SECONDS);
    bubbles_.HideAll();
    if (!game.Get<Baby>().DisneyHitPop(bar.id)) return;
    scene.DropObj(child == core::PLAYER_FEMALE ? core::PLAYER_DROP_BABYCLOSE_GIRL : core::PLAYER_DROP_BABYCLOSE_BOY,
                  core::DISNEY_POP_REWARD_CLOSE, bubbles_.Open()->place.spot);
    // Counted before Fill() is asked, so that the bar's new goal includes this hit.
    bubbles_.CountHit();
    bubbles_.Animate(bubbles_.Open()->Fill(), FILL_SECONDS);
  }

  void OnSceneProgressScrollOver(SceneId bar) override { bubbles_.OnFillOver(bar); }

  // Brings back every bubble of the turn, or the invite of the next talk.
  void OnSceneDraggingBegin() override {
    if (!bubbles_.Open()) return;
    bubbles_.Collapse();
    bubbles_.HideProgress();
    RefreshPop();
  }

  void OnObjActionOver(SceneId object, int action) override { bubbles_.OnObjActionOver(object, action); }

 private:
  void DrawBar(const TapBubble& bubble) override {
    // The label gives the cash for the hits still to come, though a touch pays for just one: with
    // 3 of 5 hits made it shows twice the price of a hit.
    scene.AddProgress(bubble.id, bubble.place, "disney_mickey_progress", bubble.Fill(),
                      {{ICON_MONEY1, Text(core::DISNEY_POP_COST_MONEY1 * (bubble.nHitMax - bubble.nHitNum))}});
  }

  // Between the hits of one bubble the others stay hidden; a finished one shows the turn's picture.
  void OnFillEnd(const TapBubble& bubble, bool barClosing) override {
    PlaySfx("audio/sound/sound_bubble_vanish");
    if (!bubble.Done()) {
      // An unfinished bubble gets its bar back for the next hit, unless the bar is closing or
      // already gone. No redraw is asked for, which keeps the other bubbles hidden.
      if (!barClosing && bubbles_.BarExists()) bubbles_.Reopen();
      return;
    }
    bubbles_.HideProgress();
    // Types count from 1 and the pictures from 0, so type 2 takes the picture at index 1. A type
    // outside the table leaves the badge out.
    if (turnType_ >= 1 && turnType_ <= Count(DISNEY_TYPE_IMG)) {
      bubbles_.ShowBadge(DISNEY_TYPE_IMG[turnType_ - 1], bubble.place);
    }
    redraw_ = true;
  }

  void ShowBaby() {
    const core::RunningOuting* outing = core.Get<core::Me>().GetDisneyCurInfo();
    const SceneSetting* setting = scene.GetCurrentSetting();
    if (!outing || !setting) return;
    for (const core::BabyAttrib* child : core.Get<core::Me>().GetBabyBaseAttrib()) {
      // An outing with a set sex admits only that child; with none set, each grown child can come
      // along.
      if (!child->bGrowup || (outing->nBabySex && *outing->nBabySex != child->nSex)) continue;
      const std::optional<ScenePosition>& place =
          child->nSort == 1 ? setting->child1_position : setting->child2_position;
      if (!place) continue;
      // Only figures that were really placed go into the map, so the loops over children_ can use
      // them without a null check.
      if (auto npc = game.Get<Scene>().PlaceNpc(core::GROWUP_BABY[child->nSex], *place)) children_[child->nSex] = npc;
    }
  }

  void RefreshAll() {
    const core::RunningOuting* outing = core.Get<core::Me>().GetDisneyCurInfo();
    if (!outing) {
      redraw_ = false;
      return;
    }
    // This return and the next keep redraw_ set, so OnRefresh asks again until the record holds
    // bubbles, or a talk with its list of dialogs.
    if (outing->tbPop.empty() && !outing->bDialog) return;
    if (outing->bDialog && outing->tbDialog.empty()) return;
    RefreshPop();
    redraw_ = false;
  }

  void RefreshPop() {
    const core::RunningOuting* outing = core.Get<core::Me>().GetDisneyCurInfo();
    if (!outing) return;
    // Cleared on all children first, or the invite of the last turn would stay over a child whose
    // turn has passed.
    for (const auto& [sex, npc] : children_) npc->ClearBubble();
    if (outing->bDialog) {
      // The turn's child may have no figure, for example when the scene has no position for it;
      // then no invite is shown.
      if (const auto turn = children_.find(outing->TurnChild()); turn != children_.end()) {
        turn->second->SetBubble(INVITE_ICON);
      }
      return;
    }
    for (const core::DisneyPop& pop : outing->tbPop) {
      const core::BabyPopSetting* row = core.Get<core::Baby>().GetDisneySetting(pop.nPopId);
      if (!row || (bubbles_.Open() && bubbles_.Open()->id == pop.nPopId)) continue;
      // The hits made so far come from the record, so a bubble drawn again goes on where it stood.
      bubbles_.Show({.id = pop.nPopId,
                     .place = *row,
                     .picture = Text("image/scene/obj/disney_mickey_", row->pop_dir ? "down" : "up"),
                     .nHitNum = pop.nHitNum,
                     .nHitMax = row->hit_num});
    }
  }

  TapBubbles bubbles_;
  std::map<core::Sex, std::shared_ptr<NpcObject>> children_;
  // Taken at the touch on the bar and read when the fill ends; 1 to 4 name a picture and 0 none.
  int turnType_ = 0;
  bool redraw_ = false;
};

}  // namespace

void RegisterDisneyPark(Scene& scene) { scene.AddClass<DisneyPark>("disney"); }

}  // namespace perlan::client
