// The class of every home scene: each room of each home, the dependent rooms, the garden, the private plane and the
// besties' shared home. It shows the player's own record: the seller of a home not yet owned, else the furniture with
// the decoration mode, the buy-pet bubbles, the spouse and children, the flowerpots and the bestie.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "client/garden/garden.h"
#include "client/npc/dialogue.h"
#include "client/npc/painters.h"
#include "client/scene/guide_hint.h"
#include "client/scene/scene_class.h"
#include "core/baby/record.h"
#include "core/baby/settings.h"
#include "core/garden/record.h"
#include "core/home/record.h"
#include "core/home/settings.h"
#include "core/pet/settings.h"
#include "core/star/protocol.h"

namespace perlan::client {

// Bubble ids share one space in a home scene.
inline constexpr int GUIDE_TV_ID = 0;
inline constexpr int PROGRESS_ID = 1;
inline constexpr int DECORATE_POP_ID = 100;
inline constexpr int DECORATE_POP_INDEX = 100;
inline constexpr int BUY_PET_POP_INDEX = 200;
inline constexpr int BUY_PET_POP_INDEX_MAX = 300;
inline constexpr int PLANT_FLOWER_POP_INDEX = 400;
inline constexpr int PLANT_FLOWER_POP_INDEX_MAX = 500;

// A position's or pet place's list grows upwards for a `dir` of 0.
inline host::Unfold UnfoldOf(int dir) { return dir == 0 ? host::Unfold::Upward : host::Unfold::Downward; }

// The two levels of a furniture or pet list: the choices, then confirm or cancel.
enum SelectStatus { STATUS_CLASS_ONE = 1, STATUS_CLASS_TWO = 2 };

// What the components of one visit share.
struct HomeVisit {
  const core::HomeSetting* home = nullptr;
  bool bought = false;         // the home is owned
  bool disableAllPop = false;  // a list is open: only the decoration bubble answers
};

// The furniture: the styles drawn, the decoration mode and the furniture lists.
class HomeDecoration : public GamePart {
 public:
  HomeDecoration(Game& owner, SceneClass& script, HomeVisit& visit, std::function<void()> recover);

  void Reset();
  // The shown style of every furnished position that has no image yet.
  void DrawFurniture();
  void ShowDecoratePop();
  void HideDecoratePop();
  void RefreshDecorate();
  void OpenFurnitureList(int pos);
  // False for a list that is not the furniture list.
  bool OnSceneListTouched(SceneId list, int row);
  // Closes the open list; `RecoverPop` of the scene then places the bubbles again.
  void CloseList();
  void ShowPositionPops();
  bool IsDecorating() const { return !decorateSwitch_; }

 private:
  struct OpenList {
    int pos = 0;
    SceneId list;
  };
  struct Preview {
    std::optional<SceneId> img_id;
    int select_id = 0;  // the style
  };

  const core::FurniturePosition* Position(int pos) const;
  const core::HomeInfo* Record() const;
  std::optional<int> ShownStyle(int pos) const;
  void Draw(const core::FurnitureSetting& style);
  void Erase(int style);
  void HidePositionPops();
  void OnMainRow(const core::FurniturePosition& position, int row);
  void OnConfirmRow(const core::FurniturePosition& position, int row);
  void AskToBuy(const core::FurniturePosition& position, const core::FurnitureSetting& style);
  void Buy(int pos, const core::FurnitureSetting& style);
  void ChangeTo(int pos, int style);
  // The position's shown style in place of the preview.
  void DropPreview(int pos);
  SceneId AddList(const core::FurniturePosition& position, const std::vector<host::SelectionRow>& rows);

  SceneClass& script_;
  host::Scenes& stage_;
  HomeVisit& visit_;
  std::function<void()> recover_;

  std::map<int, SceneId> pictureid_;  // by style
  bool decorateSwitch_ = true;        // set while the mode is off
  SelectStatus selectStatus_ = STATUS_CLASS_ONE;
  std::vector<host::SelectionRow> mainSelect_;
  std::optional<OpenList> open_;
  Preview preview_;
  std::set<int> buying_;  // positions whose purchase waits for the server, drawn with their preview alone
};

// The buy-pet bubbles and the list that buys a pet, with a preview where it will live.
class HomePets : public GamePart {
 public:
  HomePets(Game& owner, SceneClass& script, HomeVisit& visit, std::function<void()> recover);

