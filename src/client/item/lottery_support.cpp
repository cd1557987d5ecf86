/*
 * Loads the star signs, the witch's lines and the exhibits of the fortune-card lottery, sends
 * draws and counts the free ones. A draw is only requested here; its cards come back in a message,
 * which is passed to the lottery screen if that is open, and then the drop is picked so that the
 * draw is credited. The counts are worked out on each call from the core groups and the game's
 * current time, so nothing about them is stored.
 */
#include "client/item/lottery_support.h"

#include <array>
#include <span>

#include "base/error.h"
#include "client/game.h"
#include "client/lottery/windows.h"
#include "client/runtime/client.h"
#include "client/runtime/protocol.h"
#include "client/ui/ui.h"
#include "common/time.h"
#include "core/activity/activity.h"
#include "core/item/item.h"
#include "core/lottery/lottery.h"
#include "core/me/me.h"
#include "core/player/player.h"
#include "core/player/protocol.h"
#include "core/view.h"

namespace perlan::client {
namespace {

constexpr char PICTURE_FOLDER[] = "image/ui/item/";

// The type decides which of the two ids counts, so both are optional in the table.
struct ExhibitionRow {
  int lottery_type = 0;
  int type = 0;
  std::optional<int> costume_id;
  std::optional<int> item_id;

  void Describe(Fields& io) {
    io.Required("lottery_type", lottery_type);
    io.Required("type", type);
    io.Optional("costume_id", costume_id);
    io.Optional("item_id", item_id);
  }
};

struct DescRow {
  int id = 0;
  std::string desc;

  void Describe(Fields& io) {
    io.Required("id", id);
    io.Required("desc", desc);
  }
};

struct WitchRow {
  std::optional<std::string> type;
  std::string content;

