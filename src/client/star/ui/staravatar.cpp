// The star dress-up screens: the clothes of a datable star on seven pages by its sex, and its hair styles on the
// looks screen. Star costumes are tried on the star's figure, bought with cash and diamonds, and on leaving the outfit
// becomes the star's saved wearing; each screen leads to the other and back to the contact book.
#include "client/avatar/dress_up.h"
#include "client/npc/painters.h"
#include "client/player/player.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/star/star.h"
#include "client/star/ui/screens.h"
#include "client/star/windows.h"
#include "client/ui/screen.h"
#include "core/avatar/avatar.h"
#include "core/me/me.h"
#include "core/npc/npc.h"
#include "core/star/protocol.h"
#include "core/star/record.h"
#include "core/star/star.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Splits the costumes between the two screens: the looks screen lists this class alone, the
// clothes screen everything else.
constexpr int CLASS_HAIR = 29;
// Above the lock's text, which is object 16.
constexpr int FRAME_ORDER = 17;

// The seven pages of the clothes screen, the same for both sexes but for the grids' names.
std::vector<DressUpTab> ClothesTabs(std::string_view sex) {
  // Joins the parts into the grid's name, so page "Suit" with sex "Male" gives "GrdSuitMale".
  const auto grid = [sex](std::string_view page) { return Text("Grd", page, sex); };
  return {
      {0, 0, grid("Suit"), {19, 32}, ""},
      {0, 1, grid("OutCoat"), {22}, ""},
      {0, 2, grid("Coat"), {15, 34}, ""},
      {0, 3, grid("Pants"), {13, 20, 35}, ""},
      {0, 4, grid("Shoes"), {14, 12}, ""},
      {0, 5, grid("Bag"), {26, 33}, ""},
      {0, 6, grid("Accessory"), {3, 24, 23, 28, 25, 30, 18, 36, 37}, ""},
  };
}

// What differs between the two screens.
struct StarScreen {
  // True for the hair screen. It decides which classes are listed, whether the outfit check runs
  // on leaving, and which screen the dress-up button opens.
  bool looks = false;
  std::string buyTitle;
  std::string buyTail;  // of the cell's buy question, after the price and the currency
  // The order matters: Leave takes button 1 as buying and button 2 as leaving with the opening
  // outfit. The third label has no branch there, so the player simply stays on the screen.
  std::vector<std::string> leaveLabels;
  std::string payTail;
};

const StarScreen CLOTHES{.buyTitle = "支付信息",
                         .buyTail = "购买此件服饰",
                         .leaveLabels = {"立即购买", "宽衣离开", "继续挑选"},
                         .payTail = "购买服饰，或者离开。"};
const StarScreen LOOKS{.looks = true,
                       .buyTitle = "购买信息",
                       .buyTail = "购买此件外形装扮",
                       .leaveLabels = {"立即购买", "卸妆离开", "继续打扮"},
                       .payTail = "购买身上的装扮，或者卸妆离开。"};

// Common body of both screens. The goods are listed once at opening; on the way out Leave makes
// the bill, BuyGoodsAndAvatar pays it, then SaveAndGo or LeaveAsOpened settles the outfit, and
// GoOn closes this window and opens the next. A refused purchase breaks this chain and keeps the
// screen open.
class StarAvatar : public DressUp {
 public:
  StarAvatar(Game& owner, std::shared_ptr<Frame> frame, const StarScreen& screen)
      : DressUp(owner, std::move(frame)), screen_(screen) {}

