// The currencies that a recruitment reward row shows, down to a single one of each.
#include "client/item/item.h"
#include "client/recruit/windows.h"
#include "standin/host/control.h"
#include "standin/server/lobby.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

using RecruitRewardAmounts = Journey;

constexpr int ICON_1 = 11;
constexpr int AMOUNT_1 = 14;

// Each row grants one of some currencies and no item: every one of them shows, bound diamonds, energy and cash in
// that order, as a group centred on the cell.
TEST_F(RecruitRewardAmounts, ASingleOneOfEachCurrencyShows) {
  files.AppendTo("/common/recruit/recruit_reward.csv",
                 "4,一点心意,1,10,1,1,1,,,,1名后辈达到10级\n"
                 "5,一点体力,1,10,,,1,,,,1名后辈达到10级\n"
                 "6,一点钻石,1,10,,1,,,,,1名后辈达到10级\n"
                 "7,一点现金,1,10,1,,,,,,1名后辈达到10级\n");
  host.lobby().store.WriteJson("server/recruit.json",
                               Json(R"({"recruiter": {"200002": "001001", "200003": "001001"}})"));
  Login(PastGuideSave());
  ui().CloseOtherWindow();
  Open(UI_RECRUIT_REWARD);
  const standin::Control& rows = At(UI_RECRUIT_REWARD, "TbvBase");
  const struct {
    int row;
    std::vector<std::string> icons;
  } cases[] = {
      {3, {"image/ui/player/money2_size_2", "image/ui/player/energy_size_2", "image/ui/player/money1_size_2"}},
      {4, {"image/ui/player/energy_size_2"}},
      {5, {"image/ui/player/money2_size_2"}},
      {6, {"image/ui/player/money1_size_2"}},
  };
  for (const auto& [row, icons] : cases) {
    SCOPED_TRACE(row);
    for (int i = 0; i < 3; ++i) {
      const bool shown = i < Count(icons);
      EXPECT_EQ(rows.Layer(row, ICON_1 + i).Picture(), shown ? icons[i] : "") << i;
      EXPECT_EQ(rows.Layer(row, AMOUNT_1 + i).Words(), shown ? "1" : "") << i;
    }
    const int last = Count(icons) - 1;
    EXPECT_DOUBLE_EQ(rows.Layer(row, ICON_1).placement.x + rows.Layer(row, AMOUNT_1 + last).placement.x, 1)
        << "centred";
    EXPECT_FALSE(rows.Layer(row, 7).object) << "no item";
  }
}

// Three currencies stand a quarter of the cell apart around its middle, each icon just left of its amount; an item
// shows alone, its icon at six tenths of its size.
TEST_F(RecruitRewardAmounts, TheCurrenciesStandAQuarterApartAndAnItemAlone) {
  files.AppendTo("/common/recruit/recruit_reward.csv", "4,一点心意,1,10,1,1,1,,,,1名后辈达到10级\n");
  host.lobby().store.WriteJson("server/recruit.json",
                               Json(R"({"recruiter": {"200002": "001001", "200003": "001001"}})"));
  Login(PastGuideSave());
  ui().CloseOtherWindow();
  Open(UI_RECRUIT_REWARD);
  const standin::Control& rows = At(UI_RECRUIT_REWARD, "TbvBase");
  const Number middles[] = {0.25, 0.5, 0.75};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const host::Placement icon = rows.Layer(3, ICON_1 + i).placement;
    const host::Placement amount = rows.Layer(3, AMOUNT_1 + i).placement;
    EXPECT_DOUBLE_EQ(icon.x, middles[i] - 0.05);
    EXPECT_DOUBLE_EQ(amount.x, middles[i] + 0.05);
    EXPECT_DOUBLE_EQ(icon.y, 0.3);
    EXPECT_DOUBLE_EQ(amount.y, 0.3);
  }
  EXPECT_EQ(rows.Layer(1, 8).Picture(), game().Get<Item>().GetItemIcon(701, 2));
  EXPECT_DOUBLE_EQ(rows.Layer(1, 8).placement.scale, 0.6);
}

}  // namespace
}  // namespace perlan::client
