// The agent's list of film jobs and children's jobs, each with its time, requirements, place and progress, and its
// booking after the checks that the player can be told about first.
#include "client/casual_game/windows.h"
#include "client/job/job.h"
#include "client/job/ui/screens.h"
#include "client/job/windows.h"
#include "client/scene/scene.h"
#include "client/shared/booking_row.h"
#include "client/task_guide/task_guide.h"
#include "client/ui/screen.h"
#include "common/math.h"
#include "core/baby/baby.h"
#include "core/baby/constants.h"
#include "core/guide/constants.h"
#include "core/job/job.h"
#include "core/me/me.h"
#include "core/stage/record.h"
#include "core/view.h"

namespace perlan::client {
namespace {

constexpr char TITLE_REFUSED[] = "预约失败";
constexpr char RED[] = "#F8405F";
constexpr char BROWN[] = "#87442B";
constexpr char FLICKER[] = "image/ui/guide/icon_flicker";

// Tags name the objects within one cell. They start behind the tags that DrawBookingRow takes, so
// the two sets don't collide.
enum Tag : int {
  TAG_TIME_SHADE = BOOKING_ROW_TAGS,
  TAG_TIME,
  TAG_BABY_LABEL,
  TAG_REQ_CAPTION,
  TAG_REQ_ICON1,
  TAG_REQ_TEXT1,
  TAG_REQ_ICON2,
  TAG_REQ_TEXT2,
  TAG_TIPS,
  TAG_EPISODE_BG,
  TAG_EPISODE,
  TAG_PLACE_CAPTION,
  TAG_PLACE,
  TAG_STAR_CAPTION,
  TAG_STAR,  // five of them
  // Leaves room for TAG_STAR to TAG_STAR + 4, which DrawRow reaches as TAG_STAR + star - 1.
  // TAG_ORDER therefore follows at TAG_STAR + 6.
  TAG_STAR_COUNT = TAG_STAR + 5,
  TAG_ORDER,
  TAG_FLICKER,
};

// The stage attributes in the order that rows and messages name them, with the lesson that raises each.
struct Requirement {
  // The member pointers let one loop compare the minimum in a job's condition with the player's
  // attribute, in DrawRequirements and in Book alike.
  Number core::JobCondition::*minimum;
  int core::StageAttrib::*attribute;
  const char* icon;
  const char* name;
  int lesson;
};
constexpr std::array<Requirement, 4> REQUIREMENTS{{
    {&core::JobCondition::acting, &core::StageAttrib::nActing, "image/ui/player/stage_acting_icon", "演技", 5},
    {&core::JobCondition::wisdom, &core::StageAttrib::nWisdom, "image/ui/player/stage_wisdom_icon", "智慧", 1},
    {&core::JobCondition::elegance, &core::StageAttrib::nElegance, "image/ui/player/stage_elegance_icon", "气质", 3},
    {&core::JobCondition::beauty, &core::StageAttrib::nBeauty, "image/ui/player/stage_beauty_icon", "颜值", 2},
}};

struct SkillIcons {
  core::ArtSkill skill;
  const char* icon;
  const char* text;
};
constexpr std::array<SkillIcons, 4> SKILL_ICONS{{
    {core::ART_SKILL_MUSIC, "image/ui/player/baby_music_icon", "image/ui/player/baby_music_text_icon"},
    {core::ART_SKILL_ACTING, "image/ui/player/baby_show_icon", "image/ui/player/baby_show_text_icon"},
    {core::ART_SKILL_CHARM, "image/ui/player/baby_charm_icon", "image/ui/player/baby_charm_text_icon"},
    {core::ART_SKILL_DANCE, "image/ui/player/baby_dance_icon", "image/ui/player/baby_dance_text_icon"},
}};

// Drops the seconds and skips a part that is zero: 5400 gives 1小时30分钟, 7230 gives 2小时, and 59,
// less than a minute, gives 即将结束. Zero or less means no limit.
std::string TimeLimitText(Number seconds) {
  if (seconds <= 0) return "不限时间";
  const int hours = FloorToInt(seconds / 3600);
  const int minutes = FloorToInt(std::fmod(seconds, 3600) / 60);
  if (hours == 0 && minutes == 0) return "即将结束";
  std::string text;
  if (hours > 0) text += Text(hours, "小时");
  if (minutes > 0) text += Text(minutes, "分钟");
  return text;
}

// The window orders and fills its table in OnOpen. A tap on a row goes through OnCellButton to
// Book, which ends in a refusal, an offer of lessons, or a question whose confirmation books the
// job and closes the window.
class OrderJob final : public Window {
 public:
  using Window::Window;