  void OnOpen(const StarAvatarArgs& args) {
    // NowStar is set first because everything below looks things up by it, and ListStarCostumes
    // must fill goods_ before Start, as ListGoods only hands out that list.
    NowStar = args.tbStar;
    InvitableStar = args.nInvitable;
    const core::NpcSetting* npc = core.Get<core::Npc>().GetNpcSetting(NowStar.nNpcId);
    // Guards the dereference of appearanceid on the next line.
    Ensure(npc && npc->appearanceid, Text("npc ", NowStar.nNpcId, ": no appearanceid"));
    const std::span<const int> appearance = core.Get<core::Npc>().GetNpcAppearance(*npc->appearanceid, NowStar.nSex);
    Appearance.assign(appearance.begin(), appearance.end());
    const core::StarStatus* status = core.Get<core::Me>().GetStarStatus(NowStar.nStarId);
    // This is the wearing last saved, not the outfit shown at opening: the two differ when the
    // other screen hands over its outfit. SaveAndGo compares against it. A star without a status
    // counts as having saved nothing.
    OriginalCostume = status ? status->tbWearing : core::WornList();
    // An outfit handed over by the other screen wins over the saved one, so changing screens keeps
    // what the star has on.
    const core::WornList outfit =
        args.tbWearing ? *args.tbWearing : game.Get<client::Star>().GetStarWearing(NowStar.nStarId);
    ListStarCostumes();
    OnClick("BtnClose", [this] { Leave(false); });
    OnClick("BtnDressUp", [this] { Leave(true); });
    OnClick("BtnRecover", [this] { ResetOutfit(ListWorn(OriginalWearing())); });
    const std::string sex = NowStar.nSex == core::PLAYER_MALE ? "Male" : "Female";
    if (screen_.looks) {
      Start({.pagers = {"PageAvatarDiy"},
             .tabs = {{0, 0, "GrdHairStyle", {CLASS_HAIR}, ""}},
             .likeFromGuideStep = std::nullopt,
             .vipPrices = false,
             .payTail = screen_.payTail,
             .stripTakesOff = false,
             .frameOrder = FRAME_ORDER,
             .perlanMark = false},
            outfit);
    } else {
      // The layout has a pager for each sex. The one not wanted is hidden, and only the matching
      // one is named to Start, with grids whose names carry the same sex.
      Hide(NowStar.nSex == core::PLAYER_MALE ? "PageAvatarFemale" : "PageAvatarMale");
      Start({.pagers = {Text("PageAvatar", sex)},
             .tabs = ClothesTabs(sex),
             .likeFromGuideStep = std::nullopt,
             .vipPrices = false,
             .payTail = screen_.payTail,
             .frameOrder = FRAME_ORDER,
             .perlanMark = false},
            outfit);
    }
  }

 private:
  // Owned first, the last unlocked at the top, then those for sale in the star's own order. The list is that of the
  // opening: a costume bought here keeps its place.
  void ListStarCostumes() {
    const std::vector<int> offered = core.Get<core::Star>().GetStarCostumeList(NowStar.nStarId);
    // Drops ids without a setting and those that belong to the other screen. try_emplace lets a
    // repeated id in only once. The goods point at the map's entries, which stay in place when a
    // std::map grows.
    const auto add = [this](int id) {
      std::optional<core::CostumeSetting> costume = game.Get<client::Star>().GetCostumeSettingWithStarSetting(id);
      if (!costume || (screen_.looks != (costume->classid == CLASS_HAIR))) return;
      const auto [entry, added] = settings_.try_emplace(id, std::move(*costume));
      if (added) goods_.push_back({&entry->second});
    };
    // Walked backwards to bring the latest unlock to the top. The player's list is not tied to one
    // star, so whatever this star is not offered is left out.
    const std::vector<int>& owned = core.Get<core::Me>().GetOwnStarCostumeList();
    for (auto id = owned.rbegin(); id != owned.rend(); ++id) {
      if (Contains(offered, *id)) add(*id);
    }
    for (const int id : offered) {
      // Unlocked costumes are left to the loop above. One marked non_buy can therefore be listed
      // only once it is owned.
      if (core.Get<core::Me>().GetStarCostumeStatus(id)) continue;
      const std::optional<core::CostumeSetting> costume = game.Get<client::Star>().GetCostumeSettingWithStarSetting(id);
      if (costume && !costume->non_buy) add(id);
    }
  }

  std::vector<DressUpGoods> ListGoods() const override { return goods_; }

  // The star's own pieces count as owned: they are never bought and never saved.
  bool Owns(int costumeId) const override {
    return Contains(Appearance, costumeId) || core.Get<core::Me>().GetStarCostumeStatus(costumeId);
  }
  bool LeavesSpecialSuit() const override { return false; }

  // Gives the setting kept in settings_ for this id, whose prices are the ones to charge, and
  // falls back on the setting passed in when the id is not among the goods.
  const core::CostumeSetting& Star(const core::CostumeSetting& costume) const {
    const auto found = settings_.find(costume.id);
    return found == settings_.end() ? costume : found->second;
  }

