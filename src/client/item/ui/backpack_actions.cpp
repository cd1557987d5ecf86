// What the backpack's function button does for the selected item, and where a design map's materials lead.
#include "client/activity/activity.h"
#include "client/activity/windows.h"
#include "client/garden/garden.h"
#include "client/item/exchange_window.h"
#include "client/item/ui/backpack.h"
#include "client/relation/relation.h"
#include "client/relation/windows.h"
#include "client/runtime/client.h"
#include "client/star/star.h"
#include "common/time.h"
#include "core/baby/constants.h"
#include "core/item/item.h"
#include "core/jigsaw/jigsaw.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// The message of a potion whose effect of that kind still runs.
struct RunningEffect {
  // A pointer to member, so that one loop in CheckUse can read a different field for each row. A
  // value above zero means the potion has this effect.
  Number core::ItemSetting::*rate;
  core::AccelerationKind kind;
  const char* title;
  const char* text;
};
// CheckUse stops at the first row that matches, so a potion with two running effects is reported
// under the earlier one.
constexpr RunningEffect RUNNING_EFFECTS[] = {
    {&core::ItemSetting::recover_energy, core::PLAYER_ACCELERATION_RECOVER_ENERGY, "加速信息",
     "您已经使用了体力加速道具，无法重复使用，请等待加速结束再尝试使用，加速剩余时间：%time"},
    {&core::ItemSetting::add_energy_limit, core::PLAYER_ACCELERATION_ADD_ENERGY_LIMIT, "增加信息",
     "您已经使用了增加体力上限道具，无法重复使用，请等待加速结束再尝试使用，增加剩余时间：%time"},
    {&core::ItemSetting::add_flower_count, core::PLAYER_ACCELERATION_ADD_FLOWER_COUNT, "增加信息",
     "您已经使用了增加收获花束的道具，无法重复使用，请等待加速结束再尝试使用，增加剩余时间：%time"},
    {&core::ItemSetting::reward_favor, core::PLAYER_ACCELERATION_REWARD_FAVOR, "加速信息",
     "您已经使用了好感加速道具，无法重复使用，请等待加速结束再尝试使用，加速剩余时间：%time"},
};

}  // namespace

// The order of the tests sets the precedence: giving comes first, then handing over an offered
// item, and only then the item's type.
void Backpack::OnFunction() {
  const BackpackEntry* entry = Selected();
  if (!entry) return;
  const core::ItemSetting& item = *entry->setting;
  // While a puzzle slot is being filled, giving is skipped, so a piece that could also be sent is
  // still free to reach FillSlot.
  const bool puzzleMode = std::holds_alternative<PickPuzzlePiece>(args_.pick);
  // The id must be present and also lead to an existing row; otherwise the item is treated by the
  // steps below.
  if (!puzzleMode && item.send_item_id && core.Get<core::Item>().GetItemSetting(*item.send_item_id)) return Give(item);
  if (offered_ && offered_->contains(item.id)) return Pick(item);
  switch (item.type) {
    case core::ITEM_TYPE_ACTIVITY_DISCOUNT:
      game.Get<Ui>().OpenWindow(UI_ACTIVITY);
      return;
    case core::ITEM_TYPE_STUFF_ITEM:
    case core::ITEM_TYPE_PRESENT:
    case core::ITEM_TYPE_EVENT_ITEM:
    case core::ITEM_TYPE_QUICKCARD_ITEM:
      return OpenDetail(item.id, {.nSelectedItem = item.id});
    case core::ITEM_TYPE_RANDOM_ITEM:
      if (game.Get<Client>().IsStarterEdition()) return game.Get<Ui>().ShowUpgradeMsg("打开道具");
      return UseSome(item, [this, id = item.id](int count) { return game.Get<Item>().OpenRandomBox(id, count); });
    case core::ITEM_TYPE_COSTUME_ITEM:
      return UseSome(item, [this, id = item.id](int count) { return game.Get<Item>().SplitCostumeItem(id, count); });
    case core::ITEM_TYPE_FLOWER_SEED:
      if (const auto* mode = std::get_if<PickSeed>(&args_.pick)) return Plant(item, *mode);
      return OpenDetail(item.id, {.nSelectedItem = item.id});
    case core::ITEM_TYPE_PUZZLE_ITEM:
      // Outside puzzle mode the button does nothing for a piece.
      if (const auto* mode = std::get_if<PickPuzzlePiece>(&args_.pick)) return FillSlot(item, *mode);
      return;
    case core::ITEM_TYPE_GARDEN_ITEM:
      if (const auto* mode = std::get_if<PickGardenItem>(&args_.pick)) return Feed(item, *mode);
      return OpenDetail(item.id, {.nSelectedItem = item.id});
    case core::ITEM_TYPE_FLOWER:
      if (const auto* mode = std::get_if<PickFlower>(&args_.pick)) return GiveFlowers(item, *mode);
      return OpenDetail(item.id, {.nSelectedItem = item.id});
    default:
      return Use(item);
  }
}

