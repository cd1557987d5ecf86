// The questions of the model game: outfits for the model, and for each one the cards among which the player finds
// one of its garments. The other cards show garments of the kinds the model wears, and none of the cards of the last
// few questions.
#pragma once

#include <deque>
#include <map>
#include <vector>

#include "core/avatar/constants.h"

namespace perlan {
class RandomBase;
}

namespace perlan::core {
struct CostumeSetting;
}

namespace perlan::client {

struct ModelQuestion {
  core::WornList display;          // the model's whole outfit, face parts included
  std::vector<int> config_answer;  // its garments that can be asked
  int select_cloth_id = 0;         // the one asked now
  std::vector<int> unselect_config_answer;
  std::vector<int> display_answer;  // the costumes on the cards, by card
  int right_answer_pos = 0;         // the card of the answer, from 1; 0 when there is none
};

class ModelQuestions {
 public:
  // The garment classes that can be asked or shown on a card, and the costumes of theirs that never are.
  static constexpr int include_list[] = {13, 14, 15, 19, 20, 22, 24, 25, 26, 29, 30, 32, 33, 34, 35, 36, 37};
  static constexpr int no_include_id[] = {238003, 238004, 238005, 418053, 418054};
  // The first costumes of an outfit draw the model's face.
  static constexpr int FACE_PARTS = 4;
  // How many questions in a row keep their cards out of the decoys.
  static constexpr int question_nodup_num = 5;

  // `rows` are the outfits as the settings list them. In the starter edition only starter costumes take part, and an
  // outfit with any other costume is dropped.
  void Load(const std::map<int, core::CostumeSetting>& costumes, const std::vector<core::WornList>& rows, bool starter);

  // Draws the next question, with `cards` costumes at most; null when there is none to ask.
  const ModelQuestion* MakeQuestion(RandomBase& random, int cards);
  // The question that was made last.
  ModelQuestion* current() { return current_ < 0 ? nullptr : &question_pool_[current_]; }
  const ModelQuestion* current() const { return current_ < 0 ? nullptr : &question_pool_[current_]; }

 private:
  // A draw from an empty pool finds nothing, so that small settings still end.
  int TakeFrom(RandomBase& random, int classId);
  int TakeFiller(RandomBase& random);
  void PutBack(int costumeId);

  std::map<int, int> cloth_config_;                     // costume to class
  std::map<int, std::vector<int>> class_cloth_config_;  // class to the costumes free for a card
  std::vector<int> cloth_class_ids_;                    // a class for each costume, so each class weighs its size
  std::vector<ModelQuestion> question_pool_;
  int question_pool_left_num_ = 0;
  std::deque<std::vector<int>> question_recycle_;
  int current_ = -1;
};

}  // namespace perlan::client
