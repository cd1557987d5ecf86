#include "client/relation/relation.h"
#include "client/lbs/lbs.h"
#include "client/lbs/windows.h"
#include "client/player/windows.h"
#include "client/scene/scene.h"
#include "client/scene/windows.h"
#include "client/ui/windows.h"
#include "common/time.h"
#include "core/me/me.h"
#include "core/player/protocol.h"
#include "core/relation/constants.h"
#include "core/relation/protocol.h"
#include "host/http.h"
#include "standin/server/population.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class Encounters : public Journey {
 protected:
  void Enter() {
    Login(PastGuideSave());
    Wait({.seconds = 2});
  }

  Relation& relation() { return game().Get<Relation>(); }
};

TEST_F(Encounters, TheAnswerFillsTheRecordAndRaisesTheFlagOnce) {
  Enter();
  relation().GetEncounterFlag();
  ASSERT_TRUE(relation().DownloadEncounter() || !core().Get<core::Me>().GetEncounterList().tbAvailable.empty());
  Settle();
  EXPECT_FALSE(core().Get<core::Me>().GetEncounterList().tbAvailable.empty());
}

// A busy server is asked again, and any other refusal ends the wait as an answer would: a busy answer after it asks
// nothing more.
TEST_F(Encounters, ABusyAnswerAsksAgainAndARefusalEndsTheWait) {
  Enter();
  server.On(core::action::ENCOUNTER_LIST, [](const auto&) {});
  const std::size_t asked = Sent("encounter_list").size();
  ASSERT_TRUE(relation().DownloadEncounter());
  EXPECT_EQ(Sent("encounter_list").size(), asked + 1);
  Receive(core::message::ENCOUNTER_LIST, core::EncounterAnswer{host::KV_HTTP_CONTINUE});
  EXPECT_EQ(Sent("encounter_list").size(), asked + 2);
  Receive(core::message::ENCOUNTER_LIST, core::EncounterAnswer{500});
  EXPECT_EQ(Sent("encounter_list").size(), asked + 2);
  Receive(core::message::ENCOUNTER_LIST, core::EncounterAnswer{host::KV_HTTP_CONTINUE});
  EXPECT_EQ(Sent("encounter_list").size(), asked + 2);
}

// A street whose passersby the server leaves unanswered waits for them twenty seconds, then opens without them.
TEST_F(Encounters, AStreetGivesUpOnUnansweredPassersbyAfterTwentySeconds) {
  Enter();
  server.DelayOnce("encounter_list", 60);
  game().Get<Scene>().LoadScene("sh_nanjing_road");
  Wait({.seconds = 19.5});
  EXPECT_TRUE(game().Get<Scene>().IsLoading());
  Wait({.seconds = 1});
  EXPECT_FALSE(game().Get<Scene>().IsLoading());
}

TEST_F(Encounters, APlayerMetIsGreetedOnceADay) {
  Enter();
  relation().DownloadEncounter();
  Settle();
  ASSERT_FALSE(core().Get<core::Me>().GetEncounterList().tbAvailable.empty());
  const std::string account = core().Get<core::Me>().GetEncounterList().tbAvailable.front().sAccount;
  const Number cash = base().nMoney1;
  EXPECT_TRUE(relation().PostGreet(account, core::ENCOUNTER_GREET_PRAISE));
  EXPECT_FALSE(relation().PostGreet(account, core::ENCOUNTER_GREET_PRAISE)) << "greeted already today";
  Sync();
  EXPECT_EQ(Sent("send_greet"), List{Json(Text(R"({"account": ")", account, R"(", "type": )",
                                               static_cast<int>(core::ENCOUNTER_GREET_PRAISE), "}"))});
  EXPECT_GE(base().nMoney1, cash);
}

TEST_F(Encounters, AStreetWaitsForItsPassersby) {
  Enter();
  game().Get<Scene>().LoadScene("sh_nanjing_road");
  Wait({.seconds = 2});
  EXPECT_FALSE(game().Get<Scene>().IsLoading());
  EXPECT_FALSE(core().Get<core::Me>().GetEncounterList().tbAvailable.empty());
}

