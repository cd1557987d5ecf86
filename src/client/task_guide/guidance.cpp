/*
 * Leads the player to the place where a sub-task is done, with one handler for each kind of
 * sub-task. A handler first looks for something unfinished that stands in the way, then calls
 * GuideToScene, and once in the right scene points an arrow or reports success. An empty result
 * means there is nothing to report yet, while a break result mostly carries a text saying what
 * must come first. The handlers keep no state of their own: progress lives in the CurGuideInfo and
 * GuideArrow of the TaskGuide passed in.
 */
#include "client/task_guide/guidance.h"

#include "client/date/date.h"
#include "client/estimate/estimate.h"
#include "client/game.h"
#include "client/guild/windows.h"
#include "client/job/job.h"
#include "client/party/party.h"
#include "client/scene/scene.h"
#include "client/star/windows.h"
#include "client/task_guide/task_guide.h"
#include "client/ui/ui.h"
#include "common/settings.h"
#include "core/date/date.h"
#include "core/estimate/record.h"
#include "core/guild/guild.h"
#include "core/guild/record.h"
#include "core/job/record.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

constexpr char ARROW[] = "image/ui/guide/guide_down_arrows";
constexpr std::string_view AGENT_OFFICE = "agent_office";
constexpr std::string_view MAGAZINE = "sh_magazine";
constexpr std::string_view MAGAZINE_STUDIO = "sh_magazine_studio";
constexpr std::string_view INTERVIEW_STUDIO = "studio_live";
constexpr std::string_view LUCKY_CAT_CITY = "japan_osaka";
constexpr std::string_view ANY_STAR_DATE = "bj_restaurant";
constexpr int GUIDE_FINISHED = 55;

Guidance::Result Success(std::string text) { return GuideResult{GUIDE_STATUS_SUCCESS, std::move(text)}; }
Guidance::Result Break(std::string text = "") { return GuideResult{GUIDE_STATUS_BREAK, std::move(text)}; }

}  // namespace

// Gives city and scene joined by a dot for the messages, or an empty text when the scene has no
// setting.
std::string Guidance::Names(TaskGuide& guide, std::string_view scene) {
  const SceneSetting* setting = guide.game.Get<Scene>().GetSceneSetting(scene);
  return setting ? Text(setting->citydesc, "·", setting->scenedesc) : "";
}

// Pans the camera and sets the arrow once per status: nStatus is written last, and a repeated call
// with the same status returns at once. This keeps arrows from piling up.
void Guidance::MoveToFixed(TaskGuide& guide, GuideStatus status, std::optional<Spot> camera, Spot arrow,
                           std::string scene, bool afterGuide) {
  GuideInfo& info = guide.CurGuideInfo;
  if (info.nStatus == status) return;
  if (camera) guide.MoveScene(*camera);
  // With afterGuide, a player still in the beginner's guide, below step 55, gets the camera move
  // but no arrow. nStatus is left alone, so a later call tries again.
  if (afterGuide && guide.core.Get<core::Me>().GetGuideInfo() < GUIDE_FINISHED) return;
  // The old arrow is taken out only while the scene it was recorded for is the current one, since
  // its image id came from that scene.
  if (guide.GuideArrow && guide.GuideArrow->sScene == guide.game.Get<Scene>().GetCurrentScene()) {
    guide.game.host.scenes.DelImage(guide.GuideArrow->wnd);
  }
  const SceneId image = guide.game.host.scenes.AddImage(ARROW, arrow);
  guide.GuideArrow = TaskGuide::Arrow{arrow, std::move(scene), image, {}};
  info.nStatus = status;
}

// Passes false for afterGuide, so this arrow also appears during the beginner's guide, unlike
// those for the manager, the art director and the lucky cat.
void Guidance::MoveToAgent(TaskGuide& guide) {
  MoveToFixed(guide, GUIDE_STATUS_CLICK_AGENT_POP, Spot{1, 0.279701, 0.567708}, {2, 0.39799, 0.68039},
              std::string(AGENT_OFFICE), false);
}

void Guidance::MoveToManager(TaskGuide& guide) {
  MoveToFixed(guide, GUIDE_STATUS_CLICK_MANAGER_POP, Spot{3, 0.789098, 0.044922}, {5, 0.75709, 0.81039},
              std::string(MAGAZINE), true);
}

