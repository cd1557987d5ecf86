#include <set>

#include "client/channel/windows.h"
#include "client/guild/guild.h"
#include "client/lbs/windows.h"
#include "client/red_envelope/red_envelope.h"
#include "client/red_envelope/windows.h"
#include "client/reward/windows.h"
#include "client/scene/scene.h"
#include "client/ui/windows.h"
#include "common/time.h"
#include "core/guild/protocol.h"
#include "core/guild/record.h"
#include "core/me/me.h"
#include "core/red_envelope/protocol.h"
#include "core/red_envelope/settings.h"
#include "host/cells.h"
#include "standin/host/control.h"
#include "standin/server/population.h"
#include "support/client/journey.h"
#include "support/client/two_players.h"

namespace perlan::client {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr char KEEN[] = "200001";
constexpr int CASH_KIND = 1;  // 5000 cash in at most 10 shares, 30 paid diamonds, 10 energy to the sender
constexpr int DIAMOND_KIND = 3;

class Envelopes : public Journey {
 protected:
  void Enter() {
    Login(PastGuideSave());
    ui().CloseOtherWindow();
    Settle();
  }

  // An envelope on the server, as another player would have sent it, pushed in public chat.
  core::RedEnvelopeRecord Put(core::RedEnvelopeRecord envelope) {
    if (!envelope.tbSender && !envelope.bSystem) {
      envelope.tbSender = core::RedEnvelopeSender{{.sName = "林小鹿", .sPortrait = "http://photo/?/1.jpg"}};
    }
    if (envelope.sAccount.empty() && !envelope.bSystem) envelope.sAccount = KEEN;
    const core::RedEnvelopeRecord sent = host.lobby().HandOut(std::move(envelope));
    Settle();
    return sent;
  }

  void OpenPage(int page) { Open(UI_RED_PACKET, page); }
  std::vector<std::string> Rows(std::string_view table) const { return At(UI_RED_PACKET, table).Cells(); }
};

// A kind's row whole: its frame, the two ways to send, the kind's icon, the three lines, the paid price and the closed
// envelope.
std::string KindRow(std::string_view kind, std::string_view content, std::string_view reward, std::string_view desc,
                    int price) {
  return Text(
      "image/ui/common/frame_size_7_9sprite image/ui/common/btn_size_3 发送至公频 image/ui/common/btn_size_3 "
      "发送至学院 image/ui/player/",
      kind, "_size_1 红包内含有", content, " 发送即刻获得", reward, " ", desc, " image/ui/player/money2_size_2 ", price,
      " image/ui/guild/img_red_packets");
}

TEST_F(Envelopes, TheSendPageListsTheKindsAndTheDiamondsThatPay) {
  Enter();
  OpenPage(0);
  EXPECT_FALSE(At(UI_RED_PACKET, "BtnMoney1Red").IsEnabled());
  EXPECT_THAT(Rows("TbvRedKindList"), ElementsAre(HasSubstr("红包内含有5000现金")));
  EXPECT_THAT(Rows("TbvRedKindList")[0], HasSubstr("发送即刻获得10体力"));
  EXPECT_THAT(At(UI_RED_PACKET, "TbvRedKindList").Cells(true),
              ElementsAre(KindRow("money1", "5000现金", "10体力", "发送后获得10点体力", 30)));
  EXPECT_EQ(
      TextOf(UI_RED_PACKET, "TxtRedSendTips"),
      "你拥有10000钻石。(其中付费钻石5000个，免费钻石5000个，需要付费钻石才能发送红包，付费钻石只能通过充值渠道获得)");
  Tap("BtnEnergyRed");
  EXPECT_THAT(At(UI_RED_PACKET, "TbvRedKindList").Cells(true),
              ElementsAre(KindRow("energy", "100体力", "1000现金", "发送后获得1000现金", 50)));
  EXPECT_FALSE(At(UI_RED_PACKET, "BtnEnergyRed").IsEnabled());
  // Academy welfare tiers are no kind to send.
  Tap("BtnMoney2Red");
  EXPECT_THAT(Rows("TbvRedKindList"), ElementsAre(HasSubstr("发送即刻获得喇叭×2")));
  EXPECT_THAT(At(UI_RED_PACKET, "TbvRedKindList").Cells(true),
              ElementsAre(KindRow("money2", "100钻石", "喇叭×2", "发送后获得2个喇叭", 100)));
  EXPECT_TRUE(At(UI_RED_PACKET, "BtnMoney1Red").IsEnabled());
}

TEST_F(Envelopes, SendOneInWholeSharesWithAMessageCountedInBytes) {
  Enter();
  const Number paid = base().nMoney3;
  const Number energy = base().nEnergy;
  OpenPage(0);
  Tap("TbvRedKindList/0/8");
  ASSERT_TRUE(IsOpen(UI_RED_SEND));
  EXPECT_EQ(TextOf(UI_RED_SEND, "TxtSellCount"), "1/10");

  // Typed counts are held to whole shares within the limit, a fraction above it to the limit; the box takes only so
  // many characters, so a 4 typed after that many zeros is lost.
  for (const auto& [typed, shown] :
       std::vector<std::pair<std::string, std::string>>{{"1.5", "0/10"},
                                                        {"12.5", "10/10"},
                                                        {"25", "10/10"},
                                                        {"-3", "0/10"},
                                                        {"三", "0/10"},
                                                        {std::string(core::RED_MSG_MAX_CHARS - 1, '0') + "4", "4/10"},
                                                        {std::string(core::RED_MSG_MAX_CHARS, '0') + "4", "0/10"},
                                                        {"4\n", "4/10"}}) {
    Tap("BtnSellCount");
    Type(typed);
    EXPECT_EQ(TextOf(UI_RED_SEND, "TxtSellCount"), shown) << typed;
  }
  Tap("BtnDec");
  Tap("BtnMax");
  EXPECT_FALSE(At(UI_RED_SEND, "BtnInc").IsEnabled());
  Tap("BtnDec");

  // The box stops at its number of characters, though a longer Latin line would be within the server's bytes.
  Tap("BtnMsg");
  Type(std::string(core::RED_MSG_MAX_CHARS, 'a') + "b");
  EXPECT_EQ(TextOf(UI_RED_SEND, "TxtMsg"), std::string(core::RED_MSG_MAX_CHARS, 'a'));

  // A line of four-byte characters short enough for the box is still too long for the server, which counts bytes.
  Tap("BtnMsg");
  Type("新年快乐[div]笨蛋");
  EXPECT_EQ(TextOf(UI_RED_SEND, "TxtMsg"), "新年快乐[div]**");
  std::string faces;
  for (int i = 0; i <= core::RED_MSG_MAX_BYTES / 4; ++i) faces += "😀";
  ASSERT_LE(core::RED_MSG_MAX_BYTES / 4 + 1, core::RED_MSG_MAX_CHARS);
  Tap("BtnMsg");
  Type(faces);
  EXPECT_EQ(CloseBox(), "输入内容过长，请重新输入");
  EXPECT_EQ(TextOf(UI_RED_SEND, "TxtMsg"), "新年快乐[div]**");

  Tap("BtnSend");
  EXPECT_EQ(BoxText(), "确定花费30付费钻石将红包分成9份发送至公频吗？");
  Tap("确定");
  EXPECT_FALSE(IsOpen(UI_RED_SEND));
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "发送红包");
  EXPECT_EQ(CloseBox(), "红包发送成功！");
  ASSERT_TRUE(IsOpen(UI_RECVREWARD));
  EXPECT_EQ(paid - base().nMoney3, 30);
  EXPECT_EQ(base().nEnergy - energy, 10);
  const List sent = Sent("create_red_envelope");
  ASSERT_EQ(sent.size(), 1u);
  // Masking is for showing: the message goes out as typed.
  EXPECT_EQ(sent[0]["msg"], Value("新年快乐[div]笨蛋"));
  EXPECT_EQ(sent[0]["number"], Value(9));
  // And the server keeps it so: every phone masks it where it shows it.
  EXPECT_EQ(host.lobby().Envelopes().back().sMsg, "新年快乐[div]笨蛋");
}

