// Tasks that offer themselves: an agent phones, offers a few push tasks of one type, and the player takes one or
// declines them all.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/codec.h"
#include "client/group.h"
#include "client/task/phone_call.h"

namespace perlan::client {

// The player's answer to the agent of a VIP who prefers work with a star.
enum PushChoice : int { PUSH_CHOICE_WORK = 1, PUSH_CHOICE_DATE };

struct PushLines {
  std::vector<std::string> txt;

  void Describe(Fields& io) { io.Optional("txt", txt); }
};

struct PushAnswers {
  std::string accept;
  std::string reject;

  void Describe(Fields& io) {
    io.Optional("accept", accept);
    io.Optional("reject", reject);
  }
};

struct PushOfferCase {
  int task = 0;
  std::string talk;
  PushAnswers answer;
  std::optional<std::string> accept_talk;
  std::optional<std::string> accept_answer;

  void Describe(Fields& io);
};

// One offer file: the offers of one push type, with what the agent and the player say around them.
struct PushOfferSetting {
  std::string id;  // the file's name
  core::PushType randomtask = core::TASK_PUSH_JOB;
  int maxround = 1;
  std::vector<PushOfferCase> cases;
  PushLines call_talk;
  PushLines call_answer;
  PushLines accept_talk;
  PushLines accept_answer;
  PushLines loop_over;
  PushAnswers loop_over_answer;
  PushLines reject_talk;
  PushLines reject_answer;

  void Describe(Fields& io);
};

class PushTask final : public Group {
 public:
  static constexpr int SLOT = 6;
  using Group::Group;

  void Register() override;
  void Init() override;
  void OnEnterGame() override { Init(); }

  // The agent rings by itself, when an offer can be drawn.
  void Refresh() override;
  // The player rings the agent of that type, which may end its cooldown.
  void PushAgain(core::PushType type);
  std::optional<PushCallInfo> RandomTalkInfo(PushCallType callType, std::optional<core::PushType> pushType = {},
                                             std::optional<PushChoice> choice = {});
  void DialogCallback(const CallResult& result);

  // A cooldown has started or ended since the tracker last drew its buttons.
  bool GetCDRefreshed() const { return CDRefreshed; }
  void ClearCDRefreshed() { CDRefreshed = false; }

  // Who phones for each type.
  static int CallerOf(core::PushType type);

 private:
  struct Candidates;

  void Ring(const PushCallInfo& call, core::PushType caller);
  std::optional<std::string> DurationOf(int taskId) const;

  std::vector<PushOfferSetting> PushTaskList;
  bool loaded_ = false;
  bool CDRefreshed = false;
};

}  // namespace perlan::client
