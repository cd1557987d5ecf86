// What the outfit editor and its make-up pages share: the four opening arguments that they hand each other, and the
// ways a saved outfit leaves them.
#pragma once

#include <optional>

#include "client/avatar/windows.h"

namespace perlan::client {

class Window;

class SuitEdit {
 public:
  SuitEdit(Window& window, SuitEditArgs args) : window_(window), args_(std::move(args)) {}

  const SuitEditArgs& args() const { return args_; }
  // The same arguments with another outfit, for the other half of the editor.
  SuitEditArgs Handed(const core::WornList& outfit) const;
  // True while no special suit is edited, or the suit allows the class.
  bool IsCanDress(int classId) const;

  // Saves the outfit, if one is given, and leaves: to the outfit slots, the contest or the opener. A refused save
  // is told to the player, and the editor stays open.
  void Leave(const std::optional<core::WornList>& saved);
  // The opener hears that the editor closed.
  void OnClose() const;

 private:
  Window& window_;
  SuitEditArgs args_;
};

}  // namespace perlan::client
