/*
 * Gives PlayerInfo its constructor and destructor in the one place that includes the feature
 * records, so that the header can make do with forward declarations of their state structs.
 */
#include "core/player/player_info.h"

#include "core/achievement/record.h"
#include "core/activity/record.h"
#include "core/avatar/record.h"
#include "core/baby/record.h"
#include "core/bee/record.h"
#include "core/bestie/record.h"
#include "core/date/record.h"
#include "core/dress/record.h"
#include "core/estimate/record.h"
#include "core/garden/record.h"
#include "core/gift/record.h"
#include "core/guide/record.h"
#include "core/guild/record.h"
#include "core/home/record.h"
#include "core/item/record.h"
#include "core/job/record.h"
#include "core/lottery/record.h"
#include "core/news/record.h"
#include "core/npc/record.h"
#include "core/party/record.h"
#include "core/pet/record.h"
#include "core/player/record.h"
#include "core/pray/record.h"
#include "core/present/record.h"
#include "core/recruit/record.h"
#include "core/red_envelope/record.h"
#include "core/relation/record.h"
#include "core/return_back/record.h"
#include "core/share/record.h"
#include "core/shop/record.h"
#include "core/stage/record.h"
#include "core/star/record.h"
#include "core/task/record.h"
#include "core/whisper/record.h"

namespace perlan::core {

// Both work on the Box members, whose state types the header leaves incomplete, so they are
// defaulted here, below the includes that complete them.
PlayerInfo::PlayerInfo() = default;
PlayerInfo::~PlayerInfo() = default;

}  // namespace perlan::core
