#include "bench/window_tour.h"

#include <valgrind/callgrind.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <fstream>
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
constexpr int DEPTH = 4;
// New apps that may take the way to a place again, when what a touch did can't be undone by closing its windows: a
// talk that went on, a door gone through. The rest of that place's ways are left.
constexpr int ARRIVALS = 10;
// Seconds that a thing of the way may take to come back: the slid-out menu's button takes five.
constexpr int WAY_BACK = 8;

// The pop-ups that greet a player at her login and the first call of the day, and the buttons that close them.
constexpr std::array<std::string_view, 7> POP_UPS{"UI_DAILY_SIGNIN", "UI_DAILYREWARD", "UI_RECVREWARD",   "UI_ACTIVITY",
                                                  "UI_TELNOTIFY",    "UI_TELDIALOG",   "UI_PUSHTELDIALOG"};
// Of a message that a call brings, "忽略短信".
constexpr std::array<std::string_view, 5> CLOSERS{"BtnClose", "BtnOk", "BtnPortrait", "BtnReply", "BtnOption2"};
// The answers to the day's calls and the close of the task that a call gives, which come as the day has them.
constexpr std::array<std::string_view, 3> CALL_ANSWERS{"tap 好的。", "tap 忽略短信", "tap UI_TASKINFO.BtnClose"};

// The windows whose rows each lead somewhere else, though they show no marks that tell them apart: the games of the
// list, the event hub's events, each of its kind.
constexpr std::array<std::string_view, 2> ROWS_APART{"UI_CASUALGAME_LIST", "UI_ACTIVITY"};

// TOUR_TRACE=1 in the environment prints each command of the tour and what it opened to the standard error.
const bool TRACE = std::getenv("TOUR_TRACE") != nullptr;

// Whether a command of the tour is counted.
enum Counted : bool { UNCOUNTED, COUNTED };

// The windows whose answers are those of what they ask: a talk with someone in the scene, a question.
constexpr std::array<std::string_view, 2> TALKS{"UI_CHAT", "UI_MSGBOX"};

// A label with its figures as one mark: the events "限时活动1" and "限时活动2" are of one kind.
std::string Shape(std::string_view label) {
  std::string shape;
  for (const char c : label) {
    const bool figure = c >= '0' && c <= '9';
    if (!figure)
      shape += c;
    else if (shape.empty() || shape.back() != '#')
      shape += '#';
  }
  return shape;
}

// The command after the app's start, which counts the windows that the start loaded with those that it loads.
constexpr std::string_view FIRST_LOOK = "wait 0s";

// The started app's title screen, with its notices, its zones and the way into the game.
constexpr client::StartingPoint TITLE_SCREEN{.name = "the social veteran at the title screen",
                                             .role = SOCIAL_ROLE,
                                             .now = "2026-01-05 10:00:00",
                                             .commands = ""};