// The detail shows the envelope's kind and its sender's sex, and sums only the grabs' amounts of its kind; another
// grabber's portrait opens her card, and the send button leads back to the centre.
TEST_F(Envelopes, TheDetailShowsTheKindAndTheSendersSexAndLeadsOn) {
  Enter();
  const struct {
    int kind;
    core::Sex sex;
    std::string_view icon, sexIcon, grabbed;
  } cases[] = {
      {CASH_KIND, core::PLAYER_MALE, "image/ui/player/money1_size_1", "image/ui/player/male_icon_size_2", "0/"},
      {2, core::PLAYER_FEMALE, "image/ui/player/energy_size_1", "image/ui/player/female_icon_size_2", "3/"},
      {DIAMOND_KIND, core::PLAYER_FEMALE, "image/ui/player/money2_size_1", "image/ui/player/female_icon_size_2", "5/"},
  };
  for (const auto& [kind, sex, icon, sexIcon, grabbed] : cases) {
    SCOPED_TRACE(kind);
    const core::RedEnvelopeRecord envelope =
        Put({.nId = kind,
             .nNumber = 3,
             .nGrab = 2,
             .tbGrab = {{{.sName = "阿柚"}, "200103", {.energy = 3}, START_TIME},
                        {{.sName = "林小鹿"}, KEEN, {.money2 = 5}, START_TIME}},
             .tbSender = core::RedEnvelopeSender{{.sName = "林小鹿", .nSex = sex}}});
    ASSERT_TRUE(game().Get<RedEnvelope>().GrabRedEnvelope(envelope.sRedEnvelopeNo, true));
    Settle();
    ASSERT_TRUE(IsOpen(UI_RED_INFO)) << Screen();
    EXPECT_EQ(TextOf(UI_RED_INFO, "ImgTypeIcon"), icon);
    EXPECT_TRUE(At(UI_RED_INFO, "ImgSex").IsVisible());
    EXPECT_EQ(TextOf(UI_RED_INFO, "ImgSex"), sexIcon);
    EXPECT_THAT(TextOf(UI_RED_INFO, "TxtLeft"), testing::StartsWith(grabbed));
    ui().CloseWindow(UI_RED_INFO);
  }
  const core::RedEnvelopeRecord last = Put({.nId = CASH_KIND,
                                            .nNumber = 3,
                                            .nGrab = 1,
                                            .tbGrab = {{{.sName = "阿柚"}, "200103", {.money1 = 1}, START_TIME}}});
  ASSERT_TRUE(game().Get<RedEnvelope>().GrabRedEnvelope(last.sRedEnvelopeNo, true));
  Settle();
  Tap("TbvPlayerList/0/1");
  ASSERT_TRUE(IsOpen(UI_LBSDETAILINFO));
  ui().CloseWindow(UI_LBSDETAILINFO);
  Tap("UI_RED_INFO.BtnSend");
  EXPECT_FALSE(IsOpen(UI_RED_INFO));
  EXPECT_TRUE(IsOpen(UI_RED_PACKET));
}

// On a slow link a send and a grab each cover the screen with the wait until their answer comes.
TEST_F(Envelopes, ASendAndAGrabWaitForTheirAnswers) {
  Enter();
  OpenPage(0);
  Tap("TbvRedKindList/0/8");
  Tap("BtnSend");
  host.link.lag = 2;
  Tap("确定");
  EXPECT_TRUE(IsOpen(UI_WAITING)) << "the send";
  host.link.lag = 0;
  Wait({.seconds = 3});
  EXPECT_FALSE(IsOpen(UI_WAITING)) << "the send";
  EXPECT_EQ(CloseBox(), "红包发送成功！");
  ui().CloseOtherWindow();

  Put({.nId = CASH_KIND, .nNumber = 3});
  OpenPage(1);
  host.link.lag = 2;
  Tap("TbvChannelRedList/0/10");
  EXPECT_TRUE(IsOpen(UI_WAITING)) << "the grab";
  host.link.lag = 0;
  Wait({.seconds = 3});
  EXPECT_FALSE(IsOpen(UI_WAITING)) << "the grab";
  EXPECT_TRUE(IsOpen(UI_RED_INFO));
  EXPECT_EQ(Sent("grab_red_envelope").size(), 1u);
}

// An envelope of no kind, or for neither the world nor the academy, opens no send screen.
TEST_F(Envelopes, AnUnknownKindOrChannelOpensNoSendScreen) {
  Login(PastGuideSave());
  ui().CloseOtherWindow();
  const RedSendArgs cases[] = {
      {.id = 99999, .type = core::RED_ENVELOPE_CHANNEL_TYPE_ALL},
      {.id = CASH_KIND, .type = static_cast<core::RedEnvelopeChannel>(0)},
      {.id = CASH_KIND, .type = static_cast<core::RedEnvelopeChannel>(core::RED_ENVELOPE_CHANNEL_TYPE_GUILD + 1)},
  };
  for (const RedSendArgs& args : cases) {
    SCOPED_TRACE(Text(args.id, " ", static_cast<int>(args.type)));
    ui().OpenWindow(UI_RED_SEND, args);
    EXPECT_FALSE(IsOpen(UI_RED_SEND));
  }
  ui().OpenWindow(UI_RED_SEND, {.id = CASH_KIND, .type = core::RED_ENVELOPE_CHANNEL_TYPE_GUILD});
  EXPECT_TRUE(IsOpen(UI_RED_SEND));
}

TEST_F(Envelopes, WithoutAMessageTheWishIsSentAndTooFewPaidDiamondsStopTheSend) {
  Login(PastGuideSave(R"({"base": {"money3": 10}})"));
  ui().CloseOtherWindow();
  Open(UI_RED_SEND, {.id = CASH_KIND, .type = core::RED_ENVELOPE_CHANNEL_TYPE_ALL});
  // The price of 30 shows in red while the paid diamonds fall short of it, else in gold; only the opening sets it.
  EXPECT_EQ(At(UI_RED_SEND, "TxtCostMoney").Colour(), "#F8405F");
  Tap("BtnSend");
  EXPECT_EQ(BoxText(), "您的付费钻石不足，无法完成本次支付！");
  Tap("确定");
  EXPECT_TRUE(IsOpen(UI_RED_SEND));
  EXPECT_TRUE(Sent("create_red_envelope").empty());
  OnBoth([](core::Core& core) { core.Get<core::Me>().AddMoney3(20); });
  Tap("BtnInc");
  EXPECT_EQ(At(UI_RED_SEND, "TxtCostMoney").Colour(), "#F8405F");
  Open(UI_RED_SEND, {.id = CASH_KIND, .type = core::RED_ENVELOPE_CHANNEL_TYPE_ALL});
  EXPECT_EQ(At(UI_RED_SEND, "TxtCostMoney").Colour(), "#BE7D17") << "just enough";

  OnBoth([](core::Core& core) { core.Get<core::Me>().AddMoney3(80); });
  Open(UI_RED_SEND, {.id = CASH_KIND, .type = core::RED_ENVELOPE_CHANNEL_TYPE_ALL});
  Tap("BtnSend");
  Tap("确定");
  EXPECT_EQ(CloseBox(), "红包发送成功！");
  EXPECT_EQ(Sent("create_red_envelope").at(0)["msg"], Value("恭喜发财，大吉大利！"));

  // A message of blanks is a message: it goes out as typed.
  Open(UI_RED_SEND, {.id = CASH_KIND, .type = core::RED_ENVELOPE_CHANNEL_TYPE_ALL});
  Tap("BtnMsg");
  Type("   ");
  Tap("BtnSend");
  Tap("确定");
  EXPECT_EQ(CloseBox(), "红包发送成功！");
  EXPECT_EQ(Sent("create_red_envelope").at(1)["msg"], Value("   "));
}

TEST_F(Envelopes, AnAcademyEnvelopeWaitsForTheAcademyAndARefusedSendGivesThePriceBack) {
  Enter();
  EXPECT_EQ(ui().OpenWindow(UI_RED_SEND, {.id = 99, .type = core::RED_ENVELOPE_CHANNEL_TYPE_ALL}), Opening::Refused);
  Open(UI_RED_SEND, {.id = DIAMOND_KIND, .type = core::RED_ENVELOPE_CHANNEL_TYPE_GUILD});
  EXPECT_EQ(TextOf(UI_RED_SEND, "TxtCostMoney"), "100");
  Tap("BtnSend");
  Tap("确定");
  // The server tells at login that the player is in no academy, so the rule refuses the send.
  EXPECT_EQ(CloseBox(), "发送失败！");
  EXPECT_TRUE(Sent("create_red_envelope").empty());
  // Until the server has told the academy, an academy envelope waits for it.
  OnBoth([](core::Core& side) { side.Get<core::Me>().GetPlayer()->guild->tbGuildInfo.reset(); });
  Open(UI_RED_SEND, {.id = DIAMOND_KIND, .type = core::RED_ENVELOPE_CHANNEL_TYPE_GUILD});
  Tap("BtnSend");
  Tap("确定");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "学院信息");
  EXPECT_EQ(CloseBox(), "学院信息正在同步中，暂时不能发红包！");
  EXPECT_TRUE(Sent("create_red_envelope").empty());

  // The stand-in server takes public envelopes only: a refusal that comes back returns the price.
  const Number paid = base().nMoney3;
  const Number energy = base().nEnergy;
  game().Get<Client>().PostSync(core::action::CREATE_RED_ENVELOPE, {.id = CASH_KIND, .msg = "x", .number = 2},
                                Send::Now);
  EXPECT_EQ(base().nMoney3, paid - 30);
  // One send at a time.
  EXPECT_EQ(game().Get<RedEnvelope>().CreateRedEnvelope({.id = CASH_KIND, .msg = "x", .number = 2}), false);
  EXPECT_EQ(CloseBox(), "发送失败！");
  Settle();
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "发送红包");
  EXPECT_EQ(CloseBox(), "红包发送失败！");
  const List picks = Sent("pick_async_drop");
  ASSERT_EQ(picks.size(), 1u);
  EXPECT_EQ(picks[0]["name"], Value("create_red_envelope"));
  Sync();
  EXPECT_EQ(base().nMoney3, paid);
  EXPECT_EQ(base().nEnergy, energy);
}

