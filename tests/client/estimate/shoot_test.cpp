#include "client/avatar/avatar.h"
#include "client/avatar/windows.h"
#include "client/baby/baby.h"
#include "client/estimate/estimate.h"
#include "client/estimate/windows.h"
#include "client/guide/guide.h"
#include "client/guide/windows.h"
#include "client/guild/guild.h"
#include "client/ibshop/windows.h"
#include "client/job/job.h"
#include "client/reward/windows.h"
#include "client/scene/scene.h"
#include "client/scene/windows.h"
#include "client/share/windows.h"
#include "core/baby/constants.h"
#include "core/estimate/estimate.h"
#include "core/estimate/record.h"
#include "core/guild/adviser_protocol.h"
#include "core/share/share.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

constexpr int CAMPUS = 1;
constexpr int SEASIDE = 2;
constexpr int GALA = 3;
// The tags of a booking row's frame, first star, place, condition, shade, lock texts and order button.
constexpr int FRAME = 1;
constexpr int PIC_BASE = 4;
constexpr int FIRST_STAR = 6;
constexpr int PLACE_CAPTION = 11;
constexpr int PLACE = 12;
constexpr int CONDITION_CAPTION = 13;
constexpr int CONDITION = 14;
constexpr int SHADE = 15;
constexpr int LOCK_FRAME = 16;
constexpr int LOCK_ICON = 17;
constexpr int LOCK_LEVEL = 18;
constexpr int LOCK_SEX = 19;
constexpr int LOCK_CLOSE = 20;
constexpr int ORDER_BUTTON = 21;
constexpr int FLICKER = 22;

class Shoot : public Journey {
 protected:
  void Enter(std::string_view changes = "{}") {
    Value save = Patched(PastGuideSave(R"({"scene": "sh_magazine", "base": {"energy": 100}})"), Json(changes));
    save.AsRecord()->Set("costume", SampleJson("server/saves/veteran.json")["costume"]);
    Login(save);
    Wait({.seconds = 5});
  }

  int RowOf(int themeId) {
    int row = 0;
    for (const EstimateListEntry& entry : game().Get<Estimate>().GetEstimateList()) {
      if (entry.nBabySex) continue;
      if (entry.nEstimateId == themeId) return row;
      ++row;
    }
    return -1;
  }

  const core::EstimateShoot* Booked() { return core().Get<core::Me>().GetCurrentEstimate(); }

  const standin::Control& Roles() const { return At(UI_ORDERESTIMATE, "TbvRoleList"); }

  // The row's five stars, lit as "*" and dull as ".".
  std::string Stars(int row) const {
    std::string stars;
    for (int tag = FIRST_STAR; tag < FIRST_STAR + 5; ++tag) {
      const std::string picture = Roles().Layer(row, tag).Picture();
      stars += picture == "image/ui/estimate/order_estimate_star"        ? '*'
               : picture == "image/ui/estimate/order_estimate_star_dull" ? '.'
                                                                         : '?';
    }
    return stars;
  }
};

// The booking list: the girl's teaser first, then the boy's and the grown-up one, each the lowest of its kind, and the
// open themes after them, the last gathered first.
TEST_F(Shoot, TheListOpensWithTheLowestLockedThemeOfEachKind) {
  std::string themes = *files.GetSetting("/common/estimate/estimate.csv");
  std::string descs = *files.GetSetting("/client/estimate/estimatedesc.csv");
  const std::string family = descs.substr(descs.find("\n4,") + 1);
  const struct {
    int id;
    const char* name;
    const char* row;
  } added[] = {{5, "family_girl", "10,1,5,1"},  // sex 1, a girl, as the sample's theme 4 with closeness 10
               {6, "family_boy", "10,2,20,1"},
               {7, "family_boy2", "10,2,30,1"},
               {8, "gown", "60,,,"},
               {9, "gown2", "70,,,"}};
  for (const auto& [id, name, row] : added) {
    themes += Text(id, ",", name, ",", row, ",\n");
    descs += Text(id, family.substr(1));
    for (const char* file : {"clear_reward.csv", "misc.ini", "rule.json"}) {
      files.Override(Text("/common/estimate/", name, "/", file),
                     *files.GetSetting(Text("/common/estimate/family/", file)));
    }
  }
  files.Override("/common/estimate/estimate.csv", themes);
  files.Override("/client/estimate/estimatedesc.csv", descs);
  Enter(R"({"base": {"level": 20}})");
  std::vector<std::pair<int, bool>> list;
  for (const EstimateListEntry& entry : game().Get<Estimate>().GetEstimateList())
    list.emplace_back(entry.nEstimateId, entry.bLocked);
  EXPECT_EQ(list,
            (std::vector<std::pair<int, bool>>{{5, true}, {6, true}, {8, true}, {SEASIDE, false}, {CAMPUS, false}}));
}

TEST_F(Shoot, ThenAQuickShoot) {
  Enter(R"({"item": {"inventory": [{"id": 701, "count": 1}]}})");
  Tap("npc/7");
  Tap("拍摄杂志封面");
  ASSERT_TRUE(IsOpen(UI_ORDERESTIMATE)) << Screen();
  Tap(Text("TbvRoleList/", RowOf(CAMPUS), "/", ORDER_BUTTON));
  EXPECT_EQ(BoxText(), "确认要预定这期拍摄吗？");
  Tap("确定");
  ASSERT_TRUE(Booked());
  EXPECT_EQ(BoxText(), "您已经成功预约复古校园，您今日还剩4次免费拍摄机会。");
  Tap("确定");
  EXPECT_FALSE(IsOpen(UI_ORDERESTIMATE));
  EXPECT_FALSE(CanTap("door/sh_magazine_studio"));

  Tap("npc/7");
  EXPECT_THAT(Screen(), HasSubstr("复古校园"));
  Tap("知道了");
  ASSERT_TRUE(Booked()->bTips);
  // Once briefed, the manager also offers to give the shoot up.
  Tap("npc/7");
  EXPECT_TRUE(CanTap("放弃本次拍摄")) << Screen();
  Tap("知道了");
  Wait({.seconds = 1});
  Tap("door/sh_magazine_studio");
  Wait({.seconds = 5});
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "sh_magazine_studio") << Screen();

  Tap("npc/138");
  Tap("准备好了，去换衣");
  ASSERT_TRUE(IsOpen(UI_AVATAR));
  ui().CloseWindow(UI_AVATAR);
  // What the wardrobe submits in shoot mode.
  core::WornList outfit = core().Get<core::Me>().GetWearing();
  for (const int piece : {190003, 410003}) outfit = game().Get<Avatar>().ApplyCostume(outfit, piece);
  ASSERT_TRUE(game().Get<Estimate>().DoEstimate(outfit, std::nullopt));
  EXPECT_FALSE(CanTap("door/sh_magazine"));
  Wait({.seconds = 1});
  EXPECT_EQ(host.scenes.zoom, 1.2) << "the camera closes in on her";
  // She stands at the theme's place, in what she submitted.
  const auto player = game().Get<Scene>().GetPlayerNpc();
  ASSERT_TRUE(player && player->figure());
  const standin::Scenes::Thing& her = host.scenes.things.at(player->figure());
  EXPECT_EQ(std::tuple(her.spot.layer, her.spot.x, her.spot.y), std::tuple(3, 0.5, 0.12));
  EXPECT_EQ(player->tbWearing, outfit);
  Wait({.seconds = 29});
  ASSERT_TRUE(IsOpen(UI_ESTIMATE)) << Screen();
  Tap("BtnOk");
  EXPECT_FALSE(Booked());
  const core::EstimateHistory* history = core().Get<core::Me>().GetEstimateHistory(CAMPUS);
  ASSERT_TRUE(history);
  EXPECT_EQ(history->nMaxStar, core::ESTIMATE_STAR_MAX);
  EXPECT_TRUE(CanTap("door/sh_magazine"));
  EXPECT_EQ(host.scenes.zoom, 1) << "back to the whole studio";
  Tap("drops");

  Tap("door/sh_magazine");
  Wait({.seconds = 5});
  game().Get<Estimate>().QuickEstimate(CAMPUS);
  Settle();
  EXPECT_FALSE(Booked());
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(701), 0);
  EXPECT_EQ(core().Get<core::Me>().GetEstimateHistory(CAMPUS)->nMaxStar, core::ESTIMATE_STAR_MAX);
}

// A generator whose every draw is the same number.
class SameDraw final : public host::Random {
 public:
  explicit SameDraw(std::uint32_t draw) : draw_(draw) {}
  Seed MakeSeed() override { return 0; }
  std::uint32_t Rand(Seed& /*seed*/) const override { return draw_; }

 private:
  std::uint32_t draw_;
};