  void OnOpen(const OrderJobArgs& args) {
    game.Get<TaskGuide>().ClearGuide(true);
    // Kept whole, with the list in its given order, so that OfferLessons can have this window
    // opened again with the same arguments.
    args_ = args;
    list_ = args.tbOrderList;
    if (const std::optional<int> guided = game.Get<TaskGuide>().GetGuideJobId()) {
      const auto found = std::ranges::find(list_, *guided, &core::JobEntry::id);
      // Moves the guided job to the front and keeps the order of the others: A B C D with C guided
      // becomes C A B D. It must happen before Fill, as the cell indices point into list_.
      if (found != list_.end()) std::rotate(list_.begin(), found, found + 1);
    }
    CloseOn("BtnClose");
    table_.OnCellButton([this](int index, int tag) { OnCellButton(index, tag); });
    table_.Fill(Count(list_), [this](const Cell& cell, int index) { DrawRow(cell, list_[index], index); });
  }

 private:
  void OnClose() override { game.Get<TaskGuide>().RemoveIntermit(); }

  bool IsGuided() const {
    const int step = core.Get<core::Me>().GetGuideInfo();
    return core.Get<core::Me>().GetPlayerSex() == core::PLAYER_FEMALE && (step == 28 || step == 41 || step == 49);
  }

  // The number that the next booking will have: no history gives 1, four finishes give 5. The
  // episode title, the requirements in the row and the checks in Book use it, so what is shown
  // matches what is tested.
  int NextBooking(int jobId) const {
    const core::JobHistory* history = core.Get<core::Me>().GetJobHistory(jobId);
    return (history ? history->nTotalFinish : 0) + 1;
  }

  // Draws one row from the job's settings and history. `desc`, `setting` and `history` may each be
  // null; the parts that need them fall back to a default or are left out.
  void DrawRow(const Cell& cell, const core::JobEntry& entry, int index) const {
    const core::JobRecord* held = core.Get<core::Me>().GetCurrentJob();
    const bool isHeld = held && held->nJobId == entry.id;
    const JobDesc* desc = game.Get<Job>().GetJobDesc(entry.id);
    const core::JobSetting* setting = core.Get<core::Job>().GetJobSetting(entry.id);
    const core::JobHistory* history = core.Get<core::Me>().GetJobHistory(entry.id);
    const bool baby = entry.job_type == core::JOB_TYPE_BABY;

    DrawBookingRow(cell, isHeld, desc, "image/ui/job/job_pic_base");
    cell.SetImageObj(TAG_TIME_SHADE, "image/ui/job/job_time_shade");
    cell.SetTextObj(TAG_TIME, TimeLimitText(setting ? setting->stage.timeout : 0));
    if (baby) cell.SetImageObj(TAG_BABY_LABEL, "image/ui/job/label_baby_job");
    cell.SetTextObj(TAG_REQ_CAPTION, baby ? "加粉：" : "要求：");
    baby ? DrawSkill(cell, entry) : DrawRequirements(cell, setting, entry.id);

    if (desc && desc->suffix) {
      cell.SetImageObj(TAG_EPISODE_BG, "image/ui/job/job_title");
      cell.SetTextObj(TAG_EPISODE, Text("第", NextBooking(entry.id), *desc->suffix));
    }
    cell.SetTextObj(TAG_PLACE_CAPTION, "地点：");
    if (const SceneSetting* scene = desc ? game.Get<Scene>().GetSceneSetting(desc->scene) : nullptr) {
      cell.SetTextObj(TAG_PLACE, Text(scene->citydesc, "·", scene->scenedesc));
    }
    const int totalStar = history ? history->nTotalStar : 0;
    // A serial shows one star and the sum. Other jobs get five pictures: a total of 3 gives three
    // bright ones and two dull, while 7 lights all five.
    if (desc && desc->suffix) {
      cell.SetTextObj(TAG_STAR_CAPTION, "获得总星数：");
      cell.SetImageObj(TAG_STAR, "image/ui/job/order_job_star");
      cell.SetTextObj(TAG_STAR_COUNT, totalStar);
    } else {
      cell.SetTextObj(TAG_STAR_CAPTION, "拍摄进度：");
      for (int star = 1; star <= 5; ++star) {
        cell.SetImageObj(TAG_STAR + star - 1,
                         totalStar >= star ? "image/ui/job/order_job_star" : "image/ui/job/order_job_star_dull");
      }
    }
    DrawOrderButton(cell, entry, index, held, isHeld);
  }

