#include "standin/terminal/driver.h"

#include <glib.h>

#include <cmath>
#include <numbers>
#include <regex>

#include "base/text.h"
#include "common/time.h"

namespace perlan::standin {
namespace {

constexpr Number LONGEST_WAIT = 3650 * Time::SEC_PER_DAY;
constexpr std::string_view DURATION_HINT = "give a time such as 90s, 5m, 3h or 2d, of at most ten years";

// The label of the current tab or of a checked button is starred, "*世界"; the label without its star names it too.
std::string_view Unstarred(std::string_view label) { return label.starts_with('*') ? label.substr(1) : label; }

bool Labelled(std::string_view label, std::string_view target) { return label == target || Unstarred(label) == target; }

// A label may end in the marks of its icons, "北京·王府井 <guide_left_arrows>"; the text before them names it too.
bool LabelledWithMarks(std::string_view label, std::string_view target) {
  for (const std::string_view form : {label, Unstarred(label)}) {
    if (form.starts_with(target) && form.substr(target.size()).starts_with(" <")) return true;
  }
  return false;
}

// A label in quotes, "1", is only a label, also where it is a number.
std::optional<std::string_view> Quoted(std::string_view target) {
  if (target.size() < 2 || !target.starts_with('"') || !target.ends_with('"')) return std::nullopt;
  return target.substr(1, target.size() - 2);
}

const Choice* FindChoice(const Page& page, std::string_view target);

// What a page shows below its status line, whatever the numbers of its things.
std::string Unnumbered(const Page& page) {
  static const std::regex NUMBER(R"(\[\d+\] )");
  return std::regex_replace(page.text.substr(page.statusBytes), NUMBER, "");
}

// Whether the touch closed the window that it was in and left every other window and the scene as they were: the
// answer to a box, which shows nothing of what became of what the box asked for.
bool OnlyClosedItsWindow(const Page& before, const Page& after, const Choice& touched) {
  TextSet left = before.holders;
  return left.erase(touched.holder.empty() ? touched.owner : touched.holder) == 1 && left == after.holders;
}

// A thing that is there but lies under the guide's cover.
const Choice* FindBlocked(const Page& page, std::string_view target) {
  if (ToInt(target)) return nullptr;
  Page under;
  under.choices = page.blocked;
  return FindChoice(under, target);
}

// Among things that take no touch for another reason than the guide's cover, the one named: one that is disabled,
// one that the phone's camera lies over, one in a window that another hides.
const Untouchable* FindWithheld(const std::vector<Untouchable>& things, std::string_view target) {
  if (ToInt(target)) return nullptr;
  Page shown;
  for (const Untouchable& thing : things) shown.choices.push_back({thing.owner, thing.name, thing.label});
  const Choice* found = FindChoice(shown, target);
  return found ? &things[static_cast<size_t>(found - shown.choices.data())] : nullptr;
}

const Choice* FindChoice(const Page& page, std::string_view target) {
  if (const std::optional<int> number = ToInt(target)) return page.Numbered(*number);
  const std::optional<std::string_view> quoted = Quoted(target);
  if (quoted) target = *quoted;
  const Choice* named = nullptr;
  const Choice* labelled = nullptr;
  const Choice* marked = nullptr;
  for (const Choice& choice : page.choices) {
    if (!quoted && (choice.name == target || Text(choice.owner, ".", choice.name) == target)) named = &choice;
    // Within one window the first with the label is meant.
    if (Labelled(choice.label, target) && (!labelled || labelled->owner != choice.owner)) labelled = &choice;
    if (LabelledWithMarks(choice.label, target) && (!marked || marked->owner != choice.owner)) marked = &choice;
  }
  return named ? named : labelled ? labelled : marked;
}

std::string Shown(const Choice& choice) {
  return Text("[", choice.number, "] ", choice.label, choice.label.empty() ? "(" : " (", choice.name, ")");
}

// A number is the thing of that number; where another thing is labelled with it, the note says how to touch that one.
std::optional<std::string> OtherOfNumber(const Page& page, std::string_view target, const Choice& touched) {
  if (!ToInt(target)) return std::nullopt;
  const Choice* other = FindIf(page.choices, [&](const Choice& choice) { return Labelled(choice.label, target); });
  if (!other || other == &touched) return std::nullopt;
  return Text(target, " is the thing numbered ", target, ", ", Shown(touched), "; the one labelled ", target, ", ",
              Shown(*other), ", is tap \"", target, "\"");
}

// Said of a touch that changed nothing on the screen and noted nothing: where the thing touched is a row whose
// buttons take the touch instead, which they are.
std::string Unchanged(const Page& page, const Choice& touched) {
  std::vector<std::string> buttons;
  for (const Choice& choice : page.choices) {
    if (choice.owner == touched.owner && choice.name.starts_with(Text(touched.name, "/"))) {
      buttons.push_back(Shown(choice));
    }
  }
  if (buttons.empty()) return Text("touching ", Shown(touched), " changed nothing");
  return Text("touching the row ", Shown(touched), " changed nothing; ",
              buttons.size() == 1 ? "its button may act: " : "its buttons may act: ", Join(buttons, ", "));
}

// The picture of each image in the windows' description, by window and control: "UI_CAPTCHA.ImgCaptcha" to its address.
TextMap<std::string> Pictures(const std::vector<std::string>& described) {
  static const std::regex IMAGE(R"re(^([^/ ]+)/(\S+) image "([^"]*)")re");
  TextMap<std::string> pictures;
  for (const std::string& line : described) {
    std::smatch found;
    if (std::regex_search(line, found, IMAGE)) pictures[Text(found.str(1), ".", found.str(2))] = found.str(3);
  }
  return pictures;
}

// The screen names a picture by the end of its address, so a new picture of the same name, such as the next captcha,
// reads as the one before it: each such picture is said with its whole address.
std::vector<std::string> PicturesAnew(const std::vector<std::string>& before, const std::vector<std::string>& after) {
  const TextMap<std::string> was = Pictures(before);
  std::vector<std::string> said;
  for (const auto& [image, picture] : Pictures(after)) {
    const std::string* old = Find(was, image);
    if (old && *old != picture && ImageName(*old) == ImageName(picture)) {
      said.push_back(Text(image, " shows a new picture, ", picture));
    }
  }
  return said;
}

}  // namespace

const std::string_view Driver::HELP = R"(  3              touch the thing with that number
  tap NAME       touch a control, cell or scene object by its name or label: tap BtnOk, tap GrdList/2, tap 确定;
                 a number is the thing of that number, and a label that is a number goes in quotes: tap "1"
  type TEXT      fill the input box or the date picker
  location on    turn the phone's location service on or off: location off; or carry the phone to a place
                 given in radians, longitude and latitude: location 2.12 0.545; the game reads it as it enters
                 and as it comes back from the background (pause, restart)
  upload ok      how the picture service takes the next photo uploads: ok, refused or failed
  share ok       how the next shares end: ok, failed, or missing when the app isn't there to take them
  channel NAME   the social app lists a friend, with an account one who plays that role in the first zone:
                 channel 小雨, channel 阿甜 200006; channel none lists nobody
  wait TIME      let time pass: wait 90s, wait 5m, wait 3h, wait 2d
  pause [TIME]   send the app to the background, and bring it back
  drop           break the link to the game server
  lag TIME       make the game server's messages arrive so late from now on: lag 5s; lag 0s ends it
  restart        log out and start the app again
  look           show the screen again
  expect TEXT    fail unless the screen shows the text
  help           show this list
  quit           log out and leave
A thing shown as [-] takes no touch now: it is disabled, or the guide's cover or the phone's camera, input box
or date picker lies over it; tap names it and says which, and of what a window hides, which window lies over it.
)";

std::optional<Number> ParseDuration(std::string_view text) {
  const std::map<char, Number> units{
      {'s', 1}, {'m', Time::SEC_PER_MIN}, {'h', Time::SEC_PER_HOUR}, {'d', Time::SEC_PER_DAY}};
  const Number* unit = text.empty() ? nullptr : Find(units, text.back());
  const std::optional<Number> count = unit ? ToNumber(text.substr(0, text.size() - 1)) : std::nullopt;
  if (!count || *count < 0 || *count * *unit > LONGEST_WAIT) return std::nullopt;
  return *count * *unit;
}

Driver::Complaint Driver::Run(std::string_view line) {
  line = Trim(line);
  const std::string_view verb = line.substr(0, line.find_first_of(" \t"));
  const std::string_view rest = Trim(line.substr(verb.size()));
  if (ToInt(line)) return Tap(line);
  if (verb == "tap") return Tap(rest);
  if (verb == "type") return Type(rest);
  if (verb == "wait") return Wait(rest);
  if (verb == "pause") return Pause(rest);
  if (verb == "lag") return Lag(rest);
  if (verb == "location") return Location(rest);
  if (verb == "upload") return Upload(rest);
  if (verb == "share") return ShareOutcome(rest);
  if (verb == "expect") return Expect(rest);
  if (verb == "channel") return ChannelFriend(rest);
  if (line == "drop") return Drop();
  if (line == "restart") return Restart();
  if (line == "look") return std::nullopt;
  return Text("\"", line, "\" is not a command; \"help\" lists them");
}

Driver::Complaint Driver::Tap(std::string_view target) {
  if (target.empty()) return "tap what? Give a number, a name or a label";
  const Page page = host_.Look();
  const Choice* choice = FindChoice(page, target);
  if (!choice && page.cut && FindBlocked(page, target)) {
    const std::string held = page.cut->name.empty() ? "" : Text(", which holds ", page.cut->owner, ".", page.cut->name);
    return Text("the guide's cover lets no touch through but on its cut-out", held, ": tap ", page.cut->number);
  }
  if (!choice && ToInt(target) && FindChoice(page, Text("\"", target, "\""))) {
    return Text("nothing is numbered ", target, "; the thing labelled ", target, " is tap \"", target, "\"");
  }
  // What the page shows as "[-]", and else what a window hides, which the player may have seen before it opened.
  const Untouchable* withheld = choice ? nullptr : FindWithheld(page.withheld, target);
  std::vector<Untouchable> hidden;
  if (!choice && !withheld) {
    hidden = host_.windows.Hidden();
    withheld = FindWithheld(hidden, target);
  }
  if (withheld) {
    return Text(withheld->label, withheld->label.empty() ? "(" : " (", withheld->owner, ".", withheld->name,
                ") takes no touch: ", withheld->why);
  }
  if (!choice) return Text("there is no \"", Quoted(target).value_or(target), "\" to touch");
  if (std::optional<std::string> other = OtherOfNumber(page, target, *choice)) noted.push_back(std::move(*other));
  const std::vector<std::string>& lines = host_.world.services.log.lines;
  const auto since = [&lines](size_t from) {
    return std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end());
  };
  const size_t before = lines.size();
  const int loadings = host_.windows.loadings();
  const std::vector<std::string> drawn = host_.windows.Describe(false);
  choice->touch();
  const std::vector<std::string> atOnce = since(before);
  host_.Settle();
  const std::vector<std::string> touched = since(before);
  // A touch that changes nothing on the screen says what became of it, or that nothing did. One that only closed the
  // box that it was in says what became at once of what the box asked for; what the game did later, as it went on
  // from what lay under the box, shows on the screen.
  const Page after = host_.Look();
  // A window closed and opened again as it was, or a change that the page's text leaves out, is a change all the same.
  const std::vector<std::string> redrawn = host_.windows.Describe(false);
  const bool redone = host_.windows.loadings() != loadings || redrawn != drawn;
  if (Unnumbered(page) == Unnumbered(after)) {
    if (touched.empty() && !redone) {
      noted.push_back(Unchanged(page, *choice));
    } else {
      Append(noted, touched);
    }
  } else if (OnlyClosedItsWindow(page, after, *choice)) {
    Append(noted, atOnce);
  }
  Append(noted, PicturesAnew(drawn, redrawn));
  return std::nullopt;
}

bool Driver::CanTap(std::string_view target) { return FindChoice(host_.Look(), target) != nullptr; }

Driver::Complaint Driver::Type(std::string_view text) {
  if (!host_.phone.WantsText()) return "no input box is open";
  if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) return "the text is not UTF-8";
  const int room = host_.phone.Room();
  const host::Codecs& codecs = host_.world.services.codecs;
  if (!host_.phone.Type(text)) return "give a date such as 1995-3-8";
  if (room > 0 && codecs.CharNum(text) > room) {
    noted.push_back(
        Text("the box takes up to ", room, " characters: it holds \"", codecs.SubString(text, 0, room), "\""));
  }
  return Settled();
}

