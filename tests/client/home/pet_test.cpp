#include "client/pet/pet.h"
#include "client/scene/scene.h"
#include "client/scene/windows.h"
#include "client/ui/windows.h"
#include "core/garden/garden.h"
#include "core/me/me.h"
#include "core/pet/record.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

constexpr int CAT = 1;
constexpr int PUPPY = 4;

class PetsAtHome : public Journey {
 protected:
  void Enter(const Value& save) {
    Login(save);
    Wait({.seconds = 2});
    ui().CloseOtherWindow();
    Settle();
  }

  void GoTo(std::string_view scene) {
    game().Get<Scene>().LoadScene(scene);
    Wait({.seconds = 2});
  }

  const core::PetInfo* Pet(int id) const { return core().Get<core::Me>().GetPetInfo(id); }
  bool Stands(std::string_view figure) const { return host.scenes.Named(figure) != nullptr; }
};

TEST_F(PetsAtHome, APetIsBoughtAtHomeThenFedAndCaredFor) {
  Enter(PastGuideSave());
  GoTo("sh_home");
  ASSERT_TRUE(CanTap("pop/201"));
  const auto bubble = std::ranges::find_if(host.scenes.pops, [](const auto& pop) { return pop.first.id == 201; });
  ASSERT_NE(bubble, host.scenes.pops.end());
  EXPECT_EQ(bubble->second.images,
            (std::vector<std::string>{"image/scene/obj/buy_pet_icon", "image/scene/obj/buy_pet_icon_hl"}));
  Tap("pop/201");
  EXPECT_THAT(Screen(), HasSubstr("橘猫 <money1_size_2 500>"));
  EXPECT_FALSE(CanTap("pop/100"));

  // The second level previews the cat where it will live; going back hides it.
  Tap("list/1");
  ASSERT_TRUE(CanTap("确认"));
  EXPECT_TRUE(Stands("npc/4401"));
  Tap("取消");
  EXPECT_FALSE(Stands("npc/4401"));
  EXPECT_THAT(Screen(), HasSubstr("橘猫 <money1_size_2 500>"));

  Tap("list/1");
  Tap("确认");
  EXPECT_EQ(TitledBox(host), Titled("提示", "确定要购买橘猫吗"));
  Tap("取消");
  EXPECT_TRUE(CanTap("确认"));
  EXPECT_TRUE(Stands("npc/4401"));
  const Number cash = base().nMoney1;
  Tap("确认");
  Tap("确定");
  ASSERT_TRUE(Pet(CAT));
  EXPECT_EQ(base().nMoney1, cash - 500);
  // The preview stays as the cat, which has no bubble to be bought by any more; its fame lies on the ground.
  EXPECT_TRUE(Stands("npc/4401"));
  EXPECT_FALSE(CanTap("pop/201"));
  EXPECT_TRUE(CanTap("pop/100"));
  EXPECT_THAT(Screen(), Not(HasSubstr("(list/"))) << "the list goes with the purchase";
  EXPECT_THAT(Screen(), HasSubstr("+10名望 <fame2> (drop/1)"));
  Tap("drops");

  // A new cat is hungry; it eats, and may be cared for at once.
  Wait({.seconds = 1});
  EXPECT_THAT(Screen(), HasSubstr("<feeding> (npc/4401)"));
  Tap("npc/4401");
  // It may go out once fed to its favour of 20: the message counts the way there, and each food has its price.
  EXPECT_EQ(TextOf(UI_CHAT, "TxtChat"),
            "喂食可以培养和橘猫的亲密度，达到一定亲密度后就可以带橘猫出去散步了。（亲密度0/20）");
  EXPECT_EQ(TextOf(UI_CHAT, "BtnSelect2"), "高级口粮");
  EXPECT_EQ(TextOf(UI_CHAT, "TxtSelect2"), "300");
  EXPECT_EQ(TextOf(UI_CHAT, "ImgSelect3"), "image/ui/player/money2_size_2");
  EXPECT_EQ(TextOf(UI_CHAT, "TxtSelect3"), "5");
  EXPECT_EQ(TextOf(UI_CHAT, "BtnSelect4"), "取消");
  Tap("普通口粮");
  EXPECT_EQ(BoxText(), "确定要喂橘猫普通口粮吗？");
  Tap("确定");
  EXPECT_EQ(host.scenes.Named("npc/4401")->remarks, std::vector<std::string>{"亲密度+5"})
      << "the first food shows no emoji";
  EXPECT_EQ(Pet(CAT)->nFavor, 5);
  EXPECT_EQ(Pet(CAT)->nKeep, 5);
  Wait({.seconds = 1});
  EXPECT_THAT(Screen(), HasSubstr("<invite> (npc/4401)"));
  const Number energy = base().nEnergy;
  const Number fame = base().nFame;
  Tap("npc/4401");
  EXPECT_EQ(Sent("care_pet").size(), 1);
  EXPECT_EQ(Pet(CAT)->nKeep, 4);
  // One reward's fame and energy, at the cat's place at home.
  ASSERT_EQ(host.scenes.rewards.size(), 2u);
  for (const auto& [number, reward] : host.scenes.rewards) {
    EXPECT_EQ(std::tuple(reward.spot.layer, reward.spot.x, reward.spot.y), std::tuple(2, 0.3, 0.18));
  }
  Tap("drops");
  EXPECT_EQ(base().nEnergy, energy + 1);
  EXPECT_EQ(base().nFame, fame + 2);
  // Cared for, it waits for the next hour.
  Wait({.seconds = 1});
  EXPECT_THAT(Screen(), Not(HasSubstr("(npc/4401)")));
}

