// The silhouette game: a column of garment silhouettes, and cards among which the player taps the garment of the
// middle silhouette. A right tap scores and moves the column on; a wrong one costs time.
#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <span>

#include "base/text.h"
#include "client/avatar/avatar.h"
#include "client/casual_game/casual_game.h"
#include "client/casual_game/ui/game_parts.h"
#include "client/casual_game/ui/screens.h"
#include "client/game.h"
#include "client/runtime/client.h"
#include "client/ui/screen.h"
#include "core/avatar/avatar.h"
#include "core/view.h"
#include "host/config.h"

namespace perlan::client {
namespace {

// Runs a queue of five garments and a matching column of five images. differentShadowList_ holds
// the garments as indexes into pool_, oldest first, and its third entry is the one asked for.
// queue_ tells which image stands in which slot, from the top. A right tap draws a new garment,
// which shifts the list by one, then deals new cards and slides the images down; queue_ is rotated
// only when that slide ends. Taps are locked through canTouch_ from the right tap until then.
constexpr int differentNum = 5;
constexpr int PLACES = 10;
constexpr int SLOTS = 5;
// The order in which places come into use: the first totalSelectNum_ entries are the ones on show.
// With four cards these are places 5, 3, 7 and 6.
constexpr std::array<int, PLACES> SELECT_SHOW_IDLIST = {5, 3, 7, 6, 4, 8, 1, 2, 9, 10};
// When each card of the first deal turns, by its index in SELECT_SHOW_IDLIST.
constexpr std::array<Number, PLACES> FIRST_DEAL_DELAY = {0, 0.3, 0.3, 0.6, 0.9, 0.9, 1.2, 1.2, 1.2, 1.2};

struct Slot {
  Point position;
  Number look = 1;  // scale and opacity alike
};
// From top to bottom. The middle slot is full size and opaque, and the look falls to 0.7 and then
// 0.1 on both sides, so images seem to come out of the distance and go back into it.
constexpr std::array<Slot, SLOTS> SLOT = {
    {{{0.5, 0.94}, 0.1}, {{0.5, 0.81}, 0.7}, {{0.5, 0.5}, 1}, {{0.5, 0.19}, 0.7}, {{0.5, 0.06}, 0.1}}};

class GameFindByShadow final : public Window, public GameWindow {
 public:
  using Window::Window;

  void OnOpen() {
    for (int place = 1; place <= PLACES; ++place) OnClick(Text("btnSelectBg", place), [this, place] { Tap(place); });
  }

  void onShow(CurGame& game) override {
    game_ = &game;
    canTouch_ = false;
    ended_ = false;
    // The pool must be rebuilt before any garment is drawn, and the old list dropped, because its
    // entries are indexes into the pool.
    BuildPool();
    differentShadowList_.clear();
    for (int i = 0; i < differentNum; ++i) getOneShadow();
    // In this method game is the round passed in and hides the global of the same name.
    totalSelectNum_ = CardCount(game.difficulty);
    // Back to image 1 in slot 1 and so on. This must precede the setShadow calls, which find their
    // image through queue_.
    queue_ = {1, 2, 3, 4, 5};
    for (int slot = 1; slot <= SLOTS; ++slot) PlaceInSlot(slot, slot);
    // Images 4 and 5 have no answered garment to show yet. Image 1 is hidden too, although it is
    // filled below: MoveColumn shows it when it starts to come in.
    Hide("imgShadow1", "imgShadow4", "imgShadow5", "imgRight", "imgRightFrame", "imgTip");
    Bind<Control>("imgShadow3").Show();
    Bind<Control>("imgShadow2").Show();
    // The newest garment, entry 5, waits at the top and entry 3 stands in the middle, so each move
    // down brings the next older one into question.
    setShadow(1, Entry(5));
    setShadow(2, Entry(4));
    setShadow(3, Entry(3));
    for (int place = 1; place <= PLACES; ++place) {
      const bool shown = IsShown(place);
      Bind<Control>("btnSelectBg", place).SetVisible(shown);
      Bind<Control>("img", place).SetVisible(shown);
      Bind<Control>("img", place, "_0").SetVisible(shown);
      Hide(Text("imgWrong", place));
      const Control cross = Bind<Control>("imgRedX", place);
      const Size size = cross.GetSize();
      cross.SetSize({size.width * 1.5, size.height * 1.5});
    }
    Deal(true);
  }

  void onStart() override { canTouch_ = true; }