// A senior, met in the street, is offered respect: it brings energy and turns her bubble plain, and a second respect
// the same day is refused with its reason, her leave row no longer proud.
TEST_F(Encounters, ASeniorIsRespectedOnceADay) {
  Enter();
  game().Get<Scene>().LoadScene("sh_nanjing_road");
  Wait({.seconds = 4});
  const auto rows = [this] {
    std::vector<std::string> labels;
    for (int i = 1; i <= 4; ++i) {
      const standin::Control& row = At(UI_CHAT, Text("BtnSelect", i));
      if (row.InView()) labels.push_back(row.Content());
    }
    return labels;
  };
  Tap("neighbor/3");
  EXPECT_THAT(rows(), testing::ElementsAre("查看名片", "膜拜前辈", "高傲的离开"));
  const Number energy = base().nEnergy;
  Tap("膜拜前辈");
  EXPECT_EQ(Sent("send_greet").size(), 1u);
  EXPECT_THAT(Screen(), HasSubstr("闪耀的前辈 <chatpop> (neighbor/3)"));
  Tap("drops");
  EXPECT_EQ(base().nEnergy, energy + core::ENCOUNTER_RESPECT_REWARD_ENERGY);
  Tap("neighbor/3");
  EXPECT_THAT(rows(), testing::ElementsAre("查看名片", "膜拜前辈", "离开"));
  Tap("膜拜前辈");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "膜拜信息");
  EXPECT_EQ(CloseBox(), "你今天已经膜拜过该玩家了");
  EXPECT_EQ(Sent("send_greet").size(), 1u);
}

// The celebrity at home is respected once in ten minutes: the box names the wait in minutes and seconds, each only
// when there are some, and at the day's limit of respects it says so instead.
TEST_F(Encounters, TheCelebrityIsRespectedOnceInTenMinutes) {
  Enter();
  game().Get<Scene>().LoadScene("perlan_home");
  Wait({.seconds = 4});
  const auto respect = [this] {
    Tap("npc/339");
    Tap("膜拜前辈");
    if (!IsOpen(UI_MSGBOX)) return std::string();
    const std::string box = Text(TextOf(UI_MSGBOX, "TxtTitle"), ": ", BoxText());
    Tap("确定");
    return box;
  };
  const Number energy = base().nEnergy;
  EXPECT_EQ(respect(), "");
  ASSERT_EQ(Sent("respect_perlan").size(), 1u);
  Tap("drops");
  EXPECT_GT(base().nEnergy, energy);
  const TimeStamp respected = core().Get<core::Me>().GetEncounterList().tbRespect2R.value();
  const std::pair<Number, std::string> waits[] = {
      {60, "9分钟"}, {510, "1分钟30秒"}, {540, "1分钟"}, {541, "59秒"}, {570, "30秒"}};
  for (const auto& [after, wait] : waits) {
    SCOPED_TRACE(after);
    host.Wait(std::max<Number>(0, Time::CalcTimeStampDiff(Time::AddTime(respected, {.seconds = after}), game().Now())));
    EXPECT_EQ(respect(), Text("膜拜信息: 目前不能膜拜，需要等待", wait));
  }
  EXPECT_EQ(Sent("respect_perlan").size(), 1u);
  host.Wait(Time::CalcTimeStampDiff(Time::AddTime(respected, {.seconds = 601}), game().Now()));
  EXPECT_EQ(respect(), "");
  EXPECT_EQ(Sent("respect_perlan").size(), 2u);

  std::string accounts;
  for (int i = 1; i <= core::ENCOUNTER_DAILY_RESPECT_MAX; ++i)
    accounts += Text(i > 1 ? ", " : "", R"("07990)", i, R"(")");
  Login(Patched(PastGuideSave(), Json(Text(R"({"relation": {"encounter": {"greet_time": )",
                                           R"({"week": 2922, "msec": 266400000}, "respect": [)", accounts, "]}}}"))));
  game().Get<Scene>().LoadScene("perlan_home");
  Wait({.seconds = 4});
  EXPECT_EQ(respect(), "膜拜信息: 你今天膜拜的次数已经用完，请明天再试吧！");
  EXPECT_EQ(Sent("respect_perlan").size(), 2u);
}

