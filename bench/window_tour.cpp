#include "bench/window_tour.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iostream>
#include <memory>
#include <utility>

#include "base/text.h"
#include "bench/callgrind.h"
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

// Touches from a starting place: the place's own things, those of the windows that they open, and those of the
// windows that these open.
constexpr int DEPTH = 4;
// New apps that may take the way to a place again, when what a touch did can't be undone by closing its windows: a
// talk that went on, a door gone through. The rest of that place's ways are left.
constexpr int ARRIVALS = 20;
// Kinds of row of one list that the tour touches, the first it finds: the backpack's items and the leaderboard's
// players are each of a kind of their own by their pictures, and beyond the first rows open nothing new. The lists
// whose rows lead apart are touched whole.
constexpr int ROW_KINDS = 24;
// Minutes that the windows open may take to have all that they wait for before a counted touch: a list of 500
// friends asks for their portraits' addresses one at a time.
constexpr int CALM_MINUTES = 30;
// The longest that the host settles at a time, and the three quiet frames that end a settling in which nothing was
// under way.
constexpr standin::Milliseconds A_MINUTE = 60'000;
constexpr standin::Milliseconds QUIET = 3 * standin::Host::FRAME;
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

// The windows that a touch opens as a place of their own, as a door leads to a scene: a casual game, which she leaves
// only by playing it out or giving it up, and until then starts no other.
constexpr std::array<std::string_view, 1> OWN_PLACES{"UI_CASUALGAME_COMMON"};

// The things that open what runs at the place, touched again at each place: the party game's start and its menu's
// entry open the game that the host runs, the fashion show at one party and the quiz at another.
constexpr std::array<std::string_view, 2> PLACE_THINGS{"UI_LEFTUNIT.BtnGameStart", "UI_BEE_QUESTION.BtnStartGame"};

// TOUR_TRACE=1 in the environment prints each command of the tour and what it opened to the standard error.
const bool TRACE = std::getenv("TOUR_TRACE") != nullptr;
// TOUR_PLACE=WORDS|WORDS takes only the places whose names hold some of them, which is quick to repeat while working on
// one.
const char* const ONLY = std::getenv("TOUR_PLACE");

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

