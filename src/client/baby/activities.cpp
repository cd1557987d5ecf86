// The posts of star lessons and park outings, the outing's entry with its boxes and the VIP quick outing, and the
// random lines of the teacher and of the children.
#include "base/text.h"
#include "client/baby/baby.h"
#include "client/game.h"
#include "client/player/player.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/ui/ui.h"
#include "common/time.h"
#include "core/baby/baby.h"
#include "core/me/babies.h"
#include "core/me/me.h"
#include "core/task/record.h"
#include "core/view.h"
#include "core/vip/vip.h"

namespace perlan::client {
namespace {

constexpr char DISNEY_TITLE[] = "迪士尼乐园";

}  // namespace

bool Baby::StarLesson(core::ArtSkill type) {
  // Register adds START_LESSON as rule-only, so no handler of this class follows and the returned
  // value is all the caller gets.
  return game.Get<Client>().PostSync(core::action::START_LESSON, type, Send::Now);
}

bool Baby::DoLesson(int popId) { return game.Get<Client>().PostSync(core::action::DO_LESSON, popId); }

bool Baby::ChatLesson(bool right) { return game.Get<Client>().PostSync(core::action::CHAT_LESSON, right); }

bool Baby::QuickLesson(core::ArtSkill type) { return game.Get<Client>().PostSync(core::action::QUICK_LESSON, type); }

// Not seeded: the rule hears only whether the answer was right.
const LessonDialog* Baby::GetLessionDialog() const {
  const core::RunningLesson* lesson = core.Get<core::Baby>().GetCurrentLesson();
  if (!lesson) return nullptr;
  const std::vector<LessonDialog>& rows = LessonDialogList[lesson->nType];
  // Random counts from 1, so with 4 rows a draw of 1 to 4 becomes index 0 to 3. The pointer leads
  // into the table and holds until Init refills it.
  return rows.empty() ? nullptr : &rows[game.random.Random(Count(rows)) - 1];
}

const DisneyChat* Baby::GetDisneyDialog(core::Sex sex, int type) const {
  // Looks up with find because indexing the map would add an entry, which a const method can't do.
  const auto bySex = DisneyDialogList.find(sex);
  if (bySex == DisneyDialogList.end()) return nullptr;
  const std::vector<DisneyChat>* lines = Find(bySex->second, type);
  if (!lines || lines->empty()) return nullptr;
  return &(*lines)[game.random.Random(Count(*lines)) - 1];
}

// Tests tasks, tickets, growth and money in that order, and the first failure ends it. False
// doesn't always mean refused: it is also returned when the question about the quick outing opens,
// and the entry may then still go out from that box.
bool Baby::EnterDisney(std::optional<core::Sex> sex) {
  for (const int taskId : {core::DISNEY_ONE_BABY_TASK, core::DISNEY_TWO_BABY_TASK}) {
    const core::TaskRecord* task = core.Get<core::Me>().GetTaskInfo(taskId);
    if (task && task->bActive) {
      game.Get<Ui>().Notice(DISNEY_TITLE, "请先完成“迪斯尼乐园”任务才能前往");
      return false;
    }
  }
  const core::DisneyParkRecord* park = core.Get<core::Me>().GetDisneyInfo();
  // The stored count only matters if its last visit was today. A count that reached the limit
  // yesterday is ignored, so nothing has to reset it here.
  if (park && park->nDailyNum >= core::DISNEY_DAILY_ENTER_COUNT &&
      Time::CompareDay(park->tbLastTime, game.Now()) == 0) {
    game.Get<Ui>().Notice(DISNEY_TITLE, "今天的门票已经用完了，请明天再来！");
    return false;
  }
  // Without a sex both children go, so both must be grown.
  const bool grown = sex ? core.Get<core::Me>().IsBabyGrowUp(*sex)
                         : core.Get<core::Me>().IsBabyGrowUp(core::PLAYER_FEMALE) &&
                               core.Get<core::Me>().IsBabyGrowUp(core::PLAYER_MALE);
  if (!grown) {
    game.Get<Ui>().Notice(DISNEY_TITLE, "需要宝宝长大之后才能去迪士尼乐园，要好好照顾宝宝哦。");
    return false;
  }
  // One child is paid in the first currency, two in the second; the other amount is zero.
  if (!game.Get<Player>().CheckMoney(sex ? core::ONE_BABY_ENTER_DISNEY_COST_MONEY1 : 0,
                                     sex ? 0 : core::TWO_BABY_ENTER_DISNEY_COST_MONEY2))
    return false;
  if (!core.Get<core::Vip>().GetOwnVipSetting().quick_disney) return PostEntry(sex);

  // One child costs 2 * 5 = 10 times the price of a pop, both cost 4 * 5 = 20 times.
  const Number quick = (sex ? 2 : 4) * 5 * core::DISNEY_POP_COST_MONEY1;
  game.Get<Ui>().Ask(DISNEY_TITLE,
                     Text("会员3特权您可以选择“快速完成”使宝宝快速完成迪斯尼游玩，需要消耗", quick, "现金"),
                     {"进入", "快速完成", "取消"}, [this, sex, quick](int button) {
                       // Buttons count from 1 in the order of the labels; the third, cancel, does
                       // nothing.
                       if (button == 1) PostEntry(sex);
                       if (button == 2) QuickDisney(sex, quick);
                     });
  return false;
}

// After a successful post the waiting window stays up until OnEnterDisney closes it and loads the
// park.
bool Baby::PostEntry(std::optional<core::Sex> sex) {
  if (!game.Get<Client>().PostSync(core::action::ENTER_DISNEY, sex, Send::Now)) {
    game.Get<Ui>().Notice(DISNEY_TITLE, "进入迪士尼乐园失败！");
    return false;
  }
  game.Get<Ui>().ShowWaiting();
  return true;
}

// The rule put the closeness and the fame on the ground and the item in the backpack; the scene shows them.
void Baby::QuickDisney(std::optional<core::Sex> sex, Number cash) {
  // EnterDisney tested the entry price alone. For one child that price is in the same currency as
  // the quick outing, so the sum must be tested again; for two it is in the other currency and
  // isn't added.
  if (!game.Get<Player>().CheckMoney(cash + (sex ? core::ONE_BABY_ENTER_DISNEY_COST_MONEY1 : 0), 0)) return;
  if (!game.Get<Client>().PostSync(core::action::QUICK_DISNEY, sex, Send::Now)) return;
  // The drops and the reward window wait until this notice is answered.
  game.Get<Ui>().Notice(DISNEY_TITLE, "已完成迪士尼游玩！", [this, sex] {
    constexpr Number close =
        core::DISNEY_POP_REWARD_CLOSE * core::DISNEY_TURNS_PER_CHILD * core::QUICK_DISNEY_TAPS_PER_TURN;
    const std::vector<core::Sex> company =
        sex ? std::vector{*sex} : std::vector{core::PLAYER_FEMALE, core::PLAYER_MALE};
    for (const core::Sex one : company) {
      game.Get<Scene>().DropObj(
          one == core::PLAYER_FEMALE ? core::PLAYER_DROP_BABYCLOSE_GIRL : core::PLAYER_DROP_BABYCLOSE_BOY, close);
      game.Get<Scene>().DropObj(core::PLAYER_DROP_FAME, core::QUICK_DISNEY_FAME_PER_CHILD);
    }
    // Indexed by the number of children less one: entry 0 for one child, entry 1 for both. An
    // entry without an id or a count opens no reward window.
    const core::ItemStack& item = core::DISNEY_REWARD_ITEM[company.size() - 1];
    if (item.id > 0 && item.count > 0) {
      game.Get<Ui>().OpenWindow(UI_RECVREWARD, {.tbReward = {.nItemId = item.id, .nItemCount = item.count}});
    }
  });
}

void Baby::OnEnterDisney(const std::vector<core::DisneyTurnRank>&) {
  game.Get<Ui>().CloseWaiting();
  game.Get<Scene>().LoadScene("disney");
}

bool Baby::DisneyChatWithBaby() { return game.Get<Client>().PostSync(core::action::DISNEY_CHAT); }

bool Baby::DisneyHitPop(int popId) { return game.Get<Client>().PostSync(core::action::DISNEY_HIT_POP, popId); }

}  // namespace perlan::client
