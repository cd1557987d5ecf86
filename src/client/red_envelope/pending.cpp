/*
 * Answers the RedEnvelope calls without doing anything: no request is sent, no record is kept and
 * no window opens.
 */
#include "client/red_envelope/red_envelope.h"

namespace perlan::client {

// False, not an empty optional: the request was not sent, rather than held back by a check.
std::optional<bool> RedEnvelope::CreateRedEnvelope(const core::RedEnvelopeOrder&) { return false; }
std::optional<bool> RedEnvelope::GrabRedEnvelope(const std::string&, bool) { return false; }
bool RedEnvelope::QueryRedEnvelope(core::RedEnvelopeChannel, bool) { return false; }
bool RedEnvelope::QueryMyRedEnvelope() { return false; }

const EnvelopeList* RedEnvelope::GetRedPacketList(core::RedEnvelopeChannel) const { return nullptr; }
// This one returns a reference and so needs a real map to refer to, where the pointer lookups can
// answer null.
const std::map<core::RedEnvelopeChannel, EnvelopeList>& RedEnvelope::GetRedPacketList() const { return lists_; }
const EnvelopeList* RedEnvelope::GetMyRedPacketList() const { return nullptr; }
bool RedEnvelope::UpdateRedList(const core::RedEnvelopeRecord&) { return false; }
EnvelopePtr RedEnvelope::GetRedInfo(const std::string&) const { return nullptr; }
bool RedEnvelope::IsUnGrabRed(std::optional<core::RedEnvelopeChannel>) const { return false; }
void RedEnvelope::InitRedList(std::optional<core::RedEnvelopeChannel>) {}
// The braces give an empty optional, which means no known content.
std::optional<core::RedEnvelopeSetting> RedEnvelope::GetRedContent(const core::RedEnvelopeRecord&) const { return {}; }

void RedEnvelope::CheckFixedTimeWelfare() {}

}  // namespace perlan::client