TEST_F(Envelopes, GrabOneSeeItsDetailAndTheOwnList) {
  Enter();
  const Number cash = base().nMoney1;
  Put({.nId = CASH_KIND, .sMsg = "[div color=#FF0000]大家[/div]笨蛋", .nNumber = 3});
  OpenPage(1);
  ASSERT_THAT(Rows("TbvChannelRedList"), ElementsAre(HasSubstr("林小鹿")));
  EXPECT_THAT(At(UI_RED_PACKET, "TbvChannelRedList").Cells(true)[0], HasSubstr("img_red_packets "));
  EXPECT_TRUE(At(UI_RED_PACKET, "ImgChannelNotify").IsVisible());

  Tap("TbvChannelRedList/0/10");
  ASSERT_TRUE(IsOpen(UI_RED_INFO));
  const Number got = base().nMoney1 - cash;
  EXPECT_GT(got, 0);
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "抢红包");
  EXPECT_EQ(CloseBox(), Text("恭喜您成功抢到了", got, "现金!"));
  // Another player's message is shown masked (which takes its spaces) and as written, never as markup.
  EXPECT_EQ(TextOf(UI_RED_INFO, "TxtDesc"), "[divcolor=#FF0000]大家[/div]**(还剩余2份)");
  EXPECT_EQ(TextOf(UI_RED_INFO, "TxtName"), "林小鹿");
  EXPECT_EQ(TextOf(UI_RED_INFO, "TxtLeft"), Text(got, "/5000现金"));
  EXPECT_THAT(At(UI_RED_INFO, "TbvPlayerList").Cells(), ElementsAre(HasSubstr(Text("抢到了", got, "现金"))));
  Tap("BtnReturn");

  // The centre draws the grabbed envelope open at once, and the dot goes.
  EXPECT_THAT(At(UI_RED_PACKET, "TbvChannelRedList").Cells(true)[0], HasSubstr("img_red_packetson"));
  EXPECT_EQ(At(UI_RED_PACKET, "TbvChannelRedList").Layer(0, 10).Picture(), "image/ui/guild/img_red_packetson");
  EXPECT_FALSE(At(UI_RED_PACKET, "ImgChannelNotify").IsVisible());
  Tap("我的");
  EXPECT_THAT(Rows("TbvMyRedList"),
              ElementsAre(HasSubstr(Text("林小鹿发了一个现金红包至公频，我抢到了", got, "现金"))));
  Tap("TbvMyRedList/0/13");
  EXPECT_TRUE(IsOpen(UI_RED_INFO));
  EXPECT_EQ(BoxText(), "");
  EXPECT_EQ(base().nMoney1 - cash, got);
  EXPECT_EQ(Sent("grab_red_envelope").back()["bNoGrab"], Value(true));
}

// The server's word that the envelope belongs to another academy is told in its own box, and the envelope opens with no
// tip and pays nothing.
TEST_F(Envelopes, AGrabThatTheServerFindsForAnotherAcademySaysSoAndOpensTheEnvelope) {
  Enter();
  const core::RedEnvelopeRecord sent = Put({.nId = CASH_KIND, .sMsg = "学院的", .nNumber = 2});
  server.On(core::action::GRAB_RED_ENVELOPE, [&](const core::RedEnvelopeGrabOrder&) {
    server.Send(core::message::GRAB_RED_ENVELOPE,
                core::RedEnvelopeAnswer{.status = core::RED_ENVELOPE_GUILD_MISMATCHING, .info = sent});
  });
  const Number cash = base().nMoney1;
  ASSERT_TRUE(game().Get<RedEnvelope>().GrabRedEnvelope(sent.sRedEnvelopeNo).value_or(false));
  Settle();
  // The envelope opens over the box, which waits beneath it, alone.
  ASSERT_TRUE(IsOpen(UI_RED_INFO));
  EXPECT_EQ(TextOf(UI_RED_INFO, "TxtDesc"), "学院的(还剩余2份)");
  Tap("BtnReturn");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(CloseBox(), "你不在红包所属学院，无法抢此红包！");
  EXPECT_FALSE(IsOpen(UI_MSGBOX));
  EXPECT_EQ(base().nMoney1, cash);
}

// The box of a grab names what the share brought, in the kind that the envelope holds.
TEST_F(Envelopes, AGrabsBoxNamesTheShareInItsKind) {
  const struct {
    int kind;
    Number core::BaseAttrib::*amount;
    const char* word;
  } cases[] = {
      {CASH_KIND, &core::BaseAttrib::nMoney1, "现金!"},
      {2, &core::BaseAttrib::nEnergy, "体力!"},
      {DIAMOND_KIND, &core::BaseAttrib::nMoney2, "钻石!"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.word);
    Enter();
    const Number before = base().*each.amount;
    Put({.nId = each.kind, .sMsg = "拿去", .nNumber = 2});
    OpenPage(1);
    Tap("TbvChannelRedList/0/10");
    ASSERT_TRUE(IsOpen(UI_RED_INFO)) << Screen();
    const Number got = base().*each.amount - before;
    EXPECT_GT(got, 0);
    EXPECT_EQ(CloseBox(), Text("恭喜您成功抢到了", got, each.word));
    Logout();
  }
}

// A single unit of a share is named as well, in its kind.
TEST_F(Envelopes, AGrabOfASingleUnitNamesItInItsKind) {
  const struct {
    core::RedEnvelopeShare share;
    const char* tip;
  } cases[] = {
      {{.money1 = 1}, "恭喜您成功抢到了1现金!"},
      {{.energy = 1}, "恭喜您成功抢到了1体力!"},
      {{.money2 = 1}, "恭喜您成功抢到了1钻石!"},
  };
  Enter();
  core::RedEnvelopeRecord sent = Put({.nId = CASH_KIND, .sMsg = "一点心意", .nNumber = 3});
  for (const auto& [share, tip] : cases) {
    SCOPED_TRACE(tip);
    core::RedEnvelopeRecord taken = sent;
    taken.nGrab = 1;
    taken.tbGrab = {{{.sName = "我"}, ACCOUNT, share, START_TIME}};
    server.On(core::action::GRAB_RED_ENVELOPE, [&](const core::RedEnvelopeGrabOrder&) {
      server.Send(core::message::GRAB_RED_ENVELOPE,
                  core::RedEnvelopeAnswer{.status = core::RED_ENVELOPE_SUCESS, .info = taken});
    });
    ASSERT_TRUE(game().Get<RedEnvelope>().GrabRedEnvelope(sent.sRedEnvelopeNo).value_or(false));
    Settle();
    EXPECT_EQ(CloseBox(), tip);
    ui().CloseOtherWindow();
    Settle();
  }
}

// A full envelope whose list came without its grabs is asked for again, to show them.
TEST_F(Envelopes, AFullEnvelopeListedWithoutItsGrabsIsAskedFor) {
  host.lobby().HandOut({.sAccount = KEEN, .nId = CASH_KIND, .sMsg = "抢完了", .nNumber = 1});
  std::vector<core::RedEnvelopeRecord> envelopes = host.lobby().Envelopes();
  envelopes.back().nGrab = 1;
  envelopes.back().tbGrab.clear();
  host.lobby().WriteEnvelopes(envelopes);
  Enter();
  OpenPage(1);
  const auto cached = game().Get<RedEnvelope>().GetRedInfo(envelopes.back().sRedEnvelopeNo);
  ASSERT_TRUE(cached);
  ASSERT_EQ(cached->record.nGrab, 1);
  const int asked = Count(Sent("grab_red_envelope"));
  Tap("TbvChannelRedList/0/10");
  EXPECT_EQ(Count(Sent("grab_red_envelope")), asked + 1);
}

