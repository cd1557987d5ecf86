// The classroom of a star lesson: the grown children and the lesson's teacher, the bubbles of the first group paid
// one by one, the teacher's question, then the bubbles of the second group. The lesson record says what is shown.
#include "client/baby/baby.h"
#include "client/baby/scene/scenes.h"
#include "client/npc/npc_object.h"
#include "client/player/player.h"
#include "client/scene/script.h"
#include "client/scene/tap_bubbles.h"
#include "core/baby/baby.h"
#include "core/me/babies.h"
#include "core/star/star.h"

namespace perlan::client {
namespace {

// Indexed by the lesson's skill, so the entries have to keep the order that PerSkill is indexed
// in.
constexpr core::PerSkill<core::DropType> SKILL_DROP{
    {core::PLAYER_DROP_BABYSKILL_DANCE, core::PLAYER_DROP_BABYSKILL_CHARM, core::PLAYER_DROP_BABYSKILL_MUSIC,
     core::PLAYER_DROP_BABYSKILL_ACTING}};
constexpr int EMOJI_RIGHT = 2;
constexpr int EMOJI_WRONG = 4;
constexpr char QUESTION_ICON[] = "image/scene/obj/img_npc_study";
constexpr Number FILL_SECONDS = 1;

// A touched bubble expands into a bar, a touch on the bar pays and posts the hit, and the end of
// the fill sets redraw_. The next OnRefresh then draws from the lesson record, so no handler has
// to work out by itself which bubbles or question come next.
class ChildStudy final : public SceneClass, private TapBubbleScript {
 public:
  explicit ChildStudy(Game& owner) : SceneClass(owner), bubbles_(stage, *this) {}

  // Bubbles and teacher of an earlier visit go first, since RefreshStar keeps a teacher it already
  // has. The skill is copied out of the lesson, so that the drops after DoLesson and ChatLesson
  // don't depend on the record still being there.
  void OnEnter() override {
    bubbles_.Forget();
    HideStar();
    type_.reset();
    if (const core::RunningLesson* lesson = core.Get<core::Baby>().GetCurrentLesson()) type_ = lesson->nType;
    redraw_ = true;
    ShowBaby();
    RefreshAll();
  }

  void OnRefresh() override {
    if (redraw_) RefreshAll();
  }

  void OnLeave() override {
    HideStar();
    bubbles_.Forget();
  }

  // The id alone is not enough: the touched object must also lie on the bubble's own layer.
  void OnPopTouched(SceneId pop) override {
    if (!bubbles_.Find(pop.id) || pop.layer != bubbles_.Find(pop.id)->place.spot.layer) return;
    PlaySfx("audio/sound/sound_btn_on");
    bubbles_.Expand(pop.id);
  }

  void OnPopProgressTouched(SceneId bar) override {
    // A bar that is still filling takes no touch, so quick taps can't pay for the same bubble
    // twice.
    if (!bubbles_.IsOpen(bar) || bubbles_.IsFilling() || !type_) return;
    // Cost and skill are read before DoLesson, which may move the lesson on; the drop below must
    // show what this tap earned.
    const std::optional<core::LessonCostAndSkill> pop = core.Get<core::Baby>().GetLessonPopCostAndSkill();
    if (!pop || !game.Get<Player>().CheckMoney(pop->cash, 0)) return;
    // The fill starts before the rule is asked. When DoLesson refuses, the method leaves without a
    // counted hit or a drop, and the end of the fill still brings the redraw.
    bubbles_.Animate(1, FILL_SECONDS);
    bubbles_.HideAll();
    if (!game.Get<Baby>().DoLesson(bar.id)) return;
    bubbles_.CountHit();
    // Relies on HideAll leaving the open bubble in place, as its spot is where the drop appears.
    scene.DropObj(SKILL_DROP[*type_], pop->skill, bubbles_.Open()->place.spot);
  }

  void OnSceneProgressScrollOver(SceneId bar) override { bubbles_.OnFillOver(bar); }

  // A drag brings back what a bar touch hid, also when the bar's end never comes.
  void OnSceneDraggingBegin() override {
    if (!bubbles_.Open()) return;
    bubbles_.Collapse();
    bubbles_.HideProgress();
    redraw_ = true;
  }

  // Returns true only when the dialog was opened. Another figure, a lesson without a pending
  // question or a missing dialog row gives false.
  bool OnNpcChatTouched(SceneId figure) override {
    const core::RunningLesson* lesson = core.Get<core::Baby>().GetCurrentLesson();
    if (!teacher_ || !teacher_->IsSameNpc(figure) || !lesson || !lesson->bDialog) return false;
    const LessonDialog* row = game.Get<Baby>().GetLessionDialog();
    if (!row) return false;
    std::vector<DialogMenuRow> answers;
    if (row->right) answers.push_back({*row->right, Keep([this] { return Answer(true); })});
    if (row->wrong) answers.push_back({*row->wrong, Keep([this] { return Answer(false); })});
    // Mixes the right and wrong answers, so that their place gives nothing away. It needs both of
    // them, and it runs before the cancel row is added, which therefore stays last.
    if (answers.size() == 2 && game.random.Random(2) == 2) std::swap(answers[0], answers[1]);
    answers.push_back(CancelRow("稍后再聊"));
    scene.Dialog(*teacher_, {row->dialog, std::move(answers)});
    return true;
  }

