/*
 * Drives the completion pop-up of a job, party or date and checks its texts, pictures, sounds and
 * timing, then what the player gains. The pop-up and the payment are fed separately: a test first
 * leaves drops on both sides, then opens UI_REWARD with amounts that are just written there, and
 * the gains are compared after "drops" is tapped. So the drops left and the amounts shown have to
 * be kept in step by hand, bonuses and speed-ups included. The last fixture takes the long way
 * round: it books, starts and shoots a job from a veteran's save until the pop-up opens as a
 * result of play.
 */
#include "client/job/job.h"
#include "client/lbs/windows.h"
#include "client/reward/windows.h"
#include "client/scene/scene.h"
#include "client/star/windows.h"
#include "core/job/job.h"
#include "core/me/drops.h"
#include "core/star/record.h"
#include "standin/server/population.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

// The tests that drop favour leave between 30 and 100 for this star, short of that 200, so the
// gain stays within the first level and FavorOf can be compared with the plain sum.
constexpr int STAR = 2;  // a star whose first favour level asks for 200

// Starts from a logged-in player past the guide with nothing else open, so that bare control names
// such as "BtnOk" mean the pop-up's own. The helpers split the work: Leave and LeaveFavor prepare
// what will be paid, the others read what is shown or gained.
class CompletionPopUp : public Journey {
 protected:
  void SetUp() override {
    Login(PastGuideSave());
    ui().CloseOtherWindow();
  }

  // What the rule of the job, party or date left on the ground for the pop-up to drop.
  void Leave(core::DropType type, Number amount) {
    // Both sides get the same drop, so their records still agree when it is picked up; a drop made
    // on one side alone would have no counterpart on the other.
    OnBoth([=](core::Core& side) { side.Get<core::Me>().DropReward(type, amount); });
  }
  void LeaveFavor(Number amount) {
    // Favour belongs to one star, so its drop carries the star's id between the type and the
    // amount, which the plain amounts in Leave don't.
    OnBoth([=](core::Core& side) { side.Get<core::Me>().DropReward(core::PLAYER_DROP_FAVOR, STAR, amount); });
  }

  // Counts exact names over the whole list of effects played so far. The list isn't cleared in
  // these tests, so a count covers everything since the test began, not just the last step.
  int Sounds(std::string_view sound) const { return static_cast<int>(std::ranges::count(host.sound.effects, sound)); }
  bool Shown(std::string_view control) const { return At(UI_REWARD, control).IsVisible(); }
  std::string ImageOf(std::string_view control) const { return At(UI_REWARD, control).Content(); }
  // A star with no record yet gives null, which counts as no favour; a test may therefore compare
  // with the bare gain without first making her a contact.
  Number FavorOf(int star) const {
    const core::StarStatus* status = core().Get<core::Me>().GetStarStatus(star);
    return status ? status->nFavor : 0;
  }
};

