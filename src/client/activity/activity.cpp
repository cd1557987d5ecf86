/*
 * Merges the events held by the core rules with three client-only types, judges which of them the
 * running edition shows, and adds up the badge count. Init builds the tables that come from
 * settings; OnEnterGame loads what is saved per account, and OnLeaveGame lifts the once-a-login
 * marks. Hints, the badge and the check for unviewed events all go through GetEventSetting and
 * CheckEventStatus, so a change to either reaches all three. Viewed events, clicked bubbles and
 * the time of the last automatic opening are written to the client's saves. Claims and event
 * actions go out through PostSync.
 */
#include "client/activity/activity.h"

#include <algorithm>

#include "base/error.h"
#include "base/text.h"
#include "client/activity/viewed.h"
#include "client/activity/windows.h"
#include "client/game.h"
#include "client/login/login.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/ui/ui.h"
#include "client/update/update.h"
#include "common/time.h"
#include "core/activity/activity.h"
#include "core/activity/constants.h"
#include "core/activity/protocol.h"
#include "core/daily_reward/daily_reward.h"
#include "core/guide/constants.h"
#include "core/me/me.h"
#include "core/player/player.h"
#include "core/view.h"
#include "core/vip/vip.h"
#include "host/log.h"

namespace perlan::client {
namespace {

constexpr Number AUTO_OPEN_SPACING = 3600;

bool SignedInToday(const core::View& core, TimeStamp now) {
  const auto& record = core.Get<core::Me>().GetActivityInfo().tbSigninReward;
  // Both tests are needed: by the day number alone, a record from 5 March would count on 5 April,
  // and the time alone does not say that today is among the signed days.
  return record && Time::CompareDay(now, record->tbTime) == 0 &&
         record->tbDayRecord.contains(Time::BuildTime(core.calendar, now).nDay);
}
constexpr std::string_view FESTIVAL_IMAGE_FOLDER = "image/scene/obj/";

struct PseudoEvent {
  std::string_view name;
  std::string_view label;
};
constexpr PseudoEvent PSEUDO_EVENTS[] = {
    {"starter_reward", "完整包下载"},
    {"daily_active", "每日好礼"},
    {"vip_welfare", "会员每日福利"},
};

// The types that the starter edition shows.
constexpr std::string_view STARTER_TYPES[] = {
    "special_event",           "fund",       "announcement",     "daily_active", "starter_reward",
    "recharge_reward_special", "money3_buy", "time_limited_buy", "daily_buy",    "vip_welfare"};
constexpr std::string_view WHOLE_PERIOD_TYPES[] = {"money3_buy", "time_limited_buy", "daily_buy"};

struct FestivalPopRow {
  int id = 0;
  std::string scene;
  std::string date;
  core::LayerPoint place;
  std::string pop_init_img;
  std::optional<std::string> pop_finish_img;
  std::optional<std::string> doing_anmi;
  // Both directions start at 0 here, so unless the row sets them LoadFestivalPops makes the flags
  // false, although FestivalPop itself starts them as true.
  int pop_dir = 0;
  int progress_dir = 0;
  std::optional<std::string> desc;