  // Without a requirement the needed level is 1, and a star without a favour level also counts as
  // 1, so such a costume is never locked by favour.
  int FavorNeeded(const core::CostumeSetting& costume) const { return costume.req_favor_lv.value_or(1); }
  int FavorLevel() const { return NowStar.nFavorLevel.value_or(1); }

  // Returning false refuses the touch. The notice counts hearts, one fewer than the level: a
  // costume that needs level 4 asks for 3 hearts. Favour is tested before ownership, so even an
  // unlocked costume is refused below its level.
  bool BeforeTouch(const DressUpGoods& goods) override {
    const core::CostumeSetting& costume = *goods.tbSetting;
    if (FavorLevel() < FavorNeeded(costume)) {
      game.Get<Ui>().Notice(
          "装扮信息", Text("您需要和", NowStar.sName, "的好感达成", FavorNeeded(costume) - 1, "心以上才可以解锁。"));
      return false;
    }
    // An unlocked costume passes whatever the player's level and rank are now. For the rest, a
    // level or rank that is too low refuses without a notice; the cell's lock already shows the
    // reason.
    const core::BaseAttrib& base = core.Get<core::Me>().GetBaseAttrib();
    return core.Get<core::Me>().GetStarCostumeStatus(costume.id) ||
           (base.nLevel >= costume.req_lv && base.nRank >= costume.req_rank);
  }

  // The favour lock comes before the tick, so a costume above the favour shows its lock though it is unlocked.
  void DrawStatus(const Cell& cell, const DressUpGoods& goods, int) override {
    const core::CostumeSetting& costume = *goods.tbSetting;
    if (costume.star_exclusive) cell.SetImageObj(12, "image/ui/avatar/avatar_star_unique_icon", {.x = 0.85, .y = 0.85});
    const core::BaseAttrib& base = core.Get<core::Me>().GetBaseAttrib();
    // Draws shade, lock and the mark of what is missing. The rank lock passes no text because its
    // picture alone names the rank.
    const auto lock = [&cell](std::string_view mark, std::optional<std::string> text) {
      cell.SetImageObj(13, "image/ui/avatar/costume_shade_9sprite");
      cell.SetImageObj(14, "image/ui/avatar/avatar_lock");
      cell.SetImageObj(15, mark);
      if (text) cell.SetTextObj(16, *text);
    };
    // From here the first case that holds ends the drawing, in the order favour, owned, player
    // level, rank, price. A needed favour level of 4 is drawn as "×3", the same heart count as in
    // the notice of BeforeTouch.
    if (FavorLevel() < FavorNeeded(costume))
      return lock("image/ui/star/favor_size_3", Text("×", FavorNeeded(costume) - 1));
    if (core.Get<core::Me>().GetStarCostumeStatus(costume.id))
      return cell.SetImageObj(3, "image/ui/common/complete_label");
    if (base.nLevel < costume.req_lv) return lock("image/ui/player/lv_size_3", Text(costume.req_lv));
    if (base.nRank < costume.req_rank) return lock(game.Get<Scene>().GetRankImg(costume.req_rank, 2), std::nullopt);
    cell.SetImageObj(6, "image/ui/common/shade_base_9sprite", {.y = 0.1});
    if (costume.price2 > 0) {
      cell.SetImageObj(7, "image/ui/player/money2_size_2", {.x = 0.2, .y = 0.1});
      cell.SetTextObj(8, costume.price2, {}, {.x = 0.6, .y = 0.1});
    } else if (costume.price1 > 0) {
      cell.SetImageObj(7, "image/ui/player/money1_size_2", {.x = 0.2, .y = 0.1});
      cell.SetTextObj(8, costume.price1, {}, {.x = 0.6, .y = 0.1});
    }
  }