// With nStar at 0 there is no star to wait for, so the victory sound and the button are there as
// soon as the pop-up is open.
TEST_F(CompletionPopUp, AJobWithoutStarsOrInvitationShowsItsResultAtOnceWithNoughts) {
  Leave(core::PLAYER_DROP_EXP, 20);
  Leave(core::PLAYER_DROP_MONEY1, 200);
  bool ended = false;
  // Two amounts above nought, 200 in cash and 20 of experience, make the pop-up use its "Two" set
  // of controls. The same figures were left as drops above, since the payment comes from there.
  Open(UI_REWARD, {.nRewardType = REWARD_JOB, .tbReward = {.nStar = 0, .nMoney1 = 200, .nExp = 20}, .fnCallback = [&] {
                     ended = true;
                   }});
  EXPECT_EQ(Sounds("audio/sound/sound_victory"), 1);
  EXPECT_EQ(Sounds("audio/sound/sound_reward_star"), 0);
  EXPECT_TRUE(Shown("BtnOk"));
  EXPECT_FALSE(Shown("ImgStar1"));

  EXPECT_EQ(ImageOf("ImgTitle"), "image/ui/common/complete_reward_text");
  // The set of controls follows the number of gains: TxtOneReward for one, TxtTwoReward1 and 2 for
  // two, TxtThreeReward1 to 3 for three. Experience stands before cash.
  EXPECT_EQ(TextOf(UI_REWARD, "TxtTwoReward1"), "20");
  EXPECT_EQ(ImageOf("ImgTwoReward1"), "image/ui/player/exp_size_1");
  EXPECT_EQ(TextOf(UI_REWARD, "TxtTwoReward2"), "200");
  EXPECT_EQ(ImageOf("ImgTwoReward2"), "image/ui/player/money1_size_1");
  EXPECT_EQ(ImageOf("ImgTwoIcon"), "image/ui/job/job_icon");
  EXPECT_FALSE(Shown("TxtTwoAdviserReward"));
  EXPECT_TRUE(Shown("ImgTwoLineSeperator1") && Shown("ImgTwoLineSeperator2"));
  EXPECT_FALSE(Shown("ImgOneLineSeperator") || Shown("ImgThreeLineSeperator1"));
  // The sets not in use must stay blank, or two results would lie over each other.
  EXPECT_EQ(TextOf(UI_REWARD, "TxtOneReward"), "");

  // The invitation part stays, with nothing earned, no rank and the portrait that the layout has.
  EXPECT_TRUE(Shown("TxtInvite") && Shown("BtnPortrait"));
  // Without tbInvite the amounts read "0" rather than blank, while the rank and portrait pictures
  // stay unset.
  EXPECT_EQ(TextOf(UI_REWARD, "TxtFame"), "0");
  EXPECT_EQ(TextOf(UI_REWARD, "TxtFavor"), "0");
  EXPECT_EQ(ImageOf("ImgRankRound"), "");
  EXPECT_EQ(At(UI_REWARD, "BtnPortrait").Images().normal, "");
  EXPECT_THAT(Screen(), HasSubstr("<名气>"));

  // Read before the button, so the difference takes in the whole gain. The callback has run by the
  // time BtnOk returns, before the drops are touched.
  const Number cash = base().nMoney1;
  Tap("BtnOk");
  EXPECT_TRUE(ended);
  Tap("drops");
  EXPECT_EQ(base().nMoney1, cash + 200);
}