// The flashes go off at their seven points 1.4 seconds into the show and a drawn delay after: a hundredth of a second
// for each of 1 to 490, but never sooner than 0.6. The longest outlasts the show, which clears what it lit.
TEST_F(Shoot, TheFlashesGoOffAtTheirPointsAfterTheirDrawnDelay) {
  using Spot = std::tuple<int, Number, Number>;
  std::vector<Spot> points{{5, 0.696024941, 0.424479166}, {5, 0.565601454, 0.107421875}, {5, 0.389191, 0.140625},
                           {5, 0.25071447, 0.22265625},   {5, 0.277734476, 0.622395833}, {5, 0.382956612, 0.930989583},
                           {5, 0.5378020, 0.8808593}};
  std::ranges::sort(points);
  const auto flashes = [this] {
    std::vector<Spot> lit;
    for (const auto& [id, thing] : host.scenes.things) {
      if (thing.content == "image/ui/common/ani_flash_light")
        lit.emplace_back(thing.spot.layer, thing.spot.x, thing.spot.y);
    }
    std::ranges::sort(lit);
    return lit;
  };
  const auto cameramen = [this] {
    return std::ranges::count_if(
        host.scenes.things, [](const auto& thing) { return thing.second.content == "image/scene/anim/cameraman_1"; });
  };
  struct Case {
    std::uint32_t draw;
    std::optional<Number> lit;  // seconds into the show
  };
  Enter();
  const RandomBase kept = game().random;
  for (const Case& c : {Case{0, 2.0}, {99, 2.4}, {489, std::nullopt}}) {
    SCOPED_TRACE(c.draw);
    ASSERT_TRUE(game().Get<Estimate>().OrderEstimate(CAMPUS));
    Settle();
    CloseBox();
    Tap("npc/7");
    Tap("知道了");
    Wait({.seconds = 1});
    Tap("door/sh_magazine_studio");
    Wait({.seconds = 5});
    ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "sh_magazine_studio") << Screen();
    core::WornList outfit = core().Get<core::Me>().GetWearing();
    for (const int piece : {190003, 410003}) outfit = game().Get<Avatar>().ApplyCostume(outfit, piece);
    const SameDraw draws(c.draw);
    game().random = RandomBase(draws, 0);
    ASSERT_TRUE(game().Get<Estimate>().DoEstimate(outfit, std::nullopt));
    for (int step = 0; step < 100 && cameramen() == 0; ++step) host.Wait(0.01);
    ASSERT_EQ(cameramen(), 1) << "the show begins";
    if (c.lit) {
      host.Wait(*c.lit - 0.05);
      EXPECT_EQ(flashes().size(), 0u);
      host.Wait(0.1);
      EXPECT_EQ(flashes(), points);
    }
    while (!IsOpen(UI_ESTIMATE) && !HasFailure()) {
      EXPECT_EQ(flashes().size(), c.lit ? points.size() : 0u);
      host.Wait(0.1);
    }
    EXPECT_EQ(flashes().size(), 0u) << "the show's end clears them";
    game().random = kept;
    Wait({.seconds = 30});
    Tap("BtnOk");
    Tap("drops");
    Tap("door/sh_magazine");
    Wait({.seconds = 5});
  }
}

// All by taps: booked at the manager, briefed, dressed in the wardrobe and rated five stars; then shot again at once
// with a quick card from the booking screen's quick mode.
TEST_F(Shoot, ByTapsThenAQuickShoot) {
  constexpr int QUICK_CARD = 701;
  Enter(R"({"item": {"inventory": [{"id": 701, "count": 1}]}})");
  Tap("npc/7");
  Tap("拍摄杂志封面");
  Tap(Text("TbvRoleList/", RowOf(SEASIDE), "/", ORDER_BUTTON));
  Tap("确定");
  EXPECT_EQ(BoxText(), "您已经成功预约海边假日，您今日还剩4次免费拍摄机会。");
  Tap("确定");
  Tap("npc/7");
  Tap("知道了");
  Wait({.seconds = 1});
  Tap("door/sh_magazine_studio");
  Wait({.seconds = 5});

  Tap("npc/138");
  Tap("准备好了，去换衣");
  ASSERT_TRUE(IsOpen(UI_AVATAR));
  for (const std::string_view piece : {"海风", "绑带", "草编"}) {
    Tap("BtnInputName");
    Type(piece);
    Tap("GrdSearch/0");
    Tap("BtnCancel");
  }
  const Number cash = core().Get<core::Me>().GetBaseAttrib().nMoney1;
  Tap("BtnReady");
  Tap("立即购买");
  EXPECT_EQ(cash - core().Get<core::Me>().GetBaseAttrib().nMoney1, 1700);
  EXPECT_FALSE(CanTap("door/sh_magazine"));
  Wait({.seconds = 30});
  ASSERT_TRUE(IsOpen(UI_ESTIMATE)) << Screen();
  EXPECT_EQ(core().Get<core::Me>().GetEstimateHistory(SEASIDE)->nMaxStar, core::ESTIMATE_STAR_MAX);
  Tap("BtnOk");
  Tap("drops");
  EXPECT_TRUE(CanTap("door/sh_magazine"));
  // After five stars the director only chats.
  EXPECT_THAT(Screen(), HasSubstr("<chatpop> (npc/138)"));

  Tap("door/sh_magazine");
  Wait({.seconds = 5});
  Tap("npc/7");
  Tap("闪拍");
  Tap(Text("TbvRoleList/", RowOf(SEASIDE), "/", ORDER_BUTTON));
  EXPECT_EQ(BoxText(), "发现有未使用的通用快速卡,请选择是否使用？(拥有1张)");
  const Number fame = core().Get<core::Me>().GetBaseAttrib().nFame;
  Tap("使用");
  ASSERT_TRUE(IsOpen(UI_RECVREWARD)) << Screen();

  EXPECT_TRUE(IsOpen(UI_ORDERESTIMATE));
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(QUICK_CARD), 0);
  // One reward at a time.
  for (int shown = 0; IsOpen(UI_RECVREWARD) && shown < 5; ++shown) Tap("BtnOk");
  EXPECT_FALSE(IsOpen(UI_RECVREWARD));
  // Its rewards are picked up as soon as they were shown.
  EXPECT_GT(core().Get<core::Me>().GetBaseAttrib().nFame, fame);
  EXPECT_FALSE(Booked());
}

// At the guide's booking step, and only there, each order button flickers and booking moves the guide on.
TEST_F(Shoot, AtTheGuidesBookingStepTheOrderButtonsFlicker) {
  for (const int step : {34, 35, 36}) {
    SCOPED_TRACE(step);
    const bool guided = step == 35;
    Enter(Text(R"({"guide": {"status": )", step, "}}"));
    ui().CloseOtherWindow();
    Open(UI_ORDERESTIMATE);
    EXPECT_EQ(Roles().Layer(RowOf(CAMPUS), FLICKER).Picture(), guided ? "image/ui/guide/icon_flicker" : "");
    // The guide's step offers its first shoot alone.
    EXPECT_EQ(Roles().Cells().size() == 1, guided) << Roles().Cells().size();
    Tap(Text("TbvRoleList/", RowOf(CAMPUS), "/", ORDER_BUTTON));
    Tap("确定");
    ASSERT_TRUE(Booked());
    EXPECT_EQ(core().Get<core::Me>().GetGuideInfo(), guided ? 36 : step);
    Logout();
  }
}

