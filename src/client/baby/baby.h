// Children: the checks and boxes in front of every child action, the level-up notice, the star teacher's questions
// and the children's park talk, and what scenes and screens ask about a child.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/codec.h"
#include "client/group.h"
#include "core/baby/protocol.h"
#include "core/baby/record.h"
#include "core/baby/settings.h"
#include "core/constants.h"

namespace perlan::client {

// A question of the star teacher. A row may lack one of its answers.
struct LessonDialog {
  core::ArtSkill type = core::ART_SKILL_DANCE;
  std::string dialog;
  std::optional<std::string> right;
  std::optional<std::string> wrong;

  void Describe(Fields& io);
};

// A child's line in the park, and the parent's one reply.
struct DisneyChat {
  core::Sex sex = core::PLAYER_FEMALE;
  int type = 0;
  std::string msg;
  std::string answer;

  void Describe(Fields& io);
};

class Baby final : public Group {
 public:
  static constexpr int SLOT = 37;
  using Group::Group;

  void Register() override;
  void Init() override;
  void OnEnterGame() override;
  void OnLeaveGame() override;

  // Adoption. The temple asks, confirms and drops the fame of the first; a city scene drops that of the second.
  bool AdoptBaby(const core::AdoptOrder& order);
  // Checks the price, asks the server and tells how it went.
  bool AdoptSecondBaby(core::SecondAdoption type);

  // A cash feeding is possible now: today's count isn't used up and the last one has cooled down.
  bool IsBabyHungry(core::Sex sex) const;
  // How long the cash feeding still cools down, as "4分5秒".
  std::string GetWaitingText(core::Sex sex) const;
  // The diamond food of the child's next diamond feeding today.
  const core::BabyFoodSetting* GetBabyFoodSetting(core::Sex sex) const;
  // Tests the cooldown, the day's counts and the money, with their own boxes, then posts the feeding.
  bool FeedBaby(const core::FeedBabyOrder& order);

  // A baby at the top baby level with experience one short of its maximum.
  bool CanGrowUp(core::Sex sex) const;
  bool CanExchangeItem(core::Sex sex) const;
  // Drops the exchange items of the stored item experience and posts the growing up.
  bool GrowUp(core::Sex sex);
  // Asks first; false when there is nothing to exchange.
  bool ExchangeExp(core::Sex sex);

  // Shows the notice of one child's level-up, if any is due and nothing else is showing.
  void CheckLevelup();
  // Whether the level-up box stays away when a child reaches the top baby level.
  void SetLevelUpNoShow(bool noShow) { LevelUpNoShow = noShow; }

  // Posts the request at once and waits for the answer behind the waiting window; false when the rule refused.
  bool RenameBaby(core::Sex sex, const std::string& name);

  // The lesson's steps; the window and the scene show the boxes.
  bool StarLesson(core::ArtSkill type);
  bool DoLesson(int popId);
  bool ChatLesson(bool right);
  bool QuickLesson(core::ArtSkill type);
  // A question of the running lesson's skill, picked at random; null without a lesson.
  const LessonDialog* GetLessionDialog() const;

  // The park outing of one child, or of both without a sex; tests the tasks, the day's count, growth and money.
  // True when the entry went out and the player waits for the park.
  bool EnterDisney(std::optional<core::Sex> sex);
  bool DisneyChatWithBaby();
  bool DisneyHitPop(int popId);
  // A line of that child for the turn's dialog type, picked at random; null when there is none.
  const DisneyChat* GetDisneyDialog(core::Sex sex, int type) const;

  // A grown child's outfit with the underwear that it leaves room for.
  std::vector<int> GetBabyWearing(core::Sex sex) const;
  // What the child says when touched, in the player's arms or not.
  std::string GetBabyChatMsg(bool onHold, core::Sex sex) const;

 private:
  void OnRenameBaby(const std::optional<int>& error);
  void OnEnterDisney(const std::vector<core::DisneyTurnRank>& ranks);
  bool PostEntry(std::optional<core::Sex> sex);
  void QuickDisney(std::optional<core::Sex> sex, Number cash);
  void TakeLevels();
  std::optional<core::BabyFeed> FeedInfo(core::Sex sex) const;
  bool FeedForCash(core::Sex sex, const core::BabyFeed& feed, const std::string& name);
  bool FeedForDiamonds(core::Sex sex, const core::BabyFeed& feed, const std::string& name,
                       std::optional<Number>& energy);

  std::optional<std::map<core::Sex, core::BabyAttrib>> LastBaseAttrib;
  bool LevelUpNoShow = false;
  core::PerSkill<std::vector<LessonDialog>> LessonDialogList;
  std::map<core::Sex, std::map<int, std::vector<DisneyChat>>> DisneyDialogList;
};

}  // namespace perlan::client