// A party hosted by a star, while favour counts double.
TEST_F(CompletionPopUp, FiveStarsComeOneByOneWithTheirSparksAndThenTheResult) {
  // The favour left is the doubled sum, 50 × 2 = 100, because a drop is paid as it lies and knows
  // nothing of the speed-up.
  Leave(core::PLAYER_DROP_EXP, 30);
  Leave(core::PLAYER_DROP_FAME, 12);
  LeaveFavor(100);
  // Opened through ui() and not through Open, which in the other tests comes back with the stars
  // already finished. Here time moves with host.Wait alone, so the stars can be caught on their
  // way.
  ui().OpenWindow(UI_REWARD, {.nRewardType = REWARD_PARTY,
                              .tbReward = {.nStar = 5,
                                           .nExp = 30,
                                           .nFame = 12,
                                           .nFavor = 50,
                                           .tbFavor = core::FavorGain{.id = STAR, .num = 100},
                                           .nAdviserReward = 0.1},
                              .nAcceleration = 1});
  // At 0.3 seconds the first star hasn't come yet; it must appear between here and 0.5.
  host.Wait(0.3);
  EXPECT_FALSE(Shown("ImgStar1"));
  // The first star comes small and grows.
  Number waited = 0.3;
  // Steps of a hundredth of a second find the star's first moment, while it is still smaller than
  // full size; a longer step could pass over the growth. The limit of 0.5 ends the loop if no star
  // comes, and the assertion after it then fails.
  while (!Shown("ImgStar1") && waited < 0.5) {
    host.Wait(0.01);
    waited += 0.01;
  }
  ASSERT_TRUE(Shown("ImgStar1"));
  EXPECT_LT(At(UI_REWARD, "ImgStar1").scale().x, 1);
  // Waits out the rest, so the clock stands at 0.5 whenever the star was found: seen at 0.4, it
  // waits another 0.1. The later times count from there.
  host.Wait(0.5 - waited);
  EXPECT_TRUE(Shown("ImgStar1") && Shown("ImgLight1") && Shown("ImgLeftAnimStar1"));
  EXPECT_FALSE(Shown("ImgRightAnimStar1") || Shown("ImgStar2"));
  EXPECT_EQ(Sounds("audio/sound/sound_reward_star"), 1);
  EXPECT_EQ(ImageOf("ImgStar1"), "image/ui/party/party_star_1");
  EXPECT_EQ(ImageOf("ImgLeftAnimStar1"), "image/ui/common/ani_reward_fly_star_left_party");

  // The clock now stands at 0.5 + 2.4 = 2.9 seconds. The next wait takes it to 3.2, by which time
  // the fifth star, the victory sound and the button must have come.
  host.Wait(2.4);  // the fourth star has come, and the fifth not yet
  EXPECT_TRUE(Shown("ImgStar4"));
  EXPECT_FALSE(Shown("ImgStar5") || Shown("BtnOk"));
  // Victory sounds after the last star, not with the first, so it must still be silent while one
  // is missing.
  EXPECT_EQ(Sounds("audio/sound/sound_victory"), 0);
  host.Wait(0.3);
  EXPECT_TRUE(Shown("BtnOk"));
  EXPECT_EQ(Sounds("audio/sound/sound_reward_star"), 5);
  EXPECT_EQ(Sounds("audio/sound/sound_victory"), 1);
  // Of five stars, 1 to 3 throw sparks to the left and 3 to 5 to the right, so the middle one
  // throws both.
  for (const int star : {1, 2, 3}) EXPECT_TRUE(Shown(Text("ImgLeftAnimStar", star))) << star;
  for (const int star : {4, 5}) EXPECT_FALSE(Shown(Text("ImgLeftAnimStar", star))) << star;
  for (const int star : {3, 4, 5}) EXPECT_TRUE(Shown(Text("ImgRightAnimStar", star))) << star;
  for (const int star : {1, 2}) EXPECT_FALSE(Shown(Text("ImgRightAnimStar", star))) << star;
  EXPECT_EQ(ImageOf("ImgRightAnimStar5"), "image/ui/common/ani_reward_fly_star_right_party");
  // Each star has grown from nothing to its full size.
  for (int star = 1; star <= 5; ++star) {
    // Compared with exactly 1: the growth has to end on the full size itself, not on the last step
    // before it.
    const host::Point scale = At(UI_REWARD, Text("ImgStar", star)).scale();
    EXPECT_EQ(scale.x, 1) << star;
    EXPECT_EQ(scale.y, 1) << star;
    EXPECT_EQ(ImageOf(Text("ImgStar", star)), Text("image/ui/party/party_star_", star));
  }

  EXPECT_EQ(ImageOf("ImgTitle"), "image/ui/party/complete_reward_text");
  EXPECT_EQ(TextOf(UI_REWARD, "TxtThreeReward1"), "30");
  EXPECT_EQ(TextOf(UI_REWARD, "TxtThreeReward2"), "12");
  EXPECT_EQ(ImageOf("ImgThreeReward2"), "image/ui/player/fame_size_1");
  // The text is built from nFavor, the 50 before the speed-up, with the factor written out;
  // tbFavor carries the doubled 100. Experience, fame and favour make three gains, hence the
  // "Three" set.
  EXPECT_EQ(TextOf(UI_REWARD, "TxtThreeReward3"), "50×2");
  EXPECT_EQ(ImageOf("ImgThreeReward3"), "image/ui/star/favor_size_1");
  // An adviser raises no party.
  EXPECT_EQ(ImageOf("ImgThreeIcon"), "image/ui/party/party_icon");
  EXPECT_FALSE(Shown("TxtThreeAdviserReward"));
  // A party has no invitation, so the whole part goes, frame included. A job without an invitation
  // keeps it and shows noughts instead.
  for (const char* invitation : {"ImgFrame", "TxtInvite", "TxtFame", "TxtFavor", "BtnPortrait"}) {
    EXPECT_FALSE(Shown(invitation)) << invitation;
  }

  const Number fame = base().nFame;
  Tap("BtnOk");
  Tap("drops");
  EXPECT_EQ(base().nFame, fame + 12);
  EXPECT_EQ(FavorOf(STAR), 100);
}

