// Presents between players: the present screen. Their requests and answers go through the gift group.
#pragma once

#include "client/group.h"

namespace perlan::client {

class Present final : public Group {
 public:
  static constexpr int SLOT = 52;
  using Group::Group;

  void Register() override;

  // The cell last touched on the present screen, counted from 1 over all pages. It stays while the client runs.
  int GetSelectedPosition() const { return selected_; }
  void SetSelectedPosition(int position) { selected_ = position; }

 private:
  int selected_ = 0;
};

}  // namespace perlan::client
