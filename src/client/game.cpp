#include "client/game.h"

#include <algorithm>
#include <concepts>
#include <type_traits>

#include "client/achievement/achievement.h"
#include "client/activity/activity.h"
#include "client/avatar/avatar.h"
#include "client/baby/baby.h"
#include "client/bee/bee.h"
#include "client/bestie/bestie.h"
#include "client/casual_game/casual_game.h"
#include "client/channel/channel.h"
#include "client/chat/chat.h"
#include "client/date/date.h"
#include "client/dress/dress.h"
#include "client/dye/dye.h"
#include "client/estimate/estimate.h"
#include "client/garden/garden.h"
#include "client/gift/gift.h"
#include "client/guide/guide.h"
#include "client/guild/guild.h"
#include "client/home/home.h"
#include "client/ibshop/ibshop.h"
#include "client/item/item.h"
#include "client/job/job.h"
#include "client/ladder/ladder.h"
#include "client/lbs/lbs.h"
#include "client/login/login.h"
#include "client/lottery/lottery.h"
#include "client/main_screen/main_screen.h"
#include "client/msg/msg.h"
#include "client/news/news.h"
#include "client/npc/npc.h"
#include "client/npc/scripts/scripts.h"
#include "client/party/party.h"
#include "client/pet/pet.h"
#include "client/player/player.h"
#include "client/pray/pray.h"
#include "client/present/present.h"
#include "client/push_task/push_task.h"
#include "client/recruit/recruit.h"
#include "client/red_envelope/red_envelope.h"
#include "client/relation/relation.h"
#include "client/return_back/return_back.h"
#include "client/runtime/client.h"
#include "client/runtime/edition.h"
#include "client/runtime/protocol.h"
#include "client/runtime/rule_entries.h"
#include "client/runtime/timer.h"
#include "client/runtime/voice.h"
#include "client/scene/places/places.h"
#include "client/scene/scene.h"
#include "client/scene/ui/screens.h"
#include "client/sdk/sdk.h"
#include "client/share/share.h"
#include "client/shop/shop.h"
#include "client/stage/stage.h"
#include "client/star/star.h"
#include "client/task/task.h"
#include "client/task_guide/task_guide.h"
#include "client/ui/ui.h"
#include "client/update/update.h"
#include "client/wedding/wedding.h"
#include "core/core.h"
#include "core/view.h"
#include "host/app.h"
#include "host/clock.h"

namespace perlan::client {

#define PERLAN_GROUP(Type, name) class Type;
#include "client/groups.inc"
#undef PERLAN_GROUP

namespace {

// The social edition keeps no operation log.
class EditionLog final : public host::Log {
 public:
  explicit EditionLog(const host::ClientHost& services) : log_(services.log) {
    const auto device = services.app.GetSystemInfo();
    keepsRecords_ = !device || device->sOemString != OEM_NIXA;
  }

  void Print(std::string_view line) override { log_.Print(line); }
  void Warning(std::string_view line, host::WarningKind kind) override { log_.Warning(line, kind); }
  void RecordLog(std::string_view event, const Record& record) override {
    if (keepsRecords_) log_.RecordLog(event, record);
  }

 private:
  host::Log& log_;
  bool keepsRecords_;
};

}  // namespace

struct Game::Rules {
  explicit Rules(const host::ClientHost& services)
      : log(services),
        core({services.settings, services.codecs, services.calendar, services.random, log, services.platform}) {}

  EditionLog log;
  core::Core core;
};

namespace {

// The hooks of Group that run in an order.
enum class Hook { OnEnterGame, OnLeaveGame, Init, OnStartup, Refresh, OnPause, OnResume };

// Whether the hub includes the header of a group that the list names: the list's line declares the class, and only its
// header defines it. Without it the group's hooks can't be read, and its checks below wait for the header.
template <class T>
concept Defined = requires {
  sizeof(T);
};

// Whether the group gives the hook a body of its own, or a base between it and Group does.
template <class T>
constexpr bool Overrides(Hook hook) {
  if constexpr (!std::derived_from<T, Group>) {
    return false;
  } else {
    const auto differs = [](auto own, auto base) { return !std::is_same_v<decltype(own), decltype(base)>; };
    switch (hook) {
      case Hook::OnEnterGame:
        return differs(&T::OnEnterGame, &Group::OnEnterGame);
      case Hook::OnLeaveGame:
        return differs(&T::OnLeaveGame, &Group::OnLeaveGame);
      case Hook::Init:
        return differs(&T::Init, &Group::Init);
      case Hook::OnStartup:
        return differs(&T::OnStartup, &Group::OnStartup);
      case Hook::Refresh:
        return differs(&T::Refresh, &Group::Refresh);
      case Hook::OnPause:
        return differs(&T::OnPause, &Group::OnPause);
      case Hook::OnResume:
        return differs(&T::OnResume, &Group::OnResume);
    }
    return false;
  }
}

// Every group by its name in the list.
enum class Name {
#define PERLAN_GROUP(Type, name) name,
#include "client/groups.inc"
#undef PERLAN_GROUP
};

// A place in an order. An idle one is where the game's order puts a group that has nothing to do there: it keeps the
// group's place, and runs nothing.
struct Place {
  // Implicit, so that an order reads as the groups' names.
  constexpr Place(Name group) : group(group) {}

