#include "bench/window_tour.h"

#include <valgrind/callgrind.h>

#include <algorithm>
#include <deque>
#include <iostream>
#include <memory>
#include <ranges>

#include "base/text.h"
#include "client/game.h"
#include "client/msg/msg.h"
#include "client/scene/scene.h"
#include "client/ui/ui.h"
#include "client/ui/window_list.h"
#include "core/me/me.h"
#include "core/view.h"
#include "journeys/starting_points.h"
#include "standin/server/answers/social.h"
#include "standin/terminal/driver.h"
#include "standin/terminal/start.h"

namespace perlan::bench {
namespace {

constexpr int SOCIAL_MAILS = 1000;
constexpr int SOCIAL_CHATS = 200;
constexpr int CHAT_LINES = 10;
// Touches from a starting place: the place's own things, those of the windows that they open, and those of the
// windows that these open.
constexpr int DEPTH = 3;

// The pop-ups that greet a player at her login.
constexpr std::array<std::string_view, 4> GREETINGS{"UI_DAILY_SIGNIN", "UI_DAILYREWARD", "UI_RECVREWARD",
                                                    "UI_ACTIVITY"};

// Those and the first call of the day, and the buttons that close them.
constexpr std::array<std::string_view, 7> POP_UPS{"UI_DAILY_SIGNIN", "UI_DAILYREWARD", "UI_RECVREWARD",   "UI_ACTIVITY",
                                                  "UI_TELNOTIFY",    "UI_TELDIALOG",   "UI_PUSHTELDIALOG"};
// Of a message that a call brings, "忽略短信".
constexpr std::array<std::string_view, 5> CLOSERS{"BtnClose", "BtnOk", "BtnPortrait", "BtnReply", "BtnOption2"};

// Why the tour opens no window of these on the generated data.
constexpr std::pair<std::string_view, std::string_view> UNOPENED[] = {
    {"", ""},
};

// A thing on the page by its name, "BtnOk" or "UI_MSGBOX.BtnOk", or by its label, as the terminal finds it.
const standin::Choice* FindChoice(const standin::Page& page, std::string_view target) {
  const standin::Choice* named = nullptr;
  const standin::Choice* labelled = nullptr;
  const standin::Choice* marked = nullptr;
  for (const standin::Choice& choice : page.choices) {
    if (choice.name == target || Text(choice.owner, ".", choice.name) == target) named = &choice;
    if (choice.label == target && (!labelled || labelled->owner != choice.owner)) labelled = &choice;
    const bool withMarks = choice.label.starts_with(target) && choice.label.substr(target.size()).starts_with(" <");
    if (withMarks && (!marked || marked->owner != choice.owner)) marked = &choice;
  }
  return named ? named : labelled ? labelled : marked;
}

// What a thing is of: the cells of a list are one kind ("UI_SHOP.TbvList/*/BtnBuy"), each other thing is its own; a
// scene's things are those of that scene, and of them only the rows of a selection list and the rewards on the ground
// are one kind each.
std::string KindOf(const standin::Choice& choice, std::string_view scene) {
  if (choice.owner == "scene" && !choice.name.starts_with("list/") && !choice.name.starts_with("drop/")) {
    return Text("scene@", scene, ".", choice.name);
  }
  std::string kind;
  for (const std::string_view part : Split(choice.name, '/')) {
    if (!kind.empty()) kind += '/';
    const bool figure = !part.empty() && std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; });
    kind += figure ? std::string_view("*") : part;
  }
  return Text(choice.owner == "scene" ? Text("scene@", scene) : choice.owner, ".", kind);
}

class Tour {
 public:
  explicit Tour(const std::filesystem::path& data) : data_(data) {}

  void Visit(const client::StartingPoint& point) {
    point_ = &point;
    if (!Arrive()) return;
    std::deque<std::vector<std::string>> ways{{}};
    while (!ways.empty()) {
      const std::vector<std::string> way = std::move(ways.front());
      ways.pop_front();
      if (!Reach(way)) continue;
      std::vector<std::string> targets;
      const standin::Page page = host_->Look();
      const std::string scene = game().scene.GetCurrentScene();
      for (const standin::Choice& choice : page.choices) {
        if (touched_.insert(KindOf(choice, scene)).second) targets.push_back(Text(choice.owner, ".", choice.name));
      }
      for (const std::string& target : targets) {
        if (!Reach(way)) break;
        const std::optional<TextSet> loaded = Run(Text("tap ", target));
        if (!loaded || Count(way) + 1 >= DEPTH) continue;
        bool leads = false;
        for (const std::string& window : *loaded) leads = explored_.insert(window).second || leads;
        if (leads) {
          ways.push_back(way);
          ways.back().push_back(Text("tap ", target));
        }
      }
    }
  }

