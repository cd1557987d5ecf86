// Timed events, VIP and sign-in on the client: it receives the event lists, decides what the player sees, counts what
// can be claimed, keeps what she has viewed and clicked, and sends the event requests.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/lists.h"
#include "base/value.h"
#include "client/group.h"
#include "client/runtime/client.h"
#include "core/activity/constants.h"
#include "core/activity/event.h"
#include "core/activity/protocol.h"
#include "core/activity/settings.h"
#include "core/draw/protocol.h"
#include "core/jigsaw/protocol.h"
#include "core/scene_effect/protocol.h"
#include "core/shared/bubbles.h"

namespace perlan::core {
class Activity;
}

namespace perlan::client {

// One of today's bubbles of a festival.
struct FestivalPop : core::LayerPoint {
  int id = 0;
  int activity_id = 0;  // the festival's place in its file, from 1
  std::string scene;
  TimeStamp date;
  std::string desc;
  bool pop_dir = true;
  bool progress_dir = true;
  std::string pop_init_img;
  std::optional<std::string> pop_finish_img;
  std::optional<std::string> doing_anmi;
  bool used = false;
};

// What the event hub lists of one event that has something to claim.
struct EventHint {
  int nType = 0;
  int nId = 0;
  int nHint = 0;
};

struct EventHints {
  int total = 0;
  std::vector<EventHint> list;
};

// One VIP pack as the VIP page lists it.
struct VipAct {
  int nVipLevel = 0;
  Number nMoney1 = 0;
  Number nMoney2 = 0;
  Number nEnergy = 0;
  std::optional<int> nPetId;
  std::optional<int> nCostumeId;
  std::string sDesc;
  bool bRewarded = false;
};

// One line of the VIP rights: a column of the VIP levels and how it reads.
struct VipRightDesc {
  std::string key;
  std::string desc;

  void Describe(auto& io) {
    io.Required("key", key);
    io.Required("desc", desc);
  }
};

class Activity final : public Group {
 public:
  static constexpr int SLOT = 30;
  using Group::Group;

  void Register() override;
  void Init() override;
  void OnEnterGame() override;
  void OnLeaveGame() override;

  // That of a client-only type is its one record.
  const core::EventSet* GetEventSetting(int type, std::string_view name) const;
  // What the event hub and the badges are told, for this edition.
  std::optional<core::EventStatus> CheckEventStatus(int type, std::string_view name, int id, TimeStamp now) const;
  EventHints EventHintNum() const;
  bool CheckUnViewedActivity() const;
  bool IsNewActivity(int type, int id) const;
  void SaveViewedActivityTable(int type, int id);
  const std::set<std::pair<int, int>>& GetViewedActivityTable() const { return viewed_; }
  void LoadViewedActivityTable();

  // "2月1日" and its time, for a date or a date placeholder of an event's text.
  std::optional<std::pair<std::string, TimeStamp>> EscapeDateTime(std::string_view text) const;
  std::string EscapeDesc(std::string_view text) const;
  void CloseEventWindow();
  // Opens the event hub once a login, and not within an hour of the last time.
  void AutoShowActivityUi();
  // The daily sign-in and the login reward, each once a login when it is due.
  void ShowDailyWindows();

  // The badge of the event hub's button.
  int RewardActvityNum() const;
  int RewardVipNum() const;
  int RewardReadNum() const;
  bool CanRead() const;

  std::vector<FestivalPop> GetFestivalActivitySetting(std::string_view scene);
  bool IsUsedFestivalPop(int activityId, int popId) const;
  void SaveUsedFestivalPopTable(int activityId, int popId);

  int GetLastTipsUpgradeLevel() const { return lastTipsUpgradeLevel_; }
  void SetLastTipsUpgradeLevel(int level) { lastTipsUpgradeLevel_ = level; }

  // Claims the VIP tickets of the day, and shows what was claimed.
  void CheckVipRightItem();
  // The prompt to resume a paused download of the full package: from the second scene change since login on, once
  // a run.
  void CheckUpGrade();
  // The player has started the full package's download in this run, so nothing need remind her of it.
  void SetUpgradeLoadStatus(bool considered) { UpgradeLoadStatus = considered; }

