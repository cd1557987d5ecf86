/*
 * Plays parties through their actions and checks what each stage allows, costs and drops. Begin
 * opens a party by setting its task property, PlayGroup taps the current group away,
 * CHAT_PARTY_NPC answers the talk between two groups, and END_PARTY is refused while a talk is
 * open. State changed outside an action goes through OnBoth, so that both sides of the test stay
 * alike. Overridden files must be in place before Login or Start, which read the content.
 */
#include "core/party/party.h"

#include "core/activity/activity.h"
#include "core/news/record.h"
#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

constexpr int PREMIERE = 2;  // three groups of 3, 3 and 5 taps at 20 cash each
constexpr int CHARITY = 3;   // one group and no host
constexpr int HOST = 3;

class PartyTest : public RulesTest {
 protected:
  // The reference points into the running party, so callers ask again after each action or Relogin
  // instead of keeping it.
  const PartyRecord& Current() const { return Require(core.Get<Me>().GetCurrentParty(), "no party"); }

  // Expects the property to be unset: the first try must be refused, which shows that "party_2" is
  // what opens party 2. An ASSERT that fails here leaves this helper alone, not the calling test.
  void Begin(int partyId) {
    EXPECT_FALSE(Act(action::BEGIN_PARTY, partyId));
    OnBoth([&](Core& side) { side.Get<Me>().SetTaskProperty(Text("party_", partyId), now); });
    ASSERT_TRUE(Act(action::BEGIN_PARTY, partyId));
  }
  // Ends when the last tap takes tbPop itself away, not when its map runs empty. The first key is
  // read anew for each tap, because a bubble of several taps keeps its key until the last one.
  void PlayGroup() {
    while (Current().tbPop) ASSERT_TRUE(Act(action::DO_PARTY, Current().tbPop->begin()->first));
  }
};

TEST_F(PartyTest, GroupsAndTalksAlternateAndTheEndMakesTheHostAContact) {
  Login(RichSave(R"({"base": {"energy": 100}})"));
  EXPECT_FALSE(Act(action::DO_PARTY, 1)) << "no party";
  Begin(PREMIERE);
  EXPECT_EQ(Current().nMaxStar, 55);
  // The chain reaches an action only when those before it were refused, so it passes only if all
  // three are.
  EXPECT_FALSE(Act(action::BEGIN_PARTY, PREMIERE) || Act(action::CHAT_PARTY_NPC, true) || Act(action::DO_PARTY, 3));
  for (bool right : {true, false}) {
    PlayGroup();
    EXPECT_FALSE(Act(action::DO_PARTY, 1)) << "the talk comes between the groups";
    // The open talk has to survive the save: it is answered after the login.
    Relogin();
    EXPECT_FALSE(Act(action::END_PARTY));
    ASSERT_TRUE(Act(action::CHAT_PARTY_NPC, right));
  }
  PlayGroup();
  EXPECT_FALSE(Current().nGroup || Current().nEvent || Act(action::CHAT_PARTY_NPC, true));
  EXPECT_EQ(base().nMoney1, 100000 - 11 * 20);
  EXPECT_FALSE(core.Get<Me>().GetUnlockedStar(HOST));

  OnBoth([&](Core& side) {
    side.Get<Me>().AddAcceleration(PLAYER_ACCELERATION_REWARD_FAVOR, PLAYER_ACCELERATION_SOURCE_PORTION, 1,
                                   Time::AddTime(now, {.hours = 1}), now);
  });
  ASSERT_TRUE(Act(action::END_PARTY)) << "the last group's progress need not be picked up";
  // The end's 10 are doubled by the speed-up of rate 1; the other 10 were dropped before it began
  // and stay as they were.
  EXPECT_EQ(core.Get<Me>().GetPlayerDropReward(PLAYER_DROP_FAVOR).byId.at(HOST), 5 * 2 + 10 * 2);
  EXPECT_TRUE(core.Get<Me>().GetUnlockedStar(HOST));
  EXPECT_TRUE(core.Get<Me>().IsPartyFinished(PREMIERE) && core.Get<Me>().IsPartyFinished(ANY_PARTY));
  Relogin();
  // The finished mark is not kept across a login.
  EXPECT_FALSE(core.Get<Me>().IsPartyFinished(PREMIERE));
}

// The weekend's double favour starts with the first reward in its hours, even when that is the end.
TEST_F(PartyTest, TheEndOfAPartyTakesTheWeekendsDoubleFavour) {
  Login(RichSave(R"({"base": {"energy": 100}})"));
  OnBoth([](Core& side) {
    EXPECT_TRUE(
        side.Get<Activity>().UpdateEvent("double_accelerate", SampleJson("server/events.json")["double_accelerate"]));
  });
  Begin(PREMIERE);
  for (bool right : {true, false}) {
    PlayGroup();
    ASSERT_TRUE(Act(action::CHAT_PARTY_NPC, right));
  }
  PlayGroup();
  // Read before the wait, so that the difference afterwards is the end's reward alone.
  const Number tapped = FindOr(core.Get<Me>().GetPlayerDropReward(PLAYER_DROP_FAVOR).byId, HOST);
  // The clock starts on Monday at 02:00; 5 days and 3 hours later it is Saturday, 05:00.
  Wait({.days = 5, .hours = 3});
  ASSERT_TRUE(Act(action::END_PARTY)) << "Saturday, 05:00";
  EXPECT_EQ(core.Get<Me>().GetPlayerDropReward(PLAYER_DROP_FAVOR).byId.at(HOST), tapped + 10 * 2);
}

