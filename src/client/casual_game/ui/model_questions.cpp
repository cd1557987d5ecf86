/*
 * Turns costume and outfit settings into a pool of questions and deals the cards for one at a
 * time. Load rebuilds all the state and must come before MakeQuestion, which has nothing to draw
 * from otherwise. During a deal, costumes are taken out of their class's list in
 * class_cloth_config_, so no card comes twice. PutBack returns the outfit's unasked garments at
 * once and the dealt cards some questions later.
 */
#include "client/casual_game/ui/model_questions.h"

#include <algorithm>
#include <span>

#include "base/lists.h"
#include "common/math.h"
#include "core/avatar/settings.h"
#include "core/constants.h"

namespace perlan::client {

using namespace core;

namespace {

bool Has(std::span<const int> list, int value) { return std::ranges::find(list, value) != list.end(); }

void Remove(std::vector<int>& list, int value) { std::erase(list, value); }

// Each entry in turn is drawn from those not yet drawn and moved to the end.
void random_arr(RandomBase& random, std::vector<int>& list) {
  // Random(p) counts from 1. With a, b, c and a first draw of 1, the list becomes b, c, a, and the
  // next draw is between b and c.
  for (int p = Count(list); p >= 2; --p) {
    const int at = random.Random(p) - 1;
    std::rotate(list.begin() + at, list.begin() + at + 1, list.end());
  }
}

}  // namespace

void ModelQuestions::Load(const std::map<int, core::CostumeSetting>& costumes, const std::vector<WornList>& rows,
                          bool starter) {
  cloth_config_.clear();
  class_cloth_config_.clear();
  cloth_class_ids_.clear();
  for (const auto& [id, costume] : costumes) {
    if (costume.sex != PLAYER_FEMALE || !Has(include_list, costume.classid) || Has(no_include_id, id)) continue;
    if (starter && !costume.start) continue;
    cloth_config_[id] = costume.classid;
    class_cloth_config_[costume.classid].push_back(id);
    cloth_class_ids_.push_back(costume.classid);
  }

  question_pool_.clear();
  question_recycle_.clear();
  current_ = -1;
  for (const WornList& row : rows) {
    // A costume id missing from the settings drops the outfit too.
    if (starter && !std::ranges::all_of(row, [&](int id) {
          const auto costume = costumes.find(id);
          return costume != costumes.end() && costume->second.start;
        })) {
      continue;
    }
    ModelQuestion question{.display = row};
    // A row with no more than the face parts yields no answers. A garment that the filter above
    // left out is still worn by the model but can't be asked.
    for (int at = FACE_PARTS; at < Count(row); ++at) {
      if (cloth_config_.contains(row[at])) question.config_answer.push_back(row[at]);
    }
    // An outfit with nothing to ask is no question.
    if (!question.config_answer.empty()) question_pool_.push_back(std::move(question));
  }
  question_pool_left_num_ = Count(question_pool_);
}

const ModelQuestion* ModelQuestions::MakeQuestion(RandomBase& random, int cards) {
  if (question_pool_.empty()) return nullptr;
  // Each question once a cycle: the first `question_pool_left_num_` are those not yet asked.
  const int drawn = random.Random(question_pool_left_num_) - 1;
  // The drawn question moves to the end, so those not yet asked stay in front. When the last of
  // them is drawn, the count returns to the full pool and a new cycle starts.
  std::rotate(question_pool_.begin() + drawn, question_pool_.begin() + drawn + 1, question_pool_.end());
  question_pool_left_num_ = question_pool_left_num_ > 1 ? question_pool_left_num_ - 1 : Count(question_pool_);
  // The drawn question now sits in the last place. The returned pointer leads there too, and the
  // next call may put another question in that place.
  current_ = Count(question_pool_) - 1;
  ModelQuestion& question = question_pool_[current_];

  const std::vector<int>& candidates = question.config_answer;
  question.select_cloth_id = candidates[random.Random(Count(candidates)) - 1];
  question.display_answer = {question.select_cloth_id};
  question.unselect_config_answer.clear();
  for (int id : candidates) {
    if (id != question.select_cloth_id) question.unselect_config_answer.push_back(id);
  }
  // The whole outfit leaves the free lists before decoys are drawn, since a second garment that
  // the model wears would be a right answer as well.
  for (int id : candidates) Remove(class_cloth_config_[cloth_config_.at(id)], id);

  // Decoys of the kinds the model wears, then any garments.
  for (int id : question.unselect_config_answer) {
    if (Count(question.display_answer) >= cards) break;
    // An empty class gives 0 and no card; the filler loop below makes up for it.
    if (const int decoy = TakeFrom(random, cloth_config_.at(id))) question.display_answer.push_back(decoy);
  }
  while (Count(question.display_answer) < cards) {
    const int filler = TakeFiller(random);
    // With no costume left free, the question goes out with fewer cards.
    if (!filler) break;
    question.display_answer.push_back(filler);
  }
  for (int id : question.unselect_config_answer) PutBack(id);

  // The cards stay out of the decoys for the next questions; the answer may still be asked.
  if (Count(question_recycle_) >= question_nodup_num) {
    // The list from question 1 is returned while question 6 is made, after that one's cards were
    // drawn, so it is held back for five deals.
    for (int id : question_recycle_.front()) PutBack(id);
    question_recycle_.pop_front();
  }
  question_recycle_.push_back(question.display_answer);

  std::vector<int>& shown = question.display_answer;
  random_arr(random, shown);
  // Looked up after the shuffle, which moves the answer.
  question.right_answer_pos = static_cast<int>(std::ranges::find(shown, question.select_cloth_id) - shown.begin()) + 1;
  return &question;
}

int ModelQuestions::TakeFrom(RandomBase& random, int classId) {
  std::vector<int>& pool = class_cloth_config_[classId];
  if (pool.empty()) return 0;
  const int at = random.Random(Count(pool)) - 1;
  const int id = pool[at];
  pool.erase(pool.begin() + at);
  return id;
}

// A class drawn by its weight at load, among those that still have a costume free.
int ModelQuestions::TakeFiller(RandomBase& random) {
  // A class stands here once for each costume it had at load, so one that began with three keeps
  // three chances even with one left.
  std::vector<int> classes;
  for (int classId : cloth_class_ids_) {
    if (!class_cloth_config_[classId].empty()) classes.push_back(classId);
  }
  if (classes.empty()) return 0;
  return TakeFrom(random, classes[random.Random(Count(classes)) - 1]);
}

void ModelQuestions::PutBack(int costumeId) {
  const auto kind = cloth_config_.find(costumeId);
  if (kind == cloth_config_.end()) return;
  std::vector<int>& pool = class_cloth_config_[kind->second];
  // An answer asked again soon is in two recycled lists and comes back twice; removing it first
  // keeps it from being listed double.
  Remove(pool, costumeId);
  pool.push_back(costumeId);
}

}  // namespace perlan::client
