// The dress contest.
#pragma once

#include <string>
#include <vector>

#include "client/group.h"
#include "core/dress/record.h"

namespace perlan::client {

class Dress final : public Group {
 public:
  using Group::Group;

  void CheckDressRank();
  // Offers the outfit as the contest entry, unless it is the entry already.
  void ChangeDress(const std::vector<int>& outfit);

  // Asks for the entries of friends and followed players, behind the waiting screen.
  void QueryDressFriend(bool waiting);
  // Asks for the contest, and loads the contest scene on success.
  void QueryDressInfo(bool waiting);
  // The cached contest record; asks the server again when it is older than a minute.
  const core::DressContestRecord* GetDressInfo();
  // This logic week's theme.
  std::string GetTheme() const;
};

}  // namespace perlan::client
