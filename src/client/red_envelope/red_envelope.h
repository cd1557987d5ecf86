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
#include "core/red_envelope/protocol.h"

namespace perlan::client {

// An envelope as the caches hold it: one object may stand in a channel list and in the own list, and screens change it
// in place.
struct CachedEnvelope {
  core::RedEnvelopeRecord record;
  core::RedEnvelopeSetting setting;  // its content row; a system envelope's own content
};
using EnvelopePtr = std::shared_ptr<CachedEnvelope>;
using EnvelopeList = std::vector<EnvelopePtr>;

class RedEnvelope final : public Group {
 public:
  using Group::Group;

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
  // Takes a pushed or answered envelope into the caches; true when one took it. Visible red screens reload.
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

 private:
  std::map<core::RedEnvelopeChannel, EnvelopeList> lists_;
  std::optional<EnvelopeList> mine_;
  std::set<core::RedEnvelopeChannel> unGrabbed_;  // arrived while that list wasn't loaded
  std::set<int> announced_;                       // welfares announced in the marquee
};

}  // namespace perlan::client
