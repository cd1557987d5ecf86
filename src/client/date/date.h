// Dates with stars on the client: which scenes are date spots and who receives guests there, the stars' invitation
// lines, the outfits of the love diary, the friend who vouched at a receptionist, and the date actions.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/group.h"
#include "client/scene/settings.h"
#include "core/date/protocol.h"

namespace perlan::core {
struct CompletionReward;
}

namespace perlan::client {

struct FriendEntry;

class Date final : public Group {
 public:
  static constexpr int SLOT = 26;
  using Group::Group;

  void Register() override;
  void Init() override;
  void OnEnterGame() override { HelperInfo.reset(); }
  void OnLeaveGame() override { HelperInfo.reset(); }

  // The receptionist of a date spot's scene, where it has one.
  const NpcRow* GetReceptionist(std::string_view scene) const;
  // Empty for a spot without a scene.
  std::string_view GetSpotScene(int spotId) const;
  // The date spot that this scene is the entrance of.
  std::optional<int> GetSceneSpot(std::string_view scene) const;
  // A line that the star says when invited, by the sexes of the star and the player.
  std::string GetStarDialog(int starId);
  // The friend who vouched for the player at the spot, once one has.
  const core::DateHelper* GetHelperInfo() const { return HelperInfo ? &*HelperInfo : nullptr; }
  // Absent when no date runs or its time is over; 0 without a limit.
  std::optional<Number> GetLeftTime() const;
  // The outfit that the love diary shows a costume in.
  std::optional<std::vector<int>> GetLoveShowCostume(int costumeId) const;

  // The actions. Each gives whether the rule accepted it.
  bool EnterSpot(int spotId);
  // Asks the server whether the friend's rank opens the spot; the answer comes to OnEnterDateSpot.
  bool EnterSpot(int spotId, const std::string& friendAccount);
  void BeginDate(int starId);
  bool DoDate(int popId);
  bool ChatNpc(bool right);
  bool QuickDate();
  void QuitDate();
  // Waits for the server's grade.
  bool EndDate();
  // Lets the player pick a friend of a higher rank than the spot asks, to vouch at that receptionist.
  void PickHelper(int spotId, int receptionistNpcId, int spotRank);

 private:
  void OnEnterDateSpot(const std::optional<core::DateHelper>& helper);
  void OnEndDate(const core::CompletionReward& reward);
  bool OnHelperPicked(int spotId, int receptionistNpcId, int spotRank, const FriendEntry& helper);
  void ReadLoveCostumes();

  std::map<std::string, NpcRow, std::less<>> receptionists_;
  std::map<int, std::string> spotScenes_;
  std::map<std::string, int, std::less<>> sceneSpots_;
  // By the star's sex, then the player's.
  std::array<std::array<std::vector<std::string>, 2>, 2> starDialogs_;
  std::map<int, std::vector<int>> loveCostumes_;

  std::optional<core::DateHelper> HelperInfo;
};

}  // namespace perlan::client