// Nothing is checked here; GiveTo tests count, level and limit each time a friend is chosen. Only
// the id is captured, so the row is looked up afresh then.
void Backpack::Give(const core::ItemSetting& item) {
  const int itemId = item.id;
  game.Get<Ui>().OpenWindow(UI_FRIEND,
                            FriendPickerOption{.sLabel = "赠送",
                                               .fnBtnCallback = Keep([this, itemId](const FriendEntry& friendly) {
                                                 return GiveTo(itemId, friendly);
                                               }),
                                               .sType = "send_wedding_candy",
                                               .send_id = itemId});
}

// True keeps the picker open.
bool Backpack::GiveTo(int itemId, const FriendEntry& friendly) {
  const core::ItemSetting* item = game.Get<Item>().GetItemSetting(itemId);
  if (!item) return false;
  const std::string title = Text("赠送", item->name);
  const std::string shown = game.Get<Relation>().GetFriendRemark(friendly.sAccount, friendly.sName);
  // Tested at each choice, because the picker can stay open over several gifts and the stock
  // shrinks meanwhile.
  if (core.Get<core::Me>().GetItemCount(itemId) <= 0) {
    game.Get<Ui>().Notice(title, Text("您的", item->name, "送完啦！"));
    return false;
  }
  if (core.Get<core::Me>().GetBaseAttrib().nLevel < item->send_req_level) {
    game.Get<Ui>().Notice(title, Text("等级需要达到", item->send_req_level, "才能赠送", item->name));
    return false;
  }
  const int given = FindOr(core.Get<core::Me>().GetSendCandyInfo(itemId), friendly.sAccount);
  // The gift about to be made is counted in. With a limit of 3 and 2 given, 3 > 3 is false and it
  // goes on; with 3 given, 4 > 3 refuses it. The limit is not consulted for a first gift.
  if (given > 0 && given + 1 > item->send_limit_count) {
    game.Get<Ui>().Notice(title, Text("您已经送给“", shown, "”", given, "份", item->name, "啦！（同一个好友最多只能送",
                                      item->send_limit_count, "份", item->name, "）"));
    // The limit holds for this friend alone, so the picker stays for another choice. The refusals
    // above would meet every friend alike and let it close.
    return true;
  }
  // The confirmation is answered after this method has returned, so its callback works on copies
  // and not on the references to the row and the friend.
  const std::string name = item->name;
  const std::string account = friendly.sAccount;
  game.Get<Ui>().Confirm(title, Text("确定要赠送给“", shown, "”", name, "吗？"),
                         Keep([this, itemId, account, shown, name, title] {
                           if (!game.Get<Star>().SendWeddingCandy(itemId, 1, account)) return;
                           game.Get<Ui>().Notice(title, Text("成功赠送给“", shown, "”", name, "！"));
                           RefreshCurSelItem();
                           // With the last one gone there is nothing left to give and the picker
                           // closes. Otherwise its list is refreshed, if the window is still open
                           // by then.
                           if (core.Get<core::Me>().GetItemCount(itemId) <= 0)
                             return game.Get<Ui>().CloseWindow(UI_FRIEND);
                           if (const auto picker = game.Get<Ui>().FindOpenWindow(UI_FRIEND))
                             picker->RefeshTableView("TbvFriendList");
                         }));
  // Reached before the player has answered; from here the callback decides when the picker closes.
  return true;
}

// Passes the item's id to the callback of whichever of these three modes is active. Another mode,
// or an empty callback, leaves the press without effect.
void Backpack::Pick(const core::ItemSetting& item) {
  const auto hand = [&](const ItemPicked& callback) {
    if (callback) callback(item.id);
  };
  if (const auto* mode = std::get_if<PickSaleTicket>(&args_.pick)) return hand(mode->fnCallback);
  if (const auto* mode = std::get_if<PickCoupon>(&args_.pick)) return hand(mode->fnCallback);
  if (const auto* mode = std::get_if<PickTreeFertilizer>(&args_.pick)) return hand(mode->fnCallback);
}

