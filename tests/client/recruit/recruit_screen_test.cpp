// The recruitment screen against relations that the server answers: the two layouts, the juniors' order and
// places, the refusals of the search, and the removal boxes.
#include "client/chat/windows.h"
#include "client/lbs/windows.h"
#include "client/recruit/recruit.h"
#include "client/recruit/windows.h"
#include "client/scene/scene.h"
#include "common/time.h"
#include "core/recruit/protocol.h"
#include "core/recruit/settings.h"
#include "host/cells.h"
#include "standin/host/control.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

core::RecruitMember Member(std::string account, std::string name, int level) {
  return {.account = std::move(account), .name = std::move(name), .level = level};
}

class RecruitHome : public Journey {
 protected:
  // The relation is what each test receives; the screen's own asking is left unanswered.
  void Enter(int level, std::optional<TimeStamp> lastRemoval = {}) {
    server.On(core::action::QUERY_RECRUIT, [] {});
    Value save = PastGuideSave(Text(R"({"base": {"level": )", level, "}}"));
    if (lastRemoval) save.AsRecord()->Set("recruit", Record{{"last_remove_recruit_time", Encode(*lastRemoval)}});
    Login(save);
    ui().CloseOtherWindow();
    Open(UI_RECRUIT);
  }

  void Answer(core::RecruitRelation relation) {
    relation.time = server.Now();
    Receive(core::message::QUERY_RECRUIT, relation);
  }

  bool Visible(std::string_view control) const { return At(UI_RECRUIT, control).IsVisible(); }
};

// Four juniors at levels 20, 40, 30 and 10, the allowance of level 45 being 5.
const core::RecruitRelation FOUR_JUNIORS{.recruit_list = {"002001", "002002", "002003", "002004"},
                                         .info = {Member("002001", "小一", 20), Member("002002", "小二", 40),
                                                  Member("002003", "小三", 30), Member("002004", "小四", 10)}};

TEST_F(RecruitHome, AboveTheLevelWithoutASeniorTheJuniorsAreRankedByLevel) {
  Enter(45);
  EXPECT_TRUE(Visible("ImgLoading"));
  EXPECT_FALSE(Visible("ImgNewBg"));
  EXPECT_FALSE(Visible("ImgOldBg"));
  Answer(FOUR_JUNIORS);
  EXPECT_FALSE(Visible("ImgLoading"));
  EXPECT_TRUE(Visible("ImgOldBg"));
  EXPECT_FALSE(Visible("ImgNewBg"));
  EXPECT_TRUE(Visible("TxtNoRecruited"));
  EXPECT_FALSE(Visible("TxtNoRecruit1"));
  EXPECT_EQ(TextOf(UI_RECRUIT, "TxtRecruitTitle1"), "-----我招募的玩家（4/5）-----");
  const standin::Control& juniors = At(UI_RECRUIT, "TbvRecruit1");
  const std::vector<std::pair<std::string, std::string>> places{{"小二", "image/ui/player/crown_1"},
                                                                {"小三", "image/ui/player/crown_2"},
                                                                {"小一", "image/ui/player/crown_3"},
                                                                {"小四", "image/ui/player/crown_4"}};
  for (int row = 0; row < 4; ++row) {
    EXPECT_EQ(juniors.Layer(row, 7).Words(), places[row].first) << row;
    EXPECT_EQ(juniors.Layer(row, 10).Picture(), places[row].second) << row;
  }
  EXPECT_FALSE(juniors.Layer(2, 11).object);
  EXPECT_EQ(juniors.Layer(3, 11).Words(), "4");

  Tap("BtnRecruit");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "接受招募");
  EXPECT_EQ(CloseBox(), "您的等级大于30级无法被招募，您可以分享编号招募新的小伙伴");
  EXPECT_FALSE(IsOpen(UI_RECRUITED));

  // Without juniors the empty text shows.
  Answer({});
  EXPECT_TRUE(Visible("TxtNoRecruit1"));
  EXPECT_EQ(TextOf(UI_RECRUIT, "TxtRecruitTitle1"), "-----我招募的玩家（0/5）-----");

  // A senior brings back the first layout, with his row in place of the empty text.
  Answer({.recruiter = "002009", .info = {Member("002009", "学姐", 50)}});
  EXPECT_TRUE(Visible("ImgNewBg"));
  EXPECT_FALSE(Visible("ImgOldBg"));
  EXPECT_FALSE(Visible("TxtNoRecruited"));
  EXPECT_EQ(At(UI_RECRUIT, "TbvRecruited").Layer(0, 7).Words(), "学姐");
  EXPECT_TRUE(Visible("TxtNoRecruit"));
}

