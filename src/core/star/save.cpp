/*
 * Turns the star record into its saved form and back, and accepts several older forms. Loading
 * handles the costumes first, then the stars, then the candy counts and the wedding. Values that
 * follow from the settings are worked out again on loading and not trusted from the save.
 */
#include "core/avatar/record.h"
#include "core/rules.h"
#include "core/star/star.h"

namespace perlan::core {
namespace {

// Star costumes that were once handed out as the player's own.
constexpr std::array STRAY_STAR_COSTUMES{510025, 520054, 534054, 545059, 551015, 564011, 594015};

// nMaxFavor is left out of the saved fields, so OnLoad has to restore it through SetFavorLevel.
// The range check guards that lookup: level 0 or 8 is rejected.
struct SavedStar {
  StarStatus status;
  std::optional<std::vector<int>> wearing;  // absent in saves from before stars could be dressed

  void Describe(Fields& io) {
    io.Required("id", status.nStarId);
    io.Flag("locked", status.bLocked);
    io.Optional("favor", status.nFavor);
    io.Optional("favor_lv", status.nFavorLevel);
    io.Optional("active_time", status.tbActiveTime);
    io.Optional("check", status.tbCheck);
    io.Flag("married", status.bMarried);
    io.Optional("care", status.tbCareTime);
    io.Optional("wearing", wearing);
    io.Check(status.nFavorLevel >= 1 && status.nFavorLevel <= STAR_MAX_FAVOR_LEVEL, "favor_lv", "out of range");
  }
};

struct SavedCandy {
  std::string account;
  int count = 0;

  void Describe(Fields& io) {
    io.Required("account", account);
    io.Required("count", count);
  }
};

struct SavedCandyList {
  int id = 0;
  std::vector<SavedCandy> accounts;

  void Describe(Fields& io) {
    io.Required("id", id);
    io.Optional("account_list", accounts);
  }
};

// Older saves kept the candy counts inside the wedding, for one item only. oldCandyList is there
// to read them; OnSave leaves it empty and writes the counts by item.
struct SavedWedding {
  WeddingProvenceInfo info;
  std::optional<std::vector<SavedCandy>> oldCandyList;

  void Describe(Fields& io) {
    info.Describe(io);
    io.Optional("send_candy_list", oldCandyList);
  }
};

struct SavedStars {
  std::vector<SavedStar> list;
  std::vector<int> costume;
  std::vector<SavedCandyList> candy;
  SavedWedding wedding;

  void Describe(Fields& io) {
    io.Sparse("list", list);
    io.Sparse("costume", costume);
    io.Optional("send_candy_list", candy);
    io.Sparse("wedding_provence", wedding);
  }
};

// The oldest saves hold nothing but the list.
SavedStars ReadAnyForm(const Saved& saved) {
  if (saved.value.AsList()) return {.list = saved.ReadOrEmpty<std::vector<SavedStar>>()};
  return saved.ReadOrEmpty<SavedStars>();
}

// If an account appears twice, its last row counts.
TextMap<int> ByAccount(const std::vector<SavedCandy>& rows) {
  TextMap<int> counts;
  for (const SavedCandy& row : rows) counts[row.account] = row.count;
  return counts;
}

}  // namespace

// A null save leaves the state as it was.
void Star::OnLoad(const Saved& saved) {
  if (saved.value.IsNull()) return;
  const SavedStars stars = ReadAnyForm(saved);
  for (int id : stars.costume) core().Get<Me>().AddStarCostume(id);
  ReclaimStarCostumes();

  for (const SavedStar& row : stars.list) {
    // A star that IsDatable rejects is not put into the state, and so is missing from the next
    // save too.
    if (!IsDatable(row.status.nStarId)) continue;
    StarStatus& status = state().tbStarStatus[row.status.nStarId] = row.status;
    // The threshold comes from the present settings, which may differ from those at the time of
    // saving. Favour 120 under a threshold that is now 100 is cut to 100, and at the top level to
    // 0.
    SetFavorLevel(status, status.nFavorLevel);
    status.nFavor = std::min(status.nFavor, status.nMaxFavor);
    // An empty list and an absent one differ: the first is a star with nothing on and stays so,
    // the second gets the default outfit if the star is unlocked.
    if (row.wearing) {
      status.tbWearing = *row.wearing;
    } else if (!status.bLocked) {
      WearDefaultOutfit(status);
    }
  }

  for (const SavedCandyList& row : stars.candy) state().tbSendCandyList[row.id] = ByAccount(row.accounts);
  state().tbtWeddingProvence = stars.wedding.info;
  // Comes after the counts by item and replaces the entry for the candy to give away.
  if (const auto& old = stars.wedding.oldCandyList) state().tbSendCandyList[WEDDING_CANDY_ITEM_ID] = ByAccount(*old);
}

Value Star::OnSave(std::optional<TimeStamp>) const {
  SavedStars stars{.costume = state().tbStarCostumeList, .wedding = {state().tbtWeddingProvence}};
  for (const auto& [id, status] : state().tbStarStatus) {
    SavedStar& row = stars.list.emplace_back(SavedStar{status});
    // An unlocked star's empty outfit must be written, or the next load would dress it again. A
    // locked star with nothing on can go without, since loading gives it no default.
    if (!status.bLocked || !status.tbWearing.empty()) row.wearing = status.tbWearing;
  }
  for (const auto& [itemId, counts] : state().tbSendCandyList) {
    SavedCandyList& row = stars.candy.emplace_back(SavedCandyList{itemId});
    for (const auto& [account, count] : counts) row.accounts.push_back({account, count});
  }
  return Encode(stars);
}

// Moves the listed costumes from the player's wardrobe to the star costumes. It works on the
// avatar state, which must therefore be in place first. The erase tells whether the player had the
// piece; if so, the wardrobe's list and its likes must lose it too, to agree with the status
// table.
void Star::ReclaimStarCostumes() {
  AvatarState& wardrobe = *player().avatar;
  for (int id : STRAY_STAR_COSTUMES) {
    if (!wardrobe.tbCostumeStatus.erase(id)) continue;
    core().Get<Me>().AddStarCostume(id);
    std::erase(wardrobe.tbCostumeList, id);
    wardrobe.tbLikeCostumeList.erase(id);
  }
}

}  // namespace perlan::core
