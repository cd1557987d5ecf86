/*
 * Decides which costumes suit a star, sells them to the player and changes what a star has on. A
 * costume is owned once by the player and not by one star, so a single purchase serves each star
 * that it fits. Buying checks the player's level, rank and money, while dressing checks ownership,
 * fit and the star's favour.
 */
#include "core/avatar/avatar.h"
#include "core/garden/garden.h"
#include "core/money_history/money_history.h"
#include "core/news/record.h"
#include "core/npc/npc.h"
#include "core/rules.h"
#include "core/star/star.h"

namespace perlan::core {

const StarCostumeSetting* Star::GetStarCostumeSetting(int costumeId) const {
  return Find(settings_.costumes, costumeId);
}

// An unknown star gets an empty list. The result keeps the order of costumeOrder, which the loader
// sorts by the favour needed.
std::vector<int> Star::GetStarCostumeList(int starId) const {
  std::vector<int> fitting;
  if (!GetStarSetting(starId)) return fitting;
  for (int id : settings_.costumeOrder) {
    if (Fits(settings_.costumes.at(id), starId)) fitting.push_back(id);
  }
  return fitting;
}

// An empty star_exclusive set leaves the costume open to every star of the right sex. The sex
// comes from the costume catalogue, as the star's own costume table has no such column.
bool Star::Fits(const StarCostumeSetting& costume, int starId) const {
  if (!costume.star_exclusive.empty() && !costume.star_exclusive.contains(starId)) return false;
  const CostumeSetting* piece = core().Get<Avatar>().GetCostumeSetting(costume.id);
  return piece && piece->sex == GetStarNpc(starId).sex;
}

// The pieces are also added to the player's star costumes; otherwise CanPutOn would refuse them
// once they had been taken off.
void Star::WearDefaultOutfit(StarStatus& status) {
  const NpcSetting& npc = GetStarNpc(status.nStarId);
  status.tbWearing.clear();
  if (npc.costumeid) Append(status.tbWearing, core().Get<Npc>().GetNpcCostume(*npc.costumeid, npc.sex));
  for (int id : status.tbWearing) core().Get<Me>().AddStarCostume(id);
}

bool Star::c2sUnlockStarCostume(TimeStamp now, int costumeId) {
  const StarCostumeSetting* costume = GetStarCostumeSetting(costumeId);
  if (!costume || costume->non_buy || core().Get<Me>().GetStarCostumeStatus(costumeId)) return false;
  const BaseAttrib& base = core().Get<Me>().GetBaseAttrib();
  if (base.nLevel < costume->req_lv || base.nRank < costume->req_rank) return false;
  // Paying is the last step that can fail, so a refused purchase costs nothing.
  const std::optional<Spent> spent = core().Get<Me>().CostMoney(costume->price1, costume->price2, now);
  if (!spent) return false;

  core().Get<MoneyHistory>().UpdateSpendingRecord(*spent, now);
  core().Get<Me>().AddStarCostume(costumeId);
  core().Get<Me>().AddCostumeNews(costumeId, NEWS_COSTUME, /*isBabyCostume=*/false, /*isStarCostume=*/true);
  core().RecordLog("unlock_star_costume", {{"costume", costumeId},
                                           {"money1", spent->money1},
                                           {"money2", spent->money2},
                                           {"money3", spent->money3},
                                           {"fame", costume->fame}});
  return true;
}

// What a star wears it may keep after a divorce has lowered its favour.
bool Star::CanPutOn(const StarStatus& status, int costumeId) const {
  const StarCostumeSetting* costume = GetStarCostumeSetting(costumeId);
  if (!costume || !core().Get<Me>().GetStarCostumeStatus(costumeId) || !Fits(*costume, status.nStarId)) return false;
  // After a divorce at level 4, a worn piece that needs level 5 may stay on. Once an outfit
  // without it is set, it is refused until level 5 is reached again.
  return status.nFavorLevel >= costume->req_favor_lv || Contains(status.tbWearing, costumeId);
}

bool Star::c2sDressUpStar(TimeStamp now, const StarOutfit& outfit) {
  StarStatus* status = Find(state().tbStarStatus, outfit.star);
  if (!status || status->bLocked || GetStarSetting(outfit.star)->special) return false;
  const std::vector<int>& wearing = outfit.wearing;
  if (Avatar::CompareCostumeList(wearing, status->tbWearing)) return false;
  // Each piece is tested against those before it, which covers each pair once: for A, B, C the
  // pairs are A-B, A-C and B-C. The first piece has none before it and passes that test.
  for (auto piece = wearing.begin(); piece != wearing.end(); ++piece) {
    const auto goesWith = [&](int earlier) { return core().Get<Avatar>().CostumeCompossible(earlier, *piece); };
    if (!CanPutOn(*status, *piece) || !std::all_of(wearing.begin(), piece, goesWith)) return false;
  }

  // Written only after the whole outfit has passed, because CanPutOn compares with the old outfit
  // during the loop.
  status->tbWearing = wearing;
  if (core().Get<Garden>().GetFollowStar(now) == outfit.star) core().Get<Me>().SetUpdatePublic();
  return true;
}

}  // namespace perlan::core
