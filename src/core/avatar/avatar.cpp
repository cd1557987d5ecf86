/*
 * Keeps the player's wardrobe: it loads and saves the owned, worn and liked costumes and the
 * stored outfits, and judges which costumes go together. The tables in settings_ come from Init,
 * which has to run before OnLoad, because the status map and the body check are built from them.
 * What belongs to the player's save lives in the AvatarState behind state(), while costume status,
 * sex and dye are asked of Me. The costume lookups answer an unknown id with null, 0, false or an
 * empty value instead of failing.
 */
#include "core/avatar/avatar.h"

#include "core/player/player.h"
#include "core/rules.h"
#include "core/vip/vip.h"

namespace perlan::core {
namespace {

// Used for writing only. FromValue reads the same three names by hand, so a change to one has to
// be made in the other.
struct SavedCostume {
  int id = 0;
  bool wear = false;
  bool like = false;

  void Describe(auto& io) {
    io.Required("id", id);
    io.Flag("wear", wear);
    io.Flag("like", like);
  }
};

// The costumes of a save, in the order obtained. A veteran has thousands, each a record of its id and a flag or two:
// read, each goes straight into the lists the wardrobe keeps, its few members taken in one walk as their field list
// would take them (the id required, a flag set by any value but false, any other member passed over); written, each is
// encoded from the live wardrobe as it comes. Neither way are they gathered in a list of their own first.
struct SavedCostumeList {
  std::vector<int> ids;
  WornList worn;
  std::vector<int> liked;
  // Set only for saving, where ids, worn and liked stay empty. It is borrowed, so the state has to
  // outlive the encoding, as it does within OnSave.
  const AvatarState* live = nullptr;

  static SavedCostumeList FromValue(const Value& value, const Place& place) {
    const List& rows = codec::ListAt(value, place);
    codec::CheckCount(rows.size(), place);
    SavedCostumeList list;
    list.ids.reserve(rows.size());
    for (size_t position = 1; const Value& row : rows) {
      const Place at = place.Element(position++);
      const Value* id = nullptr;
      bool wear = false;
      bool like = false;
      const Record* record = row.AsRecord();
      for (const auto& [key, member] : record ? *record : codec::RecordAt(row, at)) {
        if (IsKey(key, "id")) {
          id = &member;
        } else if (IsKey(key, "wear")) {
          wear = member.IsSet();
        } else if (IsKey(key, "like")) {
          like = member.IsSet();
        }
      }
      // The id is decoded after the walk, so the members may come in any order within the record.
      if (!id) at.Member("id").Fail("missing");
      const int costumeId = list.ids.emplace_back(Decode<int>(*id, at.Member("id")));
      if (wear) list.worn.push_back(costumeId);
      if (like) list.liked.push_back(costumeId);
    }
    return list;
  }

  Value ToValue() const {
    List rows;
    if (!live) return rows;
    rows.reserve(live->tbCostumeList.size());
    for (const int id : live->tbCostumeList) {
      // Only what is worn has the status, so of thousands the map is asked about a few.
      const bool worn = Contains(live->tbWearing, id) && FindOr(live->tbCostumeStatus, id) == AVATAR_COSTUME_WEAR;
      rows.push_back(Encode(SavedCostume{id, worn, live->tbLikeCostumeList.contains(id)}));
    }
    return rows;
  }
};

struct SavedSpecialSet {
  int id = 0;
  CostumeSet outfit;

  void Describe(auto& io) {
    io.Required("id", id);
    // The outfit's fields go into the same record beside the id, not into a nested one.
    outfit.Describe(io);
  }
};

struct SavedWardrobe {
  SavedCostumeList list;
  std::vector<CostumeSet> set;
  std::vector<SavedSpecialSet> special_set;
  WornList last_wearing;
  int buy_set = 0;

