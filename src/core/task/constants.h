// The kinds, limits and prices of tasks.
#pragma once

#include <array>

#include "base/number.h"

namespace perlan::core {

// How a task is listed.
enum TaskCategory : int { TASK_TYPE_DAILY = 1, TASK_TYPE_MASTER, TASK_TYPE_BRANCH };

// How often it can be done.
enum TaskKind : int { TASK_KIND_ONCE = 1, TASK_KIND_REPEATABLE, TASK_KIND_PUSH };

enum TaskGetMethod : int { TASK_GET_BY_PHONE = 1, TASK_GET_BY_TALK };

// What a push task's phone call offers.
enum PushType : int { TASK_PUSH_JOB = 1, TASK_PUSH_ESTIMATE, TASK_PUSH_BABY_JOB };
inline constexpr int TASK_PUSH_TYPE_MAX = 3;
inline constexpr std::array PUSH_TYPES{TASK_PUSH_JOB, TASK_PUSH_ESTIMATE, TASK_PUSH_BABY_JOB};

constexpr bool IsValid(PushType type) { return type >= 1 && type <= TASK_PUSH_TYPE_MAX; }

// Seconds for one point of each push type to come back, and the length of the cooldown after a rejected offer.
inline constexpr std::array<Number, TASK_PUSH_TYPE_MAX> TASK_PUSH_TASK_RECOVER_INTERVAL{1800, 3600, 7200};
inline constexpr Number TASK_PUSH_TASK_CD_TIME = 600;

inline constexpr Number TASK_PROMPT_COST_MONEY2 = 5;
// A task finished longer ago is saved without its time.
inline constexpr int TASK_TIME_MAX_SAVE_DAY = 7;

}  // namespace perlan::core