// A party may be held again while its property is set: each end drops its reward again and adds a news item that
// carries the news fame, not the reward's.
TEST_F(PartyTest, EachEndDropsItsRewardAndAddsANewsItem) {
  files.Override("/common/party/charity/stage.json",
                 R"({"pop": {"cost_energy": 1}, "reward": {"exp": 20, "fame": 15, "favor": 10, "news_fame": 7}})");
  Login(RichSave(R"({"base": {"energy": 100}})"));
  Begin(CHARITY);
  for (int ends = 1; ends <= 2; ++ends) {
    if (ends == 2) ASSERT_TRUE(Act(action::BEGIN_PARTY, CHARITY));
    PlayGroup();
    // Clears what the taps and the previous end dropped; otherwise the second round would find 40
    // and 30 instead of 20 and 15.
    PickAllRewards();
    ASSERT_TRUE(Act(action::END_PARTY));
    EXPECT_EQ(std::pair(core.Get<Me>().GetPlayerDropReward(PLAYER_DROP_EXP).amount,
                        core.Get<Me>().GetPlayerDropReward(PLAYER_DROP_FAME).amount),
              std::pair(20.0, 15.0));
    EXPECT_TRUE(core.Get<Me>().GetPlayerDropReward(PLAYER_DROP_FAVOR).byId.empty()) << "no host";
    ASSERT_EQ(Count(core.Get<Me>().GetNews()), ends);
    for (const auto& [key, news] : core.Get<Me>().GetNews()) {
      EXPECT_EQ(std::tuple(news.nType, news.nPartyId, news.nFame), std::tuple(NEWS_PARTY, CHARITY, 7));
    }
  }
}

TEST_F(PartyTest, ABubblesFirstTapPaysForAllOfItsTaps) {
  Login(RichSave(R"({"base": {"energy": 100, "money1": 59}})"));
  OnBoth([&](Core& side) { side.Get<Me>().CostEnergy(100 - 2, now); });
  Begin(CHARITY);
  ASSERT_TRUE(Act(action::DO_PARTY, 2));
  // Bubble 2 takes two taps at 20 cash, so 59 - 40 = 19 is left: one short for another bubble,
  // while the second tap on this one is already paid.
  EXPECT_EQ(base().nMoney1, 19);
  EXPECT_FALSE(Act(action::DO_PARTY, 1));
  EXPECT_TRUE(Act(action::DO_PARTY, 2));
  EXPECT_EQ(core.Get<Me>().GetPlayerDropReward(PLAYER_DROP_PARTYSTAR).amount, 10);
  EXPECT_TRUE(core.Get<Me>().GetPlayerDropReward(PLAYER_DROP_FAVOR).byId.empty());
  // With 20 cash the price of a tap is there again, so the refusal comes from the 2 energy being
  // used up.
  OnBoth([](Core& side) { side.Get<Me>().AddMoney1(1); });
  EXPECT_FALSE(Act(action::DO_PARTY, 1)) << "no energy";
}

TEST_F(PartyTest, EverySamplePartyLoads) {
  Start();
  for (const auto& [id, entry] : core.Get<Party>().GetPartyList()) EXPECT_GT(core.Get<Party>().CalcMaxStar(id), 0);
  const PartyEvent& talk = core.Get<Party>().GetPartySetting(PREMIERE)->event.at(0);
  EXPECT_THAT(talk.question, testing::ElementsAre(testing::HasSubstr("星途经纪"), testing::_));
  EXPECT_EQ(Count(talk.answer), 1);
  EXPECT_EQ(Count(talk.options), 4);
}

// Where the player and the host stand and how far the view scrolls are the party's own.
TEST_F(PartyTest, APartysPlacesComeFromItsMiscFile) {
  constexpr std::string_view MISC = "/common/party/charity/misc.ini";
  // Appends to the sample file, so its other sections still count.
  files.Override(MISC, Text(files.GetSetting(MISC).value(), "\n[scene_offset]\nlayer=3\noffset=0.2\n"));
  Start();
  const PartySetting& charity = *core.Get<Party>().GetPartySetting(CHARITY);
  EXPECT_EQ(Encode(charity.player_position), Json(R"({"layer": 2, "x": 0.45, "y": 0.25, "zoomsize": 1})"));
  EXPECT_FALSE(charity.host_position);
  EXPECT_EQ(Encode(*charity.scene_offset), Json(R"({"layer": 3, "offset": 0.2})"));
  EXPECT_FALSE(core.Get<Party>().GetPartySetting(PREMIERE)->scene_offset);
}

// Every party's content is read at the start, so a broken one stops the server before any player joins it.
TEST_F(PartyTest, ABrokenPartyStopsTheStart) {
  // No value in place of a text makes the file missing.
  files.Override("/common/party/charity/stage.json", std::nullopt);
  EXPECT_THAT(StartError(), testing::HasSubstr("/common/party/charity/stage.json"));
}

}  // namespace
}  // namespace perlan::core
