// The star classroom: one grown child's four art skills, the free lessons left today, and the week's four lessons
// with their star teachers, each to start, continue or speed up.
#include "client/baby/baby.h"
#include "client/baby/ui/screens.h"
#include "client/baby/windows.h"
#include "client/ibshop/windows.h"
#include "client/player/player.h"
#include "client/reward/windows.h"
#include "client/scene/scene.h"
#include "client/ui/screen.h"
#include "client/ui/windows.h"
#include "common/time.h"
#include "core/activity/constants.h"
#include "core/baby/baby.h"
#include "core/me/babies.h"
#include "core/me/me.h"
#include "core/me/stars.h"
#include "core/star/record.h"
#include "core/view.h"
#include "core/vip/vip.h"

namespace perlan::client {
namespace {

constexpr char TITLE[] = "明星课堂";
// UpdateCell puts these tags on a cell's two buttons, and OnTableCellBtnTouched tells the buttons
// apart by them and ignores other tags.
constexpr int START_TAG = 27;
constexpr int QUICK_TAG = 32;
constexpr char MONEY2_ICON[] = "image/ui/player/money2_size_2";

// The label and icon serve the lesson cells and notices, while the last three fields name the
// widgets that OnOpen fills for this skill.
struct SkillRow {
  core::ArtSkill skill;
  const char* label;
  const char* icon;
  const char* level;
  const char* bar;
  const char* value;
};

constexpr std::array<SkillRow, 4> SKILL_ROWS{{
    {core::ART_SKILL_DANCE, "舞蹈", "image/ui/player/baby_dance_icon", "TxtDanceLevel", "PrgDance", "TxtDancePrg"},
    {core::ART_SKILL_CHARM, "魅力", "image/ui/player/baby_charm_icon", "TxtCharmLevel", "PrgCharm", "TxtCharmPrg"},
    {core::ART_SKILL_MUSIC, "音乐", "image/ui/player/baby_music_icon", "TxtMusicLevel", "PrgMusic", "TxtMusicPrg"},
    {core::ART_SKILL_ACTING, "表演", "image/ui/player/baby_show_icon", "TxtActingLevel", "PrgActing", "TxtActingPrg"},
}};

// The skill's value minus one is the index, so SKILL_ROWS must keep the order of the enum, which
// counts from 1: the first skill reads row 0. The argument must be one of the four skills.
const SkillRow& RowOf(core::ArtSkill skill) { return SKILL_ROWS[skill - 1]; }

const std::vector<std::string> RULES{
    "1. 明星课堂可以培养孩子的四项才艺：音乐、舞蹈、表演和魅力。",
    "2. 每周一早上8点，四门课程都会换上一位新的明星老师，每位老师都有自己擅长的才艺。",
    "3. 好感度等级和名望等级不同的老师，每节课教给孩子的才艺值也不同。",
    "4. 孩子接拍通告时，指定的才艺可以获得额外加分；才艺等级越高，获得的粉丝越多。",
    "5. 一节课会同时教两个孩子，两个孩子的才艺都会提升（孩子的等级需要在21级以上）。",
    "小提示：会员等级越高，每天可以购买的额外课程次数越多。",
};

class StarLesson final : public Window {
 public:
  using Window::Window;