// Each row shows its best rating, its place and whether it is unlocked; a shoot above the player's level shows that
// level behind a shade and no button. Once one is booked, its row carries the booked mark and no row an order button.
TEST_F(Shoot, TheBookingListShowsStarsPlacesLocksAndTheBookedShoot) {
  Enter(R"({"base": {"level": 5}, "estimate": {"history": [{"id": 2, "star": 3, "maxstar": 3,
            "time": {"week": 2922, "msec": 262000000}}]}})");
  Tap("npc/7");
  Tap("拍摄杂志封面");
  ASSERT_TRUE(IsOpen(UI_ORDERESTIMATE)) << Screen();
  EXPECT_FALSE(At(UI_ORDERESTIMATE, "BtnBaby").IsVisible());
  EXPECT_FALSE(At(UI_ORDERESTIMATE, "TxtNoRoleMsg").IsVisible());
  const standin::Control& rows = Roles();
  EXPECT_EQ(Stars(RowOf(SEASIDE)), "***..");
  EXPECT_EQ(Stars(RowOf(GALA)), ".....");
  EXPECT_EQ(rows.Layer(RowOf(SEASIDE), PLACE).Words(), "上海·封面摄影棚");
  EXPECT_EQ(rows.Layer(RowOf(SEASIDE), CONDITION).Words(), "您已经解锁了这个主题");
  EXPECT_EQ(rows.Layer(RowOf(SEASIDE), ORDER_BUTTON).Words(), "预约");
  EXPECT_EQ(rows.Layer(RowOf(SEASIDE), FRAME).Picture(), "image/ui/common/frame_size_16_9sprite");
  EXPECT_EQ(rows.Layer(RowOf(SEASIDE), PIC_BASE).Picture(), "image/ui/estimate/estimate_pic_base");
  const int gala = RowOf(GALA);
  ASSERT_GE(gala, 0);
  for (const int row : {RowOf(SEASIDE), gala}) {
    EXPECT_EQ(rows.Layer(row, PLACE_CAPTION).Words(), "地点：") << row;
    EXPECT_EQ(rows.Layer(row, CONDITION_CAPTION).Words(), "条件：") << row;
  }
  EXPECT_FALSE(rows.Layer(RowOf(SEASIDE), LOCK_FRAME).object);
  EXPECT_EQ(rows.Layer(gala, CONDITION).Words(), "您尚未解锁这个主题");
  EXPECT_EQ(rows.Layer(gala, SHADE).Picture(), "image/ui/common/shade_9sprite");
  EXPECT_EQ(rows.Layer(gala, LOCK_FRAME).Picture(), "image/ui/common/frame_lock_base_9sprite");
  EXPECT_EQ(rows.Layer(gala, LOCK_ICON).Picture(), "image/ui/common/lock_icon");
  EXPECT_EQ(rows.Layer(gala, LOCK_LEVEL).Words(), "8级");
  EXPECT_FALSE(rows.Layer(gala, ORDER_BUTTON).object);

  Tap(Text("TbvRoleList/", RowOf(SEASIDE), "/", ORDER_BUTTON));
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "杂志拍摄");
  EXPECT_EQ(BoxText(), "确认要预定这期拍摄吗？");
  Tap("确定");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "杂志拍摄");
  // Five free shoots a day without VIP, one of them now used.
  EXPECT_EQ(CloseBox(), "您已经成功预约海边假日，您今日还剩4次免费拍摄机会。");
  EXPECT_FALSE(IsOpen(UI_ORDERESTIMATE));
  Open(UI_ORDERESTIMATE);
  EXPECT_EQ(Roles().Layer(RowOf(SEASIDE), FRAME).Picture(), "image/ui/common/order_complete_9sprite");
  EXPECT_EQ(Roles().Layer(RowOf(SEASIDE), ORDER_BUTTON).Picture(), "image/ui/common/order_complete_text");

  Logout();
  // A shoot opens at its own level.
  Enter(R"({"base": {"level": 3}})");
  Open(UI_ORDERESTIMATE);
  ASSERT_GE(RowOf(SEASIDE), 0);
  EXPECT_EQ(Roles().Layer(RowOf(SEASIDE), CONDITION).Words(), "您已经解锁了这个主题");
  ui().CloseWindow(UI_ORDERESTIMATE);
  Logout();
  Enter(R"({"estimate": {"current": {"id": 2}}})");
  Open(UI_ORDERESTIMATE);
  ASSERT_GE(RowOf(CAMPUS), 0);
  EXPECT_EQ(Roles().Layer(RowOf(CAMPUS), CONDITION).Words(), "您已经解锁了这个主题");
  EXPECT_FALSE(Roles().Layer(RowOf(CAMPUS), ORDER_BUTTON).object);
}

// From level 40 the child page opens; a child shoot without a child shows the child's sex, and its level and closeness
// in red.
TEST_F(Shoot, AChildShootWithoutAChildShowsWhatItNeedsInRed) {
  Enter(R"({"base": {"level": 40}})");
  Open(UI_ORDERESTIMATE, {.nPage = 1});
  ASSERT_TRUE(At(UI_ORDERESTIMATE, "BtnBaby").IsVisible());
  const standin::Control& babies = At(UI_ORDERESTIMATE, "TbvBabyList");
  EXPECT_EQ(babies.Layer(0, CONDITION).Words(), "您尚未解锁这个主题");
  EXPECT_EQ(babies.Layer(0, LOCK_SEX).Words(), "女孩");
  EXPECT_EQ(babies.Layer(0, LOCK_FRAME).Picture(), "image/ui/common/frame_lock_base_9sprite");
  EXPECT_EQ(babies.Layer(0, LOCK_FRAME).placement.width, 0.9);
  EXPECT_EQ(babies.Layer(0, LOCK_ICON).Picture(), "image/ui/common/lock_icon");
  EXPECT_EQ(babies.Layer(0, LOCK_LEVEL).Words(), "1级");
  EXPECT_EQ(babies.Layer(0, LOCK_LEVEL).Colour(), "#F8405F");
  EXPECT_EQ(babies.Layer(0, LOCK_CLOSE).Words(), "亲密度：10");
  EXPECT_EQ(babies.Layer(0, LOCK_CLOSE).Colour(), "#F8405F");
  EXPECT_FALSE(babies.Layer(0, ORDER_BUTTON).object);
}

// The campus shoot is the guide's first: once it has been shot, the list no longer offers it.
TEST_F(Shoot, TheFirstShootLeavesTheListOnceShot) {
  for (const int shot : {CAMPUS, SEASIDE}) {
    SCOPED_TRACE(shot);
    Enter(Text(R"({"estimate": {"history": [{"id": )", shot,
               R"(, "star": 3, "maxstar": 3, "time": {"week": 2922, "msec": 262000000}}]}})"));
    EXPECT_EQ(RowOf(CAMPUS) >= 0, shot != CAMPUS);
    EXPECT_GE(RowOf(SEASIDE), 0);
    Logout();
  }
}

// A child shoot opens once the child has its closeness and its level, exactly those being enough.
TEST_F(Shoot, AChildShootOpensAtExactlyTheClosenessAndLevelItNeeds) {
  for (const auto& [close, opens] : {std::pair{10, true}, std::pair{9, false}}) {
    SCOPED_TRACE(close);
    Enter(Text(R"({"base": {"level": 40}, "baby": {"list": [{"base": {"name": "朵朵", "sex": 1, "level": 1, "close": )",
               close, R"(, "growup": true}}]}})"));
    Open(UI_ORDERESTIMATE, {.nPage = 1});
    const standin::Control& babies = At(UI_ORDERESTIMATE, "TbvBabyList");
    EXPECT_EQ(babies.Layer(0, CONDITION).Words(), opens ? "您已经解锁了这个主题" : "您尚未解锁这个主题");
    EXPECT_EQ(static_cast<bool>(babies.Layer(0, LOCK_FRAME).object), !opens);
    Logout();
  }
}

// A child shoot brings the daughter into the studio beside the player, and the shoot dresses her as it was booked.
TEST_F(Shoot, AChildShootStandsTheDaughterBesideThePlayer) {
  constexpr int FAMILY = 4;
  Value save = Patched(
      PastGuideSave(R"({"scene": "sh_magazine", "base": {"level": 40, "energy": 100}})"),
      Json(
          R"({"baby": {"costume": [719601, 714601, 729601], "list": [{"base": {"name": "朵朵", "sex": 1, "level": 23, "close": 50,
                                                             "growup": true, "wearing": [719601, 714601]}}]}})"));
  save.AsRecord()->Set("costume", SampleJson("server/saves/veteran.json")["costume"]);
  Login(save);
  Wait({.seconds = 5});
  // With her level and closeness met, the child page offers the family shoot to book.
  Open(UI_ORDERESTIMATE, {.nPage = 1});
  const standin::Control& babies = At(UI_ORDERESTIMATE, "TbvBabyList");
  EXPECT_FALSE(babies.Layer(0, LOCK_FRAME).object);
  EXPECT_EQ(babies.Layer(0, ORDER_BUTTON).Picture(), "image/ui/common/btn_size_2_uu_9sprite");
  Tap(Text("TbvBabyList/0/", ORDER_BUTTON));
  EXPECT_EQ(BoxText(), "确认要预定这期拍摄吗？");
  Tap("确定");
  Settle();
  ASSERT_EQ(Booked() ? Booked()->nId : 0, FAMILY);
  CloseBox();
  Tap("npc/7");
  Tap("知道了");
  Wait({.seconds = 1});
  Tap("door/sh_magazine_studio");
  Wait({.seconds = 5});
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "sh_magazine_studio") << Screen();
  std::shared_ptr<const NpcObject> daughter = game().Get<Scene>().GetNpc(core::GROWUP_BABY[core::PLAYER_FEMALE]);
  ASSERT_TRUE(daughter);
  const auto figure = [&]() -> const standin::Scenes::Thing& { return host.scenes.things.at(daughter->figure()); };
  // She waits at the studio's own place for a child, in what she wears at home.
  EXPECT_TRUE(figure().enabled);
  EXPECT_EQ(std::tuple(figure().spot.layer, figure().spot.x, figure().spot.y), std::tuple(3, 0.5, 0.12));
  EXPECT_EQ(daughter->tbWearing, game().Get<Baby>().GetBabyWearing(core::PLAYER_FEMALE));
  const host::AvatarPartList home = figure().parts;
  EXPECT_FALSE(home.empty());

  Tap("npc/138");
  Tap("准备好了，去换衣");
  ui().CloseWindow(UI_AVATAR);
  const core::WornList booked{719601, 729601};
  ASSERT_TRUE(game().Get<Estimate>().DoEstimate(core().Get<core::Me>().GetWearing(), booked));
  Wait({.seconds = 1});
  daughter = game().Get<Scene>().GetNpc(core::GROWUP_BABY[core::PLAYER_FEMALE]);
  ASSERT_TRUE(daughter);
  // At the shoot she stands at the shoot's place for a child, in the outfit of the shoot.
  EXPECT_EQ(daughter->tbWearing, booked);
  EXPECT_TRUE(figure().enabled);
  EXPECT_EQ(std::tuple(figure().spot.layer, figure().spot.x, figure().spot.y), std::tuple(3, 0.6, 0.12));
  EXPECT_NE(figure().parts, home);
}