// Follows two bonuses and an invitation from the written text to the paid sum: the recruit's share
// raises the experience, the adviser's share the cash, and the invited star brings fame, favour
// and a little experience of her own.
TEST_F(CompletionPopUp, AJobShowsItsBonusesInGreenAndTheInvitedStarAndDropsTheirSums) {
  // The job's 100 with the recruit's tenth makes 110, and the invitation adds its 5.
  Leave(core::PLAYER_DROP_EXP, 110 + 5);
  // The adviser's 0.15 of 1000 is 150, so 1150 lies on the ground. The invitation's 30 favour is
  // doubled to 60 below.
  Leave(core::PLAYER_DROP_MONEY1, 1150);
  Leave(core::PLAYER_DROP_FAME, 15);
  LeaveFavor(60);
  Open(UI_REWARD,
       {.nRewardType = REWARD_JOB,
        .tbReward = {.nStar = 3, .nMoney1 = 1000, .nExp = 100, .nRecruitReward = 0.1, .nAdviserReward = 0.15},
        .tbInvite = RewardInvite{.nStarId = STAR, .nRank = 6, .nFame = 15, .nFavor = 30, .nExp = 5},
        .nAcceleration = 1});
  // The bonus is written as an amount and not as a rate: 100 × 0.1 gives "+10" and 1000 × 0.15
  // gives "+150". The invitation's 5 of experience isn't written here, though it is paid.
  EXPECT_EQ(TextOf(UI_REWARD, "TxtTwoReward1"), "100+10");
  EXPECT_EQ(TextOf(UI_REWARD, "TxtTwoReward2"), "1000+150");
  // The bonuses stand in green after the amounts.
  EXPECT_EQ(At(UI_REWARD, "TxtTwoReward1").Runs(),
            (std::vector<host::TextRun>{{.content = "100"}, {.content = "+10", .color = "#55AD31"}}));
  // Two runs and not one coloured text: the base amount keeps the control's own colour and the
  // green covers the bonus with its plus sign.
  EXPECT_EQ(At(UI_REWARD, "TxtTwoReward2").Runs(),
            (std::vector<host::TextRun>{{.content = "1000"}, {.content = "+150", .color = "#55AD31"}}));
  // An adviser's bonus on a job changes the icon as well and shows the rate, 0.15 as "15%";
  // without one the job's own icon stands here and the rate is hidden.
  EXPECT_EQ(ImageOf("ImgTwoIcon"), "image/ui/guild/job_profit_up_icon");
  EXPECT_TRUE(Shown("TxtTwoAdviserReward"));
  EXPECT_EQ(TextOf(UI_REWARD, "TxtTwoAdviserReward"), "15%");

  EXPECT_EQ(TextOf(UI_REWARD, "TxtFame"), "15");
  EXPECT_EQ(TextOf(UI_REWARD, "TxtFavor"), "30×2");
  EXPECT_EQ(ImageOf("ImgRankRound"), "image/ui/player/round_rank_6_size_1");
  // Taken from Scene instead of a written path, so the pop-up must show the same rank picture as
  // the rest of the client.
  EXPECT_EQ(ImageOf("ImgRank"), game().Get<Scene>().GetRankImg(6));
  EXPECT_EQ(At(UI_REWARD, "BtnPortrait").Images().normal, "image/ui/star/lu_xinghe");
  EXPECT_THAT(Screen(), HasSubstr("lu_xinghe (BtnPortrait)"));
  // Only a friend has a card to open.
  Tap("BtnPortrait");
  EXPECT_FALSE(IsOpen(UI_LBSDETAILINFO));

  const Number cash = base().nMoney1, fame = base().nFame, exp = base().nExp;
  Tap("BtnOk");
  Tap("drops");
  EXPECT_EQ(base().nMoney1, cash + 1150);
  EXPECT_EQ(base().nFame, fame + 15);
  EXPECT_EQ(FavorOf(STAR), 60);
  // 100 + 10 + 5: the base, the recruit's bonus and the invitation's share arrive as one sum.
  EXPECT_EQ(base().nExp, exp + 115) << "the job's and the invitation's experience";
}

