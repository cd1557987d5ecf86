// The dress-up screen: a figure in a try-on outfit beside tabs of costume grids, a name search, and leaving that
// first asks to pay for what was tried on and then checks that the outfit is decent. The wardrobe, the outfit editor
// and the costume shops are this screen with their own goods, prices and ways out.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "client/avatar/avatar.h"
#include "client/avatar/costume_search.h"
#include "client/avatar/figure_views.h"
#include "core/shared/goods.h"

namespace perlan::client {

class UiPaintNpc;

inline constexpr int BTN_BUY_TAG_IN_CELL = 2;
inline constexpr int BTN_STRIP_TAG_IN_CELL = 4;
inline constexpr int BTN_LIKE_TAG_IN_CELL = 19;

// A button that narrows a tab to some of its classes, with the arrow that marks it chosen.
struct DressUpFilter {
  std::string button;
  std::string arrow;
  std::vector<int> classes;
};

// One tab: a grid of the costumes of some classes, or, without a grid, the way to another tab bar. With filters the
// tab lists the classes of the one chosen, the first at each activation of its page.
struct DressUpTab {
  int pager = 0;  // in DressUpOptions::pagers
  int page = 0;
  std::string grid;
  std::vector<int> classes;
  std::string marker;             // the tab's image, which a search hides
  std::optional<int> switchTo{};  // the pager that this tab brings into view, at its first grid
  std::vector<DressUpFilter> filters{};
};

// The wardrobe's tabs: the main bar with the way to jewellery, and the jewellery bar with the way back.
std::vector<DressUpTab> WardrobeTabs();

// A costume on offer.
struct DressUpGoods {
  const core::CostumeSetting* tbSetting = nullptr;
  int nGoodsIndex = 0;  // its place in the list on sale, from 1; 0 for one the player has
};

// What the wardrobe sells that the player has not got, by level; a costume used up by dyeing is on sale again.
std::vector<DressUpGoods> WardrobeOnSale(const core::View& core);

// The texts of one way out: its decency check, and the pay box that comes before.
struct DressUpCheck {
  std::string title = "换装信息";
  std::string noShoes = "你不能光着脚丫出去，这会毁了你的名声";
  std::string naked = "你不能穿着睡衣出去，这会毁了你的名声";
};

struct DressUpLeave {
  DressUpCheck check;
  Callback dressed;    // paid for, or nothing to pay, and decent
  Callback undressed;  // the pieces not owned were given up ("宽衣离开")
  Callback restored;   // back to the outfit of the opening ("恢复原装")
};

struct DressUpOptions {
  std::vector<std::string> pagers = {"PageAvatar", "PageJewelry"};
  std::vector<DressUpTab> tabs = WardrobeTabs();
  std::string nameLabel = "TxtName";
  // Liked pieces are marked, and owned ones show a like button from this guide step on; neither without a value.
  std::optional<int> likeFromGuideStep = 55;
  // False where the marks stay but the button doesn't: dressing for a shoot.
  bool likeButton = true;
  // The prices that cells show and leaving charges: the VIP price, or the list price.
  bool vipPrices = true;
  std::string payTail = "购买身上的服饰，或者宽衣离开。";
  // Pieces not owned that cost nothing are taken as paid; where they are not, such an outfit doesn't leave at all.
  bool freePiecesPass = true;
  // A search hides the tabs' images; the outfit editor leaves them.
  bool searchHidesMarkers = true;
  // A worn piece's cell offers to take it off.
  bool stripButton = true;
  // False where that button takes nothing off: the piece stays worn and chosen, and the grid is only redrawn.
  bool stripTakesOff = true;
  // The goods lists and the marks of what the player lacks are made at opening, and the marks again at each press of
  // the show toggle, so that a piece bought stays listed, marked owned, until then. Elsewhere each tab activation
  // makes both afresh.
  bool listsAtOpening = false;
  // The cancel button ends a search and does nothing while none is shown; elsewhere it also clears the word and the
  // piece chosen.
  bool cancelEndsSearchOnly = false;
  // The cell's frame among its objects, with a worn piece's outline just above it. The star and child wardrobes
  // draw it higher, since their locks put a text where the wardrobe has its frame.
  int frameOrder = 16;
  // A piece of the player's own style carries its mark; the star wardrobe's pieces carry none.
  bool perlanMark = true;
};

// The pieces of an outfit that the player has still to pay for.
struct DressUpBill {
  std::vector<DressUpGoods> goods;
  core::Price price;
};

// A screen derives from it, calls Start from its OnOpen and lists its goods; what it sells differently it overrides:
// the prices, the purchase, the cell's buy question, the cells' marks, and the guide's hooks. Its search looks through
// the tabs' lists in their order.
class DressUp : public CostumeSearch<DressUpGoods> {
 public:
  DressUp(Game& owner, std::shared_ptr<Frame> frame);
  ~DressUp() override;

