// The rules of the prayer at the temple. Free and diamond prayers fill a wish, and a fulfilled wish brings a child.
#pragma once

#include <map>

#include "core/group.h"
#include "core/pray/protocol.h"
#include "core/pray/record.h"

namespace perlan::core {

inline constexpr Number PRAY_REFRESH_TIME = 600;
inline constexpr int PRAY_TYPE_FREE_TIMES = 3;
inline constexpr Number PRAY_FREE_ASPIRATION_VALUE = 10;
inline constexpr int PRAY_TYPE_MONEY2_TIMES = 3;
inline constexpr int PRAY_TYPE_MOENY2_VIP_TIMES = 6;
inline constexpr Number MAX_ASPIRATION_VALUE = 200;
inline constexpr Number CHANGE_BABY_SEX_COST_MONEY2 = 60;

struct PraySetting {
  int num = 0;  // which diamond prayer of the day
  Number cost_money2 = 0;
  Number aspiration = 0;

  void Describe(auto& io) {
    io.Required("num", num);
    io.Optional("cost_money2", cost_money2);
    io.Optional("aspiration", aspiration);
  }
};

class Pray final : public Rules<Pray> {
 public:
  using Rules::Rules;
  static constexpr int SLOT = 33;

  void Register(Sync& sync) override;
  void Init() override;
  void OnLoad(const Saved& saved) override;
  Value OnSave(std::optional<TimeStamp> now) const override;

  const std::map<int, PraySetting>& GetPraySetting() const { return settings_; }
  const PrayStatus& GetPrayStatus() const;

  // The first prayer needs a spouse at the top favour level; later ones don't.
  bool IsUnlocked() const;
  // Prayers of the type made today, and allowed in a day.
  int GetDayCount(PrayType type, TimeStamp now) const;
  int GetDayLimit(PrayType type) const;
  // The seconds until the next free prayer; 0 when it is ready.
  Number GetFreeCooldown(TimeStamp now) const;

 private:
  bool c2sPray(TimeStamp now, PrayType type);
  bool c2sPrayFinish();
  bool c2sChangeBabySex(TimeStamp now);

  PrayStatus& status();

  std::map<int, PraySetting> settings_;
};

}  // namespace perlan::core