// A friend's invitation shows her portrait, at its smallest size, once its address has come and its download has
// ended; a download that fails leaves the layout's own, and a friend without a portrait asks for none.
TEST_F(CompletionPopUp, AFriendsInvitationShowsHerPortraitOnceItsDownloadEnds) {
  constexpr char FRIEND[] = "200001";
  // The photo address has a "?" where the size belongs; filling in the smallest size gives the
  // address that the pop-up must end up with.
  const std::string portrait =
      ReplaceAll(standin::Population::PhotoUrl(FRIEND, 1), "?", game().Get<Ui>().PHOTO_SIZE_TINY);
  struct Case {
    int status;
    std::string shown;
  };
  for (const Case& c : {Case{host::KV_HTTP_OK, portrait}, Case{404, ""}}) {
    SCOPED_TRACE(c.status);
    // Answers one matching request, two seconds late. Each pass scripts its own answer, so the
    // failure of the second pass can't touch the first.
    host.web.ScriptOnce(Text("/album/", FRIEND, "-1-"), {.status = c.status, .delay = 2});
    Open(
        UI_REWARD,
        {.nRewardType = REWARD_JOB, .tbReward = {.nStar = 0}, .tbInvite = RewardInvite{.sFriend = FRIEND, .nRank = 6}});
    EXPECT_EQ(At(UI_REWARD, "BtnPortrait").Images().normal, "");
    // After one second the answer is still on its way and the portrait must be empty; two more
    // make three, past the delay of two.
    Wait({.seconds = 1});
    EXPECT_EQ(At(UI_REWARD, "BtnPortrait").Images().normal, "");
    Wait({.seconds = 2});
    EXPECT_EQ(At(UI_REWARD, "BtnPortrait").Images().normal, c.shown);
    // One request per pop-up: neither the wait nor the failed download may bring a second.
    EXPECT_EQ(std::ranges::count_if(host.web.requested,
                                    [&](const std::string& url) {
                                      return url.find(Text("/album/", FRIEND, "-1-")) != std::string::npos;
                                    }),
              1);
    // Empties the record for the next pass, whose count starts from nought again, and for the
    // friend without a portrait at the end, where the list must be wholly empty.
    host.web.requested.clear();
    ui().CloseWindow(UI_REWARD);
  }
  Open(
      UI_REWARD,
      {.nRewardType = REWARD_JOB, .tbReward = {.nStar = 0}, .tbInvite = RewardInvite{.sFriend = "299999", .nRank = 6}});
  Wait({.seconds = 3});
  EXPECT_EQ(At(UI_REWARD, "BtnPortrait").Images().normal, "");
  EXPECT_THAT(host.web.requested, testing::IsEmpty());
}

// Without a favour speed-up the invitation's favour is written plain, and drops as it is.
TEST_F(CompletionPopUp, AnInvitationWithoutASpeedUpWritesItsFavourPlain) {
  Leave(core::PLAYER_DROP_EXP, 100 + 5);
  Leave(core::PLAYER_DROP_FAME, 15);
  LeaveFavor(30);
  // No nAcceleration is given, so the favour left above is the plain 30 and no factor is written.
  // The job itself has one gain, so TxtOneReward is used: the invitation's fame, favour and
  // experience don't count towards the set.
  Open(UI_REWARD, {.nRewardType = REWARD_JOB,
                   .tbReward = {.nStar = 0, .nExp = 100},
                   .tbInvite = RewardInvite{.nStarId = STAR, .nRank = 6, .nFame = 15, .nFavor = 30, .nExp = 5}});
  EXPECT_EQ(TextOf(UI_REWARD, "TxtFavor"), "30");
  EXPECT_EQ(TextOf(UI_REWARD, "TxtOneReward"), "100");
  Tap("BtnOk");
  Tap("drops");
  EXPECT_EQ(FavorOf(STAR), 30);
}