// Newest first; the player's own envelope on the right under her name as sent, a system envelope on the left with the
// system's portrait, name and ring and nothing to tap, another player's on the left with his card behind the portrait.
TEST_F(Envelopes, EachEnvelopeIsDrawnAsItsSenderSays) {
  Enter();
  Put({.nId = CASH_KIND, .sMsg = "别人的", .nNumber = 3});
  Wait({.seconds = 1});
  Put({.sAccount = ACCOUNT,
       .nId = CASH_KIND,
       .sMsg = "我的",
       .nNumber = 3,
       .tbSender = core::RedEnvelopeSender{{.sName = "发送时的名字", .nRank = 4, .nPhotoFrame = 2}}});
  Wait({.seconds = 1});
  Put({.bSystem = true, .nMoney1 = 1000, .sMsg = "系统的", .nNumber = 5});
  host.web.ScriptOnce("1.jpg", {.delay = 20});
  OpenPage(1);
  const standin::Control& rows = At(UI_RED_PACKET, "TbvChannelRedList");
  ASSERT_EQ(rows.Cells().size(), 3u);
  // Only the portrait on its way shows the loading mark, over the placeholder, until it is in.
  const auto marks = [&] {
    std::vector<std::string> shown;
    for (int row = 0; row < 3; ++row) shown.push_back(rows.Layer(row, 2).object ? rows.Layer(row, 2).Picture() : "");
    return shown;
  };
  EXPECT_EQ(marks(), (std::vector<std::string>{"", "", "image/ui/common/network_connect_size_3"}));
  EXPECT_EQ(rows.Layer(2, 1).Picture(), "image/ui/player/base_pic_size_3");
  Wait({.seconds = 21});
  EXPECT_EQ(marks(), (std::vector<std::string>{"", "", ""}));
  EXPECT_THAT(rows.Layer(2, 1).Picture(), HasSubstr("1.jpg"));
  auto is_button = [&](int row, int tag) {
    return rows.Layer(row, tag).object && std::holds_alternative<host::CellButton>(*rows.Layer(row, tag).object);
  };

  EXPECT_EQ(rows.Layer(0, 9).Words(), "系统红包");
  EXPECT_EQ(rows.Layer(0, 1).Picture(), "image/ui/msg/system_portrait");
  EXPECT_FALSE(is_button(0, 1));
  EXPECT_EQ(rows.Layer(0, 4).Picture(), "image/ui/player/round_rank_21_size_3");
  EXPECT_FALSE(rows.Layer(0, 6).object);
  EXPECT_EQ(rows.Layer(0, 8).Picture(), "image/ui/chat/chat_arrows_left");

  EXPECT_EQ(rows.Layer(1, 9).Words(), "发送时的名字");
  EXPECT_EQ(rows.Layer(1, 8).Picture(), "image/ui/chat/chat_arrows_right");
  EXPECT_EQ(rows.Layer(1, 4).Picture(), "image/ui/player/round_rank_4_size_3");
  EXPECT_EQ(rows.Layer(1, 5).Picture(), "frame_starlight_size_3") << "the photo frame she wore, over the ring";
  EXPECT_TRUE(rows.Layer(1, 6).object);
  EXPECT_FALSE(rows.Layer(2, 5).object) << "no frame worn";

  EXPECT_EQ(rows.Layer(2, 9).Words(), "林小鹿");
  EXPECT_EQ(rows.Layer(2, 8).Picture(), "image/ui/chat/chat_arrows_left");
  EXPECT_TRUE(is_button(2, 1));
  EXPECT_EQ(rows.Layer(2, 10).Picture(), "image/ui/guild/img_red_packets");
  // Each speaks from a bubble, whichever side it stands on.
  for (int row = 0; row < 3; ++row) {
    EXPECT_EQ(rows.Layer(row, 7).Picture(), "image/ui/chat/chat_content_frame_9sprite") << row;
  }

  Tap("TbvChannelRedList/1/1");
  EXPECT_FALSE(IsOpen(UI_LBSDETAILINFO));
  Tap("TbvChannelRedList/2/1");
  EXPECT_TRUE(IsOpen(UI_LBSDETAILINFO));
  ui().CloseWindow(UI_LBSDETAILINFO);
  Settle();

  // The own page: what she sent and did not grab ends after the channel.
  Tap("我的");
  ASSERT_EQ(Rows("TbvMyRedList").size(), 1u);
  EXPECT_EQ(At(UI_RED_PACKET, "TbvMyRedList").Layer(0, 12).Words(), "我发了一个现金红包至公频");
  EXPECT_EQ(At(UI_RED_PACKET, "TbvMyRedList").Layer(0, 18).Words(), "发");
  EXPECT_FALSE(At(UI_RED_PACKET, "TbvMyRedList").Layer(0, 2).object) << "no portrait is on its way";
  // Her small ring of the rank and frame she sent it with, under the shade, and the badge of that rank.
  const standin::Control& mine = At(UI_RED_PACKET, "TbvMyRedList");
  EXPECT_EQ(mine.Layer(0, 3).Picture(), "image/ui/chat/pic_shade");
  EXPECT_EQ(mine.Layer(0, 4).Picture(), "image/ui/player/round_rank_4_size_1");
  EXPECT_EQ(mine.Layer(0, 5).Picture(), "frame_starlight_size_1");
  EXPECT_EQ(mine.Layer(0, 6).Picture(), game().Get<Scene>().GetRankImg(4, 1));
  EXPECT_FALSE(At(UI_RED_PACKET, "TxtMineNoRed").IsVisible());
}

// The centre's portraits last as long as the app: each sender's is asked for once for the chat pages and once for the
// own page, drawn as it comes in, and shown at once when the centre opens again.
TEST_F(Envelopes, ASendersPortraitIsAskedForOnceAcrossOpenings) {
  Enter();
  Put({.nId = CASH_KIND, .sMsg = "快抢", .nNumber = 3});
  const auto asked = [this] {
    return std::ranges::count_if(host.web.requested,
                                 [](const std::string& url) { return url.find("/1.jpg") != std::string::npos; });
  };
  host.web.ScriptOnce("1.jpg", {});
  host.web.ScriptOnce("1.jpg", {.delay = 5});
  OpenPage(1);
  Tap("TbvChannelRedList/0/10");
  CloseBox();
  Tap("BtnReturn");
  Tap("我的");
  Settle();
  EXPECT_TRUE(At(UI_RED_PACKET, "TbvMyRedList").Layer(0, 2).object) << "on its way";
  Wait({.seconds = 6});
  EXPECT_THAT(At(UI_RED_PACKET, "TbvMyRedList").Layer(0, 1).Picture(), HasSubstr("1.jpg"));
  ASSERT_EQ(asked(), 2);
  ui().CloseWindow(UI_RED_PACKET);
  Settle();

  for (const auto& [page, table] : {std::pair(1, "TbvChannelRedList"), std::pair(3, "TbvMyRedList")}) {
    OpenPage(page);
    EXPECT_THAT(At(UI_RED_PACKET, table).Layer(0, 1).Picture(), HasSubstr("1.jpg")) << table;
    EXPECT_FALSE(At(UI_RED_PACKET, table).Layer(0, 2).object) << table;
    ui().CloseWindow(UI_RED_PACKET);
    Settle();
  }
  EXPECT_EQ(asked(), 2);
}

// The sender's record is optional on the server: an envelope without one still stands on its side, the player's own on
// the right and another's on the left, with the first rank's ring and badge, no frame and no name.
TEST_F(Envelopes, AnEnvelopeWithoutItsSenderShowsTheFirstRankOnItsSide) {
  Enter();
  host.lobby().HandOut({.sAccount = KEEN, .nId = CASH_KIND, .sMsg = "别人的", .nNumber = 3});
  Settle();
  Wait({.seconds = 1});
  host.lobby().HandOut({.sAccount = ACCOUNT, .nId = CASH_KIND, .sMsg = "我的", .nNumber = 3});
  Settle();
  OpenPage(1);
  const standin::Control& rows = At(UI_RED_PACKET, "TbvChannelRedList");
  ASSERT_EQ(rows.Cells().size(), 2u);
  const char* arrows[] = {"image/ui/chat/chat_arrows_right", "image/ui/chat/chat_arrows_left"};
  for (int row = 0; row < 2; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(rows.Layer(row, 8).Picture(), arrows[row]);
    EXPECT_EQ(rows.Layer(row, 4).Picture(), "image/ui/player/round_rank_1_size_3");
    EXPECT_EQ(rows.Layer(row, 6).Picture(), "image/ui/player/player_rank_1_size_2");
    EXPECT_FALSE(rows.Layer(row, 5).object);
    EXPECT_EQ(rows.Layer(row, 9).Words(), "");
    EXPECT_EQ(rows.Layer(row, 1).Picture(), "image/ui/player/base_pic_size_3");
  }
}

TEST_F(Envelopes, ALateGrabChangesNothingAndAFullEnvelopeOpensWithoutAsking) {
  Enter();
  const Number cash = base().nMoney1;
  const core::RedEnvelopeRecord last = Put({.nId = CASH_KIND, .sMsg = "最后一份", .nNumber = 1});
  // Someone else takes the only share before the player taps.
  std::vector<core::RedEnvelopeRecord> envelopes = host.lobby().Envelopes();
  envelopes.back().nGrab = 1;
  envelopes.back().tbGrab = {{{.sName = "闪耀的前辈"}, "200003", {.money1 = 5000}, START_TIME}};
  host.lobby().WriteEnvelopes(envelopes);
  OpenPage(1);
  Tap("TbvChannelRedList/0/10");
  EXPECT_EQ(CloseBox(), "来得太晚了，红包已经被抢完了！");
  EXPECT_EQ(TextOf(UI_RED_INFO, "TxtDesc"), "最后一份(已领完)");
  EXPECT_EQ(base().nMoney1, cash);
  Tap("BtnReturn");

  const int asked = Count(Sent("grab_red_envelope"));
  Tap("TbvChannelRedList/0/10");
  EXPECT_TRUE(IsOpen(UI_RED_INFO));
  EXPECT_EQ(Count(Sent("grab_red_envelope")), asked);

  // While one grab waits, another is refused.
  ui().CloseOtherWindow();
  server.DelayOnce("grab_red_envelope", 2);
  EXPECT_TRUE(game().Get<RedEnvelope>().GrabRedEnvelope("RE999999").value_or(false));
  EXPECT_EQ(game().Get<RedEnvelope>().GrabRedEnvelope("RE999999"), false);
  EXPECT_EQ(CloseBox(), "操作失败！");
  Wait({.seconds = 3});
  EXPECT_EQ(CloseBox(), "红包已经过期了！");
  EXPECT_EQ(base().nMoney1, cash);
  EXPECT_EQ(game().Get<RedEnvelope>().GetRedInfo(last.sRedEnvelopeNo)->record.nGrab, 1);
}

