// The rules of the party club. The server decides who belongs to a party; these rules take and refund the prices, keep
// the calendar and the game clock, and apply each member's deed to a party's record alike on every side.
#pragma once

#include "core/bee/protocol.h"
#include "core/bee/record.h"
#include "core/bee/settings.h"
#include "core/group.h"

namespace perlan::core {

struct BeeOpenCount {
  int available = 0;
  Number needHot = 0;  // of the first opening out of reach, or else of the last

  bool operator==(const BeeOpenCount&) const = default;
};

// A round that is under way.
struct BeeRunGame {
  const BeeGameState* game = nullptr;
  const BeeQuestion* question = nullptr;  // null while the round prepares
  Number secondsLeft = 0;                 // of the preparation or the question
};

class Bee final : public Rules<Bee> {
 public:
  using Rules::Rules;
  static constexpr int SLOT = 39;

  void Register(Sync& sync) override;
  void Init() override;
  void OnLoad(const Saved& saved) override;
  Value OnSave(std::optional<TimeStamp> now) const override;

  const std::vector<BeeSceneSetting>& GetBeeSceneSetting() const { return settings_.scenes; }
  // The first row with that home scene or that venue.
  const BeeSceneSetting* GetBeeSceneSetting(std::optional<std::string_view> scene,
                                            std::optional<std::string_view> holdScene = {}) const;
  const std::vector<BeeTypeSetting>& GetBeeTypeSetting() const { return settings_.types; }
  const BeeTypeSetting* GetBeeTypeSetting(int id) const;
  const std::map<BeeGameType, BeeGameSetting>& GetBeeGameSetting() const { return settings_.games; }
  const BeeGameSetting* GetBeeGameSetting(BeeGameType type) const;
  const std::vector<BeeGameQuestionSetting>& GetBeeGameQuestionSetting() const { return settings_.questions; }
  const BeeGameQuestionSetting* GetBeeGameQuestionSetting(int id) const;
  const std::map<BeeGameType, std::vector<BeeOpening>>& GetBeeGameOpenSetting() const { return settings_.openings; }
  const BeeOpening* GetBeeGameBuySetting(BeeGameType type, int buyCount) const;
  // For a party of that hot, which has played and bought so many rounds. Nothing for a game without openings.
  std::optional<BeeOpenCount> GameAbleOpenCount(BeeGameType type, Number hot, int rounds, int purchases) const;
  // How many members one day's show marks name at most: those of the largest party but the player.
  int GetMaxShowMarks() const;
  // In diamonds, of the giver's gift with that number.
  static Number GetBeeGiftPrice(int giftNumber);

  // The party day, at any time of it; in its apply window; in its run window; from the first's start to the last's end.
  static const BeeRunDay* IsBeeDay(TimeStamp time);
  static const BeeRunDay* CanManageBee(TimeStamp time);
  static const BeeRunDay* IsBeeGameTime(TimeStamp time);
  static const BeeRunDay* IsBeeTime(TimeStamp time);
  // For the server: whether `time` lies on the day of the latest party that is over, and whether its ranks may be paid.
  static bool IsLastBee(TimeStamp now, TimeStamp time);
  static bool CanSendBeeReward(TimeStamp time);

  std::optional<BeeRunGame> GetBeeRunGame(const BeeRecord& party, TimeStamp time, BeeGameType type) const;
  bool CheckBeeGameAnswer(int questionId, std::string_view message) const;

  // The hot rules: what `account` did, applied to a party's record. Only members earn hot.
  static void DealBeeSendChat(BeeRecord& party, const std::string& account, const BeeDeed& deed);
  static void DealBeePraise(BeeRecord& party, const std::string& account, const BeeDeed& deed);
  static void DealBeeSendGift(BeeRecord& party, const std::string& account, const BeeDeed& deed);
  static void DealBeeRemark(BeeRecord& party, const std::string& account, const BeeDeed& deed);
  static void DealBeeEnter(BeeRecord& party, const std::string& account, const BeeDeed& deed);
  static void DealBeeBuyGame(BeeRecord& party, const std::string& account, const BeeDeed& deed);
  // Gives the stored message when a question was live.
  std::optional<BeeAnswerMessage> DealBeeAnswer(BeeRecord& party, const std::string& account,
                                                const BeeDeed& deed) const;

 private:
  using Pending = std::optional<BeePayment> BeeState::*;

  bool c2sCreatBee(TimeStamp now, const BeeCreateOrder& order);
  AsyncDropId s2cCreatBee(const BeeCreateAnswer& answer);
  bool c2sBeeInfo();
  bool s2cBeeInfo(const BeeInfoAnswer& answer);
  bool c2sBeeApply();
  bool s2cBeeApply();
  bool c2sBeeEnter();
  bool s2cBeeEnter(const BeeEnterAnswer& answer);
  bool c2sBeePraise(const BeePraiseOrder& order);
  bool s2cBeePraise();
  bool c2sBeeSetShow(TimeStamp now, const BeeShowOrder& order);
  bool s2cNotifyBeeInfo(const BeeNotify& notify);
  bool c2sBeeSendChat(TimeStamp now);
  bool c2sBeeSendGift(TimeStamp now, const BeeGiftOrder& order);
  AsyncDropId s2cBeeSendGift(const BeeDeedAnswer& answer);
  bool c2sBeeBuyGame(TimeStamp now, const BeeBuyOrder& order);
  AsyncDropId s2cBeeBuyGame(const BeeGameAnswer& answer);
  bool c2sBeeGetGameReward(TimeStamp now);
  AsyncDropId s2cBeeGetGameReward(const BeeClaimAnswer& answer);
  bool c2sBeeGetAllReward(TimeStamp now);
  AsyncDropId s2cBeeGetAllReward(const BeeClaimAnswer& answer);

  bool OwnsPartyHome(const std::string& scene) const;
  bool Settle(Pending pending, std::string_view event, bool success, std::optional<TimeStamp> spendingTime = {});
  bool BeginClaim(std::string_view protocol, TimeStamp now);
  AsyncDropId AddClaimDrop(std::string_view protocol, const BeeClaimAnswer& answer);
  void RaiseBestHot(Number hot);
  bool IsRightAnswer(const BeeRecord& party, BeeGameType type, const BeeQuestion& question, const BeeDeed& deed) const;

  BeeState& state();
  const BeeState& state() const;

  BeeSettings settings_;
};

}  // namespace perlan::core