// The garden's puppy has no price at all: it is offered for nothing, in diamonds.
// Each pet stands where owning it puts it: at home when owned and left there, beside the player when carried, in the
// shop only when for sale or owned; a pet of another home, or not owned, stands in no home. A carried pet talks in
// every home.
TEST_F(PetsAtHome, EachPetStandsWhereOwningItPutsIt) {
  Enter(PastGuideSave(R"({"pet": [{"id": 1}, {"id": 2, "bring": 1}]})"));
  const auto at = [this](std::string_view figure) {
    const standin::Scenes::Thing* thing = host.scenes.Named(figure);
    return thing ? std::optional(std::tuple(thing->spot.layer, thing->spot.x, thing->spot.y)) : std::nullopt;
  };
  GoTo("sh_home");
  EXPECT_EQ(at("npc/4401"), std::tuple(2, 0.3, 0.18)) << "at home";
  ASSERT_TRUE(at("npc/4402")) << "carried";
  EXPECT_NE(at("npc/4402"), std::tuple(2, 0.45, 0.18));
  EXPECT_FALSE(at("npc/4403")) << "not owned, and of another home";
  EXPECT_FALSE(at("npc/4404")) << "not owned";
  // A carried pet talks in any home, its own or another.
  const auto bubble = [this](std::string_view figure) {
    const standin::Scenes::Thing* thing = host.scenes.Named(figure);
    return thing ? thing->bubble.value_or("none") : "no figure";
  };
  EXPECT_EQ(bubble("npc/4402"), "image/scene/obj/chatpop");
  GoTo("sh_home_garden");
  EXPECT_FALSE(at("npc/4404")) << "not owned";
  EXPECT_EQ(bubble("npc/4402"), "image/scene/obj/chatpop");
  GoTo("hk_pets");
  EXPECT_EQ(bubble("npc/4402"), "none") << "nor does it talk outside a home";
  EXPECT_EQ(at("npc/4401"), std::tuple(2, 0.3, 0.2)) << "owned, shown where it was bought";
  EXPECT_NE(at("npc/4402"), std::tuple(2, 0.45, 0.2)) << "carried: beside the player";
  EXPECT_EQ(at("npc/4403"), std::tuple(2, 0.6, 0.2)) << "for sale";
  EXPECT_EQ(at("npc/4404"), std::tuple(2, 0.75, 0.2)) << "for sale";
}