  TextSet opened;  // the windows counted
  std::vector<std::string> complaints;

 private:
  client::Game& game() { return host_->game(); }

  // A new app at the starting point's time, logged out, and the way to its place.
  bool Arrive() {
    driver_.reset();
    host_.reset();
    host_ = std::make_unique<standin::Host>(
        standin::HostOptions{.data = data_, .now = standin::ParseStartTime(point_->now).value()});
    host_->AddSampleRole(SOCIAL_ROLE);
    SendSocialMail(*host_, SOCIAL_ROLE);
    host_->Start();
    host_->Settle();
    driver_ = std::make_unique<standin::Driver>(*host_);
    for (const std::string_view line : Lines(point_->commands)) {
      if (line.empty() || line.starts_with('#')) continue;
      // The greetings of this role are not the sample role's: they are closed as they come, after the login.
      if (std::ranges::any_of(
              GREETINGS, [&](std::string_view greeting) { return line.find(greeting) != std::string_view::npos; })) {
        continue;
      }
      if (!Run(line)) {
        complaints.push_back(Text(point_->name, ": \"", line, "\" could not be done:\n", host_->Look().text));
        return false;
      }
      if (line == "tap BtnEnterGame") CloseGreetings();
    }
    place_ = host_->windows.OpenWindows();
    scene_ = game().scene.GetCurrentScene();
    return true;
  }

  // The day's pop-ups, closed as a player closes them, until the main screen is free; a pop-up may bring the next.
  void CloseGreetings() {
    Run("wait 3s");
    for (int pass = 0, quiet = 0; pass < 12 && quiet < 3; ++pass) {
      const std::vector<std::string> open = host_->windows.OpenWindows();
      // The topmost first: the frames are listed from the bottom.
      const auto greeting = std::ranges::find_first_of(open | std::views::reverse, POP_UPS);
      quiet = greeting == open.rend() ? quiet + 1 : 0;
      if (greeting != open.rend() && std::ranges::none_of(CLOSERS, [&](std::string_view button) {
            return Run(Text("tap ", *greeting, ".", button)).has_value();
          })) {
        return;
      }
      Run("wait 1s");
    }
  }

  // Back at the place, and along the way from there; a new app if the way back is lost.
  bool Reach(const std::vector<std::string>& way) {
    if (!Back() && (!Arrive() || !Back())) return false;
    return std::ranges::all_of(way, [this](const std::string& command) { return Run(command).has_value(); });
  }

  // Closes what was opened since the place was reached; false if the place is gone.
  bool Back() {
    for (int round = 0; round < 3 && host_->IsRunning(); ++round) {
      std::vector<std::string> over;
      for (const std::string& window : host_->windows.OpenWindows()) {
        if (std::ranges::find(place_, window) == place_.end() && client::FindWindowRow(window)) over.push_back(window);
      }
      if (over.empty()) break;
      for (auto window = over.rbegin(); window != over.rend(); ++window) {
        game().ui.CloseWindow(client::WindowKey{client::GetWindowRow(*window).id});
      }
      host_->Settle();
    }
    if (!host_->IsRunning() || !game().core.me.GetPlayer() || game().scene.GetCurrentScene() != scene_) return false;
    const std::vector<std::string> open = host_->windows.OpenWindows();
    return std::ranges::all_of(
        place_, [&](const std::string& window) { return std::ranges::find(open, window) != open.end(); });
  }