// In quick mode: without the VIP right or a quick card, any shoot asks for a higher VIP level; a shoot not yet rated
// five stars is offered as an ordinary booking, and the box counts the free shoots left, none after a bought one.
TEST_F(Shoot, AQuickShootNeedsTheRightOrACardAndFiveStars) {
  constexpr char RAISE[] = "您的会员等级不足无法进行闪拍，是否提升会员等级开通此功能？";
  constexpr char FIVE_FIRST[] = "您需要五星完成此杂志拍摄后，才能进行闪拍，是否预约此杂志拍摄？";
  const std::string rated = R"("history": [{"id": 2, "star": 5, "maxstar": 5, "time": {"week": 2922, "msec": 0}}])";
  const struct {
    std::string save;
    int theme;
    const char* question;
    std::string booked;  // the box after OK, empty where nothing is booked
  } cases[] = {
      {Text(R"({"estimate": {)", rated, "}}"), SEASIDE, RAISE, ""},
      {"{}", SEASIDE, RAISE, ""},
      {R"({"base": {"recharge": 1000}})", SEASIDE, FIVE_FIRST, "您已经成功预约海边假日，您今日还剩7次免费拍摄机会。"},
      {R"({"item": {"inventory": [{"id": 701, "count": 1}]},
           "estimate": {"count": 5, "deposit": true, "time": {"week": 2922, "msec": 266400000}}})",
       SEASIDE, FIVE_FIRST, "您已经成功预约海边假日，您今日还剩0次免费拍摄机会。"},
  };
  for (const auto& [save, theme, question, booked] : cases) {
    Enter(save);
    ui().CloseOtherWindow();
    Tap("npc/7");
    Tap("闪拍");
    ASSERT_TRUE(IsOpen(UI_ORDERESTIMATE)) << save << Screen();
    EXPECT_EQ(Roles().Layer(RowOf(theme), ORDER_BUTTON).Words(), "闪拍");
    Tap(Text("TbvRoleList/", RowOf(theme), "/", ORDER_BUTTON));
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "闪拍") << save;
    EXPECT_EQ(BoxText(), question) << save;
    if (booked.empty()) {
      Tap("去提升");
      EXPECT_TRUE(IsOpen(UI_IBSHOP)) << save;
      EXPECT_FALSE(Booked());
    } else {
      Tap("确定");
      EXPECT_EQ(CloseBox(), booked) << save;
      EXPECT_FALSE(IsOpen(UI_ORDERESTIMATE)) << save;
      ASSERT_TRUE(Booked()) << save;
      EXPECT_EQ(Booked()->nId, theme);
    }
    Logout();
  }
}

// A quick shoot in an adviser's week shows the adviser's share of the fame and its rate, each rounded up.
TEST_F(Shoot, AQuickShootShowsTheAdvisersShareRoundedUp) {
  server.On(core::action::QUICK_ESTIMATE,
            [this] { server.Send(core::message::QUICK_ESTIMATE, {.nStar = 5, .nFame = 7, .nAdviserReward = 0.305}); });
  Enter(R"({"base": {"recharge": 1000},
            "estimate": {"history": [{"id": 2, "star": 5, "maxstar": 5, "time": {"week": 2922, "msec": 0}}]}})");
  ui().CloseOtherWindow();
  Open(UI_ORDERESTIMATE, {.bQuick = true});
  Tap(Text("TbvRoleList/", RowOf(SEASIDE), "/", ORDER_BUTTON));
  std::vector<std::string> shown;
  for (int step = 0; IsOpen(UI_RECVREWARD) && step < 5; ++step) {
    shown.push_back(TextOf(UI_RECVREWARD, "TxtDesc"));
    Tap("BtnOk");
  }
  EXPECT_THAT(shown, testing::Contains("顾问收益(31%)名望×3"));
}

// A quick card held without the VIP right is offered on a shoot of five stars; turned down, the higher VIP level is.
TEST_F(Shoot, AQuickCardIsOfferedAndTurnedDownLeadsToTheVipLevel) {
  Enter(R"({"item": {"inventory": [{"id": 701, "count": 1}]},
            "estimate": {"history": [{"id": 2, "star": 5, "maxstar": 5, "time": {"week": 2922, "msec": 0}}]}})");
  ui().CloseOtherWindow();
  Tap("npc/7");
  Tap("闪拍");
  ASSERT_TRUE(IsOpen(UI_ORDERESTIMATE)) << Screen();
  Tap(Text("TbvRoleList/", RowOf(SEASIDE), "/", ORDER_BUTTON));
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "闪拍");
  EXPECT_EQ(BoxText(), "发现有未使用的通用快速卡,请选择是否使用？(拥有1张)");
  Tap("不使用");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "闪拍");
  EXPECT_EQ(BoxText(), "您的会员等级不足无法进行闪拍，是否提升会员等级开通此功能？");
  Tap("不了");
  EXPECT_FALSE(IsOpen(UI_IBSHOP));
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(701), 1);
}

// With the VIP right but the eight free shoots of its level used today, a quick shoot asks for the deposit first.
TEST_F(Shoot, AQuickShootPastTheFreeOnesAsksForTheDeposit) {
  Enter(R"({"base": {"recharge": 1000}, "estimate": {"count": 8, "time": {"week": 2922, "msec": 266400000},
            "history": [{"id": 2, "star": 5, "maxstar": 5, "time": {"week": 2922, "msec": 0}}]}})");
  ui().CloseOtherWindow();
  Open(UI_ORDERESTIMATE, {.bQuick = true});
  ASSERT_TRUE(IsOpen(UI_ORDERESTIMATE)) << Screen();
  Tap(Text("TbvRoleList/", RowOf(SEASIDE), "/", ORDER_BUTTON));
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "杂志拍摄");
  EXPECT_EQ(BoxText(), Text("今天的免费拍摄次数已经用完，你确定花费", core::ESTIMATE_DEPOSIT, "钻石拍摄杂志封面吗？"));
  EXPECT_TRUE(Sent("quick_estimate").empty());
  Tap("取消");
  EXPECT_TRUE(Sent("quick_estimate").empty());
}

// Below five stars, once the result was shown, the studio is as before: the way out open, the shoot-again mark gone
// and the director's task mark back over him.
TEST_F(Shoot, AfterAResultBelowFiveStarsTheDirectorWaitsForTheNextShoot) {
  Enter(R"({"scene": "sh_magazine_studio", "estimate": {"current": {"id": 2, "tips": true}}})");
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "sh_magazine_studio");
  game().Get<Estimate>().SetAgainFlag(true);
  ASSERT_TRUE(game().Get<Estimate>().DoEstimate(std::nullopt, std::nullopt));
  EXPECT_THAT(Screen(), Not(HasSubstr("<npctask_green> (npc/138)")));
  Wait({.seconds = 30});
  ASSERT_TRUE(IsOpen(UI_ESTIMATE)) << Screen();
  Tap("BtnOk");
  ASSERT_LT(core().Get<core::Me>().GetEstimateHistory(SEASIDE)->nStar, core::ESTIMATE_STAR_MAX);
  EXPECT_FALSE(game().Get<Estimate>().GetAgainFlag());
  EXPECT_TRUE(CanTap("door/sh_magazine"));
  EXPECT_THAT(Screen(), HasSubstr("<npctask_green> (npc/138)"));
}

// Coming back into the studio after a new login while the rated shoot has not ended keeps the way out locked and the
// director quiet, and the photograph is taken again.
TEST_F(Shoot, ARatedShootKeepsTheStudioLockedAfterANewLogin) {
  Enter(R"({"scene": "sh_magazine_studio", "estimate": {"current": {"id": 2, "tips": true}}})");
  ASSERT_TRUE(game().Get<Estimate>().DoEstimate(std::nullopt, std::nullopt));
  Wait({.seconds = 1});
  Relogin();
  Wait({.seconds = 1});
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "sh_magazine_studio");
  ASSERT_TRUE(core().Get<core::Estimate>().GetEstimateReward());
  EXPECT_FALSE(CanTap("door/sh_magazine"));
  EXPECT_THAT(Screen(), Not(HasSubstr("<npctask_green> (npc/138)")));
  Wait({.seconds = 30});
  EXPECT_TRUE(IsOpen(UI_ESTIMATE)) << Screen();
}