  void onUseItem() override {
    const std::string card = Text("btnSelectBg", rightAnswer_);
    const Control tip = Bind<Control>("imgTip");
    // The mark is shared by all the cards, so it is first moved onto the right one.
    tip.SetPosition(Bind<Control>(card).GetPosition());
    tip.SpawnActions({{.control = "imgTip", .action = Act::SHOW},
                      {.control = "imgTip", .action = Act::OPACITY, .param1 = 0.6},
                      {.control = "imgTip", .action = Act::SCALE, .param1 = 1.2},
                      {.control = "imgTip", .action = Act::SCALE_TO, .time = 0.4, .param1 = 1.1},
                      {.control = "imgTip", .action = Act::HIDE, .delay = 0.4},
                      {.control = card, .action = Act::SCALE, .param1 = 1.1},
                      {.control = card, .action = Act::SCALE_TO, .time = 0.4, .param1 = 1}});
  }

  void onEnd() override {
    canTouch_ = false;
    // A column move may still be running; EndColumnMove reads this before it unlocks the cards.
    ended_ = true;
    for (int slot = 1; slot <= SLOTS; ++slot) Hide(Text("imgShadow", slot));
    for (int place = 1; place <= PLACES; ++place) Hide(Text("img", place));
  }

 private:
  // Keeps female costumes that have an outline, and in the starter edition only those marked
  // start. The pool holds costume ids, while the lists drawn from it hold positions in it.
  void BuildPool() {
    pool_.clear();
    const bool starter = game.Get<Client>().IsStarterEdition();
    for (const auto& [id, costume] : core.Get<core::Avatar>().GetCostumeSetting()) {
      if (!costume.outline || costume.sex != core::PLAYER_FEMALE) continue;
      if (starter && !costume.start) continue;
      pool_.push_back(id);
    }
  }

  int Entry(int entry) const {
    // Entries are numbered 1 to 5 with 5 the newest, and a shorter list is counted from its newest
    // end. With five garments entry 3 is index 2. With an empty list it is 3 - 1 - 5 = -3, which
    // is out of range and gives 0, for no garment.
    const int at = entry - 1 - (differentNum - Count(differentShadowList_));
    return at >= 0 && at < Count(differentShadowList_) ? pool_[differentShadowList_[at]] : 0;
  }

  // A garment differs from each of the five before it. A pool too small for that repeats the oldest it can.
  void getOneShadow() {
    if (pool_.empty()) return;
    std::vector<int> fresh;
    for (int index = 0; index < Count(pool_); ++index) {
      if (std::find(differentShadowList_.begin(), differentShadowList_.end(), index) == differentShadowList_.end()) {
        fresh.push_back(index);
      }
    }
    // Random counts from 1, hence the - 1. The oldest garment is erased only after the draw, so it
    // can't come straight back while others are free. front() has an element here: if no index is
    // fresh in a pool that isn't empty, the list must hold them all. With a pool of four, the
    // fifth draw repeats the first.
    const int drawn = fresh.empty() ? differentShadowList_.front() : fresh[game.random.Random(Count(fresh)) - 1];
    if (Count(differentShadowList_) >= differentNum) differentShadowList_.erase(differentShadowList_.begin());
    differentShadowList_.push_back(drawn);
  }

  bool IsShown(int place) const {
    // totalSelectNum_ may not exceed PLACES, the length of the list.
    const auto shown = std::span(SELECT_SHOW_IDLIST).first(totalSelectNum_);
    return std::find(shown.begin(), shown.end(), place) != shown.end();
  }

  Size IconBox() const { return client::IconBox(game.host.config.display); }

  void setIcon(const std::string& view, int costumeId) const {
    Bind<AvatarView>(view).SetClipped(game.Get<Avatar>().GetCostumeIcon(costumeId, IconBox()));
  }

  // The silhouette of a garment; one without an outline shows its colours.
  void setShadow(int slot, int costumeId) const {
    // Takes a slot, not an image number, and looks up the image that stands there now.
    const std::string view = Text("imgShadow", queue_[slot - 1]);
    std::optional<ImageStack> outline = game.Get<Avatar>().GetCostumeOutline(costumeId);
    if (!outline) return setIcon(view, costumeId);
    const Size box = IconBox();
    // The outline is scaled to the same box as the icons; if no scale can be worked out, it is
    // drawn at 1.
    outline->scale = Avatar::CalcCostumeIconScale(outline->rect, box.width, box.height).value_or(1);
    Bind<AvatarView>(view).SetClipped(*outline);
  }

  // Takes the image's own number, unlike setShadow, so callers going by slot must read queue_
  // first.
  void PlaceInSlot(int image, int slot) const {
    const Control view = Bind<Control>("imgShadow", image);
    view.SetPosition(SLOT[slot - 1].position);
    view.SetScale(SLOT[slot - 1].look);
    view.SetOpacity(SLOT[slot - 1].look);
  }