 protected:
  // Call from OnOpen: sets up the tabs and the figure, and shows the first tab.
  void Start(DressUpOptions options, const core::WornList& outfit);

  // The goods in the order they are listed; each goes to the tab of its class.
  virtual std::vector<DressUpGoods> ListGoods() const = 0;
  virtual bool Owns(int costumeId) const;
  virtual Number PriceOf(Number listPrice) const;
  // The purchase of several pieces: true when every one was posted and accepted.
  virtual bool BuyGoods(const std::vector<DressUpGoods>& goods, std::optional<int> ticket = {},
                        std::optional<core::MoneyType> money = {});
  // The cell's buy button.
  virtual void AskToBuy(const DressUpGoods& goods, int cell);
  // The grid of a costume's tab, or empty where no tab lists it; by its class unless told otherwise.
  virtual std::string_view GridOf(const core::CostumeSetting& costume) const;
  // What a cell shows below the try-on marks: the owned mark, the lock, or the price and DrawExtras.
  virtual void DrawStatus(const Cell& cell, const DressUpGoods& goods, int index);
  // What leaving charges for a piece not owned, and the text of its box.
  virtual core::Price PriceToPay(const core::CostumeSetting& costume) const;
  virtual std::string PaymentText(const core::Price& price) const;
  // Guide steps and new marks.
  // False ends the touch of a cell or of its buttons.
  virtual bool BeforeTouch(const DressUpGoods& /*goods*/) { return true; }
  // In the starter edition a costume beyond it shows a placeholder.
  virtual ImageStack IconOf(const core::CostumeSetting& costume) const;
  virtual void AfterTryOn(std::string_view /*grid*/, int /*cell*/) {}
  virtual void AfterTouch(std::string_view /*grid*/, int /*cell*/) {}
  virtual std::optional<int> BuyGuideIndex(int /*cell*/) const { return std::nullopt; }
  virtual void DrawExtras(const Cell& /*cell*/, const DressUpGoods& /*goods*/, int /*index*/) {}
  virtual void AfterTabActivated(int /*tab*/) {}
  virtual void AfterBuyOne(const DressUpGoods& /*goods*/, int /*cell*/) {}
  // When the mall that a shortage of money offered has closed.
  virtual void AfterMall();
  // Whether a costume may be listed and tried on at all.
  virtual bool IsCanDress(const core::CostumeSetting& /*costume*/) const { return true; }
  // Whether the outfit may be swapped for the last everyday one when it holds a special suit's piece.
  virtual bool LeavesSpecialSuit() const { return true; }
  virtual void DisplayAvatar();
  virtual void OnDressUpClose() {}

  // The way out of every leaving button.
  void Leave(DressUpLeave leave);
  // The decency check alone.
  void Check(const DressUpLeave& leave);
  DressUpBill Bill() const;
  // Puts the goods on again after a purchase.
  void TryOnAgain(const std::vector<DressUpGoods>& goods);
  void ChangeAvatarCostume(const DressUpGoods& goods);
  void RefreshTab();
  // The tab refresh, and the search list reloaded when one is held.
  void RefreshLists();
  void ReloadShown();
  // Back to an outfit, as "BtnUndress" and "BtnRecover" go: the tab refreshed when no search list is held, else the
  // search list reloaded.
  void ResetOutfit(const core::WornList& outfit);
  // Another outfit tried on whole, and both lists refreshed.
  void WearOutfit(const core::WornList& outfit);
  // The outfit given back on the tab in view: the piece chosen is let go and the grid shown (or the search's) redrawn.
  void Undress(const core::WornList& outfit);
  void TakeOff();
  void Redraw();
  ImageStack StarterPlaceholder() const;
  // The list price, or the price at the VIP discount, with the currency's icon.
  void DrawPrice(const Cell& cell, const core::CostumeSetting& costume) const;
  Number Discount() const;