// One at once while fewer than two are held, else as many as the count dialog says.
void Backpack::UseSome(const core::ItemSetting& item, const std::function<bool(int count)>& use) {
  if (core.Get<core::Me>().GetItemCount(item.id) < 2) {
    use(1);
    return;
  }
  game.Get<Ui>().OpenWindow(UI_ITEM_EXCHANGE, {.goods = {core::GoodsKind::Item, item.id},
                                               .terms = Exchange<TYPE_ITEM_USE>{.fnCallback = [use](int count) {
                                                 if (count > 0) use(count);
                                               }}});
}

void Backpack::Plant(const core::ItemSetting& seed, const PickSeed& mode) {
  const int seedId = seed.id;
  // No tub means all empty ones, which is confirmed first. The window then closes whether or not
  // anything was planted.
  if (!mode.tub) {
    game.Get<Ui>().Confirm("花园信息", Text("您是否要把所有空置的花盆种植“", seed.name, "”。"), Keep([this, seedId] {
                             if (!game.Get<Garden>().PlantAllFlower(seedId)) {
                               game.Get<Ui>().Notice("花园信息", "好像暂时没有空的花盆可以种下种子呢");
                             }
                             Close();
                           }));
    return;
  }
  // A single tub is planted without asking. Failure leaves the window open, so another seed can be
  // tried.
  if (game.Get<Garden>().PlantFlower(*mode.tub, seedId)) return Close();
  game.Get<Ui>().Notice("花园信息", "种植失败！");
}

void Backpack::Feed(const core::ItemSetting& item, const PickGardenItem& mode) {
  const int itemId = item.id;
  // Works as in Plant: without a tub, all unripe flowers are fed after a confirmation and the
  // window closes either way.
  if (!mode.tub) {
    game.Get<Ui>().Confirm("花园信息", Text("您是否要把所有未成熟的花用“", item.name, "”施肥？"), Keep([this, itemId] {
                             if (!game.Get<Garden>().FeedAllFlower(itemId))
                               game.Get<Ui>().Notice("花园信息", "好像暂时没有未成熟的花。");
                             Close();
                           }));
    return;
  }
  // For one tub, only success closes the window.
  if (!game.Get<Garden>().FeedFlower(*mode.tub, itemId)) return game.Get<Ui>().Notice("花园信息", "打理失败！");
  game.Get<Ui>().Notice("花园信息", Text("成功使用", item.name));
  Close();
}

void Backpack::GiveFlowers(const core::ItemSetting& flower, const PickFlower& mode) {
  const int flowerId = flower.id;
  game.Get<Ui>().OpenWindow(
      UI_ITEM_EXCHANGE,
      {.goods = {core::GoodsKind::Item, flowerId},
       .terms = Exchange<TYPE_GARDEN_STAR>{
           .star_id = mode.nStarId, .fnCallback = Keep([this, mode, flowerId](int count) {
                                      // A failed send keeps the backpack open.
                                      if (game.Get<Garden>().SendFlower(mode.nStarId, mode.nMyPoint, flowerId, count)) {
                                        Close();
                                      }
                                    })}});
}

void Backpack::FillSlot(const core::ItemSetting& piece, const PickPuzzlePiece& mode) {
  const core::JigsawSetting* jigsaw = core.Get<core::Jigsaw>().GetJigsawSetting(mode.nAcId);
  const core::JigsawFragment* slot = nullptr;
  if (jigsaw) {
    for (const core::JigsawFragment& each : jigsaw->item_list) {
      // The search runs on after a match, so the last fragment at that position would count if
      // there were several.
      if (each.pos == mode.pos) slot = &each;
    }
  }
  // An unknown jigsaw, a position without a fragment and a wrong piece all end in the same
  // message, with the window left open.
  if (!slot || slot->item_id != piece.id) return game.Get<Ui>().Notice("提示", "点亮的位置不对！");
  if (core.Get<core::Me>().GetItemCount(piece.id) <= 0) {
    return game.Get<Ui>().Notice("提示", "还未完成拼图，缺失的拼图还可以与小伙伴分享获得！");
  }
  // Without a callback to tell, no update is attempted.
  if (!mode.fnCallback) return;
  // Copied because the mode refers into args_; the callback stays valid even if the arguments
  // change during the update.
  const Callback lit = mode.fnCallback;
  if (game.Get<Activity>().UpdatePuzzle(mode.nAcId, mode.pos, piece.id)) {
    lit();
    game.Get<Ui>().Notice("提示", "该位置点亮成功！");
  } else {
    game.Get<Ui>().Notice("提示", "该位置点亮失败！");
  }
  // Once the update has been tried the window closes, whatever the result.
  Close();
}