  // The right card's place is drawn afresh; no garment shows twice in one deal.
  void Deal(bool first) {
    rightAnswer_ = SELECT_SHOW_IDLIST[game.random.Random(totalSelectNum_) - 1];
    // Starts with the index of entry 3, so that no decoy repeats the right garment: with five
    // garments that is index 5 - 3 = 2. For an empty pool -1 stands in, which matches no index.
    // The garments waiting higher in the column are not excluded and may turn up as decoys.
    hasSetIndexList_ = {differentShadowList_.empty() ? -1 : differentShadowList_[Count(differentShadowList_) - 3]};
    for (int i = 0; i < totalSelectNum_; ++i) {
      const int place = SELECT_SHOW_IDLIST[i];
      // Drawn now rather than in the callback, so that the whole deal is settled before the first
      // card turns.
      const int face = place == rightAnswer_ ? Entry(3) : Decoy();
      const std::string card = Text("btnSelectBg", place);
      const Number turn = first ? 0.15 : 0.1;
      Bind<Control>(card).SpawnActions({{.control = card,
                                         .action = Act::SCALE_TO,
                                         .delay = first ? FIRST_DEAL_DELAY[i] : 0,
                                         .time = turn,
                                         .param1 = 0.01,
                                         .param2 = 1}},
                                       Keep([this, place, face, card, turn] {
                                         if (face)
                                           setIcon(Text("img", place), face);
                                         else
                                           Bind<AvatarView>("img", place).Clear();
                                         Hide(Text("img", place, "_0"));
                                         Bind<Control>(card).ScaleTo(1, 1, turn);
                                       }));
    }
  }

  int Decoy() {
    std::vector<int> fresh;
    for (int index = 0; index < Count(pool_); ++index) {
      if (!hasSetIndexList_.contains(index)) fresh.push_back(index);
    }
    // When the pool has fewer garments than there are cards, the remaining cards get 0 instead of
    // a repeat.
    if (fresh.empty()) return 0;
    const int drawn = fresh[game.random.Random(Count(fresh)) - 1];
    hasSetIndexList_.insert(drawn);
    return pool_[drawn];
  }

  void Tap(int place) {
    if (!canTouch_ || !game_ || !IsShown(place)) return;
    selectIndex_ = place;
    const std::string card = Text("btnSelectBg", place);
    // A wrong tap returns before the lock, so the cards stay open to the next tap.
    if (place != rightAnswer_) return Wrong(place, card);
    canTouch_ = false;
    game_->incScore(game_->difficultySetting->rightScore, card);
    // Must be read before getOneShadow: the draw drops the oldest garment and shifts the rest,
    // after which entry 3 is already the next question.
    const int answered = Entry(3);
    getOneShadow();
    Hide("imgTip");
    Bind<Control>("imgNowShadowFrame")
        .SpawnActions(
            {{.control = "imgNowShadowFrame", .action = Act::FADE_TO, .time = 0.1, .param1 = 0},
             {.control = "imgNowShadowFrame", .action = Act::FADE_TO, .delay = 0.1, .time = 0.1, .param1 = 1},
             {.control = "imgNowShadowFrame", .action = Act::SCALE_TO, .time = 0.2, .param1 = 0.8},
             {.control = "imgNowShadowFrame", .action = Act::SCALE_TO, .delay = 0.2, .time = 0.3, .param1 = 1}});
    const Point at = Bind<Control>(card).GetPosition();
    Bind<Control>("imgRight").SetPosition(at);
    Bind<Control>("imgRightFrame").SetPosition(at);
    // The mark takes 0.4 and only then are new cards dealt, so the player sees the answer first.
    // The cards need another 0.2 to turn and are done at about 0.6, while the column takes 0.2 +
    // 0.6 = 0.8; the lock is lifted after the longer of the two.
    Bind<Control>("imgRight")
        .SpawnActions({{.control = "imgRight", .action = Act::SHOW},
                       {.control = "imgRight", .action = Act::OPACITY, .param1 = 1},
                       {.control = "imgRight", .action = Act::SCALE, .param1 = 0.77},
                       {.control = "imgRight", .action = Act::SCALE_TO, .time = 0.4, .param1 = 1.7},
                       {.control = "imgRight", .action = Act::FADE_TO, .time = 0.4, .param1 = 0.2},
                       {.control = "imgRight", .action = Act::HIDE, .delay = 0.4},
                       {.control = card, .action = Act::SCALE_TO, .time = 0.2, .param1 = 1.1},
                       {.control = card, .action = Act::SCALE_TO, .delay = 0.2, .time = 0.2, .param1 = 1},
                       {.control = "imgRightFrame", .action = Act::SHOW},
                       {.control = "imgRightFrame", .action = Act::OPACITY, .param1 = 0.3},
                       {.control = "imgRightFrame", .action = Act::HIDE, .delay = 0.4}},
                      Keep([this] { Deal(false); }));
    MoveColumn(answered);
  }

