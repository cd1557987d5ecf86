// The rules of the newbie guide: one step counter, which moves on once the record shows the step's goal reached.
#pragma once

#include "core/group.h"
#include "core/guide/constants.h"
#include "core/guide/protocol.h"
#include "core/guide/record.h"

namespace perlan::core {

class Guide final : public Rules<Guide> {
 public:
  using Rules::Rules;
  static constexpr int SLOT = 12;

  void Register(Sync& sync) override;
  void OnLoad(const Saved& saved) override;
  Value OnSave(std::optional<TimeStamp> now) const override;

  // Whether the player may leave that step. Only female players' steps have guards.
  bool PassesGuard(int step) const;

 private:
  bool c2sGuideNext(std::optional<int> steps);
  bool c2sRespect(TimeStamp now);

  void GrantFirstHome();
};

}  // namespace perlan::core