  // A command of the terminal, and the windows that it loaded; a touch is counted from the touch to the first frame
  // after the game settled, and dumped if it loaded windows that were not counted before. Only the commands are
  // instrumented: the rest of the tour, the looks and the apps' starts, runs many times faster uncounted.
  std::optional<TextSet> Run(std::string_view line) {
    line = Trim(line);
    host_->windows.ForgetLoaded();
    const standin::Page page = host_->Look();
    const standin::Choice* choice = nullptr;
    if (line.starts_with("tap ")) {
      choice = FindChoice(page, Trim(line.substr(4)));
      if (!choice) return std::nullopt;
    }
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_ZERO_STATS;
    if (choice) {
      choice->touch();
      host_->Settle();
    } else if (driver_->Run(line)) {
      CALLGRIND_STOP_INSTRUMENTATION;
      return std::nullopt;
    }
    if (host_->IsRunning()) host_->Frame();
    std::vector<std::string> fresh;
    for (const std::string& window : host_->windows.everLoaded()) {
      if (!opened.contains(window)) fresh.push_back(window);
    }
    if (!fresh.empty()) {
      const std::string dump = Text("open:", Join(fresh, ","), "/1");
      CALLGRIND_DUMP_STATS_AT(dump.c_str());
      opened.insert(fresh.begin(), fresh.end());
    }
    CALLGRIND_STOP_INSTRUMENTATION;
    return host_->windows.everLoaded();
  }

  const std::filesystem::path data_;
  const client::StartingPoint* point_ = nullptr;
  std::unique_ptr<standin::Host> host_;
  std::unique_ptr<standin::Driver> driver_;
  std::vector<std::string> place_;  // the windows open at the place
  std::string scene_;
  TextSet touched_;   // the kinds of things touched, once each in the whole tour
  TextSet explored_;  // the windows whose things were touched
};

}  // namespace

void SendSocialMail(standin::Host& host, std::string_view role) {
  const core::GameAccount account = host.server.FindBoundRole(host.channel.auth.value()).value();
  standin::Lobby& lobby = host.lobby();
  const TextSet known = lobby.ReadSocial(account.account).friends;
  const std::vector<std::string> friends(known.begin(), known.end());
  Ensure(!friends.empty(), Text(role, " has no friends"));
  const TimeStamp now = host.world.Now();
  constexpr std::array KINDS{core::MSG_TYPE_PRAISE, core::MSG_TYPE_RESPECT, core::MSG_TYPE_FRIEND_APPLY_OK,
                             core::MSG_TYPE_SYSTEM_NOTICE};
  lobby.ChangeSocial(account.account, [&](standin::SocialRecord& record) {
    for (int n = 0; n < SOCIAL_MAILS; ++n) {
      const standin::PlayerFace& face = *host.population().Find(friends[n % friends.size()]);
      core::MailRecord mail = standin::MailFrom(lobby, face, KINDS[n % KINDS.size()]);
      mail.time = Time::AddTime(now, {.seconds = static_cast<Number>(n - SOCIAL_MAILS)});
      mail.title = Text("第", n, "封信");
      mail.content = Text("你好，这是第", n, "封信。");
      mail.read = n % 3 == 0;
      record.mail.push_back(std::move(mail));
    }
  });
  TextMap<core::ChatLines> chats;
  for (size_t n = 0; n < SOCIAL_CHATS && n < friends.size(); ++n) {
    core::ChatLines& lines = chats[friends[n]];
    lines.name = host.population().Find(friends[n])->name;
    for (int line = 0; line < CHAT_LINES; ++line) {
      lines.list.push_back({.msg = Text("第", line, "句话，你好呀"),
                            .time = Time::AddTime(now, {.minutes = -static_cast<Number>(line)})});
    }
  }
  lobby.SendTo(account.account, core::message::RECV_CHAT.name, Encode(chats));
}

void CountWindowOpenings(const std::filesystem::path& data) {
  Tour tour(data);
  for (const client::StartingPoint& point : client::StartingPoints()) {
    if (point.role == "social") tour.Visit(point);
  }
  for (const std::string& complaint : tour.complaints) std::cerr << complaint << "\n";
  std::vector<std::string> windows;
  for (const client::WindowRow& row : client::GetWindowList()) {
    if (tour.opened.contains(row.id)) continue;
    const auto* why = std::ranges::find(UNOPENED, row.id, &std::pair<std::string_view, std::string_view>::first);
    std::cout << "unopened " << row.id << ": "
              << (why == std::end(UNOPENED) ? std::string_view("the tour found no way to it") : why->second) << "\n";
  }
}

}  // namespace perlan::bench
