// The agent's office, where film jobs are booked and their scripts read, and the agent who books them.
#include "client/guild/guild.h"
#include "client/job/job.h"
#include "client/job/scene/guidance.h"
#include "client/job/ui/screens.h"
#include "client/job/windows.h"
#include "client/runtime/client.h"
#include "client/scene/guide_hint.h"
#include "client/scene/script.h"
#include "client/scene/windows.h"
#include "core/guild/constants.h"
#include "core/job/record.h"

namespace perlan::client {
namespace {

constexpr int SCRIPT_LAYER = 3;
constexpr int SCRIPT_POP_ID = 0;
constexpr Point SCRIPT_POINT{0.264087, 0.479818};
constexpr int HINT_LAYER = 1;

// False for a player who is not female, whatever the step, so the hints tied to it appear for
// female players only.
bool IsGuideStep(const core::View& core, std::initializer_list<int> steps) {
  return core.Get<core::Me>().GetPlayerSex() == core::PLAYER_FEMALE &&
         std::ranges::find(steps, core.Get<core::Me>().GetGuideInfo()) != steps.end();
}

// Puts the script on the desk for a booked job and keeps the guide's hints in step. A job held on
// entry gets one attempt in OnEnter; without one, waiting_ stays set and each refresh tries again,
// so a job booked during the visit brings its script at once.
class AgentOffice final : public SceneClass {
 public:
  using SceneClass::SceneClass;

  void OnEnter() override {
    // The handles of an earlier visit are only forgotten here, not removed from the stage. An
    // empty frame is what lets a hint be put up again.
    talkHint_ = {};
    readHint_ = {};
    arrow_.reset();
    waiting_ = true;
    if (!core.Get<core::Me>().GetCurrentJob()) return;
    ShowScriptPop();
    // Also ends the waiting when the held job already has progress and no script was placed.
    waiting_ = false;
  }

  void OnRefresh() override {
    RefreshGuide();
    if (waiting_) ShowScriptPop();
  }

  void OnPopTouched(SceneId pop) override {
    if (pop.layer != SCRIPT_LAYER || pop.id != SCRIPT_POP_ID) return;
    PlaySfx("audio/sound/sound_btn_on");
    // The same steps at which ShowScriptPop puts the reading hint up.
    if (IsGuideStep(core, {29, 41})) readHint_.Remove(stage);
    game.Get<Job>().ShowScript(SCRIPT_POINT);
  }

  bool OnNpcChatTouched(SceneId) override {
    if (core.Get<core::Me>().GetPlayerSex() == core::PLAYER_FEMALE && core.Get<core::Me>().GetGuideInfo() < 27)
      return true;
    if (IsGuideStep(core, {27, 28, 41})) talkHint_.Remove(stage);
    return false;
  }

 private:
  // Once a booked job was found, the visit makes no further attempt.
  void ShowScriptPop() {
    const core::JobRecord* job = core.Get<core::Me>().GetCurrentJob();
    // A job with progress is past its script. Returning here leaves waiting_ as it was.
    if (!job || job->nStar) return;
    stage.AddPop(SCRIPT_POP_ID, {SCRIPT_LAYER, SCRIPT_POINT.x, SCRIPT_POINT.y},
                 {"image/scene/obj/img_job_script", "image/scene/obj/img_job_script_hl"});
    if (IsGuideStep(core, {29, 41}) && !readHint_.frame) {
      readHint_.frame = stage.AddImage("image/ui/guide/guide_frame_bottom_left", {SCRIPT_LAYER, 0.36, 0.62});
      readHint_.text =
          stage.AddText("拍摄前熟记台词，等下场记会考你哦~", {SCRIPT_LAYER, 0.37, 0.64}, HINT_SIZE, HINT_COLOR);
    }
    waiting_ = false;
  }

