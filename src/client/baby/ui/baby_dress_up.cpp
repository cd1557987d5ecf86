/*
 * Lets the player try pieces on a child, pay for them and leave in the result. OpenFor must come
 * first: it stores the arguments, the texts and a copy of the child that the other methods read,
 * and StartWith then begins the fitting. The leaving buttons share one path: LeaveBy settles the
 * bill, BuyAndLeave buys, checks and saves, and FollowUp opens what comes next once the screen is
 * closed. OriginalCostume holds the last saved outfit, against which Save decides whether anything
 * has to be sent.
 */
#include "client/baby/ui/baby_dress_up.h"

#include "client/avatar/windows.h"
#include "client/baby/baby.h"
#include "client/estimate/estimate.h"
#include "client/npc/painters.h"
#include "client/player/player.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/task_guide/task_guide.h"
#include "client/ui/screen.h"
#include "client/ui/windows.h"
#include "core/avatar/avatar.h"
#include "core/baby/baby.h"
#include "core/me/babies.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Where the two buttons go when a shoot or the bestie photo takes the room of the others.
constexpr Point TWIN_BUTTON_ASIDE{0.82, 0.1};
constexpr Point RECOVER_BUTTON_ASIDE{0.92, 0.1};

}  // namespace

// Returns false when there is no record of the child, by which time the arguments and texts are
// already stored but NowBaby and OriginalCostume are not.
bool BabyDressUp::OpenFor(const BabyAvatarArgs& args, Texts texts) {
  args_ = args;
  texts_ = std::move(texts);
  DoEstimate = args.bEstimate;
  UseType = args.nType;
  PlayerWearing = args.tbPlayerWearing;
  LastUi = args.sUi;
  CallbackFn = args.fnCallback;
  const core::BabyAttrib* child = core.Get<core::Me>().GetBabyBaseAttrib(args.nSex);
  if (!child) return false;
  // A copy, so the level that the locks compare with stays the one at opening.
  NowBaby = *child;
  OtherSex = args.nSex == core::PLAYER_FEMALE ? core::PLAYER_MALE : core::PLAYER_FEMALE;

  const core::BabyAttrib* other = core.Get<core::Me>().GetBabyBaseAttrib(OtherSex);
  // Switching children is for the normal mode only, and only to another child who has grown up; a
  // shoot or a photo is bound to the child it began with.
  const bool offered = IsNormal() && other && other->bGrowup;
  SetVisible("BtnChangeBaby", offered);
  if (offered) {
    SetImage("ImgChangeSex", OtherSex == core::PLAYER_FEMALE ? "image/ui/player/female_icon_size_2"
                                                             : "image/ui/player/male_icon_size_2");
  }
  OriginalCostume = child->tbWearing;
  return true;
}

// Overrides some of the caller's options with what this screen needs. The tail of the payment text
// comes from texts_, so OpenFor has to run before this.
void BabyDressUp::StartWith(DressUpOptions options, const core::WornList& outfit) {
  options.likeFromGuideStep.reset();
  options.vipPrices = false;
  options.payTail = texts_.payTail;
  options.frameOrder = 17;
  // The lists are made at opening: a piece bought keeps its place, marked owned, until the screen opens again.
  options.listsAtOpening = true;
  Start(std::move(options), outfit);
}

core::WornList BabyDressUp::SavedWearing() const { return game.Get<Baby>().GetBabyWearing(BabySex()); }

// Looks the piece up among the children's costumes by its id. The result can be null, which
// callers have to check.
const core::CostumeSetting* BabyDressUp::Priced(int costumeId) const {
  return core.Get<core::Baby>().GetBabyCostumeSetting(costumeId);
}

// Unlocked ones first, the last unlocked first; then those for sale, by the child level they need.
std::vector<DressUpGoods> BabyDressUp::ListGoods() const {
  const std::span<const int> candidates = core.Get<core::Baby>().GetBabyCostumeList(BabySex());
  std::vector<DressUpGoods> goods;
  const std::vector<int>& owned = core.Get<core::Me>().GetOwnBabyCostumeList();
  for (auto id = owned.rbegin(); id != owned.rend(); ++id) {
    // Unlocked pieces that are not in the list for this child's sex are left out.
    if (!Contains(candidates, *id)) continue;
    if (const core::CostumeSetting* costume = Priced(*id)) goods.push_back({costume});
  }
  // With unlocked 4 and 9 and candidates 2, 4, 7 and 9, the result is 9, 4, 2, 7. Pieces marked
  // non_buy can appear only through the first loop, once they are unlocked.
  for (const int id : candidates) {
    const core::CostumeSetting* costume = Priced(id);
    if (!costume || costume->non_buy || core.Get<core::Me>().GetBabyCostumeStatus(id)) continue;
    goods.push_back({costume});
  }
  return goods;
}

