// The social veteran sends red envelopes to her academy on a Saturday night, as a new player would from the envelope
// screen: her own envelope, then the academy's welfare, then one to everyone.
#include "client/guild/windows.h"
#include "client/red_envelope/windows.h"
#include "client/reward/windows.h"
#include "core/me/me.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

using testing::HasSubstr;

class AcademyEnvelope : public Journey {
 protected:
  AcademyEnvelope() : Journey({.now = {2923, 126'300'000}}) {}

  void Enter() {
    host.AddSampleRole("social");
    Start();
    Tap("BtnOk");
    Tap("BtnEnterGame");
    Wait({.seconds = 3});
    ui().CloseOtherWindow();
    Settle();
  }

  // The first kind, cash, from the centre's send page.
  void SendCash(std::string_view to) {
    ui().CloseOtherWindow();
    Open(UI_RED_PACKET, 0);
    Tap(Text("TbvRedKindList/0/", to == "academy" ? 9 : 8));
    ASSERT_TRUE(IsOpen(UI_RED_SEND));
    Tap("BtnSend");
    Tap("确定");
  }
};

TEST_F(AcademyEnvelope, HerOwnEnvelopeIsSentPaidRewardedAndListedAndTheWelfareStaysToSend) {
  Enter();
  const std::vector<core::RedEnvelopeRecord> before = host.lobby().Envelopes();
  const Number paid = base().nMoney3;
  const Number energy = base().nEnergy;

  SendCash("academy");
  EXPECT_EQ(CloseBox(), "红包发送成功！");
  ASSERT_TRUE(IsOpen(UI_RECVREWARD)) << "发送后获得10点体力";
  EXPECT_EQ(paid - base().nMoney3, 30);
  EXPECT_EQ(base().nEnergy - energy, 10);
  const core::RedEnvelopeRecord sent = host.lobby().Envelopes().back();
  ASSERT_EQ(host.lobby().Envelopes().size(), before.size() + 1);
  EXPECT_EQ(sent.nId, 1);
  EXPECT_EQ(sent.sGuildId, "901001");

  // It stands on her own page and in the academy's list, like a public one.
  ui().CloseOtherWindow();
  Open(UI_RED_PACKET, 3);
  EXPECT_THAT(At(UI_RED_PACKET, "TbvMyRedList").Cells().at(0), HasSubstr("我发了一个现金红包至学院"));
  ui().CloseOtherWindow();
  Open(UI_RED_PACKET, 2);
  EXPECT_FALSE(At(UI_RED_PACKET, "TxtGuildNoRed").IsVisible());
  EXPECT_EQ(At(UI_RED_PACKET, "TbvGuildRedList").Cells().size(), 1u);

  // The day's welfare is still hers to send, and goes the welfare's own way.
  ui().CloseOtherWindow();
  Open(UI_GUILD_WELFARE);
  EXPECT_EQ(TextOf(UI_GUILD_WELFARE, "BtnOrder"), "发送红包");
  Tap("BtnOrder");
  Tap("立即发送");
  EXPECT_EQ(CloseBox(), "红包发送成功！");
  EXPECT_EQ(host.lobby().Envelopes().back().nId, 11);

  // And later sends go out as ever.
  SendCash("everyone");
  EXPECT_EQ(CloseBox(), "红包发送成功！");
  EXPECT_EQ(paid - base().nMoney3, 60);
  EXPECT_FALSE(host.lobby().Envelopes().back().sGuildId);
}

}  // namespace
}  // namespace perlan::client