// Potions are tested for a running effect and then for their daily limit, the baby item for growth
// and its own limit, and the edition comes last. The first refusal shows its message and ends the
// check.
bool Backpack::CheckUse(const core::ItemSetting& item) {
  const TimeStamp now = game.Now();
  // Includes the use about to be made. With a limit of 3 and 2 uses today, 3 > 3 is false and it
  // is allowed; after 3 uses, 4 > 3 refuses.
  const auto usesToday = [&] { return core.Get<core::Item>().GetUsesToday(item.id, now) + 1; };
  const auto refuse = [&](int limit) {
    game.Get<Ui>().Notice("使用信息",
                          Text("您今天已经使用了", limit, "个", item.name, "，今日无法再次使用，请明天再使用。"));
    return false;
  };
  if (item.type == core::ITEM_TYPE_PORTION) {
    for (const RunningEffect& effect : RUNNING_EFFECTS) {
      if (item.*effect.rate <= 0) continue;
      const std::optional<core::RunningPotion> running = core.Get<core::Me>().GetItemAccelerationInfo(effect.kind, now);
      if (!running) continue;
      game.Get<Ui>().MsgBox(effect.title, effect.text, {.nTime = running->secondsLeft});
      return false;
    }
    // A daily limit of zero means none is applied.
    if (item.daily_use > 0 && usesToday() > item.daily_use) return refuse(item.daily_use);
  }
  if (item.id == core::BABY_EXCHANGE_ITEM_ID) {
    if (!core.Get<core::Me>().IsBabyGrowUp()) {
      game.Get<Ui>().Notice("使用信息", "宝宝等级不足，需要宝宝等级20以上才能使用该道具。");
      return false;
    }
    if (usesToday() > core::BABY_EXCHANGE_ITEM_DAILY_USE_NUM) return refuse(core::BABY_EXCHANGE_ITEM_DAILY_USE_NUM);
  }
  // Potions that restore energy or raise its limit are the one kind the starter edition may use
  // through this path.
  const bool energyPotion =
      item.type == core::ITEM_TYPE_PORTION && (item.recover_energy > 0 || item.add_energy_limit > 0);
  if (game.Get<Client>().IsStarterEdition() && !energyPotion) {
    game.Get<Ui>().ShowUpgradeMsg("打开道具");
    return false;
  }
  return true;
}

void Backpack::Use(const core::ItemSetting& item) {
  if (!CheckUse(item)) return;
  const int itemId = item.id;
  const auto use = [this, itemId](int count) {
    if (!game.Get<Item>().UseItem(itemId, count)) return false;
    // Only a successful use changes what is held, so only then is the selection refreshed.
    RefreshCurSelItem();
    return true;
  };
  // These are used singly: CheckUse refuses a potion whose effect still runs, and its daily test
  // allows for just one more use, so a larger count would slip past both.
  const bool timed =
      item.type == core::ITEM_TYPE_PORTION && (item.recover_energy > 0 || item.reward_favor > 0 || item.daily_use > 0 ||
                                               item.add_energy_limit > 0 || item.add_flower_count > 0);
  // Any one of these reasons skips the count dialog. The rest go to UseSome, which asks how many.
  const bool one = item.id == core::BABY_EXCHANGE_ITEM_ID || item.type == core::ITEM_TYPE_QUEST_KEY ||
                   core.Get<core::Me>().GetItemCount(item.id) < 2 || item.unique || timed;
  if (one) {
    use(1);
    return;
  }
  UseSome(item, Keep(use));
}

void Backpack::OpenMaterial(int index) {
  // Two tests in one: the index must lie within the list, and the pointer found there must not be
  // null.
  const core::ItemSetting* material = Nth(curMaterials_, index) ? *Nth(curMaterials_, index) : nullptr;
  const BackpackEntry* design = Selected();
  if (!material || !design) return;
  // The material is shown while the arguments keep the design selected. For design 700 and
  // material 31, the detail opens on 31 and carries 700 as the selected item and 31 as the
  // material.
  OpenDetail(material->id, {.nSelectedItem = design->nId, .nMaterial = material->id});
}

}  // namespace perlan::client
