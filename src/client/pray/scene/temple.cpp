// The temple: its prayer bubble opens the prayer window, and once the prayer is fulfilled the prayed baby stands here
// until it is adopted, for cash or for diamonds; its sex can be changed for diamonds before.
#include "client/pray/scene/temple.h"

#include "client/baby/baby.h"
#include "client/npc/npc_object.h"
#include "client/player/player.h"
#include "client/pray/pray.h"
#include "client/pray/windows.h"
#include "client/scene/script.h"
#include "core/baby/constants.h"
#include "core/me/babies.h"
#include "core/me/homes.h"
#include "core/me/stars.h"
#include "core/pray/pray.h"
#include "core/star/constants.h"

namespace perlan::client {
namespace {

constexpr char PRAY_TITLE[] = "祈愿信息";
constexpr char BABY_TITLE[] = "宝宝信息";
constexpr int PRAY_LAYER = 5;
constexpr int PRAY_POP = 1;
constexpr Spot PRAY_SPOT{PRAY_LAYER, 0.451089, 0.522682};
// Indexed by the nBabySex of the prayer status, so ShowBaby must read the status before it picks
// the figure.
constexpr core::PerChild<int> PRAYED_BABY{287, 288};
constexpr int LOS_ANGELES_HOME = 4;
constexpr char BABY_ICON[] = "image/scene/obj/img_baby_feeding";

enum Choice { ADOPT_FOR_CASH = 1, ADOPT_FOR_DIAMONDS, CHANGE_SEX, CANCEL };

// Two members carry the baby's state: baby_ is the figure now placed, and shown_ tells that the
// baby has been brought in since the scene was entered. They can differ, since HideBaby drops the
// figure and leaves shown_ true.
class TempleScene final : public SceneClass {
 public:
  using SceneClass::SceneClass;

  void OnEnter() override {
    // Cleared before ShowBaby, which sets it again when the baby is due. Left true from an earlier
    // entry, it would make OnRefresh return at once, and a prayer fulfilled during this stay would
    // bring no baby in.
    shown_ = false;
    stage.AddPop(PRAY_POP, PRAY_SPOT, {"image/scene/trigger/pray_icon", "image/scene/trigger/pray_hl_icon"});
    ShowBaby();
  }

  // A prayer fulfilled in the window while the player stands here brings the baby in with a fade.
  void OnRefresh() override {
    if (shown_ || !BabyDue()) return;
    stage.OverlayFadeOut();
    ShowBaby();
  }

  void OnPopTouched(SceneId pop) override {
    if (pop.layer != PRAY_LAYER || pop.id != PRAY_POP) return;
    if (!core.Get<core::Pray>().IsUnlocked()) {
      game.Get<Ui>().Notice(PRAY_TITLE, "您需要和您的配偶达成6心，才能解锁此功能。");
      return;
    }
    // This counts children, not prayers: with a fulfilled prayer and no child yet, the window
    // still opens.
    if (core.Get<core::Me>().GetBabyCount() > 0) {
      game.Get<Ui>().Notice(PRAY_TITLE, "上天已赐福小天使于你，无法再次祈愿。");
      return;
    }
    game.Get<Ui>().OpenWindow(UI_PRAY);
  }

  bool OnNpcChatTouched(SceneId figure) override {
    // False when no baby is placed or another figure was touched, so the dialogue belongs to the
    // prayed baby alone.
    if (!baby_ || !baby_->IsSameNpc(figure)) return false;
    const bool girl = core.Get<core::Pray>().GetPrayStatus().nBabySex == core::PLAYER_FEMALE;
    const auto row = [this](std::string label, Choice choice, const char* icon, Number price) {
      return DialogMenuRow{.label = std::move(label),
                           .select = Keep([this, choice] { return OnEncounterDialog(choice); }),
                           .icon = icon,
                           .iconText = Text(price)};
    };
    scene.Dialog(*baby_, {Format("虔诚之音，必将达天。赐福可爱的%s宝宝于你，是否领养他？您也可以花费钻石更换宝宝性别",
                                 girl ? "女" : "男"),
                          {row("更换性别", CHANGE_SEX, CHAT_MONEY2_URL, core::CHANGE_BABY_SEX_COST_MONEY2),
                           row("现金领养", ADOPT_FOR_CASH, CHAT_MONEY1_URL, core::BABY_ADOPT_PRICE_MONEY1),
                           row("钻石领养", ADOPT_FOR_DIAMONDS, CHAT_MONEY2_URL, core::BABY_ADOPT_PRICE_MONEY2),
                           CancelRow("取消")}});
    return true;
  }

