/*
 * Describes a news record field by field, for reading and writing alike. The shared fields come
 * first, then DescribeOwnFields adds those that the record's type calls for. After reading,
 * negative rewards are reported and empty scene conditions are turned into absent ones.
 */
#include "core/news/record.h"

namespace perlan::core {
namespace {

// A member that the type's case doesn't list is neither read nor written: job news with an nHomeId
// of 5 loses it on saving. A new member or type therefore needs an entry here.
void DescribeOwnFields(NewsRecord& news, Fields& io) {
  switch (news.nType) {
    case NEWS_JOB:
      io.Optional("jobid", news.nJobId);
      io.Optional("star", news.nStar);
      io.Optional("startotal", news.nStarTotal);
      io.Optional("recruit_exp", news.nRecruitExp);
      return;
    case NEWS_PARTY:
      return io.Optional("partyid", news.nPartyId);
    case NEWS_DIY:
      return io.Optional("costume_id", news.nCostumeId);
    case NEWS_COSTUME:
      io.Optional("costume_id", news.nCostumeId);
      io.Flag("is_baby_costume", news.bIsBabyCostume);
      io.Flag("is_star_costume", news.bIsStarCostume);
      return;
    case NEWS_HOME:
      return io.Optional("homeid", news.nHomeId);
    case NEWS_FURNITURE:
      io.Optional("homeid", news.nHomeId);
      io.Optional("furnitureid", news.nFurnitureId);
      io.Optional("posid", news.nPosId);
      return;
    case NEWS_SCENE:
      return io.Optional("sceneid", news.nSceneId);
    case NEWS_DATE:
      io.Optional("star", news.nStar);
      io.Optional("starid", news.nStarId);
      io.Optional("spotid", news.nSpotId);
      return;
    case NEWS_ESTIMATE:
      io.Optional("star", news.nStar);
      io.Optional("estimateid", news.nEstimateId);
      return;
    case NEWS_TASK:
      return io.Optional("newsid", news.nNewsId);
    case NEWS_ADVISER_CHANGED:
    case NEWS_ADVISER_FLAUNT:
      io.Optional("now_belong", news.sNowBelong);
      io.Optional("old_belong", news.sOldBelong);
      io.Optional("adviser_type", news.nAdviserType);
      io.Optional("time", news.tbTime);
      return;
    case NEWS_GUILD:
      return;
  }
}

}  // namespace

void NewsRecord::Describe(Fields& io) {
  // Has to be read before the type's own fields, since the switch in DescribeOwnFields chooses by
  // it.
  io.Required("type", nType);
  io.Sparse("scene", sScene);
  io.Optional("exp", nExp);
  io.Optional("fame", nFame);
  io.Optional("money1", nMoney1);
  io.Sparse("require_scene", sRequireScene);
  io.Sparse("forbid_scene", sForbidScene);
  io.Optional("baby_sex", nBabySex);
  io.Optional("fans", nFans);
  DescribeOwnFields(*this, io);
  // The checks and clean-up below concern only data that comes in; writing ends here.
  if (!io.reading()) return;

  for (const auto& reward : {nExp, nRecruitExp, nFame, nFans}) {
    // An absent reward counts as 0 and passes, while -1 fails.
    if (reward.value_or(0) < 0) io.place().Fail("a negative reward");
  }
  // Leaves one form for "no condition", so that later code need not tell an empty name from an
  // absent one. The comparison is false for an absent value.
  if (sRequireScene == "") sRequireScene.reset();
  if (sForbidScene == "") sForbidScene.reset();
}

}  // namespace perlan::core