// At the day's limit of respects a senior is met with the plain bubble, not the proud one.
TEST_F(Encounters, ASeniorIsNotProudOnceTheDaysRespectsAreUsed) {
  std::string accounts;
  for (int i = 1; i <= core::ENCOUNTER_DAILY_RESPECT_MAX; ++i)
    accounts += Text(i > 1 ? ", " : "", R"("07990)", i, R"(")");
  Login(Patched(PastGuideSave(), Json(Text(R"({"relation": {"encounter": {"greet_time": )",
                                           R"({"week": 2922, "msec": 266400000}, "respect": [)", accounts, "]}}}"))));
  Wait({.seconds = 2});
  ASSERT_EQ(core().Get<core::Me>().GetEncounterList().GreetingsOn(game().Now()).nRespectNum,
            core::ENCOUNTER_DAILY_RESPECT_MAX);
  game().Get<Scene>().LoadScene("sh_nanjing_road");
  Wait({.seconds = 4});
  const standin::Scenes::Thing* senior = host.scenes.Named("neighbor/3");
  ASSERT_TRUE(senior);
  EXPECT_EQ(senior->bubble, "image/scene/obj/chatpop");
}

// One of a lower rank is praised: the box counts the praises left today and the cash drops; a second praise of her is
// refused. Her card is a row away.
TEST_F(Encounters, APlayerOfALowerRankIsPraisedOnceADay) {
  Login(PastGuideSave(R"({"base": {"fame": 1000000}})"));
  Wait({.seconds = 2});
  game().Get<Scene>().LoadScene("sh_nanjing_road");
  Wait({.seconds = 4});
  Tap("neighbor/3");
  EXPECT_TRUE(CanTap("赞外型"));
  EXPECT_FALSE(CanTap("膜拜前辈"));
  const Number cash = base().nMoney1;
  Tap("赞外型");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "点赞信息");
  EXPECT_EQ(CloseBox(), Text("赠人玫瑰手留余香，你今天还有", core::ENCOUNTER_DAILY_PRAISE_MAX - 1, "次赞的机会"));
  Tap("drops");
  EXPECT_EQ(base().nMoney1, cash + core::ENCOUNTER_PRAISE_REWARD_MONEY1);
  Tap("neighbor/3");
  Tap("赞外型");
  EXPECT_EQ(CloseBox(), "你今天已经赞过该玩家了。");
  Tap("neighbor/3");
  Tap("查看名片");
  EXPECT_TRUE(IsOpen(UI_LBSDETAILINFO));
}

// The day's last praise says that none are left (the one before it, that one is), and a praise after it is refused for
// that before any other reason; so is a respect after the day's last one, whose leave row is no longer proud.
TEST_F(Encounters, TheDaysLastGreetingsSayThatNoneAreLeft) {
  const auto accounts = [](int count) {
    std::string list;
    for (int i = 1; i <= count; ++i) list += Text(i > 1 ? ", " : "", R"("p)", i, R"(")");
    return list;
  };
  const auto enter = [&](std::string_view fame, std::string_view kind, int count) {
    Login(PastGuideSave(Text(R"({"base": {"fame": )", fame, R"(}, "relation": {"encounter": {)",
                             R"("greet_time": {"week": 2922, "msec": 266000000}, ")", kind, R"(": [)", accounts(count),
                             "]}}}")));
    Wait({.seconds = 2});
    game().Get<Scene>().LoadScene("sh_nanjing_road");
    Wait({.seconds = 4});
  };

  enter("1000000", "praise", core::ENCOUNTER_DAILY_PRAISE_MAX - 2);
  Tap("neighbor/3");
  Tap("赞外型");
  EXPECT_EQ(CloseBox(), "赠人玫瑰手留余香，你今天还有1次赞的机会") << "the one before the last";

  const size_t greeted = Sent("send_greet").size();
  enter("1000000", "praise", core::ENCOUNTER_DAILY_PRAISE_MAX - 1);
  Tap("neighbor/3");
  Tap("赞外型");
  EXPECT_EQ(CloseBox(), "赠人玫瑰手留余香，你今天赞的次数已经用完了");
  Tap("neighbor/3");
  Tap("赞外型");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "点赞信息");
  EXPECT_EQ(CloseBox(), "你今天赞的次数已经用完，请明天再试吧！");
  EXPECT_EQ(Sent("send_greet").size(), greeted + 1);

  enter("0", "respect", core::ENCOUNTER_DAILY_RESPECT_MAX - 1);
  Tap("neighbor/1");
  Tap("膜拜前辈");
  EXPECT_EQ(BoxText(), "");
  // Another senior, not respected yet, is still shown as one; but no respect is left today.
  EXPECT_THAT(Screen(), HasSubstr("<encounter> (neighbor/2)"));
  Tap("neighbor/2");
  EXPECT_TRUE(CanTap("离开"));
  EXPECT_FALSE(CanTap("高傲的离开"));
  Tap("膜拜前辈");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "膜拜信息");
  EXPECT_EQ(CloseBox(), "你今天膜拜的次数已经用完，请明天再试吧！");
}

