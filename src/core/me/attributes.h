// Who the current player is, and experience, levels, fame and ranks.
#pragma once

#include <string>

#include "core/group.h"
#include "core/player/attributes.h"

namespace perlan::core {

class MeAttributes : public Rules<MeAttributes, CorePart> {
 public:
  using Rules::Rules;

  const std::string& GetAccount() const;
  Sex GetPlayerSex() const;
  const std::string& GetPlayerName() const;
  std::optional<TimeStamp> GetCreateTime() const;
  // All off while nobody is logged in.
  PlayerConfig GetPlayerConfig() const;
  const BaseAttrib& GetBaseAttrib() const;
  bool IsAuditor() const;

  // Whether the last rule changed what other players see, so that the server refreshes the public profile.
  bool IsUpdatePublic() const;
  void SetUpdatePublic();
  void ResetUpdatePublic();

  // At the top level experience stops one short of the next.
  bool IsExpFull() const;
  // Both answer whether anything changed.
  bool AddExp(Number amount, std::optional<TimeStamp> now = {});
  bool AddFame(Number amount);

 private:
  void LevelUp(std::optional<TimeStamp> now);
};

}  // namespace perlan::core
