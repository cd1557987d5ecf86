#include "standin/host/host.h"

#include <algorithm>
#include <cmath>

#include "client/game.h"
#include "client/login/login.h"
#include "client/player/player.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/ui/ui.h"
#include "common/time.h"
#include "core/me/drops.h"
#include "core/me/me.h"
#include "core/player/player.h"
#include "core/player/player_info.h"
#include "core/view.h"
#include "standin/server/answers.h"
#include "standin/server/answers/social.h"

namespace perlan::standin {
namespace {

// Polling logic can take a few frames to notice that it may go on.
constexpr int QUIET_FRAMES = 3;
constexpr Milliseconds LONGEST_SETTLING = 60'000;
constexpr Milliseconds LONGEST_FRAME = 1000;
constexpr Milliseconds LONGEST_EXACT_WAIT = 300'000;
constexpr Milliseconds EXACT_MARGIN = 3000;
constexpr int SLOW_FRAMES = 40;
constexpr std::string_view SAVE_FOLDER = "device/save";

Milliseconds ToMilliseconds(Number seconds) { return std::llround(seconds * 1000); }

host::Config ReadConfig(World& world) {
  return SettingsReader(world.services.settings, world.services.codecs).Json<host::Config>("/client/config.json");
}

// The inventory lists items in the order first gained. The server applies an answer's rule when it sends it and the
// client when it arrives, so an item first gained by an answer and one first gained by an action that crossed it on
// the link stand in either order on the two sides. What each holds is compared, in the order of their ids.
Value WithInventoryById(Value save) {
  Record* record = save.AsRecord();
  Value* items = record ? record->Find("item") : nullptr;
  Value* inventory = items && items->AsRecord() ? items->AsRecord()->Find("inventory") : nullptr;
  if (List* entries = inventory ? inventory->AsList() : nullptr) {
    std::ranges::stable_sort(*entries, {},
                             [](const Value& entry) { return entry["id"].AsNumber() ? *entry["id"].AsNumber() : 0; });
  }
  return save;
}

// A photo of a player's album, by the name of the picture downloaded from its address: "portrait of 苏念", or
// "photo 2 of 苏念" where it isn't her portrait.
std::string AlbumWords(const Lobby& lobby, std::string_view picture) {
  const std::string_view account = picture.substr(0, picture.find('-'));
  if (account.empty() || account.size() == picture.size() || !ToInt(account)) return "";
  const std::optional<PlayerFace> face = lobby.Face(account);
  if (!face) return "";
  const std::vector<core::AlbumPhoto> album = lobby.ReadSocial(account).album;
  for (size_t photo = 0; photo < album.size(); ++photo) {
    if (ImageName(album[photo].url) != picture) continue;
    return album[photo].portrait ? Text("portrait of ", face->name) : Text("photo ", photo + 1, " of ", face->name);
  }
  return "";
}

}  // namespace

Host::Host(const HostOptions& options)
    : world(options.data, options.home, options.seed, options.now),
      config(ReadConfig(world)),
      lobby_(std::make_shared<Lobby>(world)),
      server(world, ~options.seed, options.platform, *lobby_),
      data_(options.data),
      platform_(options.platform) {
  Connect();
  lobby_->population->Settle(server);
  channel.friends = lobby_->population->ChannelFriends();
}

// The second phone's server session keeps its tables where the first one's does.
Host::Host(Host& first, const HostOptions& options)
    : world(first.world, options.data, options.seed),
      config(ReadConfig(world)),
      lobby_(first.lobby_),
      server(first.world, ~options.seed, options.platform, *lobby_),
      data_(options.data),
      platform_(options.platform) {
  Connect();
  channel.friends = lobby_->population->ChannelFriends();
}

void Host::Report(const host::WidgetEvent& event) { game().Get<client::Ui>().OnMessage(event); }
void Host::Report(const host::SceneEvent& event) { game().Get<client::Scene>().OnMessage(event); }
void Host::Report(const host::RewardEvent& event) { game().Get<client::Scene>().OnRewardMessage(event); }

void Host::Connect() {
  link.beforeLogout = [this] { CompareRecords(); };
  // A reward that the game would not name, or data that isn't a drop, shows its picture alone.
  scenes.rewardWords = [this](const Value& data) -> std::string {
    const std::optional<core::DropRecord> drop = TryDecode<core::DropRecord>(data);
    if (!drop || !IsRunning()) return "";
    try {
      return game_->Get<client::Player>().RewardWords(*drop);
    } catch (const Error&) {
      return "";
    }
  };
  windows.SetPictureWords([this](std::string_view picture) -> std::string {
    if (std::string album = AlbumWords(*lobby_, picture); !album.empty()) return album;
    // The rule core reads its settings when the client starts up.
    if (!IsRunning() || !game_->Get<client::Client>().IsStarted()) return "";
    if (!pictureWords_) pictureWords_ = std::make_unique<PictureWords>(*game_);
    return pictureWords_->Of(picture);
  });
  AddAnswers({server, web, config, channel});
}

Host::~Host() { Kill(); }

client::Game& Host::game() const { return Require(game_.get(), "the app is not running"); }

core::Core& Host::rules() const {
  Ensure(writer_.has_value(), "the app is not running");
  return writer_->MutableCore();
}

const client::CoreWriter& Host::writer() const {
  Ensure(writer_.has_value(), "the app is not running");
  return *writer_;
}

std::vector<std::string> Host::SampleRoles(const std::filesystem::path& data) {
  std::vector<std::string> names;
  for (const std::string& path : Disk(data / "server/saves").List("")) {
    if (path.ends_with(".json")) names.push_back(path.substr(0, path.size() - 5));
  }
  return names;
}

void Host::CheckSampleRole(std::string_view name, const std::filesystem::path& data) {
  const std::vector<std::string> roles = SampleRoles(data);
  Ensure(Contains(roles, name), Text("there is no sample role \"", name, "\": the roles are ", Join(roles, ", ")));
}

void Host::AddSampleRole(std::string_view name) {
  CheckSampleRole(name, data_);
  const std::string user = channel.auth.value();
  Ensure(!server.FindBoundRole(user),
         "there is a role in these saves already: play it without --role, or give --home a new folder to start afresh");
  const std::string account =
      server.AddPlayer(server.core.settings.Json(Text("/server/saves/", name, ".json"))).account;
  server.Bind(user, account);
  lobby_->population->Befriend(name, account);
  TakeIntoAcademy(server, name, account);
  HoldPartyToday(server, name, account);
}

void Host::CheckSaves() {
  static constexpr std::string_view SAVES = "server/saves/";
  const std::vector<std::string> saves = world.disk.List(SAVES);
  if (saves.empty()) return;
  // The server reads a save as its login does, with the settings of its rule core, which it starts here; one that
  // didn't start says so at the login.
  server.Prepare();
  if (!server.problems.empty()) return;
  for (const std::string& file : saves) {
    if (!file.ends_with(".json")) continue;
    const Value save = world.ReadJson(file);
    Ensure(save.AsRecord(), Text(world.disk.Shown(file), ": a save is a record"));
    const std::string account = file.substr(SAVES.size(), file.size() - SAVES.size() - 5);
    try {
      if (server.core.Get<core::Player>().Load(account, world.Now(), save)) server.core.Get<core::Player>().Unload();
    } catch (const std::exception& error) {
      Fail(Text(world.disk.Shown(file), ": ", error.what()));
    }
  }
}

std::vector<std::string> Host::CheckHome() {
  static constexpr std::string_view WRITTEN[] = {
      "",           "server",      "server/saves", "server/social", "server/waiting", "device",
      "device/res", "device/conf", "device/save",  "device/temp",   "device/package", "device/credentials"};
  world.disk.CheckWritable(WRITTEN);
  // Whatever the stand-in keeps is JSON; the game's own files are the game's to judge.
  std::vector<std::string> kept = world.disk.List("server");
  for (const std::string_view file : {World::CLOCK_FILE, App::DATA_VERSION_FILE}) kept.emplace_back(file);
  for (const std::string& file : kept) {
    if (file.ends_with(".json")) world.ReadJson(file);
  }
  const auto table = [&](std::string_view name) {
    const std::string file = Text("server/", name, ".json");
    return Decode<std::optional<TextMap<std::string>>>(world.ReadJson(file), Place(world.disk.Shown(file)))
        .value_or(TextMap<std::string>());
  };
  const TextMap<std::string> accounts = table("accounts");
  for (const auto& [user, account] : table("binds")) {
    Ensure(accounts.contains(account), Text(world.disk.Shown("server/binds.json"), ": ", user, ": there is no account ",
                                            account, " in server/accounts.json"));
  }
  World::KeptTime(world.disk);
  CheckSaves();
  // The game reads its records as JSON, but for the account that the developers' login last typed and the key of its
  // credentials.
  std::vector<std::string> notes;
  for (const std::string& record : world.disk.List(SAVE_FOLDER)) {
    const std::string_view name = std::string_view(record).substr(record.rfind('/') + 1);
    if (name == "account" || name == "secret") continue;
    const std::optional<std::string> text = world.disk.Read(record);
    if (text && !world.services.codecs.ParseJson(*text)) {
      notes.push_back(Text(world.disk.Shown(record), " is damaged: the game starts that record anew"));
    }
  }
  return notes;
}

void Host::Start() {
  Kill();
  RuleServices& services = world.services;
  const host::RuleHost rules{settings_, codecs, services.calendar, services.random, services.log, platform_};
  client::Game::Made made = client::Game::Make(
      host::ClientHost{rules, config, app, clock, link, http, files, sound, phone, channel, windows, scenes});
  game_ = std::move(made.game);
  writer_.emplace(made.writer);
  writer_->MutableCore().watch = [this](TimeStamp now, std::string_view name, const Value& data,
                                        const std::function<core::Verdict()>& rule) {
    return AuditAction(now, name, data, rule);
  };
  world.client = &made.entries;
  world.client->Init();
}

void Host::Quit() {
  // Picking up an answer is an action too, so it can take a second round to leave nothing under way. A player waits
  // for a late message as well.
  for (int round = 0; round < 2 && IsRunning(); ++round) {
    game_->Guard("Quit", [&] { game_->Get<client::Client>().DoSync(); });
    Settle();
    AwaitMessages();
  }
  if (IsRunning()) game_->Guard("Quit", [&] { game_->Get<client::Login>().Logout(); });
  Kill();
}

void Host::Kill() {
  app.wish = App::Wish::Run;
  world.client = nullptr;
  link.Disconnect();
  pictureWords_.reset();
  writer_.reset();
  game_.reset();
  windows.Clear();
  scenes.Reset(false);
  phone.Clear();
  clock.Clear();
  world.scheduler.Clear();
}

void Host::FollowWish() {
  if (app.wish == App::Wish::Restart) Start();
  if (app.wish == App::Wish::Quit) Kill();
}

void Host::Frame(Milliseconds step) {
  FollowWish();
  world.scheduler.Advance(step);
  if (IsRunning() && app.wish == App::Wish::Run) world.client->OnRefresh();
  FollowWish();
}

void Host::Settle() {
  Scheduler& time = world.scheduler;
  const Milliseconds limit = time.elapsed() + LONGEST_SETTLING;
  for (int quiet = 0; quiet < QUIET_FRAMES && time.elapsed() < limit;) {
    const bool busy = time.Busy();
    Frame(busy ? std::clamp(*time.UntilNext(), FRAME, LONGEST_FRAME) : FRAME);
    quiet = busy || time.Busy() ? 0 : quiet + 1;
  }
}

void Host::RunFrames(Milliseconds time) {
  while (time > 0) {
    const Milliseconds step =
        std::min(time, std::clamp(world.scheduler.UntilNext().value_or(time), FRAME, LONGEST_FRAME));
    Frame(step);
    time -= step;
  }
}

void Host::AwaitMessages() {
  const Milliseconds limit = world.scheduler.elapsed() + LONGEST_SETTLING + ToMilliseconds(link.lag);
  while (IsRunning() && link.inFlight() > 0 && world.scheduler.elapsed() < limit) {
    Frame(std::clamp(world.scheduler.UntilNext().value_or(FRAME), FRAME, LONGEST_FRAME));
  }
  Settle();
}

void Host::Wait(Number seconds) {
  Milliseconds left = ToMilliseconds(seconds);
  if (left > LONGEST_EXACT_WAIT) {
    RunFrames(EXACT_MARGIN);
    const Milliseconds slowFrame = (left - 2 * EXACT_MARGIN) / SLOW_FRAMES;
    for (int frame = 0; frame < SLOW_FRAMES; ++frame) Frame(slowFrame);
    left -= EXACT_MARGIN + slowFrame * SLOW_FRAMES;
  }
  RunFrames(left);
}

void Host::Pause(Number seconds) {
  host::Entries& client = Require(world.client, "the app is not running");
  client.OnPause();
  world.scheduler.Skip(ToMilliseconds(seconds));
  client.OnResume();
}

Page Host::Look() {
  Page page;
  if (IsRunning()) windows.ScrollThroughLists();
  if (!IsRunning()) {
    page.Line("The app is closed.");
    return page;
  }
  if (game_->core.Get<core::Me>().GetPlayer()) {
    page.Line(StatusLine());
    page.statusBytes = page.text.size();
  }
  page.numbers = &numbers_;
  page.cut = windows.FindGuideCut();
  // Bottom first.
  const std::array<View*, 3> views{&scenes, &windows, &phone};
  for (auto view = views.begin(); view != views.end(); ++view) {
    page.underCover = page.cut && *view == &scenes;
    // The topmost of those above it that keep its touches.
    const auto itself = std::make_reverse_iterator(view + 1);
    const auto above = std::find_if(views.rbegin(), itself, std::mem_fn(&View::Covers));
    page.cover = above == itself ? "" : (*above)->Cover();
    (*view)->Show(page, above != itself);
  }
  page.cover.clear();
  page.underCover = false;
  // A loading screen, a wait for an answer: only time lets the game go on.
  if (page.choices.empty()) page.Line("  (nothing to touch until time passes: wait 3s)");
  page.Hold("phone");
  page.EndNumbers();
  return page;
}

std::string Host::StatusLine() const {
  const core::Me& me = game_->core.Get<core::Me>();
  const core::BaseAttrib& base = me.GetBaseAttrib();
  return Text(game_->Get<client::Scene>().GetCurrentScene(), "   ", me.GetPlayerName(), "   level ", base.nLevel,
              "   energy ", base.nEnergy, "/", base.nMaxEnergy, "   cash ", base.nMoney1, "   diamonds ",
              base.nMoney2 + base.nMoney3, "   ", Time::FormatTimeZone8(world.services.calendar, game_->Now()));
}

void Host::CompareRecords() {
  const TimeStamp now = game_->Now();
  const std::optional<Value> client = game_->core.GetSaveData(now);
  const std::optional<Value> kept = server.core.GetSaveData(now);
  if (!client || !kept) return;
  const std::optional<std::string> difference =
      FirstDifference(WithInventoryById(std::move(*client)), WithInventoryById(std::move(*kept)));
  // With a message still on its way the server is rightly a step ahead.
  if (difference && link.inFlight() > 0) {
    audit.lateLogin = server.logins;
    return;
  }
  ++audit.compared;
  audit.comparedLogin = server.logins;
  if (difference) audit.differences.push_back(*difference);
}

// A rule checks first and changes afterwards, so what it refuses leaves the save as it was. Unsaved state, such as a
// picked async drop or the time of a query, may move. Some actions are tried once a frame and refused until they may
// be taken: the same action with the same data is looked at a few times only, since a save costs more than a rule.
core::Verdict Host::AuditAction(TimeStamp now, std::string_view name, const Value& data,
                                const std::function<core::Verdict()>& rule) {
  constexpr int LOOKS = 3;
  const std::string key = data.IsNull() ? std::string(name) : Text(name, " ", Content(data));
  if (const int* looks = Find(auditedRefusals_, key); looks && *looks >= LOOKS) return rule();
  const core::View& rules = game_->core;
  const std::optional<Value> before = rules.GetSaveData(now);
  core::Verdict verdict = rule();
  if (verdict || !before) return verdict;
  ++auditedRefusals_[key];
  if (const auto difference = FirstDifference(*before, rules.GetSaveData(now).value_or(Value())))
    audit.refusals.push_back(Text("the refused ", key, " changed the save at ", *difference));
  return verdict;
}

std::optional<std::string> Host::Uncompared() const {
  if (server.logins == 0 || audit.comparedLogin == server.logins) return std::nullopt;
  if (audit.lateLogin == server.logins) return "its logout came while a message was on its way";
  if (!server.account().empty()) return "it is still logged in";
  return "it ended without a logout, with a broken link or a killed app";
}

std::vector<std::string> Host::Problems() const {
  std::vector<std::string> problems = app.errors;
  Append(problems, server.problems);
  for (const std::string& difference : audit.differences)
    problems.push_back("client and server differ at " + difference);
  Append(problems, audit.refusals);
  return problems;
}

}  // namespace perlan::standin