// Why the tour opens no window of these on the generated data.
constexpr std::pair<std::string_view, std::string_view> UNOPENED[] = {
    {"UI_LOGIN", "the developers' login, which the channel's edition that she plays has not"},
    {"UI_SDKLOGIN", "the login of the edition with accounts of its own: she logs in through the channel"},
    {"UI_SDKREGISTER", "the login of the edition with accounts of its own: she logs in through the channel"},
    {"UI_SDKROLESELECT", "the login of the edition with accounts of its own: she logs in through the channel"},
    {"UI_CAPTCHA", "the check of a new account's registration: she has her account"},
    {"UI_ROLE_SELECT", "the role choice of the login through the maker's accounts: she logs in through the channel"},
    {"UI_LOGIN_NIXA", "the role choice of the login through the maker's accounts: she logs in through the channel"},
    {"UI_UPGRADE_CONFIRM",
     "the starter edition's call to the full one, and the question before a large update's "
     "download: she plays the full edition, up to date"},
    {"UI_CREATEROLE", "a new player's: she has her role"},
    {"UI_GUIDEARROW", "the guide's arrow to the next step: she is past the guide"},
    {"UI_RETURN", "a returning player's welcome: she plays every day"},
    {"UI_RETURN_MAIL", "a returning player's welcome: she plays every day"},
    {"UI_EVENTVIEW13", "a returning player's reward in the event hub: she plays every day"},
    {"UI_OTHERSHARE", "a returning player's news of what she did before she left: she plays every day"},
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
//
// A row's marks, the pictures in its label, tell rows of different kinds apart: the event hub's rows each lead to
// the page of their kind of event, a reward of another item is another item. A thing in a row has its row's marks.
std::string KindOf(const standin::Choice& choice, std::string_view scene, const standin::Page& page) {
  if (choice.owner == "scene" && !choice.name.starts_with("list/") && !choice.name.starts_with("drop/")) {
    return Text("scene@", scene, ".", choice.name);
  }
  std::string kind;
  std::string_view row;
  for (const std::string_view part : Split(choice.name, '/')) {
    if (!kind.empty()) kind += '/';
    const bool figure = !part.empty() && std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; });
    kind += figure ? std::string_view("*") : part;
    if (figure && row.empty())
      row = std::string_view(choice.name).substr(0, part.data() + part.size() - choice.name.data());
  }
  std::string_view label = choice.label;
  if (!row.empty() && row != choice.name) {
    const auto cell = std::ranges::find_if(
        page.choices, [&](const standin::Choice& other) { return other.owner == choice.owner && other.name == row; });
    label = cell == page.choices.end() ? std::string_view() : std::string_view(cell->label);
  }
  // The rows of such a list are told apart by their labels.
  if (!row.empty() && std::ranges::find(ROWS_APART, choice.owner) != ROWS_APART.end()) kind += Text(" ", Shape(label));
  if (!row.empty()) {
    for (size_t open = label.find('<'); open != std::string_view::npos; open = label.find('<', open + 1)) {
      const size_t close = label.find('>', open);
      if (close == std::string_view::npos) break;
      kind += Text(" ", label.substr(open, close + 1 - open));
    }
  }
  // A talk's answers are those of whom she talks to: the shop assistant's "买衣服" is no other's.
  if (std::ranges::find(TALKS, choice.owner) != TALKS.end()) kind += Text(" ", choice.label);
  return Text(choice.owner == "scene" ? Text("scene@", scene) : choice.owner, ".", kind);
}

// A touch that opened windows first on the tour, and how the tour reached it: the place, the way from its starting
// point to the scene where it is, the way there and the touch; or, without a touch, the arrival at the place.
struct WindowWay {
  std::string place;
  std::vector<std::string> prefix;
  std::vector<std::string> way;
  std::string touch;

  bool operator==(const WindowWay&) const = default;
};

class Tour {
 public:
  explicit Tour(const std::filesystem::path& data) : data_(data) {}

  // The starting point's place, and each scene that a touch from there took her to, as a place of its own that the
  // same way reaches.
  void Visit(const client::StartingPoint& point) {
    point_ = &point;
    recorded_ = {.place = std::string(point.name)};
    if (TRACE) std::cerr << "PLACE " << point.name << "\n";
    std::deque<std::vector<std::string>> places{{}};
    while (!places.empty()) {
      prefix_ = std::move(places.front());
      places.pop_front();
      arrivals_ = 0;
      recorded_ = {.place = std::string(point.name), .prefix = prefix_};
      if (TRACE) std::cerr << "SCENE " << Join(prefix_, " / ") << "\n";
      if (!Arrive()) continue;
      if (TRACE) std::cerr << "AT " << scene_ << "\n";
      scenes_.insert(scene_);
      Explore(places);
    }
  }

  // The one touch that opened windows first on the tour, as the tour reached it: a new app at the place, along the
  // way from there, and the touch, which alone is counted; or the arrival at the place, all of whose way is.
  void Repeat(const client::StartingPoint& point, const WindowWay& way) {
    point_ = &point;
    prefix_ = way.prefix;
    arrivals_ = way.touch.empty() ? 0 : 1;
    if (!Arrive()) return;
    if (way.touch.empty()) return;
    if (!Follow(way.way)) {
      complaints.push_back(Text(point.name, ": the way to \"", way.touch, "\" is lost:\n", host_->Look().text));
      return;
    }
    if (!Run(way.touch, COUNTED)) complaints.push_back(Text(point.name, ": \"", way.touch, "\" could not be done"));
  }

  TextSet opened;  // the windows counted
  std::vector<std::string> complaints;
  std::vector<WindowWay> ways;  // the touches that opened windows first, with their ways

