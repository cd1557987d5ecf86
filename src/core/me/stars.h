// The current player's stars, with their costumes, their whispers and the wedding.
#pragma once

#include <map>
#include <vector>

#include "base/lists.h"
#include "core/group.h"

namespace perlan::core {

struct CostumeSetting;
struct MessageRecord;
struct MessageThread;
struct StarStatus;
struct WeddingProvenceInfo;

class MeStars : public Rules<MeStars, CorePart> {
 public:
  using Rules::Rules;

  const std::map<int, StarStatus>& GetStarStatus() const;
  const StarStatus* GetStarStatus(int starId) const;
  // The same, but only of a contact.
  const StarStatus* GetUnlockedStar(int starId) const;
  std::optional<int> GetMarriedStar() const;
  // For picked-up favour.
  bool AddStarFavor(int starId, Number amount, TimeStamp now);

  const std::vector<int>& GetOwnStarCostumeList() const;
  bool GetStarCostumeStatus(int costumeId) const;
  // The costume's settings, with the prices and conditions that it has as a star costume.
  std::optional<CostumeSetting> GetStarCostumeSettingInfo(int costumeId) const;
  // Both answer whether anything changed.
  bool AddStarCostume(int costumeId);
  bool RemoveStarCostume(int costumeId);
  // Hands over a love costume that a fault once withheld.
  void CheckLostCostume();
  // What it has handed over since the login.
  const std::vector<int>& GetTroubleLostCostume() const;

  const WeddingProvenceInfo& GetWeddingProvenceInfo() const;
  // Starts the record anew, for the star whose wedding is under way.
  void SetWeddingProvence();
  // False unless the record names the spouse and its free photo frame is still to be taken.
  bool TakeWeddingPhotoFrame();
  // How many of the item each friend was given.
  const TextMap<int>& GetSendCandyInfo(int itemId) const;

  const MessageRecord& GetStarMsg() const;
  const MessageThread* GetStarMsg(int msgId) const;
};

}  // namespace perlan::core