// An auditor's scenes have no passers-by, even with players met; another player's same street has them.
TEST_F(Encounters, AnAuditorMeetsNoPassersBy) {
  for (const bool auditor : {true, false}) {
    Enter();
    game().Get<Scene>().LoadScene("sh_nanjing_road");
    Wait({.seconds = 4});
    ASSERT_FALSE(core().Get<core::Me>().GetEncounterList().tbAvailable.empty());
    game().Get<Scene>().LoadScene("sh_home");
    Wait({.seconds = 4});
    OnBoth([auditor](core::Core& side) { side.Get<core::Me>().GetPlayer()->bAuditor = auditor; });
    game().Get<Scene>().LoadScene("sh_nanjing_road");
    Wait({.seconds = 4});
    ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "sh_nanjing_road");
    EXPECT_EQ(Screen().find("(neighbor/") != std::string::npos, !auditor) << auditor;
    Logout();
  }
}

// A passer-by whose star follows her this week faces the other way from her place, her star beside her on the side she
// turned to, facing as the place says; a star who can't change clothes is drawn still, and her pet stays away. One
// whose star followed him last week comes with his pet instead, at a man's distance, and faces as his place says. A
// senior has the proud bubble.
TEST_F(Encounters, APasserByComesWithHerStarOfThisWeekOrElseHerPet) {
  Enter();
  const TimeStamp now = game().Now();
  server.On(core::action::ENCOUNTER_LIST, [this, now] {
    server.Send(core::message::ENCOUNTER_LIST,
                std::vector<core::EncounterRow>{
                    {.account = "073101",
                     .name = "带着明星的她",
                     .sex = core::PLAYER_FEMALE,
                     .fame = 900000,
                     .wearing = {},
                     .pet = 2,
                     .follow_star = core::EncounterStar{.nStarId = 5, .tbTime = now}},
                    {.account = "073102",
                     .name = "带着宠物的他",
                     .sex = core::PLAYER_MALE,
                     .fame = 0,
                     .wearing = {},
                     .pet = 1,
                     .follow_star = core::EncounterStar{.nStarId = 1, .tbTime = Time::AddTime(now, {.days = -7})}}});
  });
  game().Get<Scene>().LoadScene("sh_nanjing_road");
  Wait({.seconds = 4});
  ASSERT_EQ(core().Get<core::Me>().GetEncounterList().tbAvailable.size(), 2u);
  // The street's places for passers-by: x and the way each faces.
  const std::map<Number, bool> placeFlip{{0.15, false}, {0.72, true}, {0.88, true}};
  const auto unnamedFigureAt = [this](Number x) -> const standin::Scenes::Thing* {
    for (const auto& [id, thing] : host.scenes.things) {
      if (thing.kind == standin::Scenes::Kind::Figure && thing.caption.name.empty() &&
          std::abs(thing.spot.x - x) < 1e-9)
        return &thing;
    }
    return nullptr;
  };

  const standin::Scenes::Thing* her = host.scenes.Named("neighbor/1");
  ASSERT_TRUE(her);
  const bool herPlace = placeFlip.at(her->spot.x);
  EXPECT_EQ(her->pose.flip, !herPlace);
  EXPECT_EQ(her->bubble, "image/scene/obj/img_npc_encounter");
  // The star's step aside is 0.22 over the layer's aspect ratio, 2.
  const standin::Scenes::Thing* star = unnamedFigureAt(her->spot.x + (herPlace ? 0.11 : -0.11));
  ASSERT_TRUE(star);
  EXPECT_EQ(star->pose.flip, herPlace);
  EXPECT_EQ(star->parts, (AvatarPartList{{"image/scene/obj/img_player_shadow"}})) << "still, in no outfit";
  EXPECT_FALSE(host.scenes.Named("npc/4402")) << "her pet stays away while her star is there";

  const standin::Scenes::Thing* him = host.scenes.Named("neighbor/2");
  ASSERT_TRUE(him);
  const bool hisPlace = placeFlip.at(him->spot.x);
  EXPECT_EQ(him->pose.flip, hisPlace);
  EXPECT_EQ(him->bubble, "image/scene/obj/chatpop");
  EXPECT_FALSE(unnamedFigureAt(him->spot.x + 0.11) || unnamedFigureAt(him->spot.x - 0.11)) << "last week's star";
  const standin::Scenes::Thing* pet = host.scenes.Named("npc/4401");
  ASSERT_TRUE(pet);
  EXPECT_DOUBLE_EQ(pet->spot.x, him->spot.x + 0.1);
  EXPECT_EQ(pet->pose.flip, !hisPlace);
}

