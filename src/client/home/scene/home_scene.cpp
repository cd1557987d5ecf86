// Entering a home scene, its frame's work, leaving it, and where touches go.
#include "client/home/scene/home_scene.h"

#include "base/error.h"
#include "client/game.h"
#include "client/guide/guide.h"
#include "client/npc/npc_object.h"
#include "client/scene/scene.h"
#include "client/wedding/wedding.h"
#include "core/bestie/constants.h"
#include "core/home/home.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

constexpr char CHAT_POP[] = "image/scene/obj/chatpop";
constexpr int PLANE_NPC = 337;
constexpr int PLANE_HOME = 8;
constexpr int PLANE_NPC_HOME = 22;
constexpr std::string_view PLANE_SCENE = "airplane_home";
constexpr std::string_view JAPAN_HOME_SCENE = "japan_home_1";
constexpr std::string_view GARDEN_SCENE = "sh_home_garden";

}  // namespace

HomeScene::HomeScene(Game& owner)
    : SceneClass(owner),
      decoration_(owner, *this, visit_, [this] { RecoverPop(); }),
      pets_(owner, *this, visit_, [this] { RecoverPop(); }),
      family_(owner, *this, visit_),
      children_(owner, *this),
      flowerpots_(
          owner, *this, visit_, [this] { HideDecorationAndPetPops(); }, [this] { RecoverPop(); }),
      bestie_(owner, *this) {}

// The way out stays locked until the guide has shown the home.
void HomeScene::OnSpecialize(SceneSetting& setting) {
  // From guide step 5 on, the setting stays as it is. Below that, the first trigger to
  // "sh_new_world" is locked and the search stops, so a second row to the same scene would stay
  // open.
  if (core.Get<core::Me>().GetGuideInfo() >= 5) return;
  for (TriggerRow& trigger : setting.trigger) {
    if (trigger.scene == "sh_new_world") {
      trigger.lock = true;
      break;
    }
  }
}

bool HomeScene::IsGardenScene() const { return scene.GetCurrentScene() == GARDEN_SCENE; }

void HomeScene::OnEnter() {
  // The visit is emptied before the components are reset, because they hold a reference to it and
  // would otherwise work with the last room's home. The load flags go back to false, and FindHome
  // decides them anew.
  visit_ = {};
  decoration_.Reset();
  pets_.Reset();
  family_.Reset();
  children_.Reset();
  flowerpots_.Reset();
  bestie_.Reset();
  loadTraffic_ = false;
  loadPlaneNpc_ = false;
  guide_ = {};
  if (scene.IsBestieHome()) bestie_.Enter();
  game.Get<Wedding>().SceneEndChange();
  scene.SetDecorate(std::nullopt);

  FindHome();
  // A home that is not owned shows its seller at most. The furniture, bubbles and family below
  // wait for an owned home.
  if (!visit_.bought) return;

  bestie_.BestieShow();
  decoration_.DrawFurniture();
  decoration_.ShowDecoratePop();
  ShowBuyPetPop();
  family_.ShowMarriedStar();
  children_.ShowBaby();
  if (IsGardenScene()) flowerpots_.Enter();

  // Other players get no step at all, so the arrow for steps 41 to 54 can appear for a female
  // player only.
  const std::optional<int> step = core.Get<core::Me>().GetPlayerSex() == core::PLAYER_FEMALE
                                      ? std::optional(core.Get<core::Me>().GetGuideInfo())
                                      : std::nullopt;
  if (step && *step >= 41 && *step <= 54 && !guide_.arrow) ShowDownArrow(3, {3, 0.024902, 0.5});
  // The player dropped out while the TV was being switched off.
  if (core.Get<core::Me>().GetGuideInfo() == 6) game.Get<Guide>().GuideNext();
}