// A fed pet at home whose favour has reached its pet's asks to go out with the talk bubble, but only while the player
// carries no pet; once the carried one rests, it asks.
TEST_F(PetsAtHome, AFondPetAsksToGoOutOnlyWhileNoPetIsCarried) {
  Enter(PastGuideSave(R"({"pet": [{"id": 1, "favor": 20, "time": {"week": 2922, "msec": 266400000}},
                                  {"id": 2, "bring": 1, "favor": 20, "time": {"week": 2922, "msec": 266400000}}]})"));
  GoTo("sh_home");
  const auto bubble = [this](std::string_view figure) {
    const standin::Scenes::Thing* thing = host.scenes.Named(figure);
    return thing ? thing->bubble.value_or("none") : "no figure";
  };
  EXPECT_EQ(bubble("npc/4401"), "none") << "another pet is carried";
  Tap("npc/4402");
  Tap("让它休息");
  Wait({.seconds = 1});
  ASSERT_FALSE(Pet(2)->bBring);
  EXPECT_EQ(bubble("npc/4401"), "image/scene/obj/chatpop");
}

// A pet fed to its favour goes along, and asks first only while a star follows the player, whom it would replace; it
// goes back to rest without a question.
TEST_F(PetsAtHome, APetGoesAlongAskingFirstOnlyWhileAStarFollows) {
  for (const bool star : {false, true}) {
    Enter(PastGuideSave(Text(R"({"pet": [{"id": 1, "favor": 20, "keep": 5, "time": {"week": 2922, "msec": 266000000},
                                          "feed_time": {"week": 2922, "msec": 266000000}}])",
                             star ? R"(, "garden": {"follow_star": {"star_id": 3,
                                        "time": {"week": 2922, "msec": 266000000}}})"
                                  : "",
                             "}")));
    GoTo("sh_home");
    ASSERT_EQ(core().Get<core::Garden>().GetFollowStar(game().Now()).has_value(), star);
    const size_t sent = Sent("bring_pet").size();
    Tap("npc/4401");
    Tap("带它出去");
    if (star) {
      EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
      EXPECT_EQ(BoxText(), "您当前有已经有明星陪伴，当前操作会替换你的明星");
      EXPECT_EQ(Sent("bring_pet").size(), sent) << "asked first";
      Tap("确认");
    }
    EXPECT_FALSE(IsOpen(UI_MSGBOX)) << star;
    ASSERT_EQ(Sent("bring_pet").size(), sent + 1) << star;
    EXPECT_EQ(Sent("bring_pet").back(), Json(R"({"pet": 1, "bring": true})"));
    ASSERT_TRUE(Pet(CAT)->bBring);

    Tap("npc/4401");
    Tap("让它休息");
    EXPECT_FALSE(IsOpen(UI_MSGBOX)) << star;
    ASSERT_EQ(Sent("bring_pet").size(), sent + 2) << star;
    EXPECT_EQ(Sent("bring_pet").back(), Json(R"({"pet": 1})"));
    EXPECT_FALSE(Pet(CAT)->bBring);
  }
}

TEST_F(PetsAtHome, APetWithoutACashPriceShowsItsDiamondPrice) {
  Enter(PastGuideSave());
  GoTo("sh_home_garden");
  Tap("pop/201");
  EXPECT_THAT(Screen(), HasSubstr("<money2_size_2 0> (list/1)"));
}

// The money is there, the fame is not: the box names the rank the pet wants, and the list stays.
TEST_F(PetsAtHome, APetAboveThePlayersRankIsNotSold) {
  files.Override("/common/home/sh_home/pet.csv", "id,pet,layer,x,y,dir\n1,3,2,0.3,0.2,0\n");
  Enter(PastGuideSave(R"({"base": {"fame": 0}})"));
  GoTo("sh_home");
  Tap("pop/201");
  Tap("list/1");
  Tap("确认");
  EXPECT_EQ(CloseBox(), "您的名望还没有达到特约演员级");
  EXPECT_TRUE(CanTap("确认"));
  EXPECT_TRUE(Sent("own_pet").empty());
}