// A passer-by's star goes with her street: hiding and showing the figures of the next scene touches no star of hers.
TEST_F(Encounters, APasserBysStarGoesWithHerStreet) {
  Enter();
  const TimeStamp now = game().Now();
  server.On(core::action::ENCOUNTER_LIST, [this, now] {
    server.Send(core::message::ENCOUNTER_LIST,
                std::vector<core::EncounterRow>{{.account = "073101",
                                                 .name = "带着明星的她",
                                                 .sex = core::PLAYER_FEMALE,
                                                 .wearing = {},
                                                 .follow_star = core::EncounterStar{.nStarId = 1, .tbTime = now}}});
  });
  game().Get<Scene>().LoadScene("sh_nanjing_road");
  Wait({.seconds = 4});
  const standin::Scenes::Thing* her = host.scenes.Named("neighbor/1");
  ASSERT_TRUE(her);
  const int shown = host.scenes.CountFigures();
  game().Get<Scene>().HideAllNpc();
  EXPECT_EQ(host.scenes.CountFigures(), 0) << "her star hides with her";
  game().Get<Scene>().ShowAllNpc();
  EXPECT_EQ(host.scenes.CountFigures(), shown);

  game().Get<Scene>().LoadScene("sh_shop");
  Wait({.seconds = 4});
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "sh_shop");
  game().Get<Scene>().HideAllNpc();
  game().Get<Scene>().ShowAllNpc();
  EXPECT_EQ(host.scenes.strayFigures, 0);
}

// With a full list, which is not asked for again, streets in a row show players not shown yet: five streets of two show
// all ten.
TEST_F(Encounters, StreetsInARowShowDifferentPassersBy) {
  Enter();
  std::vector<core::EncounterRow> rows;
  for (int i = 1; i <= core::ENCOUNTER_AMOUNT; ++i) {
    rows.push_back({.account = Text("0732", 10 + i), .name = Text("路人", i), .wearing = {}});
  }
  server.On(core::action::ENCOUNTER_LIST, [this, rows] { server.Send(core::message::ENCOUNTER_LIST, rows); });
  std::set<std::string> shown;
  for (int street = 0; street < 5; ++street) {
    game().Get<Scene>().LoadScene("sh_nanjing_road");
    Wait({.seconds = 4});
    for (const auto& [id, thing] : host.scenes.things) {
      if (thing.caption.name.starts_with("neighbor/")) shown.insert(thing.caption.name);
    }
    game().Get<Scene>().LoadScene("sh_shop");
    Wait({.seconds = 4});
  }
  EXPECT_EQ(Sent("encounter_list").size(), 1u);
  EXPECT_EQ(Count(shown), core::ENCOUNTER_AMOUNT);
}

TEST_F(Encounters, WithoutAnAnswerTheStreetStillLoadsWithinTwentySeconds) {
  Enter();
  server.On(core::action::ENCOUNTER_LIST, [] {});
  game().Get<Scene>().LoadScene("sh_nanjing_road");
  Wait({.seconds = 10});
  EXPECT_TRUE(game().Get<Scene>().IsLoading());
  Wait({.seconds = 11});
  EXPECT_FALSE(game().Get<Scene>().IsLoading());
  EXPECT_TRUE(core().Get<core::Me>().GetEncounterList().tbAvailable.empty());
}

TEST_F(Encounters, NamesAndRemarksAreMasked) {
  files.AppendTo("/common/player/namefilter.csv", "坏名\n");
  Enter();
  EXPECT_EQ(relation().GetFriendRemark("073001", "坏名字"), "**字");
  // Spaces and ampersands hide no banned word, and go with the mask; a clean name keeps them.
  EXPECT_EQ(relation().GetFriendRemark("073001", "坏 名&字"), "**字");
  EXPECT_EQ(relation().GetFriendRemark("073001", "小 美&"), "小 美&");
  Receive(core::message::SYNC_FRIEND, {.add = {"073001"}});
  ui().SaveFriendRemark("073001", "坏名");
  EXPECT_EQ(relation().GetFriendRemark("073001", "小美"), "**");
  EXPECT_EQ(relation().GetFriendRemark("", ""), "");
}

