// The pair's album between two phones: a slot bought, a photo staged with its background and members while the
// bestie is kept out by the lock, saved, viewed, renamed and deleted.
#include "client/avatar/windows.h"
#include "client/bestie/bestie.h"
#include "client/bestie/two_besties.h"
#include "client/guild/windows.h"
#include "client/ui/windows.h"
#include "standin/server/answers/bestie_pairs.h"
#include "support/client/cell_parts.h"

namespace perlan::client {
namespace {

class BestieAlbum : public BestiePair {
 protected:
  // The tree stands at level 4, where slots 4 to 6 are for sale.
  void SetUp() override {
    BestiePair::SetUp();
    MakePair();
    GrowTree(650);
  }

  // The server grows the pair's tree to the given experience and tells both.
  void GrowTree(int exp) {
    standin::BestiePairs pairs = standin::ReadPairs(firstHost.server);
    pairs.pairs.back().tree->exp = exp;
    standin::WritePairs(firstHost.server, pairs);
    standin::TellPair(firstHost.server, pairs.pairs.back());
    SettleBoth();
    for (PlayerPhone* phone : {&a, &b}) phone->game().Get<Ui>().CloseWindow(UI_MSGBOX);
  }
};

TEST_F(BestieAlbum, APhotoIsStagedUnderItsLockSavedViewedRenamedAndDeleted) {
  ASSERT_EQ(a.game().Get<Bestie>().GetBestieTreeLevel().level, 4);
  a.Tap("BtnBestiePhoto");
  ASSERT_TRUE(IsOpen(a, UI_BESTIE_PHOTO)) << a.Screen();
  EXPECT_THAT(a.Screen(), HasSubstr("庄园等级达到6级解锁"));
  // A free slot, one for sale and one locked, each under its frame and name plate.
  const auto slot = [](std::map<int, std::string> own) {
    std::map<int, std::string> parts{{1, "image/ui/close_friend/photo_empty"},
                                     {6, "image/ui/close_friend/name_plate"},
                                     {7, ""},
                                     {10, "image/ui/close_friend/photo_frame"}};
    parts.merge(own);
    return parts;
  };
  const std::pair<int, std::map<int, std::string>> slots[] = {
      {0, slot({})},
      {3, slot({{2, "image/ui/common/dark_shade_9sprite"},
                {4, "image/ui/player/money2_size_2"},
                {5, " 30"},
                {11, "image/ui/close_friend/unlock_btn 解锁"}})},
      {6, slot({{2, "image/ui/common/dark_shade_9sprite"}, {3, " 庄园等级达到6级解锁"}})},
  };
  for (const auto& [cell, parts] : slots) EXPECT_EQ(CellParts(At(a, UI_BESTIE_PHOTO, "GridList"), cell), parts) << cell;
  EXPECT_EQ(At(a, UI_BESTIE_PHOTO, "GridList").GridSize().second, 3) << "three slots to a row";
  a.Tap("BtnGuide");
  ASSERT_TRUE(IsOpen(a, UI_LESSONRULE));
  EXPECT_EQ(TextOf(a, UI_LESSONRULE, "TxtTitle"), "相册说明");
  EXPECT_THAT(
      At(a, UI_LESSONRULE, "TbvContent").Cells(),
      testing::ElementsAre(
          "闺蜜相册惊喜登场！\n"
          "1.相册共有12个相片位，玩家开启相册后，可免费获得3个相片位。其余9个相片位需要庄园等级解锁并消耗钻石购买"
          "（只需闺蜜关系中其中一位购买即可）。\n"
          "2.点击空白相册位即可拍照。进入拍照模式后，上方可修改名字（默认名字为背景名），点击左侧按钮可选择照片背景"
          "（背景通过蜜柚币购买，一方购买即可）和选择拍照成员（包含自己与闺蜜、双方的宝宝）。\n"
          "3.点击【拍照】，照片即可保存到相册中，可在相册列表中查看拍摄的相片。\n"
          "4.拍摄的照片可进行预览和编辑，美美的照片还能通过分享至聊天公屏（照片不支持同时编辑）。"));
  a.game().Get<Ui>().CloseWindow(UI_LESSONRULE);
  a.Settle();

  // Slot 4 is bought for diamonds.
  const Number diamonds = Diamonds(a);
  a.Tap("GridList/3/11");
  EXPECT_EQ(TitledBox(a), Titled("提示", "您确定花费30钻石解锁相册位置吗？"));
  EXPECT_EQ(CellParts(At(a, UI_BESTIE_PHOTO, "GridList"), 3).at(10), "image/ui/close_friend/photo_frame_hl")
      << "the touched slot is the current one";
  a.Tap("解锁");
  SettleBoth();
  EXPECT_EQ(TitledBox(a), Titled("解锁", "解锁成功！"));
  a.Tap("确定");
  EXPECT_EQ(Diamonds(a), diamonds - 30);
  ASSERT_TRUE(b.game().Get<Bestie>().GetBestiePhoto(4));

  // The first slot's lock is granted: the preview opens on a new photo of both besties on the first background.
  a.Tap("GridList/0/10");
  SettleBoth();
  ASSERT_TRUE(IsOpen(a, UI_BESTIE_PREVIEW)) << a.Screen();
  EXPECT_FALSE(IsOpen(a, UI_BESTIE_PHOTO));
  EXPECT_EQ(TextOf(a, UI_BESTIE_PREVIEW, "TxtName"), "午后草坪");
  // On a screen not wide, the two buttons stand one above the other at the view's left edge, which lies half the
  // width beyond the middle; the back one at its right.
  ASSERT_FALSE(a.game().Get<Ui>().IsWideScreen());
  const Number k = a.game().Get<Ui>().GetWidthFactor();
  ASSERT_NEAR(k, 1, 0.01);
  const auto at = [&](std::string_view control) {
    const host::Point place = At(a, UI_BESTIE_PREVIEW, control).GetPosition();
    return std::pair(place.x, place.y);
  };
  EXPECT_EQ(at("BtnPause"), std::pair(0.54 - k / 2, 0.58));
  EXPECT_EQ(at("BtnUseItem"), std::pair(0.54 - k / 2, 0.42));
  EXPECT_EQ(at("BtnBack"), std::pair(k - 0.3, 0.95229));
  EXPECT_TRUE(At(a, UI_BESTIE_PREVIEW, "Avt1").IsVisible());
  EXPECT_TRUE(At(a, UI_BESTIE_PREVIEW, "Avt4").IsVisible());
  EXPECT_FALSE(At(a, UI_BESTIE_PREVIEW, "Avt2").IsVisible());

  // The bestie can't have the same slot meanwhile, touched anywhere on it.
  b.game().Get<Ui>().OpenWindow(UI_BESTIE_PHOTO);
  SettleBoth();
  b.Tap("GridList/0");
  SettleBoth();
  EXPECT_EQ(TitledBox(b), Titled("拍照", "操作失败，您的闺蜜正在拍照，请稍后重试！"));
  b.Tap("确定");
  EXPECT_FALSE(IsOpen(b, UI_BESTIE_PREVIEW));

  // A background of bestie coins is bought and used.
  a.Tap("BtnUseItem");
  // The owned background in use, selected; the others with their prices in bestie coins or diamonds.
  const std::vector<std::map<int, std::string>> backgrounds{
      {{1, "image/ui/close_friend/bg_lawn_icon"},
       {8, "image/ui/common/btn_size_1 使用"},
       {9, "image/ui/avatar/click_outline"}},
      {{1, "image/ui/close_friend/bg_beach_icon"},
       {4, "image/ui/common/price_strip_9sprite"},
       {6, "image/ui/close_friend/bestie_coin_size_2"},
       {7, " 30"},
       {9, "image/ui/avatar/costume_outline_9sprite"}},
      {{1, "image/ui/close_friend/bg_night_icon"},
       {4, "image/ui/common/price_strip_9sprite"},
       {6, "image/ui/player/money2_size_2"},
       {7, " 40"},
       {9, "image/ui/avatar/costume_outline_9sprite"}},
  };
  for (int row = 0; row < Count(backgrounds); ++row)
    EXPECT_EQ(CellParts(At(a, UI_BESTIE_PHOTO_BG, "TbvEffectList"), row), backgrounds[row]) << row;
  a.Tap("TbvEffectList/1");
  a.Tap("TbvEffectList/1/5");
  EXPECT_EQ(TitledBox(a), Titled("提示", "确定要花费30闺蜜币购买夏日海滩？"));
  a.host.link.lag = 5;
  a.Tap("确定");
  EXPECT_TRUE(IsOpen(a, UI_WAITING)) << "the purchase waits for its answer";
  a.host.link.lag = 0;
  a.host.Wait(6);
  SettleBoth();
  EXPECT_FALSE(IsOpen(a, UI_WAITING));
  EXPECT_EQ(TitledBox(a), Titled("购买背景", "背景购买成功！"));
  a.Tap("确定");
  EXPECT_TRUE(b.game().Get<Bestie>().GetBestiePhotoBg(2));
  a.Tap("TbvEffectList/1/8");
  EXPECT_EQ(TitledBox(a), Titled("提示", "更换背景成功！"));
  a.Tap("确定");
  EXPECT_EQ(TextOf(a, UI_BESTIE_PREVIEW, "TxtName"), "夏日海滩");

  // The bestie is hidden, and the player moves a little right.
  a.Tap("BtnPause");
  ASSERT_TRUE(IsOpen(a, UI_BESTIE_MEMBER));
  EXPECT_TRUE(At(a, UI_BESTIE_MEMBER, "BtnAvatar").IsVisible());
  a.Tap("BtnGuide");
  ASSERT_TRUE(IsOpen(a, UI_LESSONRULE));
  EXPECT_EQ(TextOf(a, UI_LESSONRULE, "TxtTitle"), "成员说明");
  EXPECT_THAT(At(a, UI_LESSONRULE, "TbvContent").Cells(),
              testing::ElementsAre("1.点击【隐藏】/【显示】按钮，可选择拍照的成员\n"
                                   "2.点击【装扮】按钮，可以更改自己和宝宝的装扮\n"
                                   "3.点击【编辑】，可以修改人物站位、人物比例、人物朝向\n"
                                   "4.人物站位可以通过修改【上下】和【左右】的数值调整。数值越小，人物站位越下/越左。"
                                   "数值越大，人物站位越上/越右\n"
                                   "5.人物比例随数值增加而增大。"));
  a.game().Get<Ui>().CloseWindow(UI_LESSONRULE);
  a.Settle();
  a.Tap("TbvMemberList/1/9");
  // The player's own row in blue, the chosen one lit, the hidden bestie's offering to show her again.
  const auto member = [](const char* frame, const char* name, const char* show) {
    return std::map<int, std::string>{{1, frame},
                                      {2, "image/ui/player/female_icon_size_2"},
                                      {3, Text(" ", name)},
                                      {9, Text("image/ui/common/btn_size_1 ", show)},
                                      {10, "image/ui/common/btn_size_1 编辑"}};
  };
  EXPECT_EQ(CellParts(At(a, UI_BESTIE_MEMBER, "TbvMemberList"), 0),
            member("image/ui/common/frame_size_4_blue_9sprite", "小星", "隐藏"));
  EXPECT_EQ(CellParts(At(a, UI_BESTIE_MEMBER, "TbvMemberList"), 1),
            member("image/ui/common/frame_size_4_hl_9sprite", "小月", "显示"));
  EXPECT_FALSE(At(a, UI_BESTIE_MEMBER, "BtnAvatar").IsVisible());
  a.Tap("TbvMemberList/0/10");
  ASSERT_TRUE(IsOpen(a, UI_BESTIE_PHOTO_EDIT));
  EXPECT_EQ(TextOf(a, UI_BESTIE_PHOTO_EDIT, "TxtSellCount1"), "40/100");
  EXPECT_EQ(TextOf(a, UI_BESTIE_PHOTO_EDIT, "TxtSellCount3"), "30/100") << "her scale of 0.8, between 0.5 and 1.5";
  const auto mirrored = [&] {
    std::string shown;
    for (const char* part : {"ImgOnBg", "ImgOn", "TxtOn", "ImgOff", "TxtOff"})
      shown += At(a, UI_BESTIE_PHOTO_EDIT, part).IsVisible() ? "+" : "-";
    return shown;
  };
  EXPECT_EQ(mirrored(), "---++");
  a.Tap("BtnInc1");
  a.Tap("BtnInc3");
  a.Tap("BtnFlip");
  EXPECT_EQ(mirrored(), "+++--");
  a.Tap("BtnOk");
  // The dress button hands the outfit back to the photo only.
  a.Tap("BtnAvatar");
  EXPECT_TRUE(IsOpen(a, UI_SUIT_AVATAR));
  a.game().Get<Ui>().CloseWindow(UI_SUIT_AVATAR);
  a.Settle();
  EXPECT_TRUE(At(a, UI_BESTIE_MEMBER, "AvtStar").IsVisible());
  // Its make-up screen, which takes the outfit screen's place, keeps the stage waiting too.
  a.Tap("BtnAvatar");
  a.Tap("BtnMakeup");
  ASSERT_TRUE(IsOpen(a, UI_SUIT_AVATARDIY));
  a.Settle();
  EXPECT_FALSE(At(a, UI_BESTIE_MEMBER, "AvtStar").IsVisible());
  a.game().Get<Ui>().CloseWindow(UI_SUIT_AVATARDIY);
  a.Settle();
  EXPECT_TRUE(At(a, UI_BESTIE_MEMBER, "AvtStar").IsVisible());
  // An outfit saved there is the photo's own, said so, and her row stands chosen again.
  a.Tap("BtnAvatar");
  EXPECT_FALSE(At(a, UI_BESTIE_MEMBER, "AvtStar").IsVisible());
  a.Tap("BtnSave");
  EXPECT_FALSE(IsOpen(a, UI_SUIT_AVATAR));
  EXPECT_EQ(TitledBox(a), Titled("提示", "换装成功！"));
  a.Tap("确定");
  EXPECT_TRUE(At(a, UI_BESTIE_MEMBER, "AvtStar").IsVisible());
  EXPECT_TRUE(At(a, UI_BESTIE_MEMBER, "BtnAvatar").IsVisible());
  a.Tap("BtnClose");
  EXPECT_FALSE(At(a, UI_BESTIE_PREVIEW, "Avt4").IsVisible());

  a.Tap("BtnSure");
  SettleBoth();
  EXPECT_EQ(TitledBox(a), Titled("拍照", "拍照成功！照片已保存至相册。浏览相册可查看彼此的美好时光！"));
  a.Tap("确定");
  EXPECT_FALSE(IsOpen(a, UI_BESTIE_PREVIEW));
  EXPECT_TRUE(IsOpen(a, UI_BESTIE_PHOTO));
  const BestiePhotoRef saved = b.game().Get<Bestie>().GetBestiePhoto(1);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->bg, 2);
  EXPECT_EQ(saved->name, "夏日海滩");
  ASSERT_EQ(saved->person_list.size(), 6u);
  const auto* own = FindIf(saved->person_list, [](const core::PhotoPerson& person) { return person.name == "小星"; });
  ASSERT_TRUE(own);
  EXPECT_EQ(own->x, 0.41);
  EXPECT_EQ(own->scale, 0.81);
  EXPECT_EQ(own->flip, -1);
  EXPECT_DOUBLE_EQ(saved->person_list[0].x, 0.41);
  EXPECT_EQ(saved->person_list[0].flip, -1);
  EXPECT_FALSE(saved->person_list[3].show);

