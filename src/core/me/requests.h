// Requests that only the server can answer. At most one of each kind is under way: a request is refused until the
// answer to the last one has come, and only the next login frees one whose answer was lost.
#pragma once

#include "core/group.h"
#include "core/player/attributes.h"

namespace perlan::core {

struct ProfileEdit;
struct RequestState;

// The first and the last slot, which count from 0.
using AlbumRange = std::array<int, 2>;

class MeRequests : public Rules<MeRequests, CorePart> {
 public:
  using Rules::Rules;

  bool RequireAlbumDown(const AlbumRange& range);
  bool DoneAlbumDown();
  bool RequireAlbumUp(int count);
  bool DoneAlbumUp();
  bool RequireAlbumDelete(const AlbumRange& range);
  bool DoneAlbumDelete();
  bool RequireViewPhoto(const AlbumRange& range) const;

  bool RequireUpdateProfile(const ProfileEdit& profile);
  bool DoneUpdateProfile();
  bool RequireQueryProfile();
  bool DoneQueryProfile();
  bool RequirePostPortrait(int slot);
  bool DonePostPortrait();
  bool RequireQueryPortrait();
  bool DoneQueryPortrait();

  bool SetLocation(TimeStamp now, const GeoLocation& location);
  // A nearby search stays open, page after page, until it is ended.
  bool RequireStartSearch();
  bool RequireNextSearch();
  bool DoneNextSearch();
  bool RequireEndSearch();
  bool RequireSearchByAccount(TimeStamp now);
  bool DoneSearchByAccount();

  bool QueryLadder(LadderId ladder, TimeStamp now);
  bool QueryLadderDone();

  bool RequireInviteFriend();
  void DoneInviteFriend();
  bool RequireQueryInviteFriend();
  void DoneQueryInviteFriend();

  bool RequireRecharge();
  bool RequireRechargeDone();

 private:
  RequestState& state();
};

}  // namespace perlan::core
