#include "client/pet/pet.h"

#include <cmath>

#include "base/text.h"
#include "client/game.h"
#include "client/player/player.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/ui/ui.h"
#include "core/garden/garden.h"
#include "core/item/constants.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/pet/pet.h"
#include "core/view.h"

namespace perlan::client {
namespace {

constexpr char CARE_TITLE[] = "关爱宠物";
constexpr char FEED_TITLE[] = "喂养宠物";

std::string FoodName(int foodLevel) {
  if (foodLevel == 2) return "中级口粮";
  if (foodLevel == 3) return "高级口粮";
  return "普通口粮";
}

// "300现金和" when there is cash to pay, else nothing.
std::string CashPart(Number cash) { return cash > 0 ? Text(cash, "现金和") : std::string(); }

}  // namespace

void Pet::Register() {
  game.Get<Scene>().SetPetDialog([this](int petId) { DisplayPetDialog(petId); });
}

bool Pet::OwnPet(int petId) { return game.Get<Client>().PostSync(core::action::OWN_PET, petId); }

bool Pet::FeedPet(int petId, int foodId) {
  return game.Get<Client>().PostSync(core::action::FEED_PET, {.pet = petId, .food = foodId});
}

bool Pet::CarePet(int petId) {
  const core::PetSetting* setting = core.Get<core::Pet>().GetPetSetting(petId);
  const int rewards = setting ? core.Get<core::Pet>().CountCareRewards(petId, game.Now()) : 0;
  if (!game.Get<Client>().PostSync(core::action::CARE_PET, petId)) return false;
  std::optional<Spot> place;
  if (setting->home_scene) place = Spot(*setting->home_scene);
  game.Get<Scene>().DropObj(core::PLAYER_DROP_FAME, setting->recover_fame * rewards, place);
  game.Get<Scene>().DropObj(core::PLAYER_DROP_ENERGY, setting->recover_engrey * rewards, place);
  return true;
}

bool Pet::BringPet(int petId, bool bring, std::function<void()> done) {
  if (!bring) return game.Get<Client>().PostSync(core::action::BRING_PET, {.pet = petId});
  const auto take = [this, petId, done] {
    if (game.Get<Client>().PostSync(core::action::BRING_PET, {.pet = petId, .bring = true}) && done) done();
  };
  if (!core.Get<core::Garden>().GetFollowStar(game.Now())) {
    take();
    return false;
  }
  game.Get<Ui>().MsgBox("提示", "您当前有已经有明星陪伴，当前操作会替换你的明星",
                        {.nType = MB_OKCANCEL, .tbLabel = {"确认", "取消"}, .fnCallback = [take](int button) {
                           if (button == 1) take();
                         }});
  return false;
}

void Pet::ChoosePayment(const std::string& title, std::function<void(const std::string&, int)> byCard,
                        std::function<void()> byMoney2) {
  const core::ItemSetting* card = core.Get<core::Item>().GetQuickCardItemSetting(core::QUICK_CARD_TYPE_BUTLER);
  int quickType = core::QUICK_FINISH_BY_EXCLUSIVE_CARD;
  if (!card || core.Get<core::Me>().GetItemCount(card->id) <= 0) {
    card = core.Get<core::Item>().GetQuickCardItemSetting(core::QUICK_CARD_TYPE_COMMON);
    quickType = core::QUICK_FINISH_BY_COMMON_CARD;
  }
  const int held = card ? core.Get<core::Me>().GetItemCount(card->id) : 0;
  if (held <= 0) {
    byMoney2();
    return;
  }
  const std::string name = card->name;
  game.Get<Ui>().MsgBox(title, Text("发现有未使用的", name, ",请选择是否使用?(拥有", held, "张)"),
                        {.nType = MB_YESNOCANCEL,
                         .tbLabel = {Text("使用", name), "使用钻石", "取消"},
                         .fnCallback = [name, quickType, byCard, byMoney2](int button) {
                           if (button == 1) byCard(name, quickType);
                           if (button == 2) byMoney2();
                         }});
}

void Pet::CareAllPets() {
  if (core.Get<core::Pet>().CountCarePetsReward(game.Now()).pet_count == 0) {
    game.Get<Ui>().Notice(CARE_TITLE, "目前没有需要关爱的宠物");
    return;
  }
  ChoosePayment(
      CARE_TITLE, [this](const std::string& card, int quickType) { CareAllPetsByQuickCard(card, quickType); },
      [this] { CareAllPetsByMoney2(); });
}

// The count is taken again when the player confirms.
void Pet::CareAllPetsByQuickCard(const std::string& cardName, int quickType) {
  const core::CarePetsReward count = core.Get<core::Pet>().CountCarePetsReward(game.Now());
  game.Get<Ui>().MsgBox(
      CARE_TITLE,
      Text("您确定使用一张", cardName, "让我帮您关爱宠物吗？\n(目前预计有", count.pet_count, "只宠物需要被关爱，可获得",
           count.recover_engrey, "点体力)"),
      {.nType = MB_OKCANCEL, .tbLabel = {"确定", "取消"}, .fnCallback = [this, quickType](int button) {
         if (button != 1) return;
         const core::CarePetsReward now = core.Get<core::Pet>().CountCarePetsReward(game.Now());
         if (!game.Get<Client>().PostSync(core::action::CARE_ALL_PETS, quickType)) return;
         game.Get<Scene>().DropObj(core::PLAYER_DROP_FAME, now.recover_fame);
         game.Get<Scene>().DropObj(core::PLAYER_DROP_ENERGY, now.recover_engrey);
         game.Get<Ui>().Notice(CARE_TITLE,
                               Text("关爱", now.pet_count, "只宠物成功，获得", now.recover_engrey, "点体力。"));
       }});
}

void Pet::CareAllPetsByMoney2() {
  const core::CarePetsReward count = core.Get<core::Pet>().CountCarePetsReward(game.Now());
  game.Get<Ui>().MsgBox(
      CARE_TITLE,
      Text("每关爱3只宠物需要花费1个钻石哦，您确定需要我帮您关爱宠物吗？\n(目前预计有", count.pet_count,
           "只宠物需要被关爱，将花费", core::Pet::GetButlerCareFee(count.pet_count), "钻石，可获得",
           count.recover_engrey, "点体力)"),
      {.nType = MB_OKCANCEL, .tbLabel = {"确定", "取消"}, .fnCallback = [this](int button) {
         if (button != 1) return;
         const core::CarePetsReward now = core.Get<core::Pet>().CountCarePetsReward(game.Now());
         const Number fee = core::Pet::GetButlerCareFee(now.pet_count);
         if (!game.Get<Player>().CheckMoney(0, fee)) return;
         if (!game.Get<Client>().PostSync(core::action::CARE_ALL_PETS, int{core::QUICK_FINISH_BY_MONEY2})) return;
         game.Get<Scene>().DropObj(core::PLAYER_DROP_FAME, now.recover_fame);
         game.Get<Scene>().DropObj(core::PLAYER_DROP_ENERGY, now.recover_engrey);
         game.Get<Ui>().Notice(CARE_TITLE, Text("关爱", now.pet_count, "只宠物成功，花费", fee, "钻石,获得",
                                                now.recover_engrey, "点体力。"));
       }});
}

void Pet::FeedAllPets(int foodLevel) {
  const std::string foodName = FoodName(foodLevel);
  if (core.Get<core::Pet>().CountFeedPetCost(game.Now(), foodLevel).pet_count == 0) {
    game.Get<Ui>().Notice(FEED_TITLE, "目前没有需要喂养的宠物");
    return;
  }
  ChoosePayment(
      FEED_TITLE,
      [this, foodLevel, foodName](const std::string& card, int quickType) {
        FeedAllPetsByQuickCard(card, quickType, foodLevel, foodName);
      },
      [this, foodLevel, foodName] { FeedAllPetsByMoney2(foodLevel, foodName); });
}

namespace {

std::string CostText(int pets, Number cash, Number diamonds, const std::string& foodName) {
  return Text("(目前预计有", pets, "只宠物需要喂养，将花费", CashPart(cash), diamonds, "钻石喂养它们", foodName, ")");
}

std::string FedText(int pets, const std::string& foodName, Number cash, Number diamonds) {
  return Text("喂养", pets, "只宠物", foodName, "成功，花费", CashPart(cash), diamonds, "钻石。");
}

}  // namespace

void Pet::FeedAllPetsByQuickCard(const std::string& cardName, int quickType, int foodLevel,
                                 const std::string& foodName) {
  const core::FeedPetsCost cost = core.Get<core::Pet>().CountFeedPetCost(game.Now(), foodLevel);
  game.Get<Ui>().MsgBox(FEED_TITLE,
                        Text("您确定使用一张", cardName, "让我帮您喂养宠物吗？\n",
                             CostText(cost.pet_count, cost.price1, cost.price2, foodName)),
                        {.nType = MB_OKCANCEL,
                         .tbLabel = {"确定", "取消"},
                         .fnCallback = [this, quickType, foodLevel, foodName](int button) {
                           if (button != 1) return;
                           const core::FeedPetsCost now = core.Get<core::Pet>().CountFeedPetCost(game.Now(), foodLevel);
                           if (!game.Get<Player>().CheckMoney(now.price1, now.price2)) return;
                           if (!game.Get<Client>().PostSync(core::action::FEED_ALL_PETS,
                                                            {.food_level = foodLevel, .quick_type = quickType})) {
                             return;
                           }
                           game.Get<Ui>().Notice(FEED_TITLE, FedText(now.pet_count, foodName, now.price1, now.price2));
                         }});
}

void Pet::FeedAllPetsByMoney2(int foodLevel, const std::string& foodName) {
  const core::FeedPetsCost cost = core.Get<core::Pet>().CountFeedPetCost(game.Now(), foodLevel);
  const Number diamonds = cost.price2 + core::Pet::GetButlerFeedFee(cost.pet_count);
  game.Get<Ui>().MsgBox(
      FEED_TITLE,
      Text("每喂养3只宠物需要花费1个钻石哦，您确定需要我帮您喂养宠物吗？\n",
           CostText(cost.pet_count, cost.price1, diamonds, foodName)),
      {.nType = MB_OKCANCEL, .tbLabel = {"确定", "取消"}, .fnCallback = [this, foodLevel, foodName](int button) {
         if (button != 1) return;
         const core::FeedPetsCost now = core.Get<core::Pet>().CountFeedPetCost(game.Now(), foodLevel);
         const Number paid = now.price2 + core::Pet::GetButlerFeedFee(now.pet_count);
         if (!game.Get<Player>().CheckMoney(now.price1, paid)) return;
         if (!game.Get<Client>().PostSync(core::action::FEED_ALL_PETS,
                                          {.food_level = foodLevel, .quick_type = core::QUICK_FINISH_BY_MONEY2})) {
           return;
         }
         game.Get<Ui>().Notice(FEED_TITLE, FedText(now.pet_count, foodName, now.price1, paid));
       }});
}

}  // namespace perlan::client
