// The fixture of the rules' tests: a client's and a server's core on the sample settings, joined as the link joins
// them.
//
// It checks by itself that a refused action leaves the save as it was, that the server accepts what the client
// accepted, that at every logout (and at the end of the test) both saves are equal and survive loading and saving, and
// that no action or message was unknown or unreadable.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <type_traits>

#include "core/rules.h"
#include "standin/rules/services.h"
#include "support/rules/samples.h"

namespace perlan::core {

using test::FullSave;
using test::Json;
using test::NewSave;
using test::Patched;
using test::RichSave;
using test::SampleJson;
using test::START_TIME;
using test::TestJson;

class RulesTest : public testing::Test {
 protected:
  static constexpr const char* ACCOUNT = "001001";

  RulesTest();
  void TearDown() override;

  // Loads the settings, which the first Login does by itself. Change `files` before.
  void Start();
  // What stops a fresh core's start on `files`; empty when nothing does.
  std::string StartError();

  void Login(const Value& save = RichSave(), const Value& backReward = {});
  Value Logout();
  void Relogin(const Time::Span& away = {});
  void Wait(const Time::Span& span) { now = Time::AddTime(now, span); }

  // Runs an action on the client and, when it accepts, on the server.
  template <class Data, class Result>
  Outcome<Result> Act(Action<Data, Result> action, const std::type_identity_t<Data>& data = {}) {
    return ActRaw(action.name, Encode(data)).template As<Result>();
  }
  Verdict ActRaw(std::string_view name, const Value& data = {});

  // Runs a server message on both sides, and gives the client's result.
  template <class Data, class Result>
  Outcome<Result> Receive(Message<Data, Result> message, const std::type_identity_t<Data>& data = {}) {
    return ReceiveRaw(message.name, Encode(data)).verdict.template As<Result>();
  }
  Delivery ReceiveRaw(std::string_view name, const Value& data = {});

  // Confirms an async drop, as a message's handler does: Pick(Receive(message::LOTTERY, card)).
  bool Pick(std::optional<AsyncDropId> drop);
  // Confirms it as the client does, by the drop's name, and fails where the drop was made under another name.
  bool Pick(std::optional<AsyncDropId> drop, std::string_view name);
  bool PickAllRewards();

  // Sets something up by hand, the same on both sides.
  void OnBoth(const std::function<void(Core&)>& change);
  // For tests that send data which does not decode on purpose.
  void AllowUnreadableData() { allowUnreadable_ = true; }

  const BaseAttrib& base() const { return core.Get<Me>().GetBaseAttrib(); }
  Value Save() const { return *core.GetSaveData(now); }
  // The client's operation log entries of one event, oldest first.
  std::vector<Record> Logged(std::string_view event) const;
  // The fields of one entry of the event (the latest unless `index` says), without the five that every entry has, or
  // null when there is none: compared whole, a field misnamed, missing or left over shows.
  Value LoggedFields(std::string_view event, int index = -1) const;

  standin::RuleServices services;
  standin::FolderSettings& files = services.settings;
  standin::MemoryLog serverLog;
  standin::SeededRandom serverRandom{2};
  Core core;  // the client's
  Core server;
  TimeStamp now = START_TIME;

 private:
  Value OverTheLink(const Value& value) const;

  bool started_ = false;
  bool allowUnreadable_ = false;
};

}  // namespace perlan::core

namespace perlan::core {

// The pending async drop that was made under `name`, if any: a refund that a test picks before the server answers.
inline std::optional<AsyncDropId> PendingDrop(const Core& core, std::string_view name) {
  for (const auto& [id, drop] : core.Get<Me>().GetPlayer()->tbAsyncDropList) {
    if (drop.name == name) return id;
  }
  return std::nullopt;
}

}  // namespace perlan::core
