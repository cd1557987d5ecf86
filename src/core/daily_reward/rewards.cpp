/*
 * Decides whether the login, sign-in, book, daily active and starter rewards are due and pays
 * them. Each claim first checks the player's state, then marks the reward as taken, and only then
 * grants it. Today's sign-in and a replenished one share RewardSignin and differ in the day and
 * the price. Sign-in and daily active rewards are added directly through GrantRewards, while the
 * amounts of a login row are dropped for the player, with its gift added on top.
 */
#include "core/daily_reward/daily_reward.h"
#include "core/rules.h"
#include "core/shared/goods.h"

namespace perlan::core {
namespace {

// The year belongs to the pair, so that the same month of two years doesn't compare as equal. The
// pair is also the key of the sign-in settings.
std::pair<int, int> MonthOf(const host::Calendar& calendar, TimeStamp time) {
  const CalendarTime date = Time::BuildTime(calendar, time);
  return {date.nYear, date.nMon};
}

int DayOfMonth(const host::Calendar& calendar, TimeStamp time) { return Time::BuildTime(calendar, time).nDay; }

}  // namespace

// The rules never start the sequence: only a save that holds the record goes on with it.
const LoginRewardSetting* DailyReward::CalcLoginReward(TimeStamp now) const {
  const std::optional<LoginRewardRecord>& last = state().tbLoginReward;
  if (!last || !IsNewDay(last->tbTime, now, Resets::OnOtherDay)) return nullptr;
  // A last day of 3 asks for row 4. The 1.0 makes the sum a floating one, so a saved day at the
  // integer limit can't overflow in the addition.
  return GetLoginRewardSetting(FloorToInt(last->nDay + 1.0));
}

const SigninMonth* DailyReward::GetDailySigninSettingTable(TimeStamp now) const {
  return Find(settings_.signinMonths, MonthOf(core().calendar, now));
}

// A month without settings gives an empty list, not a failure.
std::vector<DailySigninSetting> DailyReward::GetDailySigninSettingList(TimeStamp now) const {
  std::vector<DailySigninSetting> days;
  if (const SigninMonth* month = GetDailySigninSettingTable(now)) {
    for (const auto& [day, row] : *month) days.push_back(row);
  }
  return days;
}

std::optional<DailySigninSetting> DailyReward::CalcSigninReward(TimeStamp now, int day) const {
  const SigninMonth* month = GetDailySigninSettingTable(now);
  const DailySigninSetting* row = month ? Find(*month, day) : nullptr;
  if (!row) return std::nullopt;

  // The row is copied because the doubling below must not change the shared settings.
  DailySigninSetting reward = *row;
  // A vip_double of 0 means that the day is never doubled. With 3, a player at level 2 gets a
  // money1 of 100 as it is, and one at level 3 gets 200. The costume isn't doubled.
  if (reward.vip_double > 0 && core().Get<Me>().GetNowVipLevel() >= reward.vip_double) {
    reward.money1 *= 2;
    reward.money2 *= 2;
    reward.energy *= 2;
    if (reward.item_id) reward.item_count = Times(reward.item_count, 2);
  }
  return reward;
}

bool DailyReward::IsSignedIn(TimeStamp now, std::optional<int> day) const {
  const std::optional<SigninRecord>& record = state().tbSigninReward;
  // The day set belongs to the month of its last sign-in, so in another month the old days count
  // for nothing. Without this comparison, day 5 of last month would block day 5 of this one. No
  // day given means today.
  return record && MonthOf(core().calendar, record->tbTime) == MonthOf(core().calendar, now) &&
         record->tbDayRecord.contains(day.value_or(DayOfMonth(core().calendar, now)));
}

bool DailyReward::CanRead(TimeStamp now) const {
  const int hour = Time::BuildTime(core().calendar, now).nHour;
  const ReadHours* window = FindIf(READ_HOUR_LIST, [&](const ReadHours& hours) { return hours.Covers(hour); });
  if (!window) return false;
  const std::optional<TimeStamp>& last = state().tbBook;
  // One reading is allowed in each window of a day. With windows around noon and evening, a
  // reading at 12 blocks another at 13 but not one at 19. The right side dereferences the last
  // reading, so it relies on IsNewDay having answered true when there is none.
  return IsNewDay(last, now, Resets::OnOtherDay) || !window->Covers(Time::BuildTime(core().calendar, *last).nHour);
}

std::optional<std::string> DailyReward::GetBook() const {
  if (settings_.books.empty()) return std::nullopt;
  // A fresh seed is made on each call and nothing is stored, so two calls can give different
  // books.
  RandomBase rand = core().MakeRand(core().random.MakeSeed());
  return Math::Pick(rand, settings_.books);
}

void DailyReward::GrantRewards(std::span<const RewardEntry> rewards, TimeStamp now) {
  for (const RewardEntry& reward : rewards) {
    // Amounts of 0 or below are skipped, so a caller fills in only the fields its reward has.
    if (reward.money1 > 0) core().Get<Me>().AddMoney1(reward.money1);
    if (reward.money2 > 0) core().Get<Me>().AddMoney2(reward.money2);
    if (reward.energy > 0) core().Get<Me>().AddEnergy(reward.energy, true, now);
    if (reward.costume) core().Get<Me>().AddCostume(*reward.costume);
    if (reward.star_costume) GrantGoods(core(), {GoodsKind::StarCostume, *reward.star_costume});
    if (reward.item_id) core().Get<Me>().AddItem(*reward.item_id, reward.item_count);
  }
}

std::optional<LoginRewardSetting> DailyReward::c2sRewardLogin(TimeStamp now) {
  const LoginRewardSetting* row = CalcLoginReward(now);
  if (!row) return std::nullopt;

  // The day is recorded before the payment. A second claim on the same day then finds no new day,
  // and the next due one counts on from this row.
  state().tbLoginReward = {row->day, now};
  core().Get<Me>().DropReward(PLAYER_DROP_MONEY1, row->reward_money1);
  core().Get<Me>().DropReward(PLAYER_DROP_MONEY2, row->reward_money2);
  core().Get<Me>().DropReward(PLAYER_DROP_FAME, row->fame);
  // The gift's money comes on top of the reward_money2 dropped above.
  if (row->giftid) core().Get<Me>().AddMoney2(row->gift_money2);
  core().RecordLog("login_reward", {{"day", row->day},
                                    {"money1", row->reward_money1},
                                    {"money2", row->giftid ? row->gift_money2 : row->reward_money2},
                                    {"fame", row->fame}});
  return *row;
}

std::optional<DailySigninSetting> DailyReward::c2sRewardSignin(TimeStamp now) {
  return RewardSignin(now, DayOfMonth(core().calendar, now), false);
}

std::optional<DailySigninSetting> DailyReward::c2sRewardReplenish(TimeStamp now, int day) {
  // On the 10th, day 9 passes and day 10 refuses, as today is signed the normal way. A day without
  // a row, such as 0, is refused in RewardSignin.
  if (day >= DayOfMonth(core().calendar, now)) return std::nullopt;
  return RewardSignin(now, day, true);
}

std::optional<DailySigninSetting> DailyReward::RewardSignin(TimeStamp now, int day, bool replenish) {
  std::optional<DailySigninSetting> reward = CalcSigninReward(now, day);
  // An unknown or already signed day is refused before the price is asked, so it costs nothing.
  if (!reward || IsSignedIn(now, day)) return std::nullopt;
  Record entry{{"date", reward->date},     {"reward_money1", reward->money1}, {"reward_money2", reward->money2},
               {"energy", reward->energy}, {"costume", reward->costume},      {"replenish", replenish}};
  if (reward->item_id) entry.Merge({{"item_id", reward->item_id}, {"item_count", reward->item_count}});
  if (replenish) {
    // This is the last step that can refuse, and it comes before the record changes. A player who
    // can't pay keeps the day open.
    const std::optional<Spent> spent = PayPrice(core(), {.diamonds = REPLENISH_SIGN_MONEY2}, now);
    if (!spent) return std::nullopt;
    entry.Merge({{"cost_money2", spent->money2}, {"cost_money3", spent->money3}});
  }

  std::optional<SigninRecord>& record = state().tbSigninReward;
  // The first sign-in of a month starts an empty set. The comparison needs the old time, so it has
  // to come before tbTime is overwritten, or last month's days would stay in the set.
  if (!record || MonthOf(core().calendar, record->tbTime) != MonthOf(core().calendar, now)) record = SigninRecord{};
  record->tbTime = now;
  record->tbDayRecord.insert(day);

  const RewardEntry grant{.costume = reward->costume,
                          .item_id = reward->item_id,
                          .item_count = reward->item_count,
                          .money2 = reward->money2,
                          .money1 = reward->money1,
                          .energy = reward->energy};
  // The span points at the single local entry, which lives until the call is over.
  GrantRewards({&grant, 1}, now);
  core().RecordLog("signin", std::move(entry));
  return reward;
}

bool DailyReward::c2sReadBook(TimeStamp now) {
  if (!CanRead(now)) return false;
  // This closes the current window for CanRead until another window or another day.
  state().tbBook = now;
  core().Get<Me>().AddEnergy(ACT_READ_REWARD_ENERGY, true, now);
  return true;
}

bool DailyReward::c2sGetDailyActiveReward(TimeStamp now, int id) {
  const DailyActiveReward* row = GetDailyActiveReward(id);
  if (!row || core().Get<Me>().IsGetDailyActiveReward(now, id)) return false;
  // Having exactly need_point points is enough: with 60 needed, 59 refuses and 60 passes.
  if (core().Get<Me>().CountDailyActiveTotalPoint(now) < row->need_point) return false;

  // Marked before the grant, so that the check above refuses a second claim of this id.
  core().Get<Me>().SetDailyActiveReward(now, id);
  const RewardEntry grant{.item_id = row->item_id,
                          .item_count = row->item_count,
                          .money2 = row->money2,
                          .money1 = row->money1,
                          .energy = row->energy};
  GrantRewards({&grant, 1}, now);
  core().RecordLog("daily_active_reward", {{"money1", row->money1},
                                           {"money2", row->money2},
                                           {"energy", row->energy},
                                           {"item_id", row->item_id},
                                           {"item_count", row->item_count}});
  return true;
}

bool DailyReward::c2sGetStarterReward() {
  // No time is involved: the flag isn't tied to a day, unlike the other claims here.
  if (core().Get<Me>().IsGetStarterReward()) return false;
  core().Get<Me>().SetStarterReward();
  core().Get<Me>().AddMoney2(STARTER_REWARD_MONEY2);
  core().RecordLog("get_starter_reward", {{"money2", STARTER_REWARD_MONEY2}});
  return true;
}

}  // namespace perlan::core
