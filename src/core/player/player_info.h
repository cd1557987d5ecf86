// The live record of one logged-in player. Each feature's part is a struct of that feature.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/box.h"
#include "base/lists.h"
#include "base/value.h"
#include "core/player/attributes.h"

namespace perlan::core {

struct AchievementState;
struct ActivityState;
struct AvatarState;
struct BabyState;
struct BeeState;
struct BestieState;
struct ChatState;
struct DateState;
struct DressState;
struct EstimateState;
struct GardenState;
struct GiftState;
struct GuideState;
struct GuildState;
struct HomeState;
struct ItemState;
struct JobState;
struct LotteryState;
struct NewsState;
struct NpcState;
struct PartyState;
struct PetState;
struct PrayState;
struct PresentState;
struct RecruitState;
struct RedEnvelopeState;
struct RelationState;
struct RequestState;
struct ReturnState;
struct ShareState;
struct ShopState;
struct StageState;
struct StarMessageState;
struct StarState;
struct TaskState;

// A server holds thousands and meets each again only after the actions of all the others, when little of the record
// is still in the cache. So what every action reads opens the record, on its first cache line: the sex that chooses
// the settings, the mark that each action resets, the time that each action is checked against and sets, and the
// account that the lookup before it compares. The scene that walking changes and many rules read comes next.
struct alignas(64) PlayerInfo {
  PlayerInfo();
  ~PlayerInfo();

  Sex nSex = PLAYER_FEMALE;
  bool bUpdatePublic = true;  // these three last only until logout
  bool bAuditor = false;
  // Of the last accepted action, and the login's before the first: no later action may name an earlier time.
  TimeStamp tbLastActionTime;
  std::string sAccount;
  std::string sCurrentScene;
  std::string sName;
  std::optional<TimeStamp> tbCreateTime;
  int nRename = 0;
  TextSet tbCostMoneyScene;
  PlayerConfig tbConfig;
  PhotoFrames tbPhotoFrame;
  BaseAttrib tbBaseAttrib;
  RecoverStatus tbRecoverStatus;
  std::map<AccelerationKind, std::map<AccelerationOrigin, AccelerationSource>> tbRecoverAcceleration;

  // These last only until logout.
  TimeStamp tbLoginTime;
  Value tbBackReward;  // what the server sent with the login for a player who was long away
  GroundDrop tbDropReward;
  int nLastAsyncDropId = 0;
  int nLastRequestDropId = 0;  // of the changes that a request registers, which count down from -1
  std::map<AsyncDropId, AsyncDrop> tbAsyncDropList;
  std::vector<std::string> tbAsyncDropListHis;
  TextSet tbSignBusy;
  Box<RequestState> requests;
  Box<ChatState> chat;

  Box<AchievementState> achievement;
  Box<ActivityState> activity;
  Box<AvatarState> avatar;
  Box<BabyState> baby;
  Box<BeeState> bee;
  Box<BestieState> bestie;
  Box<DateState> date;
  Box<DressState> dress;
  Box<EstimateState> estimate;
  Box<GardenState> garden;
  Box<GiftState> gift;
  Box<GuideState> guide;
  Box<GuildState> guild;
  Box<HomeState> home;
  Box<ItemState> item;
  Box<JobState> job;
  Box<LotteryState> lottery;
  Box<StarMessageState> message;
  Box<NewsState> news;
  Box<NpcState> npc;
  Box<PartyState> party;
  Box<PetState> pet;
  Box<PrayState> pray;
  Box<PresentState> present;
  Box<RecruitState> recruit;
  Box<RedEnvelopeState> red_envelope;
  Box<RelationState> relation;
  Box<ReturnState> return_back;
  Box<ShareState> share;
  Box<ShopState> shop;
  Box<StageState> stage;
  Box<StarState> star;
  Box<TaskState> task;
};

}  // namespace perlan::core