 private:
  client::Game& game() { return host_->game(); }

  // Every thing at the place, and on the windows that they open, DEPTH touches deep; a touch that took her to a scene
  // not toured yet adds that scene's place.
  void Explore(std::deque<std::vector<std::string>>& places) {
    std::deque<std::vector<std::string>> ways{{}};
    while (!ways.empty()) {
      const std::vector<std::string> way = std::move(ways.front());
      ways.pop_front();
      if (!Reach(way)) continue;
      std::vector<std::string> targets;
      const standin::Page page = host_->Look();
      const std::string scene = game().scene.GetCurrentScene();
      for (const standin::Choice& choice : page.choices) {
        if (touched_.insert(KindOf(choice, scene, page)).second)
          targets.push_back(Text(choice.owner, ".", choice.name));
      }
      // What a window holds is touched before its close, which may fold away the rest, as the notification bar's.
      std::ranges::stable_partition(targets, [](std::string_view target) { return !target.ends_with(".BtnClose"); });
      for (const std::string& target : targets) {
        if (!Reach(way)) break;
        recorded_.way = way;
        recorded_.touch = Text("tap ", target);
        const std::optional<TextSet> loaded = Run(recorded_.touch, COUNTED);
        recorded_.touch.clear();
        if (!loaded) continue;
        std::vector<std::string> next = way;
        next.push_back(Text("tap ", target));
        const bool elsewhere =
            host_->IsRunning() && game().core.me.GetPlayer() && game().scene.GetCurrentScene() != scene;
        if (elsewhere && scenes_.insert(game().scene.GetCurrentScene()).second) {
          places.push_back(prefix_);
          places.back().insert(places.back().end(), next.begin(), next.end());
        }
        if (Count(way) + 1 >= DEPTH) continue;
        // A touch leads on if it loaded a window not explored yet or, in the same scene, showed things of a kind not
        // touched yet, as a menu that slides out does.
        bool leads = false;
        for (const std::string& window : *loaded) leads = explored_.insert(window).second || leads;
        if (!leads && host_->IsRunning() && !elsewhere) {
          const standin::Page shown = host_->Look();
          leads = std::ranges::any_of(shown.choices, [&](const standin::Choice& choice) {
            return choice.owner != "scene" && !touched_.contains(KindOf(choice, scene, shown));
          });
        }
        if (leads && !elsewhere) ways.push_back(std::move(next));
      }
    }
  }

  // A new app at the starting point's time, logged out, and the way to its place. The app's and the server's starts
  // are no opening of a window; what follows is counted the first time that the place is reached, as a player first
  // takes that way, and each opening on it on its own. Taking the way again counts nothing.
  bool Arrive() {
    const Counted counted = arrivals_ == 0 && prefix_.empty() ? COUNTED : UNCOUNTED;
    driver_.reset();
    host_.reset();
    host_ = std::make_unique<standin::Host>(
        standin::HostOptions{.data = data_, .now = standin::ParseStartTime(point_->now).value()});
    host_->AddSampleRole(SOCIAL_ROLE);
    SendSocialMail(*host_, SOCIAL_ROLE);
    host_->server.Prepare();
    host_->Start();
    driver_ = std::make_unique<standin::Driver>(*host_);
    // The title screen and what comes with it, as the started app first shows them: the first command counts what
    // the start loaded.
    Run(FIRST_LOOK, counted);
    const auto popUp = [](std::string_view line) {
      return std::ranges::any_of(POP_UPS,
                                 [&](std::string_view window) { return line.find(window) != std::string_view::npos; });
    };
    // A place's way that closes the greetings itself closes them as it says; another finds them closed.
    const bool ownGreetings = std::ranges::any_of(Lines(point_->commands), popUp);
    for (const std::string_view line : Lines(point_->commands)) {
      if (line.empty() || line.starts_with('#')) continue;
      // The day's pop-ups and calls come as the day has them: a touch of one that did not come is left out.
      if (!Run(line, counted) && !popUp(line) && std::ranges::find(CALL_ANSWERS, Trim(line)) == CALL_ANSWERS.end()) {
        complaints.push_back(Text(point_->name, ": \"", line, "\" could not be done:\n", host_->Look().text));
        return false;
      }
      if (line == "tap BtnEnterGame" && !ownGreetings) CloseGreetings(counted);
    }
    // The way to a scene that the tour came to from the starting point's place, counted where the tour took it first,
    // and what the scene shows as it has loaded.
    if (!prefix_.empty()) {
      if (!Follow(prefix_)) return false;
      Run("wait 3s", arrivals_ == 0 ? COUNTED : UNCOUNTED);
    }
    place_ = host_->windows.OpenWindows();
    scene_ = game().scene.GetCurrentScene();
    loggedIn_ = game().core.me.GetPlayer() != nullptr;
    return true;
  }

