// The walk through a conversation. A step has a list `answer`, and an answer may open a list `talkstep` of its own.
#pragma once

#include <array>
#include <vector>

#include "base/codec.h"
#include "base/lists.h"

namespace perlan::core {

// Where a conversation stands. Outside it is the bare step while no branch is open, else [[step, answer], ..., step].
// Steps and answers count from 0 here.
struct TalkPosition {
  struct Branch {
    int step = 0;
    int answer = 0;

    bool operator==(const Branch&) const = default;
  };

  std::vector<Branch> path;  // the answers that lead to the innermost list
  int step = 0;              // in that list

  bool operator==(const TalkPosition&) const = default;

  static TalkPosition FromValue(const Value& value, const Place& place);
  Value ToValue() const;
};

// The list that a position's step counts in; null when the path leads nowhere.
template <class Step>
const std::vector<Step>* InnermostSteps(const std::vector<Step>& steps, const TalkPosition& position) {
  const std::vector<Step>* list = &steps;
  for (const TalkPosition::Branch& branch : position.path) {
    const Step* step = Nth(*list, branch.step + 1);
    const auto* answer = step ? Nth(step->answer, branch.answer + 1) : nullptr;
    if (!answer) return nullptr;
    list = &answer->talkstep;
  }
  return list;
}

// Null once the conversation is over.
template <class Step>
const Step* FindTalkStep(const std::vector<Step>& steps, const TalkPosition& position) {
  const std::vector<Step>* list = InnermostSteps(steps, position);
  return list ? Nth(*list, position.step + 1) : nullptr;
}

template <class Step>
bool IsTalkOver(const std::vector<Step>& steps, const TalkPosition& position) {
  return position.path.empty() && position.step == Count(steps);
}

// Where an existing answer to the current step leads: into its own steps, else to the next step, leaving each branch
// that has none left.
template <class Step>
TalkPosition AfterAnswer(const std::vector<Step>& steps, TalkPosition position, int answer) {
  if (!FindTalkStep(steps, position)->answer[answer].talkstep.empty()) {
    position.path.push_back({position.step, answer});
    position.step = 0;
    return position;
  }
  for (++position.step; !position.path.empty() && !FindTalkStep(steps, position); position.path.pop_back()) {
    position.step = position.path.back().step + 1;
  }
  return position;
}

}  // namespace perlan::core