  void Describe(Fields& io) {
    io.Optional("type", type);
    io.Required("content", content);
  }
};

}  // namespace

void AstroSign::Describe(Fields& io) {
  io.Required("id", id);
  io.Required("name", name);
  io.Required("pic", pic);
}

// Item overrides this and calls it by name. The handlers capture this object, which must outlive
// the protocol group.
void LotterySupport::Register() {
  game.Get<Protocol>().Add(
      core::message::LOTTERY,
      [this](const core::LotteryReward& card, std::optional<core::AsyncDropId> drop) { OnLottery(card, drop); });
  game.Get<Protocol>().Add(core::message::LOTTERY_TEN_TIMES,
                           [this](const std::vector<core::LotteryReward>& cards,
                                  std::optional<core::AsyncDropId> drop) { OnLotteryTen(cards, drop); });
}

void LotterySupport::Init() {
  LoadSigns();
  LoadWitchDialog();
  LoadExhibitions();
}

// The signs must be in place before the descriptions are read, since each description is matched
// to a sign by id and appended in file order.
void LotterySupport::LoadSigns() {
  signs_ = core.settings.Rows<AstroSign>("/client/item/astro_list.csv");
  for (AstroSign& sign : signs_) sign.pic = PICTURE_FOLDER + sign.pic;
  core.settings.ForEachRow<DescRow>("/client/item/astro_desc.csv", [&](DescRow row, const Place& place) {
    auto sign = std::find_if(signs_.begin(), signs_.end(), [&](const AstroSign& s) { return s.id == row.id; });
    // The line after this one dereferences the sign, so it counts on Fail not returning.
    if (sign == signs_.end()) place.Member("id").Fail("no such sign");
    sign->descList.push_back(core.Get<core::Player>().TransformString(row.desc));
  });
}

// A row with a type is a line for that type, and a later row replaces an earlier one of the same
// type. Rows without a type all join the random pool.
void LotterySupport::LoadWitchDialog() {
  witch_ = {};
  for (WitchRow& row : core.settings.Rows<WitchRow>("/client/item/witch_dialog.csv")) {
    if (row.type) {
      witch_.byType.insert_or_assign(*row.type, std::move(row.content));
    } else {
      witch_.random.push_back(std::move(row.content));
    }
  }
}

void LotterySupport::LoadExhibitions() {
  exhibitions_.clear();
  core.settings.ForEachRow<ExhibitionRow>("/client/item/items_exhibition.csv", [&](ExhibitionRow row, const Place&) {
    // Types outside 1 to 3 are skipped without an error, which also keeps the cast below within
    // the enum.
    if (row.type < TYPE_COSTUME || row.type > TYPE_SPECIAL) return;
    // Only the id that suits the type is looked at: a row of type 2 with a costume_id but no
    // item_id adds nothing.
    const std::optional<int> id = row.type == TYPE_COSTUME ? row.costume_id : row.item_id;
    if (id) exhibitions_[row.lottery_type][static_cast<ExhibitionType>(row.type)].push_back(*id);
  });
}

// The answer tells only whether the request was accepted; the card itself comes to OnLottery.
bool LotterySupport::Lottery(int type, int astro) {
  return game.Get<Client>().PostSync(core::action::LOTTERY, {.type = type, .astro = astro}, Send::Now);
}

bool LotterySupport::LotteryTen(int type, int astro) {
  return game.Get<Client>().PostSync(core::action::LOTTERY_TEN_TIMES, {.type = type, .astro = astro}, Send::Now);
}

// The lottery screen shows the cards from the message itself; the draw is credited by the pick on both sides, at once,
// so that the screen's counters show the result while the cards play.
void LotterySupport::OnLottery(const core::LotteryReward& card, std::optional<core::AsyncDropId> drop) {
  const auto screen = game.Get<Ui>().FindOpenWindow(UI_LUCKYCARD);
  if (screen) screen->DoShuffleCards(card);
  if (drop) game.Get<Client>().PostSync(core::action::PICK_ASYNC_DROP, {*drop, "lottery"});
  // With no screen to play the cards, the waiting state is ended here. The pick above is posted
  // either way, so the draw is credited even if the player has left the screen.
  if (!screen) game.Get<Ui>().CloseWaiting();
}

void LotterySupport::OnLotteryTen(const std::vector<core::LotteryReward>& cards,
                                  std::optional<core::AsyncDropId> drop) {
  const auto screen = game.Get<Ui>().FindOpenWindow(UI_LUCKYCARD);
  // Takes the same steps as a single draw: cards to the screen, then the pick, then the end of
  // waiting if no screen is open.
  if (screen) screen->DoCircleTenCard(cards);
  if (drop) game.Get<Client>().PostSync(core::action::PICK_ASYNC_DROP, {*drop, "lottery_ten_times"});
  if (!screen) game.Get<Ui>().CloseWaiting();
}

// A page covers two types, low and high, but its time limit is looked up by the low one for both.
// A type on no page counts as inactive.
bool LotterySupport::CheckLotteryTypeIsActive(int type) const {
  for (const core::LuckTypeEntry& page : core::LUCK_TYPE_LIST) {
    if (page.low != type && page.high != type) continue;
    return !page.time_limit || core.Get<core::Activity>().CheckLotteryTypeIsActive(game.Now(), page.low).has_value();
  }
  return false;
}

// Each inventory entry is asked about once whatever its count, so holding five of one rare item
// adds no more than holding one.
RareItemCount LotterySupport::GetRareItemCount(int type) const {
  RareItemCount count;
  for (int costume : core.Get<core::Me>().GetCostumeList())
    count.collected += core.Get<core::Lottery>().IsRareCostume(type, costume);
  for (const core::InventoryEntry& entry : core.Get<core::Item>().GetInventory())
    count.collected += core.Get<core::Lottery>().IsRareItem(type, entry.nId);
  count.total = Count(core.Get<core::Lottery>().GetRareCostumeList(type)) +
                Count(core.Get<core::Lottery>().GetRareItemList(type));
  return count;
}

// Adds up two kinds of free draw per lottery type: one that is free by time, and those earned by
// progress. For the cash and Money2 types, progress adds at most one.
int LotterySupport::GetLuckyCardCount() const {
  const TimeStamp now = game.Now();
  const auto progress = [&](int type) {
    const core::LotteryStatus* status = core.Get<core::Lottery>().GetLotteryStatus(type);
    return status ? status->nProgress : 0;
  };
  const auto timesFree = [&](int type) {
    const core::LotterySetting* setting = core.Get<core::Lottery>().GetLotterySetting(type);
    return setting ? setting->times_free : 0;
  };
  int count = 0;
  if (const core::LotterySetting* cash = core.Get<core::Lottery>().GetLotterySetting(core::LOTTERY_TYPE_MONEY1)) {
    if (core.Get<core::Lottery>().IsFreeByTime(core::LOTTERY_TYPE_MONEY1, now)) ++count;
    if (progress(core::LOTTERY_TYPE_MONEY1) >= cash->times_free) ++count;
  }
  if (core.Get<core::Lottery>().GetLotterySetting(core::LOTTERY_TYPE_MONEY2)) {
    if (core.Get<core::Lottery>().IsFreeByTime(core::LOTTERY_TYPE_MONEY2, now)) ++count;
    if (progress(core::LOTTERY_TYPE_MONEY2) >= timesFree(core::LOTTERY_TYPE_MONEY2)) ++count;
  }
  // The classic page's draws are counted above.
  for (const core::LuckTypeEntry& page : std::span(core::LUCK_TYPE_LIST).subspan(1)) {
    if (!CheckLotteryTypeIsActive(page.low)) continue;
    if (core.Get<core::Lottery>().IsFreeByTime(page.low, now)) ++count;
    const int times = timesFree(page.low);
    // Each full set of draws earns one: progress 25 with 10 needed adds 2. A missing setting gives
    // 0 times, and the check keeps that from becoming a division by zero.
    if (times > 0) count += progress(page.low) / times;
  }
  return count;
}

}  // namespace perlan::client
