// The client side of a returning player's events: it feeds them to the rules at each entry, counts their hints, keeps
// which the player has looked at, fills in their texts and sends the player's claims and purchases.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/value.h"
#include "client/activity/activity.h"
#include "client/activity/viewed.h"
#include "client/group.h"
#include "client/runtime/rule_entries.h"
#include "core/activity/event.h"

namespace perlan::client {

class Return final : public Group {
 public:
  static constexpr int SLOT = 47;
  Return(Game& game, ReturnEventEntry events) : Group(game), events_(events) {}

  void Register() override;
  void Init() override;
  // Runs after every other group's.
  void OnEnterGame() override;
  void OnLeaveGame() override;

  // What the returning-player events have to claim.
  int RewardActvityNum() const;
  EventHints EventHintNum() const;
  // The rule's answer; false when it refused, and then nothing was queued.
  bool EventAction(int type, int id, const Value& param = {}, bool atOnce = false);

  void LoadViewedActivityTable();
  bool IsNewActivity(int type, int id) const { return !viewed_.contains({type, id}); }
  void SaveViewedActivityTable(int type, int id);
  void CloseEventWindow();
  // Opens the welcome-back letter once a run, at a quiet moment of a login that began a return period.
  void CheckReturnMail();

  // "3月7日" and the time so many days after the period's start; "已结束" and now when no period runs.
  std::pair<std::string, TimeStamp> EscapeDateTime(std::optional<int> days) const;
  // "#playername#" and "#leaveday#" filled in, as plain text.
  std::string EscapeDesc(std::string_view text) const;
  // The name is not needed: the types of a return have one registry.
  const core::EventSet& GetEventSetting(int type, std::string_view name = {}) const;
  core::EventStatus CheckEventStatus(int type, std::string_view name, int id, TimeStamp now) const;

 private:
  std::string SaveKey() const;

  // Feeds the rules the events of each type at every entry.
  const ReturnEventEntry events_;
  ViewedPairs viewed_;
  bool ShowReturnMailStatus = false;  // for the whole run, over any number of logins
};

}  // namespace perlan::client
