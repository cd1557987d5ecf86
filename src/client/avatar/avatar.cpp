/*
 * Works out which costumes can be worn together, whether an outfit may leave the house, and which
 * pieces are new to the player. An outfit travels in two forms: a list of costume ids, and a map
 * from class to piece that MakeTryOn builds and ListWorn flattens again. Settings come from the
 * core catalogue by id, and ids it doesn't know are mostly dropped on the way. Register hands
 * callbacks to the Ui and Npc groups, while Init builds the image tables and the hair index that
 * later calls read. The new-costume answer is cached by player level and cleared on entering and
 * leaving the game.
 */
#include "client/avatar/avatar.h"

#include <algorithm>

#include "client/avatar/figure_images.h"
#include "client/avatar/ui/screens.h"
#include "client/game.h"
#include "client/npc/npc.h"
#include "client/runtime/client.h"
#include "client/ui/ui.h"
#include "core/avatar/avatar.h"
#include "core/player/protocol.h"
#include "core/rules.h"
#include "core/shop/shop.h"
#include "core/view.h"
#include "core/vip/vip.h"

namespace perlan::client {
namespace {

// UnwearAll keeps these on the figure. Eyes, mouth and hair are listed a second time under their
// child class ids, since IsRemovable compares the id as it stands and adds no offset.
constexpr std::array UNREMOVABLE_CLASS{core::CLASS_BODY,
                                       core::CLASS_FACE,
                                       core::CLASS_EYES,
                                       core::CLASS_MOUTH,
                                       core::CLASS_HAIR,
                                       core::CLASS_EYES + core::CHILD_CLASS_OFFSET,
                                       core::CLASS_MOUTH + core::CHILD_CLASS_OFFSET,
                                       core::CLASS_HAIR + core::CHILD_CLASS_OFFSET};

// What makes an outfit decent, for children too. A dress covers both halves.
struct Covering {
  // Both are adult class ids; CheckWearing adds the child offset itself, so a child's set needs no
  // row of its own.
  int top = 0;
  int bottom = 0;
};
// One row is enough, but both of its classes must be worn. A dress row names the same class twice,
// so the one piece meets both halves.
constexpr Covering AVAILABLE_WEARING[] = {
    {core::CLASS_DRESS, core::CLASS_DRESS},          {core::CLASS_WIDE_DRESS, core::CLASS_WIDE_DRESS},
    {core::CLASS_INNER_TOP, core::CLASS_TROUSERS},   {core::CLASS_INNER_TOP, core::CLASS_JUMPSUIT},
    {core::CLASS_INNER_TOP, core::CLASS_SKIRT},      {core::CLASS_WIDE_INNER_TOP, core::CLASS_TROUSERS},
    {core::CLASS_WIDE_INNER_TOP, core::CLASS_SKIRT},
};

// The bodies come pose by pose, each in the same three tones; the base pose is the first.
constexpr int TONES_PER_POSE = 3;
// Bodies above this id don't follow the three-tone pattern that IsWearGoof counts by, so it leaves
// them alone.
constexpr int LAST_POSED_BODY = 290033;

}  // namespace

// The ids come out in ascending class id, the map's order, not in the order the pieces were put
// on. Each entry must have its setting.
core::WornList ListWorn(const TryOnMap& outfit) {
  core::WornList worn;
  for (const auto& [classId, entry] : outfit) worn.push_back(entry.tbSetting->id);
  return worn;
}

Avatar::Avatar(Game& owner) : Group(owner) {}
Avatar::~Avatar() = default;

// The callbacks keep a bare pointer to this object, so they may be called only while it lives.
void Avatar::Register() {
  SharedServices& shared = game.Get<Ui>().shared;
  shared.GetCostumeIcon = [this](int costumeId, host::Size box) { return GetCostumeIcon(costumeId, box); };
  shared.WithUnderwear = [this](core::WornList worn, core::Sex sex, core::Age age) {
    return WithUnderwear(std::move(worn), sex, age);
  };
  game.Get<Ui>().SetNewCostumeCheck([this] { CheckNewCostumeStatus(); });
  game.Get<Npc>().SetDresser(*this);
  RegisterWardrobe(game.Get<Ui>());
  RegisterMakeUpRoom(game.Get<Ui>());
  RegisterSuitAvatar(game.Get<Ui>());
  RegisterSuitAvatarDiy(game.Get<Ui>());
  RegisterSuit(game.Get<Ui>());
  RegisterWearing(game.Get<Ui>());
}

// The figure and icon methods go through images_, which is null until this has run.
void Avatar::Init() {
  images_ = std::make_unique<FigureImages>(core.settings);
  newCostumes_ = {};
  InitHairDiyList();
}

// Going through the map gives each class once, in ascending order, with unknown ids left out.
std::vector<int> Avatar::ListClasses(const core::WornList& worn) const { return Keys(MakeTryOn(worn)); }

std::optional<WearingFault> Avatar::CheckWearing(const core::WornList& worn) const {
  const std::vector<int> classes = ListClasses(worn);
  // Shoes are tested first, so an outfit that lacks both shoes and clothes reports the shoes.
  if (!Contains(classes, core::CLASS_SHOES) && !Contains(classes, core::CLASS_SHOES + core::CHILD_CLASS_OFFSET))
    return WEARING_NO_SHOES;
  // Both halves must come from the same age: an adult top with child trousers makes no set.
  for (const int offset : {0, core::CHILD_CLASS_OFFSET}) {
    for (const Covering& set : AVAILABLE_WEARING) {
      if (Contains(classes, set.top + offset) && Contains(classes, set.bottom + offset)) return std::nullopt;
    }
  }
  return WEARING_NAKED;
}

std::optional<int> Avatar::CheckIntactAvatar(const core::WornList& worn) const {
  const std::vector<int> classes = ListClasses(worn);
  // The order of MUST_WEAR_CLASSES decides which gap is reported when several classes are missing.
  for (const int classId : core::MUST_WEAR_CLASSES) {
    if (!Contains(classes, classId)) return classId;
  }
  return std::nullopt;
}

void Avatar::SetWearing(const core::WornList& worn) {
  // Both checks return an empty optional when they find nothing wrong. An outfit that fails is
  // dropped without telling the caller.
  if (!CheckWearing(worn) && !CheckIntactAvatar(worn)) game.Get<Client>().PostSync(core::action::CHANGE_WEARING, worn);
}

bool Avatar::IsRemovable(int classId) { return !Contains(UNREMOVABLE_CLASS, classId); }

core::WornList Avatar::UnwearAll(core::WornList worn) const {
  // Unknown ids go too, since no class can be found for them; what stays is the body and its
  // features.
  std::erase_if(worn, [this](int id) {
    const core::CostumeSetting* costume = core.Get<core::Avatar>().GetCostumeSetting(id);
    return !costume || IsRemovable(costume->classid);
  });
  return worn;
}

core::WornList Avatar::ApplyCostume(core::WornList worn, int costumeId) const {
  // The pieces left keep their order and the new one goes last, so that MakeTryOn lets it win its
  // class.
  std::erase_if(worn, [&](int id) { return !core.Get<core::Avatar>().CostumeCompossible(id, costumeId); });
  worn.push_back(costumeId);
  return worn;
}

void Avatar::ModifyCostume(TryOnMap& outfit, const TryOnEntry& entry) const {
  const TryOnEntry added = entry;  // it may be one of the outfit's own
  // This may erase the very element that `entry` refers to, which is why the rest of the method
  // reads the copy.
  std::erase_if(outfit, [&](const auto& worn) {
    return !core.Get<core::Avatar>().CostumeCompossible(worn.second.tbSetting->id, added.tbSetting->id);
  });
  // Replaces a piece of the same class even if the check above let it stay.
  outfit[added.tbSetting->classid] = added;
}

// Looks at classes alone: pieces of different classes that don't go together both stay, unlike
// with ModifyCostume.
TryOnMap Avatar::MakeTryOn(const core::WornList& worn) const {
  TryOnMap outfit;
  for (const int id : worn) {
    if (const core::CostumeSetting* costume = core.Get<core::Avatar>().GetCostumeSetting(id))
      outfit[costume->classid] = {costume};
  }
  return outfit;
}

core::WornList Avatar::MakeSureUnderWearing(const core::WornList& worn, core::Sex sex, core::Age age) const {
  core::WornList underwear;
  for (const int piece : core::UNDER_WEARING[age][sex]) {
    // An id missing from the catalogue never counts as a clash, so it can't keep underwear off.
    const auto clashes = [&](int id) {
      return core.Get<core::Avatar>().GetCostumeSetting(id) && !core.Get<core::Avatar>().CostumeCompossible(piece, id);
    };
    if (!FindIf(worn, clashes)) underwear.push_back(piece);
  }
  return underwear;
}

core::WornList Avatar::WithUnderwear(core::WornList worn, core::Sex sex, core::Age age) const {
  Append(worn, MakeSureUnderWearing(worn, sex, age));
  return worn;
}

std::optional<int> Avatar::IsWearGoof(int costumeId, int bodyId) const {
  const core::CostumeSetting* costume = core.Get<core::Avatar>().GetCostumeSetting(costumeId);
  const core::CostumeSetting* body = core.Get<core::Avatar>().GetCostumeSetting(bodyId);
  // A change is needed only when the costume has BODY_STYLE_1 and the body hasn't.
  if (!costume || !body || body->body_style == core::BODY_STYLE_1 || costume->body_style != core::BODY_STYLE_1)
    return std::nullopt;
  // The first three bodies are already in the base pose, so there is nothing to change to.
  if (bodyId < core::DEFAULT_BODY + TONES_PER_POSE || bodyId > LAST_POSED_BODY) return std::nullopt;
  // The remainder is the skin tone, which the change keeps: a body 7 above DEFAULT_BODY gives 7 %
  // 3 = 1, so the answer is DEFAULT_BODY + 1.
  return core::DEFAULT_BODY + (bodyId - core::DEFAULT_BODY) % TONES_PER_POSE;
}

std::optional<int> Avatar::CheckSpecialAvatar(const TryOnMap& outfit) const {
  // With pieces of several special suits, the one of the lowest class id decides.
  for (const int id : ListWorn(outfit)) {
    if (const std::optional<int> suitId = core.Get<core::Avatar>().GetSpecialAvatar2Suit(id)) return suitId;
  }
  return std::nullopt;
}

// Pieces go on one by one through ModifyCostume, so a later piece takes off earlier ones that
// clash with it.
TryOnMap Avatar::WearingLastWearing() const {
  TryOnMap outfit;
  for (const int id : core.Get<core::Me>().GetLastWearing()) {
    if (const core::CostumeSetting* costume = core.Get<core::Avatar>().GetCostumeSetting(id))
      ModifyCostume(outfit, {costume});
  }
  return outfit;
}

NewCostumeStatus Avatar::CheckNewCostumeStatus(bool force) {
  if (!GetNewCostumeTipsStatus()) return {};
  const int level = core.Get<core::Me>().GetBaseAttrib().nLevel;
  const NewCostumeLevel seen = game.Get<Ui>().GetNewCostumeLevel();
  // A level not saved yet starts at the player's present one, so costumes already within reach
  // aren't announced as new.
  if (!seen.avatar_level || !seen.diy_level) {
    game.Get<Ui>().SaveNewCostume({}, {seen.avatar_level.value_or(level), seen.diy_level.value_or(level)});
    return {};
  }
  // The cached answer holds until the player's level passes the one it was made at. Costumes
  // bought or looked at meanwhile change it only with `force`.
  if (!force && newCostumes_.nLastLevel >= level) return newCostumes_;

  // The level is stored before the early return below, so the next call at this level finds an
  // all-false answer in the cache.
  newCostumes_ = {.nLastLevel = level};
  if (*seen.avatar_level >= level && *seen.diy_level >= level) return {};
  newCostumes_.bAvatar =
      FindIf(core.Get<core::Avatar>().GetBuyableList(), [this](int id) { return IsNewCostume(id, true); }) != nullptr;
  newCostumes_.bAvatardiy = HasNewMakeUp();
  return newCostumes_;
}

bool Avatar::HasNewMakeUp() const {
  // Stops at the first new piece, since the caller needs just a yes or no.
  for (const int classId : {core::CLASS_EYES, core::CLASS_MOUTH, core::CLASS_HAIR}) {
    for (const auto& [rowId, row] : core.Get<core::Avatar>().GetDiyList(classId)) {
      if (row.non_buyable) continue;
      if (std::ranges::any_of(row.costume, [this](int id) { return IsNewCostume(id, false); })) return true;
    }
  }
  return false;
}

bool Avatar::IsNewCostume(int costumeId, bool inWardrobe) const {
  const core::CostumeSetting* costume = core.Get<core::Avatar>().GetCostumeSetting(costumeId);
  return costume && IsNewCostume(*costume, inWardrobe);
}

bool Avatar::IsNewCostume(const core::CostumeSetting& costume, bool inWardrobe) const {
  if (!GetNewCostumeTipsStatus()) return false;
  const NewCostumeLevel seen = game.Get<Ui>().GetNewCostumeLevel();
  const int level = core.Get<core::Me>().GetBaseAttrib().nLevel;
  // Without a saved level the threshold equals the player's level, and the range tested below is
  // then empty.
  const int threshold = (inWardrobe ? seen.avatar_level : seen.diy_level).value_or(level);
  // With a threshold of 10 and a player at level 12, costumes for levels 11 and 12 can be new,
  // while 10 and 13 can't.
  return costume.req_lv > threshold && costume.req_lv <= level && !game.Get<Ui>().CheckNewCostume(costume.id) &&
         !core.Get<core::Me>().GetCostumeStatus(costume.id);
}

bool Avatar::GetNewCostumeTipsStatus() const { return game.Get<Client>().GetSystemSetting().new_costume; }

// Groups the hair rows by the first costume of each, so a row must list at least one. The index
// points into the catalogue's own rows and has to be rebuilt if they are ever replaced.
void Avatar::InitHairDiyList() {
  HairDiyList.clear();
  for (const auto& [rowId, row] : core.Get<core::Avatar>().GetDiyList(core::CLASS_HAIR))
    HairDiyList[row.costume.front()].push_back(&row);
}

// Empty for a hair without rows. The span looks into HairDiyList and is valid until
// InitHairDiyList clears it.
std::span<const core::DiySetting* const> Avatar::GetHairDiy(int hairId) const {
  const auto* rows = Find(HairDiyList, hairId);
  return rows ? *rows : std::span<const core::DiySetting* const>();
}

Number Avatar::vip_sale(Number price) const {
  return core::SalePrice(price, core.Get<core::Vip>().GetOwnVipSetting().avatar_discounts);
}

}  // namespace perlan::client
