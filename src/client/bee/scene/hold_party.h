// The party venue: the host's furniture from the host's home, and the host and the members the player chose to show,
// each in the outfit frozen at the first entry, with a menu to see, praise or give to them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/npc/painters.h"
#include "client/scene/scene_class.h"
#include "client/scene/settings.h"
#include "core/home/settings.h"

namespace perlan::client {

class HoldParty final : public SceneClass {
 public:
  explicit HoldParty(Game& owner);

  void OnEnter() override;
  void OnLeave() override;
  void OnRefresh() override;
  void HideAllNpc() override { HideMembers(false); }
  void ShowAllNpc() override { MemberShow(true); }
  void MemberShow() override { MemberShow(true); }
  void OnNpcActionOver(SceneId figure, int part) override;
  bool OnNpcChatTouched(SceneId figure) override;

 private:
  // One member position of the venue; the first is the host's.
  struct Slot {
    ScenePaintNpc painter;
    ScenePosition place;
    std::optional<std::string> account;
    SceneId sprite;
    std::string name;
    int rank = 0;
  };

  void FurnitureShow();
  void MemberShow(bool refresh);
  void HideMembers(bool clearAccounts);
  void ShowNpc(const std::string& account, const std::vector<int>& wearing, bool holder);
  void Empty(Slot& slot);
  Slot* SlotOf(SceneId sprite);
  void OnMemberDialog(int select, const std::string& account, const std::string& name);
  void AskToGive(const std::string& account, const std::string& name);

  std::map<int, core::FurnitureSetting> styles_;
  std::optional<std::string> venue_;
  std::vector<Slot> slots_;
  int figureLayer_ = 0;
  bool furnitureShown_ = false;
  bool membersShown_ = false;
};

}  // namespace perlan::client