// The places of the tour's own, deeper than the starting points go: her personal page, behind the slid-out menu, and
// her sign-in's rules, behind the greeting that the tour closes.
constexpr client::StartingPoint OWN_POINTS[] = {
    {.name = "the social veteran at her personal page",
     .role = SOCIAL_ROLE,
     .now = "2026-01-05 10:00:00",
     .commands = "tap BtnOk\n"
                 "tap BtnEnterGame\n"
                 "wait 3s\n"
                 "tap BtnRightMenu\n"
                 "tap BtnConfiguration\n"},
    // Her children's page of her attributes, with their names and their wardrobes.
    {.name = "the social veteran at her children's page",
     .role = SOCIAL_ROLE,
     .now = "2026-01-05 10:00:00",
     .commands = "tap BtnOk\n"
                 "tap BtnEnterGame\n"
                 "wait 3s\n"
                 "tap UI_MAIN.BtnRank\n"
                 "tap UI_ATTRIBUTE.BtnBaby\n"},
    // The event hub, whose events' pages lead three touches further.
    {.name = "the social veteran at the event hub",
     .role = SOCIAL_ROLE,
     .now = "2026-01-05 10:00:00",
     .commands = "tap BtnOk\n"
                 "tap BtnEnterGame\n"
                 "wait 3s\n"
                 "tap UI_MSGNOTIFY.BtnActivity\n"},
    // The list of the parties, which the notification bar's party button offers beside the way to the party.
    {.name = "the social veteran at the list of the parties",
     .role = SOCIAL_ROLE,
     .now = "2026-01-05 10:00:00",
     .commands = "tap BtnOk\n"
                 "tap BtnEnterGame\n"
                 "wait 3s\n"
                 "tap UI_MSGNOTIFY.BtnBee\n"
                 "tap UI_MSGBOX.BtnButton1\n"},
    // Her suits, whose camera takes her look to the share studio.
    {.name = "the social veteran sharing her look",
     .role = SOCIAL_ROLE,
     .now = "2026-01-05 10:00:00",
     .commands = "tap BtnOk\n"
                 "tap BtnEnterGame\n"
                 "wait 3s\n"
                 "tap UI_MAIN.BtnRank\n"
                 "tap UI_ATTRIBUTE.BtnSuit\n"
                 "tap UI_SUIT.BtnCamera\n"},
    // The channels' chat, whose guide points to the scene's effects the first time: past it, the chat itself.
    {.name = "the social veteran in the channels' chat past its guide",
     .role = SOCIAL_ROLE,
     .now = "2026-01-05 10:00:00",
     .commands = "tap BtnOk\n"
                 "tap BtnEnterGame\n"
                 "wait 3s\n"
                 "tap UI_MSGNOTIFY.BtnChat\n"
                 "tap UI_CHANNELCHAT.BtnSceneEffect\n"
                 "tap UI_SCENE_EFFECT.BtnClose\n"
                 "wait 1s\n"},
    // A casual game from the list, played out: its result.
    {.name = "the social veteran at the result of a casual game",
     .role = SOCIAL_ROLE,
     .now = "2026-01-05 10:00:00",
     .commands = "tap BtnOk\n"
                 "tap BtnEnterGame\n"
                 "wait 3s\n"
                 "tap UI_MSGNOTIFY.BtnStage\n"
                 "tap UI_CASUALGAME_LIST.TbvGameList/0/18\n"
                 "wait 70s\n"},
    // Her star contact book past its guides, at the garden's celebrity visitors.
    {.name = "the social veteran at her garden's celebrity visitors",
     .role = SOCIAL_ROLE,
     .now = "2026-01-05 10:00:00",
     .commands = "tap BtnOk\n"
                 "tap BtnEnterGame\n"
                 "wait 3s\n"
                 "tap BtnRightMenu\n"
                 "tap 明星\n"
                 "tap PageStar/1\n"
                 "tap ImgCover\n"
                 "tap ImgCover\n"
                 "tap UI_STAR_ITEM.BtnClose\n"
                 "tap BtnRightMenu\n"
                 "tap 明星\n"
                 "tap UI_STARCONTACT.BtnGardenNpc\n"},
    // The same book at her celebrity's whispers.
    {.name = "the social veteran at her celebrity's whispers",
     .role = SOCIAL_ROLE,
     .now = "2026-01-05 10:00:00",
     .commands = "tap BtnOk\n"
                 "tap BtnEnterGame\n"
                 "wait 3s\n"
                 "tap BtnRightMenu\n"
                 "tap 明星\n"
                 "tap PageStar/1\n"
                 "tap ImgCover\n"
                 "tap ImgCover\n"
                 "tap UI_STAR_ITEM.BtnClose\n"
                 "tap BtnRightMenu\n"
                 "tap 明星\n"
                 "tap UI_STARCONTACT.BtnStarMsg\n"},
    // The same book at the wardrobe of her celebrity, his clothes taken off: dressing him then asks first, as he can't
    // go out barefoot, in every app that takes the way, and leaving him as he came goes on to his own wardrobe.
    {.name = "the social veteran at her celebrity's wardrobe, his clothes taken off",
     .role = SOCIAL_ROLE,
     .now = "2026-01-05 10:00:00",
     .commands = "tap BtnOk\n"
                 "tap BtnEnterGame\n"
                 "wait 3s\n"
                 "tap BtnRightMenu\n"
                 "tap 明星\n"
                 "tap PageStar/1\n"
                 "tap ImgCover\n"
                 "tap ImgCover\n"
                 "tap UI_STAR_ITEM.BtnClose\n"
                 "tap BtnRightMenu\n"
                 "tap 明星\n"
                 "tap UI_STARCONTACT.BtnAvatar\n"
                 "tap UI_STARAVATAR.BtnTakeOff\n"},
    // The evening of the New Year's welfare, which the academy's red packets bring at eight.
    {.name = "the social veteran on the evening of the New Year's welfare",
     .role = SOCIAL_ROLE,
     .now = "2026-02-17 20:05:00",
     .commands = "tap BtnOk\n"
                 "tap BtnEnterGame\n"
                 "wait 3s\n"
                 "wait 5s\n"},
    // A friend's board in her garden, reached by the reply to a friend's message on her own board: the whisper to that
    // friend, which her own board has not.
    {.name = "the social veteran whispering to a friend on her garden's board",
     .role = SOCIAL_ROLE,
     .now = "2026-01-05 10:00:00",
     .commands = "tap BtnOk\n"
                 "tap BtnEnterGame\n"
                 "wait 3s\n"
                 "tap scene.door/sh_home\n"
                 "wait 3s\n"
                 "tap scene.door/sh_home_garden\n"
                 "wait 3s\n"
                 "tap UI_RIGHTMENU.BtnGardenChat\n"
                 "tap UI_GARDENCHAT.TbvChatList/0/3\n"
                 "tap UI_GARDENCHAT.BtnWhisper\n"},
    // The gifts for a friend of her mails' chats, from the friend's card, at the special presents: the gifts' rows are
    // of one kind, and the card's gifts lie a touch deeper than the tour goes from her main screen.
    {.name = "the social veteran choosing a special present for a friend",
     .role = SOCIAL_ROLE,
     .now = "2026-01-05 10:00:00",
     .commands = "tap BtnOk\n"
                 "tap BtnEnterGame\n"
                 "wait 3s\n"
                 "tap UI_MSGNOTIFY.BtnMsgNotify\n"
                 "tap UI_MSG.TbvChatMsgList/0/1\n"
                 "tap UI_LBSDETAILINFO.BtnSendGift\n"
                 "tap UI_GIFT.TbvGift/1/9\n"},
    // The album of a friend of her mails' chats, on the friend's card, a touch deeper than the tour goes from her main
    // screen: a photo of it.
    {.name = "the social veteran at a friend's album",
     .role = SOCIAL_ROLE,
     .now = "2026-01-05 10:00:00",
     .commands = "tap BtnOk\n"
                 "tap BtnEnterGame\n"
                 "wait 3s\n"
                 "tap UI_MSGNOTIFY.BtnMsgNotify\n"
                 "tap UI_MSG.TbvChatMsgList/0/1\n"
                 "tap UI_LBSDETAILINFO.BtnAlbumManage\n"},
    // The mystery gift box's goods, behind the box claimed free and its notice, a touch deeper than the tour goes from
    // the event hub.
    {.name = "the social veteran at the goods of the mystery gift box",
     .role = SOCIAL_ROLE,
     .now = "2026-01-05 10:00:00",
     .commands = "tap BtnOk\n"
                 "tap BtnEnterGame\n"
                 "wait 3s\n"
                 "tap UI_MSGNOTIFY.BtnActivity\n"
                 "tap TbvEvent/37/1 = 神秘礼盒\n"
                 "tap UI_EVENTVIEW7.BtnAction\n"
                 "tap UI_MSGBOX.BtnButton1\n"
                 "tap UI_EVENTVIEW18.BtnItemShow\n"},
    // Her attributes' task prompt, bought for the day: the tour answers a question's "购买" once, for the first
    // question that offers it.
    {.name = "the social veteran buying the day's task prompt",
     .role = SOCIAL_ROLE,
     .now = "2026-01-05 10:00:00",
     .commands = "tap BtnOk\n"
                 "tap BtnEnterGame\n"
                 "wait 3s\n"
                 "tap UI_MAIN.BtnRank\n"
                 "tap UI_ATTRIBUTE.BtnTaskPrompt\n"
                 "tap 购买\n"},
    // The day's sign-in as it greets her, with its rules.
    {.name = "the social veteran at the rules of her sign-in",
     .role = SOCIAL_ROLE,
     .now = "2026-01-05 10:00:00",
     .commands = "tap BtnOk\n"
                 "tap BtnEnterGame\n"
                 "wait 3s\n"
                 "tap UI_DAILY_SIGNIN.BtnExplain\n"},
};