TEST_F(Envelopes, TheDetailNamesTheSenderAndListsTheGrabsEarliestFirst) {
  Enter();
  const core::RedEnvelopeGrab early{
      {.sName = "夜空%s旅人", .sPortrait = "http://photo/?/5.jpg", .nSex = core::PLAYER_MALE},
      "200005",
      {.money1 = 20},
      Time::AddTime(START_TIME, {.seconds = -60})};
  const core::RedEnvelopeGrab late{
      {.sName = "糖果#r少女", .nRank = 6, .nPhotoFrame = 2}, "200004", {.money1 = 15}, START_TIME};
  const core::RedEnvelopeGrab untimed{{.sName = "闪耀的前辈"}, "200003", {.money1 = 1}, {}};
  Put({.bSystem = true,
       .nMoney1 = 100,
       .sMsg = "系统送福利",
       .nNumber = 10,
       .nGrab = 3,
       .tbGrab = {untimed, late, early}});
  OpenPage(1);
  EXPECT_THAT(Rows("TbvChannelRedList"), ElementsAre(HasSubstr("系统红包")));
  host.web.ScriptOnce("5.jpg", {.delay = 20});
  game().Get<RedEnvelope>().GrabRedEnvelope(host.lobby().Envelopes().back().sRedEnvelopeNo, true);
  Settle();
  ASSERT_TRUE(IsOpen(UI_RED_INFO));
  // The first grabber's portrait is on its way: the placeholder shows under the loading mark.
  const auto portraitRow = [this] { return At(UI_RED_INFO, "TbvPlayerList").Cells(true).at(0); };
  EXPECT_THAT(portraitRow(), AllOf(HasSubstr("base_pic_size_3"), HasSubstr("network_connect_size_3")));
  EXPECT_THAT(At(UI_RED_INFO, "TbvPlayerList").Cells(true).at(1), Not(HasSubstr("network_connect_size_3")));
  EXPECT_EQ(TextOf(UI_RED_INFO, "TxtName"), "系统红包");
  EXPECT_FALSE(At(UI_RED_INFO, "ImgSex").IsVisible());
  EXPECT_EQ(TextOf(UI_RED_INFO, "TxtDesc"), "系统送福利(还剩余7份)");
  EXPECT_EQ(TextOf(UI_RED_INFO, "TxtLeft"), "36/100现金");
  EXPECT_THAT(At(UI_RED_INFO, "TbvPlayerList").Cells(),
              ElementsAre(HasSubstr("夜空%s旅人 抢到了20现金"), HasSubstr("糖果#r少女 抢到了15现金"),
                          HasSubstr("闪耀的前辈 抢到了1现金")));
  // Each grabber's rank ring, with the photo frame worn over it.
  const standin::Control& grabs = At(UI_RED_INFO, "TbvPlayerList");
  EXPECT_EQ(grabs.Layer(1, 3).Picture(), "image/ui/player/round_rank_6_size_3");
  EXPECT_EQ(grabs.Layer(1, 4).Picture(), "frame_starlight_size_3");
  EXPECT_EQ(grabs.Layer(1, 5).Picture(), game().Get<Scene>().GetRankImg(6, 2));
  EXPECT_FALSE(grabs.Layer(0, 4).object);
  Wait({.seconds = 21});
  EXPECT_THAT(portraitRow(), AllOf(HasSubstr("5.jpg"), Not(HasSubstr("network_connect_size_3"))));
  // Another grabber's portrait opens that player's card.
  Tap("TbvPlayerList/0/1");
  EXPECT_TRUE(IsOpen(UI_LBSDETAILINFO));
}

TEST_F(Envelopes, AnAcademyWelfareComesFromTheAcademyAndOffersNoSending) {
  Enter();
  OpenPage(1);
  ui().CloseOtherWindow();
  const auto answer = [this] {
    Receive(core::message::QUERY_RED_ENVELOPE,
            {.type = core::RED_ENVELOPE_CHANNEL_TYPE_GUILD,
             .list = std::vector<core::RedEnvelopeRecord>{
                 {.sRedEnvelopeNo = "W1", .sAccount = ACCOUNT, .nId = 11, .sGuildId = "g1", .nNumber = 10}}});
  };
  answer();
  ASSERT_TRUE(game().Get<RedEnvelope>().GetRedInfo("W1"));
  // The player is in no academy: a grab is refused at once, the academy's list goes and the centre closes.
  Open(UI_RED_PACKET, 1);
  EXPECT_EQ(game().Get<RedEnvelope>().GrabRedEnvelope("W1"), std::nullopt);
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "抢红包");
  EXPECT_EQ(CloseBox(), "你不在红包所属学院，无法抢此红包！");
  EXPECT_FALSE(IsOpen(UI_RED_PACKET));
  EXPECT_EQ(game().Get<RedEnvelope>().GetRedInfo("W1"), nullptr);
  EXPECT_TRUE(Sent("grab_red_envelope").empty());

  // Only looking is allowed, and a fully grabbed one whose grabs are known opens without asking.
  answer();
  const EnvelopePtr welfare = game().Get<RedEnvelope>().GetRedInfo("W1");
  ASSERT_TRUE(welfare);
  welfare->record.tbGrab = {{{.sName = "我"}, ACCOUNT, {.money2 = 5}, START_TIME}};
  welfare->record.nGrab = welfare->record.nNumber;
  EXPECT_TRUE(game().Get<RedEnvelope>().GrabRedEnvelope("W1", true));
  ASSERT_TRUE(IsOpen(UI_RED_INFO));
  EXPECT_EQ(TextOf(UI_RED_INFO, "TxtName"), "学院红包");
  EXPECT_FALSE(At(UI_RED_INFO, "BtnSend").IsVisible());
  EXPECT_EQ(At(UI_RED_INFO, "BtnReturn").GetPosition().x, 0.5);
  EXPECT_EQ(TextOf(UI_RED_INFO, "TxtLeft"), "5/50钻石");
  // Tapping one's own grab opens no card.
  Tap("TbvPlayerList/0/1");
  EXPECT_FALSE(IsOpen(UI_LBSDETAILINFO));
}

// An envelope waits to be grabbed while some of its shares are left: one whose every share is taken waits for nobody.
TEST_F(Envelopes, AnEnvelopeWhoseSharesAreAllTakenWaitsForNobody) {
  Enter();
  RedEnvelope& envelopes = game().Get<RedEnvelope>();
  ASSERT_TRUE(envelopes.GetRedPacketList(core::RED_ENVELOPE_CHANNEL_TYPE_ALL));
  ASSERT_FALSE(envelopes.IsUnGrabRed());
  for (const auto& [grabbed, waits] : {std::pair{1, true}, std::pair{2, false}}) {
    envelopes.UpdateRedList(
        {.sRedEnvelopeNo = "P1", .sAccount = KEEN, .nId = CASH_KIND, .nNumber = 2, .nGrab = grabbed});
    EXPECT_EQ(envelopes.IsUnGrabRed(core::RED_ENVELOPE_CHANNEL_TYPE_ALL), waits) << grabbed;
  }
}

TEST_F(Envelopes, CachesTakePushesMarkUnloadedListsAndEndAtLogout) {
  Enter();
  RedEnvelope& envelopes = game().Get<RedEnvelope>();
  // The main screen asked for the public list at login; the academy's is not loaded.
  ASSERT_TRUE(envelopes.GetRedPacketList(core::RED_ENVELOPE_CHANNEL_TYPE_ALL));
  EXPECT_FALSE(envelopes.UpdateRedList(
      {.sRedEnvelopeNo = "G0", .sAccount = KEEN, .nId = CASH_KIND, .sGuildId = "g1", .nNumber = 2}));
  EXPECT_TRUE(envelopes.IsUnGrabRed(core::RED_ENVELOPE_CHANNEL_TYPE_GUILD));
  EXPECT_FALSE(envelopes.IsUnGrabRed());
  // No kind, no caching.
  EXPECT_FALSE(envelopes.UpdateRedList({.sRedEnvelopeNo = "P9", .nId = 99, .nNumber = 2}));

  OpenPage(3);
  OpenPage(1);
  const int rows = Count(Rows("TbvChannelRedList"));
  // A push is grabbable, reaches the own list when it is the player's, and shows after the page is shown again.
  EXPECT_TRUE(envelopes.UpdateRedList({.sRedEnvelopeNo = "P1",
                                       .sAccount = ACCOUNT,
                                       .nId = CASH_KIND,
                                       .nNumber = 2,
                                       .tbSender = core::RedEnvelopeSender{{.sName = "我自己"}}}));
  EXPECT_TRUE(envelopes.IsUnGrabRed());
  EXPECT_EQ(envelopes.GetMyRedPacketList()->back(), envelopes.GetRedInfo("P1"));
  EXPECT_EQ(Count(Rows("TbvChannelRedList")), rows);
  Tap("我的");
  Tap("公频");
  EXPECT_EQ(Count(Rows("TbvChannelRedList")), rows + 1);
  // The newer form keeps the sender as first seen.
  envelopes.UpdateRedList({.sRedEnvelopeNo = "P1", .sAccount = ACCOUNT, .nId = CASH_KIND, .nNumber = 2, .nGrab = 1});
  EXPECT_EQ(envelopes.GetRedInfo("P1")->record.tbSender->sName, "我自己");
  EXPECT_EQ(envelopes.GetRedInfo("P1")->record.nGrab, 1);

  Relogin();
  EXPECT_EQ(envelopes.GetRedInfo("P1"), nullptr);
  EXPECT_EQ(envelopes.GetMyRedPacketList(), nullptr);
  EXPECT_FALSE(envelopes.IsUnGrabRed(core::RED_ENVELOPE_CHANNEL_TYPE_GUILD));
}