// A piece without a child row (the underwear) belongs to every child, and is never to be paid for.
bool BabyDressUp::Owns(int costumeId) const {
  return core.Get<core::Me>().GetBabyCostumeStatus(costumeId) || !core.Get<core::Baby>().GetBabyCostumeRow(costumeId);
}

// The price comes from the child's row for this id, not from the setting passed in. A piece
// without such a row costs zero, which keeps underwear out of the sums.
core::Price BabyDressUp::PriceToPay(const core::CostumeSetting& costume) const {
  const core::CostumeSetting* priced = Priced(costume.id);
  return priced ? core::Price{priced->price1, priced->price2} : core::Price{};
}

// Adds up both currencies and checks them once before the first unlock, so two pieces at 100 and
// 50 cash need 150 at hand or nothing is sent. The unlocks then go out one by one; a refused one
// ends the loop with false, and those already accepted stay unlocked.
bool BabyDressUp::BuyGoods(const std::vector<DressUpGoods>& goods, std::optional<int>, std::optional<core::MoneyType>) {
  core::Price total;
  for (const DressUpGoods& piece : goods) {
    const core::Price price = PriceToPay(*piece.tbSetting);
    total.cash += price.cash;
    total.diamonds += price.diamonds;
  }
  if (!game.Get<Player>().CheckMoney(total.cash, total.diamonds)) return false;
  for (const DressUpGoods& piece : goods) {
    if (!game.Get<Client>().PostSync(core::action::UNLOCK_BABY_COSTUME, piece.tbSetting->id)) return false;
  }
  ReloadShown();
  return true;
}

void BabyDressUp::AskToBuy(const DressUpGoods& goods, int /*cell*/) {
  const core::Price price = PriceToPay(*goods.tbSetting);
  // A piece that costs nothing opens no box; the shown goods are just loaded again.
  if (price.cash <= 0 && price.diamonds <= 0) return ReloadShown();
  const std::string text = price.cash > 0 ? Text("是否愿意花费", price.cash, "现金购买", texts_.buyTail)
                                          : Text("是否愿意花费", price.diamonds, "钻石购买", texts_.buyTail);
  game.Get<Ui>().MsgBox(texts_.buyTitle, text,
                        {.nType = MB_OKCANCEL, .fnCallback = Keep([this, goods](int button) {
                                                 // The screen may have closed while the box was open,
                                                 // so this is checked before buying. The piece is put
                                                 // on only after the purchase went through.
                                                 if (button != 1 || !IsOpen() || !BuyGoods({goods})) return;
                                                 ChangeAvatarCostume(goods);
                                                 ReloadShown();
                                               })});
}

// The first bar that isn't met decides the lock's label, as there is one slot for it: the child's
// level, then the player's level, then the rank. A piece needing child level 5 and player level 10
// shows 5 while the child is at 3. Prices are drawn only when all three are met.
void BabyDressUp::DrawStatus(const Cell& cell, const DressUpGoods& goods, int /*index*/) {
  const core::CostumeSetting& costume = *goods.tbSetting;
  if (Owns(costume.id)) return cell.SetImageObj(3, "image/ui/common/complete_label");
  const core::BaseAttrib& base = core.Get<core::Me>().GetBaseAttrib();
  const auto lock = [&cell] {
    cell.SetImageObj(13, "image/ui/avatar/costume_shade_9sprite");
    cell.SetImageObj(14, "image/ui/avatar/avatar_lock");
  };
  // A piece without a required child level counts as needing level 1.
  if (const int need = costume.req_baby_lv.value_or(1); NowBaby.nLevel < need) {
    lock();
    return cell.SetTextObj(15, Text(need, "级"));
  }
  if (base.nLevel < costume.req_lv) {
    lock();
    return cell.SetTextObj(15, Text(costume.req_lv, "级"));
  }
  if (base.nRank < costume.req_rank) {
    lock();
    return cell.SetImageObj(15, game.Get<Scene>().GetRankImg(costume.req_rank, 2));
  }
  cell.SetImageObj(6, "image/ui/common/shade_base_9sprite", {.y = 0.1});
  if (costume.price2 > 0) {
    cell.SetImageObj(7, "image/ui/player/money2_size_2", {.x = 0.2, .y = 0.1});
    cell.SetTextObj(8, costume.price2, {}, {.x = 0.6, .y = 0.1});
  } else if (costume.price1 > 0) {
    cell.SetImageObj(7, "image/ui/player/money1_size_2", {.x = 0.2, .y = 0.1});
    cell.SetTextObj(8, costume.price1, {}, {.x = 0.6, .y = 0.1});
  }
}