// The one homelist row of this scene, and whether the player owns it.
void HomeScene::FindHome() {
  // The first row whose scene matches settles the visit, as every path after the match returns.
  // Rows without a setting are skipped, and the check at the end fails only when no row matched.
  const std::string& current = scene.GetCurrentScene();
  for (const int id : core.Get<core::Home>().GetHomeList()) {
    const core::HomeSetting* home = core.Get<core::Home>().GetHomeSetting(id);
    if (!home || home->scene != current) continue;
    visit_.home = home;
    // In the plane scene the NPC goes unless both PLANE_HOME and this row are owned, and
    // loadPlaneNpc_ stays false so that OnRefresh may place it later. In other cases the flag is
    // set, which keeps OnRefresh from placing it.
    if (current == PLANE_SCENE &&
        (!core.Get<core::Me>().GetHomeInfo(PLANE_HOME) || !core.Get<core::Me>().GetHomeInfo(id))) {
      scene.ClearNpc(PLANE_NPC);
    } else {
      loadPlaneNpc_ = true;
    }
    if (core.Get<core::Me>().GetHomeInfo(id)) {
      // A home that is owned has no seller, also where the scene's own table names it.
      if (home->npcid) scene.ClearNpc(*home->npcid);
      visit_.bought = true;
      // With the flag set on entry, OnRefresh loads the traffic itself only for a plane home that
      // became owned during the visit.
      loadTraffic_ = true;
      return;
    }
    // A row with `belong` set shows no seller. visit_.home is set already, so OnRefresh can still
    // notice that the home became owned.
    if (home->belong) return;
    if (home->npcid) {
      if (const auto seller = scene.PlaceNpc(*home->npcid, home->seller)) seller->SetBubble(CHAT_POP);
    }
    // The NPC is taken away while this home is not owned. OnBought puts it back through
    // PlacePlaneNpc.
    if (current == JAPAN_HOME_SCENE) scene.ClearNpc(PLANE_NPC);
    return;
  }
  Ensure(false, Text("no home is set in ", current));
}

// The flowerpots and the wedding frame are refreshed before the guide, so they keep up even in
// frames that the guide ends early.
void HomeScene::OnRefresh() {
  if (IsGardenScene()) flowerpots_.Refresh();
  family_.RefreshWeddingFrame();
  if (!RefreshGuide()) return;
  if (visit_.bought) {
    family_.RefreshMarriedStar();
    children_.RefreshBaby();
    if (scene.GetCurrentScene() == PLANE_SCENE) {
      if (!loadTraffic_) {
        scene.LoadTraffic();
        loadTraffic_ = true;
      }
      // Both home records are needed, and they may arrive while the player stands here, so each
      // frame asks again until the NPC has been placed.
      if (!loadPlaneNpc_ && core.Get<core::Me>().GetHomeInfo(PLANE_HOME) &&
          core.Get<core::Me>().GetHomeInfo(PLANE_NPC_HOME))
        PlacePlaneNpc();
    }
    decoration_.DrawFurniture();
    bestie_.BestieShow();
    return;
  }
  // For a home not yet owned, each frame looks for its record. OnBought then sets visit_.bought,
  // so it runs once and later frames take the branch above, which also draws the furniture.
  if (!visit_.home || !core.Get<core::Me>().GetHomeInfo(visit_.home->id)) return;
  OnBought();
}

void HomeScene::PlacePlaneNpc() {
  const SceneSetting* setting = scene.GetCurrentSetting();
  const NpcRow* row = setting ? FindBy(setting->npc, &NpcRow::npcid, PLANE_NPC) : nullptr;
  if (row) {
    if (const auto npc = scene.PlaceNpc(PLANE_NPC, *row)) npc->SetBubble(CHAT_POP);
  }
  // Set even when the scene has no row for the NPC, so that the search is not repeated every
  // frame.
  loadPlaneNpc_ = true;
}

