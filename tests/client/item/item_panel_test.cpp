#include "client/item/item.h"
#include "client/item/windows.h"
#include "core/item/settings.h"
#include "core/me/me.h"
#include "support/client/journey.h"
#include "support/client/probe.h"

namespace perlan::client {
namespace {

constexpr char KINDS[] = R"({"item": {"inventory": [
  {"id": 1, "count": 12}, {"id": 2, "count": 5}, {"id": 4, "count": 3}, {"id": 6, "count": 2}, {"id": 101, "count": 1},
  {"id": 201, "count": 1}, {"id": 251, "count": 2}, {"id": 302, "count": 1}, {"id": 701, "count": 1},
  {"id": 801, "count": 1}, {"id": 6201, "count": 4}, {"id": 6221, "count": 6}, {"id": 6241, "count": 7}]}})";

class ItemPanel : public Journey {
 protected:
  // Opens the backpack on the item, with its detail closed again.
  void Show(int item) {
    Open(UI_ITEM, {.nSelectedItem = item});
    if (IsOpen(UI_ITEM_DETAIL)) ui().CloseWindow(UI_ITEM_DETAIL);
    Settle();
  }
  bool Shown(std::string_view control) const { return At(UI_ITEM, control).IsVisible(); }
};

// The panel of each kind of item: its icon, its name, count and description, its price or the hint that it can't be
// sold, and the function button of its kind.
TEST_F(ItemPanel, EachKindShowsItsIconPriceAndFunction) {
  Login(RichSave(KINDS));
  const struct {
    int item;
    const char* name;
    const char* count;
    const char* priceIcon;  // empty: not sellable
    const char* price;
    const char* function;  // empty: the button is hidden
  } cases[] = {
      {1, "棉布", "拥有12件", "image/ui/player/money1_size_1", "10", "送给朋友"},
      {2, "丝绸", "拥有5件", "image/ui/player/money1_size_1", "10", "获取途径"},
      {4, "金线", "拥有3件", "image/ui/player/money2_size_1", "3", "获取途径"},
      {6, "设计师徽章", "拥有2件", "", "", "获取途径"},
      {101, "喇叭", "拥有1件", "", "", "获取途径"},
      {201, "云锦华服设计图", "拥有1件", "image/ui/player/money1_size_1", "200", ""},
      {251, "手工巧克力", "拥有2件", "", "", "详情"},
      {302, "提神咖啡", "拥有1件", "", "", "使用"},
      {701, "通用快速卡", "拥有1件", "", "", "获取途径"},
      {801, "样品纱裙", "拥有1件", "", "", "裁剪"},
      {6201, "雏菊种子", "拥有4件", "", "", "获取途径"},
      {6221, "雏菊", "拥有6件", "image/ui/player/money1_size_1", "20", "获取途径"},
      {6241, "普通花肥", "拥有7件", "", "", "获取途径"},
  };
  for (const auto& [item, name, count, priceIcon, price, function] : cases) {
    Show(item);
    ASSERT_TRUE(IsOpen(UI_ITEM)) << item;
    ASSERT_EQ(TextOf(UI_ITEM, "TxtName"), name) << item;
    EXPECT_EQ(TextOf(UI_ITEM, "TxtCount"), count) << item;
    EXPECT_EQ(TextOf(UI_ITEM, "TxtDesc"), game().Get<Item>().GetItemSetting(item)->desc) << item;
    const bool duplicate = item == 801;
    EXPECT_EQ(Shown("AvtIcon"), duplicate) << item;
    EXPECT_EQ(Shown("TxtCostumeItemTips"), duplicate) << item;
    EXPECT_EQ(Shown("ImgIcon"), !duplicate) << item;
    if (!duplicate) EXPECT_EQ(TextOf(UI_ITEM, "ImgIcon"), Text("image/ui/item/item_", item, "_size_2")) << item;
    const bool sellable = *priceIcon != '\0';
    EXPECT_EQ(Shown("TxtSellHint"), !sellable) << item;
    EXPECT_EQ(Shown("ImgPriceType"), sellable) << item;
    EXPECT_EQ(Shown("TxtPrice"), sellable) << item;
    EXPECT_EQ(At(UI_ITEM, "BtnSale").IsEnabled(), sellable) << item;
    if (sellable) {
      EXPECT_EQ(TextOf(UI_ITEM, "ImgPriceType"), priceIcon) << item;
      EXPECT_EQ(TextOf(UI_ITEM, "TxtPrice"), price) << item;
    }
    const bool design = *function == '\0';
    EXPECT_EQ(Shown("BtnFunc"), !design) << item;
    if (!design) EXPECT_EQ(TextOf(UI_ITEM, "BtnFunc"), function) << item;
    EXPECT_EQ(Shown("PnlDrawing"), design) << item;
    EXPECT_FALSE(Shown("PnlCondition")) << item;
  }
}