  void RefreshGuide() {
    if (core.Get<core::Me>().GetPlayerSex() != core::PLAYER_FEMALE) return;
    const int step = core.Get<core::Me>().GetGuideInfo();
    const bool booked = core.Get<core::Me>().GetCurrentJob() != nullptr;
    // No talk hint is put up while the chat window is open, though one already there may still be
    // removed below.
    const bool talking = game.Get<Ui>().WindowVisible(UI_CHAT);
    if (step == 27 && !talkHint_.frame && !talking) ShowTalkHint("点击气泡和vud对话");
    if ((step == 28 || step == 41) && !talkHint_.frame && !talking && !booked) ShowTalkHint("和vud对话可以预约节目");
    // A booking removes the hint, and for steps 28 and 41 the test on `booked` above keeps the
    // next refresh from putting it back.
    if ((step == 29 || step == 42 || booked) && talkHint_.frame) talkHint_.Remove(stage);
    // The arrow is added once a visit: only OnEnter clears arrow_, so it stays when the guide
    // moves on to a step outside this list.
    if (IsGuideStep(core, {30, 42, 43, 44, 47, 50, 53}) && !arrow_) {
      arrow_ = stage.AddImage("image/ui/guide/guide_down_arrows", {HINT_LAYER, 0.95, 0.5});
    }
  }

  void ShowTalkHint(std::string_view text) {
    talkHint_.frame = stage.AddImage("image/ui/guide/guide_frame_right", {HINT_LAYER, 0.6, 0.7});
    talkHint_.text = stage.AddText(text, {HINT_LAYER, 0.48, 0.66}, HINT_SIZE, HINT_COLOR);
  }

  bool waiting_ = true;
  GuideHint talkHint_, readHint_;
  std::optional<SceneId> arrow_;
};

// Offers the booking list and, from guide step 50, the page about the official account. The
// opening words depend on whether an academy holds the studio adviser.
class Agent final : public NpcClass {
 public:
  using NpcClass::NpcClass;

  std::vector<std::string> GetNpcChatList() const override {
    return {"好久不来办公室，剧本都要落灰啦！", "比起拍杂志封面，拍戏可有意思多了。",
            "想让更多人认识你，接拍影视剧是最好的办法。", "多演些正面角色，对你的形象大有好处。"};
  }

  Dialogue OnDialog() override {
    // Select runs first: it closes the dialogue once the booking window is open, or stays, and
    // then the update shows that there is no work.
    std::vector<DialogMenuRow> rows{{.label = "接拍影视剧",
                                     .select = Keep([this] { return OnOrderJob(); }),
                                     .update = Keep([this] { return NoWork(); })}};
    if (core.Get<core::Me>().GetGuideInfo() >= 50) {
      rows.push_back({.label = "关注微博最新资讯", .update = Keep([this] { return FollowWeibo(); })});
    }
    rows.push_back(CancelRow("取消"));
    return {.message = Opening(), .rows = std::move(rows)};
  }

 private:
  std::string Opening() const {
    // With an adviser, one of two lines naming the academy is drawn at random; without one, the
    // agent's ordinary chat is used.
    if (const std::optional<std::string> academy = game.Get<Guild>().GetAdviserBelong(core::ADVISER_REWARD_STUDIO)) {
      const std::array<std::string, 2> lines{Text("我是", *academy, "的明星顾问，有我在，好剧本少不了你的！"),
                                             Text("作为", *academy, "的明星顾问，我会为你挑选最合适的角色。")};
      return Math::Pick(game.random, lines);
    }
    return GetRandomChat();
  }

  // An empty list keeps the dialogue open with the line that there is no work.
  AfterRow OnOrderJob() {
    std::vector<core::JobEntry> list = game.Get<Job>().GetOrderList();
    if (list.empty()) return AfterRow::Stay;
    game.Get<Ui>().OpenWindow(UI_ORDERJOB, {.tbOrderList = std::move(list)});
    return AfterRow::Close;
  }

  Dialogue NoWork() {
    return {.message = "我这里还没接到工作通知，试着去完成任务再来找我吧！", .rows = {CancelRow("确定")}};
  }

  Dialogue FollowWeibo() {
    // The qualified name is needed because this member hides the free function of the same name.
    return perlan::client::FollowWeibo(game, "关注我们的官方微博，就能第一时间知道新剧本的消息哦！");
  }
};

}  // namespace

// Registers everything film jobs need in the world: the office and its agent from here, and the
// studio and the director through their own functions. The strings are the class names under which
// they are added.
void RegisterJobScenes(Game& game) {
  game.Get<Scene>().AddClass<AgentOffice>("agent_office");
  game.Get<Npc>().AddClass<Agent>("agent");
  RegisterStudio(game.Get<Scene>());
  RegisterDirector(game.Get<Npc>());
}

}  // namespace perlan::client