  // A costume that costs nothing is unlocked without a question.
  void AskToBuy(const DressUpGoods& goods, int) override {
    const core::CostumeSetting& costume = *goods.tbSetting;
    // The goods are captured by value because the answer to the question comes after this method
    // has returned. If the purchase fails, the figure and the cells stay as they are.
    const auto buy = Keep([this, goods] {
      if (!BuyGoods({goods})) return;
      ChangeAvatarCostume(goods);
      ReloadShown();
    });
    if (costume.price1 <= 0 && costume.price2 <= 0) return buy();
    const bool cash = costume.price1 > 0;
    game.Get<Ui>().MsgBox(
        screen_.buyTitle,
        Text("是否愿意花费", cash ? costume.price1 : costume.price2, cash ? "现金" : "钻石", screen_.buyTail),
        {.nType = MB_OKCANCEL, .fnCallback = [buy](int button) {
           if (button == 1) buy();
         }});
  }

  // Adds up the whole bill and checks the money once, before anything is sent: pieces at 200 cash
  // and at 5 diamonds are checked together as 200 and 5. Each piece is then unlocked by its own
  // request. The first refusal ends the loop with false, while pieces unlocked before it stay
  // unlocked. The two optional parameters play no part here.
  bool BuyGoods(const std::vector<DressUpGoods>& goods, std::optional<int> = {},
                std::optional<core::MoneyType> = {}) override {
    core::Price total;
    for (const DressUpGoods& piece : goods) {
      total.cash += Star(*piece.tbSetting).price1;
      total.diamonds += Star(*piece.tbSetting).price2;
    }
    if (!game.Get<Player>().CheckMoney(total.cash, total.diamonds)) return false;
    for (const DressUpGoods& piece : goods) {
      if (!game.Get<Client>().PostSync(core::action::UNLOCK_STAR_COSTUME, piece.tbSetting->id)) return false;
    }
    return true;
  }

  // The star's figure, in the adult underwear of its sex.
  void DisplayAvatar() override {
    if (screen_.looks) Show("AvtTry");
    painter(0).Show(NowStar.nSex, game.Get<Avatar>().WithUnderwear(WornNow(), NowStar.nSex), Shadow::None);
  }

  // The pieces of the outfit other than the star's own.
  core::WornList GetNewCostumeList() const {
    core::WornList pieces;
    // With 1 and 2 as the star's own pieces and 1, 2 and 50 worn, this gives 50 alone.
    for (const int id : WornNow()) {
      if (!Contains(Appearance, id)) pieces.push_back(id);
    }
    return pieces;
  }

  // The pieces still to unlock, at their star costume prices.
  std::vector<DressUpGoods> ToBuy(core::Price& price) const {
    // The totals are added to price, not reset, so the caller passes a fresh one. Pieces without
    // an entry in settings_, such as hair on the clothes screen, do not come onto this bill.
    std::vector<DressUpGoods> bill;
    for (const int id : GetNewCostumeList()) {
      if (core.Get<core::Me>().GetStarCostumeStatus(id)) continue;
      const auto found = settings_.find(id);
      if (found == settings_.end()) continue;
      bill.push_back({&found->second});
      price.cash += found->second.price1;
      price.diamonds += found->second.price2;
    }
    return bill;
  }

  // Both ways out start here. Nothing to unlock, or a bill that costs nothing, goes straight
  // through; the question comes only when there is something to pay. The bill is copied into the
  // callback, but its entries still point into settings_.
  void Leave(bool toOtherScreen) {
    core::Price price;
    const std::vector<DressUpGoods> bill = ToBuy(price);
    if (bill.empty() || (price.cash <= 0 && price.diamonds <= 0)) return BuyGoodsAndAvatar(bill, toOtherScreen);
    game.Get<Ui>().MsgBox("支付信息", PaymentText(price),
                          {.nType = MB_YESNOCANCEL,
                           .tbLabel = screen_.leaveLabels,
                           .bNoSfx = true,
                           .fnCallback = Keep([this, bill, toOtherScreen](int button) {
                             if (button == 1) return BuyGoodsAndAvatar(bill, toOtherScreen);
                             if (button == 2) LeaveAsOpened(toOtherScreen);
                           })});
  }

