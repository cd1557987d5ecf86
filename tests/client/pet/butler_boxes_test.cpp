#include "client/scene/scene.h"
#include "client/scene/windows.h"
#include "client/ui/windows.h"
#include "core/me/me.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

// Homes 8 and 22 bring the butler aboard the plane; both pets are hungry, and two butler's cards are held.
class ButlerBoxes : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    Login(PastGuideSave(R"({
      "home": [{"id": 1}, {"id": 23}, {"id": 8}, {"id": 9}, {"id": 22}],
      "pet": [{"id": 1}, {"id": 4}],
      "item": {"inventory": [{"id": 702, "count": 2}]}})"));
    Wait({.seconds = 2});
    ui().CloseOtherWindow();
    Settle();
    game().Get<Scene>().LoadScene("airplane_home");
    Wait({.seconds = 2});
  }

  // The box's title and words, then the touch that answers it.
  std::string Answer(std::string_view button) {
    if (!IsOpen(UI_MSGBOX)) return "";
    const std::string box = Text(TextOf(UI_MSGBOX, "TxtTitle"), ": ", BoxText());
    Tap(button);
    return box;
  }

  // The kinds and amounts of what was dropped after the object numbered `after`, without their places.
  std::vector<std::string> DroppedSince(int after) const {
    std::vector<std::string> dropped;
    for (const std::string& drop : Drops(after)) dropped.push_back(drop.substr(0, drop.find(" at ")));
    return dropped;
  }
};

// Caring for pets 1 and 4 brings 2 + 8 fame as one pile, and a point of energy from each.
const std::vector<std::string> CARE_DROPS = {Text(core::PLAYER_DROP_FAME, " 10"), Text(core::PLAYER_DROP_ENERGY, " 1"),
                                             Text(core::PLAYER_DROP_ENERGY, " 1")};

// Every box of the butler's services carries the title of its service, from the choice of payment to the result.
TEST_F(ButlerBoxes, EachBoxOfAServiceCarriesItsTitle) {
  Tap("npc/337");
  EXPECT_THAT(
      (std::vector<std::string>{"小姐，您的宠物们都很乖。", "小姐，今天想为宠物们做些什么？",
                                "小姐，一切都已准备妥当。", "为小姐效劳是我的荣幸。", "小姐，宠物们在等您呢。"}),
      testing::Contains(TextOf(UI_CHAT, "TxtChat")));
  Tap("喂养宠物");
  EXPECT_EQ(TextOf(UI_CHAT, "TxtChat"), "小姐想用哪种口粮喂养宠物呢？每喂养三只宠物需要花费一颗钻石。");
  Tap("普通口粮");
  EXPECT_EQ(Answer("使用管家服务卡"), "喂养宠物: 发现有未使用的管家服务卡,请选择是否使用?(拥有2张)");
  EXPECT_EQ(Answer("确定"),
            "喂养宠物: 您确定使用一张管家服务卡让我帮您喂养宠物吗？\n("
            "目前预计有2只宠物需要喂养，将花费200现金和0钻石喂养它们普通口粮)");
  EXPECT_EQ(Answer("确定"), "喂养宠物: 喂养2只宠物普通口粮成功，花费200现金和0钻石。");

  Tap("npc/337");
  Tap("关爱宠物");
  EXPECT_EQ(Answer("使用钻石"), "关爱宠物: 发现有未使用的管家服务卡,请选择是否使用?(拥有1张)");
  EXPECT_EQ(Answer("取消"),
            "关爱宠物: 每关爱3只宠物需要花费1个钻石哦，您确定需要我帮您关爱宠物吗？\n("
            "目前预计有2只宠物需要被关爱，将花费1钻石，可获得2点体力)");
  Tap("npc/337");
  Tap("关爱宠物");
  EXPECT_EQ(Answer("使用管家服务卡"), "关爱宠物: 发现有未使用的管家服务卡,请选择是否使用?(拥有1张)");
  const int before_care = LastDrop();
  EXPECT_EQ(Answer("确定"),
            "关爱宠物: 您确定使用一张管家服务卡让我帮您关爱宠物吗？\n("
            "目前预计有2只宠物需要被关爱，可获得2点体力)");
  EXPECT_EQ(Answer("确定"), "关爱宠物: 关爱2只宠物成功，获得2点体力。");
  EXPECT_THAT(DroppedSince(before_care), testing::UnorderedElementsAreArray(CARE_DROPS));

  Tap("npc/337");
  Tap("关爱宠物");
  EXPECT_EQ(Answer("确定"), "关爱宠物: 目前没有需要关爱的宠物");
  Tap("npc/337");
  Tap("喂养宠物");
  Tap("高级口粮");
  EXPECT_EQ(Answer("确定"), "喂养宠物: 目前没有需要喂养的宠物");
}

