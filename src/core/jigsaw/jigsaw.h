// The jigsaw events: fragments fill a board, and a full board is handed in for one reward of the server's choice.
#pragma once

#include "core/activity/record.h"
#include "core/activity/settings.h"
#include "core/group.h"
#include "core/jigsaw/protocol.h"

namespace perlan::core {

class Jigsaw final : public Rules<Jigsaw> {
 public:
  using Rules::Rules;
  static constexpr int SLOT = 26;

  void Register(Sync& sync) override;
  void Init() override;

  const std::map<int, JigsawSetting>& GetJigsawSetting() const { return settings_; }
  const JigsawSetting* GetJigsawSetting(int id) const;

 private:
  bool c2sJigsawTableChange(TimeStamp now, const JigsawEventRecord& jigsaw);
  bool c2sJigsawUpdatePuzzle(const PuzzleOrder& order);
  bool c2sJigsaw(const JigsawEventRecord& jigsaw);
  bool s2cJigsaw(const JigsawAnswer& answer);

  ActivityState& state();
  const ActivityState& state() const;

  std::map<int, JigsawSetting> settings_;
};

}  // namespace perlan::core