// A cached envelope keeps the sender it was first seen with, whatever sender a newer form brings or lacks; one first
// seen without a sender takes the first sender a newer form brings.
TEST_F(Envelopes, ANewerFormKeepsTheSenderFirstSeen) {
  Enter();
  RedEnvelope& envelopes = game().Get<RedEnvelope>();
  auto form = [](std::string number, std::optional<std::string> sender, int grabbed) {
    core::RedEnvelopeRecord record{
        .sRedEnvelopeNo = std::move(number), .sAccount = KEEN, .nId = CASH_KIND, .nNumber = 3};
    record.nGrab = grabbed;
    if (sender) record.tbSender = core::RedEnvelopeSender{{.sName = *sender}};
    return record;
  };
  auto sender = [&](const std::string& number) {
    const EnvelopePtr cached = envelopes.GetRedInfo(number);
    return cached && cached->record.tbSender ? cached->record.tbSender->sName : std::string("-");
  };
  ASSERT_TRUE(envelopes.UpdateRedList(form("S1", "林小鹿", 0)));
  envelopes.UpdateRedList(form("S1", "改过的名字", 1));
  EXPECT_EQ(sender("S1"), "林小鹿");
  envelopes.UpdateRedList(form("S1", std::nullopt, 2));
  EXPECT_EQ(sender("S1"), "林小鹿");
  EXPECT_EQ(envelopes.GetRedInfo("S1")->record.nGrab, 2);

  ASSERT_TRUE(envelopes.UpdateRedList(form("S2", std::nullopt, 0)));
  EXPECT_EQ(sender("S2"), "-");
  envelopes.UpdateRedList(form("S2", "后来的名字", 1));
  EXPECT_EQ(sender("S2"), "后来的名字");
}

// A list asked for without waiting shows no wait; one request of each kind travels at a time, a second is refused (the
// own list's with a box), and a list that came is not asked for again.
TEST_F(Envelopes, AListRequestTravelsOnceAndOnlyTheWaitingOneShowsTheWait) {
  Enter();
  RedEnvelope& envelopes = game().Get<RedEnvelope>();
  envelopes.InitRedList();
  host.link.lag = 5;
  const int asked = Count(Sent("query_red_envelope"));
  EXPECT_TRUE(envelopes.QueryRedEnvelope(core::RED_ENVELOPE_CHANNEL_TYPE_ALL, true));
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_FALSE(envelopes.QueryRedEnvelope(core::RED_ENVELOPE_CHANNEL_TYPE_ALL, false)) << "one at a time";
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_EQ(BoxText(), "") << "refused silently";

  EXPECT_TRUE(envelopes.QueryMyRedEnvelope());
  EXPECT_TRUE(IsOpen(UI_WAITING));
  EXPECT_FALSE(envelopes.QueryMyRedEnvelope());
  EXPECT_EQ(CloseBox(), "操作失败！");
  host.link.lag = 0;
  Wait({.seconds = 12});
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_EQ(Count(Sent("query_red_envelope")), asked + 1);
  ASSERT_TRUE(envelopes.GetMyRedPacketList());
  EXPECT_TRUE(envelopes.QueryRedEnvelope(core::RED_ENVELOPE_CHANNEL_TYPE_ALL, false));
  EXPECT_TRUE(envelopes.QueryMyRedEnvelope());
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_EQ(Count(Sent("query_red_envelope")), asked + 1);
  EXPECT_EQ(Count(Sent("query_my_red_envelope")), 1);
}

// A list that came is kept, save the academy's while it holds an envelope of an academy not the player's: that one is
// asked for again. The public list is kept whatever academies its envelopes name.
TEST_F(Envelopes, OnlyTheAcademysListIsAskedAgainForAnotherAcademysEnvelope) {
  Enter();
  RedEnvelope& envelopes = game().Get<RedEnvelope>();
  struct Case {
    core::RedEnvelopeChannel channel;
    std::optional<std::string> academy;
    bool asked;
  };
  for (const Case& c : {Case{core::RED_ENVELOPE_CHANNEL_TYPE_ALL, "g1", false},
                        Case{core::RED_ENVELOPE_CHANNEL_TYPE_ALL, std::nullopt, false},
                        Case{core::RED_ENVELOPE_CHANNEL_TYPE_GUILD, "g1", true},
                        Case{core::RED_ENVELOPE_CHANNEL_TYPE_GUILD, std::nullopt, false}}) {
    SCOPED_TRACE(Text(c.channel, " ", c.academy.value_or("-")));
    Receive(core::message::QUERY_RED_ENVELOPE,
            {.type = c.channel,
             .list = std::vector<core::RedEnvelopeRecord>{
                 {.sRedEnvelopeNo = "A1", .sAccount = KEEN, .nId = CASH_KIND, .sGuildId = c.academy, .nNumber = 2}}});
    const int asked = Count(Sent("query_red_envelope"));
    EXPECT_TRUE(envelopes.QueryRedEnvelope(c.channel, true));
    EXPECT_EQ(Count(Sent("query_red_envelope")), asked + (c.asked ? 1 : 0));
    Wait({.seconds = 3});
  }
}

// Each kind shows the icon of what it holds; a dialog opens only for a kind and a channel that exist; a limit of a
// thousand shows its count as 999 at most.
TEST_F(Envelopes, TheDialogShowsItsKindsIconAndCountsUpTo999) {
  files.AppendTo("/common/red_envelope/red_envelope.csv", "7,千人红包,,,,10,1000,,,1000,,,,,,\n");
  Enter();
  for (const auto& [kind, icon] :
       std::vector<std::pair<int, std::string>>{{CASH_KIND, "image/ui/player/money1_size_1"},
                                                {2, "image/ui/player/energy_size_1"},
                                                {DIAMOND_KIND, "image/ui/player/money2_size_1"}}) {
    Open(UI_RED_SEND, {.id = kind, .type = core::RED_ENVELOPE_CHANNEL_TYPE_GUILD});
    EXPECT_EQ(TextOf(UI_RED_SEND, "ImgTypeIcon"), icon) << kind;
  }
  ui().CloseWindow(UI_RED_SEND);
  ui().OpenWindow(UI_RED_SEND, {.id = 99, .type = core::RED_ENVELOPE_CHANNEL_TYPE_ALL});
  EXPECT_FALSE(IsOpen(UI_RED_SEND)) << "no such kind";
  Open(UI_RED_SEND, {.id = 7, .type = core::RED_ENVELOPE_CHANNEL_TYPE_ALL});
  Tap("BtnMax");
  EXPECT_EQ(TextOf(UI_RED_SEND, "TxtSellCount"), "999/1000");
  Tap("BtnDec");
  EXPECT_EQ(TextOf(UI_RED_SEND, "TxtSellCount"), "999/1000");
  Tap("BtnSellCount");
  Type("0");
  EXPECT_FALSE(At(UI_RED_SEND, "BtnSend").IsEnabled());
  EXPECT_FALSE(At(UI_RED_SEND, "BtnDec").IsEnabled());
}

// The sender's reward pop-up shows an item only with a count: a kind that names an item without one gives none.
TEST_F(Envelopes, TheSendersRewardShowsAnItemOnlyWithACount) {
  files.AppendTo("/common/red_envelope/red_envelope.csv",
                 "8,道具红包,,,,10,100,,,5,,,601,2,,\n9,空道具红包,,,,10,100,,,5,,,601,0,,\n"
                 "10,零现金道具红包,,,,10,100,,,5,0,0,601,2,,\n");
  Enter();
  for (const auto& [kind, popup] : std::vector<std::pair<int, bool>>{{8, true}, {9, false}, {10, true}}) {
    SCOPED_TRACE(kind);
    Open(UI_RED_SEND, {.id = kind, .type = core::RED_ENVELOPE_CHANNEL_TYPE_ALL});
    Tap("BtnSend");
    Tap("确定");
    EXPECT_EQ(CloseBox(), "红包发送成功！");
    EXPECT_EQ(IsOpen(UI_RECVREWARD), popup);
    if (popup)
      EXPECT_THAT(TextOf(UI_RECVREWARD, "TxtDesc"), HasSubstr("×2")) << "the item, not a zero of energy or cash";
    ui().CloseOtherWindow();
    Wait({.seconds = 5});
  }
}

class Welfare : public Envelopes {
 protected:
  // The sample welfare lies in February; these are around the start of the test, 10:00 in UTC+8.
  Welfare() {
    files.AppendTo("/common/red_envelope/fixed_time_welfare.csv",
                   "2,2026-01-05 09:00:00,2026-01-05 09:30:00,2026-01-05 10:01:00,20,20,2,福利到了！\n");
  }
};

// The social veteran belongs to an academy; another academy's envelope stays out of her academy's list, which her
// main screen would otherwise ask for again in every frame.
class AcademyEnvelopes : public Journey {
 protected:
  void Enter() {
    host.AddSampleRole("social");
    Start();
    Tap("BtnOk");
    Tap("BtnEnterGame");
    Wait({.seconds = 3});
    for (int popups = 0; popups < 10 && Screen().find("(BtnRightMenu)") == std::string::npos; ++popups) {
      Tap(Screen().find("(BtnClose)") != std::string::npos ? "BtnClose" : "BtnOk");  // the day's pop-ups
      Wait({.seconds = 1});
    }
  }
};

