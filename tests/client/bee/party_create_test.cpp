// The create party window: what the chosen type shows, and the refusals before the request, in their order.
#include "client/bee/bee.h"
#include "client/bee/windows.h"
#include "client/scene/scene.h"
#include "client/ui/windows.h"
#include "party_support.h"
#include "support/client/cell_parts.h"
#include "support/client/journey.h"
#include "support/rules/samples.h"

namespace perlan::client {
namespace {

using testing::ElementsAre;
using Said = std::pair<std::string, std::string>;  // a box's title and text

class PartyCreate : public Journey {
 protected:
  PartyCreate() : Journey({.now = party::WEDNESDAY}) {}

  void Enter(const Value& save) {
    Login(save);
    ui().CloseOtherWindow();
    Open(UI_BEE_CREATE, 0);
  }

  // The title and the text of the box that the start button brings.
  Said Refusal() {
    Tap("BtnStart");
    const std::string title = IsOpen(UI_MSGBOX) ? TextOf(UI_MSGBOX, "TxtTitle") : "";
    return {title, CloseBox()};
  }
};

// On the create screen a touched scene shows its picture and its frame, the first as well as the others.
TEST_F(PartyCreate, EachTouchedSceneShowsItsPicture) {
  files.AppendTo("/common/bee/bee_scene.csv",
                 "airplane_home,party_villa_hold,desc,image/ui/party/scene_2_icon,image/ui/party/scene_2\n");
  Enter(party::HostSave());
  const auto frames = [this] {
    const standin::Control& list = At(UI_BEE_CREATE, "TbvList");
    return std::vector{CellParts(list, 0).at(0), CellParts(list, 1).at(0)};
  };
  const std::string on = "image/ui/common/frame_size_21_sl_9sprite", off = "image/ui/common/frame_size_21_9sprite";
  EXPECT_EQ(TextOf(UI_BEE_CREATE, "ImgSceneBg"), "image/ui/party/scene_1");
  EXPECT_EQ(frames(), (std::vector{on, off}));
  Tap("TbvList/1");
  EXPECT_EQ(TextOf(UI_BEE_CREATE, "ImgSceneBg"), "image/ui/party/scene_2");
  EXPECT_EQ(frames(), (std::vector{off, on}));
  Tap("TbvList/0");
  EXPECT_EQ(TextOf(UI_BEE_CREATE, "ImgSceneBg"), "image/ui/party/scene_1");
  EXPECT_EQ(frames(), (std::vector{on, off}));
}

// A type that costs any cash at all, a single coin too, is priced in cash; one without, in diamonds.
TEST_F(PartyCreate, ATypeOfASingleCoinIsPricedInCash) {
  files.Override("/common/bee/bee_type.csv",
                 "id,cost_money1,cost_money2,need_hot,hold_count,reward_fame,icon,icon_hl\n"
                 "1,1,,,6,,image/ui/party/type_1,\n2,0,1,,10,50,image/ui/party/type_2,image/ui/party/type_2_hl\n");
  Enter(party::HostSave());
  Tap("BtnFuncOpen");
  Tap("BtnSelect1");
  EXPECT_EQ(TextOf(UI_BEE_CREATE, "TxtCost"), "1");
  EXPECT_THAT(TextOf(UI_BEE_CREATE, "ImgCost"), testing::HasSubstr("money1_size_1"));
  Tap("BtnSelect2");
  EXPECT_EQ(TextOf(UI_BEE_CREATE, "TxtCost"), "1");
  EXPECT_THAT(TextOf(UI_BEE_CREATE, "ImgCost"), testing::HasSubstr("money2_size_1"));
}

// A type priced in both moneys shows its cash alone, and still needs the diamonds too.
TEST_F(PartyCreate, ATypeOfBothMoneysShowsItsCashAndNeedsBoth) {
  files.Override("/common/bee/bee_type.csv",
                 "id,cost_money1,cost_money2,need_hot,hold_count,reward_fame,icon,icon_hl\n"
                 "1,100,50,,6,,image/ui/party/type_1,\n");
  Enter(test::Patched(party::HostSave(), Json(R"({"base": {"money1": 100000, "money2": 10, "money3": 0}})")));
  Tap("BtnFuncOpen");
  Tap("BtnSelect1");
  EXPECT_EQ(TextOf(UI_BEE_CREATE, "TxtCost"), "100");
  EXPECT_EQ(TextOf(UI_BEE_CREATE, "ImgCost"), "image/ui/player/money1_size_1");
  Tap("BtnThemeInput");
  Type("星光夜");
  EXPECT_EQ(Refusal().second, "您的钻石不足，无法完成本次支付！");
  EXPECT_EQ(Sent("create_bee").size(), 0u);
  EXPECT_TRUE(IsOpen(UI_BEE_CREATE));
}

// A type is asked for before a theme; a theme of blanks is a theme, and an empty notice gets the host's default.
TEST_F(PartyCreate, ATypeAndAThemeAreNeededAndThePriceIsTheTypes) {
  Enter(party::HostSave());
  EXPECT_EQ(TextOf(UI_BEE_CREATE, "TxtFuncTips"), "点击选择派对类型");
  EXPECT_FALSE(At(UI_BEE_CREATE, "TxtCost").IsVisible());
  EXPECT_FALSE(At(UI_BEE_CREATE, "ImgCost").IsVisible());
  EXPECT_EQ(Refusal(), Said("提示", "请先选择派对类型"));

  Tap("BtnFuncOpen");
  Tap("BtnSelect1");
  EXPECT_EQ(TextOf(UI_BEE_CREATE, "TxtFuncTips"), "最多邀请6位玩家");
  EXPECT_EQ(At(UI_BEE_CREATE, "TxtFuncTips").Runs(),
            (std::vector<host::TextRun>{{"最多邀请"}, {"6", "#FF6600"}, {"位玩家"}}))
      << "the count stands out";
  EXPECT_EQ(TextOf(UI_BEE_CREATE, "TxtCost"), "5000");
  EXPECT_THAT(TextOf(UI_BEE_CREATE, "ImgCost"), testing::HasSubstr("money1_size_1"));
  EXPECT_TRUE(At(UI_BEE_CREATE, "ImgSelected").IsVisible());
  Tap("BtnSelect2");
  EXPECT_EQ(TextOf(UI_BEE_CREATE, "TxtFuncTips"), "最多邀请10位玩家");
  EXPECT_EQ(TextOf(UI_BEE_CREATE, "TxtCost"), "50");
  EXPECT_THAT(TextOf(UI_BEE_CREATE, "ImgCost"), testing::HasSubstr("money2_size_1"));
  // Folded, the list keeps the type and its price, without the mark.
  Tap("BtnFuncClose");
  EXPECT_FALSE(At(UI_BEE_CREATE, "ImgSelected").IsVisible());
  EXPECT_EQ(TextOf(UI_BEE_CREATE, "TxtCost"), "50");
  EXPECT_EQ(Refusal(), Said("提示", "请先填写派对主题"));
  EXPECT_EQ(Sent("create_bee").size(), 0u);

  Tap("BtnThemeInput");
  Type("  ");
  Tap("BtnStart");
  Settle();
  EXPECT_THAT(
      Sent("create_bee"),
      ElementsAre(Json(R"({"scene": "party_villa", "type": 2, "theme": "  ", "notice": "主人很懒，什么都没留下"})")));
  ui().CloseOtherWindow();

  Open(UI_BEE_CREATE, 0);
  EXPECT_EQ(Refusal(), Said("创建派对", "您已经有派对了，无法举办新的派对"));
}

// Each of the six type buttons chooses its own type, the last among them.
TEST_F(PartyCreate, EachOfTheSixTypeButtonsChoosesItsType) {
  files.AppendTo("/common/bee/bee_type.csv",
                 "4,,200,,20,,image/ui/party/type_3,\n5,,250,,25,,image/ui/party/type_3,\n"
                 "6,,300,,30,,image/ui/party/type_3,\n");
  Enter(party::HostSave());
  Tap("BtnFuncOpen");
  for (int type = 1; type <= 6; ++type) {
    SCOPED_TRACE(type);
    Tap(Text("BtnSelect", type));
    const core::BeeTypeSetting* row = core().Get<core::Bee>().GetBeeTypeSetting(type);
    ASSERT_TRUE(row);
    EXPECT_EQ(TextOf(UI_BEE_CREATE, "TxtFuncTips"), Text("最多邀请", row->hold_count, "位玩家"));
  }
  EXPECT_EQ(TextOf(UI_BEE_CREATE, "TxtCost"), "300");
}

// The scene's picture and its framed icon, the type buttons stacked with their pictures, and the rules in full.
TEST_F(PartyCreate, TheWindowShowsItsSceneItsTypesAndItsRules) {
  Enter(party::HostSave());
  EXPECT_EQ(TextOf(UI_BEE_CREATE, "ImgSceneBg"), "image/ui/party/scene_1");
  const standin::Control& scenes = At(UI_BEE_CREATE, "TbvList");
  ASSERT_EQ(scenes.Cells().size(), 1u);
  EXPECT_EQ(scenes.Layer(0, 0).Picture(), "image/ui/common/frame_size_21_sl_9sprite") << "the current scene";
  EXPECT_EQ(scenes.Layer(0, 1).Picture(), "image/ui/party/scene_1_icon");

  // Folded, only the button that unfolds shows.
  EXPECT_TRUE(At(UI_BEE_CREATE, "BtnFuncOpen").IsVisible());
  for (const char* hidden : {"BtnFuncClose", "ImgFuncListBg", "ImgSelected", "BtnSelect1", "BtnSelect3"})
    EXPECT_FALSE(At(UI_BEE_CREATE, hidden).IsVisible()) << hidden;
  Tap("BtnFuncOpen");
  EXPECT_FALSE(At(UI_BEE_CREATE, "BtnFuncOpen").IsVisible());
  EXPECT_TRUE(At(UI_BEE_CREATE, "BtnFuncClose").IsVisible());
  EXPECT_TRUE(At(UI_BEE_CREATE, "ImgFuncListBg").IsVisible());
  EXPECT_FALSE(At(UI_BEE_CREATE, "ImgSelected").IsVisible()) << "no type chosen";
  const Number step = At(UI_BEE_CREATE, "BtnFuncOpen").GetSize().height;
  const Number top = At(UI_BEE_CREATE, "BtnFuncOpen").GetPosition().y;
  // A type without a highlight is pressed and selected in its own picture.
  struct Type {
    const char* button;
    std::string normal, highlight;
  };
  const Type types[] = {{"BtnSelect1", "image/ui/party/type_1", "image/ui/party/type_1"},
                        {"BtnSelect2", "image/ui/party/type_2", "image/ui/party/type_2_hl"},
                        {"BtnSelect3", "image/ui/party/type_3", "image/ui/party/type_3_hl"}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(types[i].button);
    const standin::Control& button = At(UI_BEE_CREATE, types[i].button);
    EXPECT_TRUE(button.IsVisible());
    EXPECT_EQ(button.Images().normal, types[i].normal);
    EXPECT_EQ(button.Images().down, types[i].highlight);
    EXPECT_EQ(button.Images().selected, types[i].highlight);
    EXPECT_DOUBLE_EQ(button.GetPosition().y, top - step * (i + 1));
  }
  EXPECT_FALSE(At(UI_BEE_CREATE, "BtnSelect4").IsVisible()) << "three types";
  EXPECT_DOUBLE_EQ(At(UI_BEE_CREATE, "BtnFuncClose").GetPosition().y, top - step * 4);
  EXPECT_DOUBLE_EQ(At(UI_BEE_CREATE, "ImgFuncListBg").GetSize().height, step * 4);
  Tap("BtnSelect3");
  EXPECT_EQ(TextOf(UI_BEE_CREATE, "TxtFuncTips"), "最多邀请15位玩家");
  EXPECT_EQ(TextOf(UI_BEE_CREATE, "TxtCost"), "150");
  EXPECT_TRUE(At(UI_BEE_CREATE, "TxtCost").IsVisible());
  EXPECT_TRUE(At(UI_BEE_CREATE, "ImgCost").IsVisible());
  EXPECT_EQ(TextOf(UI_BEE_CREATE, "ImgCost"), "image/ui/player/money2_size_1");
  EXPECT_TRUE(At(UI_BEE_CREATE, "ImgSelected").IsVisible());
  EXPECT_DOUBLE_EQ(At(UI_BEE_CREATE, "ImgSelected").GetPosition().y, top - step * 3);
  Tap("BtnSelect1");
  EXPECT_EQ(TextOf(UI_BEE_CREATE, "ImgCost"), "image/ui/player/money1_size_1");

  Tap("BtnGuide");
  ASSERT_TRUE(IsOpen(UI_LESSONRULE));
  EXPECT_EQ(TextOf(UI_LESSONRULE, "TxtTitle"), "派对介绍");
  EXPECT_THAT(
      At(UI_LESSONRULE, "TbvContent").Cells(),
      ElementsAre("每周三、六、日8:00-18:30申请举办派对或者加入其他人举办的派对。晚上19:00-21:"
                  "00派对正式开始。呼唤小伙伴参加哦！",
                  "不同的派对类型决定了该场派对可以参加的最大人数限制。",
                  "通过互动（聊天、送礼、赞美、评语游戏等方式）可以提升派对热力值，根据热力值排名可以获得不同的奖励。",
                  "每个玩家同一时间只能参加一场派对", "派对申请时间结束后无法再更换人选以及退出该场派对。",
                  "（提示：等级达到35级才能举办派对哦）"));
  Tap("UI_LESSONRULE.BtnClose");

  // Closing goes back to the party list, on the page it came from.
  Tap("UI_BEE_CREATE.BtnClose");
  EXPECT_FALSE(IsOpen(UI_BEE_CREATE));
  EXPECT_TRUE(IsOpen(UI_BEE));
}

TEST_F(PartyCreate, ALevelBelowTheLimitIsRefused) {
  Enter(test::Patched(party::HostSave(), Json(R"({"base": {"level": 34, "reward_lv": 34}})")));
  EXPECT_EQ(Refusal(), Said("创建派对", "您的等级未达到35级，还不能创建派对！"));
}

// Without the home the window offers to go and buy it; after the apply window it refuses first for the hour.
TEST_F(PartyCreate, AHomeNotOwnedIsOfferedForSaleAndLateIsTooLate) {
  Enter(test::Patched(party::HostSave(), Json(R"({"home": [{"id": 1}, {"id": 23}]})")));
  Tap("BtnFuncOpen");
  Tap("BtnSelect2");
  Tap("BtnThemeInput");
  Type("星光夜");
  Tap("BtnStart");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "创建派对");
  EXPECT_EQ(BoxText(), "您还没有购买此场景，不能在此场景中举行派对！");
  Tap("去购买");
  Wait({.seconds = 4});
  EXPECT_EQ(game().Get<Scene>().GetCurrentScene(), party::HOME);

