// The pets that a home offers: their bubbles, and the list that buys one with a preview where it will live.
#include "base/text.h"
#include "client/game.h"
#include "client/home/scene/home_scene.h"
#include "client/npc/npc_object.h"
#include "client/pet/pet.h"
#include "client/player/player.h"
#include "client/scene/scene.h"
#include "client/scene/selection_rows.h"
#include "client/ui/ui.h"
#include "core/me/me.h"
#include "core/npc/npc.h"
#include "core/pet/pet.h"
#include "core/player/player.h"
#include "core/view.h"

namespace perlan::client {
namespace {

const std::vector<std::string> BUY_PET_POP{"image/scene/obj/buy_pet_icon", "image/scene/obj/buy_pet_icon_hl"};
constexpr char CASH_ICON[] = "image/ui/player/money1_size_2";
constexpr char DIAMOND_ICON[] = "image/ui/player/money2_size_2";

}  // namespace

HomePets::HomePets(Game& owner, SceneClass& script, HomeVisit& visit, std::function<void()> recover)
    : GamePart(owner), script_(script), stage_(owner.host.scenes), visit_(visit), recover_(std::move(recover)) {}

void HomePets::Reset() {
  pops_.clear();
  selectStatus_ = STATUS_CLASS_ONE;
  mainSelect_.clear();
  open_.reset();
  previewed_.reset();
}

// Null before FindHome has found a home, and for an id that the home does not list.
const core::HomePetPlace* HomePets::Place(int place) const {
  return visit_.home ? FindBy(visit_.home->pet, &core::HomePetPlace::id, place) : nullptr;
}

// Bubbles appear only in an owned home, for a female player at guide step 41 or later. Callers
// need not check this themselves.
void HomePets::ShowBuyPetPop() {
  const core::HomeSetting* home = visit_.home;
  if (!home || !visit_.bought || core.Get<core::Me>().GetPlayerSex() != core::PLAYER_FEMALE ||
      core.Get<core::Me>().GetGuideInfo() < 41)
    return;
  const std::vector<int> owned = core.Get<core::Me>().GetOwnPetList();
  for (const core::HomePetPlace& place : home->pet) {
    // Pets already owned are left out. The place id must also fit the range that OnPopTouched
    // hands to the pets: place 7 becomes bubble 207, while place 100 would become 300 and is
    // skipped.
    if (Contains(owned, place.pet) || BUY_PET_POP_INDEX + place.id >= BUY_PET_POP_INDEX_MAX) continue;
    stage_.AddPop(BUY_PET_POP_INDEX + place.id, Spot(place), BUY_PET_POP);
    // Kept with its layer, since HideBuyPetPop deletes the bubble by this pair.
    pops_[place.id] = {place.layer, BUY_PET_POP_INDEX + place.id};
  }
}

void HomePets::HideBuyPetPop() {
  for (const auto& [place, pop] : pops_) stage_.DelPop(pop);
  pops_.clear();
}

SceneId HomePets::AddList(const core::HomePetPlace& place, const std::vector<host::SelectionRow>& rows) {
  return stage_.AddSelectList(SELECT_LIST_BACKGROUND, Spot(place), rows, UnfoldOf(place.dir));
}

void HomePets::OpenBuyPetList(int placeId) {
  mainSelect_.clear();
  const core::HomePetPlace* place = Place(placeId);
  const core::PetSetting* pet = place ? core.Get<core::Pet>().GetPetSetting(place->pet) : nullptr;
  if (!pet) return;
  const core::NpcSetting* npc = core.Get<core::Npc>().GetNpcSetting(pet->npcid);
  host::SelectionRow& row = mainSelect_.emplace_back(BlueRow(npc ? npc->name : std::string()));
  // A price1 other than 0 is shown as cash, else price2 as diamonds. The icon is added before the
  // next push_back, which may move the rows and leave `row` dangling.
  row.icons.push_back(pet->price1 != 0 ? host::IconText{CASH_ICON, Text(pet->price1)}
                                       : host::IconText{DIAMOND_ICON, Text(pet->price2)});
  mainSelect_.push_back(RedRow("取消"));
  open_ = OpenList{placeId, AddList(*place, mainSelect_)};
  selectStatus_ = STATUS_CLASS_ONE;
  // From here until RecoverPetPop the other bubbles are blocked, and those of decoration and pets
  // are taken down.
  visit_.disableAllPop = true;
  if (auto* home = dynamic_cast<HomeScene*>(&script_)) home->HideDecorationPop();
  HideBuyPetPop();
}

void HomePets::Preview(const core::PetSetting& pet) {
  const SceneFigures::NpcPtr figure = game.Get<Scene>().GetNpc(pet.npcid);
  // Without a figure or a home_scene there is no preview, and previewed_ stays empty, so
  // HidePreview has nothing to clear.
  if (!figure || !pet.home_scene) return;
  game.Get<Scene>().SetLayerPet(figure->Show({*pet.home_scene}, Start::AtOnce), pet.id);
  previewed_ = pet.npcid;
}

void HomePets::HidePreview() {
  // The field is emptied as its value is taken, so a second call does nothing.
  if (previewed_) game.Get<Scene>().ClearNpc(*std::exchange(previewed_, std::nullopt));
}

bool HomePets::OnSceneListTouchedPet(SceneId list, int row) {
  // False passes the touch on to the next component. Once the list is known to be this one, the
  // answer is true even if nothing happens.
  if (!open_ || open_->list != list) return false;
  const core::HomePetPlace* place = Place(open_->place);
  const core::PetSetting* pet = place ? core.Get<core::Pet>().GetPetSetting(place->pet) : nullptr;
  if (!pet) return true;
  if (selectStatus_ == STATUS_CLASS_ONE) {
    // On the first level row 1 is the pet, and any other row closes the list.
    if (row != 1) return RecoverPetPop(), true;
    stage_.DelSelectList(open_->list);
    // The new list replaces the old one in open_, as later touches are matched against that id.
    open_->list = AddList(*place, {BlueRow("确认"), RedRow("取消")});
    Preview(*pet);
    selectStatus_ = STATUS_CLASS_TWO;
    return true;
  }
  // Row 1 leaves the list and preview in place while the question is open. Row 2 returns to the
  // first level with the rows kept in mainSelect_.
  if (row == 1) {
    AskToBuy(*pet);
  } else if (row == 2) {
    stage_.DelSelectList(open_->list);
    open_->list = AddList(*place, mainSelect_);
    HidePreview();
    selectStatus_ = STATUS_CLASS_ONE;
  }
  return true;
}

void HomePets::AskToBuy(const core::PetSetting& pet) {
  // Money is checked before rank, so a player short of both does not reach the rank notice.
  if (!game.Get<Player>().CheckMoney(pet.price1, pet.price2)) return;
  if (core.Get<core::Me>().GetBaseAttrib().nRank < pet.req_rank) {
    const core::RankSetting* rank = core.Get<core::Player>().GetRankSetting(pet.req_rank);
    game.Get<Ui>().Notice("提示", Text("您的名望还没有达到", rank ? rank->name : std::string(), "级"));
    return;
  }
  const core::NpcSetting* npc = core.Get<core::Npc>().GetNpcSetting(pet.npcid);
  const int petId = pet.id;
  game.Get<Ui>().Confirm("提示", Text("确定要购买", npc ? npc->name : std::string(), "吗"), script_.Keep([this, petId] {
    // The answer comes later, when the player may have left the scene or closed the list. In
    // either case nothing is bought.
    if (!script_.HasLeft() && open_) Buy(petId);
  }));
}

// The previewed pet stays, now as the owned one.
void HomePets::Buy(int petId) {
  // When the purchase fails, the list and the preview stay as they were.
  if (!game.Get<Pet>().OwnPet(petId)) return;
  // Forgotten before RecoverPetPop, whose HidePreview would otherwise clear the figure of the pet
  // just bought.
  previewed_.reset();
  RecoverPetPop();
  const core::PetSetting* pet = core.Get<core::Pet>().GetPetSetting(petId);
  if (pet && pet->birth_scene) game.Get<Scene>().DropObj(core::PLAYER_DROP_FAME, pet->fame, Spot(*pet->birth_scene));
}

void HomePets::RecoverPetPop() {
  if (!open_) return;
  stage_.DelSelectList(open_->list);
  open_.reset();
  HidePreview();
  selectStatus_ = STATUS_CLASS_ONE;
  // Called last, with open_ already empty: the scene's RecoverPop lets bubbles answer again and
  // shows them.
  recover_();
}

}  // namespace perlan::client
