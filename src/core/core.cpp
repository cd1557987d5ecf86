/*
 * Builds the rule groups that groups.inc lists, starts them and passes the core's calls on to
 * them. The list is expanded again and again with a different PERLAN_GROUP: for compile-time
 * checks, for the members of Core::Groups and for the slot table through which Core::Get finds a
 * group. Logins and saves go to the player group, actions and messages to the sync group, and log
 * entries take the player's data from Me.
 */
#include "core/core.h"

#include <concepts>
#include <vector>

#include "core/achievement/achievement.h"
#include "core/activity/activity.h"
#include "core/avatar/avatar.h"
#include "core/baby/baby.h"
#include "core/bee/bee.h"
#include "core/bestie/bestie.h"
#include "core/chat_pop/chat_pop.h"
#include "core/daily_reward/daily_reward.h"
#include "core/date/date.h"
#include "core/draw/draw.h"
#include "core/dress/dress.h"
#include "core/estimate/estimate.h"
#include "core/garden/garden.h"
#include "core/gift/gift.h"
#include "core/guide/guide.h"
#include "core/guild/guild.h"
#include "core/home/home.h"
#include "core/ibshop/ibshop.h"
#include "core/item/item.h"
#include "core/jigsaw/jigsaw.h"
#include "core/job/job.h"
#include "core/lottery/lottery.h"
#include "core/me/me.h"
#include "core/money_history/money_history.h"
#include "core/news/news.h"
#include "core/npc/npc.h"
#include "core/party/party.h"
#include "core/pet/pet.h"
#include "core/player/player.h"
#include "core/pray/pray.h"
#include "core/present/present.h"
#include "core/recharge_bonus/recharge_bonus.h"
#include "core/recruit/recruit.h"
#include "core/red_envelope/red_envelope.h"
#include "core/relation/relation.h"
#include "core/return_back/return_back.h"
#include "core/scene_effect/scene_effect.h"
#include "core/share/share.h"
#include "core/shop/shop.h"
#include "core/stage/stage.h"
#include "core/star/star.h"
#include "core/task/task.h"
#include "core/view.h"
#include "core/vip/vip.h"
#include "core/whisper/whisper.h"