// Juniors of one level keep the order of the recruit list among themselves.
TEST_F(RecruitHome, JuniorsOfOneLevelStandInTheOrderOfTheList) {
  Enter(45);
  Answer({.recruit_list = {"002001", "002002", "002003", "002004"},
          .info = {Member("002004", "小四", 40), Member("002003", "小三", 30), Member("002002", "小二", 30),
                   Member("002001", "小一", 30)}});
  const standin::Control& juniors = At(UI_RECRUIT, "TbvRecruit1");
  std::vector<std::string> names;
  for (int row = 0; row < 4; ++row) names.push_back(juniors.Layer(row, 7).Words());
  EXPECT_EQ(names, (std::vector<std::string>{"小四", "小一", "小二", "小三"}));
}

TEST_F(RecruitHome, AtTheLevelASeniorIsLookedForUnlessThereIsOne) {
  Enter(core::RECRUITED_MAX_LEVEL);
  Answer({});
  EXPECT_TRUE(Visible("ImgNewBg"));
  EXPECT_FALSE(Visible("ImgOldBg"));
  EXPECT_TRUE(Visible("TxtNoRecruited"));
  EXPECT_EQ(TextOf(UI_RECRUIT, "TxtRecruitTitle"), "-----我招募的玩家（0/3）-----");
  Tap("BtnRecruit");
  EXPECT_FALSE(IsOpen(UI_RECRUIT));
  EXPECT_TRUE(IsOpen(UI_RECRUITED));

  Open(UI_RECRUIT);
  Answer({.recruiter = "002009", .info = {Member("002009", "学姐", 50)}});
  Tap("BtnRecruit");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "接受招募");
  EXPECT_EQ(CloseBox(), "您已经接受了学姐的招募，无法再接受招募！");
  EXPECT_TRUE(IsOpen(UI_RECRUIT));
}

// The guide button opens the rules, one text of four paragraphs, over the screen.
TEST_F(RecruitHome, TheGuideOpensTheRulesWhole) {
  Enter(45);
  Answer({});
  Tap("BtnGuide");
  ASSERT_TRUE(IsOpen(UI_LESSONRULE));
  EXPECT_TRUE(IsOpen(UI_RECRUIT));
  EXPECT_EQ(TextOf(UI_LESSONRULE, "TxtTitle"), "玩法说明");
  EXPECT_THAT(
      At(UI_LESSONRULE, "TbvContent").Cells(),
      testing::ElementsAre(
          "学长学姐们，快来帮助刚刚踏入星途的新人吧！\n \n"
          "31级以上的玩家可以分享自己的玩家编号招募新人，30级以下的玩家输入编号接受招募后，即成为你的后辈。\n \n"
          "招募关系建立后，双方在80级之前完成通告和约会时都可获得额外的经验加成；后辈每成长一步，前辈都可以领取相应的"
          "招募奖励。\n \n"
          "可招募的后辈人数有限，随等级提升而增加，最多可达30人；每位后辈只能接受一位前辈的招募。"));
}

// Once in three days a removal is free; a day after the last one it costs 50 diamonds and says how long to wait:
// the two days less the few seconds the login took.
TEST_F(RecruitHome, TheRemovalBoxSaysWhetherItCosts) {
  Enter(45, Time::AddTime(START_TIME, {.days = -1}));
  Answer(FOUR_JUNIORS);
  Tap("TbvRecruit1/0/14");
  EXPECT_EQ(BoxText(), "请选择对“小二”的操作");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "操作");
  Tap("解除招募");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "操作");
  EXPECT_EQ(BoxText(),
            "您确定花费50钻石解除与“小二”招募关系吗？（每隔3天只能与一个玩家解除招募关系，还需等待1天23小时59分钟）");
  ASSERT_TRUE(CanTap("花钻解除"));
  Tap("等待");
  EXPECT_EQ(BoxText(), "");
  EXPECT_TRUE(Sent("remove_recruit").empty());
  // One diamond short, the mall is offered and nothing is asked.
  const auto keep = [this](Number diamonds) {
    OnBoth([&](core::Core& side) {
      const core::BaseAttrib& base = side.Get<core::Me>().GetBaseAttrib();
      side.Get<core::Me>().CostMoney(base.nMoney1, base.Diamonds());
      side.Get<core::Me>().AddMoney2(diamonds);
    });
  };
  keep(49);
  Tap("TbvRecruit1/0/14");
  Tap("解除招募");
  Tap("花钻解除");
  EXPECT_EQ(BoxText(), "您的钻石不足，无法完成本次支付！");
  Tap("确定");
  EXPECT_TRUE(Sent("remove_recruit").empty());
  // Paid with exactly the diamonds and no cash at all, it asks the server, which here knows of no such junior.
  keep(50);
  Tap("TbvRecruit1/0/14");
  Tap("解除招募");
  Tap("花钻解除");
  ASSERT_EQ(Sent("remove_recruit").size(), 1u);
  EXPECT_EQ(Sent("remove_recruit")[0]["account"], Value("002002"));
  EXPECT_EQ(CloseBox(), "操作失败，您没有招募对方！");

  // The senior's row offers a chat alone.
  Answer({.recruiter = "002009",
          .recruit_list = {"002001"},
          .info = {Member("002009", "学姐", 50), Member("002001", "小一", 20)}});
  Tap("TbvRecruited/0/14");
  EXPECT_EQ(BoxText(), "请选择对“学姐”的操作");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "操作");
  EXPECT_FALSE(CanTap("解除招募"));
  Tap("取消");
}

