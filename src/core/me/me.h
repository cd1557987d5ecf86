// The current player. Every rule reads and changes the record through the facets that this is made of.
#pragma once

#include "core/me/accelerations.h"
#include "core/me/achievements.h"
#include "core/me/activities.h"
#include "core/me/async_drops.h"
#include "core/me/attributes.h"
#include "core/me/babies.h"
#include "core/me/bee.h"
#include "core/me/bestie.h"
#include "core/me/chat.h"
#include "core/me/costumes.h"
#include "core/me/dates.h"
#include "core/me/drops.h"
#include "core/me/duties.h"
#include "core/me/dye.h"
#include "core/me/energy.h"
#include "core/me/garden.h"
#include "core/me/gifts.h"
#include "core/me/guide.h"
#include "core/me/guild.h"
#include "core/me/homes.h"
#include "core/me/items.h"
#include "core/me/jobs.h"
#include "core/me/lottery.h"
#include "core/me/money.h"
#include "core/me/news.h"
#include "core/me/parties.h"
#include "core/me/profile.h"
#include "core/me/relations.h"
#include "core/me/renaming.h"
#include "core/me/requests.h"
#include "core/me/returns.h"
#include "core/me/sharing.h"
#include "core/me/shoots.h"
#include "core/me/stages.h"
#include "core/me/stars.h"
#include "core/me/tasks.h"

namespace perlan::core {

// Me is made of the facets that facets.inc lists, each a base. The list's lines follow a first argument that stands for
// nothing, so that each line is alike.
template <class First, class... Facet>
class Facets : public Facet... {
 public:
  explicit Facets(Core& core) : Facet(core)... {}
};

// clang-format off
class Me final : public Facets<void
#define PERLAN_FACET(Type) , Type
#include "core/me/facets.inc"
#undef PERLAN_FACET
                               > {
  // clang-format on
 public:
  explicit Me(Core& owner);
  static constexpr int SLOT = 2;

  // The live record, for rules; null while nobody is current.
  PlayerInfo* GetPlayer() { return current_; }
  const PlayerInfo* GetPlayer() const { return current_; }
  void SetPlayer(PlayerInfo* player) { current_ = player; }

  // Credits what accrued while the player was away.
  void OnLogin(TimeStamp now);
  // Applies what is still pending and picks up what still lies on the ground.
  void OnLogout(TimeStamp now);

 private:
  // Its own operations reach the core as every group's do, and so do its facets, each through its own base.
  CoreAccess core;
  PlayerInfo* current_ = nullptr;
};

}  // namespace perlan::core