// Without a card the diamond way is asked at once, under the service's title.
TEST_F(ButlerBoxes, TheDiamondWayOfFeedingCarriesItsTitleToTheResult) {
  OnBoth([](core::Core& core) { core.Get<core::Me>().RemoveItem(702, 2); });
  Tap("npc/337");
  Tap("喂养宠物");
  Tap("中级口粮");
  EXPECT_EQ(Answer("确定"),
            "喂养宠物: 每喂养3只宠物需要花费1个钻石哦，您确定需要我帮您喂养宠物吗？\n("
            "目前预计有2只宠物需要喂养，将花费600现金和1钻石喂养它们中级口粮)");
  EXPECT_EQ(Answer("确定"), "喂养宠物: 喂养2只宠物中级口粮成功，花费600现金和1钻石。");
  Tap("npc/337");
  Tap("关爱宠物");
  const int before_care = LastDrop();
  EXPECT_EQ(Answer("确定"),
            "关爱宠物: 每关爱3只宠物需要花费1个钻石哦，您确定需要我帮您关爱宠物吗？\n("
            "目前预计有2只宠物需要被关爱，将花费1钻石，可获得2点体力)");
  EXPECT_EQ(Answer("确定"), "关爱宠物: 关爱2只宠物成功，花费1钻石,获得2点体力。");
  EXPECT_THAT(DroppedSince(before_care), testing::UnorderedElementsAreArray(CARE_DROPS));
}

// A pet priced in both shows its diamonds, even a single one, over its cash.
class PetShop : public Journey {};

TEST_F(PetShop, APriceOfOneDiamondShowsAsDiamonds) {
  std::string pets = files.GetSetting("/common/pet/pet.csv").value();
  const std::string cash_only = "\n2,4402,2,1,,30,";
  const size_t corgi = pets.find(cash_only);
  ASSERT_NE(corgi, std::string::npos);
  pets.replace(corgi, cash_only.size(), "\n2,4402,2,1,80,1,");
  files.Override("/common/pet/pet.csv", pets);
  Login(PastGuideSave());
  Wait({.seconds = 2});
  ui().CloseOtherWindow();
  game().Get<Scene>().LoadScene("hk_pets");
  Wait({.seconds = 2});
  Tap("npc/4402");
  ASSERT_TRUE(IsOpen(UI_CHAT)) << Screen();
  EXPECT_EQ(TextOf(UI_CHAT, "ImgSelect1"), "image/ui/player/money2_size_2");
  EXPECT_EQ(TextOf(UI_CHAT, "TxtSelect1"), "1");
}

// A pet of the second rank that lives in a home asks for both; one of the first rank asks for nothing.
TEST_F(PetShop, APetAboveTheFirstRankNamesTheRankAndTheHomeItAsksFor) {
  Login(PastGuideSave());
  Wait({.seconds = 2});
  ui().CloseOtherWindow();
  game().Get<Scene>().LoadScene("hk_pets");
  Wait({.seconds = 2});
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"npc/4402", "这只柯基正眼巴巴地望着你，带它回家吧。（需要名望达到龙套演员级并拥有公寓）"},
      {"npc/4401", "这只橘猫正眼巴巴地望着你，带它回家吧。"},
  };
  for (const auto& [pet, said] : cases) {
    Tap(pet);
    ASSERT_TRUE(IsOpen(UI_CHAT)) << Screen();
    EXPECT_EQ(TextOf(UI_CHAT, "TxtChat"), said);
    Tap("无视离开");
  }
}

}  // namespace
}  // namespace perlan::client
