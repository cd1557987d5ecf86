#include "client/avatar/dressing.h"
#include "client/guild/windows.h"

namespace perlan::client {
namespace {

class SharedRename : public Dressing {
 protected:
  void OpenFor(GuildChangeNameArgs args) {
    args.fnCallback = [this](const std::string& name, int) { named = name; };
    Open(UI_GUILD_CHANGENAME, std::move(args));
  }

  std::optional<std::string> named;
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
  Type("   ");
  Tap("BtnSure");
  EXPECT_EQ(BoxText(), "请输入套装名");
  Tap("确定");
  Tap("BtnClose");
  EXPECT_FALSE(named);

  OpenFor({.nType = TYPE_REMARK});
  Tap("BtnSure");
  EXPECT_EQ(BoxText(), "确定要取消对好友的备注吗？");
  Tap("确定");
  EXPECT_EQ(named, "");
}

TEST_F(SharedRename, AnAcademyRenameAfterTheFreeOneNeedsTheDiamonds) {
  Enter(PastGuideSave(R"({"base": {"money2": 10, "money3": 0}})"));
  OpenFor({.nType = TYPE_GUILD_NAME, .bGuildRename = true, .sLastName = "星光"});
  EXPECT_EQ(TextOf(UI_GUILD_CHANGENAME, "TxtTips"), "免费改名机会已用完，本次改名需要300钻");
  EXPECT_TRUE(At(UI_GUILD_CHANGENAME, "WndCost").IsVisible());
  Tap("BtnSure");
  EXPECT_EQ(BoxText(), "您的钻石不足，无法完成本次支付！");
}

TEST_F(SharedRename, ARemarkOrATreeNameWithABannedWordIsRefused) {
  Enter(PastGuideSave());
  struct Case {
    std::string type, title, refusal;
  };
  for (const auto& [type, title, refusal] : {Case{TYPE_REMARK, "好友备注", "您的备注中含有非法字词！"},
                                             Case{TYPE_BESTIE, "闺蜜树改名", "您的闺蜜树名中含有非法字词！"}}) {
    OpenFor({.nType = type, .sLastName = "小 傻瓜"});
    Tap("BtnSure");
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), title);
    EXPECT_EQ(CloseBox(), refusal);
    ASSERT_TRUE(IsOpen(UI_GUILD_CHANGENAME));
    Tap("BtnClose");
  }
  EXPECT_FALSE(named);
}

}  // namespace
}  // namespace perlan::client