// Each kind of completion has its own title, stars, icon and sparks; three stars send sparks both ways from the third.
TEST_F(CompletionPopUp, EachKindHasItsTitleStarsIconAndSparks) {
  // The star entry is a prefix that the star's number completes, as in job_star_ and 2. The folder
  // serves just to name the kind when a check fails. The job's title lies in the common folder,
  // unlike its stars and icon.
  const struct {
    RewardType type;
    std::string folder, title, star, icon, left, right;
  } kinds[] = {
      {REWARD_JOB, "job", "image/ui/common/complete_reward_text", "image/ui/job/job_star_", "image/ui/job/job_icon",
       "image/ui/common/ani_reward_fly_star_left_job", "image/ui/common/ani_reward_fly_star_right_job"},
      {REWARD_PARTY, "party", "image/ui/party/complete_reward_text", "image/ui/party/party_star_",
       "image/ui/party/party_icon", "image/ui/common/ani_reward_fly_star_left_party",
       "image/ui/common/ani_reward_fly_star_right_party"},
      {REWARD_DATE, "date", "image/ui/date/complete_reward_text", "image/ui/date/date_star_", "image/ui/date/date_icon",
       "image/ui/common/ani_reward_fly_star_left_date", "image/ui/common/ani_reward_fly_star_right_date"},
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.folder);
    ui().OpenWindow(UI_REWARD, {.nRewardType = kind.type, .tbReward = {.nStar = 3, .nBoyExp = 4, .nGirlExp = 5}});
    // Three seconds must cover three stars; the assertion on the button stops the test if the row
    // hasn't finished, since the pictures below would then mean nothing.
    host.Wait(3);
    ASSERT_TRUE(Shown("BtnOk"));
    EXPECT_EQ(ImageOf("ImgTitle"), kind.title);
    for (const int star : {1, 2, 3}) EXPECT_EQ(ImageOf(Text("ImgStar", star)), Text(kind.star, star));
    EXPECT_FALSE(Shown("ImgStar4"));
    EXPECT_EQ(ImageOf("ImgTwoIcon"), kind.icon);
    // The sides are fixed by the star's place and not by the length of the row: the third throws
    // to both sides although it is the last here, and the second still throws none to the right.
    EXPECT_EQ(ImageOf("ImgLeftAnimStar1"), kind.left);
    EXPECT_EQ(ImageOf("ImgLeftAnimStar3"), kind.left);
    EXPECT_EQ(ImageOf("ImgRightAnimStar3"), kind.right);
    EXPECT_FALSE(Shown("ImgRightAnimStar2"));
    // The boy's experience and then the girl's.
    EXPECT_EQ(TextOf(UI_REWARD, "TxtTwoReward1"), "4");
    EXPECT_EQ(ImageOf("ImgTwoReward1"), "image/ui/player/boy_exp_size_1");
    EXPECT_EQ(TextOf(UI_REWARD, "TxtTwoReward2"), "5");
    EXPECT_EQ(ImageOf("ImgTwoReward2"), "image/ui/player/girl_exp_size_1");
    Tap("BtnOk");
  }
}

