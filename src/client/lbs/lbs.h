// Profiles, the photo album and nearby players.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/group.h"

namespace perlan::core {
struct ProfileEdit;
}

namespace perlan::client {

class Lbs final : public Group {
 public:
  using Group::Group;

  void Register() override;

  // Asks for the new role name behind the waiting screen. False when the rule refuses it.
  bool Rename(const std::string& name);
  // The answer brings the profile, and the own one's portrait to the login's records.
  void QueryProfile(const std::string& account);

  void ResetLocation();

  std::vector<int> GetLbsWearingTable(const std::string& account);
  // The photos in the player's album.
  int GetPhotoNum() const;
  void UpdateProfile(const ProfileEdit& profile);

  // Asks for a player's portrait address; the answer is read from the refresh.
  bool QueryPortrait(const std::string& account);
  // "" for a player without one; nothing while it is awaited, or once it timed out.
  std::optional<std::string> GetQueryPortrait() const;

 private:
  void OnRename(const std::optional<int>& error);
};

}  // namespace perlan::client