  void Describe(auto& io) {
    io.Required("id", id);
    io.Required("scene", scene);
    io.Required("date", date);
    io.Required("layer", place.layer);
    io.Required("x", place.x);
    io.Required("y", place.y);
    io.Required("pop_init_img", pop_init_img);
    io.Optional("pop_finish_img", pop_finish_img);
    io.Optional("doing_anmi", doing_anmi);
    io.Optional("pop_dir", pop_dir);
    io.Optional("progress_dir", progress_dir);
    io.Optional("desc", desc);
  }
};

// "${" letters or digits "}".
bool IsPlaceholder(std::string_view text) {
  // The size test comes first so that size() - 3 cannot wrap round. "${}" passes, since all_of
  // holds for an empty range, while "${3 D}" fails on its space.
  if (text.size() < 3 || !text.starts_with("${") || !text.ends_with("}")) return false;
  return std::ranges::all_of(text.substr(2, text.size() - 3),
                             [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// Each running event with a badge count, in the hub's order.
template <class Each>
void ForEachHint(const Activity& activity, const core::View& core, TimeStamp now, Each each) {
  for (const core::EventTypeRow& row : core.Get<core::Activity>().GetEventOrder()) {
    const core::EventSet* events = activity.GetEventSetting(row.type, row.name);
    if (!events) continue;
    for (const auto& [id, event] : *events) {
      const auto status = activity.CheckEventStatus(row.type, row.name, id, now);
      if (status && status->hint > 0) each(row.type, id, status->hint);
    }
  }
}

}  // namespace

void Activity::Init() {
  lastTipsUpgradeLevel_ = 0;
  book_.reset();
  boutique_.reset();
  boutiqueAsked_.reset();
  rightsDesc_ = core.settings.Rows<VipRightDesc>("/client/activity/vip_rights_desc.csv");
  pseudo_.clear();
  // Each client-only type gets a set with the single event 1, so it runs through the same loops as
  // the core events. The map key and event.id have to agree, since the loops pass the key on as
  // the id.
  for (const PseudoEvent& pseudo : PSEUDO_EVENTS) {
    core::EventSetting event;
    event.id = 1;
    event.hot = true;
    event.fields.Set("label", std::string(pseudo.label));
    pseudo_[std::string(pseudo.name)][1] = std::move(event);
  }
  LoadFestivalPops();
}

void Activity::OnEnterGame() {
  book_.reset();
  autoOpenPending_ = true;
  LoadViewedActivityTable();
  LoadUsedFestivalPopTable();
}

void Activity::OnLeaveGame() {
  book_.reset();
  DailySigninShow = false;
  DailyRewardShow = false;
}

void Activity::OnSyncEvent(const Value&, Outcome<bool> accepted) {
  if (!accepted && core.Get<core::Me>().GetPlayer())
    game.host.log.Warning("sync_event: the events of this login have arrived already");
}

// Client-only types are found by name, whatever type says; the others by type. An empty core set
// becomes null, so callers have one test for "nothing here". A pointer into pseudo_ lasts until
// Init clears it.
const core::EventSet* Activity::GetEventSetting(int type, std::string_view name) const {
  if (const auto pseudo = pseudo_.find(name); pseudo != pseudo_.end()) return &pseudo->second;
  const core::EventSet& events = core.Get<core::Activity>().GetEventSetting(type);
  return events.empty() ? nullptr : &events;
}

// An empty result means that the event is hidden. The starter edition's filters come first and
// apply to the client-only types as well; then those types are judged by name, and only what is
// left goes to the core rule.
std::optional<core::EventStatus> Activity::CheckEventStatus(int type, std::string_view name, int id,
                                                            TimeStamp now) const {
  const bool starter = game.Get<Client>().IsStarterEdition();
  if (starter) {
    if (!Contains(STARTER_TYPES, name)) return {};
    if (Contains(WHOLE_PERIOD_TYPES, name)) {
      const core::EventSetting* event = core.Get<core::Activity>().GetEventSetting(type, id);
      if (!event || !event->GetFlag("whole_period")) return {};
    }
    if (name == "special_event" && id != 1 && id != 2) return {};
  }
  if (name == "starter_reward") {
    if (!core::STARTER_REWARD_OPEN || core.Get<core::Me>().IsGetStarterReward() || game.Get<Client>().IsNixaAudit())
      return {};
    const auto status = game.Get<Update>().GetWaitStatus();
    const bool downloading = status == STATUS_UPDATE_LIST || status == STATUS_UPDATING;
    // The entry stays visible while the update is at work, but its hint drops from 1 to 0, as
    // there is nothing more for the player to start.
    return core::EventStatus{true, true, downloading ? 0 : 1};
  }
  if (name == "daily_active") {
    const int points = core.Get<core::Me>().CountDailyActiveTotalPoint(now);
    int hint = 0;
    for (const auto& [rewardId, reward] : core.Get<core::DailyReward>().GetDailyActiveReward()) {
      // Counts rewards reached, not yet claimed and not barred from the starter edition. With 60
      // points, rewards at 30, 50 and 100 and the first one claimed, the hint is 1.
      if (reward.need_point <= points && !core.Get<core::Me>().IsGetDailyActiveReward(now, rewardId) &&
          !(reward.no_starter && starter))
        ++hint;
    }
    return core::EventStatus{true, true, hint};
  }
  if (name == "vip_welfare") {
    int hint = 0;
    // The starter edition still shows this page, but with a hint of 0, so it adds nothing to the
    // badge.
    if (!starter) {
      const int vip = core.Get<core::Me>().GetNowVipLevel();
      for (const auto& [welfareId, welfare] : core.Get<core::Vip>().GetVipWelfareSetting())
        if (welfare.req_vip <= vip && !core.Get<core::Me>().IsGetVipWelfare(now, welfareId)) ++hint;
    }
    return core::EventStatus{true, true, hint};
  }
  return core.Get<core::Activity>().CheckEventStatus(type, id, now);
}

EventHints Activity::EventHintNum() const {
  EventHints hints;
  ForEachHint(*this, core, game.Now(), [&hints](int type, int id, int hint) {
    hints.total += hint;
    hints.list.push_back({type, id, hint});
  });
  return hints;
}

bool Activity::CheckUnViewedActivity() const {
  const TimeStamp now = game.Now();
  for (const core::EventTypeRow& row : core.Get<core::Activity>().GetEventOrder()) {
    // Web page events never count as unviewed. For the others the test is shown and not hint, so
    // an event with nothing to claim can still be new.
    if (row.name == "open_web_page") continue;
    const core::EventSet* events = GetEventSetting(row.type, row.name);
    if (!events) continue;
    for (const auto& [id, event] : *events) {
      const auto status = CheckEventStatus(row.type, row.name, id, now);
      if (status && status->shown && IsNewActivity(row.type, id)) return true;
    }
  }
  return false;
}

bool Activity::IsNewActivity(int type, int id) const { return !viewed_.contains({type, id}); }

// The account leads the key, so accounts on one device keep separate saves: account "abc" and
// "/activity" give "abc/activity".
std::string Activity::SaveKey(std::string_view part) const { return Text(core.Get<core::Me>().GetAccount(), part); }

void Activity::LoadViewedActivityTable() { viewed_ = ReadViewedPairs(game.Get<Client>(), SaveKey("/activity")); }

void Activity::SaveViewedActivityTable(int type, int id) {
  // The set in memory is updated before the merge, so the new pair is among those written and
  // IsNewActivity answers false from now on.
  viewed_.insert({type, id});
  MergeViewedPairs(game.Get<Client>(), SaveKey("/activity"), viewed_);
}

// Plain text is read as a date and "${TODAY}" is the present time. Any other placeholder counts
// days from the player's creation: "${3DAY}" for a player created on 30 January gives "2月2日".
// Without a creation time, or when the date cannot be read, the result is empty.
std::optional<std::pair<std::string, TimeStamp>> Activity::EscapeDateTime(std::string_view text) const {
  text = Trim(text);
  std::optional<TimeStamp> time;
  if (!IsPlaceholder(text)) {
    time = core.Get<core::Activity>().FormatDateTime(text);
  } else if (text == "${TODAY}") {
    time = game.Now();
  } else if (const std::optional<TimeStamp> created = core.Get<core::Me>().GetCreateTime()) {
    const std::string_view inner = text.substr(2, text.size() - 3);
    const auto end = std::ranges::find_if_not(inner, [](char c) { return c >= '0' && c <= '9'; });
    const std::string digits(inner.begin(), end);
    // Only leading digits count, so "${DAY3}" means 0 days, the creation day itself. The empty
    // case is caught here because std::stod throws on an empty string.
    const Number days = digits.empty() ? 0 : std::stod(digits);
    time = Time::AddTime(*created, {.days = days});
  }
  if (!time) return {};
  const CalendarTime date = Time::BuildTime(core.calendar, *time);
  return std::pair{Text(date.nMon, "月", date.nDay, "日"), *time};
}

std::string Activity::EscapeDesc(std::string_view text) const {
  std::string result;
  while (true) {
    const size_t start = text.find("${");
    if (start == std::string_view::npos) break;
    const size_t end = text.find('}', start);
    if (end == std::string_view::npos) break;
    const std::string_view placeholder = text.substr(start, end - start + 1);
    // "${" that opens no placeholder is kept as it stands, and one may begin after it.
    if (!IsPlaceholder(placeholder)) {
      // Only the two characters "${" are passed over, not the text up to "}". On 1 February "${a
      // ${TODAY}" therefore becomes "${a 2月1日"; skipping to the brace would lose the inner
      // placeholder.
      result += text.substr(0, start + 2);
      text.remove_prefix(start + 2);
      continue;
    }
    result += text.substr(0, start);
    const auto shown = EscapeDateTime(placeholder);
    // A placeholder that gives no date, as when there is no creation time, stays in the text as
    // written.
    result += shown ? shown->first : std::string(placeholder);
    text.remove_prefix(end + 1);
  }
  return result + std::string(text);
}

void Activity::CloseEventWindow() {
  // The pages are closed without asking which one is open, so a new event page has to be added to
  // this list to be closed with the rest.
  const WindowKey pages[] = {UI_EVENTVIEW1,  UI_EVENTVIEW2,  UI_EVENTVIEW3,  UI_EVENTVIEW4,  UI_EVENTVIEW5,
                             UI_EVENTVIEW6,  UI_EVENTVIEW7,  UI_EVENTVIEW8,  UI_EVENTVIEW9,  UI_EVENTVIEW10,
                             UI_EVENTVIEW11, UI_EVENTVIEW12, UI_EVENTVIEW13, UI_EVENTVIEW14, UI_EVENTVIEW15,
                             UI_EVENTVIEW16, UI_EVENTVIEW17, UI_EVENTVIEW18, UI_EVENTVIEW19, UI_EVENTPAGER};
  for (const WindowKey id : pages) game.Get<Ui>().CloseWindow(id);
}

void Activity::ShowDailyWindows() {
  const TimeStamp now = game.Now();
  // The mark is set only when the window is opened, so if sign-in is not due yet, a later call in
  // the same login tests again. The login reward below works the same way with its own mark.
  if (!DailySigninShow && !SignedInToday(core, now) && !game.Get<Client>().IsStarterEdition() &&
      !core.Get<core::DailyReward>().GetDailySigninSettingList(now).empty()) {
    game.Get<Ui>().OpenWindow(UI_DAILY_SIGNIN);
    DailySigninShow = true;
  }
  if (DailyRewardShow) return;
  if (const core::LoginRewardSetting* reward = core.Get<core::DailyReward>().CalcLoginReward(now)) {
    game.Get<Ui>().OpenWindow(UI_DAILYREWARD, {.nDay = reward->day});
    DailyRewardShow = true;
  }
}

void Activity::AutoShowActivityUi() {
  if (game.Get<Scene>().IsLoading() || !autoOpenPending_) return;
  const TimeStamp now = game.Now();
  const std::string key = SaveKey("/notice_time");
  // A save that is missing or cannot be decoded counts as no earlier opening. If the last one was
  // 40 minutes ago, this returns with autoOpenPending_ still set, so a later call in the same
  // login can open the hub once the hour is over.
  if (const auto last = TryDecode<TimeStamp>(game.Get<Client>().ReadSave(key));
      last && Time::CalcTimeStampDiff(now, *last) <= AUTO_OPEN_SPACING)
    return;
  // The time is written and the login's turn used up even if the hub is already visible and need
  // not be opened.
  game.Get<Client>().WriteSave(key, Encode(now));
  autoOpenPending_ = false;
  if (!game.Get<Ui>().WindowVisible(UI_ACTIVITY)) game.Get<Ui>().OpenWindow(UI_ACTIVITY);
}

// The badge asks twice a second, so the events' counts are summed without a list of them.
int Activity::RewardActvityNum() const {
  int hints = 0;
  ForEachHint(*this, core, game.Now(), [&hints](int, int, int hint) { hints += hint; });
  return hints + RewardVipNum() + RewardReadNum();
}

int Activity::RewardVipNum() const {
  const core::BaseAttrib& base = core.Get<core::Me>().GetBaseAttrib();
  const std::set<int>& claimed = core.Get<core::Me>().GetActivityInfo().tbVipPack;
  // Pack 0 depends on having recharged at all, not on the level, so the loop leaves out rows with
  // vip 0. For a player who has recharged, at level 3 with packs 0 and 1 claimed, packs 2 and 3
  // give a count of 2.
  int count = base.nRecharge > 0 && !claimed.contains(0) ? 1 : 0;
  for (const auto& [level, row] : core.Get<core::Vip>().GetVipLevelSetting())
    if (row.vip > 0 && row.vip <= base.nVipLevel && !claimed.contains(row.vip)) ++count;
  return count;
}

int Activity::RewardReadNum() const { return CanRead() ? 1 : 0; }

bool Activity::CanRead() const { return core.Get<core::DailyReward>().CanRead(game.Now()); }

void Activity::LoadFestivalPops() {
  festivalPops_.clear();
  for (const core::FestivalActivitySetting& festival : core.Get<core::DailyReward>().GetFestivalActivitySetting()) {
    // Taken before emplace_back, so the first festival gets 1. Every festival adds a list, even
    // one without bubbles, which keeps the index in festivalPops_ equal to the festival's index in
    // the core settings; GetFestivalActivitySetting relies on that.
    const int activityId = Count(festivalPops_) + 1;
    std::vector<FestivalPop>& pops = festivalPops_.emplace_back();
    const std::string path = Text("/client/activity/festival_pop/", festival.pop_path, ".csv");
    core.settings.ForEachRow<FestivalPopRow>(path, [&](FestivalPopRow row, const Place& place) {
      FestivalPop pop;
      static_cast<core::LayerPoint&>(pop) = row.place;
      pop.id = row.id;
      pop.activity_id = activityId;
      pop.scene = row.scene;
      const auto date = Time::MakeTime(core.calendar, row.date);
      // Fail has to leave this function, since the next line reads *date without a test.
      if (!date) place.Member("date").Fail("not a date");
      pop.date = *date;
      pop.pop_init_img = Text(FESTIVAL_IMAGE_FOLDER, row.pop_init_img);
      if (row.pop_finish_img) pop.pop_finish_img = Text(FESTIVAL_IMAGE_FOLDER, *row.pop_finish_img);
      if (row.doing_anmi) pop.doing_anmi = Text(FESTIVAL_IMAGE_FOLDER, *row.doing_anmi);
      pop.pop_dir = row.pop_dir != 0;
      pop.progress_dir = row.progress_dir != 0;
      if (row.desc) pop.desc = core.Get<core::Player>().TransformString(*row.desc);
      pops.push_back(std::move(pop));
    });
  }
}

void Activity::LoadUsedFestivalPopTable() {
  // Cleared before the first return, so clicks of an earlier login do not stay when there is no
  // usable save. A save whose time is not today is dropped whole, while a malformed pair is
  // skipped by itself.
  clicked_.clear();
  const Value saved = game.Get<Client>().ReadSave(SaveKey("/festival_pop"));
  const Record* record = saved.AsRecord();
  if (!record) return;
  const Value* time = record->Find("time");
  const auto written = time ? TryDecode<TimeStamp>(*time) : std::nullopt;
  if (!written || Time::CompareDay(game.Now(), *written) != 0) return;
  const Value* list = record->Find("list");
  const List* pairs = list ? list->AsList() : nullptr;
  if (!pairs) return;
  for (const Value& pair : *pairs) {
    const List* both = pair.AsList();
    if (!both || both->size() != 2 || !(*both)[0].AsNumber() || !(*both)[1].AsNumber()) continue;
    clicked_.insert({static_cast<int>(*(*both)[0].AsNumber()), static_cast<int>(*(*both)[1].AsNumber())});
  }
}

std::vector<FestivalPop> Activity::GetFestivalActivitySetting(std::string_view scene) {
  std::vector<FestivalPop> today;
  const TimeStamp now = game.Now();
  const auto& festivals = core.Get<core::DailyReward>().GetFestivalActivitySetting();
  // One index serves both lists, as LoadFestivalPops fills them in the same order. The festival's
  // first and last day both count, and a bubble must also be dated today. The click mark is set on
  // the copy, so festivalPops_ holds no state of the player.
  for (int i = 0; i < Count(festivalPops_) && i < Count(festivals); ++i) {
    if (Time::CompareDay(now, festivals[i].start_date) < 0 || Time::CompareDay(now, festivals[i].end_date) > 0)
      continue;
    for (const FestivalPop& pop : festivalPops_[i]) {
      if (pop.scene != scene || Time::CompareDay(now, pop.date) != 0) continue;
      FestivalPop shown = pop;
      shown.used = IsUsedFestivalPop(pop.activity_id, pop.id);
      today.push_back(std::move(shown));
    }
  }
  return today;
}

bool Activity::IsUsedFestivalPop(int activityId, int popId) const { return clicked_.contains({activityId, popId}); }

void Activity::SaveUsedFestivalPopTable(int activityId, int popId) {
  clicked_.insert({activityId, popId});
  List pairs;
  for (const auto& [festival, pop] : clicked_) pairs.push_back(List{festival, pop});
  game.Get<Client>().WriteSave(SaveKey("/festival_pop"), Record{{"time", Encode(game.Now())}, {"list", pairs}});
}

void Activity::CheckUpGrade() {
  // The scene count is tested first, so an early call does not use up the run's one turn. After
  // that the flag is set before the settings are looked at, so the turn is spent even if no box
  // follows.
  if (game.Get<Scene>().GetLoadSceneCount() < 2 || std::exchange(UpgradeLoadStatus, true)) return;
  if (!game.Get<Client>().GetSystemSetting().downloading_upgrade_package ||
      core.Get<core::Me>().GetGuideInfo() < core::GUIDE_FINISHED)
    return;
  game.Get<Ui>().Confirm("完整包下载", "您之前下载的完整包已暂停，您确定要继续下载完整包体验完整的游戏内容吗？",
                         [this] { game.Get<Ui>().OpenWindow(UI_ACTIVITY, {.upgrade = true}); });
}

void Activity::CheckVipRightItem() {
  const TimeStamp now = game.Now();
  RewardRecord claimed;
  for (const core::VipRightItem& right : core::DAILY_VIP_RIGHT_ITEM) {
    const int count = core.Get<core::Vip>().CheckVipRightsTicket(right.right, now);
    // Only tickets whose request was accepted are listed, so the window does not show a refused
    // one as claimed.
    if (count > 0 && game.Get<Client>().PostSync(core::action::GET_VIP_RIGHT_TICKET, std::string(right.right)))
      claimed.tbItemList.push_back({right.item, count});
  }
  Callback then;
  // The status is set before the tips run, so a second call does not queue them again. The tips go
  // to the reward window as its callback, or run directly when nothing was claimed, so they are
  // not lost on a day without tickets.
  if (!game.Get<Login>().GetLoginTipsStatus()) {
    game.Get<Login>().SetLoginTipsStatus(true);
    then = [this] { game.Get<Login>().LoginTips(); };
  }
  if (claimed.tbItemList.empty()) {
    if (then) then();
    return;
  }
  game.Get<Ui>().OpenWindow(UI_RECVREWARD, {.tbReward = std::move(claimed), .fnCallback = std::move(then)});
}

bool Activity::EventAction(int type, int id, const Value& param, bool atOnce) {
  return static_cast<bool>(game.Get<Client>().PostSync(
      core::action::EVENT_ACTION, {.type = type, .id = id, .param = param}, atOnce ? Send::Now : Send::Later));
}

// The flowers go to the guardian stars of the first garden star event that runs now; its rule takes them while the
// event's days last, and the server credits them.
bool Activity::AddPoint(int itemId, int count) {
  const auto type = core.Get<core::Activity>().GetEventType("garden_star");
  if (!type || count <= 0) return false;
  const TimeStamp now = game.Now();
  for (const auto& [id, event] : core.Get<core::Activity>().GetEventSetting(*type)) {
    // This asks the core rule directly and not this class's CheckEventStatus, so the starter
    // edition's filters play no part. Only the first working event is tried: if its action is
    // refused, the result is false and later events are not asked.
    const auto status = core.Get<core::Activity>().CheckEventStatus(*type, id, now);
    if (status.working) return EventAction(*type, id, Record{{"item_id", itemId}, {"count", count}});
  }
  return false;
}

std::optional<core::LoginRewardSetting> Activity::RewardLogin() {
  return game.Get<Client>().PostSync(core::action::REWARD_LOGIN);
}

bool Activity::ReadBook() { return static_cast<bool>(game.Get<Client>().PostSync(core::action::READ_BOOK)); }

bool Activity::RewardVipPack(int level) {
  return static_cast<bool>(game.Get<Client>().PostSync(core::action::REWARD_VIP_PACK, level));
}

// The setting returned is the one the request gives back; a refusal leaves the optional empty, so
// callers must test it before use.
std::optional<core::DailySigninSetting> Activity::RewardSignin() {
  return game.Get<Client>().PostSync(core::action::REWARD_SIGNIN);
}

std::optional<core::DailySigninSetting> Activity::RewardReplenishSign(int day) {
  return game.Get<Client>().PostSync(core::action::REWARD_REPLENISH, day);
}

}  // namespace perlan::client
