// How an outfit is rated for a theme.
#include "core/avatar/avatar.h"
#include "core/estimate/estimate.h"
#include "core/rules.h"

namespace perlan::core {
namespace {

// By the size of a group, from the smallest: the stars for one, two and more matched pieces.
using RatingTable = std::array<std::array<int, ESTIMATE_GROUP_MAX>, ESTIMATE_GROUP_MAX - ESTIMATE_GROUP_MIN + 1>;

// The first row is for groups of two. Three matches in a group of four read row 2, column 2, which
// gives 4 stars; a full match gives 5. Shorter rows are padded with zeros, which a match count
// within the group's size never reaches.
constexpr RatingTable RULE_FIVE_STAR{{
    {4, 5},
    {3, 4, 5},
    {3, 3, 4, 5},
    {2, 3, 3, 4, 5},
    {2, 3, 3, 4, 4, 5},
    {2, 2, 3, 3, 4, 4, 5},
    {2, 2, 2, 3, 3, 4, 4, 5},
    {2, 2, 2, 3, 3, 3, 4, 4, 5},
    {2, 2, 2, 3, 3, 3, 4, 4, 4, 5},
    {2, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5},
    {2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 5},
    {2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5},
    {2, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5},
}};

constexpr RatingTable RULE_FOUR_STAR{{
    {3, 4},
    {3, 3, 4},
    {2, 3, 3, 4},
    {2, 3, 3, 3, 4},
    {2, 2, 3, 3, 3, 4},
    {2, 2, 3, 3, 3, 3, 4},
    {1, 1, 1, 2, 2, 3, 3, 4},
    {1, 1, 1, 2, 2, 2, 3, 3, 4},
    {1, 1, 1, 2, 2, 2, 3, 3, 3, 4},
    {1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4},
    {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 4},
    {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4},
    {1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4},
}};

constexpr int STARS_WITHOUT_MATCH = 2;
// Each of these numbers of faults costs one more star.
constexpr std::array FAULT_STEPS{1, 2, 4, 7, 10};

// Takes the best group after the lost stars. No group counts for less than 1, so a result of 0 is
// left to mean that there are no groups.
int BestGroup(const std::vector<EstimateGroup>& groups, const RatingTable& table, const std::set<int>& pieces,
              int starsLost) {
  int best = 0;
  for (const EstimateGroup& group : groups) {
    const auto matched = std::count_if(group.id.begin(), group.id.end(), [&](int id) { return pieces.contains(id); });
    // Zero matches need a branch of their own, because the column would be -1. The group's size
    // must lie within the two limits, or the row falls outside the table.
    const int stars = matched == 0 ? STARS_WITHOUT_MATCH : table[group.id.size() - ESTIMATE_GROUP_MIN][matched - 1];
    best = std::max({best, stars - starsLost, 1});
  }
  return best;
}

}  // namespace

int Estimate::GetFiveStar(int themeId, const std::optional<WornList>& outfit) const {
  return BestGroup(RuleOf(themeId).cond_5, RULE_FIVE_STAR, PiecesOf(outfit), GetDefectStar(themeId, outfit));
}

int Estimate::GetFourStar(int themeId, const std::optional<WornList>& outfit) const {
  return BestGroup(RuleOf(themeId).cond_4, RULE_FOUR_STAR, PiecesOf(outfit), GetDefectStar(themeId, outfit));
}

int Estimate::GetDefectStar(int themeId, const std::optional<WornList>& outfit) const {
  const EstimateRule& rule = RuleOf(themeId);
  int faults = 0;
  for (const int id : PiecesOf(outfit)) {
    if (rule.forbid_id.contains(id)) ++faults;
    // A piece can count more than once: for its id, and again for each forbidden class it belongs
    // to.
    for (const int classId : rule.forbid_class) faults += core().Get<Avatar>().IsOfClass(id, classId) ? 1 : 0;
  }
  // Counts the steps that the faults have reached: 3 faults reach 1 and 2 and cost 2 stars, 10 or
  // more cost 5. The search needs the steps in ascending order.
  return static_cast<int>(std::upper_bound(FAULT_STEPS.begin(), FAULT_STEPS.end(), faults) - FAULT_STEPS.begin());
}

int Estimate::Rate(int themeId, const WornList& outfit) const {
  return std::max(GetFiveStar(themeId, outfit), GetFourStar(themeId, outfit));
}

// The ratings all get their rule here, so an unknown theme fails in Require.
const EstimateRule& Estimate::RuleOf(int themeId) const {
  return Require(GetEstimateSetting(themeId), "no such shoot theme").rule;
}

std::set<int> Estimate::PiecesOf(const std::optional<WornList>& outfit) const {
  // Both iterators must come from one list, hence the local. The set then makes a piece that is
  // listed twice count once.
  const WornList pieces = outfit ? *outfit : core().Get<Me>().GetWearing();
  return {pieces.begin(), pieces.end()};
}

}  // namespace perlan::core
