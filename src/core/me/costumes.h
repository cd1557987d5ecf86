// The current player's costumes and outfits.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "core/group.h"

namespace perlan::core {

enum CostumeStatus : int;
class CostumeStatusMap;
struct CostumeSet;

class MeCostumes : public Rules<MeCostumes, CorePart> {
 public:
  using Rules::Rules;

  // Both still hold what dyeing used up: the list in the order obtained, the statuses by id. A costume gained or lost
  // moves the statuses, so an iterator or reference into them lasts until the wardrobe next changes.
  const std::vector<int>& GetCostumeList() const;
  const CostumeStatusMap& GetHoldCostume() const;
  // Nothing for a costume that is not owned, or was used up by dyeing.
  std::optional<CostumeStatus> GetCostumeStatus(int costumeId) const;
  // False for a costume owned already, which turns into its duplicate item, and for an unknown one.
  bool AddCostume(int costumeId);

  // A hairstyle used up by dyeing reads as the default one.
  std::vector<int> GetWearing() const;
  const std::vector<int>& GetLastWearing() const;
  // False when nothing would change, or a piece was used up by dyeing.
  bool SetWearing(std::vector<int> outfit);

  const std::vector<CostumeSet>& GetCostumeSet() const;
  const std::map<int, CostumeSet>& GetCostumeSpecialSet() const;
  const CostumeSet* GetCostumeSpecialSet(int suitId) const;
  int GetBuyCostumeSet() const;
  void AddBuyCostumeSet();

  const std::set<int>& GetLikeCostume() const;
  bool GetLikeCostume(int costumeId) const;
  bool MarkLikeCostume(int costumeId, bool like);
};

}  // namespace perlan::core