  // Requests. Each runs its rule first; a refusal sends nothing and gives false.
  bool EventAction(int type, int id, const Value& param, bool atOnce = false);
  std::optional<core::LoginRewardSetting> RewardLogin();
  bool ReadBook();
  bool RewardVipPack(int level);
  std::optional<core::DailySigninSetting> RewardSignin();
  std::optional<core::DailySigninSetting> RewardReplenishSign(int day);
  // These go out at once; those that wait for a roll show the waiting screen.
  bool ExchangePresent(const std::string& code);
  bool QueryLotteryLadder(int lotteryType);
  bool GetBoutiqueItem();
  bool RefreshBoutiqueItem();
  bool CircleDraw(const core::CircleDrawOrder& order);
  bool Jigsaw(const core::JigsawEventRecord& record);
  // Fills a slot of a jigsaw board with a piece; tells the player when that fails.
  bool UpdatePuzzle(int eventId, int pos, int pieceId);
  bool JigsawTableChange(const core::JigsawEventRecord& record);
  bool GetDiscountBuy(int eventId);
  bool RandomBuy(int eventId, int index);
  bool CostLucky(const core::CostLuckyOrder& order);
  bool LuckyCat(const core::LuckyCatOrder& order);
  // Gives flowers in the flower-collecting event: true when they were given.
  bool AddPoint(int itemId, int count);

  std::vector<VipAct> GetVipActList() const;
  const std::vector<VipRightDesc>& GetVipRightsDesc() const { return rightsDesc_; }
  // Drawn once a login.
  std::optional<std::string> GetBook();
  const core::LotteryLadderInfo* GetLotteryLadderInfo() const { return Peek(ladder_); }
  const core::BoutiqueRecord* GetBoutiqueInfo() const { return Peek(boutique_); }

 private:
  // The rule takes the lists once a login.
  void OnSyncEvent(const Value& lists, Outcome<bool> accepted);
  void OnPresentCode(const core::PresentCodeResult& result);
  void OnQueryLotteryLadder(const std::optional<core::LotteryLadderInfo>& ladder);
  void OnGetBoutiqueItem(const std::optional<core::BoutiqueRecord>& boutique);
  void OnRefreshBoutiqueItem(const std::optional<core::BoutiqueRecord>& boutique);
  void OnCircleDraw(const core::CircleDrawAnswer& answer);
  void OnJigsaw(const core::JigsawAnswer& answer, bool accepted);
  void OnGetDiscountBuy(const core::DiscountRoll& roll);
  void OnRandomBuy(const core::RandomBuyAnswer& answer, Outcome<core::AsyncDropId> drop);
  void OnCostLucky(const core::CostLuckyAnswer& answer, Outcome<core::AsyncDropId> drop);
  void OnLuckyCat(const core::LuckyCatAnswer& answer, Outcome<core::AsyncDropId> drop);
  void OnBuySceneEffect(const core::SceneEffectAnswer& answer);
  bool PickAsyncDrop(Outcome<core::AsyncDropId> drop, std::string_view name, Send send);
  // The box of a request that was refused.
  bool Refused();

  void LoadFestivalPops();
  void LoadUsedFestivalPopTable();
  std::string SaveKey(std::string_view part) const;

  std::vector<VipRightDesc> rightsDesc_;
  std::optional<std::optional<std::string>> book_;
  std::optional<core::LotteryLadderInfo> ladder_;
  std::optional<core::BoutiqueRecord> boutique_;
  std::optional<TimeStamp> boutiqueAsked_;              // the free renewal asked for and not answered yet
  std::vector<std::vector<FestivalPop>> festivalPops_;  // by festival, in file order
  std::set<std::pair<int, int>> clicked_;               // festival and bubble
  std::set<std::pair<int, int>> viewed_;                // type and event
  std::map<std::string, core::EventSet, std::less<>> pseudo_;
  bool autoOpenPending_ = false;
  bool DailySigninShow = false;
  bool DailyRewardShow = false;
  int lastTipsUpgradeLevel_ = 0;
  bool UpgradeLoadStatus = false;  // for the whole run, over any number of logins
};

}  // namespace perlan::client