void Guidance::MoveToArtDirector(TaskGuide& guide) {
  MoveToFixed(guide, GUIDE_STATUS_CLICK_ART_DIRECTOR_POP, Spot{3, 0.681966, 0.048177}, {2, 0.63497, 0.88039},
              std::string(MAGAZINE_STUDIO), true);
}

// The position comes from the current scene and not from a constant. The arrow is set 0.05 above
// it, so a cat at y 0.40 gets its arrow at 0.45. Without a cat the status is unchanged and a later
// call can try again.
void Guidance::MoveToLuckyCat(TaskGuide& guide) {
  const std::optional<FuncPos> cat = guide.game.Get<Scene>().GetLuckyCatFuncPos();
  if (!cat) return;
  const Spot spot{cat->layer, cat->x, cat->y};
  MoveToFixed(guide, GUIDE_STATUS_CLICK_LUCKY_CAT, spot, {spot.layer, spot.x, spot.y + ARROW_Y_SPACE_2},
              guide.game.Get<Scene>().GetCurrentScene(), true);
}

// In the right scene, the outcome depends on the step: the first step reports success at once,
// while later ones pan the camera to the NPC and report nothing.
Guidance::Result Guidance::GuideDialogNpc(TaskGuide& guide, const core::SubTaskSetting& setting) {
  const core::TaskNpcPos& place = setting.As<core::DialogGoal>().npcpos;
  if (guide.GuideToScene(place.scene) != SCENE_STATUS_IS_CUR_SCENE) return {};
  const auto& standing = guide.game.Get<Scene>().GetTaskPosList();
  if (!standing.contains(place.posid)) {
    // Loading the scene again places its task NPCs anew.
    guide.game.Get<Scene>().LoadScene(place.scene);
    return {};
  }
  if (guide.IsFirstStep()) return Success(Text("您已经在", Names(guide, place.scene), "，与角色对话即可完成任务。"));
  // A talk that starts by itself needs no camera move to the NPC.
  if (setting.autotalk) return {};
  const SceneSetting* scene = guide.game.Get<Scene>().GetSceneSetting(place.scene);
  const std::string path = scene ? scene->File("tasknpc.csv") : "";
  if (!scene || !guide.core.settings.Exists(path)) return {};
  const auto rows = guide.core.settings.Rows<core::LayerPoint>(path);
  // The row at posid holds the NPC's place. If there is none, the camera stays where it is.
  if (const core::LayerPoint* row = Nth(rows, place.posid)) guide.MoveScene(*row);
  return {};
}

// Picks the target from the current job. Without a job it is the agent's office, with a different
// job the guide breaks off, and with a fitting job under way it is that job's studio. A jobId of 0
// or less accepts any current job.
Guidance::Result Guidance::JobGuide(TaskGuide& guide, int jobId) {
  Game& game = guide.game;
  const core::JobRecord* job = guide.core.Get<core::Me>().GetCurrentJob();
  std::string target(AGENT_OFFICE);
  if (job) {
    // With job 7 wanted and job 4 under way, the player is told to finish 4 first. With 0 wanted,
    // job 4 will do.
    if (jobId > 0 && job->nJobId != jobId) {
      const std::optional<std::string> studio = game.Get<Job>().GetJobScene(job->nJobId);
      const std::optional<std::string> entry = studio ? game.Get<Job>().GetStudioEntry(*studio) : std::nullopt;
      // Without a known entrance there is no place to name, so the guide breaks off with an empty
      // text.
      if (!entry || !game.Get<Scene>().GetSceneSetting(*entry)) return Break();
      return Break(Text("请先前往“", Names(guide, *entry), "”完成拍摄", game.Get<Job>().GetJobName(job->nJobId)));
    }
    // A job with neither script nor star still has its next step in the office, so the target
    // stays there, and the arrow points at the desk if the player has already arrived.
    if (!job->tbScript && !job->nStar) {
      if (game.Get<Scene>().GetCurrentScene() == AGENT_OFFICE) {
        if (guide.CurGuideInfo.nStatus != GUIDE_STATUS_CLICK_READ_TEXT) {
          // The desk is in view: the camera stays.
          MoveToFixed(guide, GUIDE_STATUS_CLICK_READ_TEXT, std::nullopt, {3, 0.26015, 0.619531},
                      std::string(AGENT_OFFICE), false);
        }
        return {};
      }
    } else if (const std::optional<std::string> studio = game.Get<Job>().GetJobScene(job->nJobId)) {
      target = *studio;
    }
  }
  guide.CurGuideInfo.nJobId = jobId;
  if (guide.GuideToScene(target) != SCENE_STATUS_IS_CUR_SCENE) return {};
  if (target == AGENT_OFFICE) {
    MoveToAgent(guide);
    return {};
  }
  // The job pointer is set here, because the target differs from the office only if a current job
  // supplied a studio.
  return Success(Text("您已经在", game.Get<Job>().GetJobName(job->nJobId), "片场，拍摄完成即可。"));
}