// Tests the same three bars as DrawStatus, so a new condition belongs in both, or a piece could
// look locked and still be tried on. Only the child's level explains itself with a box; the
// player's level and rank refuse silently.
bool BabyDressUp::BeforeTouch(const DressUpGoods& goods) {
  const core::CostumeSetting& costume = *goods.tbSetting;
  if (Owns(costume.id)) return true;
  if (const int need = costume.req_baby_lv.value_or(1); NowBaby.nLevel < need) {
    game.Get<Ui>().Notice("装扮信息", Text("您需要培养", NowBaby.sName, "的等级达成", need, "级以上才可以解锁。"));
    return false;
  }
  const core::BaseAttrib& base = core.Get<core::Me>().GetBaseAttrib();
  return base.nLevel >= costume.req_lv && base.nRank >= costume.req_rank;
}

void BabyDressUp::DisplayAvatar() {
  // Underwear is added for the picture only; Save takes it out again.
  const core::WornList child = game.Get<Avatar>().WithUnderwear(WornNow(), BabySex(), core::CHILD);
  // A shoot shows player and child side by side, but only if the player's outfit was handed over;
  // otherwise the child stands alone in the middle view.
  if (IsShoot() && PlayerWearing) {
    Hide("AvtTry");
    Show("AvtTryLeft", "AvtTryRight");
    const core::Sex sex = core.Get<core::Me>().GetPlayerSex();
    painter(AVT_TRY_LEFT).Show(sex, game.Get<Avatar>().WithUnderwear(*PlayerWearing, sex), Shadow::None);
    painter(AVT_TRY_RIGHT).Show(BabySex(), child, Shadow::None);
    return;
  }
  Hide("AvtTryLeft", "AvtTryRight");
  Show("AvtTry");
  painter(AVT_TRY).Show(BabySex(), child, Shadow::None);
}

void BabyDressUp::OnDressUpClose() {
  game.Get<Scene>().RefreshBaby(BabySex());
  // Reports an empty value, unlike the photo's ready button in FollowUp, which hands over the
  // outfit.
  if (CallbackFn) CallbackFn(std::nullopt);
}

// The twin is the button leading to the other dressing room; its name differs by screen, so it is
// passed in. In a shoot or a photo it moves aside together with the recover button.
void BabyDressUp::SetUpButtons(std::string_view twin) {
  if (IsNormal()) {
    Hide("BtnChangeBody", "BtnReady");
  } else {
    Bind(twin).SetPosition(TWIN_BUTTON_ASIDE);
    Bind("BtnRecover").SetPosition(RECOVER_BUTTON_ASIDE);
    if (IsPhoto()) Hide("BtnChangeBody");
  }
  OnClick("BtnClose", [this] { LeaveBy(BabyLeave::Close); });
  OnClick(twin, [this] { LeaveBy(BabyLeave::Twin); });
  OnClick("BtnChangeBaby", [this] { LeaveBy(BabyLeave::ChangeBaby); });
  OnClick("BtnChangeBody", [this] { LeaveBy(BabyLeave::ChangeBody); });
  OnClick("BtnReady", [this] { LeaveBy(BabyLeave::Ready); });
  // The one button here that doesn't leave: it goes back to the original outfit and redraws both
  // figure and list.
  OnClick("BtnRecover", [this] {
    RestoreOriginal();
    Redraw();
    RefreshTab();
  });
}

void BabyDressUp::LeaveBy(BabyLeave button) {
  if (button == BabyLeave::Close) game.Get<TaskGuide>().RemoveIntermit();
  const DressUpBill bill = Bill();
  // Pieces that cost nothing are unlocked for nothing on the way out, so that the outfit can be saved.
  if (bill.goods.empty() || (bill.price.cash <= 0 && bill.price.diamonds <= 0)) return BuyAndLeave(bill.goods, button);
  // The first button buys, the second gives the pieces up, and the third or a closed box returns
  // to the screen with the outfit still on.
  game.Get<Ui>().MsgBox("支付信息", PaymentText(bill.price),
                        {.nType = MB_YESNOCANCEL,
                         .tbLabel = {"立即购买", texts_.giveUp, texts_.goOn},
                         .bNoSfx = true,
                         .fnCallback = Keep([this, button, goods = bill.goods](int pressed) {
                           if (!IsOpen()) return;
                           if (pressed == 1) return BuyAndLeave(goods, button);
                           if (pressed != 2) return;
                           // Read before the restore and captured by value, since FollowUp runs
                           // after the screen has closed.
                           const core::WornList original = OriginalWorn();
                           RestoreOriginal();
                           Close(Keep([this, button, original] { FollowUp(button, LeftBy::Undressed, original); }));
                         })});
}

