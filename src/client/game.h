// The whole client: one rule core and every client group. A host builds one, and calls the entry operations of
// `game.Get<Client>()`. Only the hub, game.cpp, reads the list of groups, so a new line there rebuilds the hub and the
// files of that group alone.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "client/group.h"
#include "common/math.h"
#include "host/client_host.h"
#include "host/entries.h"

namespace perlan::client {

class Game;

// Whether a game holds a group of that type: one that src/client/groups.inc lists, and whose class gives its slot, a
// number of its own below GroupTable::SLOTS (`static constexpr int SLOT = 17;`), which game.cpp checks.
template <class G>
concept Held = requires {
  typename std::integral_constant<int, G::SLOT>;
};

// A game's groups, each reached by its type: `game.Get<Garden>()`, with the group's own header included to call it. It
// holds no more than the way to them: nothing of the game's own is within reach of a member of it.
class GroupTable {
 public:
  // Room for the groups' slots: game.cpp checks that every listed group's slot lies below it.
  static constexpr int SLOTS = 80;
  using Slots = std::array<void*, SLOTS>;

  // A game held const gives its groups as they are: a group's own operations say what they change.
  template <class G>
  G& Get() const {
    static_assert(
        requires { sizeof(G); }, "a client group is reached where its class is seen: include the group's header");
    static_assert(Held<G>, "the game holds no such group: a client group has its line in groups.inc and its SLOT");
    return *static_cast<G*>(slots_[G::SLOT]);
  }

 private:
  friend class Game;
  GroupTable() = default;

  // Each group at its slot, held here so that a group is one load from the game, as a member would be.
  Slots slots_{};
};

// The way to a game's writable rules. Only the game makes one: for its runtime, which runs the start, actions,
// messages, the login and the logout, and for the one that makes the game, which may watch every action or set a record
// up. The game trusts no other name, so no class that a client file defines can reach them.
class CoreWriter {
 public:
  // Spelled out, so that the writer is no bag of bytes: no cast of a pointer's bits makes one.
  CoreWriter(const CoreWriter& other) : game_(other.game_) {}
  CoreWriter& operator=(const CoreWriter&) = delete;

  core::Core& MutableCore() const;

 private:
  friend class Game;
  explicit CoreWriter(Game& game) : game_(&game) {}

  Game* game_;
};

class Game : public GroupTable {
 public:
  struct Made;
  // A game, and the writer of its rules for the caller.
  static Made Make(const host::ClientHost& services);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;
  ~Game();

  // The server clock.
  TimeStamp Now() const;

  // Runs one call from the host. What it throws is reported to the host and goes no further.
  void Guard(std::string_view entry, const std::function<void()>& call);

  // Adds every group's server messages, windows and scripts, then the windows and scripts of the frameworks' own
  // folders, which the frameworks make by name. It runs first of all, when no settings are loaded yet.
  void Register();

  // Where the hooks of Group run, each in the order that the game gives for it. Register runs over every group as the
  // list builds them.
  std::span<Group* const> RegisterOrder() const;
  // What the data update needs, which starts at the client's Init, before the rest.
  std::span<Group* const> BootOrder() const;
  std::span<Group* const> StartupOrder() const;
  // The rest, at the client's Startup.
  std::span<Group* const> StartOrder() const;
  std::span<Group* const> EnterOrder() const;
  std::span<Group* const> LeaveOrder() const;
  // Once a frame: a fixed list, so that an idle frame allocates nothing.
  std::span<Group* const> RefreshOrder() const;
  std::span<Group* const> PauseOrder() const;
  std::span<Group* const> ResumeOrder() const;

  const host::ClientHost host;
  // For draws that the server doesn't have to repeat.
  RandomBase random;

 private:
  explicit Game(const host::ClientHost& services);

  struct Rules;
  const std::unique_ptr<Rules> rules_;
  friend class CoreWriter;
  // Every way to write the record counts as a change of it.
  core::Core& MutableCore() {
    ++recordRevision_;
    return mutableCore_;
  }
  core::Core& mutableCore_;
  int recordRevision_ = 0;

 public:
  // What every group reads the rules through.
  const core::View& core;
  // Moves on whenever the record may have changed: an action, a server message, a login or logout, the start. What
  // is worked out from the record and the settings alone holds for as long as this stays.
  int GetRecordRevision() const { return recordRevision_; }

 private:
  struct Groups;
  const std::unique_ptr<Groups> groups_;
};

struct Game::Made {
  std::unique_ptr<Game> game;
  CoreWriter writer;
  // The host's calls into the game: only the one that made the game calls them.
  host::Entries& entries;
};

inline core::Core& CoreWriter::MutableCore() const { return game_->MutableCore(); }

}  // namespace perlan::client
