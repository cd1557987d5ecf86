// The whole stand-in: a device that runs the client in virtual time, and the servers that it talks to.
// One seed and one start time repeat a run.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/game.h"
#include "host/config.h"
#include "standin/host/device.h"
#include "standin/host/network.h"
#include "standin/host/phone.h"
#include "standin/host/picture_words.h"
#include "standin/host/scenes.h"
#include "standin/host/windows.h"
#include "standin/rules/sample_data.h"
#include "standin/server/population.h"
#include "standin/server/update_service.h"

namespace perlan::standin {

struct HostOptions {
  std::filesystem::path data = SampleDataFolder();
  std::optional<std::filesystem::path> home;  // without one nothing outlives the Host
  Seed seed = 1;
  TimeStamp now;
  std::string platform = "pelio";
};

// What the logouts so far have shown of the client's and the server's records, and what the client's refusals have.
struct Audit {
  int compared = 0;
  int comparedLogin = 0;  // the last of the server's logins whose logout compared them
  int lateLogin = 0;      // and the last whose logout came with a message still on its way
  std::vector<std::string> differences;
  std::vector<std::string> refusals;  // actions that the client refused and that changed its save all the same
};

class Host {
 public:
  explicit Host(const HostOptions& options);
  // Another phone in the same run: it shares the first one's time, game server store and other players, and has its
  // own app, disk, channel user and link. The first must outlive it.
  Host(Host& first, const HostOptions& options);
  ~Host();

  // Gives the channel's user, who must have no role yet, one from data/server/saves/.
  void AddSampleRole(std::string_view name);
  // The names of those roles.
  static std::vector<std::string> SampleRoles(const std::filesystem::path& data = SampleDataFolder());
  // An error that lists the roles, unless there is one of that name.
  static void CheckSampleRole(std::string_view name, const std::filesystem::path& data = SampleDataFolder());

  // Before the app starts: every folder that the game and the servers write in can be written, and every file that
  // the stand-in keeps there reads whole. An error names the file and the place in it. Gives a note for each of the
  // game's records under device/save that doesn't read, which the game starts anew. A save of the game server's that
  // its login can't read is named with why.
  std::vector<std::string> CheckHome();

  // Starts the app. Nothing more happens until time passes.
  void Start();
  // Logs out as a player would, once every answer has come, and closes the app.
  void Quit();
  // Ends the app on the spot.
  void Kill();
  bool IsRunning() const { return game_ != nullptr; }
  // Another one after each restart.
  client::Game& game() const;
  // Its writable rules, where a test sets a record up that a player would take many steps to reach.
  core::Core& rules() const;
  // The running game's writer, which a test shows to make the ways in that the game gives its groups.
  const client::CoreWriter& writer() const;

  void Frame(Milliseconds step = FRAME);
  // Lets answers arrive and animations run out.
  void Settle();
  // Up to five minutes every timer fires on time. A longer wait passes in some dozens of slow frames.
  void Wait(Number seconds);
  // The app goes to the background, where it gets no frames, and comes back.
  void Pause(Number seconds = 0);

  // What the player sees and can touch.
  Page Look();

  // What a sound game never causes: errors at entry operations and on the server, records that differ, and refusals
  // that changed the save.
  std::vector<std::string> Problems() const;
  // Why the server's latest login ended, or goes on, without the client's and the server's saves compared; nothing
  // when they were, or when nobody logged in.
  std::optional<std::string> Uncompared() const;

  static constexpr Milliseconds FRAME = 20;

  World world;
  host::Config config;
  Web web{world};

 private:
  std::shared_ptr<Lobby> lobby_;

 public:
  GameServer server;
  UpdateService updates{web, config.server.update_server_url};

  PhoneCodecs codecs;  // the phone's, which the game uses; the servers and the link use the world's
  App app{world};
  Clock clock{world};
  Files files{world};
  Sound sound{world};
  Phone phone{world, web};
  Channel channel{world};
  Link link{world, server};
  Http http{world, web, files};
  Windows windows{world.scheduler, world.services.codecs, [this](const host::WidgetEvent& event) { Report(event); }};
  Scenes scenes{world.scheduler, windows, [this](const host::SceneEvent& event) { Report(event); },
                [this](const host::RewardEvent& event) { Report(event); }};

  Audit audit;

  Lobby& lobby() const { return *lobby_; }
  Population& population() const { return *lobby_->population; }
  // The settings tree that the game and the servers read.
  const std::filesystem::path& data() const { return data_; }

 private:
  void Connect();
  // Each save of the game server's reads as its login reads it; one that doesn't is an error that names the file.
  void CheckSaves();
  // To the running game.
  void Report(const host::WidgetEvent& event);
  void Report(const host::SceneEvent& event);
  void Report(const host::RewardEvent& event);
  void RunFrames(Milliseconds time);
  void AwaitMessages();
  void FollowWish();
  void CompareRecords();
  core::Verdict AuditAction(TimeStamp now, std::string_view name, const Value& data,
                            const std::function<core::Verdict()>& rule);
  std::string StatusLine() const;

  InstalledSettings settings_{world.services.settings, files};
  Numbers numbers_;
  const std::filesystem::path data_;
  const std::string platform_;
  std::unique_ptr<client::Game> game_;
  std::optional<client::CoreWriter> writer_;    // of the running game
  std::unique_ptr<PictureWords> pictureWords_;  // of the running game, once asked for
  TextMap<int> auditedRefusals_;                // by action and data
};

}  // namespace perlan::standin