Guidance::Result Guidance::GuideFinishJob(TaskGuide& guide, const core::SubTaskSetting& setting) {
  return JobGuide(guide, setting.As<int>());
}

Guidance::Result Guidance::GuideJobStar(TaskGuide& guide, const core::SubTaskSetting& setting) {
  return JobGuide(guide, setting.As<core::JobGoal>().jobid);
}

// Any current job stands in the way, even the one wanted, because the sub-task is to take a job
// on. If its entrance is unknown, the guide goes on to the agent instead.
Guidance::Result Guidance::GuideOrderJob(TaskGuide& guide, const core::SubTaskSetting& setting) {
  Game& game = guide.game;
  if (const core::JobRecord* job = guide.core.Get<core::Me>().GetCurrentJob()) {
    const std::optional<std::string> studio = game.Get<Job>().GetJobScene(job->nJobId);
    const std::optional<std::string> entry = studio ? game.Get<Job>().GetStudioEntry(*studio) : std::nullopt;
    if (entry && game.Get<Scene>().GetSceneSetting(*entry)) {
      return Break(Text("请先前往“", Names(guide, *entry), "”完成拍摄", game.Get<Job>().GetJobName(job->nJobId)));
    }
  }
  guide.CurGuideInfo.nJobId = setting.As<int>();
  if (guide.GuideToScene(std::string(AGENT_OFFICE)) == SCENE_STATUS_IS_CUR_SCENE) MoveToAgent(guide);
  return {};
}

Guidance::Result Guidance::GuideEstimateStar(TaskGuide& guide, const core::SubTaskSetting& setting) {
  const core::EstimateShoot* shoot = guide.core.Get<core::Me>().GetCurrentEstimate();
  // The goal is read with get_if because cond may hold another kind of goal. The pointer is then
  // null, and whatever shoot is under way is accepted.
  const auto* goal = std::get_if<core::ShootGoal>(&setting.cond);
  if (shoot && goal && shoot->nId != goal->estimateid) {
    const EstimateDesc* theme = guide.game.Get<Estimate>().GetEstimateDesc(shoot->nId);
    return Break(Text("请先前往“", Names(guide, MAGAZINE_STUDIO), "”完成杂志《", theme ? theme->desc : "", "》"));
  }
  // The studio is the target only when a shoot exists and its bTips is set. Otherwise the way
  // leads to the magazine and its manager.
  const std::string target(shoot && shoot->bTips ? MAGAZINE_STUDIO : MAGAZINE);
  if (guide.GuideToScene(target) != SCENE_STATUS_IS_CUR_SCENE) return {};
  if (target == MAGAZINE) {
    MoveToManager(guide);
  } else {
    MoveToArtDirector(guide);
  }
  return {};
}

Guidance::Result Guidance::GuideStarDate(TaskGuide& guide, const core::SubTaskSetting& setting) {
  Game& game = guide.game;
  const int starId = setting.As<core::DateGoal>().starid;
  // A date with another star must be finished first. With star 5 wanted and star 3 booked the
  // guide breaks off, but a starId of 0 means any star and lets the booked date stand.
  if (const core::DateRecord* date = guide.core.Get<core::Me>().GetCurrentDate();
      date && starId > 0 && date->nStarId != starId) {
    const std::string_view spot = game.Get<Date>().GetSpotScene(date->nSpotId);
    if (!game.Get<Scene>().GetSceneSetting(spot)) return {};
    return Break(Text("请先前往“", Names(guide, spot), "”完成约会！"));
  }
  std::optional<std::string> target;
  if (starId == 0) {
    target = ANY_STAR_DATE;
  } else if (const auto* spots = guide.core.Get<core::Date>().GetDateSpotByStarId(starId)) {
    // The first spot that is allowed, has a scene and can be reached wins, so the order of the map
    // decides between several.
    for (const auto& [spotId, allowed] : *spots) {
      const std::string scene(game.Get<Date>().GetSpotScene(spotId));
      if (!allowed || scene.empty() || !guide.CanArriveScene(scene)) continue;
      target = scene;
      break;
    }
  }
  // Reached with no target when the star has no spots or none passed the checks above.
  if (!target) return Break("没有找到可以约会的场景！");
  if (guide.GuideToScene(*target) != SCENE_STATUS_IS_CUR_SCENE) return {};
  if (starId == 0) return Success("您已经在约会场景中，约会完成即可！");
  return Success(Text("您已经在和", StarName(game, starId), "的约会场景中，约会完成即可！"));
}