  void OnOpen(const StarLessonArgs& args) {
    BabySex = args.nSex;
    const bool girl = BabySex == core::PLAYER_FEMALE;
    SetTxt("TxtBabySex", girl ? "女宝" : "男宝");
    SetImage("ImgChangeSex", girl ? "image/ui/player/male_icon_size_2" : "image/ui/player/female_icon_size_2");
    // The bars are filled only for a grown child; otherwise the widgets keep what the layout gave
    // them.
    if (const core::BabyAttrib* child = core.Get<core::Me>().GetBabyBaseAttrib(BabySex); child && child->bGrowup) {
      for (const SkillRow& row : SKILL_ROWS) {
        const core::SkillStatus& skill = child->tbSkill[row.skill];
        SetTxt(row.level, Text(skill.nLevel, "级"));
        // A skill whose maximum is zero shows an empty bar instead of dividing by zero.
        Bind<Progress>(row.bar).SetProgress(skill.nMax > 0 ? skill.nCur / skill.nMax : 0);
        SetTxt(row.value, Text(skill.nCur, "/", skill.nMax));
      }
    }
    // This goes below zero as extra lessons are bought, and the prices depend on that. Were the
    // daily number 2, a third lesson would leave -1, meaning one bought. Only the text below is
    // cut off at zero.
    FreeDailyNumLeft = core::DAILY_LESSON_NUM - core.Get<core::Baby>().GetLessonCount(game.Now());
    SetTxt("TxtTimes", Text(std::max(FreeDailyNumLeft, 0), "/", core::DAILY_LESSON_NUM));
    LessonList.clear();
    // With no setting for the present time the list stays empty and the table has no cells.
    if (const core::LessonPeriod* period = core.Get<core::Baby>().GetLessonSetting(game.Now())) {
      for (const core::LessonTeacher& teacher : period->teachers.values) LessonList.push_back(teacher);
    }
    table_.OnCellButton([this](int index, int tag) { OnTableCellBtnTouched(index, tag); });
    table_.Fill(Count(LessonList), [this](const Cell& cell, int index) { UpdateCell(cell, index); });

    CloseOn("BtnClose");
    OnClick("BtnGuide",
            [this] { game.Get<Ui>().OpenWindow(UI_LESSONRULE, {.sTitle = "明星课堂小规则", .tbContent = RULES}); });
    OnClick("BtnChangeBaby", [this] { ChangeBaby(); });
  }

 private:
  // Without a type this asks whether a lesson is running at all; with one, whether the running
  // lesson is of that type.
  bool CheckInLesson(std::optional<core::ArtSkill> type = {}) const {
    const core::RunningLesson* lesson = core.Get<core::Baby>().GetCurrentLesson();
    return lesson && (!type || lesson->nType == *type);
  }

  bool CheckTaskNoFinish() const { return core.Get<core::Baby>().IsLessonTaskActive(); }

  // The argument is the ordinal of the next purchase: with 0 free lessons left it is the 1st, and
  // with -2, after two purchases, the 3rd.
  Number ExtraPrice() const { return core.Get<core::Baby>().GetBuyExtraLessonSetting(1 - FreeDailyNumLeft); }
  // The sum is what remains of the extra lessons that the VIP level allows. With -2 left and 3
  // allowed it is 1, so one more can be bought; at -3 it is 0 and none can.
  bool ExtraPossible() const {
    return FreeDailyNumLeft + core.Get<core::Vip>().GetOwnVipSetting().max_extra_lesson > 0;
  }
  Number QuickSurcharge() const {
    return core.Get<core::Vip>().GetOwnVipSetting().quick_lesson_free ? 0 : core::BABY_QUICK_LESSON_COST;
  }

  // A running lesson keeps the teacher of the week it began in.
  core::LessonTeacher TeacherOf(const core::LessonTeacher& lesson) const {
    // Only the running type can differ from this week's list. Its teacher is looked up by the time
    // in the lesson record, and if the record or that week's setting is absent, this week's
    // teacher stands in.
    if (!CheckInLesson(lesson.type)) return lesson;
    const core::BabyLessonRecord* record = core.Get<core::Me>().GetBabyLessonInfo();
    const core::LessonTeacher* then =
        record ? core.Get<core::Baby>().GetLessonSetting(record->tbLastTime, lesson.type) : nullptr;
    return then ? *then : lesson;
  }