TEST_F(Shoot, ARefusedOutfitLeavesTheWayOut) {
  Enter(R"({"scene": "sh_magazine_studio"})");
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "sh_magazine_studio");
  EXPECT_FALSE(game().Get<Estimate>().DoEstimate(std::nullopt, std::nullopt));
  EXPECT_TRUE(CanTap("door/sh_magazine"));
  EXPECT_THAT(Screen(), HasSubstr("(npc/138)"));
}

TEST_F(Shoot, ASharedCoverEarnsTheDaysShareReward) {
  Enter();
  host.phone.shareOutcome = host::ShareStatus::Shared;
  Open(UI_ESTIMATESHARE, {.tbNewsInfo = core::NewsRecord{.nType = core::NEWS_ESTIMATE, .nEstimateId = CAMPUS}});
  ASSERT_TRUE(At(UI_ESTIMATESHARE, "ImgBonus").IsVisible());
  EXPECT_EQ(TextOf(UI_ESTIMATESHARE, "TxtBonusCount"), "3");
  Tap("BtnWeibo");
  EXPECT_EQ(BoxText(), "分享成功");
  Tap("确定");
  EXPECT_FALSE(IsOpen(UI_ESTIMATESHARE));
  EXPECT_EQ(core().Get<core::Share>().GetNextDailyReward(core::SHARE_DAILY_REWARD_JOB, game().Now())->reward_money1,
            100);
  ASSERT_EQ(host.phone.shares.size(), 1u);
  EXPECT_EQ(host.phone.shares[0].platform, 3);
}

// An app that can't take the share: both WeChat targets say that WeChat is missing, Weibo says nothing, and the screen
// stays for another try.
TEST_F(Shoot, ACoverThatNoAppTakesSaysSoOnlyForWeChat) {
  Enter();
  host.phone.shareOutcome.reset();
  Open(UI_ESTIMATESHARE, {.tbNewsInfo = core::NewsRecord{.nType = core::NEWS_ESTIMATE, .nEstimateId = CAMPUS}});
  for (const char* target : {"BtnWeChat", "BtnFriend"}) {
    Tap(target);
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "分享失败") << target;
    EXPECT_EQ(BoxText(), "您未安装微信客户端，请先安装") << target;
    CloseBox();
  }
  Tap("BtnWeibo");
  EXPECT_FALSE(IsOpen(UI_MSGBOX));
  EXPECT_TRUE(IsOpen(UI_ESTIMATESHARE));
  EXPECT_TRUE(At(UI_ESTIMATESHARE, "ImgBonus").IsVisible()) << "nothing was claimed";
}

TEST_F(Shoot, ARecruitmentShareEarnsNothing) {
  Enter();
  host.phone.shareOutcome = host::ShareStatus::Shared;
  Open(UI_ESTIMATESHARE, {.sWnd = "UI_RECRUIT"});
  EXPECT_FALSE(At(UI_ESTIMATESHARE, "ImgBonus").IsVisible());
  EXPECT_EQ(TextOf(UI_ESTIMATESHARE, "TxtAccount"), Text("ID：", core().Get<core::Me>().GetAccount()));
  Tap("BtnWeChat");
  Tap("确定");
  EXPECT_TRUE(IsOpen(UI_ESTIMATESHARE));
  // The invitation, and then the link.
  EXPECT_THAT(host.phone.shares[0].text,
              testing::StartsWith(Text("我在《珀岚》等你！进入游戏后输入我的编号", core().Get<core::Me>().GetAccount(),
                                       "接受招募，成为我的直属学妹，一起获得更多成长经验！#珀岚学院# http")));
  EXPECT_THAT((std::vector<std::string>{"image/ui/share/recruit_share_1", "image/ui/share/recruit_share_2"}),
              testing::Contains(TextOf(UI_ESTIMATESHARE, "ImgScreenBg")));
}

TEST_F(Shoot, TheManagerSellsAnExtraShootOnceTheFreeOnesAreUsedUp) {
  Enter(R"({"estimate": {"count": 5, "time": {"week": 2922, "msec": 266400000}}})");
  Tap("npc/7");
  EXPECT_THAT(Screen(), HasSubstr("今天的免费拍摄次数已经用完了"));
  // The line turns to a second page for its last sign.
  std::string said = TextOf(UI_CHAT, "TxtChat");
  Tap("BtnChatBg");
  said += TextOf(UI_CHAT, "TxtChat");
  EXPECT_EQ(said, "今天的免费拍摄次数已经用完了。会员等级越高，每天的免费拍摄越多；也可以花钻石再拍一次。");
  Tap("拍摄杂志封面");
  EXPECT_EQ(BoxText(), Text("你确定花费", core::ESTIMATE_DEPOSIT, "钻石拍摄杂志封面吗？"));
  Tap("取消");
  EXPECT_FALSE(IsOpen(UI_ORDERESTIMATE));
  EXPECT_FALSE(core().Get<core::Me>().IsEstimateDeposit());
  Tap("npc/7");
  Tap("BtnChatBg");
  Tap("拍摄杂志封面");
  Tap("确定");
  EXPECT_TRUE(core().Get<core::Me>().IsEstimateDeposit());
  EXPECT_TRUE(IsOpen(UI_ORDERESTIMATE));
}

// What the manager offers, by the guide's step, the booked shoot and the day's free shoots: "闪拍" and the Weibo line
// from step 50, the way to give a shoot up only once its briefing was heard and not in the guide's step 37, and free
// entries while a bought shoot waits or once the used-up count is a day old.
TEST_F(Shoot, TheManagerOffersWhatTheStepTheShootAndTheDayAllow) {
  const struct {
    const char* save;
    std::vector<std::string> offered, withheld;
    std::optional<int> step = std::nullopt;
  } cases[] = {
      {R"({"guide": {"status": 49}})", {"拍摄杂志封面", "取消"}, {"闪拍", "关注微博最新搭配"}},
      {"{}", {"拍摄杂志封面", "闪拍", "关注微博最新搭配", "取消"}, {}, 50},
      {R"({"estimate": {"current": {"id": 2}}})", {"海边度假", "知道了"}, {"放弃本次拍摄", "拍摄杂志封面"}},
      {R"({"estimate": {"current": {"id": 2, "tips": true}}})", {"知道了", "放弃本次拍摄"}, {}},
      {R"({"guide": {"status": 37}, "estimate": {"current": {"id": 2, "tips": true}}})", {"知道了"}, {"放弃本次拍摄"}},
      {R"({"estimate": {"count": 5, "deposit": true, "time": {"week": 2922, "msec": 266400000}}})",
       {"拍摄杂志封面"},
       {"今天的免费拍摄次数已经用完了"}},
      {R"({"estimate": {"count": 5, "time": {"week": 2922, "msec": 100000000}}})",
       {"拍摄杂志封面"},
       {"今天的免费拍摄次数已经用完了"}},
      {R"({"estimate": {"count": 5, "time": {"week": 2922, "msec": 266400000}}})",
       {"今天的免费拍摄次数已经用完了"},
       {}},
  };
  for (const auto& [save, offered, withheld, step] : cases) {
    Enter(save);
    ui().CloseOtherWindow();
    // The guide passes step 50 as the player logs in; it is set on both sides once she is in.
    if (const std::optional<int> at = step)
      OnBoth([at](core::Core& rules) { rules.Get<core::Me>().SetGuideInfo(*at); });
    Tap("npc/7");
    for (const std::string& text : offered) EXPECT_THAT(Screen(), HasSubstr(text)) << save;
    for (const std::string& text : withheld) EXPECT_THAT(Screen(), Not(HasSubstr(text))) << save;
    Logout();
  }
}

// In a week in which an academy holds the manager as its magazine adviser, she opens with one of her two lines that
// name the academy.
TEST_F(Shoot, TheManagerNamesTheAcademyWhoseAdviserSheIs) {
  server.On(core::action::QUERY_ADVISER_BELONG, [this] {
    server.Send(core::message::QUERY_ADVISER_BELONG, core::GuildAnswer<std::vector<core::AdviserHolder>>());
  });
  Enter();
  ui().CloseOtherWindow();
  game().Get<Guild>().UpdateAdviserBelong(core::ADVISER_REWARD_ESTIMATE, game().Now(), "星辰学院");
  const std::set<std::string> lines{"我是星辰学院的形象顾问，封面的事交给我吧！",
                                    "作为星辰学院的形象顾问，我会帮你拍出最美的封面。"};
  std::set<std::string> said;
  for (int touch = 0; touch < 40 && said.size() < lines.size(); ++touch) {
    Tap("npc/7");
    ASSERT_TRUE(IsOpen(UI_CHAT)) << touch;
    said.insert(TextOf(UI_CHAT, "TxtChat"));
    Tap("取消");
  }
  EXPECT_EQ(said, lines);
}

