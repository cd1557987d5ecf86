// The rules of red envelopes and fixed-time welfare. The server splits an envelope and decides who gets what.
#pragma once

#include "core/group.h"
#include "core/red_envelope/protocol.h"
#include "core/red_envelope/record.h"
#include "core/red_envelope/settings.h"

namespace perlan::core {

class RedEnvelope final : public Rules<RedEnvelope> {
 public:
  using Rules::Rules;
  static constexpr int SLOT = 36;

  void Register(Sync& sync) override;
  void Init() override;
  void OnLoad(const Saved& saved) override;
  Value OnSave(std::optional<TimeStamp> now) const override;

  const std::map<int, RedEnvelopeSetting>& GetRedEnvelopeSetting() const { return settings_.envelopes; }
  const RedEnvelopeSetting* GetRedEnvelopeSetting(int id) const;
  const std::map<int, FixedTimeWelfareSetting>& GetFixedTimeWelfareSetting() const { return settings_.welfares; }
  const FixedTimeWelfareSetting* GetFixedTimeWelfareSetting(int id) const;

  // Whether an unclaimed welfare is in its window or, with `notice`, in the notice period before it.
  bool CanGetFixedTimeWelfare(int id, TimeStamp now, bool notice = false) const;

 private:
  bool c2sCreateRedEnvelope(TimeStamp now, const RedEnvelopeOrder& order);
  std::optional<RedEnvelopeSettled> s2cCreateRedEnvelope(const RedEnvelopeCreated& answer);
  bool c2sGrabRedEnvelope();
  bool s2cGrabRedEnvelope(const RedEnvelopeAnswer& answer);
  bool c2sQueryRedEnvelopeList(RedEnvelopeChannel channel);
  bool s2cQueryRedEnvelope(const RedEnvelopeList& answer);
  bool c2sQueryMyRedEnvelopeList();
  bool s2cQueryMyRedEnvelope();
  bool c2sFixedTimeWelfare(TimeStamp now, const FixedTimeWelfareClaim& claim);
  bool s2cFixedTimeWelfare(const FixedTimeWelfareGrant& grant);

  bool CanSend(const RedEnvelopeSetting& kind, const RedEnvelopeOrder& order) const;
  void RewardSender(const RedEnvelopeSetting& kind, std::optional<TimeStamp> now);

  RedEnvelopeState& state();

  RedEnvelopeSettings settings_;
};

}  // namespace perlan::core
