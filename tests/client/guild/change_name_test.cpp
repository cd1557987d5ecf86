/*
 * Opens the rename dialog in each of its modes and taps through it as a player would, checking the
 * texts, the price and the confirmation box. A confirmed name comes back through a callback that
 * stores it in the fixture, so a test reads the outcome from there after the last tap. Those
 * stored values outlive a dialog, so a test that opens several must clear them in between. Wallet
 * and tree data must be in place before the dialog opens or its button is tapped.
 */
#include "client/avatar/dressing.h"
#include "client/guild/windows.h"
#include "core/bestie/protocol.h"
#include "core/me/me.h"

namespace perlan::client {
namespace {

class SharedRename : public Dressing {
 protected:
  // Replaces any fnCallback in args. The callback captures this, so it may only run while the
  // fixture lives.
  void OpenFor(GuildChangeNameArgs args) {
    args.fnCallback = [this](const std::string& name, int count) {
      named = name;
      renames = count;
    };
    Open(UI_GUILD_CHANGENAME, std::move(args));
  }

  // Stays nullopt until the callback runs, which differs from "", the name passed when a remark is
  // removed.
  std::optional<std::string> named;
  std::optional<int> renames;  // what the dialog passes besides the name
};

TEST_F(SharedRename, OnlyAConfirmedNameReachesTheOpener) {
  Enter(PastGuideSave());
  OpenFor({.nType = TYPE_SUIT, .sLastName = "约会"});
  EXPECT_EQ(TextOf(UI_GUILD_CHANGENAME, "TxtTitle"), "套装名修改");
  Tap("BtnSure");
  EXPECT_EQ(BoxText(), "确定修改套装名为 约会 吗？");
  Tap("取消");
  EXPECT_TRUE(IsOpen(UI_GUILD_CHANGENAME));
  Tap("BtnInputName");
  // Spaces alone count as an empty name.
  Type("   ");
  Tap("BtnSure");
  EXPECT_EQ(BoxText(), "请输入套装名");
  Tap("确定");
  Tap("BtnClose");
  EXPECT_FALSE(named);

  // Without sLastName the field starts empty, and for a remark that leads to a question instead of
  // a refusal.
  OpenFor({.nType = TYPE_REMARK});
  Tap("BtnSure");
  EXPECT_EQ(BoxText(), "确定要取消对好友的备注吗？");
  Tap("确定");
  EXPECT_EQ(named, "");
}

TEST_F(SharedRename, AnAcademyRenameAfterTheFreeOneNeedsTheDiamonds) {
  // 10 in money2 and 0 in money3 fall short of the price of 300.
  Enter(PastGuideSave(R"({"base": {"money2": 10, "money3": 0}})"));
  OpenFor({.nType = TYPE_GUILD_NAME, .bGuildRename = true, .sLastName = "星光"});
  EXPECT_EQ(
      At(UI_GUILD_CHANGENAME, "TxtTips").Runs(),
      (std::vector<host::TextRun>{
          {.content = "免费改名机会已用完，本次改名需要"}, {.content = "300", .color = "#D95A2E"}, {.content = "钻"}}));
  EXPECT_TRUE(At(UI_GUILD_CHANGENAME, "WndCost").IsVisible());
  EXPECT_EQ(TextOf(UI_GUILD_CHANGENAME, "TxtCost"), "300");
  Tap("BtnSure");
  EXPECT_EQ(BoxText(), "您的钻石不足，无法完成本次支付！");
}

// The tree's second rename is paid: its price stands in the tip and the cost panel, and it needs the diamonds; the
// renames made so far go to the opener with the name.
TEST_F(SharedRename, APaidTreeRenameShowsItsPriceAndNeedsTheDiamonds) {
  Enter(PastGuideSave(R"({"base": {"money2": 10, "money3": 0}})"));
  // A change_name_count of 1 makes the next rename a paid one, and the same 1 is what the callback
  // receives.
  Receive(core::message::QUERY_BESTIE_INFO,
          {.bestie_info = core::BestieRecord{.index = Value(7),
                                             .first = ACCOUNT,
                                             .second = "002002",
                                             .tree = core::BestieTree{.health = 80, .change_name_count = 1},
                                             .player_info = core::BestiePartner{.account = "002002", .name = "小月"}},
           .time = server.Now()});
  Settle();
  OpenFor({.nType = TYPE_BESTIE, .sLastName = "友谊树"});
  EXPECT_EQ(At(UI_GUILD_CHANGENAME, "TxtTips").Runs(),
            (std::vector<host::TextRun>{
                {.content = "本次改名需要"}, {.content = "20", .color = "#D95A2E"}, {.content = "钻"}}));
  EXPECT_TRUE(At(UI_GUILD_CHANGENAME, "WndCost").IsVisible());
  EXPECT_EQ(TextOf(UI_GUILD_CHANGENAME, "TxtCost"), "20");
  EXPECT_FALSE(At(UI_GUILD_CHANGENAME, "TxtSure").IsVisible());
  Tap("BtnSure");
  EXPECT_EQ(CloseBox(), "您的钻石不足，无法完成本次支付！");
  ASSERT_TRUE(IsOpen(UI_GUILD_CHANGENAME));

  // The price is met from both balances together: 10 in money2 and 10 in money3 make the 20.
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddMoney3(10); });
  Tap("BtnSure");
  EXPECT_EQ(BoxText(), "确定将闺蜜树名修改为 友谊树 吗？") << "the starting name, unchanged, is asked for";
  Tap("确定");
  EXPECT_EQ(named, "友谊树");
  // The count excludes the rename being confirmed, so it is 1 and not 2.
  EXPECT_EQ(renames, 1);
}

