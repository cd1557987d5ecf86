// What the newbie guide shows a woman in the party halls of her first parties.
#include "client/guide/guide.h"
#include "client/guide/windows.h"
#include "client/party/scene/party_scene.h"
#include "client/scene/script.h"
#include "client/scene/windows.h"

namespace perlan::client {
namespace {

constexpr char FRAME_RIGHT[] = "image/ui/guide/guide_frame_right";
constexpr char FRAME_TOP_LEFT[] = "image/ui/guide/guide_frame_top_left";
constexpr char FRAME_TOP_RIGHT[] = "image/ui/guide/guide_frame_top_right";
constexpr char FRAME_BOTTOM_RIGHT[] = "image/ui/guide/guide_frame_bottom_right";
constexpr char TAP_BUBBLE[] = "点击气泡";
constexpr char TAP_AGAIN[] = "再次点击，消耗一点体力";
constexpr std::string_view WALDORF = "sh_waldorf";
constexpr std::string_view SINAN = "sh_sinan_mansions";
constexpr Number WALDORF_HINT = 0.025391;
constexpr Number SINAN_HINT = 0.052876;
constexpr int ARROW_LAYER = 3;
constexpr Spot ARROW_SPOT{ARROW_LAYER, 0.5, 0.45};

// Both ends count: with 41 and 46, steps 41 and 46 are inside and 47 is not.
bool Within(int step, int first, int last) { return step >= first && step <= last; }

}  // namespace

// True for a female player at exactly this step, not at later ones.
bool PartyScene::GuideAt(int step) const {
  return core.Get<core::Me>().GetPlayerSex() == core::PLAYER_FEMALE && core.Get<core::Me>().GetGuideInfo() == step;
}

// A party must be running: no party at all gives false, not "no progress".
bool PartyScene::Progressless() const {
  const core::PartyRecord* party = core.Get<core::Me>().GetCurrentParty();
  return party && party->nStar == 0;
}

// The old frame and text go first, so one hint does not leave two pictures on the stage. The words
// are set relative to the frame's corner: a place of 0.55, 0.73 puts them at 0.566, 0.706.
void PartyScene::ShowHint(GuideHint& hint, int layer, const char* image, std::string_view words, Point place) {
  hint.Remove(stage);
  hint.frame = stage.AddImage(image, {layer, place.x, place.y}, {.anchor = Point{0, 0}});
  hint.text = stage.AddText(words, {layer, place.x + 0.016, place.y - 0.024}, HINT_SIZE, HINT_COLOR);
}

// Runs once on entering, for what must be there at the start. RefreshGuide then keeps it in step
// with the guide.
void PartyScene::ShowEnterGuide() {
  if (core.Get<core::Me>().GetPlayerSex() != core::PLAYER_FEMALE) return;
  const int step = core.Get<core::Me>().GetGuideInfo();
  const std::string& here = scene.GetCurrentScene();
  if (step == 7 || step == 8) ShowHint(talkHint_, 3, FRAME_RIGHT, "点击开始采访杰", {0.55, 0.73});
  if (step == 11) game.Get<Ui>().ShowMainUi();
  const bool sinanArrows = here == SINAN && (Within(step, 41, 46) || step == 53);
  const bool waldorfArrows = here == WALDORF && (step == 34 || Within(step, 41, 52));
  // An arrow that is already up is kept, and RefreshGuide makes the same test, so the two do not
  // stack arrows.
  if ((sinanArrows || waldorfArrows) && !arrows_) arrows_ = AddArrow(GUIDE_DOWN_ARROW, ARROW_SPOT);
}

// Runs on every refresh of the scene, so each part must bear repeating: hints and arrows are added
// only where none is up yet.
void PartyScene::RefreshGuide() {
  if (core.Get<core::Me>().GetPlayerSex() != core::PLAYER_FEMALE) return;
  const int step = core.Get<core::Me>().GetGuideInfo();
  const std::string& here = scene.GetCurrentScene();
  const bool chatting = game.Get<Ui>().WindowVisible(UI_CHAT);
  if ((step == 7 || step == 8) && chatting) talkHint_.Remove(stage);
  const bool running = core.Get<core::Me>().GetCurrentParty() != nullptr;
  // An open chat takes the invitation away. It is drawn only with the chat closed, no party
  // running and no hint showing, so repeated refreshes do not redraw it.
  const auto invite = [&](int layer, const char* image, std::string_view words) {
    if (chatting) return talkHint_.Remove(stage);
    if (!talkHint_.frame && !running) ShowHint(talkHint_, layer, image, words, {0.3, 0.62});
  };
  if (here == WALDORF && (step == 12 || step == 13)) invite(5, FRAME_TOP_LEFT, "点击进入派对");
  if (here == WALDORF && step == 53) invite(3, FRAME_RIGHT, "和杰对话进入发布会");
  if (here == SINAN && (Within(step, 12, 30) || Within(step, 48, 52))) {
    if (!arrows_) arrows_ = AddArrow(GUIDE_DOWN_ARROW, ARROW_SPOT);
    Hint(ARROW_LAYER, SINAN_HINT, std::nullopt);
  }
  if (here == WALDORF && Within(step, 15, 30)) {
    if (!arrows_) {
      // The invitation to talk gives way to the arrow, and only at the moment the arrow is first
      // added.
      talkHint_.Remove(stage);
      arrows_ = AddArrow(GUIDE_DOWN_ARROW, ARROW_SPOT);
    }
    Hint(ARROW_LAYER, WALDORF_HINT, std::nullopt);
  }
  // No arrow is added for these steps here; ShowEnterGuide adds it on entry.
  if (here == SINAN && (Within(step, 41, 46) || step == 53)) Hint(ARROW_LAYER, SINAN_HINT, std::nullopt);
  if (here == WALDORF && Within(step, 41, 52)) Hint(ARROW_LAYER, WALDORF_HINT, std::nullopt);
}

void PartyScene::OnGuidePartyShown(const core::PartyRecord& party) {
  // Only for a party without stars yet. The frame test keeps the hint from being drawn twice.
  if (!GuideAt(13) || party.nStar != 0 || bubbleHint_.frame) return;
  ShowHint(bubbleHint_, 6, FRAME_TOP_RIGHT, TAP_BUBBLE, {0.42, 0.6});
  // False while the hint speaks of bubbles in general, true once it belongs to one open bubble.
  // The tap and drag handlers act only when it is true.
  bubblePointer_ = false;
}

void PartyScene::OnGuideBubbleTouched(int id) {
  // Without a hint on the stage nothing happens, so once a tap on the bar has removed it, later
  // touches do not bring it back.
  if (!GuideAt(13) || !Progressless() || !bubbleHint_.frame) return;
  bubbleHint_.Remove(stage);
  bubblePointer_ = false;
  const core::PopSetting* row = PartySetting_ ? Find(PartySetting_->pop, id) : nullptr;
  // Only bubbles 1 to 3 have a frame chosen for them. For another one the general hint is gone and
  // nothing replaces it.
  if (!row || id < 1 || id > 3) return;
  const int layer = id == 3 ? 4 : 6;
  const char* image = id == 1 ? FRAME_TOP_RIGHT : id == 2 ? FRAME_BOTTOM_RIGHT : FRAME_TOP_LEFT;
  // Placed from the bubble's own settings: one at y 0.4 gets its frame at y 0.5.
  ShowHint(bubbleHint_, layer, image, TAP_AGAIN, {row->x, row->y + 0.1});
  bubblePointer_ = true;
}

void PartyScene::OnGuideBarTapped() {
  if (!GuideAt(13) || !Progressless() || !bubblePointer_) return;
  bubbleHint_.Remove(stage);
  bubblePointer_ = false;
}

// The drag has closed the bubble that the hint pointed at, so the hint goes back to asking for a
// tap on a bubble.
void PartyScene::OnGuideDragged() {
  if (!GuideAt(13) || !Progressless() || !bubblePointer_) return;
  ShowHint(bubbleHint_, 6, FRAME_TOP_RIGHT, TAP_BUBBLE, {0.42, 0.6});
  bubblePointer_ = false;
}

void PartyScene::OnGuideEventDue(const core::PartyRecord& party) {
  // The step is read again on the next line, so if GuideNext moves it to 14 at once, the event
  // hint can appear in the same call.
  if (GuideAt(13)) game.Get<Guide>().GuideNext();
  if (GuideAt(14) && party.nEvent == 1 && !eventHint_.frame)
    ShowHint(eventHint_, 4, FRAME_TOP_RIGHT, "点击浮动的假面气泡，与珀岚对话。", {0.5, 0.55});
}

}  // namespace perlan::client