// The favour text has three parts here, the base, the factor and the adviser's bonus, and moves
// from the line's own field to a wider one.
TEST_F(CompletionPopUp, ADateWithAnAdviserAndASpeedUpWritesItsFavourInTheWideField) {
  Leave(core::PLAYER_DROP_EXP, 30);
  Leave(core::PLAYER_DROP_MONEY1, 100);
  // 40 × 2 = 80, and the adviser's tenth of that 80 is 8, so 88 is left. The bonus is taken after
  // doubling; a tenth of the 40 would be 4.
  LeaveFavor(88);
  Open(UI_REWARD, {.nRewardType = REWARD_DATE,
                   .tbReward = {.nStar = 2,
                                .nMoney1 = 100,
                                .nExp = 30,
                                .nFavor = 40,
                                .tbFavor = core::FavorGain{.id = STAR, .num = 80},
                                .nAdviserReward = 0.1},
                   .nAcceleration = 1});
  EXPECT_EQ(ImageOf("ImgTitle"), "image/ui/date/complete_reward_text");
  EXPECT_EQ(ImageOf("ImgStar2"), "image/ui/date/date_star_2");
  EXPECT_FALSE(Shown("ImgStar3"));
  // The adviser adds to a date's favour, not to its cash.
  EXPECT_EQ(TextOf(UI_REWARD, "TxtThreeReward2"), "100");
  EXPECT_EQ(TextOf(UI_REWARD, "TxtDateRewardSpecial"), "40×2+8");
  // The line's own text is cleared when the wide field is used, while its favour picture stays in
  // place.
  EXPECT_EQ(TextOf(UI_REWARD, "TxtThreeReward3"), "");
  EXPECT_EQ(ImageOf("ImgThreeReward3"), "image/ui/star/favor_size_1");
  EXPECT_EQ(ImageOf("ImgThreeIcon"), "image/ui/guild/date_profit_up_icon");
  EXPECT_EQ(TextOf(UI_REWARD, "TxtThreeAdviserReward"), "10%");
  EXPECT_FALSE(Shown("TxtInvite") || Shown("BtnPortrait"));

  const Number cash = base().nMoney1;
  Tap("BtnOk");
  Tap("drops");
  EXPECT_EQ(base().nMoney1, cash + 100);
  EXPECT_EQ(FavorOf(STAR), 88);
}