namespace perlan::core {

// Each listed group is declared, so that a missing header is named as such.
#define PERLAN_GROUP(Type, name) class Type;
#include "core/groups.inc"
#undef PERLAN_GROUP

namespace {

// Whether the hub includes the header of a group that the list names: the list's line declares the class, and only its
// header defines it.
template <class T>
concept Defined = requires {
  sizeof(T);
};

#define PERLAN_GROUP(Type, name) \
  static_assert(Defined<Type>, #name ": core.cpp doesn't include the header of " #Type ", which groups.inc lists");
#include "core/groups.inc"
#undef PERLAN_GROUP
// Held is false both for a class without SLOT and for one whose SLOT is no constant int, so either
// stops here with the group's name.
#define PERLAN_GROUP(Type, name)                                                                           \
  static_assert(Held<Type>, #name ": " #Type                                                               \
                                  " gives no slot (`static constexpr int SLOT = N;` in its class), which " \
                                  "groups.inc asks of it");
#include "core/groups.inc"
#undef PERLAN_GROUP

// Each listed group's slot; one that gives none, which the check above names, stands at -1.
template <class T>
constexpr int SlotOf() {
  // The branch has to be `if constexpr`: T::SLOT must not be compiled for a class without one, or
  // that error would bury the message of the check above.
  if constexpr (Held<T>) {
    return T::SLOT;
  } else {
    return -1;
  }
}

// Each line's place in the list.
enum Line : int {
// Numbers the lines from 0 in list order. LISTED_SLOTS expands the same list, so LINE_ values and
// its indexes agree.
#define PERLAN_GROUP(Type, name) LINE_##name,
#include "core/groups.inc"
#undef PERLAN_GROUP
};

constexpr int LISTED_SLOTS[] = {
#define PERLAN_GROUP(Type, name) SlotOf<Type>(),
#include "core/groups.inc"
#undef PERLAN_GROUP
};

// The place of the first line whose group has that slot.
constexpr int FirstHolder(int slot) {
  // The loop has no end test, so the slot must be in the table. The checks below pass only slots
  // of listed groups, which are.
  int line = 0;
  while (LISTED_SLOTS[line] != slot) ++line;
  return line;
}

// Two checks for each group. A class without a slot passes both, as it has its own message above.
// For uniqueness a group must be the first holder of its slot: with slots 22, 28, 22 the third
// line is 2 but FirstHolder(22) gives 0, so the later group is the one named.
#define PERLAN_GROUP(Type, name)                                                                                   \
  static_assert(!Held<Type> || (SlotOf<Type>() >= 0 && SlotOf<Type>() < Core::SLOTS),                              \
                #name ": the slot of " #Type " lies outside the core's room for slots, from 0 below Core::SLOTS"); \
  static_assert(!Held<Type> || FirstHolder(SlotOf<Type>()) == LINE_##name,                                         \
                #name ": the slot of " #Type                                                                       \
                      " is that of a group before it in groups.inc: a new group takes a free "                     \
                      "one");
#include "core/groups.inc"
#undef PERLAN_GROUP

// Gives null for a listed class that doesn't derive from Group. The test is at compile time
// because the conversion to Group* wouldn't compile for such a class.
template <class Part>
Group* AsGroup(Part& part) {
  if constexpr (std::derived_from<Part, Group>) {
    return &part;
  } else {
    return nullptr;
  }
}

}  // namespace

// Owns the groups as plain members, made in the list's order and destroyed in reverse. They are
// made while Core's own constructor still runs, before slots_ is filled, so a group's constructor
// may keep the core but must not call Get; work that needs other groups belongs in Register or
// Init.
struct Core::Groups {
  explicit Groups(Core& owner) : core(owner) {}

  // Declared before the groups, since each of their initialisers reads it.
  Core& core;
#define PERLAN_GROUP(Type, name) Type name{core};
#include "core/groups.inc"
#undef PERLAN_GROUP

  // Each group at the slot that its class gives.
  Slots Table() {
    // Slots that no group uses stay null.
    Slots slots{};
// Stores the address of the group as its own type, not as a Group*. Core::Get casts the void*
// straight back to that type, and a base pointer could have another address.
#define PERLAN_GROUP(Type, name) slots[Type::SLOT] = &name;
#include "core/groups.inc"
#undef PERLAN_GROUP
    return slots;
  }
};

// Members are initialised in the order of their declaration in core.h, so groups_ must stay before
// slots_, and slots_ before view_. The codecs, calendar, random source and log are held by
// reference and must outlive the core.
Core::Core(const host::RuleHost& host)
    : settings(host.settings, host.codecs),
      codecs(host.codecs),
      calendar(host.calendar),
      random(host.random),
      log(host.log),
      CURRENT_PLATFORM(host.platform),
      groups_(std::make_unique<Groups>(*this)),
      slots_(groups_->Table()),
      view_(std::make_unique<View>(*this, slots_)) {}

// Defined here because the unique_ptr can destroy Groups only where that struct is complete, which
// is in this file alone.
Core::~Core() = default;

void Core::Init() {
  // Every group in the list's order, but Me, which is made of facets.
  std::vector<Group*> startOrder;
#define PERLAN_GROUP(Type, name) \
  if (Group* group = AsGroup(groups_->name)) startOrder.push_back(group);
#include "core/groups.inc"
#undef PERLAN_GROUP

  groups_->player.InitTransformation();
  // Two passes: all groups have registered their actions before the first one loads settings. Init
  // follows the list's order, so a group whose settings need those of another must stand after it
  // in groups.inc.
  for (Group* group : startOrder) group->Register(groups_->sync);
  for (Group* group : startOrder) group->Init();
}

bool Core::Login(const std::string& account, TimeStamp now, const Value& save, const Value& backReward) {
  return groups_->player.Login(account, now, save, backReward);
}

std::optional<Value> Core::Logout(TimeStamp now) { return groups_->player.Logout(now); }

std::optional<Value> Core::GetSaveData(std::optional<TimeStamp> now) const { return groups_->player.GetSaveData(now); }

bool Core::SetCurrentPlayer(std::optional<std::string_view> account) { return groups_->player.SetCurrent(account); }

Verdict Core::Sync2Server(TimeStamp now, std::string_view name, const Value& data, TimeStamp clock) {
  return groups_->sync.Sync2Server(now, name, data, clock);
}

Verdict Core::Sync2Server(TimeStamp now, std::string_view name, const Value& data) {
  if (!watch) return groups_->sync.Sync2Server(now, name, data);
  // The watch decides whether the rule runs, and its verdict is the answer. The rule refers to
  // this call's arguments, so it can be called only until the watch returns, not kept for later.
  return watch(now, name, data, [&] { return groups_->sync.Sync2Server(now, name, data); });
}

Delivery Core::Sync2Client(std::string_view name, const Value& data) { return groups_->sync.Sync2Client(name, data); }

void Core::RecordLog(std::string_view event, Record fields) const { log.RecordLog(event, MakeLog(std::move(fields))); }

Record Core::MakeLog(Record fields) const {
  // Reads the player's values at the time of the call, so an entry made at a request keeps the
  // level and rank of that moment even if it is written after the answer.
  const BaseAttrib& base = groups_->me.GetBaseAttrib();
  Record record{{"account", groups_->me.GetAccount()},
                {"level", base.nLevel},
                {"rank", base.nRank},
                {"sex", groups_->me.GetPlayerSex()},
                {"vip", base.nVipLevel}};
  record.Merge(std::move(fields));
  return record;
}

}  // namespace perlan::core