  void Reset();
  void ShowBuyPetPop();
  void HideBuyPetPop();
  void OpenBuyPetList(int place);
  // False for a list that is not the buy-pet list.
  bool OnSceneListTouchedPet(SceneId list, int row);

 private:
  struct OpenList {
    int place = 0;
    SceneId list;
  };

  const core::HomePetPlace* Place(int place) const;
  SceneId AddList(const core::HomePetPlace& place, const std::vector<host::SelectionRow>& rows);
  void Preview(const core::PetSetting& pet);
  void HidePreview();
  void AskToBuy(const core::PetSetting& pet);
  void Buy(int petId);
  // The list goes and the bubbles come back.
  void RecoverPetPop();

  SceneClass& script_;
  host::Scenes& stage_;
  HomeVisit& visit_;
  std::function<void()> recover_;

  std::map<int, SceneId> pops_;  // by pet place
  SelectStatus selectStatus_ = STATUS_CLASS_ONE;
  std::vector<host::SelectionRow> mainSelect_;
  std::optional<OpenList> open_;
  std::optional<int> previewed_;  // the pet's NPC
};

// The spouse in the room, its care, its menu, and the frame that the third wedding gives.
class HomeFamily : public GamePart {
 public:
  HomeFamily(Game& owner, SceneClass& script, HomeVisit& visit);

  void Reset();
  void ShowMarriedStar();
  void RefreshMarriedStar();
  void RefreshWeddingFrame();
  // True when the figure is the spouse's: cared for when a care is due, else its menu opens.
  bool OnNpcChatTouched(SceneId figure);
  // A care brought an item, which the rule has added already.
  void CareStarReward(const core::CareStarItem& item);

 private:
  Dialogue SpouseDialog();
  void OnKiss();
  void OnStarGreet();
  void OnDivorce();
  void OnFriendlyDivorce();
  void Divorce(bool friendly);
  void RemoveBubble();

  SceneClass& script_;
  HomeVisit& visit_;
  std::optional<int> spouseNpc_;  // `ShowStar`
  std::string bubble_;
  bool getCareReward_ = false;  // the care item's dialog is open
};

// The children: where they stand, their hunger, their menus, holding a baby and feeding.
class HomeChildren : public GamePart {
 public:
  HomeChildren(Game& owner, SceneClass& script);

  void Reset();
  // Leaving within the grow-up cover ends it; nothing is posted.
  void Leave();
  void ShowBaby();
  void RefreshBaby();
  // True when the figure is a child's, or the player's while a baby is held.
  bool OnNpcChatTouched(SceneId figure);

 private:
  Dialogue ChildDialog(const core::BabyAttrib& child);
  Dialogue HeldDialog(const core::BabyAttrib& child);
  DialogMenuRow FeedRow(core::Sex sex);
  AfterRow OnHold(core::Sex sex);
  AfterRow OnPutDown();
  Dialogue OnFeedDialog(core::Sex sex);
  AfterRow FeedBaby(bool money1, core::Sex sex);
  void GrowUp(core::Sex sex);
  AfterRow DirectGrowUp(core::Sex sex);
  Dialogue OnEnterDisneyDialog(core::Sex sex);

  SceneClass& script_;
  TimerId loadingRecallTimer_;
  std::map<core::Sex, int> babyNpc_;      // the child's NPC in the room
  std::map<core::Sex, bool> babyHungry_;  // the hunger shown
  bool babyOnHold_ = false;               // one flag for all children
};

// The flowerpots of the home garden, redrawn every second, and the lists of a pot and of the quick-garden bubble.
class HomeFlowerpots : public GamePart {
 public:
  HomeFlowerpots(Game& owner, SceneClass& script, HomeVisit& visit, std::function<void()> hidePops,
                 std::function<void()> recover);

  void Reset();
  // On entering the garden: the sync, the pots, their timer and the guide's word on planting.
  void Enter();
  void Refresh();
  void Leave();
  void ShowTubsPop();
  void OpenTubList(int tub);
  void OpenQuickList();
  // False for a list that is not a pot's.
  bool OnSceneListTouchedFlower(SceneId list, int row);

 private:
  // What is drawn of one pot.
  struct DrawnPot {
    std::optional<SceneId> nTubImgIndex;
    bool nTubPopIndex = false;
    std::optional<SceneId> nFlowerImgIndex;
    std::optional<core::FlowerStatus> nFlowerStatus;
    std::optional<SceneId> nCountDownImgIndex;
    std::optional<SceneId> nCountDownTxtIndex;
    std::optional<SceneId> nStatusImgIndex;
    bool ripeMark = false;  // the mark is the ripe one, not the water one
  };
  struct OpenList {
    int nLayer = 0;
    SceneId nSelectListId;
    int nSelectCount = 0;
    int nType = 0;
  };