  void DrawSkill(const Cell& cell, const core::JobEntry& entry) const {
    // A missing bonus_type is looked up as 0. Without a matching row both icons are left out, but
    // the tips button is still set.
    const auto icons = std::ranges::find(SKILL_ICONS, entry.bonus_type.value_or(0),
                                         [](const SkillIcons& row) { return static_cast<int>(row.skill); });
    if (icons != SKILL_ICONS.end()) {
      cell.SetImageObj(TAG_REQ_ICON1, icons->icon);
      cell.SetImageObj(TAG_REQ_ICON2, icons->text);
    }
    cell.SetBtnObj(TAG_TIPS, {"image/ui/item/item_secret_icon", "image/ui/item/item_secret_hl_icon"});
  }

  // Two slots: the first minimum, and the last of the others.
  void DrawRequirements(const Cell& cell, const core::JobSetting* setting, int jobId) const {
    // The condition depends on how often the job was finished. Without a row each minimum counts
    // as 0, so the text is 无.
    const core::JobCondition* row = setting ? setting->GetCondition(NextBooking(jobId)) : nullptr;
    const core::StageAttrib& stage = core.Get<core::Me>().GetStageAttrib();
    int slot = 0;
    for (const Requirement& requirement : REQUIREMENTS) {
      const Number minimum = row ? row->*requirement.minimum : 0;
      if (minimum <= 0) continue;
      // The two slots don't limit the booking: Book compares all four attributes.
      const bool first = slot++ == 0;
      // Reaching the minimum exactly is enough: 50 against 50 is brown and 49 is red, the same
      // rule as in Book.
      const TextStyle style{.color = stage.*requirement.attribute < minimum ? RED : BROWN};
      cell.SetImageObj(first ? TAG_REQ_ICON1 : TAG_REQ_ICON2, requirement.icon);
      cell.SetTextObj(first ? TAG_REQ_TEXT1 : TAG_REQ_TEXT2, minimum, style);
    }
    if (slot == 0) cell.SetTextObj(TAG_REQ_TEXT1, "无");
  }

  // There are three states: if this job is held, a picture stands in place of the button; if
  // another job is held, the button is a disabled one with an empty handler; with no job held, the
  // button can book.
  void DrawOrderButton(const Cell& cell, const core::JobEntry& entry, int index, const core::JobRecord* held,
                       bool isHeld) const {
    if (isHeld) return cell.SetImageObj(TAG_ORDER, "image/ui/common/order_complete_text");
    if (held) return cell.SetBtnObj(TAG_ORDER, {"image/ui/common/btn_size_1_disable_9sprite"}, "预约", [] {});
    cell.SetBtnObj(TAG_ORDER, WithHighlight("image/ui/common/btn_size_1_9sprite"), "预约");
    // The first row flickers at one of the guide steps, and so does the row of the task guide's
    // job, which OnOpen moved to the front.
    if ((index == 0 && IsGuided()) || game.Get<TaskGuide>().GetGuideJobId() == entry.id) {
      cell.SetImageObj(TAG_FLICKER, FLICKER);
    }
  }

  void OnCellButton(int index, int tag) {
    if (index < 0 || index >= Count(list_)) return;
    const core::JobEntry entry = list_[index];
    if (tag == TAG_TIPS)
      return game.Get<Ui>().Notice("宝宝才艺", "宝宝满足该工作要求的才艺等级越高，工作完成后获得粉丝数也会越多哦！");
    if (tag == TAG_ORDER && !core.Get<core::Me>().GetCurrentJob()) Book(entry);
  }