// A touch selects the row, the senior's as a junior's; its chat button asks first, and only "聊天" opens the chat with
// that player, which closes this screen and brings it back with that player selected when it closes.
TEST_F(RecruitHome, TheChatButtonOpensTheChatOnlyWhenChosen) {
  server.AddPlayer("002009", RichSave(R"({"name": "学姐"})"));
  server.AddPlayer("002001", RichSave(R"({"name": "小一"})"));
  Enter(45);
  const core::RecruitRelation relation{.recruiter = "002009",
                                       .recruit_list = {"002001"},
                                       .info = {Member("002009", "学姐", 50), Member("002001", "小一", 20)}};
  for (const auto& [table, name] : {std::pair{"TbvRecruited", "学姐"}, {"TbvRecruit", "小一"}}) {
    const std::string row = Text(table, "/0");
    for (const char* choice : {"取消", "聊天"}) {
      SCOPED_TRACE(Text(row, " ", choice));
      if (!IsOpen(UI_RECRUIT)) Open(UI_RECRUIT);
      Answer(relation);
      Tap(row);
      EXPECT_TRUE(Visible("TxtName"));
      EXPECT_EQ(TextOf(UI_RECRUIT, "TxtName"), name);
      EXPECT_EQ(At(UI_RECRUIT, table).Layer(0, 1).Picture(), "image/ui/common/frame_size_4_hl_9sprite");
      Tap(row + "/14");
      EXPECT_EQ(BoxText(), Text("请选择对“", name, "”的操作"));
      Tap(choice);
      EXPECT_EQ(BoxText(), "");
      if (std::string_view(choice) == "取消") {
        EXPECT_FALSE(IsOpen(UI_MESSAGECHAT));
        EXPECT_TRUE(IsOpen(UI_RECRUIT));
      } else {
        ASSERT_TRUE(IsOpen(UI_MESSAGECHAT));
        EXPECT_EQ(TextOf(UI_MESSAGECHAT, "TxtName"), name);
        EXPECT_FALSE(IsOpen(UI_RECRUIT));
        Tap("BtnClose");
        ASSERT_TRUE(IsOpen(UI_RECRUIT)) << "closing the chat brings this screen back";
        Answer(relation);
        EXPECT_EQ(TextOf(UI_RECRUIT, "TxtName"), name) << "with that player selected again";
      }
    }
  }
}

// The rank ring selects the player and opens her card, the selection put away meanwhile; the card's close selects her
// again. A VIP shows her badge beside her name.
TEST_F(RecruitHome, TheRankRingOpensTheCardAndItsCloseSelectsThePlayerAgain) {
  server.AddPlayer("002002", RichSave(R"({"name": "小二"})"));
  Enter(45);
  core::RecruitRelation relation = FOUR_JUNIORS;
  relation.info[1].vip = 3;
  Answer(relation);
  Tap("TbvRecruit1/0");
  EXPECT_EQ(TextOf(UI_RECRUIT, "TxtName"), "小二");
  EXPECT_TRUE(Visible("ImgVip"));
  EXPECT_EQ(At(UI_RECRUIT, "ImgVip").Content(), game().Get<Scene>().GetVipImg(3, 2));
  Tap("TbvRecruit1/1");
  EXPECT_EQ(TextOf(UI_RECRUIT, "TxtName"), "小三");
  EXPECT_FALSE(Visible("ImgVip"));
  Tap("TbvRecruit1/0/4");
  ASSERT_TRUE(IsOpen(UI_LBSDETAILINFO));
  EXPECT_FALSE(Visible("TxtName"));
  Tap("UI_LBSDETAILINFO.BtnClose");
  EXPECT_FALSE(IsOpen(UI_LBSDETAILINFO));
  EXPECT_TRUE(Visible("TxtName"));
  EXPECT_EQ(TextOf(UI_RECRUIT, "TxtName"), "小二") << "the ring's touch selected her";
}

TEST_F(RecruitHome, AFreeRemovalAsksPlainly) {
  Enter(45, Time::AddTime(START_TIME, {.days = -3}));
  Answer(FOUR_JUNIORS);
  Tap("TbvRecruit1/3/14");
  Tap("解除招募");
  EXPECT_EQ(BoxText(), "您确定解除与“小四”招募关系吗？");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "操作");
  ASSERT_TRUE(CanTap("解除"));
  Tap("解除");
  const List removed = Sent("remove_recruit");
  ASSERT_EQ(removed.size(), 1u);
  EXPECT_EQ(removed[0]["account"], Value("002004"));
}

}  // namespace
}  // namespace perlan::client