void BabyDressUp::BuyAndLeave(const std::vector<DressUpGoods>& goods, BabyLeave button) {
  if (!goods.empty()) {
    // A failed purchase keeps the player on the screen, with the list refreshed to show what is
    // owned by now.
    if (!BuyGoods(goods)) return RefreshTab();
    // Comes before WornNow is read, so that the check and the save below work on the outfit with
    // the bought pieces.
    TryOnAgain(goods);
  }
  // Only screens whose texts ask for it refuse to let the child leave without shoes or otherwise
  // underdressed. The purchase is already done here, so going back to the original outfit doesn't
  // undo it.
  if (texts_.decency) {
    if (const std::optional<WearingFault> fault = game.Get<Avatar>().CheckWearing(WornNow())) {
      const std::string text = fault == WEARING_NO_SHOES
                                   ? Text("你不能让", NowBaby.sName, "光着脚丫出去，这会毁了他的名声")
                                   : Text("你不能让", NowBaby.sName, "穿着睡衣出去，这会毁了他的名声");
      game.Get<Ui>().MsgBox("换装信息", text,
                            {.nType = MB_OKCANCEL,
                             .tbLabel = {"恢复原装", "继续挑选"},
                             .fnCallback = Keep([this, button](int b) {
                               if (b != 1 || !IsOpen()) return;
                               const core::WornList original = OriginalWorn();
                               RestoreOriginal();
                               Close(Keep([this, button, original] { FollowUp(button, LeftBy::Restored, original); }));
                             })});
      return;
    }
  }
  const core::WornList outfit = WornNow();
  // The normal mode saves, a photo saves only if the screen's texts say so, and a shoot never
  // does: there the outfit is just passed on.
  if (!IsShoot() && (!IsPhoto() || texts_.savesInPhoto)) Save(outfit);
  Close(Keep([this, button, outfit] { FollowUp(button, LeftBy::Bought, outfit); }));
}

// The underwear is the figure's, not the child's own: it is left out of what is saved.
void BabyDressUp::Save(const core::WornList& outfit) {
  core::WornList own;
  for (const int id : outfit) {
    if (core.Get<core::Baby>().GetBabyCostumeRow(id)) own.push_back(id);
  }
  // An outfit that matches the saved one is not sent. The underwear had to be dropped first, or it
  // would count as a change.
  if (core::Avatar::CompareCostumeList(own, OriginalCostume)) return;
  // The saved outfit moves on only when the post was accepted, so after a refusal the next save
  // still sees a difference.
  if (game.Get<Client>().PostSync(core::action::DRESS_UP_BABY, {.sex = BabySex(), .wearing = own}))
    OriginalCostume = own;
}

// Runs once the screen has closed. The way it was left matters to only two of the buttons: the
// twin, for choosing the outfit to carry over, and the photo's ready button.
void BabyDressUp::FollowUp(BabyLeave button, LeftBy how, const core::WornList& outfit) {
  switch (button) {
    case BabyLeave::Close:
      return;
    case BabyLeave::Twin:
      // Giving up in the wardrobe leads to the make-up room in the saved outfit.
      {
        BabyAvatarArgs args = args_;
        args.tbBabyWearing = how == LeftBy::Undressed && texts_.decency ? SavedWearing() : outfit;
        // The page belongs to this screen's tabs, so the other room opens without one, while mode,
        // player's outfit and callback go along in the copied arguments.
        args.nPage.reset();
        game.Get<Ui>().OpenWindow(texts_.twin, std::move(args));
        return;
      }
    case BabyLeave::ChangeBaby:
      // Only the sex is passed, so the other child starts afresh with nothing carried over from
      // this one.
      game.Get<Ui>().OpenWindow(texts_.self, {.nSex = OtherSex});
      return;
    case BabyLeave::ChangeBody: {
      // Goes back to the screen that opened this one, or to the player's avatar screen if none was
      // named, with both outfits so that neither is lost.
      const WindowId<AvatarArgs> back{LastUi ? LastUi->name : UI_AVATAR.name};
      game.Get<Ui>().OpenWindow(
          back, {.bEstimate = true, .tbWearing = PlayerWearing, .tbBaby = {.nSex = BabySex(), .tbWearing = outfit}});
      return;
    }
    case BabyLeave::Ready:
      if (IsPhoto()) {
        // Only an outfit that went through BuyAndLeave is reported; one given up or restored is
        // not. The callback is emptied before it is called, so it can't run a second time from
        // here.
        if (how == LeftBy::Bought && CallbackFn) std::exchange(CallbackFn, {})(outfit);
        return;
      }
      game.Get<Estimate>().DoEstimate(PlayerWearing, outfit);
      return;
  }
}

}  // namespace perlan::client
