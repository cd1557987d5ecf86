/*
 * Saves and loads the records of children and tells whether a skill can still be trained. The
 * Describe methods serve both directions, so a field's name and its checks stand in one place.
 * Values that follow from others, such as nMaxExp and the skills' levels, aren't among the fields
 * and have to be derived again after loading.
 */
#include "core/baby/record.h"

namespace perlan::core {

// A child of level 5 can train a level 4 skill, or a level 5 one at 98 of 100, but not at 99.
bool BabyAttrib::CanLearn(ArtSkill skill) const {
  const SkillStatus& status = tbSkill[skill];
  return bGrowup && (status.nLevel < nLevel || status.nCur < status.nMax - 1);
}

void BabyAttrib::Describe(Fields& io) {
  io.Optional("name", sName);
  io.Required("sex", nSex);
  io.Required("level", nLevel);
  io.Optional("exp", nExp);
  io.Optional("itemexp", nItemExp);
  io.Optional("fans", nFans);
  io.Optional("close", nClose);
  io.Optional("sort", nSort);
  io.Flag("growup", bGrowup);
  io.Optional("rename", bRenameFlag);
  // The cap depends on bGrowup, so the flag has to be read before this check.
  io.Check(nLevel >= 1 && nLevel <= (bGrowup ? BABY_LEVEL_MAX : BABY_LEVEL_MAX_BABY), "level", "out of range");
  io.Check(nExp >= 0, "exp", "negative");
  io.Check(nItemExp >= 0, "itemexp", "negative");
  if (!bGrowup) return;
  io.Optional("skill", tbSkill.values);
  io.Optional("wearing", tbWearing);
}

void BabyFeed::Describe(Fields& io) {
  io.Optional("money1", nMoney1Count);
  io.Optional("time1", tbMoney1Time);
  io.Optional("money2", nMoney2Count);
  io.Optional("time2", tbMoney2Time);
}

void RunningLesson::Describe(Fields& io) {
  io.Required("type", nType);
  io.Required("group", nGroup);
  io.Optional("count", nCount);
  io.Flag("dialog", bDialog);
  io.Optional("cost_money1", nCostMoney1);
  io.Optional("pop", tbPop);
  // OpenPops uses nGroup - 1 as an index into two sets.
  io.Check(nGroup == 1 || nGroup == 2, "group", "out of range");
}

void DisneyPop::Describe(Fields& io) {
  io.Required("id", nPopId);
  io.Optional("hit_num", nHitNum);
  io.Required("hit_max", nHitMax);
}

void RunningOuting::Describe(Fields& io) {
  io.Optional("baby_sex", nBabySex);
  io.Optional("is_dialog", bDialog);
  io.Required("dialog_num", nDialog);
  io.Optional("hit_pop_count", nHitPopCount);
  io.Sparse("pop_list", tbPop);
  io.Sparse("dialog_list", tbDialog);
  // A new outing starts with bDialog true, but a saved one without the field means false.
  if (io.reading() && !io.Has("is_dialog")) bDialog = false;
}

void BabyJobRecord::Describe(Fields& io) {
  io.Optional("count", nCount);
  io.Optional("time", tbTime);
}

}  // namespace perlan::core
