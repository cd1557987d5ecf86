// The actions of star parties. The server decides nothing about them, so none has an answer.
#pragma once

#include "base/protocol.h"

namespace perlan::core::action {

inline constexpr Action<int> BEGIN_PARTY{"begin_party"};
inline constexpr Action<int> DO_PARTY{"do_party"};
inline constexpr Action<bool> CHAT_PARTY_NPC{"chat_party_npc"};  // whether the answer was right
inline constexpr Action<> END_PARTY{"end_party"};

}  // namespace perlan::core::action
