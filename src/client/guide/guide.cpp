/*
 * Moves the new-player guide on for female players and supplies the loading tips. Once a frame
 * Refresh compares the step held by core::Me with the rows of WATCHES, and a row whose test holds
 * runs its action, which in most cases calls GuideNext. Steps that hang on an event rather than on
 * a lasting state are moved on by the scene hooks that Register adds. No copy of the step is kept
 * here: GuideNext posts an action, and whoever needs the step reads it again from core::Me.
 * Register only installs handlers, because the tips are not loaded until Init.
 */
#include "client/guide/guide.h"

#include <array>

#include "client/casual_game/windows.h"
#include "client/game.h"
#include "client/guide/ui/screens.h"
#include "client/guide/windows.h"
#include "client/lbs/lbs.h"
#include "client/player/player.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/ui/ui.h"
#include "common/settings.h"
#include "core/guide/protocol.h"
#include "core/job/record.h"
#include "core/me/me.h"
#include "core/player/player.h"
#include "core/player/profile_protocol.h"
#include "core/stage/record.h"
#include "core/task/record.h"
#include "core/view.h"
#include "host/channel.h"
#include "host/codecs.h"

namespace perlan::client {
namespace {

constexpr int SIGNATURE_CHARS = 36;
constexpr int MAGAZINE_TASK = 100004;
constexpr int QUIZ_STAGE = 3;
// WATCHES has no row for this step; the TrafficOpened hook in Register moves it on.
constexpr int GUIDE_FIRST_JOURNEY = 25;
constexpr int GUIDE_ARRIVE_AT_SHOOT = 37;
// At these steps the guide waits for the player to address that NPC.
constexpr std::array<std::pair<int, int>, 3> GUIDE_TALKS{{{34, 7}, {36, 7}, {38, 138}}};

// What a step of the driver waits for, and what it does besides moving on.
struct GuideWatch {
  int step;
  // A plain function pointer, so the lambda of a row cannot capture anything and has to find all
  // it needs through game.
  bool (*reached)(const Game& game);
  void (*act)(Game& game);  // null: the step only moves on by one
};

// Null when she has no record of the task. The helpers below build on that: without a record the
// task is neither active, finished nor done.
const core::TaskRecord* Record(const Game& game, int taskId) { return game.core.Get<core::Me>().GetTaskInfo(taskId); }
bool HasRecord(const Game& game, int taskId) { return Record(game, taskId) != nullptr; }
bool IsActive(const Game& game, int taskId) {
  const core::TaskRecord* task = Record(game, taskId);
  return task && task->bActive;
}
bool IsFinished(const Game& game, int taskId) {
  const core::TaskRecord* task = Record(game, taskId);
  return task && !task->bActive;
}
// Wider than IsFinished: it also holds while the task is still active but its record reports done.
// Steps 8 and 9 use the two in turn on task 100002, first done, then no longer active.
bool IsDone(const Game& game, int taskId) {
  const core::TaskRecord* task = Record(game, taskId);
  return task && (!task->bActive || task->IsDone());
}
int OpenCount(const Game& game, int taskId) {
  const core::TaskRecord* task = Record(game, taskId);
  // -1 keeps a missing record apart from a task with no subtasks left, and it can't equal the
  // counts that the rows ask for.
  return task ? static_cast<int>(task->tbSubTask.size()) : -1;
}
bool IsIn(const Game& game, std::string_view scene) { return game.Get<Scene>().GetCurrentScene() == scene; }
const core::JobRecord* Job(const Game& game) { return game.core.Get<core::Me>().GetCurrentJob(); }
bool ScriptRead(const Game& game) { return Job(game) && Job(game)->tbScript; }
bool JobStartedIn(const Game& game, std::string_view scene) {
  return Job(game) && Job(game)->tbStartTime && IsIn(game, scene);
}
// A scene is loaded, and it is not this one.
bool ElsewhereThan(const Game& game, std::string_view scene) {
  // While the scene name is empty this is false, so the rows that call LoadScene hold off until
  // some scene is there.
  return !game.Get<Scene>().GetCurrentScene().empty() && !IsIn(game, scene);
}

void Next(Game& game) { game.Get<Guide>().GuideNext(); }
void NextAndShowMain(Game& game) {
  // The main UI comes up only if the step was really moved on.
  if (game.Get<Guide>().GuideNext()) game.Get<Ui>().ShowMainUi();
}
void CloseArrowAndNext(Game& game) {
  game.Get<Ui>().CloseWindow(UI_GUIDEARROW);
  game.Get<Guide>().GuideNext();
}

void SendChannelProfile(Game& game) {
  const std::optional<host::ChannelUserInfo> user = game.host.channel.GetChannelUserInfo();
  // Without a channel user there is nothing to copy, and the profile stays as it is.
  if (!user) return;
  game.Get<Lbs>().UpdateProfile({.birthday = user->tbBirthday,
                                 .address = user->sCity,
                                 .signature = game.core.codecs.SubString(user->sSign, 0, SIGNATURE_CHARS)});
}

// Female players' steps in the order that they are tested, which is that of the steps.
constexpr GuideWatch WATCHES[]{
    {0, [](const Game& game) { return IsFinished(game, 100001); },
     [](Game& game) {
       // GuideNext runs first: if it fails, no profile is sent, and the row is tried again on a
       // later frame while the step is still 0.
       if (game.Get<Guide>().GuideNext() && game.Get<Client>().IsNixaOem()) SendChannelProfile(game);
     }},
    {1, [](const Game& game) { return ElsewhereThan(game, "sh_home"); },
     [](Game& game) { game.Get<Scene>().LoadScene("sh_home"); }},
    {1, [](const Game& game) { return IsActive(game, 100002); }, nullptr},
    {7, [](const Game& game) { return IsIn(game, "sh_sinan_mansions"); }, nullptr},
    {8, [](const Game& game) { return IsDone(game, 100002); }, nullptr},
    {9, [](const Game& game) { return IsFinished(game, 100002); }, nullptr},
    {10, [](const Game& game) { return IsActive(game, 100003); }, NextAndShowMain},
    {12, [](const Game& game) { return IsIn(game, "sh_waldorf"); }, nullptr},
    {14, [](const Game& game) { return IsDone(game, 100003); }, [](Game& game) { game.Get<Guide>().GuideNext(3); }},
    {17, [](const Game& game) { return IsActive(game, MAGAZINE_TASK); }, nullptr},
    {18, [](const Game& game) { return IsIn(game, "sh_magazine"); }, nullptr},
    {19,
     [](const Game& game) {
       const core::TaskRecord* task = Record(game, MAGAZINE_TASK);
       // The list is tested for being empty before front(), which is undefined on an empty vector.
       return task && task->bActive && !task->tbSubTask.empty() && task->tbSubTask.front().id == 2;
     },
     nullptr},
    {20, [](const Game& game) { return HasRecord(game, MAGAZINE_TASK); }, nullptr},
    {21, [](const Game& game) { return IsActive(game, 100005); }, CloseArrowAndNext},
    {22,
     [](const Game& game) {
       // Step 22 has two rows. This one brings her home if she is elsewhere with one subtask left;
       // the one after it moves the step on once she is there.
       return IsActive(game, 100005) && OpenCount(game, 100005) == 1 && ElsewhereThan(game, "sh_home");
     },
     [](Game& game) {
       // GuideNext is not called here, so the step stays at 22 while the scene loads.
       game.Get<Ui>().CloseWindow(UI_GUIDEARROW);
       game.Get<Scene>().LoadScene("sh_home");
     }},
    {22, [](const Game& game) { return IsIn(game, "sh_home"); }, nullptr},
    {23, [](const Game& game) { return IsDone(game, 100005); }, nullptr},
    {24, [](const Game& game) { return IsActive(game, 1); }, nullptr},
    {26, [](const Game& game) { return IsIn(game, "agent_office"); }, nullptr},
    {27, [](const Game& game) { return OpenCount(game, 1) == 2; }, nullptr},
    {28, [](const Game& game) { return Job(game) != nullptr; }, nullptr},
    {29, ScriptRead, nullptr},
    {30, [](const Game& game) { return IsIn(game, "studio_secret"); }, nullptr},
    {31, [](const Game& game) { return JobStartedIn(game, "studio_secret"); }, nullptr},
    {32, [](const Game& game) { return IsDone(game, 1); }, nullptr},
    {33, [](const Game& game) { return HasRecord(game, 100057); }, nullptr},
    {35, [](const Game& game) { return game.core.Get<core::Me>().GetCurrentEstimate() != nullptr; }, nullptr},
    {37, [](const Game& game) { return IsIn(game, "sh_magazine_studio"); }, nullptr},
    {40, [](const Game& game) { return HasRecord(game, 2); }, nullptr},
    {41, ScriptRead, nullptr},
    {42, [](const Game& game) { return JobStartedIn(game, "studio_laugh"); }, nullptr},
    {43, [](const Game& game) { return IsDone(game, 2); }, nullptr},
    {44, [](const Game& game) { return IsDone(game, 2); }, nullptr},
    {45, [](const Game& game) { return HasRecord(game, 3); }, nullptr},
    {46,
     [](const Game& game) {
       const core::StageHistory* stage = game.core.Get<core::Me>().GetStageHistory(QUIZ_STAGE);
       // Besides one finish at difficulty 1, the casual game's window must be gone, since the
       // action of this row shows the main UI.
       return stage && stage->nDifficulty == 1 && stage->nTotalFinish >= 1 &&
              !game.Get<Ui>().WindowVisible(UI_CASUALGAME_BG);
     },
     NextAndShowMain},
    {47, [](const Game& game) { return IsDone(game, 3); }, nullptr},
    {48, [](const Game& game) { return HasRecord(game, 5); }, nullptr},
    {49, ScriptRead, nullptr},
    {50, [](const Game& game) { return IsDone(game, 5); }, nullptr},
    {51, [](const Game& game) { return HasRecord(game, 7); }, nullptr},
    {52, [](const Game& game) { return HasRecord(game, 7) && OpenCount(game, 7) == 1; }, nullptr},
    {53, [](const Game& game) { return game.core.Get<core::Me>().GetCurrentParty() != nullptr; }, nullptr},
    {54, [](const Game& game) { return IsDone(game, 7); }, NextAndShowMain},
};

std::vector<std::string> LoadTips(const core::View& core, std::string_view path) {
  std::vector<std::string> tips;
  // A missing file gives an empty list rather than an error.
  if (!core.settings.Exists(path)) return tips;
  core.settings.ForEachPlainRow(path, [&](const Value& cells, const Place&) {
    const List* row = cells.AsList();
    // Rows that are no list, are empty or don't start with text are skipped; the tests must keep
    // this order, as each makes the next one valid.
    if (row && !row->empty() && (*row)[0].AsText())
      tips.push_back(core.Get<core::Player>().TransformString(*(*row)[0].AsText()));
  });
  return tips;
}

}  // namespace

void Guide::Register() {
  game.Get<Ui>().SetGuideArrow(UI_GUIDEARROW);
  // Called later, when a loading screen wants tips, so it can be set before Init has filled the
  // lists. It hands out views into this object's vectors, not copies.
  game.Get<Ui>().SetLoadingTips([this](LoadingTips kind) {
    switch (kind) {
      case LoadingTips::Login:
        return GetTips();
      case LoadingTips::Female:
        return GetFemaleTips();
      case LoadingTips::Male:
        return GetMaleTips();
    }
    // Reached only by a value outside the three kinds, which gets the general tips.
    return GetTips();
  });
  // The magazine shoot of the guide begins when she arrives at the studio.
  game.Get<Scene>().AddStep(NpcAddressed::GUIDE, [this](int npcId) {
    if (core.Get<core::Me>().GetPlayerSex() != core::PLAYER_FEMALE) return;
    for (const auto& [step, addressed] : GUIDE_TALKS) {
      // The step is read again for each pair, so one address moves the guide on once: NPC 7 at
      // step 34 leads to 35, which the pair for 36 doesn't match.
      if (core.Get<core::Me>().GetGuideInfo() == step && npcId == addressed) GuideNext();
    }
  });
  // Her first journey: the station's list opens.
  game.Get<Scene>().AddStep(TrafficOpened::GUIDE, [this] {
    if (core.Get<core::Me>().GetPlayerSex() == core::PLAYER_FEMALE &&
        core.Get<core::Me>().GetGuideInfo() == GUIDE_FIRST_JOURNEY)
      GuideNext();
  });
  game.Get<Scene>().AddStep(ChangeNamed::GUIDE, [this] {
    // WATCHES has a row for the same step and scene. Whichever comes first moves 37 on, and the
    // other then no longer matches.
    if (core.Get<core::Me>().GetPlayerSex() == core::PLAYER_FEMALE &&
        core.Get<core::Me>().GetGuideInfo() == GUIDE_ARRIVE_AT_SHOOT &&
        game.Get<Scene>().GetCurrentScene() == "sh_magazine_studio")
      GuideNext();
  });
  RegisterGuideArrow(game.Get<Ui>());
  RegisterGuideCovers(game.Get<Ui>());
}

void Guide::Init() {
  tips_ = LoadTips(core, "/client/guide/tip.csv");
  femaleTips_ = LoadTips(core, "/client/guide/tip_female.csv");
  maleTips_ = LoadTips(core, "/client/guide/tip_male.csv");
}

bool Guide::IsFemaleAt(int step) const {
  return core.Get<core::Me>().GetPlayerSex() == core::PLAYER_FEMALE && core.Get<core::Me>().GetGuideInfo() == step;
}

void Guide::Refresh() {
  // The step and the records that the rows read belong to a player, so nothing is tested outside
  // the game.
  if (!game.Get<Player>().IsInGame() || core.Get<core::Me>().GetPlayerSex() != core::PLAYER_FEMALE) return;
  // Each test reads the step anew, so one frame can move on over several steps.
  for (const GuideWatch& watch : WATCHES) {
    // The step is compared first, so a row's test runs only at its own step. If task 100002 is
    // already finished at step 8, the rows for 8 and 9 both fire in one pass and leave the guide
    // at 10. This works only while the rows stay in step order.
    if (core.Get<core::Me>().GetGuideInfo() != watch.step || !watch.reached(game)) continue;
    (watch.act ? watch.act : Next)(game);
  }
}

bool Guide::GuideNext(std::optional<int> steps) {
  // An empty steps is passed on as it is. The row for step 14 gives 3 and lands on 17, which is
  // why 15 and 16 have no rows. Refresh relies on the new step being readable as soon as this
  // returns.
  return game.Get<Client>().PostSync(core::action::GUIDE_NEXT, steps, Send::Now);
}

bool Guide::RespectPerlan() { return game.Get<Client>().PostSync(core::action::GUIDE_RESPECT); }

}  // namespace perlan::client
