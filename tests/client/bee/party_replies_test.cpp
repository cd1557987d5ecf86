// The party controller's answers to what the server refused, each in its own words, and what the phone refuses
// before it asks.
#include <functional>

#include "client/bee/bee.h"
#include "client/reward/windows.h"
#include "core/bee/protocol.h"
#include "party_support.h"
#include "support/client/journey.h"
#include "support/rules/samples.h"

namespace perlan::client {
namespace {

class PartyReplies : public Journey {
 protected:
  PartyReplies() : Journey({.now = party::WEDNESDAY}) {}

  static core::BeeDeedAnswer Succeeded(std::string account) {
    core::BeeDeedAnswer answer{.account = std::move(account)};
    answer.success = true;
    return answer;
  }
  static core::BeeMembershipAnswer Joined(core::BeeMembershipAnswer answer,
                                          std::optional<core::BeeRecord> bee = std::nullopt) {
    answer.success = true;
    answer.bee = std::move(bee);
    return answer;
  }
};

TEST_F(PartyReplies, EachRefusalOfTheServerSaysWhy) {
  Login(party::HostSave());
  ui().CloseOtherWindow();
  Settle();
  using core::message::BEE_ACCEPT_INVITE, core::message::BEE_AGREE_APPLY, core::message::BEE_QUIT,
      core::message::BEE_INVITE;
  struct Case {
    std::function<void()> receive;
    std::string says;
    bool endsWait = true;  // its request covers the screen under the waiting mark until it comes
  };
  const Case cases[] = {
      {[&] { Receive(core::message::BEE_CHANGE_INFO, {}); }, "您没有权限修改派对目标！"},
      {[&] { Receive(core::message::BEE_APPLY, {.not_bee_day = true}); }, "很遗憾，您已经错过加入派对的时间！", false},
      {[&] { Receive(core::message::BEE_APPLY, {.in_bee = true}); }, "您已经加入派对了，不能再申请其他派对！", false},
      {[&] { Receive(core::message::BEE_APPLY, {.no_bee = true}); }, "您所申请的派对不存在 ！", false},
      {[&] { Receive(core::message::BEE_APPLY, {.bee_applied = true}); }, "您已经申请了此派对，无需重复申请！", false},
      {[&] { Receive(core::message::BEE_APPLY, {.bee_full = true}); }, "您所申请的派对已满，无法申请加入！", false},
      {[&] { Receive(core::message::BEE_APPLY, {.apply_full = true}); }, "您所申请的派对申请列表已满，无法申请加入！",
       false},
      {[&] { Receive(core::message::BEE_APPLY, {}); }, "操作失败！", false},
      {[&] { Receive(BEE_INVITE, {.not_bee_day = true}); }, "当前时间无法邀请好友！"},
      {[&] { Receive(BEE_INVITE, {.in_bee = true}); }, "您的好友已经加入派对了，无法邀请！"},
      {[&] { Receive(BEE_INVITE, {.level_not_enough = true}); }, "您的好友等级不足，无法邀请！"},
      {[&] { Receive(BEE_INVITE, {.bee_full = true}); }, "您的派对已满，无法邀请他人！"},
      {[&] { Receive(BEE_INVITE, {.not_bee_holder = true}); }, "您不是举办者，无权邀请好友！"},
      {[&] { Receive(BEE_INVITE, {.bee_invited = true}); }, "您已经邀请过她了，请不要重复邀请！"},
      {[&] { Receive(BEE_INVITE, {}); }, "邀请失败！"},
      {[&] { Receive(BEE_ACCEPT_INVITE, {.not_bee_day = true}); }, "您已经错过了加入派对的时间！"},
      {[&] { Receive(BEE_ACCEPT_INVITE, {.in_bee = true}); }, "您已经加入派对了，无法再加入其他派对！"},
      {[&] { Receive(BEE_ACCEPT_INVITE, {.bee_full = true}); }, "派对已满，无法加入派对！"},
      {[&] { Receive(BEE_ACCEPT_INVITE, {}); }, "邀请失败！"},
      {[&] { Receive(BEE_AGREE_APPLY, {.in_bee = true}); }, "对方已经加入派对了，无法再加入您的派对！"},
      {[&] { Receive(BEE_AGREE_APPLY, {.bee_full = true}); }, "派对已满，无法加入派对！"},
      {[&] { Receive(BEE_AGREE_APPLY, {.not_bee_day = true}); }, "当前时间无法让对方加入派对！"},
      {[&] { Receive(BEE_AGREE_APPLY, {}); }, "操作失败！"},
      {[&] { Receive(BEE_QUIT, {.not_bee_day = true}); }, "当前时间无法退出派对！"},
      {[&] { Receive(BEE_QUIT, {.not_in_bee = true}); }, "您已经退出派对 ！"},
      {[&] { Receive(BEE_QUIT, {.account = party::STAYS, .not_in_bee = true}); }, "对方已经退出派对 ！"},
      {[&] { Receive(BEE_QUIT, {.not_bee_holder = true}); }, "您不是举办者，无法踢出他人！"},
      {[&] { Receive(BEE_QUIT, {}); }, "退出失败！"},
      {[&] { Receive(core::message::BEE_SEND_CHAT, {}); }, "消息发送失败，没有找到对应您的派对，可能派对已结束！",
       false},
      {[&] { Receive(core::message::BEE_PRAISE, {.praised = true}); }, "您已经赞过他了。"},
      {[&] { Receive(core::message::BEE_PRAISE, {.no_bee_time = true}); }, "派对已经结束！"},
      {[&] { Receive(core::message::BEE_PRAISE, {}); }, "赞失败，没有找到对应您的派对，可能派对已结束！"},
      {[&] { Receive(core::message::BEE_REMARK, {.account = "200009", .no_bee_time = true}); }, "派对已经结束！"},
      {[&] { Receive(core::message::BEE_REMARK, {.account = "200009", .rewark_too_many = true}); },
       "对同一玩家最大评语2次，您可对其他玩家进行评语。"},
      {[&] { Receive(core::message::BEE_REMARK, {.account = "200009"}); }, "您对200009的评语发送失败！"},
      {[&] { Receive(core::message::BEE_ENTER, {.not_bee_game_time = true}); }, "派对已经结束！"},
      {[&] { Receive(core::message::BEE_ENTER, {}); }, "加入失败！"},
      {[&] { Receive(core::message::BEE_START_GAME, {.not_bee_game_time = true}); }, "派对已经结束！"},
      {[&] { Receive(core::message::BEE_START_GAME, {.no_enter_bee = true}); }, "您还没有进入派对，请先进入派对！"},
      {[&] { Receive(core::message::BEE_START_GAME, {.not_bee_holder = true}); }, "只有举办者才能开始游戏！"},
      {[&] { Receive(core::message::BEE_START_GAME, {.type = core::BEE_GAME_TYPE_ANSWER, .count_not_enough = true}); },
       "当前次数不足！"},
      {[&] { Receive(core::message::BEE_START_GAME, {.hot_not_enough = true}); }, "当前热力不足！"},
      {[&] { Receive(core::message::BEE_START_GAME, {.other_game_run = true}); },
       "目前正在游戏中，无法同时开启2个游戏。"},
      {[&] { Receive(core::message::BEE_START_GAME, {}); }, "操作失败！"},
      {[&] { Receive(core::message::BEE_ANSWER, {.too_quick = true}); }, "发送过去频繁！", false},
      {[&] { Receive(core::message::BEE_ANSWER, {.game_over = true}); }, "游戏尚未开始或已经结束！", false},
  };
  for (const std::string_view message :
       {"bee_change_info", "bee_apply", "bee_invite", "bee_accept_invite", "bee_agree_apply", "bee_quit",
        "bee_send_chat", "bee_praise", "bee_remark", "bee_enter", "bee_start_game", "bee_answer"})
    Tolerate(std::string(message));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    game().Get<Ui>().ShowWaiting();
    c.receive();
    if (c.endsWait) EXPECT_FALSE(IsOpen(UI_WAITING)) << "the answer ends the wait";
    ui().CloseWindow(UI_WAITING);
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
    EXPECT_EQ(CloseBox(), c.says);
    EXPECT_FALSE(IsOpen(UI_MSGBOX));
  }
  // The other games offer to buy an opening; nothing else is said of an answer that failed for no named reason.
  Receive(core::message::BEE_START_GAME, {.type = core::BEE_GAME_TYPE_QUICKSPOT, .count_not_enough = true});
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(BoxText(), "当前次数不足，需购买次数！");
  Tap("去购买");
  EXPECT_FALSE(IsOpen(UI_MSGBOX));
  Receive(core::message::BEE_ANSWER, {});
  EXPECT_FALSE(IsOpen(UI_MSGBOX));
}

// The answers that carry a drop say why they failed as well, and those that succeed name whom they touched.
TEST_F(PartyReplies, TheAnswersWithADropAndTheNamedSuccessesSayTheirOwnWords) {
  Login(party::HostSave());
  ui().CloseOtherWindow();
  Settle();
  using core::message::BEE_BUY_GAME, core::message::BEE_SEND_GIFT, core::message::CREATE_BEE;
  struct Case {
    std::function<void()> receive;
    std::string title, says;
  };
  const core::BeeRecord invited = party::Held("BEE7", party::STAYS, party::WEDNESDAY);
  const Case cases[] = {
      {[&] { Receive(CREATE_BEE, {.in_bee = true}); }, "提示", "您已经有派对了，无法举办新的派对！"},
      {[&] { Receive(CREATE_BEE, {.not_bee_day = true}); }, "提示", "目前不在举办时间内，无法举办派对！"},
      {[&] { Receive(BEE_SEND_GIFT, {.no_bee_time = true}); }, "提示", "派对已经结束！"},
      {[&] { Receive(BEE_SEND_GIFT, {.max_rcv_count = true}); }, "提示",
       "对方收到的礼物已经达到最大限度，无法再接收礼物。"},
      {[&] { Receive(BEE_SEND_GIFT, {}); }, "提示", "送礼失败！"},
      {[&] { Receive(BEE_BUY_GAME, {.no_bee_game_time = true}); }, "提示", "派对已经结束！"},
      {[&] { Receive(BEE_BUY_GAME, {.need_update = true}); }, "提示", "购买失败，派对信息未同步！"},
      {[&] { Receive(BEE_BUY_GAME, {.hot_not_enough = true}); }, "提示", "派对热力不足！"},
      {[&] { Receive(BEE_BUY_GAME, {}); }, "提示", "购买失败！"},
      {[&] { Receive(core::message::BEE_GET_GAME_REWARD, {.already_get = true}); }, "提示", "领取失败，奖励已领过！"},
      {[&] { Receive(core::message::BEE_GET_ALL_REWARD, {.already_get = true}); }, "提示", "领取失败，奖励已领过！"},
      {[&] { Receive(core::message::BEE_PRAISE, Succeeded("200009")); }, "提示", "您赞了200009一下。"},
      {[&] { Receive(core::message::BEE_REMARK, Succeeded("200009")); }, "提示", "您成功对200009评语！"},
      {[&] { Receive(core::message::BEE_QUIT, Joined({.account = "200009"})); }, "提示", "您成功将200009踢出派对！"},
      {[&] { Receive(core::message::BEE_ACCEPT_INVITE, Joined({.refuse = true}, invited)); }, "提示",
       "您拒绝了星光夜派对的邀请！"},
      {[&] { Receive(core::message::BEE_ACCEPT_INVITE, Joined({}, invited)); }, "提示", "您成功加入星光夜派对！"},
      {[&] { Receive(core::message::BEE_QUIT, Joined({})); }, "提示", "您成功将退出派对！"},
  };
  for (const std::string_view message :
       {"create_bee", "bee_send_gift", "bee_buy_game", "bee_get_game_reward", "bee_get_all_reward", "bee_praise",
        "bee_remark", "bee_quit", "bee_accept_invite"})
    Tolerate(std::string(message));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    c.receive();
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), c.title);
    EXPECT_EQ(CloseBox(), c.says);
    EXPECT_FALSE(IsOpen(UI_MSGBOX));
  }
  // A failed claim for no named reason says nothing.
  Receive(core::message::BEE_GET_GAME_REWARD, {});
  EXPECT_FALSE(IsOpen(UI_MSGBOX));

  // A claim shows what it gave, and nothing when it gave neither experience nor fame.
  struct Claim {
    core::BeeGameReward reward;
    std::string shown;
  };
  const Claim claims[] = {{{.fame = 5}, "名望×5"}, {{.exp = 8}, "经验×8"}, {{.exp = 0, .fame = 0}, ""}};
  for (const Claim& claim : claims) {
    SCOPED_TRACE(claim.shown);
    core::BeeClaimAnswer answer{.reward = claim.reward};
    answer.success = true;
    Receive(core::message::BEE_GET_ALL_REWARD, answer);
    EXPECT_EQ(IsOpen(UI_RECVREWARD), !claim.shown.empty());
    if (!IsOpen(UI_RECVREWARD)) continue;
    EXPECT_EQ(TextOf(UI_RECVREWARD, "TxtDesc"), claim.shown);
    Tap("BtnOk");
  }

  // Out of the party, a claim that names its rounds still shows what it gave.
  ASSERT_FALSE(game().Get<Bee>().GetBeeInfo());
  core::BeeClaimAnswer single{.reward = core::BeeGameReward{.fame = 5}, .type = core::BEE_GAME_TYPE_ANSWER, .round = 1};
  core::BeeClaimAnswer all{.reward = core::BeeGameReward{.exp = 8},
                           .get_list = {{.type = core::BEE_GAME_TYPE_QUICKSPOT, .round = 1}}};
  for (core::BeeClaimAnswer* answer : {&single, &all}) {
    answer->success = true;
    answer->time = game().Now();
  }
  Receive(core::message::BEE_GET_GAME_REWARD, single);
  EXPECT_EQ(TextOf(UI_RECVREWARD, "TxtDesc"), "名望×5");
  Tap("BtnOk");
  Receive(core::message::BEE_GET_ALL_REWARD, all);
  EXPECT_EQ(TextOf(UI_RECVREWARD, "TxtDesc"), "经验×8");
  Tap("BtnOk");
}

