// The rules of children: adoption, feeding and growing up, star lessons, park outings, costumes, names and child jobs.
#pragma once

#include <span>

#include "core/baby/protocol.h"
#include "core/baby/record.h"
#include "core/baby/settings.h"
#include "core/group.h"
#include "core/shared/goods.h"
#include "core/shared/level_progress.h"

namespace perlan::core {

// Of one bubble, or of a whole lesson.
struct LessonCostAndSkill {
  Number cash = 0;
  Number skill = 0;
};

class Baby final : public Rules<Baby> {
 public:
  using Rules::Rules;
  static constexpr int SLOT = 34;

  void Register(Sync& sync) override;
  void Init() override;
  void OnLoad(const Saved& saved) override;
  Value OnSave(std::optional<TimeStamp> now) const override;

  const std::map<Sex, BabyStatus>& GetBabyStatus() const { return state().tbBabyStatus; }
  const BabyStatus* GetBabyStatus(Sex sex) const;

  // Both are 0 for a level that the settings lack.
  Number GetBabyMaxExp(int level) const;
  Number GetBabyLevelUpFame(int level) const;
  // A skill never shows above the level of its child.
  LevelProgress SkillToLevel(ArtSkill skill, Number exp, int levelCap) const;
  int GetBabyLevelByExp(ArtSkill skill, Number exp, int childLevel) const;

  // Amounts must not be negative. Each answers whether anything changed.
  bool AddExp(Sex sex, Number amount, bool noFame = false);
  // For every grown child that is below its cap in the skill.
  bool AddSkill(ArtSkill skill, Number amount);
  // Without a sex, for every grown child.
  bool AddFans(Number amount, std::optional<Sex> sex = {});

  // The food of the day's diamond feeding with that number; null without such a child.
  const BabyFoodSetting* GetBabyFoodSetting(Sex sex, int count) const;
  Number GetCashFeedPrice() const;
  // Whether a cash feeding is possible.
  bool IsBabyHungry(Sex sex, TimeStamp now) const;
  std::optional<Number> GetBabyGrowUpCost(int level) const;

  const std::vector<LessonPeriod>& GetLessonSetting() const { return settings_.lessonPeriods; }
  const LessonPeriod* GetLessonSetting(TimeStamp time) const;
  const LessonTeacher* GetLessonSetting(TimeStamp time, ArtSkill skill) const;
  const BabyPopSetting* GetLessonPopSetting(ArtSkill skill, int popId) const;
  // The diamonds for the day's n-th bought lesson.
  Number GetBuyExtraLessonSetting(int n) const;
  // Lessons started today, quick ones included.
  int GetLessonCount(TimeStamp now) const;
  // The diamonds for the next lesson; nothing when the VIP level allows no more today.
  std::optional<Number> GetNextLessonPrice(TimeStamp now, bool quick) const;
  // The children live at home: their menus, with the star classroom and the park outing, are offered only in a
  // home of hers, so a lesson or an outing starts only there.
  bool IsAtHome() const;
  bool IsLessonTaskActive() const;
  bool CanStartLesson(ArtSkill skill) const;
  const RunningLesson* GetCurrentLesson() const;
  // Both give nothing without a grown child, or without a teacher on the lesson's day.
  std::optional<LessonCostAndSkill> GetLessonPopCostAndSkill() const;
  std::optional<LessonCostAndSkill> GetLessonTotalCostAndSkill(ArtSkill skill, TimeStamp time) const;

  // An outing without a sex is one with both children.
  const std::vector<BabyPopSetting>& GetDisneySetting() const { return settings_.parkPops; }
  const BabyPopSetting* GetDisneySetting(int popId) const;
  int GetDisneyCount(TimeStamp now) const;
  bool IsDisneyTaskActive() const;
  bool CanEnterDisney(std::optional<Sex> sex, TimeStamp now) const;
  static Price GetDisneyPrice(std::optional<Sex> sex, bool quick);

  // The costume's common setting with the prices, level and fame of its child row, if it has one, laid over it.
  const CostumeSetting* GetBabyCostumeSetting(int costumeId) const;
  const BabyCostumeSetting* GetBabyCostumeRow(int costumeId) const;
  // By the level that they need.
  std::span<const int> GetBabyCostumeList(Sex sex) const;
  // False when it is unlocked already.
  bool AddBabyCostume(int costumeId);

  bool CanOrderBabyJob(TimeStamp time) const;
  bool OrderJob(TimeStamp time);

 private:
  bool c2sAdoptBaby(TimeStamp now, const AdoptOrder& order);
  bool c2sAdoptSecondBaby(TimeStamp now, SecondAdoption kind);
  bool c2sFeedBaby(TimeStamp now, const FeedBabyOrder& order);
  bool c2sExchangeExp(Sex sex);
  bool c2sGrowUp(Sex sex);
  bool c2sDirectGrowUp(TimeStamp now, Sex sex);
  BabyAttrib& Adopt(Sex sex);
  std::optional<Spent> FeedForCash(BabyStatus& status, TimeStamp now);
  std::optional<Spent> FeedForDiamonds(BabyStatus& status, TimeStamp now);
  int ExchangeItemExp(Number& itemExp);

  bool c2sStartLesson(TimeStamp now, ArtSkill skill);
  bool s2cStartLesson(const LessonSeed& answer);
  bool c2sDoLesson(TimeStamp now, int popId);
  bool c2sChatLesson(bool rightAnswer);
  bool c2sQuickLesson(TimeStamp now, ArtSkill skill);
  std::optional<LessonCostAndSkill> PricePop(ArtSkill skill, TimeStamp day) const;
  void UpdateSkill(BabyAttrib& pupil, ArtSkill skill) const;
  Record SkillLogFields(ArtSkill taught) const;
  RunningLesson* lesson();

  bool c2sEnterDisney(TimeStamp now, std::optional<Sex> sex);
  bool s2cEnterDisney(std::vector<DisneyTurnRank> ranks);
  bool c2sDisneyChat();
  bool c2sDisneyHitPop(TimeStamp now, int popId);
  bool c2sQuickDisney(TimeStamp now, std::optional<Sex> sex);
  std::optional<Record> PayForOuting(TimeStamp now, std::optional<Sex> sex, bool quick);
  RunningOuting* outing();

  bool c2sUnlockBabyCostume(TimeStamp now, int costumeId);
  bool c2sDressUpBaby(const BabyOutfit& outfit);
  bool c2sRenameBaby(TimeStamp now, const BabyName& wish);
  bool s2cRenameBaby(std::optional<int> error);
  void PutOn(BabyAttrib& wearer, std::span<const int> pieces);
  std::span<const int> DefaultCostume(Sex sex) const;
  std::span<const int> DefaultAppearance(Sex sex) const;

  void MakeBabyData(BabyStatus status, bool wearingSaved);
  bool IsTaskActive(int taskId) const;
  BabyAttrib* child(Sex sex);
  BabyState& state();
  const BabyState& state() const;

  BabySettings settings_;
};

}  // namespace perlan::core