  const TryOnMap& Wearing() const { return Wearing_; }
  core::WornList WornNow() const { return ListWorn(Wearing_); }
  const TryOnMap& OriginalWearing() const { return OriginalWearing_; }
  void DropOutfit() { dropped_ = true; }
  bool IsDropped() const { return dropped_; }
  void RestoreOriginal() { Wearing_ = OriginalWearing_; }
  core::Sex sex() const;
  UiPaintNpc& painter(int view);
  // The tab in use, or the search list.
  Grid ShownGrid() const;
  std::optional<DressUpGoods> GoodsAt(std::string_view grid, int cell) const;
  void TouchCell(std::string_view grid, int cell);
  void PressCellButton(std::string_view grid, int cell, int tag);
  const DressUpTab* CurrentTab() const;
  void ActivatePage(int pager, int page);
  int ActiveTab(int pager) const { return pagerControls_[pager].GetActivePageIdx(); }
  std::vector<DressUpGoods> AllListed() const;
  void ClearSelection() override;

 private:
  void OnPageActive(int pager, int page);
  const std::vector<int>& ClassesOf(const DressUpTab& tab) const;
  void ShowFilters();
  void PickFilter(int tab, int filter);
  void UpdateCostumeList();
  void UpdateShopGoods();
  // The key of a grid's list: the grid, or with filters the grid and the filter chosen.
  std::string ListKey(std::string_view grid) const;
  const std::vector<DressUpGoods>* ListOf(std::string_view grid) const;
  int ShownCount(std::string_view grid) const;
  void SizeGrid(const DressUpTab& tab);
  void RefreshCell(std::string_view grid, const Cell& cell, int index) override;
  void OnTouch(std::string_view grid, int cell);
  void OnCellButton(std::string_view grid, int cell, int tag);
  void Strip(const DressUpGoods& goods);
  void Like(const DressUpGoods& goods);
  void ChangeShowPart();
  std::vector<DressUpGoods> Searched() const override { return AllListed(); }
  std::pair<Control, Point> TabsInView() const override;
  // The tab's grid sized before it comes back.
  void BackToTabs() override;
  void OnSearchStarted() override;
  bool CancelEndsSearchOnly() const override { return options_.cancelEndsSearchOnly; }
  void OnClose() final;

  DressUpOptions options_;
  std::vector<Pages> pagerControls_;
  std::vector<Point> pagerPlaces_;
  // Each listed costume, and each cell drawn, finds its grid's list here.
  struct GridHash {
    using is_transparent = void;
    size_t operator()(std::string_view grid) const { return std::hash<std::string_view>{}(grid); }
  };
  std::unordered_map<std::string, std::vector<DressUpGoods>, GridHash, std::equal_to<>> CostumeList;
  std::map<std::string, std::vector<int>, std::less<>> CostumeIndex;  // positions, from 1, of the goods not owned
  TryOnMap Wearing_;
  TryOnMap OriginalWearing_;
  int NowTab_ = -1;
  int filter_ = 0;
  int CurPageAvatar = 0;
  bool bIsShowAll = true;
  std::optional<std::pair<std::string, int>> NowSelectedCellPos;
  std::optional<int> NewBoby;  // the body that a pose change puts on
  bool dropped_ = false;
  FigureViews figures_{*this};
};

// The owned mark, or the lock of a costume above the player's level; false when it shows neither, and is for sale.
bool DrawOwnedOrLocked(const Cell& cell, const core::CostumeSetting& costume, bool owned, int level);

// A costume's list price with its currency's icon; at a discount, struck through in `struck` above what `priceOf`
// makes of it.
void DrawCostumePrice(const Cell& cell, const core::CostumeSetting& costume, bool discounted,
                      const std::function<Number(Number)>& priceOf, const TextStyle& struck = {});

// "你需要支付" and the sums, then the tail.
std::string PayText(const core::Price& price, std::string_view tail);

// The sale ticket question of the wardrobe and the make-up room: offers the tickets that beat the VIP discount,
// and calls `buy` with the one picked, or with none for the VIP price.
struct TicketQuestion {
  core::MoneyType money = core::MONEY_TYPE_MONEY1;
  Number listPrice = 0;
  std::string text;  // of the box at the VIP price
  std::optional<int> guideIndex;
  std::function<bool(std::optional<int> ticket)> buy;
  Callback after;  // whatever the purchase gave
};
void AskWithTickets(Window& window, TicketQuestion question);

}  // namespace perlan::client
