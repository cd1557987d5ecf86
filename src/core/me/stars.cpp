/*
 * Answers questions about the player's stars and changes what they own, working on the star part
 * of the player's record. Lookups by id return pointers into that record, null where there is no
 * entry. Costume ownership is held twice, as a set for quick tests and as a list that keeps the
 * order of arrival, so additions and removals must go through the two methods here that change
 * both. The wedding record is started by one method and its photo frame taken by another, which
 * compares the record with the married star.
 */
#include "core/me/stars.h"

#include "core/avatar/avatar.h"
#include "core/rules.h"
#include "core/star/star.h"
#include "core/whisper/record.h"

namespace perlan::core {
namespace {

// This celebrity's last trouble once failed to give its costume.
constexpr int LOST_COSTUME_STAR = 78;
constexpr int LOST_COSTUME = 100114;

}  // namespace

const std::map<int, StarStatus>& MeStars::GetStarStatus() const { return player().star->tbStarStatus; }

const StarStatus* MeStars::GetStarStatus(int starId) const { return Find(GetStarStatus(), starId); }

const StarStatus* MeStars::GetUnlockedStar(int starId) const {
  const StarStatus* status = GetStarStatus(starId);
  // Null means either that the star has no entry or that it is still locked.
  return status && !status->bLocked ? status : nullptr;
}

std::optional<int> MeStars::GetMarriedStar() const {
  for (const auto& [id, status] : GetStarStatus()) {
    // The map is walked by ascending id, so the lowest married id would win if there were several.
    if (status.bMarried) return id;
  }
  return std::nullopt;
}

bool MeStars::AddStarFavor(int starId, Number amount, TimeStamp now) {
  // The order matters: for a star that can't be dated, AddFavor is not called and the answer is
  // false.
  return core().Get<Star>().IsDatable(starId) && core().Get<Star>().AddFavor(starId, amount, now);
}

const std::vector<int>& MeStars::GetOwnStarCostumeList() const { return player().star->tbStarCostumeList; }

bool MeStars::GetStarCostumeStatus(int costumeId) const {
  return player().star->tbStarCostumeTable.contains(costumeId);
}

std::optional<CostumeSetting> MeStars::GetStarCostumeSettingInfo(int costumeId) const {
  const CostumeSetting* plain = core().Get<Avatar>().GetCostumeSetting(costumeId);
  if (!plain) return std::nullopt;
  // Works on a copy, so that the star prices below don't overwrite the shared costume setting.
  CostumeSetting info = *plain;
  // A costume without a row in the star table keeps its plain prices and conditions.
  if (const StarCostumeSetting* row = core().Get<Star>().GetStarCostumeSetting(costumeId)) {
    info.price1 = row->price1;
    info.price2 = row->price2;
    info.req_lv = row->req_lv;
    info.req_rank = row->req_rank;
    info.req_favor_lv = row->req_favor_lv;
    info.item_count = row->item_count;
    info.fame = row->fame;
    info.non_buy = row->non_buy;
    info.star_exclusive = !row->star_exclusive.empty();
  }
  return info;
}

bool MeStars::AddStarCostume(int costumeId) {
  StarState& stars = *player().star;
  // The insertion itself tells whether the costume is new. A duplicate returns here, before the
  // list could get a second entry.
  if (!stars.tbStarCostumeTable.insert(costumeId).second) return false;
  stars.tbStarCostumeList.push_back(costumeId);
  return true;
}

bool MeStars::RemoveStarCostume(int costumeId) {
  StarState& stars = *player().star;
  return stars.tbStarCostumeTable.erase(costumeId) && std::erase(stars.tbStarCostumeList, costumeId);
}

const std::vector<int>& MeStars::GetTroubleLostCostume() const { return player().star->tbTroubleLostCostume; }

void MeStars::CheckLostCostume() {
  const StarStatus* status = GetStarStatus(LOST_COSTUME_STAR);
  // The ownership test keeps a costume that the player already has from being granted and listed
  // again.
  if (!status || status->nFavorLevel < STAR_MAX_FAVOR_LEVEL || core().Get<Me>().GetCostumeStatus(LOST_COSTUME)) return;
  core().Get<Me>().AddCostume(LOST_COSTUME);
  player().star->tbTroubleLostCostume.push_back(LOST_COSTUME);
}

const WeddingProvenceInfo& MeStars::GetWeddingProvenceInfo() const { return player().star->tbtWeddingProvence; }

void MeStars::SetWeddingProvence() {
  // Replaces the whole record, so bPhotoFrame and the other fields not named here return to their
  // defaults.
  player().star->tbtWeddingProvence = {.nStarId = core().Get<Star>().GetWeddingStar()};
}

bool MeStars::TakeWeddingPhotoFrame() {
  WeddingProvenceInfo& wedding = player().star->tbtWeddingProvence;
  // The record must name a star, and that star must be the married one. Once bPhotoFrame is set, a
  // second call returns false.
  if (wedding.bPhotoFrame || !wedding.nStarId || wedding.nStarId != GetMarriedStar()) return false;
  wedding.bPhotoFrame = true;
  return true;
}

const TextMap<int>& MeStars::GetSendCandyInfo(int itemId) const {
  // Gives the returned reference something that outlives the call when nothing of this item was
  // given.
  static const TextMap<int> none;
  const TextMap<int>* given = Find(player().star->tbSendCandyList, itemId);
  return given ? *given : none;
}

const MessageRecord& MeStars::GetStarMsg() const { return player().message->tbMessage; }

const MessageThread* MeStars::GetStarMsg(int msgId) const { return Find(GetStarMsg().tbMsgList, msgId); }

}  // namespace perlan::core