 private:
  void DrawBar(const TapBubble& bubble) override {
    const std::optional<core::LessonCostAndSkill> pop = core.Get<core::Baby>().GetLessonPopCostAndSkill();
    scene.AddProgress(bubble.id, bubble.place, "img_babylesson_progress", 0,
                      {{ICON_MONEY1, Text(pop ? pop->cash : 0)}});
  }

  // The bubble is done whether its tap was taken or not: the record shows what is left.
  void OnFillEnd(const TapBubble&, bool) override {
    bubbles_.HideProgress();
    PlaySfx("audio/sound/sound_bubble_vanish");
    redraw_ = true;
  }

  // A refused answer closes the dialog and changes nothing else. An accepted one shows the
  // teacher's reaction and asks for a redraw, but only the right one drops skill.
  AfterRow Answer(bool right) {
    if (!type_ || !game.Get<Baby>().ChatLesson(right)) return AfterRow::Close;
    const std::optional<core::LessonCostAndSkill> pop = core.Get<core::Baby>().GetLessonPopCostAndSkill();
    if (right && pop) scene.DropObj(SKILL_DROP[*type_], pop->skill);
    if (teacher_) scene.SetNpcEmoji(teacher_->nNpcId, right ? EMOJI_RIGHT : EMOJI_WRONG);
    redraw_ = true;
    return AfterRow::CloseNoBubble;
  }

  void ShowBaby() {
    const SceneSetting* setting = scene.GetCurrentSetting();
    if (!setting) return;
    for (const core::BabyAttrib* child : core.Get<core::Me>().GetBabyBaseAttrib()) {
      if (!child->bGrowup) continue;
      // The child with nSort 1 gets the first position and any other the second; a position the
      // scene doesn't set leaves that child out.
      const std::optional<ScenePosition>& place =
          child->nSort == 1 ? setting->child1_position : setting->child2_position;
      if (place) game.Get<Scene>().PlaceNpc(core::GROWUP_BABY[child->nSex], *place);
    }
  }

  void RefreshAll() {
    const core::RunningLesson* lesson = core.Get<core::Baby>().GetCurrentLesson();
    if (!lesson) {
      redraw_ = false;
      return;
    }
    // Leaves redraw_ set on purpose of the flow: a lesson with neither bubbles nor a question has
    // nothing to draw yet, so each OnRefresh looks again until the record offers something.
    if (lesson->OpenPops().empty() && !lesson->bDialog) return;
    RefreshPop(*lesson);
    RefreshStar(*lesson);
    redraw_ = false;
  }

  void RefreshPop(const core::RunningLesson& lesson) {
    // The question and the bubbles exclude each other; while the teacher waits for an answer the
    // bubbles stay hidden.
    if (lesson.bDialog) return bubbles_.HideAll();
    for (const int id : lesson.OpenPops()) {
      const core::BabyPopSetting* row = core.Get<core::Baby>().GetLessonPopSetting(lesson.nType, id);
      // The open bubble is skipped because its bar stands in for it.
      if (!row || (bubbles_.Open() && bubbles_.Open()->id == id)) continue;
      bubbles_.Show({.id = id,
                     .place = *row,
                     .picture = Text("image/scene/obj/img_babylesson_pop_", row->pop_dir ? "down" : "up")});
    }
  }

  // The teacher of the week that the lesson began in.
  void RefreshStar(const core::RunningLesson& lesson) {
    // The teacher is placed once and then kept, so later calls only switch the question icon. If a
    // record, setting or position is missing, teacher_ stays empty and a later call tries again.
    if (!teacher_) {
      const core::BabyLessonRecord* record = core.Get<core::Me>().GetBabyLessonInfo();
      const core::LessonTeacher* teacher =
          record ? core.Get<core::Baby>().GetLessonSetting(record->tbLastTime, lesson.nType) : nullptr;
      const core::StarSetting* star = teacher ? core.Get<core::Star>().GetStarSetting(teacher->id) : nullptr;
      const SceneSetting* setting = scene.GetCurrentSetting();
      if (!star || !setting || !setting->star_position) return;
      teacher_ = game.Get<Scene>().PlaceNpc(star->npcid, *setting->star_position);
      if (!teacher_) return;
    }
    if (lesson.bDialog) {
      teacher_->SetBubble(QUESTION_ICON);
    } else {
      teacher_->ClearBubble();
    }
  }

  // The figure is cleared from the scene before the pointer is dropped, since its id is needed for
  // that. Without a teacher this does nothing, so entering and leaving can both call it.
  void HideStar() {
    if (teacher_) game.Get<Scene>().ClearNpc(teacher_->nNpcId);
    teacher_.reset();
  }

  TapBubbles bubbles_;
  std::shared_ptr<NpcObject> teacher_;
  std::optional<core::ArtSkill> type_;
  // Set by a finished fill, a drag or an accepted answer, and cleared by RefreshAll once it has
  // drawn or found no lesson.
  bool redraw_ = false;
};

}  // namespace

void RegisterChildStudy(Scene& scene) { scene.AddClass<ChildStudy>("child_study"); }

}  // namespace perlan::client
