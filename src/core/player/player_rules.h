// The rules of the player's own actions, and of the server's notices about the player.
#pragma once

#include "core/group.h"
#include "core/player/chat_protocol.h"
#include "core/player/profile_protocol.h"
#include "core/player/protocol.h"

namespace perlan::core {

// A rule that is no more than one operation of Me has that operation as its row.
class PlayerRules final : public Rules<PlayerRules, CorePart> {
 public:
  using Rules::Rules;

  void Register(Sync& sync);

 private:
  void RegisterRequests(Sync& sync);
  void RegisterChat(Sync& sync);

  bool c2sChangeWearing(const std::vector<int>& costumes);
  bool c2sPickReward(TimeStamp now, const DropRecord& drop);
  bool c2sPickAsyncDrop(const AsyncDropPick& pick);
  bool c2sRename(TimeStamp now, const std::string& name);
  bool s2cRename(std::optional<int> error);
  bool c2sSetConfig(const ConfigChange& change);
  bool c2sViewPhoto(const AlbumView& view);
  bool c2sQueryLadder(TimeStamp now, LadderId ladder);

  bool c2sBuyPhotoFrame(TimeStamp now, int frameId);
  bool c2sSyncPhotoFrame();
  bool c2sExtendAlbum(TimeStamp now);
  bool c2sBuyScene(TimeStamp now, const SceneOrder& order);
  bool c2sSetNixaAudit(TimeStamp now);
  AsyncDropId s2cSystemReward(const SystemReward& reward);
  AsyncDropId s2cCheckAuditor(const Value& verdict);
  void GrantSystemReward(const SystemReward& reward);

  bool c2sReadMsg(const std::vector<int>& positions);
  bool c2sSendChat(const PrivateChat& chat);
  bool c2sSendChannelMsg(TimeStamp now, const ChannelPost& post);
  bool s2cSendChannelMsg(const ChannelPush& reply);
  std::optional<AsyncDropId> s2cSyncChannelMsg(const ChannelFeedItem& item);
  bool s2cGetSilence(const std::optional<Silence>& silence);
};

}  // namespace perlan::core