// In the pet shop a pet not yet owned offers itself, with what it asks for; ignored it sulks, and it is refused to one
// below its rank. One free to take goes to its home at once. The pet she carries, let rest at its home, stays
// there.
TEST_F(PetsAtHome, APetInTheShopIsAdoptedOrIgnoredAndTheCarriedOneLetRest) {
  files.AppendTo("/client/scene/scenelist.csv", "hk_home_1,home,香港,半山豪宅,,,1,1,,,bgm_home,,,\n");
  Enter(PastGuideSave(R"({"base": {"fame": 0}, "pet": [{"id": 2, "bring": 1}]})"));
  GoTo("hk_pets");
  Tap("npc/4403");
  EXPECT_EQ(TextOf(UI_CHAT, "TxtChat"),
            "这只鹦鹉正眼巴巴地望着你，带它回家吧。（需要名望达到特约演员级并拥有半山豪宅）");
  EXPECT_EQ(TextOf(UI_CHAT, "TxtSelect1"), "50");
  EXPECT_EQ(TextOf(UI_CHAT, "ImgSelect1"), "image/ui/player/money2_size_2");
  EXPECT_EQ(TextOf(UI_CHAT, "BtnSelect2"), "无视离开");
  Tap("无视离开");
  EXPECT_EQ(host.scenes.Named("npc/4403")->remark, "image/scene/obj/emoji_8");
  Tap("npc/4403");
  Tap("领养");
  EXPECT_EQ(BoxText(), "确定要领养鹦鹉吗？");
  Tap("确定");
  EXPECT_EQ(CloseBox(), "您的名望还没有达到特约演员级");
  EXPECT_TRUE(Sent("own_pet").empty());
  // A pet of the first rank names neither the rank nor its home.
  Tap("npc/4401");
  EXPECT_EQ(TextOf(UI_CHAT, "TxtChat"), "这只橘猫正眼巴巴地望着你，带它回家吧。");
  Tap("无视离开");

  Tap("npc/4404");
  EXPECT_EQ(TextOf(UI_CHAT, "TxtChat"), "这只垂耳兔正眼巴巴地望着你，带它回家吧。");
  EXPECT_EQ(TextOf(UI_CHAT, "ImgSelect1"), "image/ui/player/money1_size_2");
  EXPECT_EQ(TextOf(UI_CHAT, "TxtSelect1"), "0");
  Tap("领养");
  Tap("确定");
  EXPECT_EQ(CloseBox(), "垂耳兔已经身处花园中，快去看看它吧。");
  EXPECT_EQ(Sent("own_pet").size(), 1u);
  EXPECT_FALSE(Stands("npc/4404"));
  EXPECT_THAT(Screen(), HasSubstr("+40名望"));

  GoTo("sh_home");
  Tap("npc/4402");
  EXPECT_EQ(TextOf(UI_CHAT, "TxtChat"), "柯基可能已经累了，你可以不让它再跟着你了。");
  Tap("让它休息");
  EXPECT_EQ(Sent("bring_pet"), List{Json(R"({"pet": 2})")});
  // At its home it stays, where it lives.
  const standin::Scenes::Thing* resting = host.scenes.Named("npc/4402");
  ASSERT_TRUE(resting);
  EXPECT_EQ(std::tuple(resting->spot.layer, resting->spot.x, resting->spot.y), std::tuple(2, 0.45, 0.18));
  EXPECT_FALSE(Pet(2)->bBring);
}

// A pet of a home the player doesn't own is refused to her by that home's name, once the rank is there.
TEST_F(PetsAtHome, APetOfAHomeNotOwnedIsNotAdopted) {
  files.AppendTo("/client/scene/scenelist.csv", "hk_home_1,home,香港,半山豪宅,,,1,1,,,bgm_home,,,\n");
  Enter(PastGuideSave(R"({"base": {"fame": 600}})"));
  GoTo("hk_pets");
  const Number diamonds = base().nMoney2;
  Tap("npc/4403");
  Tap("领养");
  Tap("确定");
  EXPECT_EQ(CloseBox(), "您还没有拥有半山豪宅");
  EXPECT_TRUE(Sent("own_pet").empty());
  EXPECT_EQ(base().nMoney2, diamonds);
  EXPECT_TRUE(Stands("npc/4403"));
}

