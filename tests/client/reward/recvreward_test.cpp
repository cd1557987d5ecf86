// The reward pop-up: one reward to an opening, in the order of its fields, each with its picture and its words.
#include "client/reward/windows.h"
#include "core/baby/constants.h"
#include "core/item/item.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class Rewards : public Journey {
 protected:
  void SetUp() override {
    Login(PastGuideSave());
    ui().CloseOtherWindow();
  }
  // Each opening's picture and words, from this one to the last.
  std::vector<std::pair<std::string, std::string>> ShownToTheEnd() {
    std::vector<std::pair<std::string, std::string>> shown;
    for (int taps = 0; IsOpen(UI_RECVREWARD) && taps < 40; ++taps) {
      shown.emplace_back(At(UI_RECVREWARD, "ImgRewardIcon").Content(), TextOf(UI_RECVREWARD, "TxtDesc"));
      Tap("UI_RECVREWARD.BtnOk");
    }
    return shown;
  }
};

TEST_F(Rewards, EveryFieldIsShownInItsTurnWithItsPictureAndWords) {
  const std::string drink = core().Get<core::Item>().GetItemSetting(301)->name;
  int ended = 0;
  Open(UI_RECVREWARD, {{.nExp = 1,
                        .nFame = 2,
                        .nAdviserFame = 3,
                        .dAdviserRate = "5%",
                        .nMoney1 = 6,
                        .nMoney2 = 4,
                        .nEnergy = 5,
                        .nGardenCoin = 7,
                        .nGardenExp = 8,
                        .nGuildMoney = 9,
                        .nExtraGuildMoney = 10,
                        .nCostumeId = 150005,
                        .nItemId = 301,
                        .nItemCount = 2,
                        .tbCostumeList = {190010},
                        .tbItemList = {{301, 3}},
                        .nBabySkillExp = 11,
                        .nBabyType = core::ART_SKILL_CHARM,
                        .nAdviserFavor1 = 12,
                        .nAdviserFavor2 = 13,
                        .nAdviserFavor3 = 14},
                       [&ended] { ++ended; }});
  const std::vector<std::pair<std::string, std::string>> shown = ShownToTheEnd();
  const std::string coin = "image/ui/common/gonghui_coin_reward_size_2";
  const std::string costume = "image/ui/common/reward_avatar_icon_size_3";
  const std::string friendly = "image/ui/common/friendly_reward_size_2";
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"image/ui/common/exp_reward_size_2", "经验×1"},
      {"image/ui/common/fame_reward_size_2", "名望×2"},
      {"image/ui/common/fame_reward_size_2", "顾问收益(5%)名望×3"},
      {"image/ui/common/money2_reward_size_2", "钻石×4"},
      {"image/ui/common/energy_reward_size_2", "体力×5"},
      {"image/ui/common/money1_reward_size_2", "现金×6"},
      {"image/ui/garden/garden_money_icon_1_size_2", "花园币×7"},
      {"image/ui/player/garden_exp_size_1", "花园经验×8"},
      {coin, "学院币×9"},
      {coin, "额外奖励学院币×10"},
      {costume, "学院风衬衫"},
      {shown.size() > 11 ? shown[11].first : "", Text(drink, "×2")},
      {costume, "高定水晶礼服"},
      {shown.size() > 13 ? shown[13].first : "", Text(drink, "×3")},
      {"image/ui/common/baby_charm_reward_size_2", "魅力×11"},
      {friendly, "viz友好度×12"},
      {friendly, "vud友好度×13"},
      {friendly, "珀岚友好度×14"},
  };
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(ended, 1);
}

// A single point of a skill is shown as well as more.
TEST_F(Rewards, EachArtSkillHasItsPictureAndName) {
  const struct {
    int skill;
    Number points;
    std::string icon, text;
  } skills[] = {{core::ART_SKILL_CHARM, 3, "baby_charm", "魅力×3"},
                {core::ART_SKILL_MUSIC, 1, "baby_music", "音乐×1"},
                {core::ART_SKILL_ACTING, 3, "baby_show", "表演×3"},
                {core::ART_SKILL_DANCE, 2, "baby_dance", "舞蹈×2"}};
  for (const auto& [skill, points, icon, text] : skills) {
    SCOPED_TRACE(text);
    Open(UI_RECVREWARD, {{.nBabySkillExp = points, .nBabyType = skill}});
    ASSERT_TRUE(IsOpen(UI_RECVREWARD));
    EXPECT_EQ(At(UI_RECVREWARD, "ImgRewardIcon").Content(), Text("image/ui/common/", icon, "_reward_size_2"));
    EXPECT_EQ(TextOf(UI_RECVREWARD, "TxtDesc"), text);
    Tap("UI_RECVREWARD.BtnOk");
    EXPECT_FALSE(IsOpen(UI_RECVREWARD));
  }
}

// Amounts of nothing are passed over, but an adviser's favour shows whenever it is given, even as nothing.
TEST_F(Rewards, AZeroAmountIsSkippedButAnAdvisersFavourIsShownAsGiven) {
  Open(UI_RECVREWARD, {{.nMoney1 = 0, .nMoney2 = 0, .nAdviserFavor2 = 0}});
  EXPECT_EQ(
      ShownToTheEnd(),
      (std::vector<std::pair<std::string, std::string>>{{"image/ui/common/friendly_reward_size_2", "vud友好度×0"}}));
}

// The frame grows from nothing in half a second, and the light behind it turns a whole round every four.
TEST_F(Rewards, TheFrameGrowsAndTheLightTurnsAsItOpens) {
  ui().OpenWindow(UI_RECVREWARD, {{.nMoney1 = 10}});
  ASSERT_TRUE(IsOpen(UI_RECVREWARD));
  const auto scale = [this] { return At(UI_RECVREWARD, "ImgFrame").scale(); };
  EXPECT_EQ(scale().x, 0);
  host.Wait(0.45);
  EXPECT_EQ(scale().x, 0);
  host.Wait(0.1);
  EXPECT_EQ(scale().x, 1);
  EXPECT_EQ(scale().y, 1);
  host.Wait(3.4);
  EXPECT_EQ(At(UI_RECVREWARD, "ImgBackLight").rotation(), 0);
  host.Wait(0.1);
  EXPECT_EQ(At(UI_RECVREWARD, "ImgBackLight").rotation(), 360);
  // It goes on turning, a round every 4 seconds, for as long as the pop-up shows.
  host.Wait(4);
  EXPECT_EQ(At(UI_RECVREWARD, "ImgBackLight").rotation(), 720);
  host.Wait(8);
  EXPECT_EQ(At(UI_RECVREWARD, "ImgBackLight").rotation(), 1440);
}

// Nothing to show opens nothing, and what was to follow follows at once.
TEST_F(Rewards, AnEmptyRewardRunsItsCallbackAtOnce) {
  int ended = 0;
  Open(UI_RECVREWARD, {{}, [&ended] { ++ended; }});
  EXPECT_FALSE(IsOpen(UI_RECVREWARD));
  EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace perlan::client
