// The studio of star interviews: the star carries an icon while an interview runs, and touching her opens the step
// that waits, whose answers go to the server one by one and drop their rewards.
#include "base/lists.h"
#include "base/text.h"
#include "client/game.h"
#include "client/guild/guild.h"
#include "client/guild/scene/screens.h"
#include "client/npc/npc_object.h"
#include "client/scene/scene.h"
#include "core/guild/guild.h"
#include "core/me/me.h"
#include "core/view.h"
#include "host/scenes.h"

namespace perlan::client {
namespace {

constexpr int DIALOG_MENU_MAX = 4;
constexpr int INTERVIEW_STAR_NPC = 5;
constexpr char INTERVIEW_ICON[] = "image/scene/obj/img_interview_icon";

// OnRefresh puts the icon on the star once there is a record, a touch builds the dialogue through
// Talk, and a picked answer runs Choose, whose result tells the dialogue whether to stay. No step
// is kept between calls: CurrentStep looks it up afresh from the record.
class Interview final : public SceneClass {
 public:
  using SceneClass::SceneClass;

  void OnEnter() override {
    star_ = scene.GetNpc(INTERVIEW_STAR_NPC);
    iconShown_ = false;
  }

  void OnRefresh() override {
    const core::InterviewRecord* interview = core.Get<core::Guild>().GetCurInterview();
    // iconShown_ lets the status be set once and not at each refresh; Choose clears it after the
    // last answer.
    if (!interview || !star_ || iconShown_) return;
    if (interview->nIndex > core::MAX_TALK_IN_INTERVIEW) return;
    // The last answer may be out while the record still stands on the last talk; without this
    // check the cleared iconShown_ would bring the icon back.
    if (interview->nIndex >= core::MAX_TALK_IN_INTERVIEW && nextIndex_ > core::MAX_TALK_IN_INTERVIEW) return;
    const core::BubbleAnchor& talk = star_->tbTalkPos;
    // A mirrored star takes flip_x with its sign turned in place of x: a flip_x of 20 puts the
    // icon at -20.
    stage.SetNpcStatus(star_->figure(), {star_->place().flip ? -talk.flip_x : talk.x, talk.y}, INTERVIEW_ICON);
    iconShown_ = true;
  }

  bool OnNpcChatTouched(SceneId figure) override {
    if (!star_ || !star_->IsSameNpc(figure)) return false;
    game.Get<Scene>().DisplayNpcDialog(INTERVIEW_STAR_NPC, Talk());
    return true;
  }

 private:
  const core::InterviewStep* CurrentStep() const {
    const core::InterviewRecord* interview = core.Get<core::Guild>().GetCurInterview();
    if (!interview || !interview->tbTalkList || !interview->dialog) return nullptr;
    const int* talkId = Nth(*interview->tbTalkList, interview->nIndex);
    return talkId ? game.Get<Guild>().GetTalkStep(*talkId, *interview->dialog) : nullptr;
  }

  // Empty without a running interview, which leaves the star her own lines.
  Dialogue Talk() {
    const core::InterviewStep* step = CurrentStep();
    if (!step) return {};
    Dialogue talk{.message = ReplaceAll(step->talkmsg, "#PLAYER1#", core.Get<core::Me>().GetPlayerName())};
    for (int answer = 1; answer <= std::min<int>(Count(step->answer), DIALOG_MENU_MAX); ++answer) {
      // Answers count from 1 here and in SelectDialog but from 0 in the list, hence answer - 1.
      // The update callback builds the dialogue again, so one that stays open shows the step the
      // record has reached.
      talk.rows.push_back({.label = step->answer[answer - 1].txt,
                           .select = Keep([this, answer] { return Choose(answer); }),
                           .update = Keep([this] { return Talk(); })});
    }
    return talk;
  }

  AfterRow Choose(int answer) {
    const core::InterviewRecord* interview = core.Get<core::Guild>().GetCurInterview();
    const core::InterviewStep* step = CurrentStep();
    if (!interview || !step) return AfterRow::Stay;
    // Copied, and nextIndex_ worked out, before SelectDialog, which can move the record on: the
    // drops below must belong to the answer given, not to the next step.
    const core::InterviewAnswer chosen = step->answer[answer - 1];
    nextIndex_ = interview->nIndex + core.Get<core::Guild>().InterviewDialogNum(*interview, answer);
    // A request that did not go out closes the dialogue and drops nothing.
    if (!game.Get<Guild>().SelectDialog(answer, nextIndex_)) return AfterRow::Close;
    if (chosen.emoji) game.Get<Scene>().SetNpcEmoji(INTERVIEW_STAR_NPC, *chosen.emoji);
    game.Get<Scene>().DropObj(core::PLAYER_DROP_EXP, chosen.exp);
    game.Get<Scene>().DropObj(core::PLAYER_DROP_MONEY1, chosen.rewardmoney1);
    game.Get<Scene>().DropObj(core::PLAYER_DROP_MONEY2, chosen.rewardmoney2);
    game.Get<Scene>().DropObj(core::PLAYER_DROP_ENERGY, chosen.rewardenergy);
    game.Get<Scene>().DropObj(core::PLAYER_DROP_FAME, chosen.rewardfame);
    if (chosen.rewarditem && chosen.rewarditem->count > 0) {
      game.Get<Scene>().DropObj(core::PLAYER_DROP_ITEM, chosen.rewarditem->id, chosen.rewarditem->count);
    }
    if (nextIndex_ > core::MAX_TALK_IN_INTERVIEW) {
      iconShown_ = false;
      return AfterRow::CloseNoBubble;
    }
    const core::InterviewRecord* after = core.Get<core::Guild>().GetCurInterview();
    // A position at its default value closes the dialogue, so the star must be touched again to go
    // on; otherwise it stays open for the next step.
    if (after && after->dialog == core::TalkPosition{}) return AfterRow::Close;
    return AfterRow::Stay;
  }

  std::shared_ptr<NpcObject> star_;
  bool iconShown_ = false;
  int nextIndex_ = 0;  // the talk that the last answer leads to
};

}  // namespace

void RegisterGuildScenes(Scene& scene) { scene.AddClass<Interview>("interview"); }

}  // namespace perlan::client