  // The day's pop-ups, closed as a player closes them, until the main screen is free; a pop-up may bring the next.
  void CloseGreetings(Counted counted) {
    Run("wait 3s", counted);
    for (int pass = 0, quiet = 0; pass < 12 && quiet < 3; ++pass) {
      const std::vector<std::string> open = host_->windows.OpenWindows();
      // The topmost first: the frames are listed from the bottom.
      const auto greeting = std::ranges::find_first_of(open | std::views::reverse, POP_UPS);
      quiet = greeting == open.rend() ? quiet + 1 : 0;
      if (greeting != open.rend() && std::ranges::none_of(CLOSERS, [&](std::string_view button) {
            return Run(Text("tap ", *greeting, ".", button), counted).has_value();
          })) {
        return;
      }
      Run("wait 1s", counted);
    }
  }

  // Back at the place, and along the way from there; a new app if the way back is lost, or if the way can't be taken
  // from where she is (a keyboard up, a talk gone on).
  bool Reach(const std::vector<std::string>& way) {
    if (!Back() && !Renew()) return false;
    return Follow(way) || (Renew() && Follow(way));
  }

  // A new app, back at the place, unless the place was taken too often.
  bool Renew() { return ++arrivals_ <= ARRIVALS && Arrive() && Back(); }

  // A thing of the way that is not there yet may come back in a while, as the menu's button does once the menu has
  // slid back.
  bool Follow(const std::vector<std::string>& way) {
    return std::ranges::all_of(way, [this](const std::string& command) {
      for (int second = 0; second < WAY_BACK; ++second) {
        if (Run(command)) return true;
        if (!Run("wait 1s")) return false;
      }
      return Run(command).has_value();
    });
  }

  // Closes what was opened since the place was reached, and comes back to its scene; false if the place is gone.
  bool Back() {
    CloseOver();
    // Gone through a door, she goes back through the door of the place, as a player does.
    const bool player = host_->IsRunning() && game().core.me.GetPlayer();
    if (player && game().scene.GetCurrentScene() != scene_ && Run(Text("tap scene.door/", scene_))) {
      Run("wait 3s");
      CloseOver();
    }
    if (!host_->IsRunning() || (game().core.me.GetPlayer() != nullptr) != loggedIn_ ||
        game().scene.GetCurrentScene() != scene_) {
      return false;
    }
    const std::vector<std::string> open = host_->windows.OpenWindows();
    return std::ranges::all_of(
        place_, [&](const std::string& window) { return std::ranges::find(open, window) != open.end(); });
  }

  // Puts away a keyboard or a picker that a touch brought up, and closes the windows that are not the place's.
  void CloseOver() {
    for (int round = 0; round < 3 && host_->IsRunning() && host_->phone.Covers(); ++round) Run("tap phone.Cancel");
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
  }