  void Describe(auto& io) {
    io.Sparse("list", list);
    io.Sparse("set", set);
    io.Sparse("special_set", special_set);
    io.Optional("last_wearing", last_wearing);
    io.Optional("buy_set", buy_set);
  }
};

// Tells the forms apart by type: a list fills only the costumes and leaves the sets, last_wearing
// and buy_set at their defaults. A save with no value at all is refused.
SavedWardrobe ReadWardrobe(const Saved& saved) {
  if (saved.value.IsNull()) saved.place.Fail("missing");
  // The old form is the bare list.
  if (saved.value.AsList()) return {.list = saved.ReadOrEmpty<SavedCostumeList>()};
  return saved.ReadOrEmpty<SavedWardrobe>();
}

}  // namespace

void Avatar::Register(Sync& sync) {
  sync.Add(action::COSTUME_BUY, this, &Avatar::c2sCostumeBuy);
  sync.Add(action::DIY_BUY, this, &Avatar::c2sBuyDiy);
  sync.Add(action::CHANGE_COSTUME_SET, this, &Avatar::c2sChangeCostumeSet);
  sync.Add(action::EXTEND_COSTUME_SET, this, &Avatar::c2sExtendCostumeSet);
  sync.Add(action::MARK_LIKE_COSTUME, this, &Avatar::c2sMarkLikeCostume);
}

void Avatar::Init() { settings_ = AvatarSettings::Load(core().settings); }

void Avatar::OnLoad(const Saved& saved) {
  SavedWardrobe wardrobe = ReadWardrobe(saved);
  AvatarState& mine = state();
  mine.tbCostumeList = std::move(wardrobe.list.ids);
  mine.tbLikeCostumeList.insert(wardrobe.list.liked.begin(), wardrobe.list.liked.end());
  // Built from the list moved in above, so the list has to be in place first. PutOn comes after,
  // so that this new map cannot replace anything it records.
  mine.tbCostumeStatus = CostumeStatusMap::Holding(settings_.costumeClasses.Sorted(mine.tbCostumeList));
  mine.PutOn(WithBody(std::move(wardrobe.list.worn)));
  mine.tbCostumeSet = std::move(wardrobe.set);
  for (SavedSpecialSet& row : wardrobe.special_set) mine.tbCostumeSpecialSet[row.id] = std::move(row.outfit);
  mine.tbLastWearing = std::move(wardrobe.last_wearing);
  mine.nBuyCostumeSet = wardrobe.buy_set;
}

Value Avatar::OnSave(std::optional<TimeStamp>) const {
  const AvatarState& mine = state();
  SavedWardrobe wardrobe{.list = {.live = &mine},
                         .set = mine.tbCostumeSet,
                         .last_wearing = mine.tbLastWearing,
                         .buy_set = mine.nBuyCostumeSet};
  for (const auto& [suitId, outfit] : mine.tbCostumeSpecialSet) wardrobe.special_set.push_back({suitId, outfit});
  return Encode(wardrobe);
}

const CostumeSetting* Avatar::GetCostumeSetting(int costumeId) const {
  const CostumeSetting* const* row = settings_.costumeRows.Find(costumeId);
  return row ? *row : nullptr;
}

std::optional<int> Avatar::GetCostumeClass(int costumeId) const { return settings_.costumeClasses.Find(costumeId); }

const std::vector<int>& Avatar::GetBuyableList() const {
  return core().Get<Me>().IsAuditor() ? settings_.auditedBuyableList : settings_.BuyableList;
}

const std::map<int, DiySetting>& Avatar::GetDiyList(int classId) const {
  // The static empty map lets an unknown class return a reference that stays valid.
  static const std::map<int, DiySetting> none;
  const auto* rows = Find(settings_.DiyClassList, classId);
  return rows ? *rows : none;
}

const SpecialSuitSetting* Avatar::GetSpecialSuitSetting(int suitId) const {
  return FindBy(settings_.specialSuits, &SpecialSuitSetting::id, suitId);
}

std::optional<int> Avatar::GetSpecialAvatar2Suit(int costumeId) const {
  const int* suitId = Find(settings_.SpecialAvatar2Suit, costumeId);
  return suitId ? std::optional(*suitId) : std::nullopt;
}

// The span points into settings_ and copies nothing. It is empty when the costume gives no body,
// has no body style, or no bodies are listed for that style.
std::span<const int> Avatar::GetGiftBodies(const CostumeSetting& costume) const {
  if (!costume.gift_body || !costume.body_style) return {};
  const std::vector<int>* bodies = Find(settings_.bodiesByStyle, *costume.body_style);
  return bodies ? *bodies : std::span<const int>();
}

bool Avatar::IsOfClass(int costumeId, int classId) const {
  const CostumeSetting* costume = GetCostumeSetting(costumeId);
  return costume && costume->classid == classId;
}

int Avatar::GetClassRank(int costumeId) const {
  const CostumeSetting* costume = GetCostumeSetting(costumeId);
  return costume ? FindOr(settings_.SortTable, costume->classid) : 0;
}

bool Avatar::CostumeCompossible(int a, int b) const {
  const int rankA = GetClassRank(a);
  const int rankB = GetClassRank(b);
  // The tests for 0, the rank of an unknown costume or class, have to come first, as they keep the
  // index from falling to -1. Ranks 2 and 5 look up MatchingTable[1][4], with a as the row and b
  // as the column.
  return rankA != 0 && rankB != 0 && settings_.MatchingTable[rankA - 1][rankB - 1];
}

bool Avatar::IsOutfitFor(std::span<const int> outfit, Sex sex) const {
  for (size_t i = 0; i < outfit.size(); ++i) {
    const CostumeSetting* costume = GetCostumeSetting(outfit[i]);
    if (!costume || costume->sex != sex) return false;
    // Each pair is tried once, with the earlier costume as the row: three costumes make the pairs
    // 1-2, 1-3 and 2-3. An empty outfit never gets here and passes.
    for (const int later : outfit.subspan(i + 1)) {
      if (!CostumeCompossible(costume->id, later)) return false;
    }
  }
  return true;
}

bool Avatar::CanWear(std::span<const int> outfit) const {
  const auto isMissing = [this](int id) { return !core().Get<Me>().GetCostumeStatus(id); };
  return !FindIf(outfit, isMissing) && IsOutfitFor(outfit, core().Get<Me>().GetPlayerSex());
}

// The lists are taken by value, so sorting leaves the caller's order alone. Order is ignored but
// repeats count: 3, 1 equals 1, 3, while 1, 1, 3 does not.
bool Avatar::CompareCostumeList(WornList a, WornList b) {
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  return a == b;
}

bool Avatar::isCostumeWear(int costumeId) const { return Contains(state().tbWearing, costumeId); }

bool Avatar::IsRanse(int costumeId) const { return core().Get<Me>().IsDyeUsedCostume(costumeId); }

std::optional<Number> Avatar::GetOwnBodyPrice(int costumeId) const {
  const CostumeSetting* costume = GetCostumeSetting(costumeId);
  if (!costume || costume->own_body_price <= 0) return std::nullopt;
  const std::span<const int> bodies = GetGiftBodies(*costume);
  // The empty test matters, because a search through no bodies finds none missing and would pass
  // as having them all. With bodies 11 and 12, the price applies only once the player has both.
  if (bodies.empty() || FindIf(bodies, [this](int id) { return !core().Get<Me>().GetCostumeStatus(id); }))
    return std::nullopt;
  return costume->own_body_price;
}

WornList Avatar::WithBody(WornList outfit) const {
  if (!HasClass(outfit, CLASS_BODY)) outfit.push_back(DEFAULT_BODY);
  return outfit;
}

// Fills gaps from the player's initial pieces. The costumes are walked after the appearance, so
// within a class the last one that the player has wins, and special avatar pieces are passed over.
// Only MUST_WEAR_CLASSES are filled, and a class with no such piece stays open.
WornList Avatar::SupplyAvatar(WornList outfit) const {
  std::map<int, int> basics;  // by class
  for (const auto* rows : {&core().Get<Player>().GetInitAppearance(), &core().Get<Player>().GetInitCostume()}) {
    for (const WornList& row : *rows) {
      for (const int id : row) {
        const CostumeSetting* costume = GetCostumeSetting(id);
        if (costume && !GetSpecialAvatar2Suit(id) && core().Get<Me>().GetCostumeStatus(id))
          basics[costume->classid] = id;
      }
    }
  }
  for (const int classId : MUST_WEAR_CLASSES) {
    if (basics.contains(classId) && !HasClass(outfit, classId)) outfit.push_back(basics[classId]);
  }
  return outfit;
}

int Avatar::GetCostumeSetLimit() const {
  // Worked out on each call, so the limit follows the VIP setting: 3 from the level and 2 bought
  // make 5.
  return core().Get<Vip>().GetOwnVipSetting().costume_set + state().nBuyCostumeSet;
}

bool Avatar::HasClass(const WornList& outfit, int classId) const {
  return FindIf(outfit, [&](int id) { return IsOfClass(id, classId); }) != nullptr;
}

// Both forms dereference avatar, so it has to be set up before OnLoad or any other use of the
// state.
AvatarState& Avatar::state() { return *player().avatar; }
const AvatarState& Avatar::state() const { return *player().avatar; }

}  // namespace perlan::core
