/*
 * Runs the prayer: three actions from the client change one PrayStatus in the player's record, and
 * the queries derive today's counts, limits and cooldown from it. A prayer passes the unlock, wish
 * and day checks, then pays or waits out its cooldown, and only then changes the status. Once the
 * wish is full, a separate action marks it finished. The child's sex comes from the account until
 * a save or a paid change fixes it.
 */
#include "core/pray/pray.h"

#include <bit>

#include "core/rules.h"
#include "core/shared/daily_count.h"
#include "core/shared/goods.h"
#include "core/star/star.h"

namespace perlan::core {
namespace {

// Drawn from the account, which client and server both hold, so that they agree before anything is saved.
Sex DestinedSex(std::string_view account) {
  std::uint32_t hash = 2166136261U;
  // Bytes are taken as unsigned so that characters beyond ASCII hash alike on platforms where char
  // is signed and where it isn't.
  for (const unsigned char byte : account) hash = (hash ^ byte) * 16777619U;
  return std::popcount(hash) % 2 == 0 ? PLAYER_FEMALE : PLAYER_MALE;
}

}  // namespace

void Pray::Register(Sync& sync) {
  sync.Add(action::PRAY, this, &Pray::c2sPray);
  sync.Add(action::PRAY_FINISH, this, &Pray::c2sPrayFinish);
  sync.Add(action::CHANGE_BABY_SEX, this, &Pray::c2sChangeBabySex);
}

void Pray::Init() {
  constexpr std::string_view PATH = "/common/pray/pray.csv";
  settings_ = core().settings.RowsBy(PATH, &PraySetting::num);
  // Covers the larger of the two diamond limits, here 6, so that settings_.at() in c2sPray finds a
  // row for each prayer it allows.
  for (int num = 1; num <= std::max(PRAY_TYPE_MONEY2_TIMES, PRAY_TYPE_MOENY2_VIP_TIMES); ++num) {
    Ensure(settings_.contains(num), Text(PATH, ": no row for prayer ", num));
  }
}

void Pray::OnLoad(const Saved& saved) {
  // Set first as the fallback; a stored status then replaces it whole, sex included.
  status().nBabySex = DestinedSex(player().sAccount);
  const std::optional<PrayStatus> stored = saved.Read<PrayStatus>();
  if (stored) status() = *stored;
  player().pray->bSexFixed = stored.has_value();
}

Value Pray::OnSave(std::optional<TimeStamp>) const {
  const PrayStatus& prayer = GetPrayStatus();
  // Without a prayer or a fixed sex there is nothing to keep, as the next load draws the same sex
  // from the account.
  return prayer.HasPrayed() || player().pray->bSexFixed ? Encode(prayer) : Value();
}

const PrayStatus& Pray::GetPrayStatus() const { return player().pray->tbPrayStatus; }

bool Pray::IsUnlocked() const {
  if (GetPrayStatus().HasPrayed()) return true;
  const std::optional<int> spouse = core().Get<Me>().GetMarriedStar();
  return spouse && core().Get<Me>().GetStarStatus(*spouse)->nFavorLevel == STAR_MAX_FAVOR_LEVEL;
}

int Pray::GetDayCount(PrayType type, TimeStamp now) const {
  const PrayStatus& prayer = GetPrayStatus();
  const bool free = type == PRAY_TYPE_FREE;
  // Counts aren't cleared when the day changes. A count from another day just reads as 0, and the
  // next prayer overwrites it with 1.
  if (IsNewDay(free ? prayer.tbMoney1LastTime : prayer.tbMoney2LastTime, now, Resets::OnOtherDay)) return 0;
  return free ? prayer.nMoney1DayCount : prayer.nMoney2DayCount;
}

int Pray::GetDayLimit(PrayType type) const {
  if (type == PRAY_TYPE_FREE) return PRAY_TYPE_FREE_TIMES;
  return core().Get<Me>().GetBaseAttrib().nVipLevel > 0 ? PRAY_TYPE_MOENY2_VIP_TIMES : PRAY_TYPE_MONEY2_TIMES;
}

Number Pray::GetFreeCooldown(TimeStamp now) const {
  const std::optional<TimeStamp> last = GetPrayStatus().tbMoney1LastTime;
  if (IsNewDay(last, now, Resets::OnOtherDay)) return 0;
  // After 250 seconds 600 - 250 = 350 remain; after 700 the result would be -100 and is raised to
  // 0.
  return std::max<Number>(PRAY_REFRESH_TIME - Time::CalcTimeStampDiff(now, *last), 0);
}

bool Pray::c2sPray(TimeStamp now, PrayType type) {
  PrayStatus& prayer = status();
  if (!IsUnlocked() || prayer.nAspiration >= MAX_ASPIRATION_VALUE) return false;
  if (GetDayCount(type, now) >= GetDayLimit(type)) return false;
  // Counted from 1, this is both the key of the price row and the new day count: after two diamond
  // prayers today, the next uses row 3.
  const int number = GetDayCount(type, now) + 1;

  std::optional<Spent> spent = Spent{};
  if (type == PRAY_TYPE_FREE) {
    if (GetFreeCooldown(now) > 0) return false;
    prayer.nMoney1DayCount = number;
    prayer.tbMoney1LastTime = now;
    prayer.nAspiration += PRAY_FREE_ASPIRATION_VALUE;
  } else {
    const PraySetting& row = settings_.at(number);
    spent = PayPrice(core(), {.diamonds = row.cost_money2}, now);
    // Payment comes before any change to the prayer, so a refused one leaves counts, time and wish
    // as they were.
    if (!spent) return false;
    prayer.nMoney2DayCount = number;
    prayer.tbMoney2LastTime = now;
    prayer.nAspiration += row.aspiration;
  }
  core().RecordLog("pray", {{"type", type},
                            {"cost_money2", spent->money2},
                            {"cost_money3", spent->money3},
                            {"day_count", number},
                            {"aspiration", prayer.nAspiration}});
  return true;
}

bool Pray::c2sPrayFinish() {
  if (status().nAspiration < MAX_ASPIRATION_VALUE) return false;
  status().bFinished = true;
  return true;
}

bool Pray::c2sChangeBabySex(TimeStamp now) {
  const std::optional<Spent> spent = PayPrice(core(), {.diamonds = CHANGE_BABY_SEX_COST_MONEY2}, now);
  if (!spent) return false;
  Sex& sex = status().nBabySex;
  sex = sex == PLAYER_FEMALE ? PLAYER_MALE : PLAYER_FEMALE;
  // Makes OnSave store the status even before the first prayer; otherwise the next load would
  // return to the sex drawn from the account and the paid change would be lost.
  player().pray->bSexFixed = true;
  core().RecordLog("change_baby_sex",
                   {{"baby_sex", sex}, {"cost_money2", spent->money2}, {"cost_money3", spent->money3}});
  return true;
}

PrayStatus& Pray::status() { return player().pray->tbPrayStatus; }

}  // namespace perlan::core