  // A command of the terminal, and the windows that it loaded. A counted touch is instrumented from the touch to the
  // first frame after the game settled, and dumped if it loaded windows that were not counted before; the rest runs
  // uninstrumented, many times faster.
  std::optional<TextSet> Run(std::string_view line, Counted counted = UNCOUNTED) {
    line = Trim(line);
    if (line != FIRST_LOOK) host_->windows.ForgetLoaded();
    const standin::Choice* choice = nullptr;
    std::optional<standin::Page> page;
    if (line.starts_with("tap ")) {
      page = host_->Look();
      choice = FindChoice(*page, Trim(line.substr(4)));
      if (!choice) {
        if (TRACE) std::cerr << "  " << line << " MISSING\n";
        return std::nullopt;
      }
    }
    if (counted == COUNTED) {
      CALLGRIND_START_INSTRUMENTATION;
      CALLGRIND_ZERO_STATS;
    }
    if (choice) {
      choice->touch();
      host_->Settle();
    } else if (driver_->Run(line)) {
      if (counted == COUNTED) CALLGRIND_STOP_INSTRUMENTATION;
      return std::nullopt;
    }
    if (host_->IsRunning()) host_->Frame();
    std::vector<std::string> fresh;
    for (const std::string& window : host_->windows.everLoaded()) {
      if (counted == COUNTED && !opened.contains(window)) fresh.push_back(window);
    }
    if (TRACE) std::cerr << "  " << line << (counted == COUNTED ? " => " : " -> ") << Join(fresh, ",") << "\n";
    if (!fresh.empty()) {
      const std::string dump = Text("open:", Join(fresh, ","), "/1");
      CALLGRIND_DUMP_STATS_AT(dump.c_str());
      opened.insert(fresh.begin(), fresh.end());
      if (ways.empty() || ways.back() != recorded_) ways.push_back(recorded_);
    }
    if (counted == COUNTED) CALLGRIND_STOP_INSTRUMENTATION;
    return host_->windows.everLoaded();
  }

  const std::filesystem::path data_;
  const client::StartingPoint* point_ = nullptr;
  std::unique_ptr<standin::Host> host_;
  std::unique_ptr<standin::Driver> driver_;
  WindowWay recorded_;               // the way of the command that runs
  std::vector<std::string> prefix_;  // the way from the starting point's place to the scene toured
  std::vector<std::string> place_;   // the windows open at the place
  std::string scene_;
  bool loggedIn_ = false;  // whether she is logged in at the place: the title screen is before it
  int arrivals_ = 0;       // the new apps that took the way to the place again
  TextSet touched_;        // the kinds of things touched, once each in the whole tour
  TextSet explored_;       // the windows whose things were touched
  TextSet scenes_;         // the scenes toured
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

namespace {

// The places of the tour: the social veteran's starting points and her title screen.
std::vector<const client::StartingPoint*> Places() {
  std::vector<const client::StartingPoint*> places;
  for (const client::StartingPoint& point : client::StartingPoints()) {
    if (point.role == SOCIAL_ROLE) places.push_back(&point);
  }
  places.push_back(&TITLE_SCREEN);
  return places;
}

constexpr char FIELD = '\x1f';
constexpr char COMMAND = '\x1e';

std::vector<std::string> Commands(std::string_view joined) {
  std::vector<std::string> commands;
  if (!joined.empty()) {
    for (const std::string_view command : Split(joined, COMMAND)) commands.emplace_back(command);
  }
  return commands;
}

}  // namespace

void WriteWindowWays(const std::filesystem::path& data, const std::filesystem::path& file) {
  Tour tour(data);
  for (const client::StartingPoint* point : Places()) tour.Visit(*point);
  for (const std::string& complaint : tour.complaints) std::cerr << complaint << "\n";
  std::ofstream out(file);
  for (const WindowWay& way : tour.ways) {
    out << way.place << FIELD << Join(way.prefix, std::string(1, COMMAND)) << FIELD
        << Join(way.way, std::string(1, COMMAND)) << FIELD << way.touch << "\n";
  }
  Ensure(out.good(), Text("the tour's ways could not be written to ", file.string()));
}

void CountWindowOpenings(const std::filesystem::path& data, int part, int parts, const std::filesystem::path& file) {
  Tour tour(data);
  const std::vector<const client::StartingPoint*> places = Places();
  std::ifstream in(file);
  Ensure(in.good(), Text("there are no ways of the tour in ", file.string()));
  int n = 0;
  for (std::string line; std::getline(in, line);) {
    const std::vector<std::string_view> fields = Split(line, FIELD);
    Ensure(fields.size() == 4, Text("a way of the tour is not one: ", line));
    const auto place = std::ranges::find(places, fields[0], &client::StartingPoint::name);
    Ensure(place != places.end(), Text("the tour has no place \"", fields[0], "\""));
    if (n++ % parts != part) continue;
    tour.Repeat(**place, {.place = std::string(fields[0]),
                          .prefix = Commands(fields[1]),
                          .way = Commands(fields[2]),
                          .touch = std::string(fields[3])});
  }
  CALLGRIND_STOP_INSTRUMENTATION;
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
