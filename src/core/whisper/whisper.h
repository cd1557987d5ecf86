// The rules of whispers, the scripted conversations with stars, and of the kisses and greetings that pay for them.
#pragma once

#include <span>

#include "core/group.h"
#include "core/whisper/protocol.h"
#include "core/whisper/record.h"
#include "core/whisper/settings.h"

namespace perlan::core {

struct WhisperProgress {
  bool finished = false;
  std::span<const std::string> followUps;  // the labels that may be said next
};

struct CurrentWhisper {
  int msgId = 0;
  std::span<const std::string> labels;
  WhisperProgress progress;
};

struct StarGreet {
  int count = 0;                        // made today
  const StarGreetTier* next = nullptr;  // the tier of the next one
};

class Whisper final : public Rules<Whisper> {
 public:
  using Rules::Rules;
  static constexpr int SLOT = 41;

  void Register(Sync& sync) override;
  void Init() override;
  void OnLoad(const Saved& saved) override;
  Value OnSave(std::optional<TimeStamp> now) const override;

  // HOOKS

  const std::map<int, WhisperSetting>& GetStarMsgSetting() const;
  const WhisperSetting* GetStarMsgSetting(int msgId) const;
  const WhisperLine* GetStarMsgSetting(int msgId, std::string_view label) const;
  // Those flagged as new, by id. Their lines may not have been read yet.
  const std::vector<const WhisperSetting*>& GetNewMsgList() const { return scripts_.GetNew(); }

  // The given whisper, or else the star's current one, if the player has it.
  std::optional<CurrentWhisper> GetCurMsg(std::optional<int> starId, std::optional<int> msgId = {}) const;
  WhisperProgress StarMsgIsFinish(int msgId) const;
  bool CheckCanSendStarMsg(TimeStamp now, int msgId, std::string_view label) const;
  // Gives the player a whisper with no line said yet, as tasks do. False when the player has it already.
  bool OpenStarMsg(int msgId, TimeStamp now);

  // Whatever its window.
  const ActivityWhisper* GetActivityStarMsg(int msgId) const;
  // Those in their window and not yet opened.
  std::vector<const ActivityWhisper*> GetActivityStarMsg(TimeStamp now) const;
  static bool CheckInDate(const ActivityWhisper& whisper, TimeStamp now);

  // Whether the day's kiss has been given.
  bool GetFirstKiss(TimeStamp now) const;
  StarGreet GetStarGreet(TimeStamp now) const;

 private:
  bool c2sKiss(TimeStamp now);
  bool c2sStarGreet(TimeStamp now);
  bool c2sBuyStarMsg(TimeStamp now, const WhisperChoice& choice);
  bool c2sStartStarMsg(TimeStamp now, const WhisperChoice& choice);
  bool c2sSendStarMsg(TimeStamp now, const WhisperReply& reply);
  bool s2cActivityStarMsg(const std::vector<ActivityWhisper>& whispers);

  MessageRecord& record();
  const MessageRecord& record() const;

  WhisperScripts scripts_;
};

}  // namespace perlan::core
