#include "core/shared/goods.h"

#include "core/me/news.h"
#include "core/news/record.h"
#include "support/rules/checks.h"
#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

using testing::ElementsAre;

constexpr int PAID_DRESS = 310004;          // 40 diamonds, 20 fame
constexpr int PAID_STAR_COAT = 545002;      // 30 diamonds, 60 fame
constexpr int CHEAP_STAR_SWEATER = 510003;  // for cash, 8 fame
constexpr int DRINK = 301;

// Goods are named by the first of their four keys that a record holds, and a record that names none is refused.
TEST(GoodsReadingTest, TheFirstKeyNamesTheGoods) {
  const std::pair<const char*, Goods> named[] = {
      {R"({"costume_id": 5, "item_id": 6})", {GoodsKind::Costume, 5}},
      {R"({"item_id": 6, "star_costume_id": 7})", {GoodsKind::Item, 6}},
      {R"({"star_costume_id": 7, "baby_costume_id": 8})", {GoodsKind::StarCostume, 7}},
      {R"({"baby_costume_id": 8})", {GoodsKind::BabyCostume, 8}},
  };
  for (const auto& [row, goods] : named) EXPECT_EQ(Decode<Goods>(Json(row)), goods) << row;
  EXPECT_EQ(test::RowError<Goods>(Json(R"({"item_count": 1})")), "row: costume_id: no goods are named");
}

using GoodsNewsTest = RulesTest;

// Goods given with news make the news of a costume that cost diamonds, each from its own catalogue; a costume for cash
// gives its fame at once, and an item neither.
TEST_F(GoodsNewsTest, ACostumeMakesNewsFromItsOwnCatalogue) {
  Login();
  const Number fame = base().nFame;
  OnBoth([](Core& side) {
    GrantGoodsWithNews(side, {GoodsKind::Costume, PAID_DRESS});
    GrantGoodsWithNews(side, {GoodsKind::StarCostume, PAID_STAR_COAT});
    GrantGoodsWithNews(side, {GoodsKind::StarCostume, CHEAP_STAR_SWEATER});
    GrantGoodsWithNews(side, {GoodsKind::Item, DRINK});
  });
  std::vector<std::tuple<NewsType, int, bool, bool, std::optional<Number>>> news;
  for (const auto& [index, record] : core.Get<Me>().GetNews()) {
    news.emplace_back(record.nType, record.nCostumeId, record.bIsBabyCostume, record.bIsStarCostume, record.nFame);
  }
  EXPECT_THAT(news, ElementsAre(std::tuple(NEWS_COSTUME, PAID_DRESS, false, false, 20),
                                std::tuple(NEWS_COSTUME, PAID_STAR_COAT, false, true, 60)));
  EXPECT_EQ(base().nFame, fame + 8);
  EXPECT_TRUE(core.Get<Me>().GetCostumeStatus(PAID_DRESS));
  EXPECT_TRUE(core.Get<Me>().GetStarCostumeStatus(PAID_STAR_COAT));
}

}  // namespace
}  // namespace perlan::core
