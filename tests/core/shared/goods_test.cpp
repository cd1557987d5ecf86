#include "core/shared/goods.h"

#include "core/me/news.h"
#include "core/news/record.h"
#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

using testing::ElementsAre;

constexpr int PAID_DRESS = 310004;          // 40 diamonds, 20 fame
constexpr int PAID_STAR_COAT = 545002;      // 30 diamonds, 60 fame
constexpr int CHEAP_STAR_SWEATER = 510003;  // for cash, 8 fame
constexpr int DRINK = 301;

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
  for (const auto& [index, record] : core.me.GetNews()) {
    news.emplace_back(record.nType, record.nCostumeId, record.bIsBabyCostume, record.bIsStarCostume, record.nFame);
  }
  EXPECT_THAT(news, ElementsAre(std::tuple(NEWS_COSTUME, PAID_DRESS, false, false, 20),
                                std::tuple(NEWS_COSTUME, PAID_STAR_COAT, false, true, 60)));
  EXPECT_EQ(base().nFame, fame + 8);
  EXPECT_TRUE(core.me.GetCostumeStatus(PAID_DRESS));
  EXPECT_TRUE(core.me.GetStarCostumeStatus(PAID_STAR_COAT));
}

}  // namespace
}  // namespace perlan::core