// A key lists its conditions from the first row in their order, each only when it asks more than the lowest step:
// the level, the fame rank and the favour of a star, in hearts, which are favour levels less one.
TEST_F(ItemPanel, AKeyListsEachConditionAboveTheLowestStepInItsOrder) {
  files.Override("/common/item/quest_key.csv",
                 "id,type,name,desc,pic,level,sell1,sell2,buy1,buy2,sellable,buyable,unique,property,req_lv,req_rank,"
                 "req_star_id,req_star_favor\n"
                 "9301,5,星光邀请函,打开它，会有故事发生。,item_401,3,,,,,,,1,key_9301,99,2,1,3\n"
                 "9302,5,旧信封,里面夹着一张老照片。,item_401,1,,,,,,,1,key_9302,1,1,1,1\n"
                 "9303,5,花笺,写着一行小字。,item_401,1,,,,,,,1,key_9303,,,1,2\n"
                 "9304,5,信笺,写着两行小字。,item_401,1,,,,,,,1,key_9304,,2,,\n");
  Login(PastGuideSave(R"({"item": {"inventory": [{"id": 9301, "count": 1}, {"id": 9302, "count": 1},
                          {"id": 9303, "count": 1}, {"id": 9304, "count": 1}]},
                          "star": {"list": [{"id": 1, "favor": 10, "favor_lv": 2}]}})"));
  const int level = base().nLevel;
  ASSERT_LT(level, 99);
  ASSERT_EQ(base().nRank, 1);
  using Row = std::tuple<std::string, std::string, std::string>;  // the condition, its value and the value's colour
  const struct {
    int key;
    std::vector<Row> rows;
    bool usable;
  } cases[] = {
      {9301,
       {{"角色等级达到99级", Text(level, "/99"), "#F8405F"},
        {"角色声望达到龙套演员", "0/1", "#F8405F"},
        {"与顾言舟好感度达到2心", "1/2", "#F8405F"}},
       false},
      {9302, {}, true},
      {9303, {{"与顾言舟好感度达到1心", "1/1", "#00FF00"}}, true},
      {9304, {{"角色声望达到龙套演员", "0/1", "#F8405F"}}, false},
  };
  for (const auto& [key, rows, usable] : cases) {
    Show(key);
    ASSERT_TRUE(Shown("PnlCondition")) << key;
    EXPECT_EQ(Shown("TxtConditionTitle"), !rows.empty()) << key;
    for (int i = 1; i <= 3; ++i) {
      const Row* row = i <= Count(rows) ? &rows[i - 1] : nullptr;
      EXPECT_EQ(Shown(Text("TxtCondition", i)), row != nullptr) << key << " row " << i;
      EXPECT_EQ(Shown(Text("TxtConditionValue", i)), row != nullptr) << key << " row " << i;
      if (!row) continue;
      EXPECT_EQ(TextOf(UI_ITEM, Text("TxtCondition", i)), std::get<0>(*row)) << key;
      EXPECT_EQ(TextOf(UI_ITEM, Text("TxtConditionValue", i)), std::get<1>(*row)) << key;
      EXPECT_EQ(At(UI_ITEM, Text("TxtConditionValue", i)).Colour(), std::get<2>(*row)) << key;
    }
    EXPECT_EQ(TextOf(UI_ITEM, "BtnFunc"), "使用") << key;
    EXPECT_EQ(At(UI_ITEM, "BtnFunc").IsEnabled(), usable) << key;
  }
}

