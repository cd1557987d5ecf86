// The actions of tasks.
#pragma once

#include <vector>

#include "base/codec.h"
#include "base/protocol.h"
#include "core/task/constants.h"

namespace perlan::core {

// On the wire [task, subTask].
struct SubTaskRef {
  int task = 0;
  int subTask = 0;

  static SubTaskRef FromValue(const Value& value, const Place& place) {
    // The pair is read by position, so [7, 2] gives task 7 and sub-task 2. The order has to match
    // ToValue, or the two numbers change places on the wire.
    const auto ids = Decode<std::array<int, 2>>(value, place);
    return {ids[0], ids[1]};
  }
  Value ToValue() const { return List{task, subTask}; }
};

// On the wire [task, subTask, answer].
struct DialogChoice {
  int task = 0;
  int subTask = 0;
  int answer = 0;  // from 1

  static DialogChoice FromValue(const Value& value, const Place& place) {
    const auto ids = Decode<std::array<int, 3>>(value, place);
    // [7, 2, 1] picks the first answer in sub-task 2 of task 7. Answers count from 1, so an index
    // from 0 needs one added before it is sent.
    return {ids[0], ids[1], ids[2]};
  }
  Value ToValue() const { return List{task, subTask, answer}; }
};

struct TaskGoodsOrder {
  int id = 0;  // the shop
  int item_id = 0;

  void Describe(auto& io) {
    io.Required("id", id);
    io.Required("item_id", item_id);
  }
};

struct TaskMessageChange {
  bool remove = false;
  std::vector<int> list;

  void Describe(auto& io) {
    // The key on the wire is "delete", a reserved word in C++, so the member has another name.
    io.Flag("delete", remove);
    io.Optional("list", list);
  }
};

namespace action {
// The type argument is the payload that travels with the name. Changing either changes the
// protocol, so sender and receiver must change together.
inline constexpr Action<int> START_TASK{"start_task"};
inline constexpr Action<int> FINISH_TASK{"finish_task"};
inline constexpr Action<SubTaskRef> FINISH_SUBTASK{"finish_subtask"};
inline constexpr Action<DialogChoice> DIALOG_TASK{"dialog_task"};
inline constexpr Action<SubTaskRef> START_TOUCHPOP{"start_touchpop"};
inline constexpr Action<int> DO_TOUCHPOP{"do_touchpop"};  // the bubble
inline constexpr Action<PushType> RECOVER_PUSH_TASK{"recover_push_task"};
inline constexpr Action<PushType> ENTER_TASK_CD{"enter_task_cd"};
inline constexpr Action<PushType> CANCEL_TASK_CD{"cancel_task_cd"};
// With no type argument the action carries no payload.
inline constexpr Action<> BUY_TASK_PROMPT{"buy_task_prompt"};
inline constexpr Action<TaskGoodsOrder> BUY_TASK_GOODS{"buy_task_goods"};
inline constexpr Action<TaskMessageChange> CHANGE_TASK_MSG{"change_task_msg"};
}  // namespace action

}  // namespace perlan::core