  void ShowFlower(int tub, const core::PlantRecord& plant, TimeStamp now);
  void HideFlower(int tub);
  void SetMark(DrawnPot& pot, const TubPosSetting& place, bool ripe);
  void RemoveMark(DrawnPot& pot);
  void Open(int key, Spot spot, int type, std::vector<host::SelectionRow> rows);
  // False when the row leaves the list open.
  bool OnTubRow(int tub, int type, int row);
  void OnQuickRow(int row);
  void RecoverFlowerPop(int key);

  SceneClass& script_;
  host::Scenes& stage_;
  HomeVisit& visit_;
  std::function<void()> hidePops_;
  std::function<void()> recover_;

  std::map<int, DrawnPot> PlantInfoTable_;
  std::map<int, OpenList> TubSelectList_;  // by pot, or the quick-garden bubble's id
  bool ShowQuickFlowerPop_ = false;
  TimerId GardenTimer_;
  std::optional<SceneId> guideFrame_;
  std::optional<SceneId> guideText_;
};

// The besties' shared home: the bestie's figure with its menu, and the children of both.
class HomeBestie : public GamePart {
 public:
  HomeBestie(Game& owner, SceneClass& script);

  void Reset();
  // Makes the figure's record in the bestie home.
  void Enter();
  // Draws the bestie once the relation is known, and the children again when an outfit changed.
  void BestieShow();
  bool OnNpcChatTouched(SceneId figure);

 private:
  struct BestieFigure {
    ScenePaintNpc tbNpc;
    std::optional<ScenePosition> tbPosition;
    SceneId nNpcId;
    std::string sAccount;
    std::string sName;
    int nRank = 1;
  };
  struct ChildFigure {
    ScenePaintNpc tbNpc;
    SceneId nNpcId;
    std::vector<int> tbWearing;
  };

  void BestieBabyShow();
  void HideBestieNpc();
  bool ChildrenChanged() const;

  SceneClass& script_;
  std::optional<BestieFigure> BestieNpc_;
  bool ShowBestie_ = false;
  std::map<int, ChildFigure> BestieBabyNpc_;  // the player's children by sex, the bestie's by sex + 2
};

class HomeScene final : public SceneClass {
 public:
  explicit HomeScene(Game& owner);

  void OnSpecialize(SceneSetting& setting) override;
  void OnEnter() override;
  void OnRefresh() override;
  void OnLeave() override;
  void OnPopTouched(SceneId pop) override;
  void OnPopProgressTouched(SceneId bar) override;
  void OnSceneProgressScrollOver(SceneId bar) override;
  void OnSceneDraggingBegin() override;
  void OnSceneListTouched(SceneId list, int row) override;
  bool OnNpcChatTouched(SceneId figure) override;
  void CareStarReward(const core::CareStarItem& item) override { family_.CareStarReward(item); }

  void ShowBuyPetPop() { pets_.ShowBuyPetPop(); }
  void HideDecorationPop() { decoration_.HideDecoratePop(); }
  void HideBuyPetPop() { pets_.HideBuyPetPop(); }
  void HideDecorationAndPetPops();
  // After a list closed: the bubbles come back.
  void RecoverPop();

 private:
  struct GuideMarks : GuideHint {
    std::optional<SceneId> arrow;
  };

  void FindHome();
  void OnBought();
  void PlacePlaneNpc();
  bool IsGardenScene() const;
  // The newbie guide at home: home_guide.cpp. False when the frame's work ends with it.
  bool RefreshGuide();
  void OnTvTouched();
  void OnTvProgressTouched();
  void OnTvOff();
  void ShowHint(const char* text);
  void RemoveHint();
  void ShowDownArrow(int layer, Spot spot);
  void OpenGuideArrow(int layer, std::optional<Number> left, std::optional<Number> right);

  HomeVisit visit_;
  HomeDecoration decoration_;
  HomePets pets_;
  HomeFamily family_;
  HomeChildren children_;
  HomeFlowerpots flowerpots_;
  HomeBestie bestie_;
  bool loadTraffic_ = false;
  bool loadPlaneNpc_ = false;
  GuideMarks guide_;
};

void RegisterHomeScene(Scene& scene);

}  // namespace perlan::client