// A design map names where its designer stands and who she is, and lists its materials with the held and the needed
// counts, red while too few are held; its sell button takes the place of the hidden function button.
TEST_F(ItemPanel, ADesignMapShowsItsDesignerAndItsMaterials) {
  Login(
      RichSave(R"({"item": {"inventory": [{"id": 201, "count": 1}, {"id": 1, "count": 3}, {"id": 2, "count": 2}]}})"));
  Show(201);
  ASSERT_TRUE(Shown("PnlDrawing"));
  EXPECT_FALSE(Shown("BtnFunc"));
  EXPECT_EQ(At(UI_ITEM, "BtnSale").GetPosition(), At(UI_ITEM, "BtnFunc").GetPosition());
  EXPECT_EQ(
      At(UI_ITEM, "TxtDrawingNpc").Runs(),
      (std::vector<host::TextRun>{{"到上海的"}, {"精品店", "#F456A4"}, {"找"}, {"店员小艾", "#55AD31"}, {"制作"}}));
  const std::tuple<const char*, const char*, const char*> rows[] = {
      {"棉布", "3/4", "#F8405F"}, {"丝绸", "2/2", "#55AD31"}, {"金线", "0/1", "#F8405F"}};
  for (int i = 1; i <= 4; ++i) {
    const bool listed = i <= 3;
    EXPECT_EQ(Shown(Text("TxtStuff", i)), listed) << i;
    if (!listed) continue;
    const auto& [name, count, colour] = rows[i - 1];
    EXPECT_EQ(TextOf(UI_ITEM, Text("TxtStuff", i)), name);
    EXPECT_EQ(TextOf(UI_ITEM, Text("TxtStuffCount", i)), count);
    EXPECT_EQ(At(UI_ITEM, Text("TxtStuffCount", i)).Colour(), colour) << i;
  }

  // A plain stuff after the map has its function button back, in its own place.
  const host::Point sale = At(UI_ITEM, "BtnSale").GetPosition();
  Show(1);
  EXPECT_TRUE(Shown("BtnFunc"));
  EXPECT_FALSE(Shown("PnlDrawing"));
  EXPECT_NE(At(UI_ITEM, "BtnSale").GetPosition(), sale);
}

class SourcesOf final : public Window {
 public:
  using Window::Window;

  void OnOpen(const ItemDetailArgs& args) { opened.emplace_back(args.nItemId, args.fnCallback); }

  static inline std::vector<std::pair<int, Callback>> opened;
};

// Back from where a design map's material is found, the backpack stands on the map again with that material's sources
// open; back from there once more, it stands on the material itself.
TEST_F(ItemPanel, BackFromAMaterialsSourceTheMapThenTheMaterialIsSelected) {
  Login(
      RichSave(R"({"item": {"inventory": [{"id": 201, "count": 1}, {"id": 1, "count": 3}, {"id": 2, "count": 2}]}})"));
  Replace<SourcesOf>(host, UI_ITEM_DETAIL);
  SourcesOf::opened.clear();
  Show(201);
  ASSERT_TRUE(SourcesOf::opened.empty()) << "a map alone opens no sources";
  Tap("BtnGoto1");
  const auto back = [this] {
    ASSERT_FALSE(SourcesOf::opened.empty());
    const auto [item, callback] = SourcesOf::opened.back();
    EXPECT_EQ(item, 1);
    SourcesOf::opened.clear();
    ui().CloseWindow(UI_ITEM_DETAIL);
    ui().CloseWindow(UI_ITEM);
    Settle();
    ASSERT_TRUE(callback);
    callback();
    Settle();
  };
  back();
  EXPECT_EQ(TextOf(UI_ITEM, "TxtName"), "云锦华服设计图");
  back();
  EXPECT_EQ(TextOf(UI_ITEM, "TxtName"), "棉布");
  back();
  EXPECT_EQ(TextOf(UI_ITEM, "TxtName"), "棉布") << "a plain item stays selected";
  ASSERT_EQ(SourcesOf::opened.size(), 1u);
  EXPECT_EQ(SourcesOf::opened[0].first, 1);
}

}  // namespace
}  // namespace perlan::client
