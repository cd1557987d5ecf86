// The bubbles of a film job, the invitation of a star, and the chats between groups.
#include "client/ibshop/windows.h"
#include "client/job/scene/studio.h"
#include "client/player/player.h"
#include "client/scene/script.h"
#include "client/star/star.h"
#include "client/star/windows.h"
#include "core/activity/constants.h"
#include "core/baby/constants.h"
#include "core/baby/record.h"
#include "core/job/job.h"
#include "core/star/star.h"

namespace perlan::client {
namespace {

constexpr char CHAT_ICON[] = "image/scene/obj/img_npc_invite";
constexpr Number FILL_SECONDS = 1.2;

std::string Pointing(std::string_view picture, bool down) { return Text(picture, down ? "down" : "up"); }

}  // namespace

const core::PopSetting* Studio::PopRow(int id) const { return JobSetting_ ? Find(JobSetting_->pop, id) : nullptr; }

// Draws what the job asks for now. While tbPop is present its bubbles are shown; without it the
// job is between groups, and a figure gets the chat icon instead. Past the curtain, nothing is
// drawn before the start or once the job can be finished.
void Studio::RefreshPop(const core::JobRecord& job) {
  if (Curtain) return MoveCurtain();
  if (!job.tbStartTime || core.Get<core::Job>().CanFinishJob()) return;
  if (job.tbPop) {
    for (const auto& [id, state] : *job.tbPop) ShowPop(id, state);
  } else {
    const core::JobEntry* entry = core.Get<core::Job>().GetJobList(job.nJobId);
    std::shared_ptr<NpcObject> chatting;
    if (entry && entry->job_type == core::JOB_TYPE_BABY) {
      if (!BabyNpc.empty()) {
        auto child = BabyNpc.begin();
        // The map is ordered by sex, so begin() is a fixed child; with two children a random
        // number decides between them.
        if (BabyNpc.size() > 1 && game.random.Random(2) == 2) ++child;
        chattingChild_ = child->first;
        chatting = child->second;
      }
    } else {
      chatting = StarNpc;
    }
    if (chatting) chatting->SetBubble(CHAT_ICON);
    ShowChatGuide();
  }
  if (!job.nStarId) ShowInvitePop();
}

void Studio::ShowPop(int id, const core::PopState& state) {
  const core::PopSetting* row = PopRow(id);
  if (!row) return;
  const bool surprise = state.nSurpriseIdx.has_value();
  // The text is picked once and kept while the bubble stays a surprise, so that redraws don't
  // change it. A normal bubble under the same id erases it, and the next surprise picks anew.
  if (surprise && !SurpriseDesc.contains(id)) {
    SurpriseDesc[id] = game.Get<Job>().RandomSurpriseDesc(JobDesc_->surprise_type).value_or("");
  } else if (!surprise) {
    SurpriseDesc.erase(id);
  }
  surprises_[id] = state.nSurpriseIdx;
  // A surprise counts as 0 of 1 whatever hits the state holds. For a normal bubble an nHitMax of 0
  // becomes 1, and 4 stays 4.
  const int max = surprise ? 1 : std::max(state.nHitMax, 1);
  bubbles_.Show({.id = id,
                 .place = *row,
                 .picture = Pointing(surprise ? "image/scene/obj/img_rainbow_pop_" : "image/scene/obj/img_job_pop_",
                                     row->pop_dir),
                 .nHitNum = surprise ? 0 : state.nHitNum,
                 .nHitMax = max});
}

void Studio::HideAllPop() {
  bubbles_.HideAll();
  HideInvitePop();
}

void Studio::DrawBar(const TapBubble& bubble) {
  if (surprises_[bubble.id]) {
    BubbleSpot place = bubble.place;
    place.desc = SurpriseDesc[bubble.id];
    return scene.AddProgress(bubble.id, place, "img_rainbow_progress", bubble.Fill());
  }
  // The energy for the hits still to come: at a cost of 2 with 3 of 5 hits done, the bar shows 2 *
  // (5 - 3) = 4.
  const Number energy = JobSetting_->stage.pop.cost_energy * (bubble.nHitMax - bubble.nHitNum);
  scene.AddProgress(bubble.id, bubble.place, "img_job_progress", bubble.Fill(), {{ICON_ENERGY, Text(energy)}});
}

// A tap on a bubble opens its bar and does no work yet; the hit itself is a tap on that bar, in
// OnPopProgressTouched.
void Studio::OnPopTouched(SceneId pop) {
  PlaySfx("audio/sound/sound_btn_on");
  if (JobStatus != STATUS_DOING) return;
  if (bubbles_.IsInvite(pop)) return ShowStarContact();
  if (!bubbles_.Find(pop.id)) return;
  bubbles_.Expand(pop.id);
  OnGuideBubbleTouched(pop.id);
}

// One hit. A surprise bubble costs nothing, but asks for the energy all the same.
void Studio::OnPopProgressTouched(SceneId bar) {
  const core::JobRecord* job = core.Get<core::Me>().GetCurrentJob();
  if (JobStatus != STATUS_DOING || !job || !bubbles_.IsOpen(bar)) return;
  const core::JobTap& tap = JobSetting_->stage.pop;
  if (!game.Get<Player>().CheckEnergy(tap.cost_energy)) return;
  HideAllPop();
  if (!game.Get<Job>().DoJob(bar.id)) return;
  // The rewards of a full bubble wait for the end of this fill, which OnSceneProgressScrollOver
  // reports and OnFillEnd handles.
  bubbles_.Fill(FILL_SECONDS);
  // Experience is shown at each hit, but stars and money once the bubble is full, in
  // DropPopReward. The children's share appears for grown children, with one drop for each sex.
  if (!surprises_[bar.id]) {
    const Spot spot = bubbles_.Open()->place.spot;
    scene.DropObj(core::PLAYER_DROP_EXP, tap.exp, spot);
    if (tap.baby_exp > 0 && core.Get<core::Me>().IsBabyGrowUp(core::PLAYER_MALE))
      scene.DropObj(core::PLAYER_DROP_BABYEXP_BOY, tap.baby_exp, spot);
    if (tap.baby_exp > 0 && core.Get<core::Me>().IsBabyGrowUp(core::PLAYER_FEMALE))
      scene.DropObj(core::PLAYER_DROP_BABYEXP_GIRL, tap.baby_exp, spot);
  }
  OnGuideBarTapped(bar.id);
}

void Studio::OnSceneProgressScrollOver(SceneId bar) { bubbles_.OnFillOver(bar); }

// Also for a fill that a drag cut short: its tap counted, so its rewards are shown.
void Studio::OnFillEnd(const TapBubble& bubble, bool barClosing) {
  const core::JobRecord* job = core.Get<core::Me>().GetCurrentJob();
  if (JobStatus != STATUS_DOING || !job || !job->tbStartTime) return;
  // The redraw may put a surprise bubble where this one stood.
  const std::optional<int> surprise = surprises_[bubble.id];
  RefreshPop(*job);
  // With hits left, the bar opens again for the next tap unless it is closing or gone. The last
  // hit takes the bar away and drops the rewards.
  if (!bubble.Done()) {
    if (!barClosing && bubbles_.BarExists()) bubbles_.Reopen();
  } else {
    bubbles_.HideProgress();
    DropPopReward(bubble, surprise);
    CloseGuideArrow();
  }
  PlaySfx("audio/sound/sound_bubble_vanish");
}

// Shows what a full bubble paid. A surprise gives its item and nothing else; an index without a
// row drops nothing.
void Studio::DropPopReward(const TapBubble& bubble, std::optional<int> surprise) {
  const Spot spot = bubble.place.spot;
  if (surprise) {
    if (const core::JobSurprise* row = Nth(JobSetting_->surprise, *surprise))
      scene.DropObj(core::PLAYER_DROP_ITEM, row->item_id, row->item_count, spot);
    return;
  }
  const core::JobTap& tap = JobSetting_->stage.pop;
  // Rewards are set per hit and dropped in one go: 20 money per hit on a bubble of 3 hits makes
  // 60.
  scene.DropObj(core::PLAYER_DROP_JOBSTAR, tap.star * bubble.nHitMax, spot);
  scene.DropObj(core::PLAYER_DROP_MONEY1, tap.reward_money1 * bubble.nHitMax, spot);
  bubbles_.ShowBadgeOf(game, PopRow(bubble.id), bubble.place);
}

void Studio::OnSceneDraggingBegin() {
  // Read before Collapse, since OnGuideDragged has to know whether a bar was open when the drag
  // began.
  const bool hadBar = JobStatus == STATUS_DOING && bubbles_.Open();
  if (hadBar) bubbles_.Collapse();
  OnGuideDragged(hadBar);
}

// Rebuilds the bubbles from the record: the bar and the pictures go first, then RefreshPop draws
// the present state. Without a held job nothing is drawn again.
void Studio::RefreshJobPop() {
  if (!JobSetting_) return;
  bubbles_.HideProgress();
  HideAllPop();
  if (const core::JobRecord* job = core.Get<core::Me>().GetCurrentJob()) RefreshPop(*job);
}

void Studio::ShowInvitePop() {
  // The position is optional, and without it no marker appears. ShowStarContact is reached through
  // the marker and dereferences the position without a check, so this test has to stay.
  if (bubbles_.InviteShown() || !JobSetting_->invite_position) return;
  bubbles_.ShowInvite(*JobSetting_->invite_position, "image/scene/obj/img_invite_star");
  ShowInviteGuide();
}

void Studio::HideInvitePop() {
  if (!bubbles_.InviteShown()) return;
  bubbles_.HideInvite();
  RemoveInviteGuide();
}

void Studio::RefreshStar(const core::JobRecord& job) {
  if (!job.nStarId || StarNpc) return;
  // Comes before the lookups, so the marker goes as soon as the job has a star, even if that star
  // can't be placed.
  HideInvitePop();
  const core::StarSetting* star = core.Get<core::Star>().GetStarSetting(*job.nStarId);
  std::shared_ptr<NpcObject> npc = star ? scene.GetNpc(star->npcid) : nullptr;
  // StarNpc stays empty here, so a later refresh tries again, and until then RefreshPop finds no
  // star to give the chat icon.
  if (!npc || !JobSetting_->star_position) return;
  npc->Show(*JobSetting_->star_position);
  scene.SetLayerNpc(npc->figure(), star->npcid);
  StarNpc = std::move(npc);
}

void Studio::HideStar() {
  HideInvitePop();
  if (StarNpc) std::exchange(StarNpc, nullptr)->Hide();
}

// Places each grown child that isn't in the scene yet. A child without a place in the setting or
// without a figure is skipped, and the other one can still be shown.
void Studio::ShowBaby() {
  for (const core::Sex sex : {core::PLAYER_FEMALE, core::PLAYER_MALE}) {
    const core::BabyAttrib* child = core.Get<core::Me>().GetBabyBaseAttrib(sex);
    if (!child || !core.Get<core::Me>().IsBabyGrowUp(sex) || BabyNpc.contains(sex)) continue;
    // The place follows the child's nSort and not its sex: nSort 1 takes child1_position, another
    // value child2_position.
    const std::optional<core::FigurePosition>& place =
        child->nSort == 1 ? JobSetting_->child1_position : JobSetting_->child2_position;
    std::shared_ptr<NpcObject> npc = place ? scene.GetNpc(core::GROWUP_BABY[sex]) : nullptr;
    if (!npc) continue;
    npc->Show(*place);
    scene.SetLayerNpc(npc->figure(), core::GROWUP_BABY[sex]);
    BabyNpc[sex] = std::move(npc);
  }
}

void Studio::HideBaby() {
  for (auto& [sex, npc] : BabyNpc) npc->Hide();
  BabyNpc.clear();
  chattingChild_.reset();
}

void Studio::ShowStarContact() {
  game.Get<Ui>().OpenWindow(UI_STARCONTACT,
                            {.nInvitable = JobSetting_->invite_position->starid,
                             .fnBtnCallback = Keep([this](const StarContact& contact) { return OnInvite(contact); })});
}

// True keeps the contact book open.
bool Studio::OnInvite(const StarContact& contact) {
  constexpr char TITLE[] = "提示";
  // The checks go from the star itself to its favour and then to the invitation counts, and the
  // first that fails gives the answer. Each refusal returns true, so the player can choose someone
  // else.
  const core::StarSetting* star = core.Get<core::Star>().GetStarSetting(contact.nStarId);
  if (!star || star->special) {
    game.Get<Ui>().Notice(TITLE, "暂时不能邀请名人参加。");
    return true;
  }
  // A contact without nFavorLevel passes this check and goes on to the invitation counts.
  if (contact.nFavorLevel && *contact.nFavorLevel < core::JOB_INVITE_FAVOR_LEVEL) {
    game.Get<Ui>().Notice("好感度不足", Text("与", contact.sName, "的好感度需要达到", core::JOB_INVITE_FAVOR_LEVEL - 1,
                                             "颗心才能邀请拍摄，可以和", contact.sName, "约会培养好感度。"));
    return true;
  }
  const core::JobInviteCheck check = core.Get<core::Me>().CanJobInviteStar(contact.nStarId, game.Now());
  if (!check) {
    const bool vipMax = core.Get<core::Me>().GetBaseAttrib().nVipLevel == core::PLAYER_VIP_MAX;
    // A higher member level raises the player's own limit, so the shop is offered when that limit
    // is used up and the level isn't at its maximum. With just this star used up, a notice is
    // shown instead.
    const auto askToRise = [this, TITLE](std::string text) {
      game.Get<Ui>().MsgBox(
          TITLE, std::move(text),
          {.nType = MB_OKCANCEL, .tbLabel = {"去提升", "不了"}, .fnCallback = [&ui = game.Get<Ui>()](int button) {
             if (button == 1) ui.OpenWindow(UI_IBSHOP, {.nPage = IBSHOP_MONEY2});
           }});
    };
    if (check.starUsedUp && check.totalUsedUp && vipMax) {
      game.Get<Ui>().Notice(TITLE,
                            "该明星今天的邀请次数已经用完并且您今天的明星邀请次数也已用尽，请明天再邀请明星参加。");
    } else if (check.starUsedUp && check.totalUsedUp) {
      askToRise(
          "该明星今天的邀请次数已经用完并且您今天的明星邀请次数也已用尽，是否提升会员等级增加邀请上限来邀请其他明星？");
    } else if (check.starUsedUp) {
      game.Get<Ui>().Notice(TITLE, Text("该明星今天已被邀请参与了", core::JOB_INVITE_STAR_DALIY_LIMIT,
                                        "次拍摄，无法再次邀请。请邀请其他明星或者明天再邀请此明星。"));
    } else if (vipMax) {
      game.Get<Ui>().Notice(TITLE, "您今天的明星邀请次数已用尽，无法再次邀请。请明天再邀请明星参加。");
    } else {
      askToRise("您今天的明星邀请次数已用尽，是否提升会员等级增加邀请上限？");
    }
    return true;
  }
  game.Get<Job>().InviteStar(contact.nStarId);
  return false;
}

bool Studio::OnNpcChatTouched(SceneId figure) {
  // The hints go before the status is looked at, since the talk hint belongs to the time before
  // the start, when this method returns false.
  RemoveTalkGuide();
  RemoveChatGuide();
  if (JobStatus != STATUS_DOING) return false;
  if (StarNpc && StarNpc->IsSameNpc(figure)) {
    ChatWithStar();
    return true;
  }
  for (const auto& [sex, npc] : BabyNpc) {
    if (!npc->IsSameNpc(figure)) continue;
    ChatWithBaby(sex);
    return true;
  }
  return false;
}

// The rules take a chat only between groups; during one it pays nothing.
void Studio::ChatWithStar() {
  const InviteChat line = game.Get<Job>().GetInviteChat(StarNpc->nNpcId);
  // Copied now, so that the answer doesn't depend on the star still being in the scene when the
  // row is chosen.
  const std::optional<int> rank = StarNpc->nRank;
  scene.DisplayNpcDialog(
      StarNpc->nNpcId,
      {.message = line.msg,
       .rows = {{.label = "谢谢", .select = Keep([this, rank] {
                                    if (!game.Get<Job>().ChatWithStar()) return AfterRow::CloseNoBubble;
                                    if (const core::JobInviteSetting* invite =
                                            core.Get<core::Job>().GetInviteSetting(rank.value_or(0)))
                                      scene.DropObj(core::PLAYER_DROP_MONEY1, invite->reward_money1);
                                    if (const core::JobRecord* job = core.Get<core::Me>().GetCurrentJob())
                                      RefreshPop(*job);
                                    return AfterRow::CloseNoBubble;
                                  })}},
       .voice = line.voice});
  CloseGuideArrow();
}

void Studio::ChatWithBaby(core::Sex sex) {
  const BabyChatLine& line = game.Get<Job>().GetBabyChat();
  scene.DisplayNpcDialog(
      core::GROWUP_BABY[sex],
      {.message = line.msg,
       .rows = {{.label = line.answer, .select = Keep([this] {
                                         if (!game.Get<Job>().ChatWithBaby()) return AfterRow::CloseNoBubble;
                                         // A child's chat pays the money of one bubble hit,
                                         // whereas the star's pay is looked up by rank.
                                         scene.DropObj(core::PLAYER_DROP_MONEY1, JobSetting_->stage.pop.reward_money1);
                                         if (const core::JobRecord* job = core.Get<core::Me>().GetCurrentJob())
                                           RefreshPop(*job);
                                         return AfterRow::CloseNoBubble;
                                       })}}});
}

}  // namespace perlan::client