// The Weibo rows of the manager and of the director each say their own line and lead to the official Weibo.
TEST_F(Shoot, TheWeiboRowsOfTheManagerAndTheDirectorSayTheirLinesAndOpenTheWeibo) {
  const struct {
    const char* save;
    const char* npc;
    const char* said;
  } cases[] = {
      {"{}", "npc/7", "关注我们的官方微博，看看大家的搭配秀，不定期还有搭配大赛和奖励哦！"},
      {R"({"scene": "sh_magazine_studio"})", "npc/138", "关注官方微博，看看大家的搭配秀，还有不定期的搭配大赛！"},
  };
  for (const auto& [save, npc, said] : cases) {
    SCOPED_TRACE(npc);
    Enter(save);
    ui().CloseOtherWindow();
    OnBoth([](core::Core& rules) { rules.Get<core::Me>().SetGuideInfo(50); });
    Tap(npc);
    if (!CanTap("关注微博最新搭配") && CanTap("BtnChatBg")) Tap("BtnChatBg");
    Tap("关注微博最新搭配");
    EXPECT_EQ(TextOf(UI_CHAT, "TxtChat"), said);
    EXPECT_THAT(Screen(), HasSubstr("下次再说吧"));
    Tap("这就去关注");
    EXPECT_EQ(host.phone.openedUrls.back(), game().Get<Job>().GetWeiboUrl());
    EXPECT_FALSE(IsOpen(UI_CHAT));
    Logout();
  }
}

// Giving a briefed shoot up locks the studio's door again at once; a lack of diamonds at the extra shoot's box opens
// no booking and buys nothing.
TEST_F(Shoot, GivingUpLocksTheDoorAndNoDiamondsBuyNoShoot) {
  Enter(R"({"estimate": {"current": {"id": 2, "tips": true}}})");
  Wait({.seconds = 1});
  ASSERT_TRUE(CanTap("door/sh_magazine_studio")) << Screen();
  Tap("npc/7");
  Tap("放弃本次拍摄");
  EXPECT_EQ(BoxText(), "您确认放弃本次拍摄吗？");
  Tap("取消");
  EXPECT_TRUE(Booked());
  Tap("npc/7");
  Tap("放弃本次拍摄");
  Tap("确定");
  EXPECT_FALSE(Booked());
  EXPECT_FALSE(CanTap("door/sh_magazine_studio"));
  Logout();

  Enter(R"({"base": {"money2": 0, "money3": 0}, "estimate": {"count": 5, "time": {"week": 2922, "msec": 266400000}}})");
  Tap("npc/7");
  Tap("BtnChatBg");
  Tap("拍摄杂志封面");
  Tap("确定");
  EXPECT_EQ(BoxText(), "您的钻石不足，无法完成本次支付！");
  EXPECT_FALSE(core().Get<core::Me>().IsEstimateDeposit());
  EXPECT_FALSE(IsOpen(UI_ORDERESTIMATE));
}

// A studio save whose last finished shoot is the seaside one, rated with that many stars.
std::string AfterSeaside(int stars, std::string_view more = "") {
  return Text(R"({"scene": "sh_magazine_studio", )", more,
              R"("estimate": {"lastid": 2, "history": [{"id": 2, "star": )", stars, R"(, "maxstar": )", stars,
              R"(, "time": {"week": 2922, "msec": 262000000}}])");
}

// The director's line and menu follow the last result: tips and a new try below five stars, only the tips at five, and
// with the day's free shoots used up the line says so. With a shoot booked, the tips are offered for a theme shot
// before.
TEST_F(Shoot, TheDirectorSpeaksByTheLastResultAndTheDay) {
  const struct {
    std::string save;
    std::vector<std::string> offered, withheld;
  } cases[] = {
      {AfterSeaside(3) + "}}",
       {"还差点意思，看看我的提示找找灵感吧。", "形象总监的提示", "再拍摄一次", "关注微博最新搭配", "取消"},
       {}},
      {AfterSeaside(4) + "}}", {"很不错，不过还能更好。", "再拍摄一次"}, {}},
      {AfterSeaside(5) + "}}", {"完美！这就是我想要的封面。", "形象总监的提示", "确定"}, {"再拍摄一次", "取消"}},
      {AfterSeaside(3) + R"(, "count": 5, "time": {"week": 2922, "msec": 266400000}}})",
       {"今天的免费拍摄次数用完了，会员等级越高次数越多。先看看我的提示吧。"},
       {"还差点意思"}},
      {R"({"scene": "sh_magazine_studio"})", {"关注微博最新搭配", "取消"}, {"形象总监的提示", "再拍摄一次"}},
      {AfterSeaside(3) + R"(, "current": {"id": 2, "tips": true}}})",
       {"衣服准备好了吗？拿不准的话，先看看我的提示，再点“准备好了，去换衣”。", "准备好了，去换衣", "形象总监的提示"},
       {}},
      {AfterSeaside(3) + R"(, "current": {"id": 1, "tips": true}}})",
       {"把衣服准备好，就点“准备好了，去换衣”吧。", "准备好了，去换衣"},
       {"形象总监的提示"}},
  };
  for (const auto& [save, offered, withheld] : cases) {
    Enter(save);
    ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "sh_magazine_studio") << save;
    Tap("npc/138");
    if (!CanTap(offered.back()) && CanTap("BtnChatBg")) Tap("BtnChatBg");
    for (const std::string& text : offered) EXPECT_THAT(Screen(), HasSubstr(text)) << save;
    for (const std::string& text : withheld) EXPECT_THAT(Screen(), Not(HasSubstr(text))) << save;
    Logout();
  }
}

// At the guide's steps of the magazine, a framed hint tells whom to talk to, or to read the brief; other steps show
// none.
TEST_F(Shoot, TheGuidesHintsNameTheNextTalk) {
  const struct {
    std::string_view scene;
    int step;
    std::optional<std::string> hint;
    int sex = core::PLAYER_FEMALE;
  } cases[] = {
      {"sh_magazine", 34, "和viz对话预约拍摄杂志封面"},
      {"sh_magazine", 35, std::nullopt, core::PLAYER_MALE},  // the guide's hints are the girls'

      {"sh_magazine", 35, "和viz对话预约拍摄杂志封面"},
      {"sh_magazine", 36, "点击查看拍摄封面详细内容，帮助你搭配服饰"},
      {"sh_magazine", 37, std::nullopt},
      {"sh_magazine_studio", 38, "和吉米对话拍摄杂志封面"},
      {"sh_magazine_studio", 39, std::nullopt},
  };
  for (const auto& [scene, step, hint, sex] : cases) {
    SCOPED_TRACE(Text(scene, " ", step, " ", sex));
    Enter(Text(R"({"scene": ")", scene, R"(", "sex": )", sex, R"(, "guide": {"status": )", step, "}}"));
    ui().CloseOtherWindow();
    Wait({.seconds = 1});
    std::vector<std::string> texts;
    for (const auto& [id, thing] : host.scenes.things) {
      if (thing.kind == standin::Scenes::Kind::Text) texts.push_back(thing.content);
    }
    EXPECT_EQ(texts, hint ? std::vector<std::string>{*hint} : std::vector<std::string>{});
    Logout();
  }
  // The studio's frame and its arrow go once the guide moves on from step 38.
  const auto shown = [this] {
    std::vector<std::string> things;
    for (const auto& [id, thing] : host.scenes.things) {
      if (thing.kind == standin::Scenes::Kind::Text || HasText(thing.content, "guide_frame")) {
        things.push_back(thing.content);
      }
    }
    return things;
  };
  Enter(R"({"scene": "sh_magazine_studio", "guide": {"status": 38}})");
  ui().CloseOtherWindow();
  Wait({.seconds = 1});
  EXPECT_EQ(shown(), (std::vector<std::string>{"image/ui/guide/guide_frame_right", "和吉米对话拍摄杂志封面"}));
  EXPECT_TRUE(IsOpen(UI_GUIDEARROW));
  ASSERT_TRUE(game().Get<Guide>().GuideNext());
  Wait({.seconds = 1});
  ASSERT_EQ(core().Get<core::Me>().GetGuideInfo(), 39);
  EXPECT_EQ(shown(), std::vector<std::string>{});
  EXPECT_FALSE(IsOpen(UI_GUIDEARROW));
}

