/*
 * Expands the features' list twice, first to declare each Answer function and then to call it with
 * the backend.
 */
#include "standin/server/answers.h"

namespace perlan::standin {

#define PERLAN_ANSWERS(Feature) void Answer##Feature(const Backend& backend);
#include "standin/server/answers/list.inc"
#undef PERLAN_ANSWERS

void AddAnswers(const Backend& backend) {
#define PERLAN_ANSWERS(Feature) Answer##Feature(backend);
#include "standin/server/answers/list.inc"
#undef PERLAN_ANSWERS
}

}  // namespace perlan::standin
