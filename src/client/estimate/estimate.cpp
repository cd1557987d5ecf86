/*
 * Joins the shoot tables with the player's record and turns the screens' requests into posts to
 * the rules. Init fills the lookups that lead from a theme or a scene to its studio, and Register
 * wires two server messages and the studio door. EndEstimate and PostQuickEstimate raise the
 * waiting screen once their request is accepted; OnEndEstimate and OnQuickEstimate take it down
 * when the reward arrives and open the window that shows it.
 */
#include "client/estimate/estimate.h"

#include <algorithm>

#include "client/estimate/ui/screens.h"
#include "client/estimate/windows.h"
#include "client/game.h"
#include "client/player/player.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/runtime/protocol.h"
#include "client/scene/scene.h"
#include "client/task/task.h"
#include "client/ui/ui.h"
#include "common/settings.h"
#include "core/baby/record.h"
#include "core/estimate/estimate.h"
#include "core/estimate/record.h"
#include "core/me/me.h"
#include "core/player/protocol.h"
#include "core/view.h"
#include "core/vip/vip.h"

namespace perlan::client {
namespace {

constexpr char ICON_FOLDER[] = "image/ui/estimate/";
constexpr int GUIDE_FIRST_SHOOT = 35;

struct CommentRow {
  int star = 0;
  std::string desc;

