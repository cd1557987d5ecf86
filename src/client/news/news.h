// News pop-ups: once a frame the next news that may air in this scene is built from the text tables and read by the
// anchor; once a day an academy is asked for to feature. The loading flag lets scene loads, news, achievements and
// stars take turns.
#pragma once

#include <optional>
#include <string>

#include "base/time_stamp.h"
#include "client/group.h"
#include "client/runtime/handles.h"

namespace perlan::client {

class News final : public Group {
 public:
  using Group::Group;

  void SetLoading(bool loading);
  // No news pop-up, achievement banner or star banner is showing, so one of them may.
  bool LeftCanShow() const;
  // A news pop-up is on air.
  bool Showing() const;
  // The pop-up closed.
  void CloseNews();
  // The player confirmed the academy news: no other is asked for today.
  void SaveLastGuildNewsTime();
};

}  // namespace perlan::client
