// The rules of presents, the animated gifts that are sent from stock or bought, and won in draws.
#pragma once

#include "core/group.h"
#include "core/present/protocol.h"
#include "core/present/record.h"
#include "core/present/settings.h"

namespace perlan::core {

class Present final : public Rules<Present> {
 public:
  using Rules::Rules;
  static constexpr int SLOT = 40;

  void Register(Sync& sync) override;
  void Init() override;
  void OnLoad(const Saved& saved) override;
  Value OnSave(std::optional<TimeStamp> now) const override;

  const std::map<int, PresentSetting>& GetPresentSetting() const { return presents_; }
  const PresentSetting* GetPresentSetting(int presentId) const;

  // Owned presents.
  const std::map<int, int>& GetPresentInfo() const;
  int GetPresentInfo(int presentId) const;
  // Those won in today's free draws, which are gone tomorrow.
  const std::map<int, int>& GetFreePresent(TimeStamp now) const;
  int GetFreePresent(TimeStamp now, int presentId) const;
  int GetLeftFreeCount(TimeStamp now) const;

  // Each adds, or takes with a negative change; false, with nothing changed, when there is too little.
  bool ModifyPresentCount(int presentId, int change);
  bool ModifyFreePresent(TimeStamp now, int presentId, int change);
  // Counts free draws as used, or gives them back.
  bool ModifyFreeCount(TimeStamp now, int change);

 private:
  bool c2sSendPresent(TimeStamp now, const PresentOrder& order);
  bool c2sRandomPresent(TimeStamp now, const PresentDrawOrder& order);
  AsyncDropId s2cSendPresent(const PresentReceipt& receipt);
  AsyncDropId s2cRandomPresent(const PresentDraw& draw);

  bool PayDiamonds(PendingPresent& pending, const PresentSetting& setting);
  bool DoneSend(const PresentReceipt& receipt);
  bool DoneDraw(const PresentDraw& draw);
  bool GiveBack(const PendingPresent& pending, TimeStamp now);
  PresentStock& StockOn(TimeStamp now);

  PresentState& state();
  const PresentState& state() const;

  std::map<int, PresentSetting> presents_;
};

}  // namespace perlan::core
