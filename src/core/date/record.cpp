/*
 * Describes how the records of dates are laid out in the save.
 */
#include "core/date/record.h"

namespace perlan::core {

void DateRecord::Describe(Fields& io) {
  io.Required("spot", nSpotId);
  io.Optional("time", tbStartTime);
  // This relies on the time having been handled just above, so that reading stops at the same
  // place as writing. Until the date begins, the spot alone is stored.
  if (!tbStartTime) return;
  io.Required("id", nStarId);
  io.Required("favor_lv", nFavorLevel);
  io.Optional("star", nStar);
  io.Optional("seed", nRandSeed);
  io.Optional("group", nGroup);
  io.Optional("event", nEvent);
  io.Optional("cost_money1", nCostMoney1);
  DescribePops(io, tbPop);
}

void DateHistory::Describe(Fields& io) {
  io.Required("id", nStarId);
  GradeHistory::Describe(io);
}

void DateSeekHelpRecord::Describe(Fields& io) {
  io.Optional("time", tbLastTime);
  io.Sparse("list", tbSeekHelpList);
  // The number isn't stored but counted from the list on reading, so the two agree after a load.
  if (io.reading()) nSeekHelpNum = Count(tbSeekHelpList);
}

void DateTroubleRecord::Describe(Fields& io) {
  io.Required("id", nStarId);
  io.Optional("trouble_no", nTroubleNo);
  io.Optional("status", nStatus);
  io.Optional("time", tbTime);
}

}  // namespace perlan::core
