// What stands beside the player's record on the client: the checks before paying, the recovery timers, level-ups,
// rewards, notifications and photo frames.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "client/group.h"
#include "client/runtime/handles.h"
#include "client/ui/window_id.h"
#include "core/me/drops.h"
#include "core/player/attributes.h"
#include "core/player/zone_status.h"

namespace perlan::host {
struct RewardEvent;
}

namespace perlan::core {
struct PaidNotice;
struct SystemReward;
struct RandomShopAnswer;
struct DyeOrder;
enum PushType : int;
}  // namespace perlan::core

namespace perlan::client {

struct HttpAnswer;

struct SearchDrop {
  core::DropType nType = core::PLAYER_DROP_ENERGY;
  Number nCount = 0;
};

class Player final : public Group {
 public:
  static constexpr int SLOT = 8;
  using Group::Group;

  void Register() override;
  void Init() override;
  void OnEnterGame() override;
  void OnLeaveGame() override;

  bool IsInGame() const { return snapshot_.has_value(); }

  // Each is true when the player can afford it, and otherwise offers the way to the mall. `shopClosed` is the mall's
  // callback.
  bool CheckMoney(Number cash, Number diamonds, Callback shopClosed = {});
  // Paid diamonds only.
  bool CheckMoney3(Number paid, Callback shopClosed = {});
  bool CheckEnergy(Number energy);

  std::string RandomName(core::Sex sex);
  bool GotoScene(const std::string& scene);
  // Nothing when no search is left.
  std::optional<SearchDrop> SearchObj();

  // These are polled while the scene is at rest.
  void CheckLevelup();
  void CheckBind();
  // Lists the compensation costumes that the rules granted and that were not yet shown in this run.
  void CheckTroubleLostCostume();

  // The rewards on the ground of a scene layer.
  void ShowAnimateRewardText(int layer, Number x, Number y, const core::DropRecord& drop);
  // The words that float up when a reward is picked: "+400现金", "玫瑰×2".
  std::string RewardWords(const core::DropRecord& drop) const;
  // The host's messages of the rewards on the ground.
  void OnRewardMessage(const host::RewardEvent& event);
  void OnPickReward(int layer, Number x, Number y, const core::DropRecord& drop);
  void OnObjStartFly(int layer, Number x, Number y, const core::DropRecord& drop);
  void OnObjFlyOver(const core::DropRecord& drop);
  void OnPickAllRewards();

  // In seconds; nothing when energy is full or not recovering.
  std::optional<Number> CalcEnergyFullTime() const;
  void PushNotification();
  void CancelNotification();
  void OnPause() override { PushNotification(); }
  void OnResume() override { CancelNotification(); }

  // Nothing takes the frame off.
  bool WearPhotoFrame(std::optional<int> frameId);
  bool BuyPhotoFrame(int frameId);
  // Sizes go from 1 to 3.
  std::optional<std::string> GetPhotoFramePic(std::optional<int> frameId, int size) const;

  int GetIDLength() const;
  // The scrambling that the bind service expects. It drops characters other than letters, digits and "|._-@".
  std::string PrimeEncodeString(std::string_view text);
  static std::string PrimeDecodeString(std::string_view text);

  // The last that the server sent.
  std::optional<core::ZoneStatus> ServerStatus;

 private:
  void OnRefresh();
  void SubmitLevelUp();
  bool UpgradeInstead();

  void StartRecovery();
  void ArmRecovery();
  void StopRecovery();
  bool OnRecoverEnergyTimer();
  bool OnRecoverSearchTimer(core::SearchType type);
  bool OnRecoverPushTaskTimer(core::PushType type);
  bool Rearm(TimerId& timer, std::optional<Number> seconds);
  // Whether a recovery that fell due waits for an answer; it is then held.
  bool MustWait();
  void PostHeldRecovery();

  void OnPickAsyncDrop(const core::PaidNotice& paid, std::optional<core::AsyncDropId> drop);
  void OnSystemReward(const core::SystemReward& reward, std::optional<core::AsyncDropId> drop);
  void OnCheckAuditor(const Value& answer, std::optional<core::AsyncDropId> drop);
  void OnRandomShop(const core::RandomShopAnswer& answer);
  void OnRanSe(const core::DyeOrder& answer);
  void OnServerStatus(const core::ZoneStatus& status);
  void OnBindAnswer(const HttpAnswer& answer);

  std::optional<core::BaseAttrib> snapshot_;  // as of the last frame; only while in the game
  RefreshId refresh_;
  TimerId energyTimer_;
  core::PerSearch<TimerId> searchTimers_;
  std::map<core::PushType, TimerId> pushTaskTimers_;
  // Recoveries that fell due while an answer was on its way.
  struct HeldRecovery {
    bool energy = false;
    std::set<core::SearchType> searches;
    std::set<core::PushType> pushTasks;

    bool Any() const { return energy || !searches.empty() || !pushTasks.empty(); }
  } held_;

  std::vector<std::string> surnames_;
  std::map<core::Sex, std::vector<std::string>> givenNames_;
  std::vector<TimeStamp> readingTimes_;  // empty before Init
  std::set<int> TroubleLostCostume;      // shown in this run, over any number of logins
  bool bindChecked_ = false;
};

}  // namespace perlan::client