// Bought from the seller while standing here. The children come on the next visit.
void HomeScene::OnBought() {
  // This must come first: ShowBuyPetPop shows nothing while the visit is not marked as bought.
  visit_.bought = true;
  if (visit_.home->npcid) scene.ClearNpc(*visit_.home->npcid);
  family_.ShowMarriedStar();
  if (scene.GetCurrentScene() == JAPAN_HOME_SCENE) PlacePlaneNpc();
  decoration_.ShowDecoratePop();
  ShowBuyPetPop();
  bestie_.BestieShow();
}

void HomeScene::OnLeave() {
  children_.Leave();
  flowerpots_.Leave();
  scene.SetDecorate(std::nullopt);
}

void HomeScene::OnPopTouched(SceneId pop) {
  scene.CloseSpecialSceneList();
  // The guide's TV bubble is handled before the sound and the id ranges. Both the layer and the id
  // must match.
  if (core.Get<core::Me>().GetGuideInfo() == 5 && pop.layer == 5 && pop.id == GUIDE_TV_ID) {
    OnTvTouched();
    return;
  }
  PlaySfx("audio/sound/sound_btn_on");
  // Checked ahead of disableAllPop, so the decoration bubble still answers while a list is open.
  if (pop.id == DECORATE_POP_ID) {
    decoration_.RefreshDecorate();
    return;
  }
  if (visit_.disableAllPop) return;
  // The offset from the base id is the position, place or pot: 107 opens furniture position 7, 203
  // pet place 3 and 402 pot 2. The bounds are exclusive, so 200, 300 and 400 open nothing, while
  // exactly 500 opens the quick list.
  if (pop.id > DECORATE_POP_INDEX && pop.id < BUY_PET_POP_INDEX) {
    decoration_.OpenFurnitureList(pop.id - DECORATE_POP_INDEX);
  } else if (pop.id > BUY_PET_POP_INDEX && pop.id < BUY_PET_POP_INDEX_MAX) {
    pets_.OpenBuyPetList(pop.id - BUY_PET_POP_INDEX);
  } else if (pop.id > PLANT_FLOWER_POP_INDEX && pop.id < PLANT_FLOWER_POP_INDEX_MAX) {
    flowerpots_.OpenTubList(pop.id - PLANT_FLOWER_POP_INDEX);
  } else if (pop.id == PLANT_FLOWER_POP_INDEX_MAX) {
    flowerpots_.OpenQuickList();
  }
}

void HomeScene::OnPopProgressTouched(SceneId bar) {
  if (core.Get<core::Me>().GetGuideInfo() == 5 && bar.id == PROGRESS_ID) OnTvProgressTouched();
}

void HomeScene::OnSceneProgressScrollOver(SceneId bar) {
  if (core.Get<core::Me>().GetGuideInfo() == 6 && bar.id == PROGRESS_ID) OnTvOff();
}

void HomeScene::OnSceneListTouched(SceneId list, int row) {
  // Each component returns false for a list that is not its own, so the touch passes from pets to
  // flowerpots and last to the decoration.
  if (pets_.OnSceneListTouchedPet(list, row) || flowerpots_.OnSceneListTouchedFlower(list, row)) return;
  decoration_.OnSceneListTouched(list, row);
}

bool HomeScene::OnNpcChatTouched(SceneId figure) {
  // The first component that claims the figure ends the search, so the order decides who answers.
  return bestie_.OnNpcChatTouched(figure) || family_.OnNpcChatTouched(figure) || children_.OnNpcChatTouched(figure);
}

void HomeScene::HideDecorationAndPetPops() {
  decoration_.HideDecoratePop();
  pets_.HideBuyPetPop();
}

// The components get this as a callback because a closed list brings back bubbles of more than one
// of them. Without clearing disableAllPop, those bubbles would ignore touches.
void HomeScene::RecoverPop() {
  visit_.disableAllPop = false;
  decoration_.ShowPositionPops();
  decoration_.ShowDecoratePop();
  ShowBuyPetPop();
}

void RegisterHomeScene(Scene& scene) { scene.AddClass<HomeScene>("home"); }

}  // namespace perlan::client