  void Describe(Fields& io) {
    io.Required("star", star);
    io.Required("desc", desc);
  }
};

}  // namespace

void EstimateDesc::Describe(Fields& io) {
  io.Required("estimateid", estimateid);
  io.Required("icon", icon);
  io.Required("scene", scene);
  io.Required("studio", studio);
  io.Required("tips", tips);
  io.Required("desc", desc);
  io.Optional("news_star5_title", news_star5_title);
  io.Optional("news_star5_content", news_star5_content);
}

void Estimate::Register() {
  game.Get<Protocol>().Add(core::message::END_ESTIMATE, this, &Estimate::OnEndEstimate);
  game.Get<Protocol>().Add(core::message::QUICK_ESTIMATE, this, &Estimate::OnQuickEstimate);
  RegisterEstimateScreens(game.Get<Ui>());
  RegisterEstimateScenes(game);
  // Looks up the booking and the current scene anew at each call. The door opens for a booked
  // shoot whose briefing was read, and just in the scene that leads to that theme's studio.
  game.Get<Scene>().pass.OpenShootDoor = [this] {
    const core::EstimateShoot* shoot = core.Get<core::Me>().GetCurrentEstimate();
    if (!shoot || !shoot->bTips) return;
    const ShootScenes scenes = GetShootScenes(shoot->nId);
    if (scenes.entry == game.Get<Scene>().GetCurrentScene())
      game.Get<Scene>().RedirectLockedTriggers(std::string(scenes.studio));
  };
}

// Can run again: each container is replaced or emptied first, otherwise the appended comments
// would double. Studios come before the descriptions, because byScene_ keeps addresses of elements
// of studios_, which must not grow or move afterwards.
void Estimate::Init() {
  const SettingsReader& files = core.settings;
  studios_ = LoadStudios(files, "/client/estimate/studio.json");
  descs_.clear();
  byScene_.clear();
  files.ForEachRow<EstimateDesc>("/client/estimate/estimatedesc.csv", [&](EstimateDesc desc, const Place& place) {
    // An icon named star.png is stored as image/ui/estimate/star.png.
    desc.icon.insert(0, ICON_FOLDER);
    const auto studio = std::ranges::find(studios_, desc.studio, &StudioSetting::id);
    if (studio == studios_.end()) place.Member("studio").Fail("no such studio");
    // Done before desc is moved from in the next line, which would take its scene name away. Of
    // two rows with the same scene the later one stands here.
    byScene_.insert_or_assign(desc.scene, &*studio);
    descs_.insert_or_assign(desc.estimateid, std::move(desc));
  });
  comments_.clear();
  for (CommentRow& row : files.Rows<CommentRow>("/client/estimate/comment.csv")) {
    comments_[row.star].push_back(std::move(row.desc));
  }
  managers_.clear();
  files.ForEachRecord("/client/estimate/manager.csv", [&](const Value& cells, const Place& place) {
    managers_.insert_or_assign(Decode<std::string>(cells["scene"], place.Member("scene")),
                               Decode<ManagerSetting>(cells, place));
  });
}

const StudioSetting* Estimate::GetStudioSetting(int studioId) const {
  const auto studio = std::ranges::find(studios_, studioId, &StudioSetting::id);
  return studio == studios_.end() ? nullptr : &*studio;
}

// The map's transparent std::less allows a search by string_view without building a string. The
// pointer stays good until the next Init.
const StudioSetting* Estimate::GetSceneSetting(std::string_view sceneName) const {
  const auto found = byScene_.find(sceneName);
  return found == byScene_.end() ? nullptr : found->second;
}

const ManagerSetting* Estimate::GetManagerSetting(std::string_view sceneName) const {
  const auto found = managers_.find(sceneName);
  return found == managers_.end() ? nullptr : &found->second;
}

// Goes from theme to description to studio; a miss on the way gives two empty views. The studio
// view points into descs_, so it must not outlive the next Init.
ShootScenes Estimate::GetShootScenes(int themeId) const {
  const EstimateDesc* desc = GetEstimateDesc(themeId);
  const StudioSetting* studio = desc ? GetStudioSetting(desc->studio) : nullptr;
  if (!studio) return {};
  return {.entry = studio->entry, .studio = desc->scene};
}

std::vector<EstimateListEntry> Estimate::GetEstimateList() const {
  // At this step of the guide the first shoot is the one choice, and the theme table is not
  // consulted.
  if (core.Get<core::Me>().GetPlayerSex() == core::PLAYER_FEMALE &&
      core.Get<core::Me>().GetGuideInfo() == GUIDE_FIRST_SHOOT) {
    return {{.nEstimateId = ESTIMATE_ID, .nReqLevel = 2}};
  }
  const int level = core.Get<core::Me>().GetBaseAttrib().nLevel;
  std::vector<const core::EstimateTheme*> open;
  // Themes locked by level or child are not listed in full: at most one for adults and one for
  // each child's sex are kept as teasers.
  const core::EstimateTheme* adultTeaser = nullptr;
  std::map<core::Sex, const core::EstimateTheme*> childTeasers;
  // Keeps the theme with the smallest key, the first one on a tie. At level 10, adult themes for
  // levels 15 and 12 leave the one for 12.
  const auto tease = [](const core::EstimateTheme*& teaser, const core::EstimateTheme& theme, auto key) {
    if (!teaser || key(theme) < key(*teaser)) teaser = &theme;
  };
  for (const auto& [id, theme] : core.Get<core::Estimate>().GetEstimateList()) {
    const core::BabyAttrib* child = theme.baby_sex ? core.Get<core::Me>().GetBabyBaseAttrib(*theme.baby_sex) : nullptr;
    // A missing child counts as falling short, just like one with too little closeness or too low
    // a level.
    const bool childShort =
        theme.baby_sex && (!child || child->nClose < theme.baby_close || child->nLevel < theme.baby_level);
    if (level < theme.req_lv || childShort) {
      if (theme.baby_sex) {
        tease(childTeasers[*theme.baby_sex], theme, [](const core::EstimateTheme& row) { return row.baby_close; });
      } else {
        tease(adultTeaser, theme, [](const core::EstimateTheme& row) { return static_cast<Number>(row.req_lv); });
      }
      continue;
    }
    // A theme that fails its property is dropped without a teaser, and the guide's theme goes once
    // it has a history.
    if (theme.property && !core.Get<core::Me>().JudgeTaskProperty(*theme.property)) continue;
    if (id == ESTIMATE_ID && core.Get<core::Me>().GetEstimateHistory(id)) continue;
    open.push_back(&theme);
  }
  std::vector<EstimateListEntry> list;
  const auto add = [&](const core::EstimateTheme* theme, bool locked) {
    if (!theme) return;
    EstimateListEntry entry{.nEstimateId = theme->id, .nReqLevel = theme->req_lv, .bLocked = locked};
    if (theme->baby_sex) {
      entry.nBabySex = theme->baby_sex;
      entry.nBabyClose = theme->baby_close;
      entry.nBabyLevel = theme->baby_level;
    }
    list.push_back(entry);
  };
  for (const core::EstimateTheme* theme : open) add(theme, false);
  add(adultTeaser, true);
  // Indexing a sex without a teaser inserts a null pointer, which add skips.
  add(childTeasers[core::PLAYER_MALE], true);
  add(childTeasers[core::PLAYER_FEMALE], true);
  // Open themes 1 and 2 with adult teaser 5 stand as 1, 2, 5 and become 5, 2, 1.
  std::ranges::reverse(list);
  if (const std::optional<int> wanted = game.Get<Task>().GetTaskEstimateId()) {
    const auto found = std::ranges::find(list, *wanted, &EstimateListEntry::nEstimateId);
    // Moves the wanted theme to the front and keeps the order of the rest: 5, 2, 1 with 1 wanted
    // becomes 1, 5, 2.
    if (found != list.end()) std::rotate(list.begin(), found, found + 1);
  }
  return list;
}

bool Estimate::HasShootLeft() const {
  // No record counts as nothing shot. With a limit of 3 and a count of 2 one free shoot is left;
  // at 3 a deposit is needed.
  const core::EstimateCount* count = core.Get<core::Me>().GetEstimateCountInfo();
  return !count || count->On(game.Now()) < core.Get<core::Vip>().GetOwnVipSetting().max_estimate ||
         core.Get<core::Me>().IsEstimateDeposit();
}

bool Estimate::DepositEstimate() { return game.Get<Client>().PostSync(core::action::DEPOSIT_ESTIMATE); }

bool Estimate::OrderEstimate(int themeId) { return game.Get<Client>().PostSync(core::action::ORDER_ESTIMATE, themeId); }

bool Estimate::ReadTips() { return game.Get<Client>().PostSync(core::action::READ_ESTIMATE_TIP); }

bool Estimate::QuitEstimate() { return game.Get<Client>().PostSync(core::action::QUIT_ESTIMATE); }

// A refused outfit leaves the exit open and the director's bubble as it was, so that the player can try again.
bool Estimate::DoEstimate(std::optional<core::WornList> adult, std::optional<core::WornList> child) {
  const bool accepted = game.Get<Client>().PostSync(
      core::action::DO_ESTIMATE,
      {.wearing = adult ? std::move(*adult) : core.Get<core::Me>().GetWearing(), .baby_wearing = std::move(child)});
  if (!accepted) return false;
  if (const StudioSetting* studio = GetSceneSetting(game.Get<Scene>().GetCurrentScene())) {
    if (const auto director = game.Get<Scene>().GetNpc(studio->director.npcid)) director->ClearBubble();
    game.Get<Scene>().LockSceneTrigger(studio->entry);
  }
  return true;
}

// True means that the request was accepted; the reward comes later to OnEndEstimate. A refusal
// must not raise the waiting screen, as no answer would come to close it.
bool Estimate::EndEstimate() {
  if (!game.Get<Client>().PostSync(core::action::END_ESTIMATE, Send::Now)) return false;
  game.Get<Ui>().ShowWaiting();
  return true;
}

void Estimate::OnEndEstimate(const core::EstimateReward& reward) {
  game.Get<Ui>().CloseWaiting();
  // The scene hears of the end from the window's callback, not here, so the studio keeps its pose
  // while the result is shown.
  game.Get<Ui>().OpenWindow(UI_ESTIMATE,
                            {.tbReward = reward, .fnCallback = [&scene = game.Get<Scene>()] { scene.EndEstimate(); }});
}

bool Estimate::PostQuickEstimate(int themeId) {
  if (!game.Get<Client>().PostSync(core::action::QUICK_ESTIMATE, themeId, Send::Now)) return false;
  game.Get<Ui>().ShowWaiting();
  return true;
}

void Estimate::QuickEstimate(int themeId) {
  if (HasShootLeft()) {
    PostQuickEstimate(themeId);
    return;
  }
  game.Get<Ui>().MsgBox(
      "杂志拍摄", Text("今天的免费拍摄次数已经用完，你确定花费", core::ESTIMATE_DEPOSIT, "钻石拍摄杂志封面吗？"),
      {.nType = MB_OKCANCEL, .fnCallback = [this, themeId](int button) {
         // Each condition guards the next: no deposit without the money, and no shoot without an
         // accepted deposit.
         if (button == 1 && game.Get<Player>().CheckMoney(0, core::ESTIMATE_DEPOSIT) && DepositEstimate())
           PostQuickEstimate(themeId);
       }});
}

// The quick shoot's rewards are picked up as soon as they were shown.
void Estimate::OnQuickEstimate(const core::EstimateReward& reward) {
  game.Get<Ui>().CloseWaiting();
  RewardRecord shown{
      .nFame = reward.nFame, .nMoney1 = reward.nMoney1, .nMoney2 = reward.nMoney2, .nEnergy = reward.nEnergy};
  if (reward.nAdviserReward) {
    // Both figures round up: fame 105 at a rate of 0.25 gives 26.25, shown as 27, with 25% beside
    // it.
    shown.nAdviserFame = CeilToInt(reward.nFame * *reward.nAdviserReward);
    shown.dAdviserRate = Text(CeilToInt(*reward.nAdviserReward * 100), "%");
  }
  game.Get<Ui>().OpenWindow(UI_RECVREWARD, {.tbReward = std::move(shown), .fnCallback = [&client = game.Get<Client>()] {
                                              client.PostSync(core::action::PICK_ALL_REWARDS);
                                            }});
  game.Get<Task>().TaskRefresh();
}

bool Estimate::BuyTips(core::EstimateTip tip) {
  return game.Get<Client>().PostSync(core::action::BUY_ESTIMATE_TIP, tip);
}

}  // namespace perlan::client