TEST_F(Encounters, ARemarkShowsOnlyForAFriend) {
  Enter();
  ui().SaveFriendRemark("073001", "小美");
  EXPECT_EQ(relation().GetFriendRemark("073001", "路过的小美"), "路过的小美");
  Receive(core::message::SYNC_FRIEND, {.add = {"073001", "073001"}});
  EXPECT_EQ(relation().GetFriendNum(), 1);
  EXPECT_EQ(relation().GetFriendRemark("073001", "路过的小美"), "小美");
  Receive(core::message::SYNC_FRIEND, {.del = {"073001", "073009"}});
  EXPECT_EQ(relation().GetFriendNum(), 0);
  EXPECT_EQ(relation().GetFriendRemark("073001", "路过的小美"), "路过的小美");
}

// However the pushes order and repeat them, the friends are each account added and not taken away since, once.
TEST_F(Encounters, TheFriendsAreEachAccountPushedOnce) {
  Enter();
  ASSERT_EQ(relation().GetFriendNum(), 0);
  const struct {
    std::vector<core::FriendSyncRecord> pushes;
    std::vector<std::string> friends;
  } cases[] = {
      {{{.add = {"073001", "073002", "073003"}}}, {"073001", "073002", "073003"}},
      {{{.add = {"073003", "073001", "073002", "073001"}}}, {"073001", "073002", "073003"}},
      {{{.add = {"073001", "073001"}}}, {"073001"}},
      {{{.add = {"073", "07300", "0730", "073001"}}}, {"073", "0730", "07300", "073001"}},
      {{{.add = {"073001", "073003"}}, {.add = {"073002", "073003", "073000"}}, {.add = {"073004"}}},
       {"073000", "073001", "073002", "073003", "073004"}},
      {{{.add = {"073001", "073002", "073003"}}, {.del = {"073002", "073009"}}, {.del = {"073001", "073001"}}},
       {"073003"}},
      // A record's additions come before its removals.
      {{{.add = {"073001"}}, {.add = {"073002"}, .del = {"073002", "073001"}}, {.add = {"073001"}}}, {"073001"}},
      {{{.del = {"073001"}}, {.add = {}}}, {}},
  };
  const std::vector<std::string> asked = {"",       "07",     "073",    "0730",   "07300",  "073000",
                                          "073001", "073002", "073003", "073004", "073009", "0730010"};
  for (const auto& [pushes, friends] : cases) {
    for (const core::FriendSyncRecord& push : pushes) Receive(core::message::SYNC_FRIEND, push);
    EXPECT_EQ(relation().GetFriendNum(), Count(friends)) << friends.size();
    for (const std::string& account : asked) {
      EXPECT_EQ(relation().IsFriend(account), Contains(friends, account)) << account;
    }
    Receive(core::message::SYNC_FRIEND, {.del = asked});
    ASSERT_EQ(relation().GetFriendNum(), 0);
  }
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

class Rename : public Journey {};

TEST_F(Rename, TheAnswerClosesTheScreenAndTheNameIsTheNewOne) {
  Login(PastGuideSave());
  Wait({.seconds = 2});
  ASSERT_TRUE(game().Get<Lbs>().Rename("新名字"));
  EXPECT_TRUE(IsOpen(UI_WAITING));
  EXPECT_FALSE(game().Get<Lbs>().Rename("又一个")) << "one rename at a time";
  // The game server's answer comes as the screen opens.
  Open(UI_CHANGE_NAME, {.nSex = core::PLAYER_FEMALE});
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_EQ(BoxText(), "修改角色名成功");
  Tap("确定");
  EXPECT_FALSE(IsOpen(UI_CHANGE_NAME));
  EXPECT_EQ(core().Get<core::Me>().GetPlayerName(), "新名字");
}

TEST_F(Rename, AFilteredNameIsRefusedByTheServer) {
  Login(PastGuideSave());
  Wait({.seconds = 2});
  const std::string name = core().Get<core::Me>().GetPlayerName();
  server.On(core::action::RENAME, [this](const std::string&) {
    server.Send(core::message::RENAME, std::optional(host::KV_HTTP_NOT_ACCEPTABLE));
  });
  ASSERT_TRUE(game().Get<Lbs>().Rename("新名字"));
  Settle();
  EXPECT_EQ(BoxText(), "您请求的角色名中含有非法字词！");
  EXPECT_EQ(core().Get<core::Me>().GetPlayerName(), name);
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

constexpr char KEEN[] = "200001";
constexpr char PROUD[] = "200003";

class RelationActions : public Journey {
 protected:
  Relation& relation() { return game().Get<Relation>(); }
  // The box's title and text, and closes it.
  std::pair<std::string, std::string> CloseTitledBox() {
    std::string title = IsOpen(UI_MSGBOX) ? TextOf(UI_MSGBOX, "TxtTitle") : "";
    return {std::move(title), CloseBox()};
  }
  // What the server has of an action already, without sending the queue: each of these goes at once.
  List Gone(std::string_view action) const {
    List gone;
    for (const ProtocolMessage& message : server.received) {
      if (message.name != "sync") continue;
      for (const Value& record : *message.data.AsList()) {
        if (record["name"] == Value(action)) gone.push_back(record["data"]);
      }
    }
    return gone;
  }
};
using Box = std::pair<std::string, std::string>;

// A black-listed player asked to be a friend comes off the black list first, and both go at once.
TEST_F(RelationActions, AFriendRequestLiftsTheBlackListingFirst) {
  Login(RichSave(R"({"relation": {"black": ["200003"]}})"));
  relation().AddFriend(PROUD);
  EXPECT_EQ(Gone("del_black"), List{Value(PROUD)});
  EXPECT_EQ(Gone("add_friend"), List{Value(PROUD)});
  EXPECT_EQ(CloseTitledBox(), Box("好友申请", "好友申请已发送！"));
  EXPECT_FALSE(core().Get<core::Me>().GetBlackList(PROUD));
  EXPECT_EQ(Sent("del_black"), List{Value(PROUD)});
  EXPECT_EQ(Sent("add_friend"), List{Value(PROUD)});
}

TEST_F(RelationActions, TodaysRequestsAreLimitedPerPlayerAndInAll) {
  std::string asked;
  for (int player = 0; player < core::ADD_FRIEND_DAILY_PLAYER_LIMIT; ++player) {
    asked +=
        Text(player ? "," : "", "\"", 21000000 + player, "\": ", player == 0 ? 1 : core::ADD_FRIEND_DAILY_TIME_LIMIT);
  }
  const std::string today = host.world.services.codecs.WriteJson(Encode(START_TIME));
  Login(RichSave(Text(R"({"relation": {"add_frd_time": )", today, R"(, "add_frd_record": {)", asked, "}}}")));
  relation().AddFriend("21000001");
  EXPECT_EQ(CloseTitledBox(), Box("申请好友", "今天给此玩家发送的好友申请次数已达上限，请明天再试。"));
  relation().AddFriend(KEEN);
  EXPECT_EQ(CloseTitledBox(), Box("好友上限", "你今天发送的好友申请已达系统上限，请明天再试。"));
  EXPECT_TRUE(Sent("add_friend").empty());
  // One asked only once today may be asked again.
  relation().AddFriend("21000000");
  EXPECT_EQ(CloseBox(), "好友申请已发送！");
  EXPECT_EQ(Sent("add_friend"), List{Value("21000000")});
}

TEST_F(RelationActions, AFullBlackListLeavesTheFriendshipAlone) {
  std::string black;
  for (int player = 0; player < core::BLACKLIST_MAX_NUM; ++player)
    black += Text(player ? "," : "", "\"", 21000000 + player, "\"");
  host.population().Befriend("veteran", ACCOUNT);
  Login(RichSave(Text(R"({"relation": {"black": [)", black, "]}}")));
  EXPECT_FALSE(relation().AddBlack(KEEN));
  EXPECT_EQ(CloseTitledBox(), Box("黑名单", "黑名单人数已满！"));
  EXPECT_TRUE(relation().IsFriend(KEEN));
  EXPECT_TRUE(Sent("del_friend").empty());
}

TEST_F(RelationActions, BlackListingAFriendEndsTheFriendship) {
  host.population().Befriend("veteran", ACCOUNT);
  Login();
  relation().AddFriend(KEEN);
  EXPECT_EQ(CloseTitledBox(), Box("申请好友", "你们已经是好友关系，不需要再发送好友申请"));
  // A deletion asks first; turned down, it leaves the friendship.
  relation().DelFriend(KEEN, "林小鹿", {});
  ASSERT_TRUE(IsOpen(UI_MSGBOX));
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "删除好友");
  EXPECT_EQ(BoxText(), "你确定解除与林小鹿的好友关系吗？");
  Tap("取消");
  EXPECT_TRUE(relation().IsFriend(KEEN));
  EXPECT_TRUE(relation().AddBlack(KEEN));
  EXPECT_EQ(Gone("del_friend"), List{Value(KEEN)});
  EXPECT_EQ(Gone("add_black"), List{Value(KEEN)});
  EXPECT_EQ(CloseTitledBox(), Box("黑名单信息", "拉黑成功"));
  EXPECT_FALSE(relation().IsFriend(KEEN));
  EXPECT_TRUE(core().Get<core::Me>().GetBlackList(KEEN));
  EXPECT_FALSE(relation().AddBlack(KEEN)) << "listed already";
  Settle();
  EXPECT_FALSE(relation().IsFriend(KEEN));
  EXPECT_TRUE(relation().DelBlack(KEEN));
  EXPECT_EQ(Gone("del_black"), List{Value(KEEN)});
}

TEST_F(RelationActions, AConfirmedDeletionEndsTheFriendshipAtOnce) {
  host.population().Befriend("veteran", ACCOUNT);
  Login();
  bool deleted = false;
  relation().DelFriend(KEEN, "林小鹿", [&deleted] { deleted = true; });
  Tap("确定");
  EXPECT_TRUE(deleted);
  EXPECT_FALSE(relation().IsFriend(KEEN));
  EXPECT_EQ(Gone("del_friend"), List{Value(KEEN)});
}

// The VIP row's friend limit and the follow limit each stop the next one, and only at the limit itself.
TEST_F(RelationActions, FriendsAndFollowsStopAtTheirLimits) {
  std::string follows;
  for (int player = 0; player < core::FOLLOW_MAX - 1; ++player) {
    follows += Text(player ? "," : "", "\"", 22000000 + player, "\"");
  }
  Login(RichSave(Text(R"({"relation": {"follow": [)", follows, "]}}")));
  core::FriendSyncRecord pushed;
  for (int player = 0; player < 49; ++player) pushed.add.push_back(Text(21000000 + player));
  Receive(core::message::SYNC_FRIEND, pushed);
  relation().AddFriend(PROUD);
  EXPECT_EQ(CloseBox(), "好友申请已发送！") << "49 of 50";
  Receive(core::message::SYNC_FRIEND, {.add = {"21009999"}});
  ASSERT_EQ(relation().GetFriendNum(), 50);
  relation().AddFriend(KEEN);
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "好友上限");
  EXPECT_EQ(CloseBox(), "你的好友数已经达到上限，无法再添加新的好友。");
  EXPECT_EQ(Sent("add_friend"), List{Value(PROUD)});

  EXPECT_TRUE(relation().Follow(KEEN));
  EXPECT_EQ(CloseTitledBox(), Box("关注信息", "关注成功"));
  EXPECT_FALSE(relation().Follow(PROUD));
  EXPECT_EQ(CloseTitledBox(), Box("关注信息", "您的关注列表已达最大上限300人"));
  EXPECT_FALSE(core().Get<core::Me>().GetFollowList(PROUD));
}

TEST_F(RelationActions, AFollowIsTakenOnceAndTheGreetingRewardsOnlyByTheirMail) {
  Login();
  EXPECT_TRUE(relation().Follow(KEEN));
  EXPECT_EQ(CloseBox(), "关注成功");
  EXPECT_TRUE(relation().Follow(KEEN));
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << "followed already";
  EXPECT_EQ(Sent("follow"), List{Value(KEEN)});
  EXPECT_TRUE(relation().Unfollow(KEEN));
  EXPECT_FALSE(relation().Unfollow(KEEN));
  EXPECT_FALSE(relation().OnRecvGreetReward({}));
  EXPECT_FALSE(relation().OnRecvGreetReward(core::MSG_TYPE_GIFT));
  EXPECT_TRUE(Sent("recv_greet_reward").empty());
}

}  // namespace
}  // namespace perlan::client