// The starting points of other sample roles, whose scenes or days are theirs: the veteran's couture house of Taipei,
// cover studio, agent's desk and jigsaw's board, whose ways begin in Beijing where she lives (the social veteran lives
// in Shanghai), and the returning player's welcome back.
constexpr std::array<std::string_view, 6> OTHERS_PLACES{
    "the veteran at the couturier's of Taipei",
    "the veteran in the cover studio with a shoot booked",
    "the veteran at her agent's desk with a film job booked",
    "the veteran at the jigsaw's board",
    "the returning player at the event hub after her login's letters",
    "the returning player at the event hub on the evening after her return"};

// Why the tour opens no window of these on the generated data.
constexpr std::pair<std::string_view, std::string_view> UNOPENED[] = {
    {"UI_LOGIN", "the developers' login, which the channel's edition that she plays has not"},
    {"UI_SDKLOGIN", "the login of the edition with accounts of its own: she logs in through the channel"},
    {"UI_SDKREGISTER", "the registration of the edition with accounts of its own: she logs in through the channel"},
    {"UI_SDKROLESELECT", "the role choice of the edition with accounts of its own: she logs in through the channel"},
    {"UI_CAPTCHA", "the check of a new account's registration: she has her account"},
    {"UI_ROLE_SELECT", "the role choice of the login through the maker's accounts: she logs in through the channel"},
    {"UI_LOGIN_NIXA", "the login through the maker's accounts, from its role choice: she logs in through the channel"},
    {"UI_UPGRADE_CONFIRM",
     "the starter edition's call to the full one, and the question before a large update's download: she plays the "
     "full edition, up to date"},
    {"UI_CREATEROLE", "a new player's: she has her role"},
    {"UI_GUIDEARROW", "the guide's arrow to the next step: she is past the guide"},
    {"UI_BIND_PAGE",
     "the page that asks a player from level 15 to bind her account, only on the maker's own platform: "
     "she plays on the channel's"},
    {"UI_IBSHOP_SP", "the mall of a new maker's edition under the store's review, which no edition of the game is"},
    {"UI_EVENTVIEW10", "no event's page is drawn on it: the hub only closes it with its pages"},
    {"UI_JIGSAW_PUZZLE", "a name of the window list with no screen of its own: nothing opens it"},
    {"UI_ITEM_BUY", "nothing opens it: of the backpack's three count dialogs the game opens only the sale's"},
    {"UI_ITEM_SEND", "nothing opens it: of the backpack's three count dialogs the game opens only the sale's"},
    {"UI_SHARE_EVENT2", "nothing opens it: the event pages share through the first share page"},
    {"UI_CASUALGAME_BONUS",
     "opened only by itself, from its first step to its second, and nothing opens its first: a casual game's result "
     "hands its rewards to the bonus window"},
    {"UI_ACHIEVENOTIFY",
     "the notice of an achievement whose row notifies, and no row of the achievements' settings does"},
    {"UI_PRAY",
     "the temple's wish for a child, only once a marriage has six hearts and no child: she has two children"},
    {"UI_LOADINGRECALL",
     "the loading screen of the guide's first and 22nd steps and of a wedding's change of scene, and the cover of a "
     "child growing up: she is past the guide, at no wedding, and her children are grown"},
    {"UI_RECRUITED", "the acceptance of a recruiter, only for a player up to level 30 who has none: she is level 40"},
    {"UI_REWARD",
     "the reward at the end of a film job, a date or a party in a venue, each over only after many touches of its own "
     "(a party's bubbles until its stars are full): the tour touches each kind of thing once"},
    {"UI_RETURN", "a returning player's welcome: she plays every day"},
    {"UI_RETURN_MAIL", "a returning player's welcome: she plays every day"},
    {"UI_EVENTVIEW13", "a returning player's reward in the event hub: she plays every day"},
    {"UI_OTHERSHARE",
     "the share of a news shown off, which only the news of a job, of a date of three stars or more and of a shoot "
     "offer: the news that airs on the tour is of a party"},
    {"UI_EVENT_IMAGE2",
     "the congratulation of a free order: the mall's goods 4 is her next free order, but its touch first asks whether "
     "she recharges, for the gift of her first recharge of it, and the tour answers a question's \"充值\" once, for "
     "the first goods"},
};