  // The name, picture, rank and hearts come from `teacher`, who may be from an earlier week, while
  // the type comes from the list entry. Objects 14 to 17 are set only in the cases that need them.
  void UpdateCell(const Cell& cell, int index) const {
    const core::LessonTeacher& lesson = LessonList[index];
    const core::LessonTeacher teacher = TeacherOf(lesson);
    cell.SetImageObj(1, "image/ui/share/share_pic_base");
    cell.SetImageObj(2, teacher.pic);
    cell.SetImageObj(3, "image/ui/star/star_name_base");
    cell.SetTextObj(4, teacher.name, {.color = "#FFFFFF"});
    cell.SetImageObj(5, "image/ui/star/star_pic_frame");
    cell.SetImageObj(6, game.Get<Scene>().GetRankImg(teacher.rank, 2));
    const core::StarStatus* star = core.Get<core::Me>().GetStarStatus(teacher.id);
    const int favor = star ? star->nFavorLevel : 0;
    for (int heart = 1; heart <= 6; ++heart) {
      // A heart is lit when the favor level is above its number: level 3 lights hearts 1 and 2,
      // and level 1 or an unknown star lights none.
      cell.SetImageObj(6 + heart, favor > heart ? "image/ui/star/favor_size_1" : "image/ui/star/favor_size_1_null");
    }
    cell.SetImageObj(13, RowOf(lesson.type).icon, {.scale = 0.7});

    // The running lesson is tested first, so it is offered to be continued without a price even
    // when the free lessons are used up.
    if (CheckInLesson(lesson.type)) {
      cell.SetImageObj(14, "image/ui/common/label_continue_study");
      cell.SetBtnObj(START_TAG, WithHighlight("image/ui/common/btn_size_6_9sprite"), "继续上课");
    } else if (FreeDailyNumLeft <= 0) {
      cell.SetImageObj(15, MONEY2_ICON);
      cell.SetBtnObj(START_TAG, WithHighlight("image/ui/common/btn_size_6_9sprite"), Text(ExtraPrice(), " | 开课"));
    } else {
      cell.SetBtnObj(START_TAG, WithHighlight("image/ui/common/btn_size_6_9sprite"), "开  课");
    }
    // This must stay the same sum that Quick asks for. With a surcharge of 10 and an extra lesson
    // at 20 the button shows 30; while free lessons are left it shows 10.
    const Number price = QuickSurcharge() + (FreeDailyNumLeft <= 0 ? ExtraPrice() : 0);
    if (price == 0) {
      cell.SetBtnObj(QUICK_TAG, WithHighlight("image/ui/common/btn_size_4_9sprite"), "加  速");
    } else {
      cell.SetImageObj(16, MONEY2_ICON);
      cell.SetBtnObj(QUICK_TAG, WithHighlight("image/ui/common/btn_size_4_9sprite"), Text(price, "加速"));
    }
    if (index > 0) cell.SetImageObj(17, "image/ui/common/line_upright_divide");
  }

  // Both refusals come before Close, so the window stays open when the other child is absent or
  // not grown.
  void ChangeBaby() {
    const core::Sex other = BabySex == core::PLAYER_FEMALE ? core::PLAYER_MALE : core::PLAYER_FEMALE;
    const std::string word = other == core::PLAYER_FEMALE ? "女宝宝" : "男宝宝";
    const core::BabyAttrib* child = core.Get<core::Me>().GetBabyBaseAttrib(other);
    if (!child) return game.Get<Ui>().Notice(TITLE, Text("您还没有", word, "，请先领养宝宝！"));
    if (!child->bGrowup) return game.Get<Ui>().Notice(TITLE, Text("您的", word, "还没有长大，请先培养宝宝长大！"));
    // The other child's classroom has the same window id, so it is opened from the callback of
    // Close and not beside the window that is closing.
    Close(Keep([this, other] { game.Get<Ui>().OpenWindow(UI_STARLESSON, {.nSex = other}); }));
  }

  void OnTableCellBtnTouched(int index, int tag) {
    if (index < 0 || index >= Count(LessonList) || (tag != START_TAG && tag != QUICK_TAG)) return;
    const core::ArtSkill type = LessonList[index].type;
    // While a lesson runs, only the start button of that same type leads anywhere, back to the
    // class. The running lesson's speed-up button and both buttons of the other lessons give the
    // notice.
    if (CheckInLesson()) {
      if (CheckInLesson(type) && tag == START_TAG) return game.Get<Scene>().LoadScene("child_study");
      return game.Get<Ui>().Notice(TITLE, "您的课程还未结束，请先完成进行中的课程。");
    }
    // The reward of the last lesson has to be claimed before another starts, so this stands ahead
    // of the level check and of any price.
    if (CheckTaskNoFinish()) return game.Get<Ui>().Notice(TITLE, "您需要先领取上次课程的任务奖励，才能开启新的课程。");
    if (!core.Get<core::Baby>().CanStartLesson(type)) {
      return game.Get<Ui>().Notice(TITLE,
                                   Format("宝宝的%s等级不能超过宝宝的等级，请先提升宝宝的等级。", RowOf(type).label));
    }
    if (tag == START_TAG) return Start(type);
    Quick(type);
  }

