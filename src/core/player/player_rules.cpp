/*
 * Ties the player's actions and the server's messages to the rules that carry them out. Accept
 * takes a name for which no handler is given here; Add binds one, either a method of Me directly
 * or a method of this class that unpacks, reorders or checks the arguments first. Requests to the
 * server run in two halves: an action calls a method of Me such as RequireRename, and the server's
 * later message calls its counterpart, such as DoneRename.
 */
#include "core/player/player_rules.h"

#include "core/avatar/avatar.h"
#include "core/player/session.h"
#include "core/player/zone_status.h"
#include "core/rules.h"

namespace perlan::core {

void PlayerRules::Register(Sync& sync) {
  // The rows and the lambda below copy this pointer, so they outlast the local variable, but the
  // Me object must stay in place for as long as the rows are used.
  Me* me = &core().Get<Me>();
  sync.Accept(message::LOGIN);
  sync.Accept(message::REGISTER);
  sync.Accept(message::LOGOUT);
  sync.Accept(message::SYNC_SERVER_TIME);
  sync.Add(action::RECOVER_ENERGY, me, &Me::RecoverEnergy);
  sync.Add(action::RECOVER_SEARCH, me, &Me::RecoverSearch);
  sync.Add(action::SEARCH_OBJ, me, &Me::SearchObj);
  sync.Add(action::CHANGE_WEARING, this, &PlayerRules::c2sChangeWearing);
  sync.Add(action::PICK_REWARD, this, &PlayerRules::c2sPickReward);
  sync.Add(action::PICK_ALL_REWARDS, me, &Me::PickAllRewards);
  sync.Add(action::PICK_ASYNC_DROP, this, &PlayerRules::c2sPickAsyncDrop);
  sync.Add(action::RENAME, this, &PlayerRules::c2sRename);
  sync.Add(action::GOTO_SCENE, me, &Me::GotoScene);
  sync.Add(action::BUY_SCENE, this, &PlayerRules::c2sBuyScene);
  sync.Add(action::LEVELUP_REWARD, me, &Me::LevelupReward);
  sync.Add(action::SET_CONFIG, this, &PlayerRules::c2sSetConfig);
  sync.Add(action::WEAR_PHOTO_FRAME, me, &Me::WearPhotoFrame);
  sync.Add(action::BUY_PHOTO_FRAME, this, &PlayerRules::c2sBuyPhotoFrame);
  sync.Add(action::SYNC_PHOTO_FRAME, this, &PlayerRules::c2sSyncPhotoFrame);
  sync.Add(action::EXTEND_ALBUM, this, &PlayerRules::c2sExtendAlbum);
  sync.Add(action::SET_NIXA_AUDIT, this, &PlayerRules::c2sSetNixaAudit);
  sync.Accept(action::DELETE_ACCOUNT);

  // The last argument stands in for the handler when the answer cannot be read: the rename then
  // ends as failed, just as with an error code.
  sync.Add(message::RENAME, this, &PlayerRules::s2cRename, [me] { me->DoneRename(true); });
  sync.Add(message::SYSTEM_REWARD, this, &PlayerRules::s2cSystemReward);
  sync.Add(message::CHECK_AUDITOR, this, &PlayerRules::s2cCheckAuditor);
  sync.Accept(message::SERVER_STATUS);

  RegisterRequests(sync);
  RegisterChat(sync);
}

// START_SEARCH, END_SEARCH and POST_LOCATION have no answer among the messages. A request that
// does wait needs its row below as well, or no answer would end the wait.
void PlayerRules::RegisterRequests(Sync& sync) {
  Me* me = &core().Get<Me>();
  sync.Add(action::DOWNLOAD_PHOTO, me, &Me::RequireAlbumDown);
  sync.Add(action::UPLOAD_PHOTO, me, &Me::RequireAlbumUp);
  sync.Add(action::DELETE_PHOTO, me, &Me::RequireAlbumDelete);
  sync.Add(action::VIEW_PHOTO, this, &PlayerRules::c2sViewPhoto);
  sync.Accept(action::ACCOUNT_PROFILE);
  sync.Add(action::UPDATE_PROFILE, me, &Me::RequireUpdateProfile);
  sync.Add(action::QUERY_PROFILE, me, &Me::RequireQueryProfile);
  sync.Add(action::POST_PORTRAIT, me, &Me::RequirePostPortrait);
  sync.Add(action::QUERY_PORTRAIT, me, &Me::RequireQueryPortrait);
  sync.Add(action::POST_LOCATION, me, &Me::SetLocation);
  sync.Add(action::START_SEARCH, me, &Me::RequireStartSearch);
  sync.Add(action::NEXT_SEARCH, me, &Me::RequireNextSearch);
  sync.Add(action::END_SEARCH, me, &Me::RequireEndSearch);
  sync.Add(action::SEARCH_BY_ACCOUNT, me, &Me::RequireSearchByAccount);
  sync.Add(action::QUERY_LADDER, this, &PlayerRules::c2sQueryLadder);

  // Each of these answers only ends its request's wait, readable or not.
  const auto addAnswer = [&](auto message, bool (MeRequests::*done)()) {
    // The same method is the handler and, bound to me, the fallback. It takes no parameters, so
    // nothing of the answer's content reaches it.
    sync.Add(message, me, done, std::bind_front(done, me));
  };
  addAnswer(message::DOWNLOAD_PHOTO, &Me::DoneAlbumDown);
  addAnswer(message::UPLOAD_PHOTO, &Me::DoneAlbumUp);
  addAnswer(message::DELETE_PHOTO, &Me::DoneAlbumDelete);
  addAnswer(message::UPDATE_PROFILE, &Me::DoneUpdateProfile);
  addAnswer(message::QUERY_PROFILE, &Me::DoneQueryProfile);
  addAnswer(message::POST_PORTRAIT, &Me::DonePostPortrait);
  addAnswer(message::QUERY_PORTRAIT, &Me::DoneQueryPortrait);
  addAnswer(message::NEXT_SEARCH, &Me::DoneNextSearch);
  addAnswer(message::SEARCH_BY_ACCOUNT, &Me::DoneSearchByAccount);
  addAnswer(message::QUERY_LADDER, &Me::QueryLadderDone);
  sync.Accept(message::VIEW_PHOTO);
  sync.Accept(message::ACCOUNT_PROFILE);
}

// CanWear comes first, so a refused list never gets to SetWearing.
bool PlayerRules::c2sChangeWearing(const std::vector<int>& costumes) {
  return core().Get<Avatar>().CanWear(costumes) && core().Get<Me>().SetWearing(costumes);
}

// A rule gets the time before its payload, while the methods of Me take it last.
bool PlayerRules::c2sPickReward(TimeStamp now, const DropRecord& drop) {
  return core().Get<Me>().PickReward(drop, now);
}

bool PlayerRules::c2sPickAsyncDrop(const AsyncDropPick& pick) {
  return core().Get<Me>().PickAsyncDrop(pick.id, pick.name);
}

// Only the first half of a rename: s2cRename, or the fallback in Register, brings the outcome.
bool PlayerRules::c2sRename(TimeStamp now, const std::string& name) {
  return core().Get<Me>().RequireRename(name, now);
}

// Any code is a failure, even 0, since only its presence is tested: no value gives
// DoneRename(false), and 0 or 7 gives DoneRename(true).
bool PlayerRules::s2cRename(std::optional<int> error) { return core().Get<Me>().DoneRename(error.has_value()); }

bool PlayerRules::c2sSetConfig(const ConfigChange& change) {
  // Tests whether a setting was sent, not whether it is on, so an explicit false counts as a
  // change.
  if (!change.disable_add_frd && !change.disable_location) return false;
  PlayerConfig& config = player().tbConfig;
  // A setting that was not sent keeps its value: with only disable_location = true,
  // bDisableAddFriend stays as it was.
  config.bDisableAddFriend = change.disable_add_frd.value_or(config.bDisableAddFriend);
  config.bDisableLocation = change.disable_location.value_or(config.bDisableLocation);
  core().Get<Me>().SetUpdatePublic();
  return true;
}

// Only the range goes on to Me; the account, though the protocol requires it, is not used here.
bool PlayerRules::c2sViewPhoto(const AlbumView& view) { return core().Get<Me>().RequireViewPhoto(view.range); }

bool PlayerRules::c2sQueryLadder(TimeStamp now, LadderId ladder) { return core().Get<Me>().QueryLadder(ladder, now); }

}  // namespace perlan::core
