// Counts instructions under callgrind: the rule core's start beside the readers' own parsing of the same files, the
// social veteran's login plus logout beside parsing and writing her save's JSON, an idle
// frame on the main screen and opening the wardrobe; and, of the social veteran, an idle frame with every feature
// polling, opening the mailbox, the friend list, the event hub and the academy home, and the windows that open from the
// notification bar, the mailbox and the event hub as a player reaches them. Each measured part is a dump of
// its own, named "figure/N" for N times the work of one figure. What is not an instruction count (the allocations of
// the idle frames) goes to the standard output, as "figure NAME VALUE" lines.
//
//   valgrind --tool=callgrind --instr-atstart=no --toggle-collect=... perlan_count FULL_FOLDER [FIGURE...]
//
// "ways:FILE" takes the windows' tour, uncounted, and writes the touches that opened windows first, with their ways, to
// FILE; "open:K:FILE" counts the Kth part of those, from 0, which bench/run counts side by side as the tour goes on.
// bench/run leaves the stand-in's own work out of the client's figures with those toggles. Named figures, or the
// beginnings of their names ("startup", "open_"), count only those and build only the sessions that they need, which
// is quick to repeat while working on one.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <new>
#include <optional>
#include <sstream>

#include "base/text.h"
#include "bench/callgrind.h"
#include "bench/recording_codecs.h"
#include "bench/window_tour.h"
#include "client/activity/windows.h"
#include "client/avatar/windows.h"
#include "client/casual_game/windows.h"
#include "client/game.h"
#include "client/garden/windows.h"
#include "client/guild/windows.h"
#include "client/lbs/windows.h"
#include "client/login/login.h"
#include "client/msg/msg.h"
#include "client/msg/windows.h"
#include "client/relation/windows.h"
#include "client/reward/windows.h"
#include "client/scene/scene.h"
#include "client/ui/ui.h"
#include "client/ui/window_list.h"
#include "core/core.h"
#include "core/me/me.h"
#include "core/view.h"
#include "standin/host/host.h"
#include "standin/rules/services.h"
#include "standin/server/addresses.h"

// Every allocation of the program is counted, so that a stretch of work can tell how many it made. Each form of new
// and delete is replaced, the nothrow ones too: the standard library's would otherwise come through the replaced ones,
// counted the same, but a sanitizer's runtime makes those of its own, whose memory then reached a replaced delete that
// frees what the sanitizer's new took.
namespace {
long allocations = 0;

void* Allocate(std::size_t size, std::size_t alignment = 0) {
  ++allocations;
  if (size == 0) size = 1;
  void* memory =
      alignment ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment) : std::malloc(size);
  if (!memory) throw std::bad_alloc();
  return memory;
}