// An owned pet at its home, fed, asks to go out once its favour reaches the goal, if it may go out at all. A hungry one
// at the goal no longer counts the way there.
TEST_F(PetsAtHome, AnOwnedPetAsksToGoOutOnceItsFavourIsReached) {
  std::string pets = files.GetSetting("/common/pet/pet.csv").value();
  const size_t corgi = pets.find("\n2,4402,");
  ASSERT_NE(corgi, std::string::npos);
  pets.replace(pets.find(",20,20,1,", corgi), 9, ",20,20,,");  // the corgi may not go out
  const size_t parrot = pets.find("\n3,4403,");
  ASSERT_NE(parrot, std::string::npos);
  pets.replace(pets.find("hk_home_1", parrot), 9, "sh_home_garden");  // the parrot, which never goes out, lives there
  files.Override("/common/pet/pet.csv", pets);
  Enter(PastGuideSave(R"({"pet": [
      {"id": 1, "favor": 20, "time": {"week": 2922, "msec": 266000000}},
      {"id": 2, "favor": 20, "time": {"week": 2922, "msec": 266000000}},
      {"id": 3, "favor": 20, "time": {"week": 2922, "msec": 0}},
      {"id": 4, "favor": 20, "time": {"week": 2922, "msec": 0}}]})"));
  const struct {
    std::string scene;
    std::string pet;
    std::string message;
    std::vector<std::string> rows;
  } cases[] = {
      {"sh_home", "npc/4401", "橘猫蹭了蹭你，想和你一起出门。", {"带它出去", "取消"}},
      {"sh_home", "npc/4402", "柯基蹭了蹭你，想和你一起出门。", {"取消"}},
      {"sh_home_garden",
       "npc/4404",
       "喂食可以培养和垂耳兔的亲密度，达到一定亲密度后就可以带垂耳兔出去散步了。",
       {"普通口粮", "高级口粮", "顶级口粮", "取消"}},
      {"sh_home_garden", "npc/4403", "鹦鹉从来不挑食～～～", {"普通口粮", "高级口粮", "取消"}},
  };
  for (const auto& [scene, pet, message, rows] : cases) {
    if (game().Get<Scene>().GetCurrentScene() != scene) GoTo(scene);
    Tap(pet);
    ASSERT_TRUE(IsOpen(UI_CHAT)) << pet;
    EXPECT_EQ(TextOf(UI_CHAT, "TxtChat"), message) << pet;
    std::vector<std::string> shown;
    for (int i = 1; i <= 4; ++i) {
      const standin::Control& row = At(UI_CHAT, Text("BtnSelect", i));
      if (row.InView()) shown.push_back(row.Content());
    }
    EXPECT_EQ(shown, rows) << pet;
    Tap("取消");
  }
  // A better food than the first delights the pet.
  Tap("npc/4404");
  Tap("高级口粮");
  EXPECT_EQ(BoxText(), "确定要喂垂耳兔高级口粮吗？");
  Tap("确定");
  const std::vector<std::string>& shown = host.scenes.Named("npc/4404")->remarks;
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ(std::vector(shown.end() - 2, shown.end()),
            (std::vector<std::string>{"image/scene/obj/emoji_9", "亲密度+10"}));
}

class Butler : public PetsAtHome {
 protected:
  // Homes 8 and 22 bring the butler aboard the plane; both pets are hungry.
  void SetUp() override {
    PetsAtHome::SetUp();
    Enter(PastGuideSave(R"({
      "home": [{"id": 1}, {"id": 23}, {"id": 8}, {"id": 9}, {"id": 22}],
      "pet": [{"id": 1}, {"id": 4}],
      "item": {"inventory": [{"id": 702, "count": 1}]}})"));
    GoTo("airplane_home");
    Wait({.seconds = 1});
  }