  // The lock is back: the bestie views the photo.
  b.Tap("GridList/0/10");
  SettleBoth();
  ASSERT_TRUE(IsOpen(b, UI_BESTIE_VIEW));
  EXPECT_EQ(TextOf(b, UI_BESTIE_VIEW, "TxtTitle"), "夏日海滩");
  b.Tap("BtnShare");
  EXPECT_EQ(TitledBox(b), Titled("提示", "暂未开放"));
  b.Tap("确定");
  b.Tap("BtnClose");
  EXPECT_TRUE(IsOpen(b, UI_BESTIE_PHOTO));
  EXPECT_FALSE(IsOpen(b, UI_BESTIE_VIEW)) << "the album takes the view's place";

  // The player edits it again from the view, renames and deletes it.
  a.Tap("GridList/0/10");
  a.host.link.lag = 5;
  a.Tap("BtnEdit");
  EXPECT_TRUE(IsOpen(a, UI_WAITING)) << "the lock is asked for behind the waiting mark";
  a.host.link.lag = 0;
  a.host.Wait(6);
  SettleBoth();
  EXPECT_FALSE(IsOpen(a, UI_WAITING));
  ASSERT_TRUE(IsOpen(a, UI_BESTIE_PREVIEW));
  a.Tap("ImgNameBg");
  a.Tap("BtnInputName");
  ASSERT_EQ(a.driver.Type("海边的我们"), std::nullopt);
  a.Tap("BtnSure");
  a.Tap("确定");
  SettleBoth();
  EXPECT_EQ(TitledBox(a), Titled("拍照", "改名成功！用相机去记录与闺蜜的美好瞬间吧！"));
  a.Tap("确定");
  EXPECT_EQ(b.game().Get<Bestie>().GetBestiePhoto(1)->name, "海边的我们");
  a.Tap("BtnDelete");
  EXPECT_EQ(TitledBox(a), Titled("提示", "您是否确定删除照片“海边的我们”"));
  a.Tap("删除");
  SettleBoth();
  EXPECT_EQ(TitledBox(a), Titled("删除照片", "删除成功！"));
  a.Tap("确定");
  EXPECT_TRUE(IsOpen(a, UI_BESTIE_PHOTO));
  const BestiePhotoRef emptied = b.game().Get<Bestie>().GetBestiePhoto(1);
  EXPECT_TRUE(!emptied || !emptied->bg);
  // Its close button puts the album away.
  a.Tap("BtnClose");
  EXPECT_FALSE(IsOpen(a, UI_BESTIE_PHOTO));
}

// A slot costs diamonds alone: a player without cash buys it with exactly its 30 diamonds, and one short is refused
// before anything is sent.
TEST_F(BestieAlbum, ASlotIsBoughtWithItsDiamondsAloneAndOneShortIsRefused) {
  const struct {
    int diamonds;
    bool bought;
  } cases[] = {{29, false}, {30, true}};
  for (const auto& [diamonds, bought] : cases) {
    a.Logout();
    a.Login(test::PastGuideSave(
        Text(R"({"name": "小星", "base": {"money1": 0, "money2": )", diamonds, R"(, "money3": 0}})")));
    SettleBoth();
    a.game().Get<Ui>().CloseWindow(UI_MSGBOX);
    a.game().Get<Ui>().OpenWindow(UI_BESTIE_PHOTO);
    a.Settle();
    a.Tap("GridList/3/11");
    a.host.link.lag = 5;
    a.Tap("解锁");
    EXPECT_EQ(IsOpen(a, UI_WAITING), bought) << "only a purchase sent waits for its answer";
    a.host.link.lag = 0;
    a.host.Wait(6);
    SettleBoth();
    EXPECT_FALSE(IsOpen(a, UI_WAITING));
    EXPECT_EQ(TitledBox(a),
              bought ? Titled("解锁", "解锁成功！") : Titled("支付失败", "您的钻石不足，无法完成本次支付！"))
        << diamonds;
    a.Tap("确定");
    EXPECT_EQ(Diamonds(a), bought ? 0 : diamonds);
    EXPECT_EQ(b.game().Get<Bestie>().GetBestiePhoto(4) != nullptr, bought) << diamonds;
    a.game().Get<Ui>().CloseWindow(UI_BESTIE_PHOTO);
  }
}

// The night terrace asks for tree level 4: one level below, its cell is locked under the level it needs; at exactly
// level 4 it is priced in diamonds, and buying it asks for its bestie coins, which a pair without enough is refused.
TEST_F(BestieAlbum, ABackgroundIsForSaleFromExactlyItsTreeLevel) {
  GrowTree(599);
  ASSERT_EQ(a.game().Get<Bestie>().GetBestieTreeLevel().level, 3);
  a.game().Get<Ui>().OpenWindow(UI_BESTIE_PHOTO_BG, {});
  a.Settle();
  a.Tap("TbvEffectList/2");
  EXPECT_EQ(CellParts(At(a, UI_BESTIE_PHOTO_BG, "TbvEffectList"), 2),
            (std::map<int, std::string>{{1, "image/ui/close_friend/bg_night_icon"},
                                        {2, "image/ui/common/lock"},
                                        {3, "image/ui/player/lv_size_2"},
                                        {7, " 4"},
                                        {9, "image/ui/avatar/click_outline"}}));
  EXPECT_EQ(TextOf(a, UI_BESTIE_PHOTO_BG, "TxtDesc"), "把悄悄话说给星星听。");

  GrowTree(600);
  ASSERT_EQ(a.game().Get<Bestie>().GetBestieTreeLevel().level, 4);
  EXPECT_EQ(CellParts(At(a, UI_BESTIE_PHOTO_BG, "TbvEffectList"), 2),
            (std::map<int, std::string>{{1, "image/ui/close_friend/bg_night_icon"},
                                        {4, "image/ui/common/price_strip_9sprite"},
                                        {5, "image/ui/common/btn_size_1 购买"},
                                        {6, "image/ui/player/money2_size_2"},
                                        {7, " 40"},
                                        {9, "image/ui/avatar/click_outline"}}))
      << "the open list is redrawn as the tree grows";
  a.Tap("TbvEffectList/2/5");
  EXPECT_EQ(TitledBox(a), Titled("提示", "确定要花费20闺蜜币购买星空露台？"));
  a.Tap("取消");

  // With 19 bestie coins left the purchase is refused before anything is sent.
  a.game().Get<Ui>().CloseWindow(UI_BESTIE_PHOTO_BG);
  a.Logout();
  a.Login(test::PastGuideSave(
      Text(R"({"name": "小星", "item": {"inventory": [{"id": )", core::BESTIE_COIN_ITEM, R"(, "count": 19}]}})")));
  SettleBoth();
  a.game().Get<Ui>().CloseWindow(UI_MSGBOX);
  ASSERT_EQ(a.game().Get<Bestie>().GetBestieTreeLevel().level, 4);
  a.game().Get<Ui>().OpenWindow(UI_BESTIE_PHOTO_BG, {});
  a.Settle();
  a.Tap("TbvEffectList/2");
  a.Tap("TbvEffectList/2/5");
  a.Tap("确定");
  EXPECT_EQ(TitledBox(a), Titled("提示", "当前闺蜜币不足！"));
  a.Tap("确定");
  a.Settle();
  EXPECT_FALSE(a.game().Get<Bestie>().GetBestiePhotoBg(3));
}

}  // namespace
}  // namespace perlan::client