// Between the name of a thing in a row and the words of its row: "UI_ACTIVITY.TbvEvent/8/1 = 神秘礼盒".
constexpr std::string_view SHOWING = " = ";

// What a row shows in words, without its pictures before and after: the event's title of a row of the event hub,
// whose picture of the page shown and marks of what waits in it come and go. Nothing for a row that begins with a
// picture of its own, as a casual game's.
std::string_view RowWords(std::string_view label) {
  while (label.starts_with('<')) {
    const size_t close = label.find('>');
    if (close == std::string_view::npos) return {};
    label = Trim(label.substr(close + 1));
  }
  return Trim(label.substr(0, label.find(" <")));
}

// A row of a list, "UI_ACTIVITY.TbvEvent/8", of a thing in it, "UI_ACTIVITY.TbvEvent/8/1"; and what follows it.
struct RowName {
  std::string_view row;
  std::string_view rest;
};
std::optional<RowName> RowNameOf(std::string_view name) {
  const size_t list = name.find('/');
  if (list == std::string_view::npos) return std::nullopt;
  const size_t end = std::min(name.find('/', list + 1), name.size());
  const std::string_view number = name.substr(list + 1, end - list - 1);
  if (number.empty() || !std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  return RowName{name.substr(0, end), name.substr(end)};
}

// A thing on the page by its name, "BtnOk" or "UI_MSGBOX.BtnOk", or by its label, as the terminal finds it; or a thing
// in a row named by the row's words, in the row of those words nearest to the number, wherever the list has it now.
const standin::Choice* FindChoice(const standin::Page& page, std::string_view target) {
  if (const size_t showing = target.find(SHOWING); showing != std::string_view::npos) {
    const std::string_view words = target.substr(showing + SHOWING.size());
    const std::optional<RowName> named = RowNameOf(target.substr(0, showing));
    if (!named) return nullptr;
    const std::string_view number = named->row.substr(named->row.rfind('/') + 1);
    const std::string_view list = named->row.substr(0, named->row.size() - number.size());
    const int wanted = ToInt(number).value_or(0);
    const standin::Choice* row = nullptr;
    int distance = 0;
    for (const standin::Choice& choice : page.choices) {
      const std::string owned = Text(choice.owner, ".", choice.name);
      const std::string_view name = list.find('.') == std::string_view::npos ? choice.name : owned;
      const std::optional<int> at = name.starts_with(list) ? ToInt(name.substr(list.size())) : std::nullopt;
      if (!at || RowWords(choice.label) != words) continue;
      if (!row || std::abs(*at - wanted) < distance) {
        row = &choice;
        distance = std::abs(*at - wanted);
      }
    }
    if (!row || named->rest.empty()) return row;
    const std::string thing = Text(row->owner, ".", row->name, named->rest);
    const auto found = std::ranges::find_if(
        page.choices, [&](const standin::Choice& choice) { return Text(choice.owner, ".", choice.name) == thing; });
    return found == page.choices.end() ? nullptr : &*found;
  }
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

// What a thing is of: the cells of a list are one kind ("UI_SHOP.TbvList/*/3"), each other thing is its own; a
// scene's things are those of that scene, and of them only the rows of a selection list and the rewards on the ground
// are one kind each.
//
// A row's marks, the pictures in its label, tell rows of different kinds apart: the event hub's rows each lead to
// the page of their kind of event, a reward of another item is another item. A thing in a row has its row's marks.
std::string KindOf(const standin::Choice& choice, std::string_view scene, const standin::Page& page) {
  if (choice.owner == "scene" && !choice.name.starts_with("list/") && !choice.name.starts_with("drop/")) {
    return Text("scene@", scene, ".", choice.name);
  }
  // The figure after a list is its row, and the rows are one kind; a figure after the row is the button of the cell,
  // and a figure after a set of pages is its tab, each a thing of its own: a member's "编辑" is not her "显示", and the
  // party list's third tab is the new party's.
  std::string kind;
  std::string_view row;
  std::string_view before;
  for (const std::string_view part : Split(choice.name, '/')) {
    if (!kind.empty()) kind += '/';
    const bool figure = !part.empty() && std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; });
    const bool isRow = figure && row.empty() && !before.starts_with("Page");
    kind += isRow ? std::string_view("*") : part;
    if (isRow) row = std::string_view(choice.name).substr(0, part.data() + part.size() - choice.name.data());
    before = part;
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

// On the way to a touch, a row of a list whose rows lead apart, named by its words, stands for the page of its event:
// the event hub shows the page of the row that it marks, whose plate is no button, and a touch of that row does
// nothing. Where the row is not the marked one, as in a new app whose hub marks another first, its plate is touched.
const standin::Choice* PageOfRow(const standin::Page& page, const standin::Choice& row, std::string_view target) {
  const std::optional<RowName> named = RowNameOf(row.name);
  if (target.find(SHOWING) == std::string_view::npos || !named || !named->rest.empty()) return &row;
  const std::string plate = Text(row.name, "/");
  const auto button = std::ranges::find_if(page.choices, [&](const standin::Choice& choice) {
    return choice.owner == row.owner && choice.name.starts_with(plate);
  });
  return button == page.choices.end() ? &row : &*button;
}

// How the tour names a thing to touch: by its window and name, and a thing of a list whose rows lead apart also by the
// words of its row, so that a new app whose list stands otherwise, with an event claimed or come since, touches the
// same event.
std::string TargetOf(const standin::Choice& choice, const standin::Page& page) {
  std::string target = Text(choice.owner, ".", choice.name);
  const std::optional<RowName> named = RowNameOf(target);
  if (!named || std::ranges::find(ROWS_APART, choice.owner) == ROWS_APART.end()) return target;
  const std::string row(named->row);
  const auto cell = std::ranges::find_if(
      page.choices, [&](const standin::Choice& other) { return Text(other.owner, ".", other.name) == row; });
  const std::string_view words = cell == page.choices.end() ? std::string_view() : RowWords(cell->label);
  return words.empty() ? target : Text(target, SHOWING, words);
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

  TextSet opened;              // the windows counted
  TextMap<std::string> roles;  // the sample role at whose place each window opened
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
      // Each kind of thing once, and only once it is touched: a kind left when the way was lost is touched where the
      // tour finds it next.
      std::vector<std::pair<std::string, std::string>> targets;
      TextSet listed;
      const standin::Page page = host_->Look();
      const std::string scene = game().Get<client::Scene>().GetCurrentScene();
      const std::string beside = RowOf(way, page);
      for (const standin::Choice& choice : page.choices) {
        std::string kind = Beside(KindOf(choice, scene, page), choice, beside);
        const bool apart = std::ranges::find(ROWS_APART, choice.owner) != ROWS_APART.end();
        if (!touched_.contains(kind) && (apart || rowKinds_[ListOf(kind)] < ROW_KINDS) && listed.insert(kind).second)
          targets.emplace_back(std::move(kind), TargetOf(choice, page));
      }
      // What a window holds is touched before its close, which may fold away the rest, as the notification bar's.
      std::stable_partition(targets.begin(), targets.end(),
                            [](const auto& target) { return !target.second.ends_with(".BtnClose"); });
      for (const auto& [kind, target] : targets) {
        if (touched_.contains(kind)) continue;
        if (!Reach(way)) break;
        recorded_.way = way;
        recorded_.touch = Text("tap ", target);
        const std::optional<TextSet> loaded = Run(recorded_.touch, COUNTED);
        recorded_.touch.clear();
        // A thing that the way reached without, as a menu slid back, is touched where the tour finds it next.
        if (!loaded) continue;
        touched_.insert(kind);
        if (const std::string list = ListOf(kind); !list.empty()) ++rowKinds_[list];
        std::vector<std::string> next = way;
        next.push_back(Text("tap ", target));
        const bool player = host_->IsRunning() && game().core.Get<core::Me>().GetPlayer();
        const bool own = player && std::ranges::any_of(OWN_PLACES, [&](std::string_view window) {
                           return loaded->contains(window) && host_->windows.IsFrameOpen(window);
                         });
        const bool elsewhere = player && (own || game().Get<client::Scene>().GetCurrentScene() != scene);
        const std::string there =
            own ? Text(scene, " ",
                       Beside(KindOf(*FindChoice(page, target), scene, page), *FindChoice(page, target), beside))
                : game().Get<client::Scene>().GetCurrentScene();
        // What she left behind in such a place is only left by a new app: a game given up by closing its windows
        // still runs in the rule core.
        if (own) renew_ = true;
        if (elsewhere && scenes_.insert(there).second) {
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
          const std::string row = RowOf(next, shown);
          leads = std::ranges::any_of(shown.choices, [&](const standin::Choice& choice) {
            return choice.owner != "scene" && !touched_.contains(Beside(KindOf(choice, scene, shown), choice, row));
          });
        }
        if (leads && !elsewhere) ways.push_back(std::move(next));
      }
    }
  }

  // The list of a kind of row, "UI_ITEM.GrdItems" of "UI_ITEM.GrdItems/* <item_1001>"; nothing for another thing.
  static std::string ListOf(std::string_view kind) {
    const size_t row = kind.find("/*");
    return row == std::string_view::npos ? std::string() : std::string(kind.substr(0, row));
  }

  // The row of a list whose rows lead apart that the way touched last, by its kind: the event that the hub shows.
  static std::string RowOf(const std::vector<std::string>& way, const standin::Page& page) {
    for (auto command = way.rbegin(); command != way.rend(); ++command) {
      const std::string_view target = Trim(std::string_view(*command).substr(std::string_view("tap ").size()));
      const auto list = std::ranges::find_if(ROWS_APART, [&](std::string_view owner) {
        return target.starts_with(owner) && target.substr(owner.size()).starts_with('.');
      });
      if (list == ROWS_APART.end()) continue;
      // The row itself, by its words where the way names it by them.
      const size_t showing = target.find(SHOWING);
      const std::optional<RowName> named = RowNameOf(target.substr(0, showing));
      if (!named) continue;
      const std::string row =
          showing == std::string_view::npos ? std::string(named->row) : Text(named->row, target.substr(showing));
      const standin::Choice* cell = FindChoice(page, row);
      return cell ? Shape(cell->label) : std::string();
    }
    return {};
  }

  // The things of the windows beside such a list, which show its row, are of that row: the banner page's button opens
  // the jigsaw for the jigsaw's event, and the circle draw for the circle draw's. A thing that opens what runs at the
  // place is of the place, and so are the answers of a question or a talk open there: it asks what the place is for.
  std::string Beside(std::string kind, const standin::Choice& choice, std::string_view row) const {
    const bool question = std::ranges::find(TALKS, choice.owner) != TALKS.end() &&
                          std::ranges::find(place_, choice.owner) != place_.end();
    if (question || std::ranges::find(PLACE_THINGS, Text(choice.owner, ".", choice.name)) != PLACE_THINGS.end())
      kind += Text(" @", point_->name);
    if (row.empty() || choice.owner == "scene" || std::ranges::find(ROWS_APART, choice.owner) != ROWS_APART.end() ||
        std::ranges::find(place_, choice.owner) != place_.end()) {
      return kind;
    }
    return Text(kind, " @", row);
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
    host_->AddSampleRole(point_->role);
    if (point_->role == SOCIAL_ROLE) SendSocialMail(*host_, SOCIAL_ROLE);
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
    scene_ = game().Get<client::Scene>().GetCurrentScene();
    loggedIn_ = game().core.Get<core::Me>().GetPlayer() != nullptr;
    return true;
  }

  // The day's pop-ups, closed as a player closes them, until the main screen is free; a pop-up may bring the next.
  void CloseGreetings(Counted counted) {
    Run("wait 3s", counted);
    for (int pass = 0, quiet = 0; pass < 12 && quiet < 3; ++pass) {
      const std::vector<std::string> open = host_->windows.OpenWindows();
      // The topmost first: the frames are listed from the bottom.
      const auto greeting = std::find_first_of(open.rbegin(), open.rend(), POP_UPS.begin(), POP_UPS.end());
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
    if ((std::exchange(renew_, false) || !Back()) && !Renew()) return false;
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
    const bool player = host_->IsRunning() && game().core.Get<core::Me>().GetPlayer();
    if (player && game().Get<client::Scene>().GetCurrentScene() != scene_ && Run(Text("tap scene.door/", scene_))) {
      Run("wait 3s");
      CloseOver();
    }
    if (!host_->IsRunning() || (game().core.Get<core::Me>().GetPlayer() != nullptr) != loggedIn_ ||
        game().Get<client::Scene>().GetCurrentScene() != scene_) {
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
        game().Get<client::Ui>().CloseWindow(client::WindowKey{client::GetWindowRow(*window).id});
      }
      host_->Settle();
    }
  }

  // Lets what the windows open wait for come in, before a touch that is counted: a list's portraits, asked for one
  // player at a time as its rows show, and their pictures, which may take the game longer than one settling. The touch
  // then counts its own work, not the rest of the window beneath. True if anything was under way.
  bool Calm() {
    const standin::Scheduler& time = host_->world.scheduler;
    const standin::Milliseconds start = time.elapsed();
    for (int minute = 0; minute < CALM_MINUTES && host_->IsRunning(); ++minute) {
      const standin::Milliseconds settling = time.elapsed();
      host_->Settle();
      if (time.elapsed() - settling < A_MINUTE) break;
    }
    return time.elapsed() - start > QUIET;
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
      // What the look brought into view may have asked for more, as a list's rows for their portraits: it comes in
      // before the counted touch, which then sees the page as it is.
      if (counted == COUNTED && Calm()) {
        host_->windows.ForgetLoaded();
        page = host_->Look();
      }
      choice = FindChoice(*page, Trim(line.substr(4)));
      if (choice && counted == UNCOUNTED) choice = PageOfRow(*page, *choice, Trim(line.substr(4)));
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
      for (const std::string& window : fresh) roles[window] = std::string(point_->role);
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
  bool renew_ = false;     // whether the next way needs a new app
  TextSet touched_;        // the kinds of things touched, once each in the whole tour
  TextMap<int> rowKinds_;  // the kinds of row touched of each list
  TextSet explored_;       // the windows whose things were touched
  TextSet scenes_;         // the scenes toured
};

// The places of the tour: the social veteran's starting points, the veteran's that she takes too, the tour's own and
// her title screen.
std::vector<const client::StartingPoint*> Places() {
  std::vector<const client::StartingPoint*> places;
  for (const client::StartingPoint& point : client::StartingPoints()) {
    if (point.role == SOCIAL_ROLE || std::ranges::find(OTHERS_PLACES, point.name) != OTHERS_PLACES.end()) {
      places.push_back(&point);
    }
  }
  for (const client::StartingPoint& point : OWN_POINTS) places.push_back(&point);
  // The veteran's shoot in the cover studio, dressed by the art director and rated half a minute later.
  const auto studio = std::ranges::find(client::StartingPoints(), OTHERS_PLACES[1], &client::StartingPoint::name);
  if (studio != client::StartingPoints().end()) {
    static const std::string shoot = Text(studio->commands,
                                          "tap npc/138\n"
                                          "tap 准备好了，去换衣\n"
                                          "tap BtnReady\n"
                                          "wait 30s\n");
    static const client::StartingPoint rated{.name = "the veteran's shoot in the cover studio, rated",
                                             .role = studio->role,
                                             .now = studio->now,
                                             .commands = shoot};
    places.push_back(&rated);
  }
  // The veteran in Osaka, whose street has the lucky cat's paw: the couture house's flight, to another city.
  const auto couture = std::ranges::find(client::StartingPoints(), OTHERS_PLACES[0], &client::StartingPoint::name);
  const size_t taipei =
      couture == client::StartingPoints().end() ? std::string_view::npos : couture->commands.find("tap 台北·西门町\n");
  if (taipei != std::string_view::npos) {
    static const std::string flight =
        Text(couture->commands.substr(0, taipei), "tap 其他城市\n", "tap 大阪·道顿堀\n", "wait 5s\n");
    static const client::StartingPoint osaka{
        .name = "the veteran in Osaka", .role = couture->role, .now = couture->now, .commands = flight};
    places.push_back(&osaka);
  }
  places.push_back(&TITLE_SCREEN);
  return places;
}

// A line "unopened ID: WHY" for each window of the list that the tour did not open.
void ListUnopened(const TextSet& opened) {
  for (const client::WindowRow& row : client::GetWindowList()) {
    if (opened.contains(row.id)) continue;
    const auto* why = std::ranges::find(UNOPENED, row.id, &std::pair<std::string_view, std::string_view>::first);
    std::cout << "unopened " << row.id << ": "
              << (why == std::end(UNOPENED) ? std::string_view("the tour found no way to it") : why->second) << "\n";
  }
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
  std::ofstream out(file);
  size_t written = 0;
  for (const client::StartingPoint* point : Places()) {
    const auto named = [&](std::string_view words) { return point->name.find(words) != std::string_view::npos; };
    if (ONLY && std::ranges::none_of(Split(ONLY, '|'), named)) continue;
    tour.Visit(*point);
    std::cout << "toured " << point->name << ": " << tour.opened.size() << " windows opened so far" << std::endl;
    // Each place's ways as soon as it is toured, so that their counting can start while the tour goes on.
    for (; written < tour.ways.size(); ++written) {
      const WindowWay& way = tour.ways[written];
      out << way.place << FIELD << Join(way.prefix, std::string(1, COMMAND)) << FIELD
          << Join(way.way, std::string(1, COMMAND)) << FIELD << way.touch << "\n";
    }
    out.flush();
    Ensure(out.good(), Text("the tour's ways could not be written to ", file.string()));
  }
  for (const std::string& complaint : tour.complaints) std::cerr << complaint << "\n";
  for (const std::string& window : tour.opened) std::cout << "opened " << window << "\n";
  ListUnopened(tour.opened);
}

void CountWindowOpenings(const std::filesystem::path& data, std::optional<int> part,
                         const std::filesystem::path& file) {
  Tour tour(data);
  const std::vector<const client::StartingPoint*> places = Places();
  std::ifstream in(file);
  Ensure(in.good(), Text("there are no ways of the tour in ", file.string()));
  int n = 0;
  // The tour may still be writing the lines after this part's.
  for (std::string line; (!part || n < (*part + 1) * WAYS_A_PART) && std::getline(in, line);) {
    if (part && n++ / WAYS_A_PART != *part) continue;
    const std::vector<std::string_view> fields = Split(line, FIELD);
    Ensure(fields.size() == 4, Text("a way of the tour is not one: ", line));
    const auto place = std::ranges::find(places, fields[0], &client::StartingPoint::name);
    Ensure(place != places.end(), Text("the tour has no place \"", fields[0], "\""));
    tour.Repeat(**place, {.place = std::string(fields[0]),
                          .prefix = Commands(fields[1]),
                          .way = Commands(fields[2]),
                          .touch = std::string(fields[3])});
  }
  CALLGRIND_STOP_INSTRUMENTATION;
  for (const std::string& complaint : tour.complaints) std::cerr << complaint << "\n";
  for (const auto& [window, role] : tour.roles) std::cout << "by " << window << ": " << role << "\n";
  ListUnopened(tour.opened);
}

}  // namespace perlan::bench