  void AskButler(std::string_view service) {
    Tap("npc/337");
    Tap(service);
  }
};

TEST_F(Butler, FeedsAllHungryPetsWithItsCardThenCaresForThemForDiamonds) {
  AskButler("喂养宠物");
  Tap("普通口粮");
  EXPECT_EQ(BoxText(), "发现有未使用的管家服务卡,请选择是否使用?(拥有1张)");
  Tap("使用管家服务卡");
  EXPECT_EQ(BoxText(),
            "您确定使用一张管家服务卡让我帮您喂养宠物吗？\n("
            "目前预计有2只宠物需要喂养，将花费200现金和0钻石喂养它们普通口粮)");
  const Number cash = base().nMoney1;
  Tap("确定");
  EXPECT_EQ(BoxText(), "喂养2只宠物普通口粮成功，花费200现金和0钻石。");
  EXPECT_EQ(base().nMoney1, cash - 200);
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(702), 0);
  EXPECT_EQ(Pet(CAT)->nKeep, 5);
  EXPECT_EQ(Pet(PUPPY)->nKeep, 5);
  Tap("确定");

  // Without a card the diamonds are asked at once: one for every three pets.
  AskButler("关爱宠物");
  EXPECT_EQ(BoxText(),
            "每关爱3只宠物需要花费1个钻石哦，您确定需要我帮您关爱宠物吗？\n("
            "目前预计有2只宠物需要被关爱，将花费1钻石，可获得2点体力)");
  const Number diamonds = base().nMoney2 + base().nMoney3;
  Tap("确定");
  EXPECT_EQ(BoxText(), "关爱2只宠物成功，花费1钻石,获得2点体力。");
  EXPECT_EQ(base().nMoney2 + base().nMoney3, diamonds - 1);
  EXPECT_EQ(Sent("care_all_pets").size(), 1);
  Tap("确定");
  const Number energy = base().nEnergy;
  Tap("drops");
  EXPECT_EQ(base().nEnergy, energy + 2);

  // Nobody is left to care for.
  AskButler("关爱宠物");
  EXPECT_EQ(BoxText(), "目前没有需要关爱的宠物");
}

// Holding both cards the butler offers its own, and then the common one; a food paid in diamonds alone names no cash,
// and once all are fed nobody is left to feed.
TEST_F(Butler, OffersItsOwnCardBeforeTheCommonOne) {
  OnBoth([](core::Core& core) { core.Get<core::Me>().AddItem(701, 2); });
  AskButler("喂养宠物");
  Tap("中级口粮");
  Tap("使用钻石");
  EXPECT_EQ(BoxText(),
            "每喂养3只宠物需要花费1个钻石哦，您确定需要我帮您喂养宠物吗？\n("
            "目前预计有2只宠物需要喂养，将花费600现金和1钻石喂养它们中级口粮)");
  Tap("取消");
  AskButler("喂养宠物");
  Tap("高级口粮");
  EXPECT_EQ(BoxText(), "发现有未使用的管家服务卡,请选择是否使用?(拥有1张)");
  Tap("使用管家服务卡");
  EXPECT_EQ(BoxText(),
            "您确定使用一张管家服务卡让我帮您喂养宠物吗？\n("
            "目前预计有2只宠物需要喂养，将花费10钻石喂养它们高级口粮)");
  const Number diamonds = base().nMoney2 + base().nMoney3;
  Tap("确定");
  EXPECT_EQ(CloseBox(), "喂养2只宠物高级口粮成功，花费10钻石。");
  EXPECT_EQ(base().nMoney2 + base().nMoney3, diamonds - 10);
  EXPECT_EQ(Sent("feed_all_pets").back(), Json(R"({"food_level": 3, "quick_type": 1})"));
  AskButler("喂养宠物");
  Tap("中级口粮");
  EXPECT_EQ(CloseBox(), "目前没有需要喂养的宠物");

  AskButler("关爱宠物");
  EXPECT_EQ(BoxText(), "发现有未使用的通用快速卡,请选择是否使用?(拥有2张)");
  Tap("使用通用快速卡");
  EXPECT_EQ(BoxText(),
            "您确定使用一张通用快速卡让我帮您关爱宠物吗？\n("
            "目前预计有2只宠物需要被关爱，可获得2点体力)");
  Tap("确定");
  EXPECT_EQ(CloseBox(), "关爱2只宠物成功，获得2点体力。");
  EXPECT_EQ(Sent("care_all_pets").back(), Value(2));
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(701), 1);
  const Number energy = base().nEnergy;
  Tap("drops");
  EXPECT_EQ(base().nEnergy, energy + 2);
}