// Without a speed-up the favour text is short: the adviser's date keeps it in the line's own field.
TEST_F(CompletionPopUp, ADateWithAnAdviserButNoSpeedUpWritesItsFavourInItsLine) {
  // Without a speed-up the base is read from tbFavor, so nFavor is left out, and a tenth of 80
  // gives "+8". Nothing is left as a drop, because just the texts are checked.
  Open(UI_REWARD, {.nRewardType = REWARD_DATE,
                   .tbReward = {.nStar = 0,
                                .nMoney1 = 100,
                                .nExp = 30,
                                .tbFavor = core::FavorGain{.id = STAR, .num = 80},
                                .nAdviserReward = 0.1}});
  EXPECT_EQ(TextOf(UI_REWARD, "TxtThreeReward3"), "80+8");
  EXPECT_EQ(TextOf(UI_REWARD, "TxtDateRewardSpecial"), "");
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

constexpr int SUMMER_AD = 3;  // a job that a star of the player's contacts may join
constexpr int GU_YANZHOU = 1;

// Plays a whole job from a sample save, so that the pop-up gets its figures from the rules of the
// job and not from the test.
class VeteransInvitation : public Journey {
 protected:
  void SetUp() override {
    // The save is moved to the agent's office, where BookAndStart finds its first person to talk
    // to without travelling.
    Login(Patched(SampleJson("server/saves/veteran.json"), Json(R"({"scene": "agent_office"})")));
    Wait({.seconds = 5});
    // The story calls her about her photo first.
    if (CanTap("BtnReply")) Tap("BtnReply");
    // Then her assistant about a message, which she leaves for later.
    Settle();
    if (CanTap("BtnPortrait")) Tap("BtnPortrait");
    if (CanTap("忽略短信")) Tap("忽略短信");
  }

  // Null when no job is under way, which is how Shoot learns that the job has ended. The helpers
  // ask again after a tap, because the tap may have ended the job.
  const core::JobRecord* Held() const { return core().Get<core::Me>().GetCurrentJob(); }

  // Takes the job from the agent, reads the script, goes to the set and talks until shooting
  // starts. She must be at the office when it begins. A failed assertion leaves this helper but
  // not the calling test.
  void BookAndStart(int jobId) {
    Tap("npc/78002");
    Tap("接拍影视剧");
    const std::vector<core::JobEntry> list = game().Get<Job>().GetOrderList();
    // Turns the job's id into its row, since rows are tapped by position. The list is kept in a
    // variable because the iterator points into it.
    const auto row = std::ranges::find(list, jobId, &core::JobEntry::id) - list.begin();
    Tap(Text("TbvJobList/", row, "/26"));
    Tap("确定");
    Tap("pop/0");  // the script, on the agent's desk
    Tap("BtnBackground");
    Tap("BtnBackground");
    Tap("BtnClose");
    // Goes straight to the scene that the job's description names, without using the map.
    game().Get<Scene>().LoadScene(game().Get<Job>().GetJobDesc(jobId)->scene);
    Wait({.seconds = 5});
    Tap("npc/78001");
    Tap("开始台词");
    // The first choice reads each line, then thanks the director and starts.
    for (int step = 0; step < 10 && !(Held() && Held()->tbStartTime); ++step)
      Tap(IsOpen(UI_MSGBOX) ? "确定" : "BtnSelect1");
    // A job is held from the booking on, but tbStartTime is set when shooting starts. The ten
    // steps above keep a talk that leads nowhere from running on; it fails here instead.
    ASSERT_TRUE(Held() && Held()->tbStartTime);
    Settle();
  }

  // Works until no job is held. Each step does the first thing that applies: pick up what lies
  // about, talk to the given star if no task waits, or finish the first waiting task. A hundred
  // steps bound the loop.
  void Shoot(std::string_view star) {
    for (int step = 0; step < 100 && Held(); ++step) {
      if (CanTap("drops")) {
        Tap("drops");
      } else if (!Held()->tbPop) {
        Tap(star);
        Tap("谢谢");
      } else {
        // The id is copied out, because the taps that follow change the very map it was read from.
        const int id = Held()->tbPop->begin()->first;
        Tap(Text("pop/", id));
        while (Held() && Held()->tbPop && Held()->tbPop->contains(id)) Tap(Text("bar/", id));
      }
      Settle();
    }
    ASSERT_FALSE(Held());
  }
};

TEST_F(VeteransInvitation, AContactWithTwoHeartsJoinsAFilmJobAndTheRewardShowsHerShare) {
  BookAndStart(SUMMER_AD);
  Tap("pop/0");
  ASSERT_TRUE(IsOpen(UI_STARCONTACT));
  // One copy of the book serves the checks below, for the contacts that must be in it and for the
  // star who must not.
  const std::string book = Screen();
  for (const char* star : {"顾言舟", "陆星河", "江予白"}) EXPECT_THAT(book, HasSubstr(star));
  // A contact of one heart is not yet close enough, and a celebrity is not in the book at all.
  EXPECT_THAT(book, Not(HasSubstr("裴景行")));
  // The veteran's spouse comes first.
  Tap("TbvStarList/3/20");
  // A contact below two hearts is refused with a box that names the condition, and the book stays
  // open behind it for another choice.
  EXPECT_THAT(BoxText(), HasSubstr("江予白的好感度需要达到2颗心"));
  Tap("确定");
  Tap("TbvStarList/1/20");
  ASSERT_EQ(Held()->nStarId, GU_YANZHOU);

  // Read after the choice and before the shooting, so the last check also demands that the work
  // itself gives her no favour beyond the share shown.
  const Number favor = core().Get<core::Me>().GetStarStatus(GU_YANZHOU)->nFavor;
  Shoot("npc/4001");
  ASSERT_TRUE(IsOpen(UI_REWARD)) << Screen();
  EXPECT_THAT(Screen(), HasSubstr("gu_yanzhou (BtnPortrait)"));
  EXPECT_EQ(At(UI_REWARD, "ImgRankRound").Content(), "image/ui/player/round_rank_4_size_1");
  const std::string share = TextOf(UI_REWARD, "TxtFavor");
  // A share of nought would let the last comparison pass without any gain.
  EXPECT_NE(share, "0");
  Tap("BtnOk");
  Tap("drops");
  // stod reads the number at the start of the text, so this holds while the favour is written
  // plain; "30×2" would be read as 30.
  EXPECT_EQ(core().Get<core::Me>().GetStarStatus(GU_YANZHOU)->nFavor, favor + std::stod(share));
}

}  // namespace
}  // namespace perlan::client
