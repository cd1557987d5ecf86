// What a child wears, and what it is called.
#include "common/names.h"
#include "core/avatar/avatar.h"
#include "core/baby/baby.h"
#include "core/money_history/money_history.h"
#include "core/npc/npc.h"
#include "core/rules.h"

namespace perlan::core {
namespace {

// A grown child's default look and the sex its costumes must have come from this NPC, so a missing
// one is an error, not an empty outfit.
const NpcSetting& ChildNpc(const View& core, Sex sex) {
  return Require(core.Get<Npc>().GetNpcSetting(GROWUP_BABY[sex]), "the NPC of a grown child is missing");
}

}  // namespace

// The children's own prices and levels come first; the common settings serve the pieces that have
// no row for children.
const CostumeSetting* Baby::GetBabyCostumeSetting(int costumeId) const {
  const CostumeSetting* priced = Find(settings_.costumes, costumeId);
  return priced ? priced : core().Get<Avatar>().GetCostumeSetting(costumeId);
}

const BabyCostumeSetting* Baby::GetBabyCostumeRow(int costumeId) const {
  return Find(settings_.costumeRows, costumeId);
}

std::span<const int> Baby::GetBabyCostumeList(Sex sex) const {
  const std::vector<int>* ids = Find(settings_.costumesBySex, sex);
  return ids ? *ids : std::span<const int>();
}

// The set catches repeats and the list keeps the order, so both have to change together. A
// repeated id changes neither and returns false.
bool Baby::AddBabyCostume(int costumeId) {
  if (!state().tbBabyCostumeTable.insert(costumeId).second) return false;
  state().tbBabyCostumeList.push_back(costumeId);
  return true;
}

std::span<const int> Baby::DefaultCostume(Sex sex) const {
  const NpcSetting& npc = ChildNpc(core(), sex);
  return core().Get<Npc>().GetNpcCostume(npc.costumeid.value_or(0), npc.sex);
}

std::span<const int> Baby::DefaultAppearance(Sex sex) const {
  const NpcSetting& npc = ChildNpc(core(), sex);
  return core().Get<Npc>().GetNpcAppearance(npc.appearanceid.value_or(0), npc.sex);
}

// Unlocks the pieces too.
void Baby::PutOn(BabyAttrib& wearer, std::span<const int> pieces) {
  // Pieces are added to what is worn, and nothing is taken off. Marking the public profile as
  // changed is left to the callers.
  for (const int piece : pieces) {
    AddBabyCostume(piece);
    if (!Contains(wearer.tbWearing, piece)) wearer.tbWearing.push_back(piece);
  }
}

bool Baby::c2sUnlockBabyCostume(TimeStamp now, int costumeId) {
  // This looks in the children's table alone, without the fallback of GetBabyCostumeSetting, so a
  // costume that has no row for children can't be bought.
  const CostumeSetting* costume = Find(settings_.costumes, costumeId);
  if (!costume || costume->non_buy || core().Get<Me>().GetBabyCostumeStatus(costumeId)) return false;
  // A costume without a sex has no wearer and is refused.
  const BabyAttrib* wearer = costume->sex ? child(*costume->sex) : nullptr;
  if (!wearer || wearer->nLevel < costume->req_baby_lv) return false;
  const std::optional<Spent> spent = PayPrice(core(), {costume->price1, costume->price2}, now);
  if (!spent) return false;

  const Goods goods{GoodsKind::BabyCostume, costumeId};
  GrantGoodsWithNews(core(), goods);
  LogGoodsPurchase(core(), goods, *spent);
  return true;
}

bool Baby::c2sDressUpBaby(const BabyOutfit& outfit) {
  BabyAttrib* wearer = child(outfit.sex);
  if (!wearer || !wearer->bGrowup || Avatar::CompareCostumeList(outfit.wearing, wearer->tbWearing)) return false;

  for (auto piece = outfit.wearing.begin(); piece != outfit.wearing.end(); ++piece) {
    const CostumeSetting* costume = core().Get<Avatar>().GetCostumeSetting(*piece);
    if (!costume || !core().Get<Me>().GetBabyCostumeStatus(*piece) || costume->sex != ChildNpc(core(), outfit.sex).sex)
      return false;
    // Each piece is compared with those before it: for a, b, c that is b with a, then c with a and
    // b. tbWearing is replaced after the loop, so a bad piece leaves the old outfit whole.
    const auto fits = [&](int earlier) { return core().Get<Avatar>().CostumeCompossible(earlier, *piece); };
    if (!std::all_of(outfit.wearing.begin(), piece, fits)) return false;
  }
  wearer->tbWearing = outfit.wearing;
  core().Get<Me>().SetUpdatePublic();
  return true;
}

// The server has the last word on the name, so the price of a paid rename waits in a refund until its answer.
bool Baby::c2sRenameBaby(TimeStamp now, const BabyName& wish) {
  const BabyAttrib* named = child(wish.sex);
  // One request is kept at a time, which is how the server's answer finds its rename without
  // naming it.
  if (!named || wish.name == named->sName || state().tbRenameBabyInfo || !Names::IsShowable(wish.name)) return false;
  const int length = core().codecs.CharNum(wish.name);
  if (length < PLAYER_NAME_MIN_CHARS || length > PLAYER_NAME_MAX_CHARS) return false;

  BabyRenameRequest request{wish.sex, wish.name, now, {}, {}};
  if (named->bRenameFlag) {
    const std::optional<Spent> spent = core().Get<Me>().CostMoney(0, BABY_RENAME_COST_MONEY2);
    if (!spent) return false;
    request.spent = *spent;
    request.nAsyncDropId = core().Get<Me>().AddRefund("baby_rename", *spent);
  }
  state().tbRenameBabyInfo = std::move(request);
  return true;
}

bool Baby::s2cRenameBaby(std::optional<int> error) {
  // The request is cleared before the outcome is looked at, so each path leaves room for a new
  // one, and a second answer finds nothing and returns false.
  const std::optional<BabyRenameRequest> request = std::exchange(state().tbRenameBabyInfo, std::nullopt);
  if (!request) return false;
  if (error) {
    if (request->nAsyncDropId) core().Get<Me>().PickAsyncDrop(*request->nAsyncDropId, "baby_rename");
    return true;
  }

  BabyAttrib* named = child(request->nSex);
  if (!named) return false;
  Record entry{{"name", named->sName}, {"rename", request->sName}};
  if (request->nAsyncDropId) {
    // Calling off the refund makes the payment final. If that fails the name stays as it was, or
    // the player could have both the new name and the money.
    if (!core().Get<Me>().CancelAsyncDrop(*request->nAsyncDropId)) return false;
    core().Get<MoneyHistory>().UpdateSpendingRecord(request->spent, request->tbTime);
    entry.Merge({{"money2", request->spent.money2}, {"money3", request->spent.money3}});
  }
  named->sName = request->sName;
  named->bRenameFlag = true;
  core().RecordLog("rename_baby", std::move(entry));
  return true;
}

}  // namespace perlan::core