// In the academy's chat an academy welfare comes from the academy itself: its badge for a portrait and its name.
TEST_F(AcademyEnvelopes, AWelfareInTheAcademysChatComesFromTheAcademy) {
  Enter();
  const core::GuildMembership* membership = core().Get<core::Me>().GetPlayerGuildInfo();
  ASSERT_TRUE(membership && membership->sGuildId) << "a member";
  const core::RedEnvelopeRecord welfare =
      host.lobby().HandOut({.sAccount = KEEN, .nId = 11, .sGuildId = *membership->sGuildId, .nNumber = 10});
  ui().SaveGuideRecord("scene_effect");
  Open(UI_CHANNELCHAT, 1);
  Wait({.seconds = 1});
  Receive(core::message::SYNC_GUILD_MSG, core::GuildChatLine(welfare));
  const core::GuildRecord* academy = game().Get<Guild>().GetGuildInfo();
  ASSERT_TRUE(academy);
  const standin::Control& rows = At(UI_CHANNELCHAT, "TbvGuildChatList");
  EXPECT_EQ(rows.Layer(0, 2).Picture(), Text("image/ui/common/gonghui_icon_", academy->photo));
  EXPECT_EQ(rows.Layer(0, 10).Words(), academy->name);
  EXPECT_FALSE(rows.Layer(0, 4).object) << "no rank ring";
  EXPECT_EQ(rows.Layer(0, 8).Picture(), "image/ui/chat/chat_arrows_left");
  EXPECT_EQ(rows.Layer(0, 14).Picture(), "image/ui/player/money2_size_1");
}

// The centre asks for the academy afresh as it opens; until the answer its page draws a welfare as the academy's
// envelope, with the system's portrait and no ring.
TEST_F(AcademyEnvelopes, TheCentreAsksForTheAcademyAndDrawsItsWelfareBeforeTheAnswer) {
  Enter();
  const core::GuildMembership* membership = core().Get<core::Me>().GetPlayerGuildInfo();
  ASSERT_TRUE(membership && membership->sGuildId) << "a member";
  host.lobby().HandOut({.sAccount = KEEN, .nId = 11, .sGuildId = *membership->sGuildId, .nNumber = 10});
  const std::size_t asked = Sent("query_myguild").size();
  Open(UI_RED_PACKET, 2);
  EXPECT_EQ(Sent("query_myguild").size(), asked + 1);
  Settle();
  const standin::Control& rows = At(UI_RED_PACKET, "TbvGuildRedList");
  ASSERT_EQ(rows.Cells().size(), 1u);
  EXPECT_EQ(rows.Layer(0, 1).Picture(), "image/ui/msg/system_portrait");
  EXPECT_EQ(rows.Layer(0, 9).Words(), "学院红包");
  EXPECT_FALSE(rows.Layer(0, 4).object) << "no rank ring";
}

// Each list page says so when its list is empty, and only then; the two tab dots stand over every page and follow
// whether an envelope of their channel is still to be grabbed.
TEST_F(AcademyEnvelopes, EachEmptyListSaysSoAndTheTabDotsFollowWhatIsLeftToGrab) {
  Enter();
  const core::GuildMembership* membership = core().Get<core::Me>().GetPlayerGuildInfo();
  ASSERT_TRUE(membership && membership->sGuildId) << "a member";
  const auto shown = [this] {
    std::vector<std::string> visible;
    for (const char* control :
         {"TxtChannelNoRed", "TxtGuildNoRed", "TxtMineNoRed", "ImgChannelNotify", "ImgGuildNotify"}) {
      if (At(UI_RED_PACKET, control).IsVisible()) visible.emplace_back(control);
    }
    return visible;
  };
  // A public envelope of hers waits; her academy has none yet, nor has she sent or grabbed any.
  Open(UI_RED_PACKET, 2);
  ASSERT_TRUE(At(UI_RED_PACKET, "TbvGuildRedList").Cells().empty()) << Screen();
  EXPECT_THAT(shown(), ElementsAre("TxtGuildNoRed", "ImgChannelNotify"));
  Tap("我的");
  EXPECT_THAT(shown(), ElementsAre("TxtMineNoRed", "ImgChannelNotify"));
  host.lobby().HandOut({.sAccount = KEEN,
                        .nId = CASH_KIND,
                        .sGuildId = *membership->sGuildId,
                        .nNumber = 3,
                        .tbSender = core::RedEnvelopeSender{{.sName = "林小鹿"}}});
  Settle();
  Tap("学院");
  ASSERT_EQ(At(UI_RED_PACKET, "TbvGuildRedList").Cells().size(), 1u) << Screen();
  EXPECT_THAT(shown(), ElementsAre("ImgChannelNotify", "ImgGuildNotify"));
  Tap("TbvGuildRedList/0/10");
  CloseBox();
  Tap("BtnReturn");
  EXPECT_THAT(shown(), ElementsAre("ImgChannelNotify"));
  Tap("公频");
  ASSERT_EQ(At(UI_RED_PACKET, "TbvChannelRedList").Cells().size(), 1u) << Screen();
  EXPECT_THAT(shown(), ElementsAre("ImgChannelNotify"));
  Tap("TbvChannelRedList/0/10");
  CloseBox();
  Tap("BtnReturn");
  EXPECT_THAT(shown(), testing::IsEmpty());
  Tap("我的");
  EXPECT_EQ(At(UI_RED_PACKET, "TbvMyRedList").Cells().size(), 2u);
  EXPECT_THAT(shown(), testing::IsEmpty());
}

TEST_F(AcademyEnvelopes, AnotherAcademysEnvelopeIsNotListedAndTheListIsAskedForOnce) {
  Enter();
  const core::GuildMembership* membership = core().Get<core::Me>().GetPlayerGuildInfo();
  ASSERT_TRUE(membership && membership->sGuildId) << "a member";
  const std::string own = *membership->sGuildId;
  host.lobby().HandOut({.sAccount = KEEN, .nId = 11, .sGuildId = "another academy", .nNumber = 10});
  const core::RedEnvelopeRecord mine =
      host.lobby().HandOut({.sAccount = KEEN, .nId = 11, .sGuildId = own, .nNumber = 10});
  game().Get<RedEnvelope>().InitRedList(core::RED_ENVELOPE_CHANNEL_TYPE_GUILD);
  Wait({.seconds = 1});
  const std::size_t asked = Sent("query_red_envelope").size();
  Wait({.seconds = 2});
  EXPECT_EQ(Sent("query_red_envelope").size(), asked) << "asked again";
  const EnvelopeList* list = game().Get<RedEnvelope>().GetRedPacketList(core::RED_ENVELOPE_CHANNEL_TYPE_GUILD);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size(), 1u);
  EXPECT_EQ(list->front()->record.sRedEnvelopeNo, mine.sRedEnvelopeNo);
}

TEST_F(Welfare, PopsUpWhileClaimableAndPaysOnce) {
  Enter();
  Wait({.seconds = 1});
  ASSERT_TRUE(IsOpen(UI_FIXED_TIME_WELFARE));
  Wait({.seconds = 5});
  const Number diamonds = base().nMoney2;
  Tap("BtnGetWelfare");
  EXPECT_FALSE(IsOpen(UI_FIXED_TIME_WELFARE));
  ASSERT_TRUE(IsOpen(UI_RECVREWARD));
  EXPECT_EQ(base().nMoney2 - diamonds, 20);
  EXPECT_EQ(core().Get<core::Me>().GetFixedTimeWelfareInfo(2), 20);
  ui().CloseOtherWindow();
  Wait({.seconds = 2});
  EXPECT_FALSE(IsOpen(UI_FIXED_TIME_WELFARE));
}

// A welfare taken already, or one outside its hours, is refused with a box that says which, and nothing is sent.
TEST_F(Welfare, ATakenOrClosedWelfareIsRefusedWithItsReason) {
  Enter();
  Wait({.seconds = 1});
  ASSERT_TRUE(IsOpen(UI_FIXED_TIME_WELFARE));
  Tap("BtnGetWelfare");
  ui().CloseOtherWindow();
  ASSERT_EQ(Sent("fixed_time_welfare").size(), 1u);
  struct Case {
    int id;
    std::string_view text;
  };
  const Case cases[] = {
      {2, "当前红包已领取，无法重复领取！"},
      {1, "当前红包不在可领取时间！"},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.id);
    ASSERT_EQ(ui().OpenWindow(UI_FIXED_TIME_WELFARE, one.id), Opening::Opened);
    Tap("BtnGetWelfare");
    ASSERT_TRUE(IsOpen(UI_MSGBOX));
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
    EXPECT_EQ(CloseBox(), one.text);
    ui().CloseOtherWindow();
  }
  EXPECT_EQ(Sent("fixed_time_welfare").size(), 1u);
}

// A welfare that the settings don't know has no pop-up, nor an envelope never seen a detail, and the next frame
// changes nothing.
TEST_F(Envelopes, AnUnknownWelfareOrEnvelopeOpensNothing) {
  Enter();
  EXPECT_EQ(ui().OpenWindow(UI_FIXED_TIME_WELFARE, 99), Opening::Refused);
  EXPECT_EQ(ui().OpenWindow(UI_RED_INFO, {.sRedEnvelopeNo = "RE-unknown", .sTip = "抢到了"}), Opening::Refused);
  Wait({.seconds = 1});
  EXPECT_FALSE(IsOpen(UI_FIXED_TIME_WELFARE));
  EXPECT_FALSE(IsOpen(UI_RED_INFO));
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << "no tip either: " << BoxText();
  EXPECT_TRUE(Sent("fixed_time_welfare").empty());
}