void* AllocateOrNull(std::size_t size, std::size_t alignment = 0) noexcept {
  try {
    return Allocate(size, alignment);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return AllocateOrNull(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return AllocateOrNull(size, static_cast<std::size_t>(alignment));
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }

namespace perlan::bench {
namespace {

constexpr TimeStamp START{2922, 266'400'000};
constexpr const char* ACCOUNT = "001001";
constexpr int IDLE_FRAMES = 100;

std::string ReadText(const std::filesystem::path& path) {
  std::ostringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

Value ReadSave(const std::filesystem::path& path) {
  std::optional<Value> save = standin::LibraryCodecs().ParseJson(ReadText(path));
  Ensure(save.has_value(), "the save is no JSON");
  return *save;
}

// The app on these settings with this role logged in, on the main screen with the day's pop-ups closed.
class Session {
 public:
  Session(const std::filesystem::path& data, const Value& save) : host_({.data = data, .now = START}) {
    host_.Start();
    host_.Settle();
    host_.server.AddPlayer(ACCOUNT, save);
    LogIn(host_.server.FindAccount(ACCOUNT).value());
  }

  // That sample role, with its mail and the chats that waited for it on the server, as the other players sent them.
  explicit Session(const std::filesystem::path& data, std::string_view role) : host_({.data = data, .now = START}) {
    host_.AddSampleRole(role);
    const core::GameAccount account = host_.server.FindBoundRole(host_.channel.auth.value()).value();
    SendSocialMail(host_, role);
    host_.Start();
    host_.Settle();
    LogIn(account);
    // The event hub opens by itself for a player with running events.
    game().Get<client::Ui>().CloseWindow(client::UI_ACTIVITY);
    host_.Settle();
  }

  // The login, with the loading screen and the day's pop-ups over.
  void LogIn(const core::GameAccount& account) {
    game().Get<client::Login>().LoginWith(standin::GAME_SERVER_HOST, standin::GAME_SERVER_PORT, account);
    host_.Settle();
    Ensure(game().core.Get<core::Me>().GetPlayer() != nullptr, "the login failed");
    for (int second = 0; second < 10 && host_.windows.IsFrameOpen("UI_LOADING"); ++second) host_.Wait(1);
    // Closing the sign-in brings the login reward.
    for (int round = 0; round < 2; ++round) {
      game().Get<client::Ui>().CloseWindow(client::UI_DAILY_SIGNIN);
      game().Get<client::Ui>().CloseWindow(client::UI_DAILYREWARD);
      host_.Settle();
    }
    host_.Wait(2);
    if (!host_.windows.IsFrameOpen("UI_MAIN")) Fail(Text("the main screen is not open:\n", host_.Look().text));
  }

  // Idle frames on the main screen, as one dump; and the allocations that they made, one frame's.
  void CountIdleFrames(std::string_view figure) {
    const std::string dump = Text(figure, "/", IDLE_FRAMES);
    const long before = allocations;
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_ZERO_STATS;
    for (int frame = 0; frame < IDLE_FRAMES; ++frame) host_.Frame();
    CALLGRIND_DUMP_STATS_AT(dump.c_str());
    CALLGRIND_STOP_INSTRUMENTATION;
    std::cout << "figure " << figure << "_allocations " << static_cast<double>(allocations - before) / IDLE_FRAMES
              << std::endl;
  }

  // From the tap to the window shown with what the server answered, as one dump. What the tap asks for first, if
  // anything, is part of it.
  template <class Window>
  void CountOpening(std::string_view figure, const Window& window, const std::function<void()>& tapped = {}) {
    const std::string dump = Text(figure, "/1");
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_ZERO_STATS;
    if (tapped) tapped();
    game().Get<client::Ui>().OpenWindow(window);
    host_.Settle();
    CALLGRIND_DUMP_STATS_AT(dump.c_str());
    CALLGRIND_STOP_INSTRUMENTATION;
    Ensure(host_.windows.IsFrameOpen(window.name), Text(window.name, " did not open"));
    game().Get<client::Ui>().CloseWindow(window);
    host_.Settle();
  }

  // From the touch of a thing on the screen ("UI_MSG.BtnAllDelete") to the first frame after the game settled, as one
  // dump, as a player reaches a window that opens from another. What the touch opened is closed again.
  template <class Window>
  void CountTouch(std::string_view figure, const Window& window, std::string_view target) {
    const std::vector<std::string> before = host_.windows.OpenWindows();
    const std::function<void()> touch = Find(target);
    const std::string dump = Text(figure, "/1");
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_ZERO_STATS;
    touch();
    host_.Settle();
    host_.Frame();
    CALLGRIND_DUMP_STATS_AT(dump.c_str());
    CALLGRIND_STOP_INSTRUMENTATION;
    Ensure(host_.windows.IsFrameOpen(window.name), Text(window.name, " did not open"));
    CloseAllBut(before);
  }

  // A touch on the way to a counted one, and what it set going, uncounted.
  void Touch(std::string_view target) {
    Find(target)();
    host_.Settle();
  }

  // A look at the whole screen, as a player scrolls through its lists, and what it set going.
  void LookThrough() {
    host_.Look();
    host_.Settle();
  }

  // A look at the whole screen, and the frames that what it set going takes until the game settled, for at most half an
  // hour: each frame is a dump "figure/1" of its own, and the costliest of them is the figure. A frame runs to what is
  // under way next, as the host's settling runs them, and three quiet frames end it.
  void CountFramesAfterLook(std::string_view figure) {
    constexpr int QUIET = 3;
    constexpr standin::Milliseconds LONGEST_FRAME = 1000;
    constexpr standin::Milliseconds HALF_AN_HOUR = 30 * 60'000;
    const std::string dump = Text(figure, "/1");
    const standin::Scheduler& time = host_.world.scheduler;
    host_.Look();
    const standin::Milliseconds limit = time.elapsed() + HALF_AN_HOUR;
    for (int quiet = 0; quiet < QUIET && time.elapsed() < limit;) {
      const bool busy = time.Busy();
      const standin::Milliseconds step =
          busy ? std::clamp(*time.UntilNext(), standin::Host::FRAME, LONGEST_FRAME) : standin::Host::FRAME;
      CALLGRIND_START_INSTRUMENTATION;
      CALLGRIND_ZERO_STATS;
      host_.Frame(step);
      CALLGRIND_DUMP_STATS_AT(dump.c_str());
      CALLGRIND_STOP_INSTRUMENTATION;
      quiet = busy || time.Busy() ? 0 : quiet + 1;
    }
  }

  // Closes every window opened since those were open, the topmost first.
  void CloseAllBut(const std::vector<std::string>& kept) {
    std::vector<std::string> over;
    for (const std::string& window : host_.windows.OpenWindows()) {
      if (std::ranges::find(kept, window) == kept.end() && client::FindWindowRow(window)) over.push_back(window);
    }
    for (auto window = over.rbegin(); window != over.rend(); ++window) {
      game().Get<client::Ui>().CloseWindow(client::WindowKey{client::GetWindowRow(*window).id});
    }
    host_.Settle();
  }

  std::vector<std::string> OpenWindows() const { return host_.windows.OpenWindows(); }

  // Another scene of hers, as a door takes her there, with its windows loaded.
  void GoTo(std::string_view scene) {
    game().Get<client::Scene>().LoadScene(scene);
    host_.Wait(3);
    Ensure(game().Get<client::Scene>().GetCurrentScene() == scene, Text("the scene ", scene, " did not load"));
  }

  // The touch of a thing on the screen by its window and name, found as the terminal finds it: the look draws the
  // whole screen, as a player scrolls through its lists.
  std::function<void()> Find(std::string_view target) {
    const standin::Page page = host_.Look();
    const auto choice = std::ranges::find_if(
        page.choices, [&](const standin::Choice& choice) { return Text(choice.owner, ".", choice.name) == target; });
    Ensure(choice != page.choices.end(), Text("there is no ", target, " to touch:\n", page.text));
    return choice->touch;
  }

  // From the tap to the first frame that shows the wardrobe, as one dump.
  void CountOpeningTheWardrobe(std::string_view figure) {
    const std::string dump = Text(figure, "/1");
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_ZERO_STATS;
    game().Get<client::Ui>().OpenWindow(client::UI_AVATAR);
    for (int frame = 0; frame < 10 && !host_.windows.IsFrameOpen("UI_AVATAR"); ++frame) host_.Frame();
    host_.Frame();
    CALLGRIND_DUMP_STATS_AT(dump.c_str());
    CALLGRIND_STOP_INSTRUMENTATION;
    Ensure(host_.windows.IsFrameOpen("UI_AVATAR"), "the wardrobe did not open");
  }

  std::vector<std::string> Problems() const { return host_.Problems(); }
  client::Game& game() { return host_.game(); }

 private:
  standin::Host host_;
};

// The rule core's start on settings that are not read yet, as one dump; and, as another, the readers parsing the
// texts that the start gave them. Tearing down is no part of the start.
void CountStartUp(const std::filesystem::path& data) {
  standin::RuleServices services(data);
  host::RuleHost host = services.Host();
  RecordingCodecs recording(services.codecs);
  core::Core({host.settings, recording, host.calendar, host.random, host.log}).Init();
  services.settings.ClearCache();
  std::optional<core::Core> core;
  CALLGRIND_START_INSTRUMENTATION;
  CALLGRIND_ZERO_STATS;
  core.emplace(host);
  core->Init();
  CALLGRIND_DUMP_STATS_AT("startup/1");
  CALLGRIND_STOP_INSTRUMENTATION;
  core.reset();
  CALLGRIND_START_INSTRUMENTATION;
  CALLGRIND_ZERO_STATS;
  const size_t read = recording.ParseAgain();
  CALLGRIND_DUMP_STATS_AT("readers_alone/1");
  CALLGRIND_STOP_INSTRUMENTATION;
  Ensure(read > 0, "the start read nothing");
}

// The social veteran's login plus logout in the rule core, as one dump; and, as another, parsing and writing her save's
// JSON. Each is done once before it is counted, as a server that has been running a while would.
void CountLoginLogout(const std::filesystem::path& full) {
  constexpr int TIMES = 3;
  standin::RuleServices services(full / "data");
  core::Core core(services.Host());
  core.Init();
  const std::string text = ReadText(full / "social.json");
  const Value save = ReadSave(full / "social.json");
  const auto logInAndOut = [&] {
    Ensure(core.Login(ACCOUNT, START, save), "the login was refused");
    Ensure(core.Logout(START).has_value(), "the logout saved nothing");
  };
  const auto parseAndWrite = [&] {
    const std::optional<Value> parsed = services.codecs.ParseJson(text);
    Ensure(parsed && !services.codecs.WriteJson(*parsed).empty(), "the save did not go through its JSON");
  };
  const std::string loginDump = Text("login_logout_social/", TIMES);
  const std::string jsonDump = Text("json_social_save/", TIMES);
  logInAndOut();
  CALLGRIND_START_INSTRUMENTATION;
  CALLGRIND_ZERO_STATS;
  for (int n = 0; n < TIMES; ++n) logInAndOut();
  CALLGRIND_DUMP_STATS_AT(loginDump.c_str());
  CALLGRIND_STOP_INSTRUMENTATION;
  parseAndWrite();
  CALLGRIND_START_INSTRUMENTATION;
  CALLGRIND_ZERO_STATS;
  for (int n = 0; n < TIMES; ++n) parseAndWrite();
  CALLGRIND_DUMP_STATS_AT(jsonDump.c_str());
  CALLGRIND_STOP_INSTRUMENTATION;
}

void Check(const Session& session) {
  for (const std::string& problem : session.Problems()) std::cerr << "problem: " << problem << "\n";
}

}  // namespace
}  // namespace perlan::bench

int main(int argc, char** argv) {
  using namespace perlan;
  using namespace perlan::bench;
  if (argc < 2) {
    std::cerr << "usage: perlan_count FULL_FOLDER [FIGURE...]\n";
    return 2;
  }
  const std::filesystem::path full = argv[1];
  const std::vector<std::string_view> named(argv + 2, argv + argc);
  const auto wanted = [&](std::initializer_list<std::string_view> figures) {
    return named.empty() || std::ranges::any_of(figures, [&](std::string_view figure) {
             return std::ranges::any_of(named, [&](std::string_view name) { return figure.starts_with(name); });
           });
  };
  try {
    if (wanted({"startup", "readers_alone"})) CountStartUp(full / "data");
    if (wanted({"login_logout_social", "json_social_save"})) CountLoginLogout(full);
    if (wanted({"idle_frame_new"})) {
      Session newcomer(standin::SampleDataFolder(), ReadSave(full / "new_past_guide.json"));
      newcomer.CountIdleFrames("idle_frame_new");
      Check(newcomer);
    }
    if (wanted({"idle_frame_veteran", "open_wardrobe_veteran"})) {
      Session veteran(full / "data", ReadSave(full / "veteran.json"));
      if (wanted({"idle_frame_veteran"})) veteran.CountIdleFrames("idle_frame_veteran");
      if (wanted({"open_wardrobe_veteran"})) veteran.CountOpeningTheWardrobe("open_wardrobe_veteran");
      Check(veteran);
    }
    // "ways:FILE" takes the windows' tour and writes the ways to the windows that it opened to FILE; "open:K:FILE"
    // counts the Kth part of those openings.
    const auto tour = std::ranges::find_if(named, [](std::string_view name) { return name.starts_with("ways:"); });
    if (tour != named.end()) WriteWindowWays(full / "data", std::string(tour->substr(5)));
    const auto part = std::ranges::find_if(named, [](std::string_view name) { return name.starts_with("open:"); });
    if (part != named.end()) {
      const std::vector<std::string_view> figures = Split(part->substr(5), ':');
      const std::optional<int> nth = ToInt(figures.front());
      Ensure(figures.size() == 2 && nth, "the tour's part is open:K:FILE");
      CountWindowOpenings(full / "data", *nth, std::string(figures[1]));
    } else if (named.empty()) {
      const std::filesystem::path ways = full / "window_ways.txt";
      WriteWindowWays(full / "data", ways);
      CountWindowOpenings(full / "data", std::nullopt, ways);
    }
    const std::initializer_list<std::string_view> socialFigures{"idle_frame_social",
                                                                "open_mailbox_social",
                                                                "open_friends_social",
                                                                "open_events_social",
                                                                "open_academy_social",
                                                                "open_msgbox_social",
                                                                "open_lbsdetailinfo_social",
                                                                "open_recvreward_social",
                                                                "open_msg_by_bar_social",
                                                                "open_casualgame_social",
                                                                "open_lbsdetailinfo_looked_social",
                                                                "chat_portraits_frame_social",
                                                                "open_garden_log_social"};
    if (!wanted(socialFigures)) return 0;
    Session social(full / "data", SOCIAL_ROLE);
    if (wanted({"idle_frame_social"})) social.CountIdleFrames("idle_frame_social");
    // The message button asks for the mail anew as it opens the mailbox.
    if (wanted({"open_mailbox_social"})) {
      social.CountOpening("open_mailbox_social", client::UI_MSG,
                          [&] { social.game().Get<client::Msg>().RefreshMsg(); });
    }
    if (wanted({"open_friends_social"})) social.CountOpening("open_friends_social", client::UI_FRIEND);
    if (wanted({"open_events_social"})) social.CountOpening("open_events_social", client::UI_ACTIVITY);
    if (wanted({"open_academy_social"})) social.CountOpening("open_academy_social", client::UI_GUILD_HOME);
    // The windows that open from others, each the way that a player reaches it from the main screen.
    const std::vector<std::string> main = social.OpenWindows();
    if (wanted({"open_msg_by_bar_social"})) {
      social.CountTouch("open_msg_by_bar_social", client::UI_MSG, "UI_MSGNOTIFY.BtnMsgNotify");
    }
    // The player has looked through the mailbox before, from its first page to its last.
    if (wanted({"open_lbsdetailinfo_social", "open_msgbox_social"})) {
      social.Touch("UI_MSGNOTIFY.BtnMsgNotify");
      social.LookThrough();
      social.CloseAllBut(main);
    }
    if (wanted({"open_lbsdetailinfo_social"})) {
      social.Touch("UI_MSGNOTIFY.BtnMsgNotify");
      social.CountTouch("open_lbsdetailinfo_social", client::UI_LBSDETAILINFO, "UI_MSG.TbvChatMsgList/0/1");
      social.CloseAllBut(main);
    }
    if (wanted({"open_msgbox_social"})) {
      social.Touch("UI_MSGNOTIFY.BtnMsgNotify");
      social.CountTouch("open_msgbox_social", client::UI_MSGBOX, "UI_MSG.BtnAllDelete");
      social.CloseAllBut(main);
    }
    if (wanted({"open_recvreward_social"})) {
      social.game().Get<client::Ui>().OpenWindow(client::UI_ACTIVITY);
      social.CountTouch("open_recvreward_social", client::UI_RECVREWARD, "UI_EVENTVIEW16.BtnAction");
      social.CloseAllBut(main);
    }
    if (wanted({"open_casualgame_social"})) {
      social.Touch("UI_MSGNOTIFY.BtnStage");
      social.CountTouch("open_casualgame_social", client::UI_CASUALGAME_BG, "UI_CASUALGAME_LIST.TbvGameList/0/18");
      social.CloseAllBut(main);
    }
    // As the windows' tour reaches them: the card from the mailbox of an app that had not opened it before, once the
    // portraits that the look through its chat page asked for came in, one partner's address at a time, each frame of
    // which is counted on its own; and the garden's log from the visit list, while the portraits of its 500 rows come
    // in.
    if (wanted({"open_lbsdetailinfo_looked_social", "chat_portraits_frame_social"})) {
      Session fresh(full / "data", SOCIAL_ROLE);
      fresh.Touch("UI_MSGNOTIFY.BtnMsgNotify");
      fresh.CountFramesAfterLook("chat_portraits_frame_social");
      fresh.CountTouch("open_lbsdetailinfo_looked_social", client::UI_LBSDETAILINFO, "UI_MSG.TbvChatMsgList/0/1");
      Check(fresh);
    }
    if (wanted({"open_garden_log_social"})) {
      social.GoTo("sh_home_garden");
      social.Touch("UI_RIGHTMENU.BtnGardenCare");
      social.CountTouch("open_garden_log_social", client::UI_GARDEN_LOG, "UI_GARDEN_CARE.BtnLog");
    }
    Check(social);
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
  return 0;
}
