// The current player's news.
#pragma once

#include <map>

#include "core/group.h"

namespace perlan::core {

enum NewsType : int;
struct NewsRecord;

class MeNews : public Rules<MeNews, CorePart> {
 public:
  using Rules::Rules;

  const std::map<int, NewsRecord>& GetNews() const;

  // Gives it the next index and the current scene. For a player whose experience is full, experience becomes fame.
  void AddNews(NewsRecord news);
  // For a costume bought or won: a news that carries its fame or, when it is not newsworthy, the fame at once.
  void AddCostumeNews(int costumeId, NewsType type, bool isBabyCostume = false, bool isStarCostume = false);
  // Grants the news's reward and removes it.
  bool DelNews(int index, TimeStamp now);
};

}  // namespace perlan::core