// An agreement that comes too late, because the applicant joined another party or the host's filled, brings the
// host's party as it now stands all the same: its members, the names of the players it mentions, and the day of the
// query, so the party is not asked for again today.
TEST_F(PartyReplies, AnAgreementTooLateStillBringsThePartyAsItStands) {
  Login(party::HostSave());
  ui().CloseOtherWindow();
  Settle();
  Tolerate("bee_agree_apply");
  struct Case {
    bool in_bee, bee_full;
    std::string says, guest;
  };
  const Case cases[] = {{true, false, "对方已经加入派对了，无法再加入您的派对！", "常客甲"},
                        {false, true, "派对已满，无法加入派对！", "常客乙"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    game().Get<Bee>().CleanBeeInfo();
    ASSERT_FALSE(game().Get<Bee>().GetBeeInfo());
    core::BeeMembershipAnswer answer{.account = party::LEAVES, .in_bee = c.in_bee, .bee_full = c.bee_full};
    answer.time = game().Now();
    answer.bee = party::Held("BEE7", ACCOUNT, party::WEDNESDAY, {party::STAYS});
    answer.player_info[party::STAYS] = {.account = party::STAYS, .name = c.guest};
    Receive(core::message::BEE_AGREE_APPLY, answer);
    EXPECT_EQ(CloseBox(), c.says);
    const core::BeeRecord* party = game().Get<Bee>().GetBeeInfo();
    ASSERT_TRUE(party);
    EXPECT_EQ(party->id, "BEE7");
    EXPECT_TRUE(party->member_list.contains(party::STAYS));
    EXPECT_EQ(game().Get<Bee>().GetBeeCache().tbQueryTime, answer.time);
    ASSERT_TRUE(game().Get<Bee>().GetPlayerInfo(party::STAYS));
    EXPECT_EQ(game().Get<Bee>().GetPlayerInfo(party::STAYS)->name, c.guest);
  }
}

// Without a party of her own the player can't invite, enter or start a game, and can't apply below the level.
TEST_F(PartyReplies, WhatThePhoneRefusesWithoutAPartySaysWhy) {
  Login(party::HostSave());
  ui().CloseOtherWindow();
  Settle();
  Bee& bee = game().Get<Bee>();
  bee.BeeInvite({.account = party::STAYS, .bee_id = "BEE9"});
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(CloseBox(), "您还没有派对或派对信息未同步！");
  EXPECT_FALSE(bee.BeeStartGame({.type = core::BEE_GAME_TYPE_QUICKSPOT}));
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(CloseBox(), "您还没有加入派对，请先加入一个派对！");
  bee.BeeSetShow({.account = party::STAYS, .show = true});
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(CloseBox(), "没有对应派对或派对中没有找到此玩家！");
  bee.BeeEnter();
  EXPECT_EQ(BoxText(),
            "进入派对后，系统将获取当前服饰作为您的派对服饰，派对进行中无法改变派对服饰，确认要进入派对吗？");
  Tap("进入");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(CloseBox(), "您还没有加入派对，请先加入一个派对！");
  EXPECT_TRUE(Sent("bee_invite").empty());
  EXPECT_TRUE(Sent("bee_start_game").empty());
  EXPECT_TRUE(Sent("bee_enter").empty());

  // After the apply window she has missed the time to apply and to invite.
  Wait({.seconds = party::TO_EVENING});
  bee.BeeApply({.bee_id = "BEE9"});
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(CloseBox(), "很遗憾，您已经错过加入派对的时间！");
  bee.BeeInvite({.account = party::STAYS, .bee_id = "BEE9"});
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(CloseBox(), "派对邀请时间已结束，无法邀请好友！");
  EXPECT_TRUE(Sent("bee_apply").empty());
}

// A request asked again before its answer has come is refused as busy, and the caller hears of it; only the first is
// sent. Accepting an invitation again only fails, without a word.
TEST_F(PartyReplies, ARequestAskedAgainBeforeItsAnswerIsBusy) {
  Login(party::HostSave());
  ui().CloseOtherWindow();
  Settle();
  Bee& bee = game().Get<Bee>();
  struct Case {
    std::string action;
    std::function<bool()> ask;
    std::string says;
    bool waits = true;  // for the answer, under the waiting screen
  };
  const Case cases[] = {
      {"bee_apply", [&] { return bee.BeeApply({.bee_id = "BEE9"}); }, "操作繁忙，请重试！", false},
      {"bee_change_info", [&] { return bee.BeeChangeInfo({.bee_id = "BEE9", .notice = "欢迎"}); },
       "操作繁忙，请重试！"},
      {"bee_accept_invite", [&] { return bee.BeeAcceptInvite({.account = party::STAYS, .bee_id = "BEE9"}); }, ""},
      {"create_bee", [&] { return bee.CreatBee({.scene = party::HOME, .type = 2, .theme = "星光夜"}); },
       "操作繁忙，请重试！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    EXPECT_TRUE(c.ask());
    EXPECT_EQ(IsOpen(UI_WAITING), c.waits);
    ui().CloseWindow(UI_WAITING);
    EXPECT_FALSE(c.ask());
    EXPECT_EQ(IsOpen(UI_MSGBOX) ? TextOf(UI_MSGBOX, "TxtTitle") : "", c.says.empty() ? "" : "提示");
    EXPECT_EQ(BoxText(), c.says);
    EXPECT_EQ(Sent(c.action).size(), 1u);
    Settle();
    ui().CloseOtherWindow();
  }
}

// A party of ten places invites while it has nine members, and not once it has ten.
TEST_F(PartyReplies, AFullPartyInvitesNobody) {
  for (const int guests : {8, 9}) {
    SCOPED_TRACE(guests);
    std::vector<std::string> joined;
    for (int guest = 1; guest <= guests; ++guest) joined.push_back(Text(300000 + guest));
    party::PutParties(host, {party::Held("BEE3", ACCOUNT, party::WEDNESDAY, joined)});
    Login(party::HostSave());
    ui().CloseOtherWindow();
    Settle();
    const bool full = guests == 9;
    const size_t sent = Sent("bee_invite").size();
    EXPECT_EQ(game().Get<Bee>().BeeInvite({.account = party::STAYS, .bee_id = "BEE3"}), !full);
    EXPECT_EQ(BoxText(), full ? "您的派对已满，无法邀请他人！" : "");
    EXPECT_EQ(Sent("bee_invite").size() - sent, full ? 0u : 1u);
    Logout();
  }
}

// One level below the party level she can't apply; at the level she can (see the list's tests).
TEST_F(PartyReplies, BelowThePartyLevelSheCantApply) {
  Login(test::Patched(party::HostSave(), Json(R"({"base": {"level": 34, "reward_lv": 34}})")));
  ui().CloseOtherWindow();
  Settle();
  game().Get<Bee>().BeeApply({.bee_id = "BEE9"});
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(CloseBox(), "您的等级未达到35级，还不能加入派对！");
  EXPECT_TRUE(Sent("bee_apply").empty());
}

// The host's mailbox holds one entry per application whose player is known; a read entry stays read through later
// rebuilds, and a removed one goes with its application. Outside the apply window there are none.
TEST_F(PartyReplies, ApplicationsBecomeMailThatKeepsItsReadMark) {
  core::BeeRecord held = party::Held("BEE3", ACCOUNT, party::WEDNESDAY);
  held.apply_list = {{party::STAYS, party::WEDNESDAY}, {party::LEAVES, party::WEDNESDAY}};
  party::PutParties(host, {held});
  Login(party::HostSave());
  ui().CloseOtherWindow();
  Settle();
  Bee& bee = game().Get<Bee>();
  ASSERT_TRUE(bee.GetPlayerInfo(party::STAYS) && bee.GetPlayerInfo(party::LEAVES)) << "the answer named them";
  bee.UpdateMsg(true);
  EXPECT_EQ(Count(bee.GetBeeMsg()), 2);
  EXPECT_EQ(bee.GetUnreadMsgCount(core::MSG_TYPE_BEE_APPLY), 2);
  EXPECT_EQ(bee.GetUnreadMsgCount(core::MSG_TYPE_BEE_INVITE), 0);
  bee.MarkMsgRead(core::MSG_TYPE_BEE_APPLY, party::STAYS);
  bee.UpdateMsg(true);
  EXPECT_EQ(bee.GetUnreadMsgCount({}), 1) << "the read mark stays";
  bee.RemoveMsg(core::MSG_TYPE_BEE_APPLY, party::LEAVES);
  EXPECT_EQ(Count(bee.GetBeeMsg()), 1);
  EXPECT_FALSE(bee.GetBeeInfo()->apply_list.contains(party::LEAVES));
  bee.RemoveMsg(core::MSG_TYPE_BEE_INVITE, "nobody");
  EXPECT_EQ(Count(bee.GetBeeMsg()), 1) << "no such entry";

  Wait({.seconds = party::TO_EVENING});
  bee.UpdateMsg(true);
  EXPECT_TRUE(bee.GetBeeMsg().empty()) << "the apply window has closed";
}

// A notice that the party's members changed asks for the party again, and one that may change the list of parties
// asks for that list too.
TEST_F(PartyReplies, ANoticeOfAMemberComingOrGoingAsksForWhatItChanged) {
  core::BeeRecord held = party::Held("BEE7", party::STAYS, party::WEDNESDAY, {ACCOUNT, party::LEAVES});
  party::PutParties(host, {held});
  Login(party::HostSave());
  ui().CloseOtherWindow();
  Settle();
  const struct {
    std::string type, attach;
    size_t info, list;
  } cases[] = {
      {"bee_invite", "", 1, 0},
      {"bee_accept_invite", party::LEAVES, 1, 1},
      {"bee_agree_apply", party::LEAVES, 1, 0},
      {"bee_quit", party::LEAVES, 1, 1},
      {"bee_quit", ACCOUNT, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type + " " + c.attach);
    const size_t info = Sent("bee_info").size(), list = Sent("bee_list").size();
    core::BeeNotify notice;
    notice.notify_type = c.type;
    notice.attach = c.attach;
    notice.time = server.Now();
    Receive(core::message::NOTIFY_BEE_INFO, notice);
    EXPECT_EQ(Sent("bee_info").size() - info, c.info);
    EXPECT_EQ(Sent("bee_list").size() - list, c.list);
  }
}

// The sample venue has seven member places: it shows six others, and the host one more when she enters.
// The notice of an invitation asks for the parties again, and the invitation becomes mail naming the host.
TEST_F(PartyReplies, AnInvitationsNoticeBringsItsMail) {
  Login(party::HostSave());
  ui().CloseOtherWindow();
  Settle();
  Bee& bee = game().Get<Bee>();
  bee.UpdateMsg(true);
  ASSERT_EQ(bee.GetUnreadMsgCount(core::MSG_TYPE_BEE_INVITE), 0);
  core::BeeRecord held = party::Held("BEE7", party::STAYS, party::WEDNESDAY);
  held.invite_list.Set(ACCOUNT, Encode(party::WEDNESDAY));
  party::PutParties(host, {held});
  core::BeeNotify notice;
  notice.notify_type = "bee_invite";
  notice.time = server.Now();
  Receive(core::message::NOTIFY_BEE_INFO, notice);
  Settle();
  EXPECT_EQ(bee.GetUnreadMsgCount(core::MSG_TYPE_BEE_INVITE), 1);
  const std::vector<BeeMessage> mail = bee.GetBeeMsg();
  ASSERT_EQ(mail.size(), 1u);
  EXPECT_EQ(mail[0].sAccount, party::STAYS);
  EXPECT_EQ(mail[0].sName, "闪耀的前辈");
  EXPECT_EQ(mail[0].sBeeId, "BEE7");
}

TEST_F(PartyReplies, TheVenueShowsAsManyOthersAsItHasPlacesLessOne) {
  Login(party::HostSave());
  ui().CloseOtherWindow();
  Settle();
  EXPECT_EQ(game().Get<Bee>().GetMaxShowCount(), -1) << "no party";
  EXPECT_FALSE(game().Get<Bee>().CanStartGame(core::BEE_GAME_TYPE_QUICKSPOT));
  Logout();
  party::PutParties(host, {party::Held("BEE3", ACCOUNT, party::WEDNESDAY)});
  Login(party::HostSave());
  ui().CloseOtherWindow();
  Settle();
  EXPECT_EQ(game().Get<Bee>().GetMaxShowCount(), 6) << "seven places";
}

// Only the first ten member places count: a venue with places 1 to 7, 9, 10 and 11 shows eight others.
TEST_F(PartyReplies, AVenueCountsOnlyItsFirstTenPlaces) {
  std::string places;
  for (const int n : {9, 10, 11}) places += Text("\n[member", n, "_position]\nlayer=4\nx=0.", n - 8, "\ny=0.3\n");
  files.AppendTo("client/scene/party_villa_hold/misc.ini", places);
  party::PutParties(host, {party::Held("BEE3", ACCOUNT, party::WEDNESDAY)});
  Login(party::HostSave());
  ui().CloseOtherWindow();
  Settle();
  EXPECT_EQ(game().Get<Bee>().GetMaxShowCount(), 8);
}

}  // namespace
}  // namespace perlan::client