// At the guide's step 40 the studio points down its right edge once the guide's task is known and has no open
// sub-task, or rests. Without the task, or with it running, no arrow shows.
TEST_F(Shoot, AtStepFortyTheStudioPointsDownOnceTheGuidesTaskIsDone) {
  const struct {
    std::string_view task;
    bool arrow;
  } cases[] = {
      {R"([])", false},
      {R"([{"id": 100057, "active": true, "sub": [{"id": 1}]}])", false},
      {R"([{"id": 100057, "active": true}])", true},
      {R"([{"id": 100057, "sub": [{"id": 1}]}])", true},
  };
  for (const auto& [task, arrow] : cases) {
    SCOPED_TRACE(task);
    Enter(Text(R"({"scene": "sh_magazine_studio", "guide": {"status": 40}, "task": {"list": )", task, "}}"));
    ui().CloseOtherWindow();
    Wait({.seconds = 1});
    ASSERT_EQ(core().Get<core::Me>().GetGuideInfo(), 40);
    using Arrows = std::vector<std::tuple<int, Number, Number>>;
    Arrows arrows;
    for (const auto& [id, thing] : host.scenes.things) {
      if (thing.content == "image/ui/guide/guide_down_arrows") {
        arrows.emplace_back(thing.spot.layer, thing.spot.x, thing.spot.y);
      }
    }
    EXPECT_EQ(arrows, (arrow ? Arrows{{3, 0.95, 0.5}} : Arrows{}));
    EXPECT_EQ(IsOpen(UI_GUIDEARROW), arrow);
    Logout();
  }
}

// A shoot booked but not yet briefed sends the player to the editor first, and the wardrobe stays shut.
TEST_F(Shoot, TheDirectorSendsAnUnbriefedPlayerToTheEditor) {
  Enter(AfterSeaside(3) + R"(, "current": {"id": 2}}})");
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "sh_magazine_studio");
  Tap("npc/138");
  if (!CanTap("准备好了，去换衣")) Tap("BtnChatBg");
  Tap("准备好了，去换衣");
  EXPECT_THAT(Screen(), HasSubstr("先去找主编听听这期的拍摄要求，换好衣服再来找我吧。"));
  EXPECT_TRUE(CanTap("知道了"));
  EXPECT_FALSE(IsOpen(UI_AVATAR));
}

// A tip is shown free with the VIP right, and bought otherwise: the advanced one for cash, the super one for diamonds.
// A purchase that fails leaves the tip menu; each label names the lowest VIP level that reads it free.
TEST_F(Shoot, TheDirectorsTipsAreFreeWithTheRightOrBought) {
  constexpr char ADVANCED[] = "高级提示（会员2免费）";
  constexpr char SUPER[] = "超级提示（会员6免费）";
  Enter(AfterSeaside(3, R"("base": {"money1": 0}, )") + "}}");
  Tap("npc/138");
  Tap("形象总监的提示");
  EXPECT_THAT(Screen(), HasSubstr("免费提示人人可看；高级提示和超级提示说得更细，会员还能免费查看。"));
  EXPECT_THAT(Screen(), HasSubstr(SUPER));
  Tap(ADVANCED);
  EXPECT_EQ(CloseBox(), "您的现金不足，无法完成本次支付！");
  EXPECT_TRUE(CanTap("免费提示")) << Screen();
  Tap(SUPER);
  EXPECT_THAT(Screen(), HasSubstr("海风度假裙、绑带凉鞋和草编帽。"));
  EXPECT_TRUE(core().Get<core::Me>().GetEstimateHistory(SEASIDE)->bMostTips);
  Logout();

  Enter(AfterSeaside(3, R"("base": {"recharge": 300}, )") + "}}");
  ui().CloseOtherWindow();
  const size_t bought = Sent("buy_estimate_tip").size();
  Tap("npc/138");
  Tap("形象总监的提示");
  Tap(ADVANCED);
  EXPECT_THAT(Screen(), HasSubstr("一条度假裙，再加一顶帽子。"));
  EXPECT_EQ(Sent("buy_estimate_tip").size(), bought);
  EXPECT_FALSE(core().Get<core::Me>().GetEstimateHistory(SEASIDE)->bMoreTips);
}

// Where no VIP level reads a tip free, its label names a level that none reaches.
TEST_F(Shoot, ATipThatNoVipLevelReadsFreeNamesALevelOutOfReach) {
  constexpr char LEVELS[] = "/common/activity/vip_level.csv";
  const std::string text = files.GetSetting(LEVELS).value();
  std::vector<std::string> lines;
  for (const std::string_view line : Split(text, '\n')) lines.emplace_back(line);
  std::vector<std::string> head;
  for (const std::string_view cell : Split(lines.at(0), ',')) head.emplace_back(cell);
  const int advanced = PositionOf(head, std::string("open_estimate_tips_free")).value() - 1;
  const int super = PositionOf(head, std::string("open_estimate_super_tips_free")).value() - 1;
  for (size_t at = 1; at < lines.size(); ++at) {
    if (lines[at].empty()) continue;
    std::vector<std::string> row;
    for (const std::string_view cell : Split(lines[at], ',')) row.emplace_back(cell);
    row.at(advanced) = row.at(super) = "";
    lines[at] = Join(row, ",");
  }
  files.Override(LEVELS, Join(lines, "\n"));
  Enter(AfterSeaside(3) + "}}");
  Tap("npc/138");
  Tap("形象总监的提示");
  EXPECT_THAT(Screen(), HasSubstr("高级提示（会员10000免费）"));
  EXPECT_THAT(Screen(), HasSubstr("超级提示（会员10000免费）"));
}

// A free new try books the last theme as briefed, so the wardrobe opens at once; a paid one asks for the diamonds
// first, and cancelling books nothing.
TEST_F(Shoot, TheDirectorBooksTheLastThemeAgain) {
  Enter(AfterSeaside(3) + "}}");
  Tap("npc/138");
  Tap("再拍摄一次");
  ASSERT_TRUE(Booked());
  EXPECT_EQ(Booked()->nId, SEASIDE);
  EXPECT_TRUE(Booked()->bTips);
  EXPECT_TRUE(game().Get<Estimate>().GetAgainFlag());
  Tap("npc/138");
  Tap("准备好了，去换衣");
  EXPECT_TRUE(IsOpen(UI_AVATAR));
  ui().CloseWindow(UI_AVATAR);
  Logout();

  Enter(AfterSeaside(3) + R"(, "count": 5, "time": {"week": 2922, "msec": 266400000}}})");
  Tap("npc/138");
  if (!CanTap("再拍摄一次")) Tap("BtnChatBg");
  Tap("再拍摄一次");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "杂志拍摄");
  EXPECT_EQ(BoxText(), Text("你确定花费", core::ESTIMATE_DEPOSIT, "钻石拍摄杂志封面吗？"));
  Tap("取消");
  EXPECT_FALSE(Booked());
  EXPECT_FALSE(core().Get<core::Me>().IsEstimateDeposit());
}

TEST_F(Shoot, AManOnlyHearsFarewell) {
  Enter(R"({"sex": 2})");
  Tap("npc/7");
  EXPECT_EQ(TextOf(UI_CHAT, "TxtChat"), "下次再来看看吧，再见！");
  EXPECT_THAT(Screen(), HasSubstr("再见"));
  EXPECT_THAT(Screen(), Not(HasSubstr("拍摄杂志封面")));
}

// The director shows the shoot's bubble each time the player comes into the studio, not only the first.
TEST_F(Shoot, TheDirectorShowsTheShootsBubbleOnEachVisit) {
  constexpr int DIRECTOR = 138;
  const auto bubble = [this]() -> std::optional<std::string> {
    const auto& thing = host.scenes.things.at(game().Get<Scene>().GetNpc(DIRECTOR)->figure());
    return thing.bubbleVisible ? thing.bubble : std::nullopt;
  };
  Enter();
  ASSERT_TRUE(game().Get<Estimate>().OrderEstimate(CAMPUS));
  Settle();
  CloseBox();
  Tap("npc/7");
  Tap("知道了");
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    Wait({.seconds = 1});
    Tap("door/sh_magazine_studio");
    Wait({.seconds = 5});
    ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "sh_magazine_studio") << Screen();
    EXPECT_EQ(bubble(), "image/scene/obj/img_npctask_green");
    Tap("door/sh_magazine");
    Wait({.seconds = 5});
    ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "sh_magazine") << Screen();
  }
}

// Until a shoot is booked the studio is locked and the manager's bubble asks for a talk; then it turns green at the
// next refresh, with no new visit.
TEST_F(Shoot, TheManagersBubbleTurnsGreenOnceAShootIsBooked) {
  const auto bubble = [this]() -> std::optional<std::string> {
    const auto& thing = host.scenes.things.at(game().Get<Scene>().GetNpc(7)->figure());
    return thing.bubbleVisible ? thing.bubble : std::nullopt;
  };
  Enter();
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "sh_magazine");
  EXPECT_EQ(bubble(), "image/scene/obj/chatpop");
  EXPECT_FALSE(CanTap("door/sh_magazine_studio")) << "the studio stays locked until a shoot is booked";
  ASSERT_TRUE(game().Get<Estimate>().OrderEstimate(CAMPUS));
  Settle();
  CloseBox();
  Wait({.seconds = 1});
  EXPECT_EQ(bubble(), "image/scene/obj/img_npctask_green");
}