// The envelope shakes evenly in the panel's centre: to 25 degrees, to -25 and back upright, a cycle every two seconds.
TEST_F(Welfare, TheEnvelopeShakesEvenlyWhileItWaits) {
  Enter();
  Wait({.seconds = 1});
  ASSERT_TRUE(IsOpen(UI_FIXED_TIME_WELFARE));
  const standin::Control& envelope = At(UI_FIXED_TIME_WELFARE, "BtnGetWelfare");
  std::set<Number> tilts;
  for (int step = 0; step < 16; ++step) {
    host.Wait(0.25);
    tilts.insert(envelope.rotation());
  }
  EXPECT_EQ(tilts, (std::set<Number>{-25, 0, 25}));
  EXPECT_EQ(envelope.GetPosition(), (host::Point{0.5, 0.5}));
  EXPECT_TRUE(envelope.IsVisible());
}

TEST_F(Envelopes, ANearWelfareIsAnnouncedInTheMarquee) {
  files.AppendTo("/common/red_envelope/fixed_time_welfare.csv",
                 "3,2026-01-05 09:50:00,2026-01-05 11:00:00,2026-01-05 12:00:00,5,5,1,11点整发福利红包！\n");
  Enter();
  Wait({.seconds = 3});
  ASSERT_TRUE(IsOpen(UI_SYSTEMMSG));
  EXPECT_EQ(TextOf(UI_SYSTEMMSG, "TxtSysMsg"), "11点整发福利红包！");
  Wait({.seconds = 60});
  EXPECT_FALSE(IsOpen(UI_SYSTEMMSG));
}

// The announcement plays as many times as its row says, the second half a minute after it was queued.
TEST_F(Envelopes, ANearWelfareIsAnnouncedItsNumberOfTimes) {
  files.AppendTo("/common/red_envelope/fixed_time_welfare.csv",
                 "3,2026-01-05 09:50:00,2026-01-05 11:00:00,2026-01-05 12:00:00,5,5,2,11点整发福利红包！\n");
  Enter();
  std::vector<int> shown;
  bool open = false;
  for (int second = 0; second < 150; ++second) {
    Wait({.seconds = 1});
    if (IsOpen(UI_SYSTEMMSG) && !open) {
      EXPECT_EQ(TextOf(UI_SYSTEMMSG, "TxtSysMsg"), "11点整发福利红包！");
      shown.push_back(second);
    }
    open = IsOpen(UI_SYSTEMMSG);
  }
  ASSERT_EQ(shown.size(), 2u) << testing::PrintToString(shown);
  EXPECT_GE(shown[1], 27) << "half a minute after the welfare was queued, as the player arrived";
}

TEST_F(Welfare, ClosesItselfOnceTheWindowIsOver) {
  Enter();
  Wait({.seconds = 1});
  ASSERT_TRUE(IsOpen(UI_FIXED_TIME_WELFARE));
  Wait({.seconds = 60});
  EXPECT_FALSE(IsOpen(UI_FIXED_TIME_WELFARE));
  EXPECT_TRUE(Sent("fixed_time_welfare").empty());
}

// While the claim's answer is out, the pop-up stands again; a second tap is refused by the rule and leaves it standing.
TEST_F(Welfare, ASecondClaimWhileTheFirstIsOutLeavesThePopUp) {
  server.On(core::action::FIXED_TIME_WELFARE, [] {});
  Enter();
  Wait({.seconds = 1});
  ASSERT_TRUE(IsOpen(UI_FIXED_TIME_WELFARE));
  Tap("BtnGetWelfare");
  EXPECT_TRUE(IsOpen(UI_WAITING));
  EXPECT_EQ(Sent("fixed_time_welfare").size(), 1u);
  ui().CloseWaiting();
  Wait({.seconds = 1});
  ASSERT_TRUE(IsOpen(UI_FIXED_TIME_WELFARE));
  Tap("BtnGetWelfare");
  EXPECT_TRUE(IsOpen(UI_FIXED_TIME_WELFARE));
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_EQ(BoxText(), "");
  EXPECT_EQ(Sent("fixed_time_welfare").size(), 1u);
}

using EnvelopeBetweenPhones = TwoPlayers;

TEST_F(EnvelopeBetweenPhones, OneSendsTheOtherGrabs) {
  a.Login(test::PastGuideSave());
  b.Login(test::PastGuideSave(R"({"name": "第二位玩家"})"));
  for (PlayerPhone* phone : {&a, &b}) phone->game().Get<Ui>().CloseOtherWindow();
  SettleBoth();
  a.game().Get<RedEnvelope>().CreateRedEnvelope(
      {.id = CASH_KIND, .type = core::RED_ENVELOPE_CHANNEL_TYPE_ALL, .msg = "给你的", .number = 2});
  SettleBoth();
  const Number paid = a.core().Get<core::Me>().GetBaseAttrib().nMoney3;
  EXPECT_TRUE(a.game().Get<Ui>().WindowVisible(UI_MSGBOX));

  // The push reaches the other phone's list, and its red dot.
  const Number cash = b.core().Get<core::Me>().GetBaseAttrib().nMoney1;
  EXPECT_TRUE(b.game().Get<RedEnvelope>().IsUnGrabRed());
  b.game().Get<Ui>().CloseOtherWindow();
  b.game().Get<Ui>().OpenWindow(UI_RED_PACKET, 1);
  SettleBoth();
  b.Tap("TbvChannelRedList/0/10");
  SettleBoth();
  const Number got = b.core().Get<core::Me>().GetBaseAttrib().nMoney1 - cash;
  EXPECT_GT(got, 0);
  ASSERT_TRUE(b.game().Get<Ui>().WindowVisible(UI_RED_INFO));
  EXPECT_EQ(secondHost.windows.At(UI_RED_INFO.name, "TxtDesc").Content(), "给你的(还剩余1份)");

  // The sender sees the grab in the own list.
  a.game().Get<Ui>().CloseOtherWindow();
  a.game().Get<Ui>().OpenWindow(UI_RED_PACKET, 3);
  SettleBoth();
  EXPECT_THAT(a.Screen(), HasSubstr("我发了一个现金红包至公频"));
  a.Tap("TbvMyRedList/0/13");
  SettleBoth();
  EXPECT_THAT(firstHost.windows.At(UI_RED_INFO.name, "TbvPlayerList").Cells(),
              ElementsAre(HasSubstr(Text("第二位玩家 抢到了", got, "现金"))));
  EXPECT_EQ(a.core().Get<core::Me>().GetBaseAttrib().nMoney3, paid);
}

// The last two shares go to both phones: together they take the whole content, and each then sees the envelope as
// taken up, with both grabs listed.
TEST_F(EnvelopeBetweenPhones, BothTakeAShareAndTheEnvelopeIsTakenUp) {
  a.Login(test::PastGuideSave());
  b.Login(test::PastGuideSave(R"({"name": "第二位玩家"})"));
  for (PlayerPhone* phone : {&a, &b}) phone->game().Get<Ui>().CloseOtherWindow();
  SettleBoth();
  a.game().Get<RedEnvelope>().CreateRedEnvelope(
      {.id = CASH_KIND, .type = core::RED_ENVELOPE_CHANNEL_TYPE_ALL, .msg = "一人一份", .number = 2});
  SettleBoth();
  const Number cashA = a.core().Get<core::Me>().GetBaseAttrib().nMoney1;
  const Number cashB = b.core().Get<core::Me>().GetBaseAttrib().nMoney1;
  for (PlayerPhone* phone : {&b, &a}) {
    phone->game().Get<Ui>().CloseOtherWindow();
    phone->game().Get<Ui>().OpenWindow(UI_RED_PACKET, 1);
    SettleBoth();
    phone->Tap("TbvChannelRedList/0/10");
    SettleBoth();
    ASSERT_TRUE(phone->game().Get<Ui>().WindowVisible(UI_RED_INFO)) << phone->Screen();
  }
  const Number gotA = a.core().Get<core::Me>().GetBaseAttrib().nMoney1 - cashA;
  const Number gotB = b.core().Get<core::Me>().GetBaseAttrib().nMoney1 - cashB;
  EXPECT_GT(gotA, 0);
  EXPECT_GT(gotB, 0);
  EXPECT_EQ(gotA + gotB, 5000);
  EXPECT_EQ(firstHost.windows.At(UI_RED_INFO.name, "TxtDesc").Content(), "一人一份(已领完)");
  EXPECT_EQ(firstHost.windows.At(UI_RED_INFO.name, "TxtLeft").Content(), "5000/5000现金");

  // The first taker looks again: the envelope is taken up, with both grabs.
  b.game().Get<Ui>().CloseOtherWindow();
  b.game().Get<Ui>().OpenWindow(UI_RED_PACKET, 3);
  SettleBoth();
  b.Tap("TbvMyRedList/0/13");
  SettleBoth();
  ASSERT_TRUE(b.game().Get<Ui>().WindowVisible(UI_RED_INFO)) << b.Screen();
  EXPECT_EQ(secondHost.windows.At(UI_RED_INFO.name, "TxtDesc").Content(), "一人一份(已领完)");
  EXPECT_THAT(secondHost.windows.At(UI_RED_INFO.name, "TbvPlayerList").Cells(),
              ElementsAre(HasSubstr(Text("第二位玩家 抢到了", gotB, "现金")), HasSubstr(Text("抢到了", gotA, "现金"))));
  b.game().Get<Ui>().CloseOtherWindow();
  b.game().Get<Ui>().OpenWindow(UI_RED_PACKET, 1);
  SettleBoth();
  EXPECT_THAT(b.Screen(), HasSubstr("img_red_packetson")) << "nothing left to grab";
  EXPECT_FALSE(b.game().Get<RedEnvelope>().IsUnGrabRed());
}

}  // namespace
}  // namespace perlan::client
