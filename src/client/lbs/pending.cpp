/*
 * Gives members of Lbs bodies that neither send a request nor store anything. The requests defined
 * here answer false, which by the class's contract means that nothing went out and nothing
 * changed. The getters report the matching idle state: null, an empty optional, false or 0. A
 * screen that polls them therefore stays in its waiting or empty look and must take null as an
 * ordinary result. The hooks for entering and leaving the game do no work, so no order of calls
 * matters among these functions.
 */
#include "client/lbs/lbs.h"

namespace perlan::client {

void Lbs::Init() {}
void Lbs::OnEnterGame() {}
void Lbs::OnLeaveGame() {}

bool Lbs::DownloadPhoto(int, std::optional<int>) { return false; }
bool Lbs::ViewPhoto(const std::string&, int, std::optional<int>) { return false; }
bool Lbs::UploadPhoto(int) { return false; }
bool Lbs::DeletePhoto(int, std::optional<int>) { return false; }
bool Lbs::AccountProfile(const std::string&) { return false; }
bool Lbs::UpdateProfile(const core::ProfileEdit&) { return false; }
bool Lbs::QueryProfile() { return false; }
bool Lbs::PostPortrait(int) { return false; }
bool Lbs::QueryPortrait(const std::string&) { return false; }
bool Lbs::SearchByAccount(const std::string&) { return false; }
bool Lbs::StartAroundSearch(const Record&) { return false; }
bool Lbs::NextAroundSearch() { return false; }
bool Lbs::EndAroundSearch() { return false; }
bool Lbs::RefreshAroundSearch(const Record&) { return false; }

const std::vector<core::AlbumPhoto>* Lbs::GetAlbumDown() const { return nullptr; }
const std::vector<core::AlbumPhoto>* Lbs::GetViewPhoto() const { return nullptr; }
const std::vector<core::UploadCertificate>* Lbs::GetAlbumUp() const { return nullptr; }
std::optional<int> Lbs::GetAlbumDelete() const { return {}; }
const core::PlayerProfile* Lbs::GetAccountProfile() { return nullptr; }
const core::PlayerProfile* Lbs::GetQueryProfile() const { return nullptr; }
std::optional<int> Lbs::GetPostPortrait() const { return {}; }
std::optional<std::string> Lbs::GetQueryPortrait() const { return {}; }
bool Lbs::IsGettingQueryPortrait() const { return false; }
const std::vector<core::PlayerSearchEntry>* Lbs::GetSearchResult() const { return nullptr; }
void Lbs::ClearSearchResult() {}
// Hands out the member itself, not a copy, so the reference is good only as long as this object
// lives. Untouched, it holds no rows, a count of 0 and bEnd false.
const NearbySearchState& Lbs::GetNextAroundSearch() const { return nearby_; }
bool Lbs::GetNearByFreshStatus() const { return false; }
void Lbs::SetNearByFreshStatus(bool) {}
int Lbs::GetPhotoNum() const { return 0; }

core::WornList Lbs::GetLbsWearingTable(const std::string&) { return {}; }
void Lbs::ResetLocation() {}

}  // namespace perlan::client