 private:
  // A fulfilled prayer is not enough by itself: once the player has a child the baby stays away,
  // even while bFinished is still set.
  bool BabyDue() const {
    return core.Get<core::Me>().GetBabyCount() == 0 && core.Get<core::Pray>().GetPrayStatus().bFinished;
  }

  void ShowBaby() {
    if (!BabyDue()) return;
    const int npcId = PRAYED_BABY[core.Get<core::Pray>().GetPrayStatus().nBabySex];
    ScenePosition place;
    place.layer = 6;
    place.x = 0.67122;
    place.y = 0.152344;
    place.flip = true;
    place.zoomsize = 1.25;
    // PlaceNpc may give nothing, hence the test before the bubble. shown_ is set all the same, so
    // OnRefresh does not try again during this stay.
    baby_ = game.Get<Scene>().PlaceNpc(npcId, place);
    if (baby_) baby_->SetBubble(BABY_ICON);
    shown_ = true;
  }

  void HideBaby() {
    if (!baby_) return;
    // The id is read from the figure, so the scene is cleared before the pointer is dropped.
    game.Get<Scene>().ClearNpc(baby_->nNpcId);
    baby_.reset();
  }

  // The dialogue closes and the baby's icon comes back, whatever was chosen.
  AfterRow OnEncounterDialog(Choice choice) {
    if (choice == CHANGE_SEX) {
      AskToChangeSex();
    } else if (choice != CANCEL) {
      // CHANGE_SEX and CANCEL are ruled out by now, so one comparison tells cash from diamonds.
      AskToAdopt(choice == ADOPT_FOR_CASH);
    }
    return AfterRow::Close;
  }

  void AskToChangeSex() {
    const Number price = core::CHANGE_BABY_SEX_COST_MONEY2;
    // The amounts are cash first, then diamonds. The check comes before the question, so a player
    // who fails it is not asked to confirm.
    if (!game.Get<Player>().CheckMoney(0, price)) return;
    game.Get<Ui>().Confirm(BABY_TITLE, Text("您确定花费", price, "钻石改变宝宝的性别？"), {"改变性别", "不了"},
                           Keep([this] {
                             // A refused change leaves the figure as it stands. After an accepted
                             // one the baby must be taken away and placed again, because the
                             // figure is chosen from nBabySex at the moment ShowBaby runs.
                             if (!game.Get<Pray>().ChangeBabySex()) return;
                             stage.OverlayFadeOut();
                             HideBaby();
                             ShowBaby();
                           }));
  }

  void AskToAdopt(bool cash) {
    if (!core.Get<core::Me>().GetHomeInfo(LOS_ANGELES_HOME)) {
      game.Get<Ui>().Notice("提示", "您还没有拥有洛杉矶的家。");
      return;
    }
    const Number price = cash ? core::BABY_ADOPT_PRICE_MONEY1 : core::BABY_ADOPT_PRICE_MONEY2;
    // One of the two amounts is zero: paying by cash checks (price, 0), paying by diamonds checks
    // (0, price).
    if (!game.Get<Player>().CheckMoney(cash ? price : 0, cash ? 0 : price)) return;
    game.Get<Ui>().Confirm(BABY_TITLE, Text("您确定花费", price, cash ? "现金领养宝宝吗？" : "钻石领养宝宝吗？"),
                           Keep([this, cash] {
                             // A refusal ends here, with the baby still standing and no fame
                             // dropped.
                             if (!game.Get<Baby>().AdoptBaby({.money1 = cash, .money2 = !cash})) return;
                             game.Get<Ui>().Notice(BABY_TITLE, "成功领养宝宝，可以前往洛杉矶家中查看您的宝宝。");
                             HideBaby();
                             scene.DropObj(core::PLAYER_DROP_FAME, core::BABY_ADOPT_REWARD_FAME);
                           }));
  }

  std::shared_ptr<NpcObject> baby_;
  bool shown_ = false;
};

}  // namespace

void RegisterTempleScene(Scene& scene) { scene.AddClass<TempleScene>("thailand_temple"); }

}  // namespace perlan::client