  // False, after the box that says so, when no lesson can be bought today.
  bool CheckNoneLeft() {
    if (FreeDailyNumLeft > 0 || ExtraPossible()) return true;
    // Below the highest VIP level the player is offered the shop, since a higher level allows more
    // extra lessons. At the top only tomorrow is left.
    if (core.Get<core::Me>().GetBaseAttrib().nVipLevel < core::PLAYER_VIP_MAX) {
      game.Get<Ui>().Confirm("提示", "您今日的开课次数不足，是否提升会员等级来增加开课次数？", {"去提升", "不了"},
                             [this] { game.Get<Ui>().OpenWindow(UI_IBSHOP, {.nPage = IBSHOP_MONEY2}); });
    } else {
      game.Get<Ui>().Notice("提示", "今日开课次数已经用完，请明日再来开课。");
    }
    return false;
  }

  // A free lesson starts without a question. A paid one asks first, and the price is captured so
  // that the money check uses the amount shown.
  void Start(core::ArtSkill type) {
    if (!CheckNoneLeft()) return;
    if (FreeDailyNumLeft > 0) {
      if (game.Get<Baby>().StarLesson(type)) GoToClass();
      return;
    }
    const Number price = ExtraPrice();
    // The negated count is the number already bought: at -1 the box says 1, while the price is
    // that of the 2nd purchase.
    game.Get<Ui>().MsgBox(TITLE, Text("是否花费", price, "钻石立即明星开课（今日已购买", -FreeDailyNumLeft, "次）"),
                          {.nType = MB_OKCANCEL,
                           .tbLabel = {"立即开课", "取消"},
                           .bNoSfx = true,
                           .fnCallback = Keep([this, type, price](int button) {
                             // Button 1 is the first label, the one that agrees.
                             if (button != 1 || !game.Get<Player>().CheckMoney(0, price)) return;
                             if (game.Get<Baby>().StarLesson(type)) GoToClass();
                           })});
  }

  void GoToClass() {
    Close();
    game.Get<Scene>().LoadScene("child_study");
  }

  // The diamonds are the price of an extra lesson, when no free one is left, plus the surcharge.
  // The note names only the first part: at 20 and 10 the text says 30 and the note 20.
  void Quick(core::ArtSkill type) {
    if (!CheckNoneLeft()) return;
    Number diamonds = 0;
    std::string note;
    if (FreeDailyNumLeft <= 0) {
      diamonds = ExtraPrice();
      note = Text("(其中购买次数花费", diamonds, "钻石)");
    }
    diamonds += QuickSurcharge();
    const std::optional<core::LessonCostAndSkill> whole =
        core.Get<core::Baby>().GetLessonTotalCostAndSkill(type, game.Now());
    // Without a known cost and skill gain there is nothing to ask about, so no box appears.
    if (!whole) return;
    std::string text = Text("本次课程加速需要消耗", whole->cash, "现金");
    if (diamonds > 0) text += Text("和", diamonds, "钻石");
    // Cash, diamonds and skill gain are captured together, so the money check and the reward
    // window use the figures worked out for this question.
    game.Get<Ui>().Confirm(
        "提示", text + note, {"确定", "取消"}, Keep([this, type, cash = whole->cash, diamonds, skill = whole->skill] {
          if (!game.Get<Player>().CheckMoney(cash, diamonds) || !game.Get<Baby>().QuickLesson(type)) return;
          const core::Sex sex = BabySex;
          // The classroom is opened again so that OnOpen reads the skills and the lesson count
          // afresh. The reward window is opened after it.
          Close(Keep([this, sex, type, skill] {
            game.Get<Ui>().OpenWindow(UI_STARLESSON, {.nSex = sex});
            game.Get<Ui>().OpenWindow(UI_RECVREWARD, {.tbReward = {.nBabySkillExp = skill, .nBabyType = type}});
          }));
        }));
  }

  core::Sex BabySex = core::PLAYER_FEMALE;
  std::vector<core::LessonTeacher> LessonList;
  // Worked out in OnOpen. Above zero the next lesson is free; at zero or below it is paid, and the
  // negated value counts today's purchases.
  int FreeDailyNumLeft = 0;
  Table table_ = Bind<Table>("TbvLesson");
};

}  // namespace

void RegisterStarLesson(Ui& ui) { ui.AddClass<StarLesson>(UI_STARLESSON); }

}  // namespace perlan::client
