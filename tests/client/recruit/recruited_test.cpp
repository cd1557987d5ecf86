// Looking up a senior by his number: the checks of the number, a repeated number, and a search that finds nobody.
#include "client/lbs/windows.h"
#include "client/recruit/windows.h"
#include "core/player/profile_protocol.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

constexpr char SENIOR[] = "001002";

class RecruiterSearch : public Journey {
 protected:
  void Enter() {
    server.AddPlayer(SENIOR, PastGuideSave(R"({"name": "学姐", "base": {"level": 40}})"));
    Login(PastGuideSave());
    ui().CloseOtherWindow();
    Open(UI_RECRUITED);
  }

  void Search(std::string_view number) {
    Tap("BtnAccount");
    Type(number);
    Tap("BtnAction");
  }
};

TEST_F(RecruiterSearch, TheNumberIsCheckedAndASearchIsNotRepeated) {
  Enter();
  Tap("BtnAction");
  EXPECT_EQ(CloseBox(), "请输入玩家编号。");
  const std::vector<std::pair<std::string, std::string>> wrong{
      {"00100a", "您输错啦，玩家的编号由6位数字组成，请重新输入"}, {"12345", "玩家编号是6位数字，请重新输入。"}};
  for (const auto& [number, box] : wrong) {
    Search(number);
    EXPECT_EQ(CloseBox(), box) << number;
  }
  EXPECT_TRUE(Sent("search_by_account").empty());

  // A cancelled input box keeps the number entered before.
  Search(SENIOR);
  EXPECT_EQ(Sent("search_by_account"), List{Value(SENIOR)});
  Tap("BtnAccount");
  Tap("Cancel");
  EXPECT_EQ(TextOf(UI_RECRUITED, "TxtAccount"), SENIOR);
  EXPECT_FALSE(At(UI_RECRUITED, "ImgLoading").IsVisible());
  EXPECT_TRUE(At(UI_RECRUITED, "TbvList").IsVisible());
  EXPECT_THAT(Screen(), HasSubstr("学姐"));
  EXPECT_EQ(At(UI_RECRUITED, "TbvList").Layer(0, 18).Words(), "接受招募");
  Tap("TbvList/0/4");
  EXPECT_TRUE(IsOpen(UI_LBSDETAILINFO));
  ui().CloseWindow(UI_LBSDETAILINFO);
  Settle();
  // The same number again asks nothing, however long after.
  Wait({.seconds = 11});
  Tap("BtnAction");
  EXPECT_EQ(Sent("search_by_account").size(), 1u);
  EXPECT_EQ(BoxText(), "");

  // Nobody of that number.
  Wait({.seconds = 11});
  Search("009999");
  EXPECT_EQ(Sent("search_by_account").size(), 2u);
  EXPECT_TRUE(At(UI_RECRUITED, "TxtNoPlayer").IsVisible());
  EXPECT_FALSE(At(UI_RECRUITED, "TbvList").IsVisible());
  EXPECT_FALSE(At(UI_RECRUITED, "ImgLoading").IsVisible());
  // A search that finds him again takes the text away.
  Wait({.seconds = 11});
  Search(SENIOR);
  EXPECT_TRUE(At(UI_RECRUITED, "TbvList").IsVisible());
  EXPECT_FALSE(At(UI_RECRUITED, "TxtNoPlayer").IsVisible());

  Tap("BtnClose");
  EXPECT_FALSE(IsOpen(UI_RECRUITED));
  EXPECT_TRUE(IsOpen(UI_RECRUIT));
}

// Each row shows the sex that the answer gives, a female one where it gives none.
TEST_F(RecruiterSearch, ARowWithoutItsSexShowsAFemalePlayer) {
  Enter();
  server.On(core::action::SEARCH_BY_ACCOUNT, [this](const std::string&) {
    server.Send(core::message::SEARCH_BY_ACCOUNT,
                std::optional(std::vector<core::PlayerSearchEntry>{
                    {.account = SENIOR, .name = "学长", .sex = core::PLAYER_MALE},
                    {.account = "001003", .name = "无名"},
                    {.account = "001004", .name = "学姐", .sex = core::PLAYER_FEMALE}}));
  });
  Search(SENIOR);
  const standin::Control& rows = At(UI_RECRUITED, "TbvList");
  EXPECT_EQ(rows.Layer(0, 8).Picture(), "image/ui/player/male_icon_size_2");
  EXPECT_EQ(rows.Layer(1, 8).Picture(), "image/ui/player/female_icon_size_2");
  EXPECT_EQ(rows.Layer(2, 8).Picture(), "image/ui/player/female_icon_size_2");
}

}  // namespace
}  // namespace perlan::client
