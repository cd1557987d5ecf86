// What the server turns down in the academy, as a player meets it on the screens: a name that the filter holds, and an
// academy at which too many applications wait. A paid rename that she can't pay her phone stops before it asks.
#include "client/guild/guild.h"
#include "client/guild/windows.h"
#include "core/guild/record.h"
#include "core/me/me.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class AcademyRefusals : public Journey {
 protected:
  void Enter(const char* patch) {
    Login(PastGuideSave(patch));
    ui().CloseOtherWindow();
    Settle();
  }
  // On the creation page of the finder.
  std::string Found(std::string_view name) {
    Open(UI_GUILD, 2);
    Tap("BtnGuildNameBox");
    Type(name);
    Tap("BtnIconSelect");
    Tap("GrdIconList/0");
    Tap("BtnIconSured");
    Tap("BtnCreate");
    return CloseBox();
  }
  std::string Rename(std::string_view name) {
    Tap("BtnChangeName");
    Tap("BtnInputName");
    Type(name);
    Tap("BtnSure");
    Tap("确定");
    return CloseBox();
  }
  Number Diamonds() const { return base().nMoney2 + base().nMoney3; }
};

TEST_F(AcademyRefusals, ABannedNameIsTurnedDownAtTheFoundingAndAtARenameAndCostsNothing) {
  Enter(R"({"base": {"level": 35, "money2": 0, "money3": 200}})");
  EXPECT_EQ(Found("管理员学院"), "您请求的学院名中含有非法字词！");
  EXPECT_EQ(Diamonds(), 200) << "the price came back";
  ui().CloseWindow(UI_GUILD);
  EXPECT_EQ(Found("晨光学院"), "创建学院成功");
  ASSERT_TRUE(IsOpen(UI_GUILD_HOME));
  EXPECT_EQ(Rename("客服学院"), "您请求的学院名中含有非法字词！");
  ui().OpenWindow(UI_GUILD_HOME);
  Settle();
  EXPECT_EQ(Rename("暮光学院"), "修改学院名成功") << "the first rename is free";
  // The second costs diamonds that she hasn't, which her phone sees before it asks.
  const int asked = Count(Sent("change_guild_name"));
  Tap("BtnChangeName");
  Tap("BtnInputName");
  Type("星辰学院");
  Tap("BtnSure");
  EXPECT_EQ(CloseBox(), "您的钻石不足，无法完成本次支付！");
  EXPECT_EQ(Count(Sent("change_guild_name")), asked);
  ui().OpenWindow(UI_GUILD_HOME);
  Settle();
  EXPECT_EQ(TextOf(UI_GUILD_HOME, "TxtGuildName"), "暮光学院");
  EXPECT_EQ(Diamonds(), 0);
}

// Twenty others have applied to the academy, which hasn't answered them yet.
TEST_F(AcademyRefusals, AnAcademyAtWhichTwentyApplicationsWaitTakesNoMore) {
  Value table = test::SampleJson("server/academies.json");
  List academies = *table["academies"].AsList();
  List waiting;
  for (int n = 0; n < 20; ++n) waiting.push_back(Record{{"account", Text(300001 + n)}});
  academies.at(1).AsRecord()->Set("requests", waiting);
  table.AsRecord()->Set("academies", academies);
  host.world.WriteJson("server/academies.json", table);

  Enter(R"({"base": {"level": 20}})");
  ASSERT_TRUE(game().Get<Guild>().RequestJoinGuild("903002"));
  Settle();
  EXPECT_EQ(CloseBox(), "您请求的学院申请加入人数太多！");
  EXPECT_FALSE(core().Get<core::Me>().GetPlayerGuildInfo()->sGuildId);
}

}  // namespace
}  // namespace perlan::client