Guidance::Result Guidance::GuideFinishParty(TaskGuide& guide, const core::SubTaskSetting& setting) {
  Game& game = guide.game;
  const int partyId = setting.As<int>();
  const std::optional<int> booked = game.Get<Party>().GetOrderedParty();
  // Another booked party comes first, but only if its scene has a setting and can be named in the
  // message.
  if (booked && *booked != partyId) {
    const std::string_view scene = game.Get<Party>().GetPartyScene(*booked);
    if (game.Get<Scene>().GetSceneSetting(scene)) return Break(Text("请先前往“", Names(guide, scene), "”完成派对！"));
  }
  if (guide.GuideToScene(std::string(game.Get<Party>().GetPartyScene(partyId))) != SCENE_STATUS_IS_CUR_SCENE) return {};
  // Having no booking is no obstacle: being in the party's scene is enough, and the text then
  // leaves out the party's name.
  if (!booked) return Success("您已经在派对场景中，参加完成即可！");
  return Success(Text("您已经在", game.Get<Party>().GetPartyDesc(*booked), "内，参加完成即可！"));
}

Guidance::Result Guidance::GuideTouchPop(TaskGuide& guide, const core::SubTaskSetting& setting) {
  if (guide.GuideToScene(setting.As<core::TouchPopGoal>().scene) != SCENE_STATUS_IS_CUR_SCENE) return {};
  return Success("点击当前场景中的气泡完成子任务！");
}

// Splits on whether an interview is under way. If so, the player is sent to the studio, and if
// not, guild_view is set for a guild member. It reports no success even in the studio.
Guidance::Result Guidance::GuideInterview(TaskGuide& guide, const core::SubTaskSetting&) {
  Game& game = guide.game;
  if (guide.core.Get<core::Guild>().GetCurInterview()) {
    // While a guild window is open nothing is changed, so the player is not moved to another scene
    // from under it.
    if (game.Get<Ui>().WindowVisible(UI_GUILD_HOME) || game.Get<Ui>().WindowVisible(UI_GUILD_VIEW)) return {};
    guide.CurGuideInfo.guild_view = false;
    guide.GuideToScene(std::string(INTERVIEW_STUDIO));
    return {};
  }
  const core::GuildMembership* guild = guide.core.Get<core::Me>().GetPlayerGuildInfo();
  // A membership record can exist without a guild id, so both are checked before the player counts
  // as a member.
  if (!guild || !guild->sGuildId) return Break("您需要加入学院才能参加星访谈（通过菜单-学院加入）");
  guide.CurGuideInfo.guild_view = true;
  return {};
}

Guidance::Result Guidance::GuideLuckyCat(TaskGuide& guide, const core::SubTaskSetting&) {
  if (guide.GuideToScene(std::string(LUCKY_CAT_CITY)) == SCENE_STATUS_IS_CUR_SCENE) MoveToLuckyCat(guide);
  return {};
}

// There is no place to go to: opening the message is the whole guidance, so the guide is stopped
// here and no result is left to report.
Guidance::Result Guidance::GuidePushMessage(TaskGuide& guide, const core::SubTaskSetting& sub) {
  guide.game.Get<Ui>().OpenWindow(UI_MESSAGE, {.nMsgId = sub.As<core::MessageGoal>().msg_id});
  guide.StopGuide();
  return {};
}

Guidance::Result Guidance::GuideNotOpenYet(TaskGuide&, const core::SubTaskSetting&) {
  return Break("当前任务尚未开启引导功能，敬请期待！");
}

}  // namespace perlan::client
