// What the newbie guide shows a woman in the studio of her first film jobs.
#include "client/guide/guide.h"
#include "client/guide/windows.h"
#include "client/job/scene/guidance.h"
#include "client/job/scene/studio.h"
#include "client/scene/script.h"
#include "client/scene/windows.h"

namespace perlan::client {
namespace {

constexpr int POPLAYER = 2;
constexpr char FRAME_TOP_LEFT[] = "image/ui/guide/guide_frame_top_left";
constexpr char FRAME_TOP_RIGHT[] = "image/ui/guide/guide_frame_top_right";
constexpr char DOWN_ARROWS[] = "image/ui/guide/guide_down_arrows";
constexpr char TAP_AGAIN[] = "再次点击，消耗一点体力，获得现金。";
constexpr char TAP_BUBBLE[] = "点击气泡（场景中的气泡位置是随机刷新的）";
constexpr std::string_view INVITE_GUIDE_SCENE = "studio_the_empress";
constexpr int INVITE_GUIDE_JOB = 53;

}  // namespace

bool Studio::IsInGroupOne() const {
  const core::JobRecord* job = core.Get<core::Me>().GetCurrentJob();
  return job && job->nGroup == 1;
}

void Studio::OpenGuideArrow(int layer, std::optional<Number> left, std::optional<Number> right) {
  HoldGuideArrow(game, layer, left, right);
}

void Studio::CloseGuideArrow() { game.Get<Ui>().CloseWindow(UI_GUIDEARROW); }

void Studio::RefreshGuide() {
  if (core.Get<core::Me>().GetPlayerSex() != core::PLAYER_FEMALE) return;
  const int step = core.Get<core::Me>().GetGuideInfo();
  const core::JobRecord* job = core.Get<core::Me>().GetCurrentJob();
  // Without a held job, or with no tbPop in it, a bubble counts as missing.
  const auto has = [job](int id) { return job && job->tbPop && job->tbPop->contains(id); };

  // Not while the chat window is visible; a later refresh can still add the frame, as its handle
  // stays empty.
  if ((step == 31 || step == 42) && job && !talkHint_.frame && !game.Get<Ui>().WindowVisible(UI_CHAT)) {
    talkHint_.frame = stage.AddImage("image/ui/guide/guide_frame_right", {3, 0.550838, 0.732797});
    // A script still to be read comes first, then the start. Once the job has started there is no
    // text and the frame stands alone.
    const char* text = job->tbScript       ? "正式开拍前，先要和场记对台词，别紧张！"
                       : !job->tbStartTime ? "对完台词，和场记开始节目的拍摄。"
                                           : nullptr;
    if (text) talkHint_.text = stage.AddText(text, {3, 0.432822, 0.658021}, HINT_SIZE, HINT_COLOR);
  }
  if (step == 31 || step == 42) OpenGuideArrow(3, 0.477909, 0.654943);
  if (step == 32 || step == 43) talkHint_.Remove(stage);
  const bool arrowOpen = game.Get<Ui>().WindowVisible(UI_GUIDEARROW);
  if (step == 32 && arrowOpen && IsInGroupOne() && has(1) && has(2)) CloseGuideArrow();
  if (step == 43 && arrowOpen) CloseGuideArrow();
  // The arrow depends on which bubble is missing: with bubble 2 alone it goes to layer 1 at right
  // 0.48, with bubble 1 alone to layer 2 at left 0.245686, and with neither to layer 2 at left
  // 0.275686.
  if (step == 32 && IsInGroupOne()) {
    if (!has(1) && !has(2)) {
      OpenGuideArrow(2, 0.275686, std::nullopt);
    } else if (!has(1)) {
      OpenGuideArrow(1, std::nullopt, 0.48);
    } else if (!has(2)) {
      OpenGuideArrow(2, 0.245686, std::nullopt);
    }
  }
  const bool wantsDownArrow = step == 33 || step == 34 || step == 51 || step == 45 ||
                              (step == 44 && !core.Get<core::Me>().JudgeTaskProperty("RespectPerlan"));
  // Added once: the step of the first pass sets the right value of the guide arrow, 0.99 at steps
  // 44 and 45 and 0.97 at the others, and later passes skip this while downArrow_ is set.
  if (wantsDownArrow && !downArrow_) {
    downArrow_ = stage.AddImage(DOWN_ARROWS, {1, 0.927835, 0.494169});
    OpenGuideArrow(1, std::nullopt, step == 44 || step == 45 ? 0.99 : 0.97);
  }
  // A tap has to pass an energy check, so at this step the guide moves on once no energy is left.
  // It comes last, because `step` was read before the move.
  if (step == 43 && core.Get<core::Me>().GetBaseAttrib().nEnergy <= 0) game.Get<Guide>().GuideNext();
}

// "Tap a bubble", over bubble 1 of the guide's own group.
void Studio::ShowBubbleGuide() {
  if (core.Get<core::Me>().GetPlayerSex() != core::PLAYER_FEMALE || core.Get<core::Me>().GetGuideInfo() != 32 ||
      !IsInGroupOne())
    return;
  if (bubbleHint_.frame || bubbles_.Shown().empty()) return;
  if (!bubbles_.Find(1)) return;
  const host::ImageLook anchored{.anchor = Point{0, 0}};
  bubbleHint_.frame = stage.AddImage(FRAME_TOP_LEFT, {POPLAYER, 0.300064, 0.465448}, anchored);
  bubbleHint_.text = stage.AddText(TAP_BUBBLE, {POPLAYER, 0.316064, 0.431448}, HINT_SIZE, HINT_COLOR);
  // An empty hintedBubble_ keeps OnGuideBarTapped from removing this hint, which belongs to no
  // open bar.
  hintedBubble_.reset();
}

// Swaps the hint that is up for "tap again" beside the tapped bubble. It doesn't start the hints
// by itself: without a frame it does nothing.
void Studio::OnGuideBubbleTouched(int id) {
  if (core.Get<core::Me>().GetPlayerSex() != core::PLAYER_FEMALE || core.Get<core::Me>().GetGuideInfo() != 32 ||
      !IsInGroupOne())
    return;
  if (!bubbleHint_.frame) return;
  bubbleHint_.Remove(stage);
  const host::ImageLook anchored{.anchor = Point{0, 0}};
  if (id == 1) {
    bubbleHint_.frame = stage.AddImage(FRAME_TOP_LEFT, {POPLAYER, 0.297064, 0.415448}, anchored);
    bubbleHint_.text = stage.AddText(TAP_AGAIN, {POPLAYER, 0.316064, 0.391448}, HINT_SIZE, HINT_COLOR);
  } else if (id == 2) {
    bubbleHint_.frame = stage.AddImage(FRAME_TOP_RIGHT, {POPLAYER, 0.278064, 0.402448}, anchored);
    bubbleHint_.text = stage.AddText(TAP_AGAIN, {POPLAYER, 0.288064, 0.378448}, HINT_SIZE, HINT_COLOR);
  }
  // A bubble other than 1 and 2 gets no new hint: id 3 leaves the frame empty after the removal,
  // so no bubble is remembered.
  hintedBubble_ = bubbleHint_.frame ? std::optional<int>(id) : std::nullopt;
}

void Studio::OnGuideBarTapped(int id) {
  // An empty optional differs from every id, so this also returns while no "tap again" hint is up.
  if (hintedBubble_ != id) return;
  bubbleHint_.Remove(stage);
  hintedBubble_.reset();
}

void Studio::OnGuideDragged(bool hadBar) {
  if (core.Get<core::Me>().GetPlayerSex() != core::PLAYER_FEMALE || core.Get<core::Me>().GetGuideInfo() != 32 ||
      !IsInGroupOne())
    return;
  if (!hadBar || !bubbleHint_.frame || bubbles_.Shown().empty()) return;
  // The drag closed the bar, so "tap again" no longer fits. The removal has to come first, as
  // ShowBubbleGuide returns while a frame is up; if bubble 1 is gone, no hint follows.
  bubbleHint_.Remove(stage);
  ShowBubbleGuide();
}

void Studio::ShowChatGuide() {
  if (core.Get<core::Me>().GetPlayerSex() != core::PLAYER_FEMALE || core.Get<core::Me>().GetGuideInfo() != 32 ||
      !IsInGroupOne())
    return;
  if (chatHint_.frame) return;
  chatHint_.frame = stage.AddImage(FRAME_TOP_LEFT, {POPLAYER, 0.330167, 0.56262}, {.anchor = Point{0, 0}});
  chatHint_.text =
      stage.AddText("和明星聊聊天，还能额外获得现金哦！", {POPLAYER, 0.342167, 0.54262}, HINT_SIZE, HINT_COLOR);
}

void Studio::RemoveChatGuide() { chatHint_.Remove(stage); }

void Studio::RemoveTalkGuide() {
  const int step = core.Get<core::Me>().GetGuideInfo();
  if (step == 31 || step == 42) talkHint_.Remove(stage);
}

void Studio::ShowInviteGuide() {
  // Unlike the bubble and chat hints, this one asks for no guide step. It follows the invite
  // marker: ShowInvitePop adds it and HideInvitePop takes it away.
  if (core.Get<core::Me>().GetPlayerSex() != core::PLAYER_FEMALE || inviteHint_.frame) return;
  const core::JobRecord* job = core.Get<core::Me>().GetCurrentJob();
  if (scene.GetCurrentScene() != INVITE_GUIDE_SCENE || !job || job->nJobId != INVITE_GUIDE_JOB || !job->tbStartTime)
    return;
  inviteHint_.frame = stage.AddImage(FRAME_TOP_LEFT, {2, 0.320838, 0.652797});
  inviteHint_.text = stage.AddText("拍摄过程中点击星星标记可邀请明星助阵，额外获得好感和现金。",
                                   {2, 0.337822, 0.438021}, HINT_SIZE, HINT_COLOR);
}

void Studio::RemoveInviteGuide() { inviteHint_.Remove(stage); }

}  // namespace perlan::client
