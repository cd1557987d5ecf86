/*
 * Links the rules for children to what the player sees: it posts each action and, once accepted,
 * shows the boxes, drops and sounds that go with it. Register hooks the class into characters,
 * scenes and server messages, and Init loads the lesson and park lines. LastBaseAttrib is the
 * shared state: a copy of every child taken on entering the game and after an adoption, which
 * CheckLevelup compares with the live records when the scene is idle. Renaming is split in two,
 * with a waiting window open from RenameBaby until OnRenameBaby gets the answer.
 */
#include "client/baby/baby.h"

#include "base/text.h"
#include "client/avatar/avatar.h"
#include "client/baby/scene/scenes.h"
#include "client/baby/ui/screens.h"
#include "client/baby/windows.h"
#include "client/game.h"
#include "client/npc/npc.h"
#include "client/player/player.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/runtime/protocol.h"
#include "client/scene/scene.h"
#include "client/ui/ui.h"
#include "client/ui/windows.h"
#include "common/settings.h"
#include "core/baby/baby.h"
#include "core/me/babies.h"
#include "core/me/me.h"
#include "core/view.h"
#include "host/http.h"
#include "host/sound.h"

namespace perlan::client {
namespace {

constexpr char BABY_TITLE[] = "宝宝信息";
constexpr char RENAME_TITLE[] = "修改宝宝名";

}  // namespace

// The type is required because it decides which list the row goes to; the texts may be missing.
void LessonDialog::Describe(Fields& io) {
  io.Required("type", type);
  io.Optional("dialog", dialog);
  io.Optional("right", right);
  io.Optional("wrong", wrong);
}

void DisneyChat::Describe(Fields& io) {
  io.Required("sex", sex);
  io.Required("type", type);
  io.Optional("msg", msg);
  io.Optional("answer", answer);
}

void Baby::Register() {
  game.Get<Npc>().SetBabyLook([this](core::Sex sex) { return GetBabyWearing(sex); });
  game.Get<Scene>().AddIdleCheck(IdleCheck::BABY_LEVELUP, [this] { CheckLevelup(); });
  game.Get<Protocol>().Add(core::message::RENAME_BABY, this, &Baby::OnRenameBaby);
  game.Get<Protocol>().Add(core::message::ENTER_DISNEY, this, &Baby::OnEnterDisney);
  game.Get<Protocol>().AddRuleOnly(core::message::START_LESSON);
  RegisterBabyScreens(game.Get<Ui>());
  RegisterBabyScenes(game.Get<Scene>());
}

// Empties both tables before filling them, so a repeated call doesn't double the lines.
void Baby::Init() {
  LastBaseAttrib.reset();
  LevelUpNoShow = false;
  for (std::vector<LessonDialog>& list : LessonDialogList.values) list.clear();
  core.settings.ForEachRow<LessonDialog>("/common/baby/lesson_dialog.csv", [&](LessonDialog row, const Place& place) {
    // Must come before the next line, which uses the type as an index.
    if (!core::IsValid(row.type)) place.Member("type").Fail("not an art skill");
    LessonDialogList[row.type].push_back(std::move(row));
  });
  DisneyDialogList.clear();
  constexpr std::string_view chats = "/client/disney/babychat.json";
  // The park lines are optional: without the file the table stays empty and GetDisneyDialog
  // returns null. Steps added below this line would be skipped in that case.
  if (!core.settings.Exists(chats)) return;
  for (DisneyChat& chat : core.settings.Json<std::vector<DisneyChat>>(chats)) {
    DisneyDialogList[chat.sex][chat.type].push_back(std::move(chat));
  }
}

void Baby::OnEnterGame() { TakeLevels(); }

void Baby::OnLeaveGame() { LastBaseAttrib.reset(); }

// The reference of the level-up notice: every child as it is now.
void Baby::TakeLevels() {
  LastBaseAttrib.reset();
  for (const core::BabyAttrib* child : core.Get<core::Me>().GetBabyBaseAttrib()) {
    if (!LastBaseAttrib) LastBaseAttrib.emplace();
    // Stores a copy, since a pointer to the live record would always show the current level and no
    // rise could be noticed.
    LastBaseAttrib->insert_or_assign(child->nSex, *child);
  }
}

bool Baby::AdoptBaby(const core::AdoptOrder& order) {
  if (!game.Get<Client>().PostSync(core::action::ADOPT_BABY, order)) return false;
  // CheckLevelup walks only the children in this copy, so the new child has to be added or its
  // levels would go unannounced.
  TakeLevels();
  return true;
}

bool Baby::AdoptSecondBaby(core::SecondAdoption type) {
  const bool baby = type == core::ADOPT_SECOND_BABY;
  // A baby is paid in the first currency and an older child in the second; the other amount is
  // zero.
  if (!game.Get<Player>().CheckMoney(baby ? core::SECOND_BABY_ADOPT_PRICE_MONEY1 : 0,
                                     baby ? 0 : core::SECOND_CHILD_ADOPT_PRICE_MONEY2))
    return false;
  if (!game.Get<Client>().PostSync(core::action::ADOPT_SECOND_BABY, type)) {
    game.Get<Ui>().Notice(BABY_TITLE, "领养失败。");
    return false;
  }
  TakeLevels();
  game.Get<Ui>().Notice(BABY_TITLE, baby ? "成功领养宝宝，可以前往洛杉矶家中查看您的宝宝。"
                                         : "成功领养孩子，可以前往洛杉矶家中查看您的孩子。");
  return true;
}

bool Baby::CanGrowUp(core::Sex sex) const {
  const core::BabyAttrib* child = core.Get<core::Me>().GetBabyBaseAttrib(sex);
  return child && child->WaitsToGrowUp();
}

bool Baby::CanExchangeItem(core::Sex sex) const {
  const core::BabyAttrib* child = core.Get<core::Me>().GetBabyBaseAttrib(sex);
  return child && child->nItemExp >= core::BABY_EXCHANGE_ITEM_EXP;
}

bool Baby::GrowUp(core::Sex sex) {
  const core::BabyAttrib* child = core.Get<core::Me>().GetBabyBaseAttrib(sex);
  // Counted before the post, which may change the record. Only whole items count: stored
  // experience of two and a half times the price gives 2. The drop follows only if the growing up
  // was accepted.
  const int count = child && CanExchangeItem(sex) ? FloorToInt(child->nItemExp / core::BABY_EXCHANGE_ITEM_EXP) : 0;
  if (!game.Get<Client>().PostSync(core::action::GROW_UP, sex)) return false;
  if (count > 0) game.Get<Scene>().DropObj(core::PLAYER_DROP_ITEM, core::BABY_EXCHANGE_ITEM_ID, count);
  return true;
}

// True means that the question was opened, not that anything was exchanged. The count is fixed
// here, so the question and the later drop name the same number.
bool Baby::ExchangeExp(core::Sex sex) {
  const core::BabyAttrib* child = core.Get<core::Me>().GetBabyBaseAttrib(sex);
  if (!child || !CanExchangeItem(sex)) return false;
  const int count = FloorToInt(child->nItemExp / core::BABY_EXCHANGE_ITEM_EXP);
  game.Get<Ui>().Confirm(
      "兑换信息", Text("确定用", count * core::BABY_EXCHANGE_ITEM_EXP, "经验兑换", count, "个道具吗？"),
      {"兑换", "不了"}, [this, sex, count] {
        if (!game.Get<Client>().PostSync(core::action::EXCHANGE_EXP, sex)) return;
        game.Get<Ui>().Notice("兑换信息", "成功兑换“神奇小奶嘴”，您可以在背包中查看该道具。", [this, count] {
          game.Get<Scene>().DropObj(core::PLAYER_DROP_ITEM, core::BABY_EXCHANGE_ITEM_ID, count);
        });
      });
  return true;
}

// One notice a call; a child that levelled while something else was showing is announced at a later refresh.
void Baby::CheckLevelup() {
  // Without a reference there is nothing to compare, as when the player has left the game or has
  // no child.
  if (!LastBaseAttrib || LastBaseAttrib->empty()) return;
  if (game.Get<Ui>().WindowVisible(UI_MSGBOX) || game.Get<Ui>().IsExclusiveWindowShowed()) return;
  for (auto& [sex, last] : *LastBaseAttrib) {
    const core::BabyAttrib* child = core.Get<core::Me>().GetBabyBaseAttrib(sex);
    if (!child || last.nLevel >= child->nLevel) continue;
    // Brought up to date before the notice is shown, so the same rise isn't announced again at the
    // next check.
    last = *child;
    // The switch works once and clears itself. The loop goes on, so another child's rise can still
    // be announced in this call.
    if (child->nLevel == core::BABY_LEVEL_MAX_BABY && LevelUpNoShow) {
      LevelUpNoShow = false;
      continue;
    }
    game.host.sound.PlaySfx("audio/sound/sound_lv_up");
    // The fame is looked up by the level before the one reached: a child now at level 5 asks for
    // 4.
    const Number fame = core.Get<core::Baby>().GetBabyLevelUpFame(child->nLevel - 1);
    game.Get<Ui>().Notice(BABY_TITLE, Text(child->sName, "的等级提升到了", child->nLevel, "级"), [this, fame] {
      game.Get<Ui>().OpenWindow(UI_RECVREWARD, {.tbReward = {.nFame = fame}, .fnCallback = [this] {
                                                  game.Get<Ui>().SetExclusiveWindowShowed(false);
                                                }});
    });
    // Blocks further level-up notices through the test at the top, until the reward window's
    // callback clears it.
    game.Get<Ui>().SetExclusiveWindowShowed(true);
    return;
  }
}

bool Baby::RenameBaby(core::Sex sex, const std::string& name) {
  if (!game.Get<Client>().PostSync(core::action::RENAME_BABY, {.sex = sex, .name = name}, Send::Now)) return false;
  game.Get<Ui>().ShowWaiting();
  return true;
}

void Baby::OnRenameBaby(const std::optional<int>& error) {
  // Comes first because every outcome, failed or not, has to end the wait that RenameBaby began.
  game.Get<Ui>().CloseWaiting();
  if (!error) {
    // The rename window closes only on success; after an error it is left alone, so another name
    // can be tried.
    game.Get<Ui>().MsgBox(RENAME_TITLE, "修改宝宝名成功", {.bNoSfx = true, .fnCallback = [this](int) {
                                                             game.Get<Ui>().CloseWindow(UI_CHANGE_BABYNAME);
                                                           }});
  } else if (*error == host::KV_HTTP_NOT_ACCEPTABLE) {
    game.Get<Ui>().Notice(RENAME_TITLE, "您请求的宝宝名中含有非法字词！");
  } else {
    game.Get<Ui>().Notice("网络错误", Text("网络错误，请稍后重试。错误码：", *error));
  }
}

std::vector<int> Baby::GetBabyWearing(core::Sex sex) const {
  // Only a grown child is dressed; the others wear nothing of their own.
  const core::BabyAttrib* child = core.Get<core::Me>().GetBabyBaseAttrib(sex);
  if (!child) return {};
  return game.Get<Avatar>().WithUnderwear(child->tbWearing, sex, core::CHILD);
}

std::string Baby::GetBabyChatMsg(bool onHold, core::Sex sex) const {
  const core::BabyAttrib* child = core.Get<core::Me>().GetBabyBaseAttrib(sex);
  if (!child) return {};
  const std::string ending = Text("（成长度", child->nExp + child->nItemExp, "/", child->nMaxExp, "）");
  // Comes before the hunger test, so a baby held in the arms sleeps even when hungry. A grown
  // child skips this line.
  if (onHold && !child->bGrowup) return Text("(～﹃～)~zZ(～﹃～)~zZ", ending);
  if (IsBabyHungry(sex)) {
    return child->bGrowup ? Text("妈妈我饿了，我要吃好多好多好吃的~~", ending)
                          : Text(child->sName, "好像饿了，哇哇哇哭个不停，快给他喂些吃的！", ending);
  }
  return child->bGrowup ? Text("妈妈，要亲亲~我们一起玩好不好？", ending)
                        : Text(child->sName, "瞪着大眼睛看着你~求抱抱。", ending);
}

}  // namespace perlan::client