  void Wrong(int place, const std::string& card) {
    game_->decTime(game_->difficultySetting->wrongTime);
    const std::string mark = Text("imgWrong", place);
    Bind<Control>(mark).SetPosition(Bind<Control>(card).GetPosition());
    // Mark and card rock together: to -3 degrees at 0.125, across to 3 at 0.375 and back to 0 at
    // 0.5, when the mark goes. The middle swing covers twice the angle and so gets twice the time.
    Bind<Control>(mark).SpawnActions(
        {{.control = mark, .action = Act::SHOW},
         {.control = mark, .action = Act::ROTATE_TO, .time = 0.125, .param1 = -3},
         {.control = mark, .action = Act::ROTATE_TO, .delay = 0.125, .time = 0.25, .param1 = 3},
         {.control = mark, .action = Act::ROTATE_TO, .delay = 0.375, .time = 0.125, .param1 = 0},
         {.control = mark, .action = Act::HIDE, .delay = 0.5},
         {.control = card, .action = Act::ROTATE_TO, .time = 0.125, .param1 = -3},
         {.control = card, .action = Act::ROTATE_TO, .delay = 0.125, .time = 0.25, .param1 = 3},
         {.control = card, .action = Act::ROTATE_TO, .delay = 0.375, .time = 0.125, .param1 = 0}});
  }

  // The answered silhouette turns into its garment, and every image moves one slot down.
  void MoveColumn(int answered) {
    // Slot 3, the middle one. queue_ keeps its old order until EndColumnMove, so these positions
    // hold through both callbacks.
    const std::string current = Text("imgShadow", queue_[2]);
    Bind<Control>(current).FadeTo(
        0.1, 0.2, Keep([this, answered, current] {
          // The garment is swapped in while the image is almost invisible, and the opacity is then
          // put back to 1; otherwise it would slide away at 0.1.
          setIcon(current, answered);
          Bind<Control>(current).SetOpacity(1);
          Bind<Control>("imgShadow", queue_[0]).Show();
          ActionList steps;
          // SLOT counts from 0, so SLOT[slot] is the slot below the one numbered slot. On the
          // first move images 1 to 4 go to slots 2 to 5, and image 5 leaves.
          for (int slot = 1; slot < SLOTS; ++slot) {
            const std::string image = Text("imgShadow", queue_[slot - 1]);
            const Slot& to = SLOT[slot];
            steps.push_back({.control = image,
                             .action = Act::MOVE_TO,
                             .time = 0.6,
                             .param1 = to.position.x,
                             .param2 = to.position.y});
            steps.push_back({.control = image, .action = Act::SCALE_TO, .time = 0.6, .param1 = to.look});
            steps.push_back({.control = image, .action = Act::FADE_TO, .time = 0.6, .param1 = to.look});
          }
          const std::string leaving = Text("imgShadow", queue_[SLOTS - 1]);
          steps.push_back({.control = leaving, .action = Act::HIDE});
          Bind<Control>(current).SpawnActions(steps, Keep([this] { EndColumnMove(); }));
        }));
  }

  void EndColumnMove() {
    // Rotates to the right by one, so the image that left at the bottom comes back on top: 1, 2,
    // 3, 4, 5 becomes 5, 1, 2, 3, 4. Only after this does queue_ match what is on the screen, and
    // the lines below depend on it.
    std::rotate(queue_.rbegin(), queue_.rbegin() + 1, queue_.rend());
    PlaceInSlot(queue_[0], 1);
    Hide(Text("imgShadow", queue_[0]));
    // The reused image may still show an old garment in colour, so it gets the newest silhouette
    // while hidden, ready for the next move.
    setShadow(1, Entry(5));
    // Also while paused: the pause holds the clock, not the cards.
    if (!ended_) canTouch_ = true;
  }

  CurGame* game_ = nullptr;
  std::vector<int> pool_;
  // Indexes into pool_, oldest first. After onShow it holds five, or none if the pool is empty.
  std::vector<int> differentShadowList_;
  // Pool indexes already used in the current deal; Deal starts it anew.
  std::set<int> hasSetIndexList_;
  // The image number in each slot, top first; a permutation of 1 to 5.
  std::array<int, SLOTS> queue_ = {1, 2, 3, 4, 5};
  int totalSelectNum_ = 4;
  int rightAnswer_ = SELECT_SHOW_IDLIST[0];
  int selectIndex_ = 0;
  bool canTouch_ = false;
  bool ended_ = false;
};

}  // namespace

// The class is local to this file and is opened through this window id.
void RegisterGameFindByShadow(Ui& ui) { ui.AddClass<GameFindByShadow>(UI_GAME2_FIND_BY_SHADOW); }

}  // namespace perlan::client
