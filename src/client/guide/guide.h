// The client's side of the new-player guide: it moves the step on as the goals are reached, and holds the loading tips.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "client/group.h"

namespace perlan::client {

class Guide final : public Group {
 public:
  static constexpr int SLOT = 22;
  using Group::Group;

  void Register() override;
  void Init() override;
  void Refresh() override;

  // The tips of the loading screen: at login, and between scenes.
  std::span<const std::string> GetTips() const { return tips_; }
  std::span<const std::string> GetFemaleTips() const { return femaleTips_; }
  std::span<const std::string> GetMaleTips() const { return maleTips_; }

  // One step when no number is given.
  bool GuideNext(std::optional<int> steps = {});
  bool RespectPerlan();

  // Most of the guide's special cases are for female players only.
  bool IsFemaleAt(int step) const;

 private:
  std::vector<std::string> tips_;
  std::vector<std::string> femaleTips_;
  std::vector<std::string> maleTips_;
};

}  // namespace perlan::client
