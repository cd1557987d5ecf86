// The garden on the client: it posts the garden's actions and requests, turns the answers into drops, pop-ups and
// boxes, and keeps what the garden screens and scenes read.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/codec.h"
#include "client/group.h"
#include "client/shared/portrait_loader.h"
#include "core/garden/constants.h"
#include "core/garden/protocol.h"
#include "core/garden/record.h"
#include "core/garden/social_protocol.h"

namespace perlan::client {

// Where a flowerpot of the home garden stands, with its countdown and its watering or ripe mark.
struct TubPosSetting {
  int id = 0;
  int tub_layer = 0;
  Number tub_posx = 0;
  Number tub_posy = 0;
  int countdown_layer = 0;
  Number countdown_posx = 0;
  Number countdown_posy = 0;
  int status_layer = 0;
  Number status_posx = 0;
  Number status_posy = 0;

  void Describe(Fields& io);
};

// A spot of a visited garden where a surprise flower may stand.
struct SurpriseSetting {
  int id = 0;
  int layer = 0;
  Number x = 0;
  Number y = 0;

  void Describe(Fields& io);
};

// How a flower looks now. Only an unripe flower has a countdown and may want water.
struct FlowerLook {
  core::FlowerStatus status = core::GARDEN_FLOWER_WAIT_PLANT_STATUS;
  std::string image;
  std::optional<std::string> countdown;
  std::optional<bool> needCare;  // unknown in another player's garden
};

// Whether the player's place in a ranking earns a reward, as the server last said.
struct GardenRankCheck {
  TimeStamp tbTime;
  std::optional<int> nRank;
};

// One ranking as the server gave it, for the period that was asked.
struct GardenRankList {
  std::vector<core::GardenRankEntry> tbList;
  std::optional<Number> nMySweat;
  bool bLastDay = false;
};

// A star's fans of one week.
struct GardenStarFans {
  std::vector<core::GardenStarFanEntry> tbList;
  Number nTotalPoint = 0;
};

class Garden final : public Group {
 public:
  static constexpr int SLOT = 41;
  using Group::Group;

  void Register() override;
  void Init() override;
  void OnEnterGame() override;
  void OnLeaveGame() override;

  const TubPosSetting* GetTubPosSetting(int tub) const;
  const std::vector<SurpriseSetting>& GetSurpriseSetting() const { return surprises_; }
  FlowerLook GetFlowerStatus(const core::PlantRecord* plant, TimeStamp now, bool others) const;
  // The message for a garden level that rose since the last call; the first call only takes note.
  void CheckLevelup();

  // The own flowerpots. All but the waterings post at once; those for all the tubs answer whether any was accepted.
  void SynchronizeFlower();
  bool PlantFlower(int tub, int seedId);
  bool PlantAllFlower(int seedId);
  bool FeedFlower(int tub, int itemId);
  bool FeedAllFlower(int itemId);
  // False when the rule refused; the watering's garden experience drops on the scene.
  bool TakeCareFlower(int tub);
  // Every planted pot that wants water; says so when none does.
  bool TakeCareAllFlower();
  void HarvestFlower(int tub);
  void HarvestAllFlower();

  // Visits. Set the account before the visited garden is loaded.
  void SetVisitAccount(std::string account) { visitAccount_ = std::move(account); }
  std::optional<std::string> GetVisitAccount() const { return visitAccount_; }
  // Forgets the last answer and asks for the visited garden.
  bool VisitGarden();
  const core::GardenVisitRecord* GetVisitGardenInfo() const;
  bool HelpWaterFlower(const std::string& account, int tub);
  void GetSurpriseFlower(const std::string& account, int tub, int flowerId);
  bool CheckCanHelpWarerFlower(const core::VisitedPlant* plant, TimeStamp now) const;

  // The visit lists, by type.
  bool QueryGardenCareList(core::GardenCareListType type);
  const TextMap<core::GardenCareEntry>* GetGardenCareList(core::GardenCareListType type) const;
  void EraseGardenCareList(std::optional<core::GardenCareListType> type = {});
  // The visit list's portraits that came in or failed, kept for as long as the game runs, through logouts: the list
  // asks for none of them again. A download that the list's closing cut short is not kept, and is asked for anew.
  SettledPictures& GetCarePortraits() { return carePortraits_; }

  // The log. A list read once is asked for again at the next reading, and kept while the rule holds that back.
  bool QueryGardenLog(const std::string& type);
  const std::vector<core::GardenLogEntry>* GetGardenLog(const std::string& type);
  // Asks whether the garden log has new entries, at most once a minute.
  void CheckGardenRecordTime();
  bool GetGardenRecordTimeStatus() const;

  // The ranks, read like the log.
  bool QueryGardenRank(core::GardenRankType type, bool lastDay);
  const GardenRankList* GetGardenRank(core::GardenRankType type, bool lastDay);
  void ClearGardenRank(std::optional<core::GardenRankType> type = {});
  // Asks at most once a day whether yesterday's place earned a reward.
  void CheckGardenRank(core::GardenRankType type);
  const GardenRankCheck* GetGardenRankReward(core::GardenRankType type) const;