Driver::Complaint Driver::Wait(std::string_view duration) {
  const std::optional<Number> seconds = ParseDuration(duration);
  if (!seconds) return std::string(DURATION_HINT);
  host_.Wait(*seconds);
  return Settled();
}

Driver::Complaint Driver::Pause(std::string_view duration) {
  const std::optional<Number> seconds = duration.empty() ? 0 : ParseDuration(duration);
  if (!seconds) return std::string(DURATION_HINT);
  if (!host_.IsRunning()) return "the app is closed";
  host_.Pause(*seconds);
  return Settled();
}

Driver::Complaint Driver::Lag(std::string_view duration) {
  const std::optional<Number> seconds = ParseDuration(duration);
  if (!seconds) return std::string(DURATION_HINT);
  host_.link.lag = *seconds;
  return Settled();
}

Driver::Complaint Driver::Location(std::string_view setting) {
  if (setting == "on" || setting == "off") {
    host_.phone.locationEnabled = setting == "on";
    return Settled();
  }
  const std::vector<std::string_view> numbers = Split(setting, ' ');
  const std::optional<Number> longitude = numbers.size() == 2 ? ToNumber(numbers[0]) : std::nullopt;
  const std::optional<Number> latitude = numbers.size() == 2 ? ToNumber(numbers[1]) : std::nullopt;
  // A place on the earth as the game takes it: a longitude from -pi up to pi, which is -pi again, and a latitude of
  // at most half of pi either way.
  using std::numbers::pi;
  const bool onEarth = longitude && latitude && *longitude >= -pi && *longitude < pi && std::abs(*latitude) <= pi / 2;
  if (!onEarth) {
    // The bounds said are pi and half of it cut, not rounded, to the digits shown, so that each is taken.
    return "give on, off, or a longitude and a latitude in radians, from -3.14159 to 3.14159 and from -1.57079 to "
           "1.57079: location 2.12 0.545";
  }
  host_.phone.MoveTo(*longitude, *latitude);
  return Settled();
}