  Wait({.seconds = 8 * 3600 + 40 * 60});
  ui().CloseOtherWindow();
  Open(UI_BEE_CREATE, 0);
  EXPECT_EQ(Refusal(), Said("创建派对", "目前不在举办时间内，无法举办派对"));
  EXPECT_EQ(Sent("create_bee").size(), 0u);
}

// The scene browser lets anybody look, and only a player of the party level go.
TEST_F(PartyCreate, TheSceneBrowserTakesOnlyAPlayerOfThePartyLevelToAScene) {
  Login(test::Patched(party::HostSave(), Json(R"({"base": {"level": 34, "reward_lv": 34}})")));
  ui().CloseOtherWindow();
  Open(UI_BEE_SCENE);
  EXPECT_THAT(At(UI_BEE_SCENE, "TbvList").Cells(), ElementsAre("进入"));
  EXPECT_EQ(TextOf(UI_BEE_SCENE, "TxtDesc"), "灯光、舞池和点心都已备好，只等客人到来。");
  Tap("TbvList/0/2");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "派对场景");
  EXPECT_EQ(CloseBox(), "您的等级未达到35级，不能进入派对场景！");
  EXPECT_NE(game().Get<Scene>().GetCurrentScene(), party::HOME);
}

// Each scene's cell holds its icon in a frame; touching one makes it current, with the highlight, the enter button,
// its picture and its words, and entering goes to that scene's home rather than the first one or the venue.
TEST_F(PartyCreate, TouchingASceneMakesItTheOneShownAndEntered) {
  files.AppendTo(
      "/common/bee/bee_scene.csv",
      "airplane_home,party_villa_hold,云端之上的派对。,image/ui/party/scene_2_icon,image/ui/party/scene_2\n");
  Login(party::HostSave());
  ui().CloseOtherWindow();
  Open(UI_BEE_SCENE);
  const auto cells = [this] {
    const standin::Control& list = At(UI_BEE_SCENE, "TbvList");
    return std::vector{CellParts(list, 0), CellParts(list, 1)};
  };
  using Parts = std::map<int, std::string>;
  EXPECT_EQ(TextOf(UI_BEE_SCENE, "ImgSceneBg"), "image/ui/party/scene_1");
  EXPECT_EQ(cells(),
            (std::vector<Parts>{{{0, "image/ui/common/frame_size_21_sl_9sprite"},
                                 {1, "image/ui/party/scene_1_icon"},
                                 {2, "image/ui/common/btn_small_9sprite 进入"}},
                                {{0, "image/ui/common/frame_size_21_9sprite"}, {1, "image/ui/party/scene_2_icon"}}}));

  Tap("TbvList/1");
  EXPECT_EQ(TextOf(UI_BEE_SCENE, "ImgSceneBg"), "image/ui/party/scene_2");
  EXPECT_EQ(TextOf(UI_BEE_SCENE, "TxtDesc"), "云端之上的派对。");
  EXPECT_EQ(cells(),
            (std::vector<Parts>{{{0, "image/ui/common/frame_size_21_9sprite"}, {1, "image/ui/party/scene_1_icon"}},
                                {{0, "image/ui/common/frame_size_21_sl_9sprite"},
                                 {1, "image/ui/party/scene_2_icon"},
                                 {2, "image/ui/common/btn_small_9sprite 进入"}}}));
  Tap("TbvList/1/2");
  Wait({.seconds = 4});
  EXPECT_EQ(game().Get<Scene>().GetCurrentScene(), "airplane_home");
}

}  // namespace
}  // namespace perlan::client