// Each mode has its title, tip and limit of six characters, asks in its own words and refuses an empty name in the
// words of its check; an empty remark asks to remove the remark.
TEST_F(SharedRename, EachModeShowsItsTitleAndTipAndAsksInItsOwnWords) {
  struct Case {
    std::string type;
    bool paid;  // the academy's free rename used
    std::string title, tip, sure;
    std::string asked, question;  // the box's title and question for the name "月光花园"
    std::string checked, empty;   // the box's title and text for an empty name
    int renames = 0;              // passed with the name: none where there is no price
  };
  const std::vector<Case> cases = {
      {TYPE_GUILD_NAME, false, "学院名修改", "每个学院仅有一次免费改名的机会，请慎重哦！", "", "学院名修改",
       "确定修改学院名为 月光花园 吗？", "学院名修改", "请输入学院名"},
      {TYPE_GUILD_NAME, true, "学院名修改", "免费改名机会已用完，本次改名需要300钻", "", "学院名修改",
       "确定修改学院名为 月光花园 吗？", "学院名修改", "请输入学院名"},
      {TYPE_SUIT, false, "套装名修改", " ", "", "套装名修改", "确定修改套装名为 月光花园 吗？", "套装名修改",
       "请输入套装名"},
      {TYPE_REMARK, false, "好友备注", "删除备注名字点备注会恢复他原始名字！", "备注", "好友备注",
       "确定修改好友备注为 月光花园 吗？", "好友备注", "确定要取消对好友的备注吗？"},
      {TYPE_BESTIE, false, "闺蜜树改名", "本次改名免费", "", "闺蜜树改名", "确定将闺蜜树名修改为 月光花园 吗？",
       "闺蜜树名修改", "请输入闺蜜树名"},
      {TYPE_BESTIE_PHOTO, false, "闺蜜照片改名", " ", "", "闺蜜照片改名", "确定修改闺蜜照片名为 月光花园 吗？",
       "闺蜜照片名修改", "请输入闺蜜照片名"},
  };
  // Enough for the 300 of the paid academy case, so that case reaches its question too.
  Enter(PastGuideSave(R"({"base": {"money2": 1000}})"));
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << (c.paid ? ", paid" : ""));
    OpenFor({.nType = c.type, .bGuildRename = c.paid});
    EXPECT_EQ(TextOf(UI_GUILD_CHANGENAME, "TxtTitle"), c.title);
    EXPECT_EQ(TextOf(UI_GUILD_CHANGENAME, "TxtTips"), c.tip);
    EXPECT_EQ(At(UI_GUILD_CHANGENAME, "WndCost").IsVisible(), c.paid);
    EXPECT_EQ(At(UI_GUILD_CHANGENAME, "TxtSure").IsVisible(), !c.paid);
    // An empty sure means the text is left unchecked, not that it must be blank.
    if (!c.sure.empty()) EXPECT_EQ(TextOf(UI_GUILD_CHANGENAME, "TxtSure"), c.sure);

    Tap("BtnSure");
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), c.checked);
    EXPECT_EQ(BoxText(), c.empty);
    // For a remark, 确定 would accept the removal and pass "", so 取消 is what keeps the dialog open.
    Tap(c.type == TYPE_REMARK ? "取消" : "确定");
    ASSERT_TRUE(IsOpen(UI_GUILD_CHANGENAME));

    Tap("BtnInputName");
    // Eight characters are typed and the first six stay.
    Type("月光花园的小屋子");
    EXPECT_EQ(TextOf(UI_GUILD_CHANGENAME, "TxtInputName"), "月光花园的小") << "six characters at most";
    Tap("BtnInputName");
    // With its two spaces the name is exactly six characters, so nothing is cut. The spaces are
    // gone in the question and in the name passed on.
    Type(" 月光花园 ");
    Tap("BtnSure");
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), c.asked);
    EXPECT_EQ(BoxText(), c.question);
    Tap("确定");
    EXPECT_FALSE(IsOpen(UI_GUILD_CHANGENAME));
    EXPECT_EQ(named, "月光花园");
    EXPECT_EQ(renames, c.renames);
    // Each case expects the same name, so a value left from the case before would hide a callback
    // that never ran.
    named.reset();
    renames.reset();
  }
}

TEST_F(SharedRename, ARemarkOrATreeNameWithABannedWordIsRefused) {
  Enter(PastGuideSave());
  struct Case {
    std::string type, title, refusal;
  };
  for (const auto& [type, title, refusal] : {Case{TYPE_REMARK, "好友备注", "您的备注中含有非法字词！"},
                                             Case{TYPE_BESTIE, "闺蜜树改名", "您的闺蜜树名中含有非法字词！"}}) {
    // The refusal comes on BtnSure, in place of the question, and leaves the dialog open.
    OpenFor({.nType = type, .sLastName = "小 傻瓜"});
    Tap("BtnSure");
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), title);
    EXPECT_EQ(CloseBox(), refusal);
    ASSERT_TRUE(IsOpen(UI_GUILD_CHANGENAME));
    // Closes the dialog so that the next mode opens afresh.
    Tap("BtnClose");
  }
  EXPECT_FALSE(named);
}

}  // namespace
}  // namespace perlan::client
