// The actions and messages of the player's own record.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/protocol.h"
#include "core/me/drops.h"
#include "core/shared/item_stack.h"

namespace perlan::core {

// Names one pending drop by the id that AddAsyncDrop gave out. The name may be absent and is
// passed on to Me as it came.
struct AsyncDropPick {
  AsyncDropId id{};
  std::optional<std::string> name;

  void Describe(auto& io) {
    io.Required("id", id);
    io.Optional("name", name);
  }
};

// An empty member means "leave this setting alone", which differs from false. With both empty,
// c2sSetConfig refuses the action.
struct ConfigChange {
  std::optional<bool> disable_add_frd;
  std::optional<bool> disable_location;

  // A member that is no boolean is passed over.
  void Describe(auto& io) {
    // The raw value is looked at only while reading, so the test of reading() must stand first. A
    // text in place of a boolean leaves the member empty.
    if (!io.reading() || io.Raw("disable_add_frd").AsBool()) io.Optional("disable_add_frd", disable_add_frd);
    if (!io.reading() || io.Raw("disable_location").AsBool()) io.Optional("disable_location", disable_location);
  }
};

// An object with a "scene" member, unlike the bare text that GOTO_SCENE carries.
struct SceneOrder {
  std::string scene;

  void Describe(auto& io) { io.Required("scene", scene); }
};

// Every part may be absent, and GrantSystemReward credits just those that are present. The name is
// only logged, and cur_time only accompanies the energy.
struct SystemReward {
  std::optional<std::string> name;
  std::optional<Number> money1;
  std::optional<Number> money2;
  std::optional<Number> energy;
  std::optional<TimeStamp> cur_time;
  std::optional<int> costume;
  std::optional<int> baby_costume;
  std::optional<ItemStack> item;

  void Describe(auto& io) {
    io.Optional("name", name);
    io.Optional("money1", money1);
    io.Optional("money2", money2);
    io.Optional("energy", energy);
    io.Optional("cur_time", cur_time);
    io.Optional("costume", costume);
    io.Optional("baby_costume", baby_costume);
    // An item whose id is null counts as no item, so {"item": {"id": null}} leaves the member
    // empty.
    if (!io.reading() || !io.Raw("item")["id"].IsNull()) io.Optional("item", item);
    // The checks come after the fields are read, since they look at the values. An absent amount
    // counts as 0 and passes; -5 does not.
    io.Check(money1.value_or(0) >= 0, "money1", "negative");
    io.Check(money2.value_or(0) >= 0, "money2", "negative");
    io.Check(energy.value_or(0) >= 0, "energy", "negative");
  }
};

namespace action {
// The type in brackets is the payload that the rule receives. With <> there is none, so
// c2sExtendAlbum takes only the time.
inline constexpr Action<> RECOVER_ENERGY{"recover_energy"};
inline constexpr Action<SearchType> RECOVER_SEARCH{"recover_search"};
inline constexpr Action<SearchType> SEARCH_OBJ{"search_obj"};
inline constexpr Action<std::vector<int>> CHANGE_WEARING{"change_wearing"};
inline constexpr Action<DropRecord> PICK_REWARD{"pick_reward"};
inline constexpr Action<> PICK_ALL_REWARDS{"pick_all_rewards"};
inline constexpr Action<AsyncDropPick> PICK_ASYNC_DROP{"pick_async_drop"};
inline constexpr Action<std::string> RENAME{"rename"};
inline constexpr Action<std::string> GOTO_SCENE{"goto_scene"};
inline constexpr Action<SceneOrder> BUY_SCENE{"buy_scene"};
inline constexpr Action<> LEVELUP_REWARD{"levelup_reward"};
inline constexpr Action<ConfigChange> SET_CONFIG{"set_config"};
// The frame's id may be absent, unlike in BUY_PHOTO_FRAME.
inline constexpr Action<std::optional<int>> WEAR_PHOTO_FRAME{"wear_photo_frame"};
inline constexpr Action<int> BUY_PHOTO_FRAME{"buy_photo_frame"};
inline constexpr Action<> SYNC_PHOTO_FRAME{"sync_photo_frame"};
inline constexpr Action<> EXTEND_ALBUM{"extend_album"};
inline constexpr Action<> SET_NIXA_AUDIT{"set_nixa_audit"};
inline constexpr Action<> DELETE_ACCOUNT{"delete_account"};
}  // namespace action

namespace message {
// An error code, or nothing on success.
inline constexpr Message<std::optional<int>> RENAME{"rename"};
// The second type is what the rule returns: the id of the drop that it queued.
inline constexpr Message<SystemReward, AsyncDropId> SYSTEM_REWARD{"system_reward"};
// Anything but nothing and false names the account a store reviewer.
inline constexpr Message<Value, AsyncDropId> CHECK_AUDITOR{"check_auditor"};
}  // namespace message

}  // namespace perlan::core
