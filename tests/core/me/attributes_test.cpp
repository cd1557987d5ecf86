// Experience and fame: what a gain changes, what it reports, and what a gain that changes nothing leaves alone.
#include "core/player/player.h"
#include "core/rules.h"
#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

class AttributesTest : public RulesTest {
 protected:
  // Runs a change on both sides and gives the client's answer.
  bool Both(const std::function<bool(Core&)>& change) {
    bool answer = false;
    OnBoth([&](Core& side) { answer = change(side); });
    return answer;
  }
  void ResetPublic() {
    OnBoth([](Core& side) { side.Get<Me>().ResetUpdatePublic(); });
  }
};

// A full player at the top level gains nothing: no stamp and no public change. Any other gain sets the flag, and the
// stamp only when the gain has a time.
TEST_F(AttributesTest, OnlyAGainThatChangesSomethingStampsAndPublishes) {
  struct Case {
    int level;
    bool full;  // at its last point of experience
    bool timed;
    bool gains;
  };
  for (const Case& c :
       {Case{60, true, true, false}, {60, false, true, true}, {30, false, true, true}, {30, false, false, true}}) {
    const std::string trace = Text(c.level, c.full ? " full" : "", c.timed ? " timed" : "");
    Login(NewSave(Text(R"({"base": {"level": )", c.level, "}}")));
    const Number last = base().nMaxExp - 1;
    OnBoth([&](Core& side) {
      side.Get<Me>().AddExp(c.full ? last : last - 1, now);
      side.Get<Me>().ResetUpdatePublic();
    });
    const TimeStamp later = Time::AddTime(now, {.seconds = 90});
    EXPECT_EQ(Both([&](Core& side) { return c.timed ? side.Get<Me>().AddExp(1, later) : side.Get<Me>().AddExp(1); }),
              c.gains)
        << trace;
    EXPECT_EQ(core.Get<Me>().IsUpdatePublic(), c.gains) << trace;
    EXPECT_EQ(base().tbAddExpTime, c.gains && c.timed ? later : now) << trace;
    EXPECT_EQ(std::tie(base().nLevel, base().nExp), std::tuple(c.level, last)) << trace;
    Logout();
  }
}

// Fame walks the rank rows (100, 300, 600, ...); crossing two ranks at once is one report, for the rank reached. At
// the top rank the total keeps growing and the fame within stays one short of the top row's.
TEST_F(AttributesTest, FameReportsTheRankReachedOnceAndStopsWithinTheTopRank) {
  Login(NewSave());
  ResetPublic();
  EXPECT_FALSE(Both([](Core& side) { return side.Get<Me>().AddFame(0); }));
  EXPECT_FALSE(core.Get<Me>().IsUpdatePublic());

  EXPECT_TRUE(Both([](Core& side) { return side.Get<Me>().AddFame(100 + 300 + 50); }));
  EXPECT_EQ(std::tie(base().nFame, base().nRank, base().nCurFame, base().nMaxFame), std::tuple(450, 3, 50, 600));
  ASSERT_EQ(Logged("rankup").size(), 1u);
  EXPECT_EQ(Logged("rankup")[0]["rank"], 3);
  EXPECT_TRUE(core.Get<Me>().IsUpdatePublic());

  ResetPublic();
  EXPECT_TRUE(Both([](Core& side) { return side.Get<Me>().AddFame(10); }));
  EXPECT_EQ(Logged("rankup").size(), 1u);
  EXPECT_TRUE(core.Get<Me>().IsUpdatePublic());

  OnBoth([](Core& side) { side.Get<Me>().AddFame(10'000'000); });
  ResetPublic();
  const std::size_t reports = Logged("rankup").size();
  EXPECT_TRUE(Both([](Core& side) { return side.Get<Me>().AddFame(1); }));
  EXPECT_EQ(std::tie(base().nFame, base().nRank, base().nCurFame, base().nMaxFame),
            std::tuple(10'000'461, 40, 81999, 82000));
  EXPECT_EQ(Logged("rankup").size(), reports);
  EXPECT_TRUE(core.Get<Me>().IsUpdatePublic());
}

}  // namespace
}  // namespace perlan::core
