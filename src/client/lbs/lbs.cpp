/*
 * Carries the requests for albums, profiles, portraits, names and player searches to the server,
 * and reports the device's position. Most request methods post an action and, once it is accepted,
 * keep a record of its arguments under a time-out; the matching handler stores the answer in that
 * record, or posts the same request again when the server is busy. Screens poll the getters for
 * the result. The searches and the renaming keep no such record. Entering and leaving the game
 * drop all records with their timers.
 */
#include "client/lbs/lbs.h"

#include "client/chat/chat.h"
#include "client/game.h"
#include "client/lbs/ui/screens.h"
#include "client/login/login.h"
#include "client/npc/npc.h"
#include "client/player/player.h"
#include "client/player/windows.h"
#include "client/runtime/client.h"
#include "client/runtime/protocol.h"
#include "client/runtime/timer.h"
#include "client/sdk/sdk.h"
#include "client/ui/ui.h"
#include "core/me/me.h"
#include "core/player/player.h"
#include "core/player/protocol.h"
#include "core/relation/record.h"
#include "core/view.h"
#include "host/http.h"
#include "host/phone.h"

namespace perlan::client {
namespace {

// A request that its answer has not reached by then is given up.
constexpr Number REQUEST_TIMEOUT = 10;

// An answer holds either its data or a status number. Only KV_HTTP_CONTINUE counts as busy; any
// other number is final.
bool IsBusy(const auto& answer) {
  const int* status = std::get_if<int>(&answer);
  return status && *status == core::KV_HTTP_CONTINUE;
}

// The server's words pass the word filter before anyone sees them.
void Mask(const Chat& chat, core::PlayerProfile& profile) {
  profile.address = chat.FilterText(profile.address);
  profile.signature = chat.FilterText(profile.signature);
}

}  // namespace

void Lbs::Register() {
  game.Get<Ui>().shared.portraits = this;
  // The starter edition lacks the pictures of most costumes.
  game.Get<Npc>().SetNeighborLook([this](const core::EncounterEntry& entry) {
    // In that edition the outfit is drawn at random per account by GetLbsWearingTable, so the same
    // neighbor keeps one look through the login.
    return game.Get<Client>().IsStarterEdition() ? GetLbsWearingTable(entry.sAccount) : entry.tbWearing;
  });
  game.Get<Protocol>().Add(core::message::DOWNLOAD_PHOTO, this, &Lbs::OnDownloadPhoto);
  game.Get<Protocol>().Add(core::message::VIEW_PHOTO, this, &Lbs::OnViewPhoto);
  game.Get<Protocol>().Add(core::message::UPLOAD_PHOTO, this, &Lbs::OnUploadPhoto);
  game.Get<Protocol>().Add(core::message::DELETE_PHOTO, this, &Lbs::OnDeletePhoto);
  game.Get<Protocol>().Add(core::message::ACCOUNT_PROFILE, this, &Lbs::OnAccountProfile);
  game.Get<Protocol>().Add(core::message::UPDATE_PROFILE, this, &Lbs::OnUpdateProfile);
  game.Get<Protocol>().Add(core::message::QUERY_PROFILE, this, &Lbs::OnQueryProfile);
  game.Get<Protocol>().Add(core::message::POST_PORTRAIT, this, &Lbs::OnPostPortrait);
  game.Get<Protocol>().Add(core::message::QUERY_PORTRAIT, this, &Lbs::OnQueryPortrait);
  game.Get<Protocol>().Add(core::message::NEXT_SEARCH, this, &Lbs::OnNextSearch);
  game.Get<Protocol>().Add(core::message::SEARCH_BY_ACCOUNT, this, &Lbs::OnSearchByAccount);
  game.Get<Protocol>().Add(core::message::RENAME, this, &Lbs::OnRename);
  RegisterLbsScreens(game.Get<Ui>());
}

void Lbs::Init() {
  photoNum_ = 0;
  wearing_.clear();
}

void Lbs::OnEnterGame() {
  // Requests of the login before must not fill records of this one, so their timers and records go
  // first.
  DropTracked();
  wearing_.clear();
  InitNextSearchInfo();
  photoNum_ = 0;
  if (LocationAllowed()) game.host.phone.StartLocation();
  // Taking back the old registration first keeps a second entry without a leave in between from
  // running OnLocationRefresh twice.
  game.Get<Client>().UnregisterRefresh(locationRefresh_);
  locationRefresh_ = game.Get<Client>().RegisterRefresh([this] { OnLocationRefresh(); });
}

void Lbs::OnLeaveGame() {
  DropTracked();
  photoNum_ = 0;
  game.host.phone.StopLocation();
  game.Get<Client>().UnregisterRefresh(locationRefresh_);
}

// A repeat while the first waits keeps the first's arguments and only starts the time-out again.
template <class Args, class Answer>
void Lbs::Track(Tracked<Args, Answer>& record, const Args& args) {
  // A non-zero nTimer marks a request still waiting. Without one the record is built anew, and the
  // answer it held is gone until the next arrives.
  if (record && record->nTimer) return game.Get<Timer>().ResetTimer(record->nTimer);
  record.emplace();
  record->args = args;
  // The time-out empties the record, so an answer that comes later finds none and is ignored. The
  // callback refers to the member itself, so whoever drops a record early must end its timer too,
  // or it would wipe the next request.
  record->nTimer = game.Get<Timer>().SetTimer(REQUEST_TIMEOUT, [&record] { record.reset(); });
}

// Null when nothing is on record, as after a time-out or a change of login, and the handler then
// ignores the answer. A final answer ends the timer; a busy one leaves it running, so that Track
// finds the request still waiting when it is sent again.
template <class Args, class Answer>
TrackedRequest<Args, Answer>* Lbs::Answered(Tracked<Args, Answer>& record, bool final) {
  if (!record) return nullptr;
  if (final) game.Get<Timer>().EndTimer(record->nTimer);
  return &*record;
}

// Ends each timer before its record goes. The queue of asked accounts and the owner of the held
// profile belong to the same requests and are cleared with them.
void Lbs::DropTracked() {
  const auto drop = [this](auto& record) {
    if (record) game.Get<Timer>().EndTimer(record->nTimer);
    record.reset();
  };
  drop(albumDown_);
  drop(viewPhoto_);
  drop(albumUp_);
  drop(albumDelete_);
  drop(accountProfile_);
  drop(updateProfile_);
  drop(queryProfile_);
  drop(postPortrait_);
  drop(queryPortrait_);
  profileQueue_.clear();
  profileOf_.reset();
}

void Lbs::ShowNetworkError(int status) const {
  game.Get<Ui>().Notice("网络错误", Text("网络错误，请稍后重试。错误码：", status));
}

bool Lbs::DownloadPhoto(int first, std::optional<int> last) {
  // Without a last photo the range is the first alone, so 3 becomes 3 to 3.
  const core::AlbumRange range{first, last.value_or(first)};
  // Tracking follows acceptance, here and in the other requests: a refusal returns false and
  // leaves an earlier record with its answer untouched.
  if (!game.Get<Client>().PostSync(core::action::DOWNLOAD_PHOTO, range, Send::Now)) return false;
  Track(albumDown_, range);
  return true;
}

bool Lbs::ViewPhoto(const std::string& account, int first, std::optional<int> last) {
  const core::AlbumView view{.account = account, .range = {first, last.value_or(first)}};
  if (!game.Get<Client>().PostSync(core::action::VIEW_PHOTO, view, Send::Now)) return false;
  Track(viewPhoto_, view);
  return true;
}

bool Lbs::UploadPhoto(int count) {
  if (!game.Get<Client>().PostSync(core::action::UPLOAD_PHOTO, count, Send::Now)) return false;
  Track(albumUp_, count);
  return true;
}

bool Lbs::DeletePhoto(int first, std::optional<int> last) {
  const core::AlbumRange range{first, last.value_or(first)};
  if (!game.Get<Client>().PostSync(core::action::DELETE_PHOTO, range, Send::Now)) return false;
  Track(albumDelete_, range);
  return true;
}

bool Lbs::AccountProfile(const std::string& account) {
  if (!game.Get<Client>().PostSync(core::action::ACCOUNT_PROFILE, account, Send::Now)) return false;
  Track(accountProfile_, account);
  // Each request sent adds its account, even when Track keeps the arguments of the first. Asking
  // for A and then B leaves A in the record but A, B in the queue, from which OnAccountProfile
  // tells whose profile arrived.
  profileQueue_.push_back(account);
  return true;
}

bool Lbs::UpdateProfile(const core::ProfileEdit& profile) {
  if (!game.Get<Client>().PostSync(core::action::UPDATE_PROFILE, profile, Send::Now)) return false;
  Track(updateProfile_, profile);
  return true;
}

bool Lbs::QueryProfile() {
  if (!game.Get<Client>().PostSync(core::action::QUERY_PROFILE, Send::Now)) return false;
  // This request has no arguments, so a plain true fills their place in the record.
  Track(queryProfile_, true);
  return true;
}

bool Lbs::PostPortrait(int index) {
  if (!game.Get<Client>().PostSync(core::action::POST_PORTRAIT, index, Send::Now)) return false;
  Track(postPortrait_, index);
  return true;
}

bool Lbs::QueryPortrait(const std::string& account) {
  if (!game.Get<Client>().PostSync(core::action::QUERY_PORTRAIT, account, Send::Now)) return false;
  Track(queryPortrait_, account);
  return true;
}

bool Lbs::Rename(const std::string& name) {
  if (!game.Get<Client>().PostSync(core::action::RENAME, name, Send::Now)) return false;
  // There is no record and no time-out here; the waiting display stays until OnRename closes it.
  game.Get<Ui>().ShowWaiting();
  return true;
}

bool Lbs::SearchByAccount(const std::string& number) {
  if (!game.Get<Client>().PostSync(core::action::SEARCH_BY_ACCOUNT, number, Send::Now)) return false;
  // Dropped only once the new search is accepted, so GetSearchResult is null until its answer and
  // a refused search keeps the old result.
  searchResult_.reset();
  return true;
}

bool Lbs::StartAroundSearch(const Record& filter) {
  if (!game.Get<Client>().PostSync(core::action::START_SEARCH, filter, Send::Now)) return false;
  // The rows gathered so far belong to the old filter and must go before pages of the new search
  // are appended.
  InitNextSearchInfo();
  return true;
}

void Lbs::InitNextSearchInfo() {
  nearby_ = {};
  nearbyFresh_ = false;
}

bool Lbs::NextAroundSearch() { return bool(game.Get<Client>().PostSync(core::action::NEXT_SEARCH, Send::Now)); }

bool Lbs::EndAroundSearch() {
  if (!game.Get<Client>().PostSync(core::action::END_SEARCH, Send::Now)) return false;
  InitNextSearchInfo();
  return true;
}

// Ends the running search, starts one with the new filter and asks for its first page. A refusal
// at any step returns false, but the gathered rows are dropped only after both the end and the
// start were accepted.
bool Lbs::RefreshAroundSearch(const Record& filter) {
  if (!game.Get<Client>().PostSync(core::action::END_SEARCH)) return false;
  if (!game.Get<Client>().PostSync(core::action::START_SEARCH, filter)) return false;
  InitNextSearchInfo();
  return NextAroundSearch();
}

void Lbs::OnDownloadPhoto(const core::KvAnswer<std::vector<core::AlbumPhoto>>& answer) {
  auto* record = Answered(albumDown_, !IsBusy(answer));
  if (!record) return;
  if (const auto* photos = std::get_if<std::vector<core::AlbumPhoto>>(&answer)) {
    record->answer = *photos;
    // The count follows the downloaded list, so uploads and deletions do not change it until the
    // next download.
    photoNum_ = Count(*photos);
    return;
  }
  const int status = std::get<int>(answer);
  if (status == core::KV_HTTP_CONTINUE) {
    DownloadPhoto(record->args[0], record->args[1]);
  } else if (status == core::KV_HTTP_NOT_FOUND) {
    // Not found means an album without photos. It is stored as an empty list, so that GetAlbumDown
    // returns a list and not the null of a request still waiting.
    record->answer.emplace();
    photoNum_ = 0;
  } else {
    // The record stays without an answer and its timer has ended, so the getter keeps returning
    // null until a new request is made.
    ShowNetworkError(status);
  }
}

void Lbs::OnViewPhoto(const core::KvAnswer<std::vector<core::AlbumPhoto>>& answer) {
  auto* record = Answered(viewPhoto_, !IsBusy(answer));
  if (!record) return;
  if (const auto* photos = std::get_if<std::vector<core::AlbumPhoto>>(&answer)) {
    record->answer = *photos;
    return;
  }
  const int status = std::get<int>(answer);
  if (status == core::KV_HTTP_CONTINUE) {
    const core::AlbumView view = record->args;
    ViewPhoto(view.account, view.range[0], view.range[1]);
  } else if (status == core::KV_HTTP_NOT_FOUND) {
    // As with the own album, nothing found is an answer: an empty list, with no error shown.
    record->answer.emplace();
  } else {
    ShowNetworkError(status);
  }
}

void Lbs::OnUploadPhoto(const core::KvAnswer<std::vector<core::UploadCertificate>>& answer) {
  auto* record = Answered(albumUp_, !IsBusy(answer));
  if (!record) return;
  if (const auto* certificates = std::get_if<std::vector<core::UploadCertificate>>(&answer)) {
    record->answer = *certificates;
    return;
  }
  const int status = std::get<int>(answer);
  if (status == core::KV_HTTP_CONTINUE) return void(UploadPhoto(record->args));
  ShowNetworkError(status);
}

void Lbs::OnDeletePhoto(const std::optional<int>& status) {
  // No status at all means success and is stored as KV_HTTP_OK. GetAlbumDelete is therefore empty
  // until a final answer, and a failure reaches the caller as its code, without a notice here.
  const int answer = status.value_or(core::KV_HTTP_OK);
  auto* record = Answered(albumDelete_, answer != core::KV_HTTP_CONTINUE);
  if (!record) return;
  if (answer == core::KV_HTTP_CONTINUE) return void(DeletePhoto(record->args[0], record->args[1]));
  record->answer = answer;
}

void Lbs::OnAccountProfile(core::KvAnswer<core::PlayerProfile>&& answer) {
  std::optional<std::string> answeredFor;
  // Taken off before the record is checked, because a late or unwanted answer uses up its place as
  // well. Otherwise the next answer would be credited to the wrong account.
  if (!profileQueue_.empty()) {
    answeredFor = profileQueue_.front();
    profileQueue_.erase(profileQueue_.begin());
  }
  auto* record = Answered(accountProfile_, !IsBusy(answer));
  if (!record) return;
  if (auto* profile = std::get_if<core::PlayerProfile>(&answer)) {
    // Filtered before it is stored, so the getters hand out only masked words.
    Mask(game.Get<Chat>(), *profile);
    record->answer = *profile;
    // Set together with the answer, so that the account always matches the profile held.
    profileOf_ = answeredFor;
    return;
  }
  const int status = std::get<int>(answer);
  // The repeat goes to the end of the queue as a new entry, since the busy answer has already used
  // up the first.
  if (status == core::KV_HTTP_CONTINUE) return void(AccountProfile(record->args));
  ShowNetworkError(status);
}

void Lbs::OnUpdateProfile(const std::optional<int>& status) {
  const bool busy = status == core::KV_HTTP_CONTINUE;
  auto* record = Answered(updateProfile_, !busy);
  // Only the busy case needs the record; any other status just ends the timer, and no answer is
  // kept.
  if (record && busy) UpdateProfile(record->args);
}

void Lbs::OnQueryProfile(core::KvAnswer<core::PlayerProfile>&& answer) {
  auto* record = Answered(queryProfile_, !IsBusy(answer));
  if (!record) return;
  if (auto* profile = std::get_if<core::PlayerProfile>(&answer)) {
    Mask(game.Get<Chat>(), *profile);
    record->answer = *profile;
    // A new portrait address is passed on to the login and the SDK, which keep user info of their
    // own; a profile without one leaves them unchanged.
    if (profile->portrait) {
      const std::string portrait = *profile->portrait;
      game.Get<Login>().UpdateUserInfo(portrait);
      game.Get<Sdk>().UpdateUserInfo(portrait);
    }
    return;
  }
  const int status = std::get<int>(answer);
  if (status == core::KV_HTTP_CONTINUE) return void(QueryProfile());
  ShowNetworkError(status);
}

void Lbs::OnPostPortrait(const std::optional<int>& status) {
  const int answer = status.value_or(core::KV_HTTP_OK);
  auto* record = Answered(postPortrait_, answer != core::KV_HTTP_CONTINUE);
  if (!record) return;
  if (answer == core::KV_HTTP_CONTINUE) return void(PostPortrait(record->args));
  record->answer = answer;
}

// A number other than "busy" says nothing of a portrait, and counts as none.
void Lbs::OnQueryPortrait(const core::KvAnswer<std::optional<std::string>>& answer) {
  auto* record = Answered(queryPortrait_, !IsBusy(answer));
  if (!record) return;
  if (IsBusy(answer)) return void(QueryPortrait(record->args));
  const auto* address = std::get_if<std::optional<std::string>>(&answer);
  // An answer is stored even when the server names no portrait, so IsGettingQueryPortrait turns
  // false and a waiting loader can go on.
  record->answer = address && *address ? **address : "";
}

void Lbs::OnNextSearch(const core::KvAnswer<std::optional<std::vector<core::PlayerSearchEntry>>>& answer) {
  const auto* page = std::get_if<std::optional<std::vector<core::PlayerSearchEntry>>>(&answer);
  if (!page || !*page) return;
  std::vector<core::PlayerSearchEntry> rows = **page;
  // The last page ends with a row that has no account, which is a marker and not a player. Of 5
  // rows with such a last one, 4 are appended, nNewCount becomes 4 and bEnd is set; the marker
  // alone adds nobody and gives 0.
  const bool final = !rows.empty() && !rows.back().account;
  if (final) rows.pop_back();
  Append(nearby_.tbResult, rows);
  if (final) {
    nearby_.nNewCount = Count(rows);
    nearby_.bEnd = true;
  }
  // Raised for each page that arrives, also one without players, so that the screen learns of the
  // end. A status number returns earlier and leaves everything as it was.
  nearbyFresh_ = true;
}

// Anything but a list means that nobody was found.
void Lbs::OnSearchByAccount(const core::KvAnswer<std::optional<std::vector<core::PlayerSearchEntry>>>& answer) {
  const auto* found = std::get_if<std::optional<std::vector<core::PlayerSearchEntry>>>(&answer);
  searchResult_ = found && *found ? **found : std::vector<core::PlayerSearchEntry>{};
}

// The rule has settled the payment already.
void Lbs::OnRename(const std::optional<int>& error) {
  // Closed first, so that the waiting display goes on success and on error alike.
  game.Get<Ui>().CloseWaiting();
  if (!error) {
    // The name window is closed from the box's callback, so it stays behind the message until the
    // player answers; an error does not close it.
    return game.Get<Ui>().MsgBox("修改角色名", "修改角色名成功", {.bNoSfx = true, .fnCallback = [this](int) {
                                                                    game.Get<Ui>().CloseWindow(UI_CHANGE_NAME);
                                                                  }});
  }
  if (*error == host::KV_HTTP_NOT_ACCEPTABLE)
    return game.Get<Ui>().Notice("修改角色名", "您请求的角色名中含有非法字词！");
  ShowNetworkError(*error);
}

// Null while the request waits, after its time-out and after a network error; an empty list is a
// real answer.
const std::vector<core::AlbumPhoto>* Lbs::GetAlbumDown() const {
  return albumDown_ && albumDown_->answer ? &*albumDown_->answer : nullptr;
}

const std::vector<core::AlbumPhoto>* Lbs::GetViewPhoto() const {
  return viewPhoto_ && viewPhoto_->answer ? &*viewPhoto_->answer : nullptr;
}

const std::vector<core::UploadCertificate>* Lbs::GetAlbumUp() const {
  return albumUp_ && albumUp_->answer ? &*albumUp_->answer : nullptr;
}

// Goes by the timer and not by the answer, so it also turns false after an error that left no
// certificates.
bool Lbs::IsGettingAlbumUp() const { return albumUp_ && albumUp_->nTimer; }

std::optional<int> Lbs::GetAlbumDelete() const { return albumDelete_ ? albumDelete_->answer : std::nullopt; }

// In the starter edition this writes the drawn outfit into the stored profile, which is why it is
// not const. The outfit is remembered, so repeated calls show the same look.
const core::PlayerProfile* Lbs::GetAccountProfile() {
  if (!accountProfile_ || !accountProfile_->answer) return nullptr;
  if (game.Get<Client>().IsStarterEdition())
    accountProfile_->answer->wearing = GetLbsWearingTable(accountProfile_->args);
  return &*accountProfile_->answer;
}

// Null when the profile held is of another account, so a screen that asked for one player cannot
// show the one before.
const core::PlayerProfile* Lbs::GetAccountProfile(const std::string& account) {
  return profileOf_ == account ? GetAccountProfile() : nullptr;
}

const core::PlayerProfile* Lbs::GetQueryProfile() const {
  return queryProfile_ && queryProfile_->answer ? &*queryProfile_->answer : nullptr;
}

std::optional<int> Lbs::GetPostPortrait() const { return postPortrait_ ? postPortrait_->answer : std::nullopt; }

std::optional<std::string> Lbs::GetQueryPortrait() const {
  return queryPortrait_ ? queryPortrait_->answer : std::nullopt;
}

bool Lbs::IsGettingQueryPortrait() const { return queryPortrait_ && !queryPortrait_->answer; }

const std::vector<core::PlayerSearchEntry>* Lbs::GetSearchResult() const {
  return searchResult_ ? &*searchResult_ : nullptr;
}

void Lbs::ClearSearchResult() { searchResult_.reset(); }

const NearbySearchState& Lbs::GetNextAroundSearch() const { return nearby_; }
bool Lbs::GetNearByFreshStatus() const { return nearbyFresh_; }
// OnNextSearch raises the flag; the reader lowers it here once it has taken the new rows, and a
// new search lowers it too.
void Lbs::SetNearByFreshStatus(bool fresh) { nearbyFresh_ = fresh; }
int Lbs::GetPhotoNum() const { return photoNum_; }

// One look per player and login, drawn from the starting outfits and appearances.
core::WornList Lbs::GetLbsWearingTable(const std::string& account) {
  // The first draw is kept until the next login, or the figure would change clothes at each call.
  if (const core::WornList* known = Find(wearing_, account)) return *known;
  core::WornList worn;
  for (const auto* rows : {&core.Get<core::Player>().GetInitCostume(), &core.Get<core::Player>().GetInitAppearance()}) {
    // The draw counts from 1, so one is taken off for the index: 5 rows give 0 to 4. An empty
    // table has nothing to draw from and is skipped.
    if (!rows->empty()) Append(worn, (*rows)[game.random.Random(Count(*rows)) - 1]);
  }
  return wearing_[account] = worn;
}

bool Lbs::LocationAllowed() const { return !core.Get<core::Me>().GetPlayerConfig().bDisableLocation; }

void Lbs::ResetLocation() {
  // Positioning stops after a position was posted, so this starts it again, but only in the game
  // and when the player's settings allow it.
  if (LocationAllowed() && game.Get<Player>().IsInGame()) game.host.phone.StartLocation();
}

// Positioning stops once a position was taken, to save power; a refused one waits for the next update.
void Lbs::OnLocationRefresh() {
  if (!LocationAllowed()) return;
  const std::optional<host::DevicePosition> position = game.host.phone.GetLocation();
  // A position not marked as updated is not posted; positioning goes on and the next refresh looks
  // again.
  if (!position || !position->updated) return;
  const core::GeoLocation location{position->longitude, position->latitude};
  if (game.Get<Client>().PostSync(core::action::POST_LOCATION, location, Send::Now)) game.host.phone.StopLocation();
}

}  // namespace perlan::client