  void Refuse(std::string text) const { game.Get<Ui>().MsgBox(TITLE_REFUSED, std::move(text), {.bNoSfx = true}); }

  // Runs the checks in order and stops at the first refusal, except that lacking attributes are
  // gathered so that one message names them all. The job is ordered only after the player
  // confirms.
  void Book(const core::JobEntry& entry) {
    const core::BaseAttrib& base = core.Get<core::Me>().GetBaseAttrib();
    if (base.nLevel < entry.req_lv) return Refuse("您的角色等级不足，不能参演此次拍摄！");
    if (base.nRank < entry.req_rank) return Refuse("您的名望等级不足，不能参演此次拍摄！");
    std::vector<std::string> lacking;
    std::vector<int> lessons;
    if (entry.job_type == core::JOB_TYPE_FILM) {
      const core::JobSetting* setting = core.Get<core::Job>().GetJobSetting(entry.id);
      const core::JobCondition* row = setting ? setting->GetCondition(NextBooking(entry.id)) : nullptr;
      const core::StageAttrib& stage = core.Get<core::Me>().GetStageAttrib();
      for (const Requirement& requirement : REQUIREMENTS) {
        if (row && row->*requirement.minimum > stage.*requirement.attribute) {
          lacking.emplace_back(requirement.name);
          lessons.push_back(requirement.lesson);
        }
      }
    } else {
      if (core.Get<core::Me>().GetBabyCount() == 0) return Refuse("您没有宝宝，不能参演此次拍摄！");
      if (!core.Get<core::Me>().IsBabyGrowUp()) return Refuse("您的宝宝需要达到21级，才能预约拍摄，请先提升宝宝等级。");
      if (!core.Get<core::Baby>().CanOrderBabyJob(game.Now())) {
        const core::BabyJobRecord* count = core.Get<core::Me>().GetBabyOrderJob();
        return Refuse(
            Text("您今日已经完成", count ? count->nCount : 0, "次宝宝拍摄，次数已经用完，请明日再来预约拍摄。"));
      }
    }
    // Children's jobs reach this with an empty list and go on to the confirmation. Two lacking
    // attributes are joined as in 演技和气质.
    if (!lacking.empty()) return OfferLessons(Join(lacking, "和"), std::move(lessons));
    // The answer may come after Book has returned, so the callback holds the id and not the
    // reference to `entry`. The window closes when the job was booked; otherwise the list stays
    // open.
    game.Get<Ui>().MsgBox("工作预定", "确认要预定这项工作吗？",
                          {.nType = MB_OKCANCEL,
                           .nGuideIndex = IsGuided() ? std::optional<int>(1) : std::nullopt,
                           .fnCallback = Keep([this, id = entry.id](int button) {
                             if (button == 1 && game.Get<Job>().OrderJob(id)) Close();
                           })});
  }

  // The lesson list shows the lessons that raise what is lacking.
  void OfferLessons(const std::string& names, std::vector<int> lessons) {
    game.Get<Ui>().MsgBox(TITLE_REFUSED, Text("您的", names, "没达到要求，不能参演此次拍摄！"),
                          {.nType = MB_OKCANCEL,
                           .tbLabel = {"去提升", "确定"},
                           .bNoSfx = true,
                           .fnCallback = Keep([this, lessons = std::move(lessons)](int button) {
                             if (button != 1) return;
                             // This window closes before the lesson list opens, and the list's
                             // callback opens it again. That callback holds a copy of the
                             // arguments and a reference to the Ui, but not `this`, so it doesn't
                             // depend on the closed window.
                             Close();
                             game.Get<Ui>().OpenWindow(
                                 UI_CASUALGAME_LIST,
                                 {.tbStageIds = lessons, .fnCallback = [&ui = game.Get<Ui>(), args = args_] {
                                    ui.OpenWindow(UI_ORDERJOB, args);
                                  }});
                           })});
  }

  Table table_ = Bind<Table>("TbvJobList");
  OrderJobArgs args_;
  std::vector<core::JobEntry> list_;
};

}  // namespace

void RegisterOrderJob(Ui& ui) { ui.AddClass<OrderJob>(UI_ORDERJOB); }

}  // namespace perlan::client
