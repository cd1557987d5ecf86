// What the party tests share: the day and the hours, a host's save, and parties put on the server as if held.
#pragma once

#include <string>
#include <vector>

#include "base/value.h"
#include "core/bee/party_record.h"
#include "standin/host/host.h"

namespace perlan::client::party {

// A Wednesday, at 10:00 in UTC+8, in the apply window.
inline constexpr TimeStamp WEDNESDAY{2922, 439'200'000};
// From then to 19:00, when the parties begin, and to 21:00, when they end.
inline constexpr Number TO_EVENING = 9 * 3600;
inline constexpr Number TO_NIGHT = 11 * 3600;

inline constexpr char VENUE[] = "party_villa_hold";
inline constexpr char HOME[] = "party_villa";
inline constexpr char STAYS[] = "200003";   // applies to every party and stays
inline constexpr char LEAVES[] = "200005";  // applies, and leaves again once let in

// Level 35, past the guide, with the party villa furnished.
Value HostSave(std::string_view name = "派对主人");
// The parties on the server, replaced.
void PutParties(standin::Host& host, const std::vector<core::BeeRecord>& parties);
std::vector<core::BeeRecord> Parties(const standin::Host& host);
// A party of today held by `host`, who entered it at `now`, with `guests` joined and entered too.
core::BeeRecord Held(std::string id, const std::string& host, TimeStamp now,
                     const std::vector<std::string>& guests = {});

}  // namespace perlan::client::party