  // Guardian stars. A gift tells the points it earned.
  bool SendFlower(int starId, Number myPoint, int flowerId, int count);
  void QueryGardenStar(std::optional<int> starId, bool lastWeek);
  // The week's stars, or one star's fans.
  const std::vector<core::GardenStarEntry>* GetGardenStar(bool lastWeek) const;
  const GardenStarFans* GetGardenStar(int starId, bool lastWeek) const;
  // Asks first when a pet or another star would have to make way.
  void StarFollow(int starId);
  void StarUnfollow();
  // Places the star that has just begun to follow, once.
  void CallStarFollow();

  // The message boards. Reading the board clears the mark of a pushed message.
  bool QueryGardenChat(const std::string& account);
  std::optional<core::GardenChatBoard> GetGardenChat(const std::string& account);
  // Nothing goes out for a text of spaces.
  std::optional<bool> SendGardenChat(const std::string& text, const std::string& account, bool whisper = false,
                                     bool useItem = false);
  bool ClearGardenChat(const std::string& account, std::optional<int> id, bool all = false);
  void QueryGardenChatTime();
  // The owner of the board whose message was pushed last, and the time of the own board's last message.
  std::optional<std::string> GetGardenNewChatAccount() const { return newChatAccount_; }
  std::optional<TimeStamp> GetLastGardenChatTime() const { return lastChatTime_; }

 private:
  // A list that has arrived and has not been read yet is shown before it is asked for again.
  template <class List>
  struct Cached {
    List list;
    bool fresh = true;
  };

  void RegisterSocial();
  void Forget();
  bool Confirm(core::AsyncDropId drop, std::string_view name);

  void OnSynchronizeFlower(const core::WateredPlants& plants, std::optional<core::AsyncDropId> drop);
  void OnHarvestFlower(const core::Harvest& harvest, std::optional<core::AsyncDropId> drop);
  void OnHarvestAllFlower(const std::vector<core::Harvest>& harvests, std::optional<core::AsyncDropId> drop);
  void ShowHarvest(const std::vector<const core::Harvest*>& harvests);
  void OnHelpWaterFlower(const core::VisitReward& reward, std::optional<core::AsyncDropId> drop);
  void OnGetSurpriseFlower(const core::VisitReward& reward, std::optional<core::AsyncDropId> drop);
  void OnVisitGarden(const core::GardenVisitRecord& record);
  void OnQueryGardenCareList(const core::GardenCareList& list);
  void OnGetGardenLog(const core::GardenLog& log);
  void OnGardenRecordTime(const std::optional<bool>& news);

  void OnGetGardenRank(const core::GardenRank& rank, std::optional<core::AsyncDropId> drop);
  void OnCheckGardenRank(const core::GardenRankCheck& check);
  void OnRefreshGardenOrder(const core::OrderRoll& roll, bool done);
  void OnSendFlower(const core::FlowerGiftAnswer& answer);
  void OnGardenStar(const core::GardenStarStandings& standings);
  void OnStarFollow(const core::StarFollowAnswer& answer);
  void PostStarFollow(int starId);
  void OnQueryGardenChat(const core::GardenChatBoard& board);
  void OnSendGardenChat(const core::GardenChatReceipt& receipt);
  void OnSyncGardenChat(const core::GardenChatPush& push);
  void OnQueryGardenChatTime(const std::optional<core::GardenChatTime>& time);
  void UpdateBoardWindow();

  std::map<int, TubPosSetting> tubs_;
  std::vector<SurpriseSetting> surprises_;

  std::optional<int> lastLevel_;
  std::optional<std::string> visitAccount_;
  std::optional<core::GardenVisitRecord> visitInfo_;
  std::map<core::GardenCareListType, TextMap<core::GardenCareEntry>> careLists_;
  SettledPictures carePortraits_;
  TextMap<Cached<std::vector<core::GardenLogEntry>>> logs_;
  std::optional<bool> recordTimeStatus_;    // the garden log has entries not seen yet
  std::optional<Number> recordCheckClock_;  // of the last question, on the local clock

  std::map<core::GardenRankType, Cached<GardenRankList>> ranks_;
  std::map<core::GardenRankType, bool> rankPeriods_;  // whether the query on its way is for the last period
  std::map<core::GardenRankType, GardenRankCheck> rankChecks_;
  std::optional<std::vector<core::GardenStarEntry>> stars_[2];  // this week's and last week's
  std::map<int, GardenStarFans> fans_[2];
  bool followNotice_ = false;
  std::optional<core::GardenChatBoard> board_;
  std::optional<std::string> newChatAccount_;
  std::optional<TimeStamp> lastChatTime_;
};

}  // namespace perlan::client
