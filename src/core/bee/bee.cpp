/*
 * Ties the party club's network traffic to its handlers, keeps the player's own party data across
 * saves, and answers questions about the settings. Register pairs outgoing actions with incoming
 * messages; how a pair is registered decides what is cleared for it, a busy mark or a pending
 * payment. OnLoad and OnSave convert between the state and SavedBee, so a field added to one must
 * be added to the other. The lookups read settings_, which Init fills, and so give nothing useful
 * before it has run.
 */
#include "core/bee/bee.h"

#include "core/rules.h"
#include "core/shared/daily_count.h"

namespace perlan::core {
namespace {

// The state maps account to time, while the save holds a list of these pairs. If an account stood
// twice in the list, the later entry would win on loading.
struct SavedShowMark {
  std::string account;
  TimeStamp time;

  void Describe(auto& io) {
    io.Required("account", account);
    io.Required("time", time);
  }
};

struct SavedBee {
  Number bee_coin = 0;
  std::vector<SavedShowMark> show_list;
  std::optional<TimeStamp> join_time;

  void Describe(auto& io) {
    io.Optional("bee_coin", bee_coin);
    io.Optional("show_list", show_list);
    io.Optional("join_time", join_time);
  }
};

}  // namespace

void Bee::Register(Sync& sync) {
  sync.AddBusyRequest(action::BEE_CHANGE_INFO, message::BEE_CHANGE_INFO);
  sync.AddBusyRequest(action::BEE_LIST, message::BEE_LIST);
  sync.AddBusyRequest(action::BEE_INVITE, message::BEE_INVITE);
  sync.AddBusyRequest(action::BEE_ACCEPT_INVITE, message::BEE_ACCEPT_INVITE);
  sync.AddBusyRequest(action::BEE_AGREE_APPLY, message::BEE_AGREE_APPLY);
  sync.AddBusyRequest(action::BEE_QUIT, message::BEE_QUIT);
  sync.AddBusyRequest(action::BEE_REMARK, message::BEE_REMARK);
  sync.AddBusyRequest(action::BEE_START_GAME, message::BEE_START_GAME);
  sync.AddBusyRequest(action::BEE_ANSWER, message::BEE_ANSWER);

  // The callback keeps its own copy of the action, because the parameter is gone once addMarked
  // returns. It holds the Sync by reference, so that object must outlive its registrations. The
  // busy mark is cleared under the action's name, not the message's.
  const auto addMarked = [&](auto action, auto c2s, auto message, auto s2c) {
    sync.Add(action, this, c2s);
    sync.Add(message, this, s2c, [&sync, action] { sync.s2cRemoveBusy(action.name); });
  };
  addMarked(action::BEE_INFO, &Bee::c2sBeeInfo, message::BEE_INFO, &Bee::s2cBeeInfo);
  addMarked(action::BEE_APPLY, &Bee::c2sBeeApply, message::BEE_APPLY, &Bee::s2cBeeApply);
  addMarked(action::BEE_ENTER, &Bee::c2sBeeEnter, message::BEE_ENTER, &Bee::s2cBeeEnter);
  addMarked(action::BEE_PRAISE, &Bee::c2sBeePraise, message::BEE_PRAISE, &Bee::s2cBeePraise);
  addMarked(action::BEE_GET_GAME_REWARD, &Bee::c2sBeeGetGameReward, message::BEE_GET_GAME_REWARD,
            &Bee::s2cBeeGetGameReward);
  addMarked(action::BEE_GET_ALL_REWARD, &Bee::c2sBeeGetAllReward, message::BEE_GET_ALL_REWARD,
            &Bee::s2cBeeGetAllReward);

  // These three deal with payments, so their callbacks drop the pending record in the state
  // instead of a busy mark. Each callback must reset the record of its own request, or another
  // purchase would lose its payment.
  sync.Add(action::CREATE_BEE, this, &Bee::c2sCreatBee);
  sync.Add(action::BEE_SEND_GIFT, this, &Bee::c2sBeeSendGift);
  sync.Add(action::BEE_BUY_GAME, this, &Bee::c2sBeeBuyGame);
  sync.Add(message::CREATE_BEE, this, &Bee::s2cCreatBee, [this] { state().tbCreatBeeRcd.reset(); });
  sync.Add(message::BEE_SEND_GIFT, this, &Bee::s2cBeeSendGift, [this] { state().tbBeeSendGiftRcd.reset(); });
  sync.Add(message::BEE_BUY_GAME, this, &Bee::s2cBeeBuyGame, [this] { state().tbBeeBuyGameRcd.reset(); });

  sync.Add(action::BEE_SET_SHOW, this, &Bee::c2sBeeSetShow);
  sync.Add(action::BEE_SEND_CHAT, this, &Bee::c2sBeeSendChat);
  sync.Accept(message::BEE_SEND_CHAT);
  sync.Add(message::NOTIFY_BEE_INFO, this, &Bee::s2cNotifyBeeInfo);
}

// The lookups hand out pointers into settings_, so loading again makes the pointers given out
// before unusable.
void Bee::Init() { settings_ = BeeSettings::Load(core()); }

void Bee::OnLoad(const Saved& saved) {
  const auto save = saved.ReadOrEmpty<SavedBee>();
  // The whole of tbBee is replaced, so anything not named here falls back to its default. The
  // assignment yields the stored object, so the loop below fills the state and not a copy.
  BeeInfo& info = state().tbBee = {.nBeeCoin = save.bee_coin, .tbJoinTime = save.join_time};
  for (const SavedShowMark& mark : save.show_list) info.tbShowList[mark.account] = mark.time;
}

Value Bee::OnSave(std::optional<TimeStamp> now) const {
  const BeeInfo& info = state().tbBee;
  SavedBee save{.bee_coin = info.nBeeCoin, .join_time = info.tbJoinTime};
  for (const auto& [account, time] : info.tbShowList) {
    // Without a time every mark is saved; with one, marks from before the current day are left
    // out. The state itself is not changed, so old marks stay in memory until something else
    // removes them.
    if (!now || !IsNewDay(time, *now, Resets::OnLaterDay)) save.show_list.push_back({account, time});
  }
  return Encode(save);
}

const BeeSceneSetting* Bee::GetBeeSceneSetting(std::optional<std::string_view> scene,
                                               std::optional<std::string_view> holdScene) const {
  // One match is enough. When both arguments are given and fit different rows, the earlier row
  // wins, whichever argument it matched.
  return FindIf(settings_.scenes,
                [&](const BeeSceneSetting& row) { return scene == row.scene || holdScene == row.hold_scene; });
}

const BeeTypeSetting* Bee::GetBeeTypeSetting(int id) const { return FindBy(settings_.types, &BeeTypeSetting::id, id); }

const BeeGameSetting* Bee::GetBeeGameSetting(BeeGameType type) const { return Find(settings_.games, type); }

const BeeGameQuestionSetting* Bee::GetBeeGameQuestionSetting(int id) const {
  return FindBy(settings_.questions, &BeeGameQuestionSetting::id, id);
}

// Null means either a game without openings or a count that no opening has.
const BeeOpening* Bee::GetBeeGameBuySetting(BeeGameType type, int buyCount) const {
  const std::vector<BeeOpening>* openings = Find(settings_.openings, type);
  return openings ? FindBy(*openings, &BeeOpening::buy_count, buyCount) : nullptr;
}

std::optional<BeeOpenCount> Bee::GameAbleOpenCount(BeeGameType type, Number hot, int rounds, int purchases) const {
  const std::vector<BeeOpening>* openings = Find(settings_.openings, type);
  if (!openings) return std::nullopt;
  // Rounds already played are taken off first, so the result is negative when more were played
  // than the openings now in reach. With needs of 0, 500 and 1000 hot at 0, 1 and 2 purchases, a
  // party of 600 hot with one purchase and one round played goes from -1 to 1, and needHot is
  // 1000.
  BeeOpenCount count{.available = -rounds};
  for (const BeeOpening& opening : *openings) {
    count.needHot = opening.need_hot;
    // Counting stops at the first opening out of reach, so the order of the rows matters. needHot
    // is set before this test in order to name that opening, even when purchases and not hot are
    // lacking.
    if (hot < opening.need_hot || opening.buy_count > purchases) break;
    ++count.available;
  }
  return count;
}

// Gift number 3 still costs 0 and number 4 costs 10.
Number Bee::GetBeeGiftPrice(int giftNumber) {
  return giftNumber > BEE_SEND_GIFT_FREE_COUNT ? BEE_SEND_GIFT_COST_MONEY2 : 0;
}

// The player's bee must exist before any handler, load or save runs, since it is dereferenced
// here.
BeeState& Bee::state() { return *player().bee; }
const BeeState& Bee::state() const { return *player().bee; }

}  // namespace perlan::core