  // An empty bill skips the purchase. When buying fails the tab is redrawn, since part of the bill
  // may have been unlocked, and the screen stays open with nothing saved.
  void BuyGoodsAndAvatar(const std::vector<DressUpGoods>& bill, bool toOtherScreen) {
    if (!bill.empty()) {
      if (!BuyGoods(bill)) return RefreshTab();
      TryOnAgain(bill);
    }
    // Hair alone cannot leave the star barefoot or in nightclothes, so the looks screen saves
    // without the check.
    if (screen_.looks) return SaveAndGo(toOtherScreen);
    const std::string name = NowStar.sName;
    // The two texts are the warnings for bare feet and for nightclothes. The check goes on by one
    // of two paths: dressed saves the outfit, restored leaves with that of the opening.
    Check({.check = {"换装信息", Text("你不能让", name, "光着脚丫出去，这会毁了他的名声"),
                     Text("你不能让", name, "穿着睡衣出去，这会毁了他的名声")},
           .dressed = Keep([this, toOtherScreen] { SaveAndGo(toOtherScreen); }),
           .restored = Keep([this, toOtherScreen] { LeaveAsOpened(toOtherScreen); })});
  }

  // Sends the outfit only if it differs from the last saved one. The star's own pieces are taken
  // out before both the comparison and the request. OriginalCostume then follows, so the same
  // pieces are not sent twice.
  void SaveAndGo(bool toOtherScreen) {
    const core::WornList pieces = GetNewCostumeList();
    if (!core::Avatar::CompareCostumeList(pieces, OriginalCostume)) {
      game.Get<Client>().PostSync(core::action::DRESS_UP_STAR, {.star = NowStar.nStarId, .wearing = pieces});
      OriginalCostume = pieces;
    }
    // Hands over the full outfit, with the star's own pieces, because the other screen starts from
    // a complete wearing.
    GoOn(toOtherScreen, WornNow());
  }

  // Nothing saved: the outfit of the opening goes on.
  void LeaveAsOpened(bool toOtherScreen) {
    RestoreOriginal();
    GoOn(toOtherScreen, WornNow());
  }

  // The star and the invitable id are copied out before Close, and the outfit arrives by value, so
  // nothing below Close reads this window's contact or outfit. Going back to the book drops the
  // outfit and selects the same star again.
  void GoOn(bool toOtherScreen, core::WornList outfit) {
    const StarContact star = NowStar;
    const std::optional<int> invitable = InvitableStar;
    Close();
    if (!toOtherScreen) {
      game.Get<Ui>().OpenWindow(UI_STARCONTACT, {.nInvitable = invitable, .nSelectedStarId = star.nStarId});
      return;
    }
    const StarAvatarArgs args{.tbStar = star, .nInvitable = invitable, .tbWearing = std::move(outfit)};
    game.Get<Ui>().OpenWindow(screen_.looks ? UI_STARAVATAR : UI_STARAVATARDIY, args);
  }

  // A saved outfit shows at once.
  void OnDressUpClose() override { game.Get<Scene>().RefreshStar(NowStar.nStarId); }

  // Refers to CLOTHES or LOOKS, which live as long as the program, so the reference outlasts every
  // window.
  const StarScreen& screen_;
  StarContact NowStar;
  // Not used on these screens, only carried along so that the contact book reopens with the same
  // choice of stars.
  std::optional<int> InvitableStar;
  // The pieces that belong to the star's look itself. They are worn like the others but kept out
  // of bills and saved outfits.
  core::WornList Appearance;
  core::WornList OriginalCostume;
  // goods_ and the bills hold pointers into this map, so entries must not be erased while the
  // window uses them.
  std::map<int, core::CostumeSetting> settings_;  // the star costume settings of the goods
  std::vector<DressUpGoods> goods_;
};

class StarClothes final : public StarAvatar {
 public:
  StarClothes(Game& owner, std::shared_ptr<Frame> frame) : StarAvatar(owner, std::move(frame), CLOTHES) {}
};

class StarLooks final : public StarAvatar {
 public:
  StarLooks(Game& owner, std::shared_ptr<Frame> frame) : StarAvatar(owner, std::move(frame), LOOKS) {}
};

}  // namespace

// These are the two ids GoOn switches between. The contact book enters by the first.
void RegisterStarAvatar(Ui& ui) {
  ui.AddClass<StarClothes>(UI_STARAVATAR);
  ui.AddClass<StarLooks>(UI_STARAVATARDIY);
}

}  // namespace perlan::client
