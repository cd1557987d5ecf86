// Red envelopes and fixed-time welfare on the client: the envelope lists of the public and the academy channel and the
// player's own list, kept current from chat pushes and grab answers; the send, grab and list requests with their
// boxes; the red dot; and the welfare pop-up or its marquee announcement.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "client/group.h"
#include "client/shared/portrait_loader.h"
#include "core/red_envelope/protocol.h"

namespace perlan::client {

// An envelope as the caches hold it: one object may stand in a channel list and in the own list, and a newer form of
// the envelope is written into that object, so a screen that holds it draws the newer form.
struct CachedEnvelope {
  core::RedEnvelopeRecord record;
  std::optional<core::RedEnvelopeSetting> setting;  // its content row; a system envelope's own content
};
using EnvelopePtr = std::shared_ptr<CachedEnvelope>;
using EnvelopeList = std::vector<EnvelopePtr>;

// The content kinds, and what each is called and shown as.
enum class EnvelopeKind { Money1, Energy, Money2 };
EnvelopeKind KindOf(const core::RedEnvelopeSetting& content);
const char* KindName(EnvelopeKind kind);
const char* KindIcon(EnvelopeKind kind);
// What is split over the shares.
Number Total(const core::RedEnvelopeSetting& content);
// The amount of that kind in a share; 0 when it holds another.
Number AmountOf(const core::RedEnvelopeShare& share, EnvelopeKind kind);
// The first amount that a share holds.
Number AmountOf(const core::RedEnvelopeShare& share);

class RedEnvelope final : public Group {
 public:
  static constexpr int SLOT = 51;
  using Group::Group;

  void Register() override;
  void OnLeaveGame() override;

  // True when sent, false when the rule refused; nothing when it stopped before (the academy isn't synced yet).
  std::optional<bool> CreateRedEnvelope(const core::RedEnvelopeOrder& order);
  // With `noGrab` only to look. A fully grabbed envelope whose grabs are known opens its detail without asking.
  std::optional<bool> GrabRedEnvelope(const std::string& number, bool noGrab = false);
  // True when the list is current or was asked for; false when the rule refused.
  bool QueryRedEnvelope(core::RedEnvelopeChannel channel, bool noWait);
  bool QueryMyRedEnvelope();

  // Null while not loaded.
  const EnvelopeList* GetRedPacketList(core::RedEnvelopeChannel channel) const;
  const std::map<core::RedEnvelopeChannel, EnvelopeList>& GetRedPacketList() const;
  const EnvelopeList* GetMyRedPacketList() const;
  // Takes an envelope pushed in a chat channel, which the player may grab, into the caches; true when one took it.
  // Visible red screens reload.
  bool UpdateRedList(const core::RedEnvelopeRecord& record);
  EnvelopePtr GetRedInfo(const std::string& number) const;
  // A grabbable envelope waits, in that channel or in any loaded one.
  bool IsUnGrabRed(std::optional<core::RedEnvelopeChannel> channel = {}) const;
  // Drops that channel's list, or all of them.
  void InitRedList(std::optional<core::RedEnvelopeChannel> channel = {});
  // Nothing for an envelope of a kind without settings.
  std::optional<core::RedEnvelopeSetting> GetRedContent(const core::RedEnvelopeRecord& record) const;

  // Each idle frame of the scene.
  void CheckFixedTimeWelfare();

  // The senders' portraits of the centre's chat pages and of its own page, for as long as the app runs: through
  // reopenings and logouts, each is asked for once.
  SettledPictures& GetCentrePortraits() { return centrePortraits_; }
  SettledPictures& GetOwnPagePortraits() { return ownPagePortraits_; }

 private:
  void OnCreateRedEnvelope(const core::RedEnvelopeCreated& answer, std::optional<core::RedEnvelopeSettled> settled);
  void OnGrabRedEnvelope(const core::RedEnvelopeAnswer& answer);
  void OnQueryRedEnvelope(const core::RedEnvelopeList& answer);
  void OnQueryMyRedEnvelope(const std::optional<std::vector<core::RedEnvelopeRecord>>& list);
  void OnFixedTimeWelfare(const core::FixedTimeWelfareGrant& grant, bool granted);

  bool Take(core::RedEnvelopeRecord record);
  EnvelopePtr Cache(core::RedEnvelopeRecord record) const;
  bool IsOwn(const core::RedEnvelopeRecord& record) const;
  void ShowSenderReward(int id);

  std::map<core::RedEnvelopeChannel, EnvelopeList> RedPacketList;
  std::optional<EnvelopeList> MyRedPacketList;
  std::set<core::RedEnvelopeChannel> UnGrabRed;  // arrived while that list wasn't loaded
  std::set<int> NoticeFTWStatus;                 // welfares announced in the marquee
  SettledPictures centrePortraits_;
  SettledPictures ownPagePortraits_;
};

}  // namespace perlan::client