  Name group;
  bool idle = false;
};

constexpr Place Idle(Name group) {
  Place place(group);
  place.idle = true;
  return place;
}

using enum Name;

// Entering the game, in the login's order: a hook may read what an earlier one has set up (the chat words before the
// mailbox, the scene's loading before the windows). The returning player comes last.
constexpr Place ENTERING[] = {player,      relation,      chat,           msg,      lbs,    Idle(home), ladder,
                              Idle(guide), channel,       Idle(pet),      baby,     news,   star,       date,
                              achievement, Idle(wedding), Idle(estimate), activity, ibshop, task,       push_task,
                              Idle(stage), Idle(share),   guild,          scene,    ui,     garden,     recruit,
                              bee,         avatar,        task_guide,     dress,    bestie, job,        return_back};

// Leaving the game: the stage first, to close a game under way, then the windows, which open the title screen.
constexpr Place LEAVING[] = {stage,       ui,           scene,      guild,       Idle(share),   Idle(push_task),
                             task,        ibshop,       activity,   estimate,    Idle(wedding), achievement,
                             date,        star,         news,       baby,        Idle(pet),     channel,
                             Idle(guide), Idle(ladder), Idle(home), lbs,         chat,          relation,
                             player,      garden,       recruit,    bee,         avatar,        dress,
                             msg,         bestie,       job,        return_back, main_screen,   red_envelope};

// At the client's Init, what the data update needs; every other group starts at the Startup, in the list's order.
constexpr Place BOOTING[] = {timer, Idle(ui), update};
constexpr Place STARTING_UP[] = {update};
// Once a frame, after the refresh callbacks.
constexpr Place REFRESHING[] = {update, guide, task, scene, ui};
constexpr Place PAUSING[] = {player};
constexpr Place RESUMING[] = {lbs, player};

struct Order {
  Hook hook;
  std::span<const Place> places;
};

constexpr Order ORDERS[] = {
    {Hook::OnEnterGame, ENTERING},  {Hook::OnLeaveGame, LEAVING}, {Hook::Init, BOOTING},
    {Hook::OnStartup, STARTING_UP}, {Hook::Refresh, REFRESHING},  {Hook::OnPause, PAUSING},
    {Hook::OnResume, RESUMING},
};

// A hook that runs at a moment of its own rather than in its order, and what runs it.
struct Elsewhere {
  Name group;
  Hook hook;
  std::string_view why;
};

constexpr Elsewhere ELSEWHERE[] = {
    {push_task, Hook::Init, "its OnEnterGame: the task pushes prepare themselves at each login"},
    {push_task, Hook::Refresh, "a step of the scene's change, once the new scene has settled"},
    {casual_game, Hook::OnLeaveGame, "the stage's OnLeaveGame: the mini-games leave with the stages, first of all"},
};

static_assert(std::ranges::none_of(ELSEWHERE, [](const Elsewhere& elsewhere) { return elsewhere.why.empty(); }),
              "a hook that runs elsewhere says what runs it");

constexpr std::span<const Place> PlacesOf(Hook hook) {
  for (const Order& order : ORDERS) {
    if (order.hook == hook) return order.places;
  }
  return {};
}

constexpr int CountIn(std::span<const Place> places, Name group, bool idle) {
  int count = 0;
  for (const Place& place : places) count += place.group == group && place.idle == idle;
  return count;
}

constexpr bool IsElsewhere(Name group, Hook hook) {
  for (const Elsewhere& elsewhere : ELSEWHERE) {
    if (elsewhere.group == group && elsewhere.hook == hook) return true;
  }
  return false;
}

// Init runs at the Startup for every group that doesn't boot and doesn't start elsewhere.
constexpr bool StartsAtStartup(Name group) {
  return CountIn(BOOTING, group, false) + CountIn(BOOTING, group, true) == 0 && !IsElsewhere(group, Hook::Init);
}

constexpr bool RunsInOrder(Name group, Hook hook) {
  return CountIn(PlacesOf(hook), group, false) > 0 || (hook == Hook::Init && StartsAtStartup(group));
}

template <size_t N>
constexpr size_t Running(const Place (&places)[N]) {
  size_t count = 0;
  for (const Place& place : places) count += !place.idle;
  return count;
}

// Each group against each order, named where it fails.
template <class T>
constexpr bool Missing(Name group, Hook hook) {
  return Defined<T> && Overrides<T>(hook) && !RunsInOrder(group, hook) && !IsElsewhere(group, hook);
}

template <class T>
constexpr bool Stray(Name group, Hook hook) {
  return Defined<T> && !Overrides<T>(hook) && CountIn(PlacesOf(hook), group, false) > 0;
}

template <class T>
constexpr bool NeedlesslyElsewhere(Name group, Hook hook) {
  return Defined<T> && IsElsewhere(group, hook) && (!Overrides<T>(hook) || CountIn(PlacesOf(hook), group, false) > 0);
}

constexpr bool Twice(Name group, Hook hook) {
  return CountIn(PlacesOf(hook), group, false) + CountIn(PlacesOf(hook), group, true) > 1;
}

#define PERLAN_CHECK_HOOK(Type, name, hook)                                                                      \
  static_assert(!Missing<Type>(name, Hook::hook),                                                                \
                #name " overrides " #hook                                                                        \
                      ", and its order in game.cpp doesn't run it: give it its place there, "                    \
                      "or say in ELSEWHERE what runs it");                                                       \
  static_assert(!Stray<Type>(name, Hook::hook),                                                                  \
                #name " stands in the order of " #hook " without a hook of its own there: mark the place Idle"); \
  static_assert(!NeedlesslyElsewhere<Type>(name, Hook::hook),                                                    \
                #name " is said to run " #hook " elsewhere, but has no such hook or its order runs it");         \
  static_assert(!Twice(name, Hook::hook), #name " stands twice in the order of " #hook);
#define PERLAN_GROUP(Type, name)                                                                                    \
  static_assert(Defined<Type>, #name ": game.cpp doesn't include the header of " #Type ", which groups.inc lists"); \
  PERLAN_CHECK_HOOK(Type, name, OnEnterGame)                                                                        \
  PERLAN_CHECK_HOOK(Type, name, OnLeaveGame)                                                                        \
  PERLAN_CHECK_HOOK(Type, name, Init)                                                                               \
  PERLAN_CHECK_HOOK(Type, name, OnStartup)                                                                          \
  PERLAN_CHECK_HOOK(Type, name, Refresh)                                                                            \
  PERLAN_CHECK_HOOK(Type, name, OnPause)                                                                            \
  PERLAN_CHECK_HOOK(Type, name, OnResume)
#include "client/groups.inc"
#undef PERLAN_GROUP
#undef PERLAN_CHECK_HOOK

// Each listed group's slot; one that gives none, which the check below names, stands at -1.
template <class T>
constexpr int SlotOf() {
  if constexpr (Held<T>) {
    return T::SLOT;
  } else {
    return -1;
  }
}

constexpr int LISTED_SLOTS[] = {
#define PERLAN_GROUP(Type, name) SlotOf<Type>(),
#include "client/groups.inc"
#undef PERLAN_GROUP
};

// The first group in the list's order that has that slot.
constexpr Name FirstHolder(int slot) {
  int line = 0;
  while (LISTED_SLOTS[line] != slot) ++line;
  return static_cast<Name>(line);
}

#define PERLAN_GROUP(Type, name)                                                                                   \
  static_assert(!Defined<Type> || Held<Type>, #name ": " #Type                                                     \
                                                    " gives no slot (`static constexpr int SLOT = N;` in "         \
                                                    "its class), which groups.inc asks of it");                    \
  static_assert(!Held<Type> || (SlotOf<Type>() >= 0 && SlotOf<Type>() < GroupTable::SLOTS), #name                  \
                ": the slot of " #Type " lies outside the game's room for slots, from 0 below GroupTable::SLOTS"); \
  static_assert(!Held<Type> || FirstHolder(SlotOf<Type>()) == Name::name,                                          \
                #name ": the slot of " #Type                                                                       \
                      " is that of a group before it in groups.inc: a new group takes a free "                     \
                      "one");
#include "client/groups.inc"
#undef PERLAN_GROUP

Group* AsGroup(Group& group) { return &group; }
Group* AsGroup(GamePart& /*notAGroup*/) { return nullptr; }

}  // namespace

struct Game::Groups {
  explicit Groups(Game& owner) : game(owner) {}

  Game& game;
  // The game's writer goes to those it names here, and to no group for the mere shape of its constructor: the runtime,
  // which runs the start and the actions and delivers the host's messages through the protocol, which runs their rules;
  // the login, which makes a player current and lets her go, sends its own messages and starts and ends the queue; the
  // data update, which starts the client; and the returning player's group, which feeds its events.
  template <class Type>
  Type Make() {
    if constexpr (std::is_same_v<Type, Client>) {
      return Client(game, CoreWriter(game), ProtocolDispatch(protocol));
    } else if constexpr (std::is_same_v<Type, Protocol>) {
      return Protocol(game, CoreWriter(game));
    } else if constexpr (std::is_same_v<Type, Login>) {
      return Login(game, PlayerEntry(game, CoreWriter(game)), LinkEntry(game, CoreWriter(game)));
    } else if constexpr (std::is_same_v<Type, Update>) {
      return Update(game, StartupEntry(game, CoreWriter(game)));
    } else if constexpr (std::is_same_v<Type, Return>) {
      return Return(game, ReturnEventEntry(CoreWriter(game)));
    } else {
      return Type(game);
    }
  }

#define PERLAN_GROUP(Type, name) Type name = Make<Type>();
#include "client/groups.inc"
#undef PERLAN_GROUP

  Group* Find(Name group) {
    switch (group) {
#define PERLAN_GROUP(Type, name) \
  case Name::name:               \
    return AsGroup(name);
#include "client/groups.inc"
#undef PERLAN_GROUP
    }
    return nullptr;
  }

  // The groups that run in an order, in its order.
  template <const auto& places>
  std::array<Group*, Running(places)> Resolve() {
    std::array<Group*, Running(places)> groups{};
    size_t at = 0;
    for (const Place& place : places) {
      if (!place.idle) groups[at++] = Find(place.group);
    }
    return groups;
  }

  // Those whose Register runs, and those whose Init runs at the Startup: in the list's order.
  std::vector<Group*> Listed(bool startsOnly) {
    std::vector<Group*> groups;
#define PERLAN_GROUP(Type, name) \
  if (AsGroup(name) && (!startsOnly || StartsAtStartup(Name::name))) groups.push_back(AsGroup(name));
#include "client/groups.inc"
#undef PERLAN_GROUP
    return groups;
  }

  const std::vector<Group*> registering = Listed(false);
  const std::vector<Group*> starting = Listed(true);
  const std::array<Group*, Running(BOOTING)> booting = Resolve<BOOTING>();
  const std::array<Group*, Running(STARTING_UP)> startingUp = Resolve<STARTING_UP>();
  const std::array<Group*, Running(ENTERING)> entering = Resolve<ENTERING>();
  const std::array<Group*, Running(LEAVING)> leaving = Resolve<LEAVING>();
  const std::array<Group*, Running(REFRESHING)> refreshing = Resolve<REFRESHING>();
  const std::array<Group*, Running(PAUSING)> pausing = Resolve<PAUSING>();
  const std::array<Group*, Running(RESUMING)> resuming = Resolve<RESUMING>();

  // Each group at the slot that its class gives, for Get.
  void FillSlots(GroupTable::Slots& slots) {
#define PERLAN_GROUP(Type, name) slots[Type::SLOT] = &name;
#include "client/groups.inc"
#undef PERLAN_GROUP
  }
};

GamePart::GamePart(Game& owner) : game(owner), core(owner.core) {}

Game::Made Game::Make(const host::ClientHost& services) {
  std::unique_ptr<Game> game(new Game(services));
  CoreWriter writer(*game);
  host::Entries& entries = game->groups_->client.hostEntries_;
  return {std::move(game), writer, entries};
}

Game::Game(const host::ClientHost& services)
    : host(services),
      random(services.random, services.random.MakeSeed()),
      rules_(std::make_unique<Rules>(services)),
      mutableCore_(rules_->core),
      core(rules_->core),
      groups_(std::make_unique<Groups>(*this)) {
  groups_->FillSlots(slots_);
}

Game::~Game() = default;

TimeStamp Game::Now() const { return host.clock.GetServerTime(); }

void Game::Guard(std::string_view entry, const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& error) {
    host.app.ReportError(entry, error.what());
  }
}

void Game::Register() {
  for (Group* group : RegisterOrder()) group->Register();
  RegisterSceneScreens(groups_->ui);
  RegisterPlaceScripts(groups_->scene);
  RegisterNpcScripts(groups_->npc);
}

std::span<Group* const> Game::RegisterOrder() const { return groups_->registering; }
std::span<Group* const> Game::BootOrder() const { return groups_->booting; }
std::span<Group* const> Game::StartupOrder() const { return groups_->startingUp; }
std::span<Group* const> Game::StartOrder() const { return groups_->starting; }
std::span<Group* const> Game::EnterOrder() const { return groups_->entering; }
std::span<Group* const> Game::LeaveOrder() const { return groups_->leaving; }
std::span<Group* const> Game::RefreshOrder() const { return groups_->refreshing; }
std::span<Group* const> Game::PauseOrder() const { return groups_->pausing; }
std::span<Group* const> Game::ResumeOrder() const { return groups_->resuming; }

}  // namespace perlan::client