// Between talks the manager's bubble says one of her thirteen lines on fashion.
TEST_F(Shoot, TheManagersBubbleSpeaksOfFashion) {
  Enter();
  EXPECT_EQ(game().Get<Scene>().GetNpc(7)->GetNpcChatList(),
            (std::vector<std::string>{"时尚是一种态度。", "少即是多。", "配饰决定整体的格调。", "颜色不要超过三种。",
                                      "好的鞋子带你去好地方。", "自信是最好的妆容。", "经典永远不会过时。",
                                      "混搭也要有主线。", "细节见品味。", "合身比名牌更重要。", "每季都要有一件亮色。",
                                      "别忘了看天气穿衣。", "镜头会放大每一个细节。"}));
}

// The stars come one by one; two kinds of reward take the two-row controls, cash first.
TEST_F(Shoot, TheResultShowsItsStarsThenTheRewards) {
  Enter();
  bool ended = false;
  Open(UI_ESTIMATE, {.tbReward = {.nStar = 1, .nMoney1 = 300, .nFame = 25, .nAdviserReward = 0.1},
                     .fnCallback = [&ended] { ended = true; }});
  Wait({.seconds = 2});
  EXPECT_TRUE(At(UI_ESTIMATE, "ImgStar1").IsVisible());
  EXPECT_FALSE(At(UI_ESTIMATE, "ImgStar2").IsVisible());
  EXPECT_EQ(TextOf(UI_ESTIMATE, "TxtTwoReward1"), "300");
  EXPECT_THAT(TextOf(UI_ESTIMATE, "TxtTwoReward2"), HasSubstr("+3"));
  EXPECT_EQ(TextOf(UI_ESTIMATE, "TxtAdviserReward"), "10%");
  EXPECT_FALSE(At(UI_ESTIMATE, "TxtTips").IsVisible());
  Tap("BtnOk");
  EXPECT_TRUE(ended);
  // 25 and the bonus of 3, in piles.
  EXPECT_THAT(Screen(), HasSubstr("+20名望 <fame2>"));
  EXPECT_THAT(Screen(), HasSubstr("+3名望 <fame1>"));
}

// Each star chimes as it lands, and the victory sounds once, after the last.
TEST_F(Shoot, EachStarChimesAsItLandsAndTheVictoryFollowsTheLast) {
  constexpr char STAR[] = "audio/sound/sound_reward_star";
  constexpr char VICTORY[] = "audio/sound/sound_victory";
  Enter();
  const size_t before = host.sound.effects.size();
  Open(UI_ESTIMATE, {.tbReward = {.nStar = 3, .nMoney1 = 300}});
  Wait({.seconds = 10});
  std::vector<std::string> played;
  for (size_t i = before; i < host.sound.effects.size(); ++i) {
    if (host.sound.effects[i] == STAR || host.sound.effects[i] == VICTORY) played.push_back(host.sound.effects[i]);
  }
  EXPECT_EQ(played, (std::vector<std::string>{STAR, STAR, STAR, VICTORY}));
}

// The director's mood follows the stars; one kind of reward takes the middle of the three rows and three kinds all
// three, while four leave every row and the first-clear note empty; diamonds come with the note of a first rating.
// Star 3 flies both ways, star 2 only left, star 4 only right.
TEST_F(Shoot, TheResultShowsTheMoodTheRowsAndTheNoteByTheReward) {
  const struct {
    core::EstimateReward reward;
    const char* mood;
    std::vector<std::pair<const char*, const char*>> rows;  // the text control and its icon
    std::string note;
  } cases[] = {
      {{.nStar = 3, .nFame = 20}, "role_normal", {{"TxtThreeReward2", "fame"}}, ""},
      {{.nStar = 5, .nMoney1 = 300, .nMoney2 = 10, .nFame = 20},
       "role_happy",
       {{"TxtThreeReward1", "money1"}, {"TxtThreeReward2", "money2"}, {"TxtThreeReward3", "fame"}},
       "（首次获得5星评价，获得额外钻石奖励）"},
      {{.nStar = 2, .nEnergy = 2, .nMoney1 = 300, .nMoney2 = 10, .nFame = 20}, "role_unhappy", {}, ""},
      {{.nStar = 4, .nEnergy = 2, .nMoney1 = 300},
       "role_normal",
       {{"TxtTwoReward1", "money1"}, {"TxtTwoReward2", "energy"}},
       ""},
      {{.nStar = 4, .nMoney2 = 1},
       "role_normal",
       {{"TxtThreeReward2", "money2"}},
       "（首次获得4星评价，获得额外钻石奖励）"},
  };
  const auto amount = [](const core::EstimateReward& reward, std::string_view icon) {
    return icon == "money1"   ? reward.nMoney1
           : icon == "money2" ? reward.nMoney2
           : icon == "fame"   ? reward.nFame
                              : reward.nEnergy;
  };
  Enter();
  for (const auto& [reward, mood, rows, note] : cases) {
    host.scenes.rewards.clear();
    Open(UI_ESTIMATE, {.tbReward = reward});
    EXPECT_EQ(TextOf(UI_ESTIMATE, "ImgDirector"), Text("image/ui/estimate/", mood));
    Wait({.seconds = 4});
    ASSERT_TRUE(At(UI_ESTIMATE, "BtnOk").IsVisible()) << reward.nStar;
    EXPECT_TRUE(At(UI_ESTIMATE, "TxtEstimate").IsVisible());
    for (const char* row :
         {"TxtTwoReward1", "TxtTwoReward2", "TxtThreeReward1", "TxtThreeReward2", "TxtThreeReward3"}) {
      const auto filled = std::ranges::find(rows, std::string_view(row), [](const auto& pair) { return pair.first; });
      EXPECT_EQ(At(UI_ESTIMATE, row).IsVisible(), filled != rows.end()) << reward.nStar << row;
      if (filled == rows.end()) continue;
      const std::string icon = std::string(row).replace(0, 3, "Img");
      EXPECT_EQ(TextOf(UI_ESTIMATE, icon), Text("image/ui/player/", filled->second, "_size_2")) << row;
      EXPECT_EQ(TextOf(UI_ESTIMATE, row), Text(amount(reward, filled->second))) << row;
    }
    EXPECT_EQ(At(UI_ESTIMATE, "TxtTips").IsVisible(), !note.empty()) << reward.nStar;
    if (!note.empty()) EXPECT_EQ(TextOf(UI_ESTIMATE, "TxtTips"), note);
    for (int star = 1; star <= reward.nStar; ++star) {
      EXPECT_EQ(At(UI_ESTIMATE, Text("ImgLeftAnimStar", star)).IsVisible(), star <= 3) << star;
      EXPECT_EQ(At(UI_ESTIMATE, Text("ImgRightAnimStar", star)).IsVisible(), star >= 3) << star;
    }
    Tap("BtnOk");
    ASSERT_FALSE(IsOpen(UI_ESTIMATE));
    // Closed, it leaves each reward on the ground, by its kind.
    std::map<int, Number> dropped;
    for (const auto& [number, drop] : host.scenes.rewards) {
      dropped[static_cast<int>(*drop.data["type"].AsNumber())] += *drop.data["info"].AsNumber();
    }
    std::map<int, Number> given;
    for (const auto& [type, amount] :
         {std::pair{core::PLAYER_DROP_MONEY1, reward.nMoney1}, std::pair{core::PLAYER_DROP_MONEY2, reward.nMoney2},
          std::pair{core::PLAYER_DROP_FAME, reward.nFame}, std::pair{core::PLAYER_DROP_ENERGY, reward.nEnergy}}) {
      if (amount > 0) given[type] = amount;
    }
    EXPECT_EQ(dropped, given) << reward.nStar;
  }
}

// The free shoot again lets its player skip the briefing that she heard before; the next role on the device has heard
// none of hers.
TEST_F(Shoot, AShootAgainLeavesNoWayPastTheBriefingForTheNextRole) {
  Enter(R"({"scene": "sh_magazine_studio", "estimate": {"current": {"id": 1}}})");
  game().Get<Estimate>().SetAgainFlag(true);
  Logout();
  Enter(R"({"scene": "sh_magazine_studio", "estimate": {"current": {"id": 1}}})");
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "sh_magazine_studio") << Screen();
  Tap("npc/138");
  Tap("准备好了，去换衣");
  EXPECT_FALSE(IsOpen(UI_AVATAR));
  EXPECT_THAT(Screen(), HasSubstr("先去找主编听听这期的拍摄要求"));
}

}  // namespace
}  // namespace perlan::client
