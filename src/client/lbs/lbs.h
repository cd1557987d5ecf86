// Profiles, the photo album, portraits, player search, nearby players and the device location: the requests to the
// game server, each guarded by a 10-second time-out, and the answers that screens poll for.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/value.h"
#include "client/group.h"
#include "client/runtime/handles.h"
#include "client/shared/services.h"
#include "core/avatar/constants.h"
#include "core/player/profile_protocol.h"

namespace perlan::client {

// The nearby players found so far, in arrival order.
struct NearbySearchState {
  std::vector<core::PlayerSearchEntry> tbResult;
  int nNewCount = 0;  // rows of the final page, 0 until it came
  bool bEnd = false;
};

// A request that waits for its answer at most 10 seconds. A repeat while it waits keeps the first arguments.
template <class Args, class Answer>
struct TrackedRequest {
  TimerId nTimer;  // empty once answered
  Args args;
  std::optional<Answer> answer;
};

class Lbs final : public Group, public PortraitQuery {
 public:
  static constexpr int SLOT = 13;
  using Group::Group;

  void Register() override;
  void Init() override;
  void OnEnterGame() override;
  void OnLeaveGame() override;

  // Each answers whether the request went out: false when its rule refused, and then nothing changes. Ranges are
  // album positions from 0, both ends included.
  bool DownloadPhoto(int first, std::optional<int> last = {});
  bool ViewPhoto(const std::string& account, int first, std::optional<int> last = {});
  bool UploadPhoto(int count);
  bool DeletePhoto(int first, std::optional<int> last = {});
  bool AccountProfile(const std::string& account);
  // Only the fields that are given go out.
  bool UpdateProfile(const core::ProfileEdit& profile);
  // The answer brings the profile, and the own one's portrait to the login's records.
  bool QueryProfile();
  bool PostPortrait(int index);
  // Asks for a player's portrait address.
  bool QueryPortrait(const std::string& account) override;
  // Asks for the new role name behind the waiting screen.
  bool Rename(const std::string& name);
  bool SearchByAccount(const std::string& number);
  bool StartAroundSearch(const Record& filter = {});
  bool NextAroundSearch();
  bool EndAroundSearch();
  // End, start and the first page, in one batch.
  bool RefreshAroundSearch(const Record& filter = {});

  // Null while nothing is stored: idle, pending, failed or timed out.
  const std::vector<core::AlbumPhoto>* GetAlbumDown() const;
  const std::vector<core::AlbumPhoto>* GetViewPhoto() const;
  const std::vector<core::UploadCertificate>* GetAlbumUp() const;
  // The certificates are still awaited: false once they came, failed or timed out.
  bool IsGettingAlbumUp() const;
  // The answer's status; KV_HTTP_OK is success.
  std::optional<int> GetAlbumDelete() const;
  // In the starter edition with the outfit drawn for the player asked for.
  const core::PlayerProfile* GetAccountProfile();
  // Only an answer to a request for this account: while two requests wait, both answers land in the one record.
  const core::PlayerProfile* GetAccountProfile(const std::string& account);
  const core::PlayerProfile* GetQueryProfile() const;
  std::optional<int> GetPostPortrait() const;
  // "" for a player without one; nothing while it is awaited, or once it timed out.
  std::optional<std::string> GetQueryPortrait() const override;
  bool IsGettingQueryPortrait() const override;
  // The players found; an empty list when none was. Null while a search is pending or after clearing.
  const std::vector<core::PlayerSearchEntry>* GetSearchResult() const;
  void ClearSearchResult();
  const NearbySearchState& GetNextAroundSearch() const;
  bool GetNearByFreshStatus() const;
  void SetNearByFreshStatus(bool fresh);
  // The photos in the player's album.
  int GetPhotoNum() const;

  // The starter edition's look of another player, drawn once per login.
  core::WornList GetLbsWearingTable(const std::string& account);

  // When the app resumes.
  void ResetLocation();
  void OnResume() override { ResetLocation(); }

 private:
  template <class Args, class Answer>
  using Tracked = std::optional<TrackedRequest<Args, Answer>>;

  template <class Args, class Answer>
  void Track(Tracked<Args, Answer>& record, const Args& args);
  // The record that waits for this answer, or null; a final answer ends its time-out.
  template <class Args, class Answer>
  TrackedRequest<Args, Answer>* Answered(Tracked<Args, Answer>& record, bool final);
  void ShowNetworkError(int status) const;
  void DropTracked();
  void OnLocationRefresh();
  void InitNextSearchInfo();
  bool LocationAllowed() const;

  void OnDownloadPhoto(const core::KvAnswer<std::vector<core::AlbumPhoto>>& answer);
  void OnViewPhoto(const core::KvAnswer<std::vector<core::AlbumPhoto>>& answer);
  void OnUploadPhoto(const core::KvAnswer<std::vector<core::UploadCertificate>>& answer);
  void OnDeletePhoto(const std::optional<int>& status);
  void OnAccountProfile(core::KvAnswer<core::PlayerProfile>&& answer);
  void OnUpdateProfile(const std::optional<int>& status);
  void OnQueryProfile(core::KvAnswer<core::PlayerProfile>&& answer);
  void OnPostPortrait(const std::optional<int>& status);
  void OnQueryPortrait(const core::KvAnswer<std::optional<std::string>>& answer);
  void OnNextSearch(const core::KvAnswer<std::optional<std::vector<core::PlayerSearchEntry>>>& answer);
  void OnSearchByAccount(const core::KvAnswer<std::optional<std::vector<core::PlayerSearchEntry>>>& answer);
  void OnRename(const std::optional<int>& error);

  Tracked<core::AlbumRange, std::vector<core::AlbumPhoto>> albumDown_;
  Tracked<core::AlbumView, std::vector<core::AlbumPhoto>> viewPhoto_;
  Tracked<int, std::vector<core::UploadCertificate>> albumUp_;
  Tracked<core::AlbumRange, int> albumDelete_;
  Tracked<std::string, core::PlayerProfile> accountProfile_;
  // The accounts asked for, in the order their answers come back, and the one the stored answer is for.
  std::vector<std::string> profileQueue_;
  std::optional<std::string> profileOf_;
  Tracked<core::ProfileEdit, bool> updateProfile_;
  Tracked<bool, core::PlayerProfile> queryProfile_;
  Tracked<int, int> postPortrait_;
  Tracked<std::string, std::string> queryPortrait_;

  int photoNum_ = 0;
  NearbySearchState nearby_;
  bool nearbyFresh_ = false;
  std::optional<std::vector<core::PlayerSearchEntry>> searchResult_;
  std::map<std::string, core::WornList> wearing_;
  RefreshId locationRefresh_;
  bool locating_ = false;
};

}  // namespace perlan::client
