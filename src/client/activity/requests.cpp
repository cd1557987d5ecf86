// The activity requests that wait for the server, and their answers.
#include "client/activity/activity.h"
#include "client/activity/jigsaw/screens.h"
#include "client/activity/pages/page_kit.h"
#include "client/activity/pages/screens.h"
#include "client/activity/ui/screens.h"
#include "client/activity/windows.h"
#include "client/game.h"
#include "client/lottery/windows.h"
#include "client/relation/relation.h"
#include "client/reward/windows.h"
#include "client/runtime/protocol.h"
#include "client/scene/scene.h"
#include "client/ui/constants.h"
#include "client/ui/ui.h"
#include "common/time.h"
#include "core/activity/activity.h"
#include "core/daily_reward/daily_reward.h"
#include "core/draw/protocol.h"
#include "core/guide/constants.h"
#include "core/jigsaw/protocol.h"
#include "core/me/me.h"
#include "core/player/protocol.h"
#include "core/scene_effect/scene_effect.h"
#include "core/view.h"
#include "core/vip/vip.h"

namespace perlan::client {

// Posts the activity requests and takes in their answers. Register ties each answer message to its
// handler, next to the main-UI steps, windows, idle checks and festival bubbles. A request method
// returns whether the post was accepted. Those that make the player wait raise the waiting only
// after that, and their handlers lower it before looking at the answer. Handlers then pass the
// result to a window only if it is still open. The ladder and the boutique list are also kept in
// members, which a new request empties so that an old answer cannot pass for the new one.
void AddFestivalBubbles(Game& game);
namespace {

// For this long a second GetBoutiqueItem counts as waiting for the first. The comparison is
// strict, so at exactly 10 seconds a new request may go out.
constexpr Number BOUTIQUE_ANSWER_SECONDS = 10;

}  // namespace

// The steps, checks and handlers all keep this object's address, so it has to stay alive for as
// long as the Ui, the Scene and the Protocol can call them.
void Activity::Register() {
  // The guide step is compared when the step runs, not at registration, so a player who gets past
  // the threshold later needs no second registration.
  game.Get<Ui>().AddMainUiStep(MainUiStep::DailyPopUps, [this](int guideStep) {
    if (guideStep >= core::GUIDE_FEMALE_DAILYREWARD) ShowDailyWindows();
  });
  game.Get<Ui>().AddMainUiStep(MainUiStep::EventHub, [this](int guideStep) {
    if (guideStep >= GUIDE_FEMALE_ACTIVITY) AutoShowActivityUi();
  });
  RegisterJigsawScreens(game.Get<Ui>());
  RegisterEventPageWindows(game.Get<Ui>());
  RegisterActivityWindows(game.Get<Ui>());
  game.Get<Protocol>().Add(core::message::SYNC_EVENT, this, &Activity::OnSyncEvent);
  AddFestivalBubbles(game);
  game.Get<Scene>().AddIdleCheck(IdleCheck::VIP_RIGHT_ITEM, [this] { CheckVipRightItem(); });
  game.Get<Scene>().AddIdleCheck(IdleCheck::UPGRADE, [this] { CheckUpGrade(); });
  game.Get<Protocol>().Add(core::message::PRESENT_CODE, this, &Activity::OnPresentCode);
  game.Get<Protocol>().Add(core::message::LOTTERY_QUERY_LADDER, this, &Activity::OnQueryLotteryLadder);
  game.Get<Protocol>().Add(core::message::GET_BOUTIQUE_ITEM, this, &Activity::OnGetBoutiqueItem);
  game.Get<Protocol>().Add(core::message::REFRESH_BOUTIQUE_ITEM, this, &Activity::OnRefreshBoutiqueItem);
  game.Get<Protocol>().Add(core::message::CIRCLE_DRAW, this, &Activity::OnCircleDraw);
  game.Get<Protocol>().Add(core::message::JIGSAW, this, &Activity::OnJigsaw);
  game.Get<Protocol>().Add(core::message::GET_DISCOUNT_BUY, this, &Activity::OnGetDiscountBuy);
  game.Get<Protocol>().Add(core::message::RANDOM_BUY, this, &Activity::OnRandomBuy);
  game.Get<Protocol>().Add(core::message::COST_LUCKY, this, &Activity::OnCostLucky);
  game.Get<Protocol>().Add(core::message::LUCKY_CAT, this, &Activity::OnLuckyCat);
  game.Get<Protocol>().Add(core::message::BUY_SCENE_EFFECT, this, &Activity::OnBuySceneEffect);
}

// The false it returns lets a request tell the player and report its failure in one statement.
// Requests that return a plain false instead, such as GetDiscountBuy, leave the telling to their
// caller.
bool Activity::Refused() {
  game.Get<Ui>().Notice("提示", "操作失败，请重试！");
  return false;
}

// True means only that the post was accepted. Whether the code was good is learnt in
// OnPresentCode.
bool Activity::ExchangePresent(const std::string& code) {
  return static_cast<bool>(game.Get<Client>().PostSync(core::action::PRESENT_CODE, code, Send::Now));
}

void Activity::OnPresentCode(const core::PresentCodeResult& result) {
  game.Get<Ui>().CloseWaiting();
  std::string text;
  switch (result) {
    case core::PRESENT_EXCAHNGE_SUCCESS:
      text = "恭喜您兑换成功，请到邮箱内收取奖励！";
      // Only success closes the entry window. After a failure it stays, so that the player can
      // correct the code and try again.
      game.Get<Ui>().CloseWindow(UI_PRESENTCODE);
      break;
    case core::PRESENT_EXCAHNGE_CODE_NOT_FOUND:
      text = "兑换失败，您输入的兑换码错误，请重新输入！";
      break;
    case core::PRESENT_EXCAHNGE_INVALID_CODE:
      text = "兑换失败，您输入的兑换码已经使用过，请重新输入！";
      break;
    case core::PRESENT_EXCHANGE_EXCEED_LIMIT:
      text = "兑换失败，您输入的兑换码已经超过使用次数，请重新输入！";
      break;
    case core::PRESENT_EXCHANGE_SERVER_ERROR:
      text = "兑换失败，请确认兑换码后重新输入！";
      break;
    default:
      // A result that has no case above still gives the player something to quote: a value of 9
      // ends the text with 错误码：9。
      text = Format("系统异常，请稍候再试！错误码：%d。", static_cast<int>(result));
  }
  game.Get<Ui>().Notice("兑换码", text);
}

bool Activity::QueryLotteryLadder(int lotteryType) {
  if (!game.Get<Client>().PostSync(core::action::LOTTERY_QUERY_LADDER, lotteryType, Send::Now)) return false;
  // Emptied only once the post is accepted, so a failed request leaves the ladder from before in
  // place.
  ladder_.reset();
  return true;
}

void Activity::OnQueryLotteryLadder(const std::optional<core::LotteryLadderInfo>& ladder) {
  // An empty answer stores nothing, and ladder_ then stays as the request left it.
  if (ladder) ladder_ = *ladder;
}

// A renewal asked for again before its answer came would be refused by the server, whose list is renewed already:
// while a list is on its way, or the free renewal was asked for within the time an answer may take, the list is
// awaited instead.
bool Activity::GetBoutiqueItem() {
  const TimeStamp now = game.Now();
  // True here says that a list is on its way, not that this call posted anything.
  if (core.Get<core::Activity>().AwaitsBoutiqueFill()) return true;
  // Asked at second 100, a call at 109 returns true without posting, while one at 110 posts again.
  if (boutiqueAsked_ && Time::CalcTimeStampDiff(now, *boutiqueAsked_) < BOUTIQUE_ANSWER_SECONDS) return true;
  if (!game.Get<Client>().PostSync(core::action::GET_BOUTIQUE_ITEM, Send::Now)) return false;
  // Noted only after an accepted post; a failed one may thus be tried again at once.
  boutiqueAsked_ = now;
  boutique_.reset();
  return true;
}

// Leaves boutiqueAsked_ alone, so a refresh neither starts the waiting time of GetBoutiqueItem nor
// is held back by it.
bool Activity::RefreshBoutiqueItem() {
  if (!game.Get<Client>().PostSync(core::action::REFRESH_BOUTIQUE_ITEM, Send::Now)) return false;
  boutique_.reset();
  return true;
}

void Activity::OnGetBoutiqueItem(const std::optional<core::BoutiqueRecord>& boutique) {
  // Cleared for an empty answer too, so that the next request need not sit out the rest of the ten
  // seconds.
  boutiqueAsked_.reset();
  if (!boutique) return;
  boutique_ = *boutique;
  // The list is stored before the page is looked for: it is kept even if the player has closed the
  // page meanwhile, and an open page redraws after the new list is in place.
  if (const auto page = game.Get<Ui>().FindOpenWindow(UI_EVENTVIEW14)) page->UpdateBoutique();
}

void Activity::OnRefreshBoutiqueItem(const std::optional<core::BoutiqueRecord>& boutique) {
  // A failed refresh stores no list and does not redraw the page; the notice is all that happens.
  if (!boutique) return game.Get<Ui>().Notice("精品商店", "刷新失败！");
  boutique_ = *boutique;
  game.Get<Ui>().Notice("精品商店", "刷新成功！");
  if (const auto page = game.Get<Ui>().FindOpenWindow(UI_EVENTVIEW14)) page->UpdateBoutique();
}

bool Activity::CircleDraw(const core::CircleDrawOrder& order) {
  if (!game.Get<Client>().PostSync(core::action::CIRCLE_DRAW, order, Send::Now)) return Refused();
  // Raised only after an accepted post, because it is the answer's handler that lowers it. Raised
  // before a refusal, it would have no answer to end it.
  game.Get<Ui>().ShowWaiting();
  return true;
}

void Activity::OnCircleDraw(const core::CircleDrawAnswer& answer) {
  game.Get<Ui>().CloseWaiting();
  // An answer without a reward only ends the waiting.
  if (!answer.reward) return;
  if (const auto draw = game.Get<Ui>().FindOpenWindow(UI_CIRCLE_DRAW)) draw->ShowReward(*answer.reward);
}

bool Activity::Jigsaw(const core::JigsawEventRecord& record) {
  if (!game.Get<Client>().PostSync(core::action::JIGSAW, record, Send::Now)) return Refused();
  game.Get<Ui>().ShowWaiting();
  return true;
}

// The reward is shown only where the rule granted it.
void Activity::OnJigsaw(const core::JigsawAnswer& answer, bool accepted) {
  game.Get<Ui>().CloseWaiting();
  if (!accepted || !answer.rewardId) return;
  if (const auto jigsaw = game.Get<Ui>().FindOpenWindow(UI_JIGSAW)) jigsaw->ShowReward(*answer.rewardId);
}

// Raises no waiting, as Register adds no handler for this action that could lower it. The piece
// travels in the order's cost_id.
bool Activity::UpdatePuzzle(int eventId, int pos, int pieceId) {
  const core::PuzzleOrder order{.id = eventId, .pos = pos, .cost_id = pieceId};
  return game.Get<Client>().PostSync(core::action::JIGSAW_UPDATE_PUZZLE, order, Send::Now) ? true : Refused();
}

bool Activity::JigsawTableChange(const core::JigsawEventRecord& record) {
  return game.Get<Client>().PostSync(core::action::JIGSAW_TABLE_CHANGE, record, Send::Now) ? true : Refused();
}

bool Activity::GetDiscountBuy(int eventId) {
  if (!game.Get<Client>().PostSync(core::action::GET_DISCOUNT_BUY, {.id = eventId}, Send::Now)) return false;
  game.Get<Ui>().ShowWaiting();
  return true;
}

// The box names the discount as 0.8 reads 8 and 0.85 reads 85.
void Activity::OnGetDiscountBuy(const core::DiscountRoll& roll) {
  game.Get<Ui>().CloseWaiting();
  if (roll.discount)
    game.Get<Ui>().Notice("专属折扣", Text("恭喜你获得", DiscountFigure(*roll.discount), "折的专属折扣"));
  // Runs without a discount in the roll as well, so the page redraws after each answer.
  if (const auto page = game.Get<Ui>().FindOpenWindow(UI_EVENTVIEW11)) page->RefreshDiscount();
}

bool Activity::RandomBuy(int eventId, int index) {
  if (!game.Get<Client>().PostSync(core::action::RANDOM_BUY, {.id = eventId, .index = index}, Send::Now)) return false;
  game.Get<Ui>().ShowWaiting();
  return true;
}

// The gate before a reward is shown: a failed drop returns false without posting, and a refused
// post returns false too. The callers choose by send when the pick-up goes out.
bool Activity::PickAsyncDrop(Outcome<core::AsyncDropId> drop, std::string_view name, Send send) {
  if (!drop) return false;
  return static_cast<bool>(
      game.Get<Client>().PostSync(core::action::PICK_ASYNC_DROP, {.id = *drop, .name = std::string(name)}, send));
}

void Activity::OnRandomBuy(const core::RandomBuyAnswer& answer, Outcome<core::AsyncDropId> drop) {
  game.Get<Ui>().CloseWaiting();
  // The pick-up stands first in the condition on purpose. It is posted even where the status is
  // not success; with the operands swapped, the short circuit would leave such a drop unclaimed.
  if (!PickAsyncDrop(drop, "random_buy", Send::Now) || answer.status != core::MSG_STATUS_SUCCESS) return;
  game.Get<Ui>().OpenWindow(UI_RECVREWARD, {.tbReward = {.nCostumeId = answer.info.costume_id,
                                                         .nItemId = answer.info.item_id,
                                                         .nItemCount = answer.info.item_count}});
  if (const auto page = game.Get<Ui>().FindOpenWindow(UI_EVENTVIEW18)) page->refreshPage();
  if (const auto hub = game.Get<Ui>().FindOpenWindow(UI_ACTIVITY)) hub->ReloadEvent();
}

bool Activity::CostLucky(const core::CostLuckyOrder& order) {
  if (!game.Get<Client>().PostSync(core::action::COST_LUCKY, order, Send::Now)) return Refused();
  game.Get<Ui>().ShowWaiting();
  return true;
}

void Activity::OnCostLucky(const core::CostLuckyAnswer& answer, Outcome<core::AsyncDropId> drop) {
  game.Get<Ui>().CloseWaiting();
  // As in OnRandomBuy, the drop is picked up before the reward is tested, so an answer without a
  // reward still claims its drop.
  if (!PickAsyncDrop(drop, "cost_lucky", Send::Later) || !answer.reward) return;
  if (const auto draw = game.Get<Ui>().FindOpenWindow(UI_COST_LUCKY)) draw->ShowReward(*answer.reward);
}

bool Activity::LuckyCat(const core::LuckyCatOrder& order) {
  if (!game.Get<Client>().PostSync(core::action::LUCKY_CAT, order, Send::Now)) return Refused();
  game.Get<Ui>().ShowWaiting();
  return true;
}

void Activity::OnLuckyCat(const core::LuckyCatAnswer& answer, Outcome<core::AsyncDropId> drop) {
  game.Get<Ui>().CloseWaiting();
  // Both the pick-up and an amount are needed. Without either, no reward window opens and the
  // cat's money display is not updated.
  if (!PickAsyncDrop(drop, "lucky_cat", Send::Later) || !answer.reward_money2) return;
  game.Get<Ui>().OpenWindow(UI_RECVREWARD, {.tbReward = {.nMoney2 = *answer.reward_money2}});
  if (const auto cat = game.Get<Ui>().FindOpenWindow(UI_LUCKY_CAT)) cat->UpdateMoneyShow();
}

void Activity::OnBuySceneEffect(const core::SceneEffectAnswer& answer) {
  // The shop closes itself once it has sold, without a word to the page that sent the player there: the hub's
  // entries are built again, so that a time-limited reward for the effect offers itself at once.
  if (!answer.is_friend) {
    if (const auto hub = game.Get<Ui>().FindOpenWindow(UI_ACTIVITY)) hub->ReloadEvent();
    return;
  }
  const core::SceneEffectSetting* effect = core.Get<core::SceneEffect>().GetSceneEffectSetting(answer.id);
  // Only a gift to a friend gets this far. An effect that is unknown or adds no friend points ends
  // without a notice; one worth 5 points names the friend and 5点.
  if (!effect || effect->friend_point <= 0) return;
  game.Get<Ui>().Notice(
      "提示", Text("增加了与“", game.Get<Relation>().GetFriendRemark(answer.account, answer.recv_name), "”的亲密度",
                   effect->friend_point, "点"));
}

// Lists the packs in the order of the settings. A claimed pack of level 0 drops out, while other
// claimed packs stay and are marked. With packs 0, 1 and 2 and levels 0 and 1 claimed, the list
// holds 1 as rewarded and 2 as open.
std::vector<VipAct> Activity::GetVipActList() const {
  const std::set<int>& claimed = core.Get<core::Me>().GetActivityInfo().tbVipPack;
  std::vector<VipAct> list;
  for (const auto& [level, pack] : core.Get<core::Vip>().GetVipPackSetting()) {
    const bool rewarded = claimed.contains(level);
    if (level == 0 && rewarded) continue;
    list.push_back({.nVipLevel = level,
                    .nMoney1 = pack.reward_money1,
                    .nMoney2 = pack.reward_money2,
                    .nEnergy = pack.reward_energy,
                    .nPetId = pack.pet_id,
                    .nCostumeId = pack.costume_id,
                    .sDesc = pack.desc,
                    .bRewarded = rewarded});
  }
  return list;
}

std::optional<std::string> Activity::GetBook() {
  // The first answer is kept and later calls return it while book_ is set, so the title does not
  // change from one drawing to the next.
  if (!book_) book_ = core.Get<core::DailyReward>().GetBook();
  return *book_;
}

}  // namespace perlan::client