// Diamonds short for a service are told before anything is posted, and the card stays.
TEST_F(Butler, AServiceThePlayerCannotPayForPostsNothing) {
  OnBoth([](core::Core& core) {
    core.Get<core::Me>().CostMoney(
        0, core.Get<core::Me>().GetBaseAttrib().nMoney2 + core.Get<core::Me>().GetBaseAttrib().nMoney3);
  });
  ASSERT_EQ(base().nMoney2 + base().nMoney3, 0);
  AskButler("喂养宠物");
  Tap("高级口粮");
  Tap("使用管家服务卡");
  Tap("确定");
  EXPECT_THAT(CloseBox(), HasSubstr("钻石不足")) << "the card pays the service, not the food";
  AskButler("喂养宠物");
  Tap("普通口粮");
  Tap("使用钻石");
  Tap("确定");
  EXPECT_THAT(CloseBox(), HasSubstr("钻石不足")) << "the fee";
  EXPECT_TRUE(Sent("feed_all_pets").empty());
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(702), 1);

  AskButler("喂养宠物");
  Tap("普通口粮");
  Tap("使用管家服务卡");
  Tap("确定");
  EXPECT_EQ(CloseBox(), "喂养2只宠物普通口粮成功，花费200现金和0钻石。");
  AskButler("关爱宠物");
  Tap("确定");
  EXPECT_THAT(CloseBox(), HasSubstr("钻石不足"));
  EXPECT_TRUE(Sent("care_all_pets").empty());
}

TEST_F(Butler, ACancelledCardBoxOrConfirmationTakesNothing) {
  AskButler("喂养宠物");
  for (const char* row : {"普通口粮", "中级口粮", "高级口粮"}) EXPECT_TRUE(CanTap(row)) << row;
  Tap("取消");
  EXPECT_FALSE(IsOpen(UI_CHAT));
  AskButler("喂养宠物");
  Tap("普通口粮");
  Tap("取消");
  EXPECT_FALSE(IsOpen(UI_MSGBOX));
  AskButler("喂养宠物");
  Tap("普通口粮");
  Tap("使用钻石");
  // The diamond way adds the butler's fee to the foods' price.
  EXPECT_EQ(BoxText(),
            "每喂养3只宠物需要花费1个钻石哦，您确定需要我帮您喂养宠物吗？\n("
            "目前预计有2只宠物需要喂养，将花费200现金和1钻石喂养它们普通口粮)");
  Tap("取消");
  EXPECT_TRUE(Sent("feed_all_pets").empty());
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(702), 1);
  EXPECT_EQ(Pet(CAT)->nFavor, 0);
}

// The butler counts again when the player confirms: a pet fed meanwhile is neither fed again nor paid for.
TEST_F(Butler, ThePetsFedAreCountedWhenThePlayerConfirms) {
  AskButler("喂养宠物");
  Tap("普通口粮");
  Tap("使用钻石");
  EXPECT_THAT(BoxText(), HasSubstr("目前预计有2只宠物需要喂养，将花费200现金和1钻石喂养它们普通口粮"));
  ASSERT_TRUE(game().Get<client::Pet>().FeedPet(CAT, 1));
  const Number cash = base().nMoney1;
  Tap("确定");
  EXPECT_EQ(BoxText(), "喂养1只宠物普通口粮成功，花费100现金和1钻石。");
  EXPECT_EQ(base().nMoney1, cash - 100);
}

}  // namespace
}  // namespace perlan::client