Driver::Complaint Driver::Upload(std::string_view outcome) {
  const std::map<std::string_view, int> statuses{
      {"ok", host::KV_HTTP_OK}, {"refused", host::KV_HTTP_INVALID}, {"failed", host::KV_HTTP_NOT_FOUND}};
  const int* status = Find(statuses, outcome);
  if (!status) return "give ok, refused or failed";
  host_.phone.uploadStatus = *status;
  return std::nullopt;
}

Driver::Complaint Driver::ShareOutcome(std::string_view outcome) {
  if (outcome == "missing") {
    host_.phone.shareOutcome.reset();
  } else if (outcome == "ok" || outcome == "failed") {
    host_.phone.shareOutcome = outcome == "ok" ? host::ShareStatus::Shared : host::ShareStatus::Failed;
  } else {
    return "give ok, failed or missing";
  }
  return std::nullopt;
}

// The social app's friends, as the phone's channel service gives them at the next query.
Driver::Complaint Driver::ChannelFriend(std::string_view friendAndRole) {
  if (friendAndRole.empty()) return "channel what? Give a name and, for a role in the first zone, its account; or none";
  if (friendAndRole == "none") {
    host_.channel.friends.clear();
    return Settled();
  }
  const std::string_view name = friendAndRole.substr(0, friendAndRole.find(' '));
  const std::string_view account = Trim(friendAndRole.substr(name.size()));
  host::ChannelFriend entry{.sChannelUserId = Text("nixa-", name), .sName = std::string(name)};
  if (!account.empty()) entry.tbZone = {{.zone = "perl1", .account = std::string(account)}};
  host_.channel.friends.push_back(entry);
  return Settled();
}

Driver::Complaint Driver::Drop() {
  if (!host_.link.Drop()) return "there is no link to drop";
  return Settled();
}

Driver::Complaint Driver::Restart() {
  host_.Quit();
  host_.Start();
  return Settled();
}

Driver::Complaint Driver::Expect(std::string_view text) {
  if (text.empty()) return "expect what? Give a text";
  if (!HasText(host_.Look().text, text)) return Text("the screen does not show \"", text, "\"");
  return std::nullopt;
}

Driver::Complaint Driver::Settled() {
  host_.Settle();
  return std::nullopt;
}

}  // namespace perlan::standin
