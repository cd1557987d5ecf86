// The pager and the event pages that show texts, pictures and up to three buttons.
#include "client/activity/pages.h"
#include "client/activity/ui/screens.h"
#include "client/activity/windows.h"
#include "client/game.h"
#include "client/ibshop/windows.h"
#include "client/item/item.h"
#include "client/ui/screen.h"
#include "common/time.h"
#include "core/activity/activity.h"
#include "core/avatar/avatar.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/money_history/money_history.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// The fallback colour in ShowLines for a line that names no sColor of its own.
constexpr std::string_view LINE_COLOR = "#BE7D17";
// Added to each row's measured text height in ShowLines, so it is in the unit that CalcTextSize
// returns.
constexpr Number LINE_SPACING = 0.0002 + 2 * 0.0001;

// What every page window keeps: its entry and page number.
template <class Record>
class EventView : public Window {
 public:
  using Window::Window;

 protected:
  // False when the entry has no such page of this view.
  bool Take(const EventPageArgs& args) {
    // An OnOpen built on this stops when it gives false, before anything reads page() or entry().
    // A missing entry is refused first, because PageOf needs one to look in.
    if (!args.entry) return false;
    page_ = PageOf<Record>(*args.entry, args.page);
    if (!page_) return false;
    entry_ = args.entry;
    number_ = args.page;
    return true;
  }

  // page() and entry() dereference without a check, so they hold only after Take has returned
  // true. Handlers set later in OnOpen may rely on them for the same reason.
  const Record& page() const { return *page_; }
  const EventEntry& entry() const { return *entry_; }
  int Pages() const { return Count(entry_->tbPages); }

  void ShowPager() const { OpenEventPager(game, entry_, number_); }
  void Turn(int page) const { TurnEventPage(game, entry_, page); }
  // Page 3 of a series, over this one: this page and its pager stay.
  void OpenThird() const { OpenEventPage(game, entry_, 3); }
  // Page 2 from page 1, else page 1; nothing for a single page.
  void TurnOver() const {
    // In a series of three, page 1 goes to 2, while pages 2 and 3 both go back to 1.
    if (Pages() > 1) Turn(number_ == 1 ? 2 : 1);
  }

  // The picture reduced, and a tap on its frame opens it large.
  void ShowPicture(std::string_view control, const std::string& image, bool large, Number factor, int kind) {
    const Image picture = Bind<Image>(control);
    picture.SetImage(image);
    SetVisible("ImgSearch", large);
    // Without a large version the picture keeps the scale it has, and no tap handler is set here.
    if (!large) return;
    picture.SetScale(factor);
    // The handler runs after this call has ended, so it holds its own copy of the image path
    // instead of the reference.
    OnClick("BtnItemFrame",
            [this, image, kind] { game.Get<Ui>().OpenWindow(UI_EVENT_IMAGE, {.sImage = image, .nKind = kind}); });
  }

  void ShowLines(const TextLines& lines, Number width) {
    // The table's callbacks read the lines by row through this window, so they are copied into it
    // first. CoverView passes a temporary list, which is gone once the call returns.
    lines_ = lines;
    const Number textWidth = width;
    Bind<Table>("TbvContent")
        .Fill(
            Count(lines_),
            [this](const Cell& cell, int row) {
              const TextLine& line = lines_[row];
              cell.SetTextObj(1, line.sTxt, {.color = line.sColor.value_or(std::string(LINE_COLOR))});
            },
            [this, textWidth](int row) {
              // Measured at the given width, so a text that wraps gets a taller row than a short
              // one.
              return game.Get<Ui>().CalcTextSize(1, lines_[row].sTxt, textWidth).height + LINE_SPACING;
            });
  }

  // Called on a copy: the call may rebuild the hub and close this very page.
  template <class Function, class... Args>
  static auto Call(const Function& callback, Args&&... args) {
    const Function copy = callback;
    return copy(std::forward<Args>(args)...);
  }

 private:
  // Shared ownership keeps the entry alive while the window holds it, since page_ is only a plain
  // pointer got from it.
  std::shared_ptr<const EventEntry> entry_;
  const Record* page_ = nullptr;
  int number_ = 1;
  TextLines lines_;
};

class Pager final : public Window {
 public:
  using Window::Window;

  bool OnOpen(const EventPageArgs& args) {
    if (!args.entry) return false;
    const EventEntry& entry = *args.entry;
    const int pages = Count(entry.tbPages);
    // Pages count from 1, so the arrows vanish at the ends: on page 1 of 3 only the right one
    // shows, on page 3 only the left one, and a single page shows neither.
    SetVisible("BtnLeft", args.page > 1);
    SetVisible("BtnRight", args.page < pages);
    // No page of these plans names its arrow: the layout's labels stay.
    for (Button arrow : {Bind<Button>("BtnLeft"), Bind<Button>("BtnRight")}) {
      // On page 2 the left arrow leads to 1 and the right one to 3. A hidden arrow gets a target
      // outside the range too, such as 0 on page 1, but its visibility was settled above.
      const int to = arrow.name() == "BtnLeft" ? args.page - 1 : args.page + 1;
      // The handler keeps its own share of the entry, because the pager stores none as a member.
      arrow.OnClick([this, entry = args.entry, to] { TurnEventPage(game, entry, to); });
    }
    return true;
  }
};

// View 1.
class TextView final : public EventView<TextPage> {
 public:
  using EventView::EventView;

  bool OnOpen(const EventPageArgs& args) {
    if (!Take(args)) return false;
    SetTxt("TxtTitle", entry().sLabel);
    SetTxt("TxtTimeDetail", Text("活动时间：", page().sTime));
    SetTxt("TxtContentDetail", page().sContent);
    const Button action = Bind<Button>("BtnAction");
    action.SetVisible(page().bShowBtn);
    // The label and the enabled state are set only for a button that shows.
    if (page().bShowBtn) {
      action.SetLabel(page().sBtnBack);
      action.SetEnabled(page().bBtnEnable);
    }
    SetVisible("BtnRank", page().bShowRank);
    ShowReward();
    if (!page().bHidePagger) ShowPager();
    OnClick("BtnAction", [this] { Act(); });
    OnClick("BtnRank", [this] { Act(); });
    return true;
  }

 private:
  // Shared by the action and rank buttons. The page's own callback comes first, then the third
  // page for the two series types, and only then the turn between pages 1 and 2.
  void Act() {
    if (page().fnCallback) return Call(page().fnCallback);
    if (page().nType == "series_recharge" || page().nType == "series_login") return OpenThird();
    TurnOver();
  }

  // Two slots for amounts, in the order energy, diamonds, cash; a third amount finds none.
  void ShowReward() {
    // Everything is hidden first, and the steps below show again just what this page's reward
    // fills.
    Hide("ImgReward1", "TxtReward1", "ImgReward2", "TxtReward2", "ImgReward", "TxtReward");
    // A reward shows only while the button is enabled as well, even if the page asks for it.
    const bool shown = page().bShowReward && page().bBtnEnable;
    SetVisible("WndReward", shown);
    if (!shown) return;
    const StripReward& reward = page().tbReward;
    const std::pair<std::string_view, Number> amounts[] = {{"image/ui/player/energy_size_2", reward.energy},
                                                           {"image/ui/player/money2_size_2", reward.money2},
                                                           {"image/ui/player/money1_size_2", reward.money1}};
    int slot = 0;
    for (const auto& [icon, amount] : amounts) {
      // Empty amounts use up no slot: with energy 0, money2 50 and money1 100, the diamonds take
      // slot 1 and the cash slot 2. With all three above zero the cash is left out.
      if (amount <= 0 || slot >= 2) continue;
      ++slot;
      Show(Text("ImgReward", slot), Text("TxtReward", slot));
      SetImage(Text("ImgReward", slot), icon);
      SetTxt(Text("TxtReward", slot), Text("×", amount));
    }
    // Item and costume share the one unnumbered slot, so an item hides a costume set beside it. An
    // item without a setting still shows its picture and count, with an empty name.
    if (reward.item_id) {
      const core::ItemSetting* item = core.Get<core::Item>().GetItemSetting(*reward.item_id);
      Show("ImgReward", "TxtReward");
      SetImage("ImgReward", game.Get<Item>().GetItemShowPic(*reward.item_id, SHOW_TYPE_SIZE1));
      SetTxt("TxtReward", Text(item ? item->name : "", "×", reward.item_count));
    } else if (reward.costume) {
      const core::CostumeSetting* costume = core.Get<core::Avatar>().GetCostumeSetting(*reward.costume);
      Show("ImgReward", "TxtReward");
      SetImage("ImgReward", "image/ui/common/reward_avatar_icon_size_1");
      SetTxt("TxtReward", costume ? costume->name : "");
    }
  }
};

// View 3.
class RulesView final : public EventView<RulesPage> {
 public:
  using EventView::EventView;

  bool OnOpen(const EventPageArgs& args) {
    if (!Take(args)) return false;
    SetTxt("TxtTitle", entry().sLabel);
    SetTxt("TxtBanner", page().sBanner);
    SetTxt("TxtTimeDetail", page().sTime);
    SetTxt("TxtContentDetail", page().sContent);
    ShowPager();
    const Button back = Bind<Button>("BtnBack");
    // The label decides whether the button exists for the player: without one it is hidden and
    // gets no handler.
    back.SetVisible(page().sBtnBack.has_value());
    if (page().sBtnBack) {
      back.SetLabel(*page().sBtnBack);
      back.OnClick([this] {
        if (Pages() > 1) Turn(1);
      });
    }
    return true;
  }
};

// Views 4 and 5.
template <class Record>
class PictureView : public EventView<Record> {
 public:
  using EventView<Record>::EventView;

 protected:
  // The part that both picture views share; each sets the button's handler itself after this
  // returns true. The base depends on Record, so its members need this-> to be found.
  bool Open(const EventPageArgs& args) {
    if (!this->Take(args)) return false;
    const Record& page = this->page();
    this->SetTxt("TxtTitle", this->entry().sLabel);
    this->SetTxt("TxtTimeDetail", Text("活动时间：", page.sTime));
    this->template Bind<Label>("TxtContent").RichTextSetText(page.sContent);
    this->ShowPicture("ImgItem", page.sImage, page.bShowBigImg, 0.222222, 2);
    button_.SetLabel(page.sBtnLable);
    button_.SetEnabled(page.bBtnEnable);
    this->ShowPager();
    return true;
  }

  // Bound while the window is constructed, so the derived classes can use it in OnOpen without
  // binding it again.
  Button button_ = this->template Bind<Button>("BtnItem");
};

class PictureOneView final : public PictureView<PicturePage> {
 public:
  using PictureView::PictureView;

  bool OnOpen(const EventPageArgs& args) {
    if (!Open(args)) return false;
    button_.OnClick([this] {
      if (page().fnCallback) Call(page().fnCallback);
    });
    return true;
  }
};

class RechargeRewardView final : public PictureView<RechargeRewardPage> {
 public:
  using PictureView::PictureView;

  bool OnOpen(const EventPageArgs& args) {
    if (!Open(args)) return false;
    // The button's look depends on whether the reward can be claimed now.
    button_.SetImages(
        WithHighlight(page().bGetReward ? "image/ui/common/btn_size_6_9sprite" : "image/ui/common/btn_size_4_9sprite"));
    Bind<Label>("TxtTip").RichTextSetText(page().sTip);
    button_.OnClick([this] {
      if (!page().fnCallback) return;
      // Read before the call, so the choice below rests on the state in which the player tapped.
      const bool claim = page().bGetReward;
      // The claimed look needs both a callback that reports success and a page that was claimable.
      // Success on a page that was not claimable leaves the button as it is.
      if (!Call(page().fnCallback) || !claim) return;
      button_.SetLabel("已领取");
      button_.SetEnabled(false);
      Bind<Label>("TxtTip").RichTextSetText("[div color=#55AD31]奖励已领取[/div]");
    });
    return true;
  }
};

// View 7.
class CoverView final : public EventView<CoverPage> {
 public:
  using EventView::EventView;

  bool OnOpen(const EventPageArgs& args) {
    if (!Take(args)) return false;
    SetTxt("TxtTitle", entry().sLabel);
    ShowPicture("ImgShow", page().sImage, page().bShowBigImg, 0.4, 1);
    // The content is either a list of lines or one string. A string becomes a list of one row,
    // drawn in LINE_COLOR.
    if (const auto* lines = std::get_if<TextLines>(&page().sContent)) {
      ShowLines(*lines, 0.234375);
    } else {
      ShowLines({{std::get<std::string>(page().sContent)}}, 0.234375);
    }
    const Button action = Bind<Button>("BtnAction");
    action.SetLabel(page().sBtnText);
    action.SetEnabled(page().bBtnEnable);
    action.OnClick([this] {
      if (page().fnCallback) return Call(page().fnCallback);
      TurnOver();
    });
    ShowFreeDraws();
    return true;
  }

 private:
  // Counts again on a refresh, so the badge follows draws used while the page is open.
  void OnRefresh() override {
    if (page().nDrawId) ShowFreeDraws();
  }

  void ShowFreeDraws() {
    // A page without a draw id counts as 0, which hides both the dot and the number.
    const int free = page().nDrawId ? core.Get<core::Me>().GetFreeCircleDrawCount(game.Now(), *page().nDrawId) : 0;
    SetVisible("ImgTipsPoint", free > 0);
    SetVisible("TxtTipsCount", free > 0);
    if (free > 0) SetTxt("TxtTipsCount", free);
  }
};

// View 8.
class BannerView final : public EventView<BannerPage> {
 public:
  using EventView::EventView;

  bool OnOpen(const EventPageArgs& args) {
    if (!Take(args)) return false;
    SetTxt("TxtTitle", page().sTitle.value_or(entry().sLabel));
    ShowPicture("ImgPic", page().sImage, page().bShowBigImg, 0.54, 3);
    ShowButton("BtnAction", page().sBtnAction);
    ShowButton("BtnActionLeft", page().sBtnActionLeft);
    ShowButton("BtnActionRight", page().sBtnActionRight);
    SetVisible("ImgRightDown", page().nRecharge);
    if (page().nRecharge) ShowRecharge();
    ShowChances();
    // Compared by day, so the finish day itself still counts as running: with a finish on the 5th,
    // the 5th gives 0 and the 6th is the first ended day. Pages that count no recharge never end
    // here.
    ended_ = page().nRecharge && Time::CompareDay(game.Now(), page().tbFinishTime) > 0;
    SetVisible("ImgOver", ended_);
    if (ended_) {
      // One picture for all three states, so the ended button looks the same when pressed.
      const std::string purple = "image/ui/common/btn_purple_hl_9sprite";
      Bind<Button>("BtnActionLeft").SetImages({.normal = purple, .down = purple, .selected = purple});
    }
    ShowPager();
    OnClick("BtnAction", [this] {
      // The series types win over the callback here, the reverse of the order in TextView.
      if (page().nType == "series_recharge" || page().nType == "series_login") return OpenThird();
      if (page().fnCallback) Call(page().fnCallback);
    });
    OnClick("BtnActionLeft", [this] {
      // ended_ was settled when the page opened; after the end the button only gives a notice
      // instead of opening the shop.
      if (ended_) return game.Get<Ui>().Notice("提示", "活动已结束！");
      game.Get<Ui>().OpenWindow(UI_IBSHOP, {.nPage = IBSHOP_MONEY2});
    });
    OnClick("BtnActionRight", [this] {
      if (page().fnCallback) Call(page().fnCallback);
    });
    return true;
  }

 private:
  void OnRefresh() override {
    if (page().nRecharge) ShowRecharge();
  }

  void ShowButton(std::string_view name, const std::optional<std::string>& label) const {
    const Button button = Bind<Button>(name);
    button.SetVisible(label.has_value());
    if (label) button.SetLabel(*label);
  }

  // From the start day to the finish day, both included.
  void ShowRecharge() {
    const Number recharged =
        core.Get<core::MoneyHistory>().CountRechargeRecord(page().tbStartTime, page().tbFinishTime);
    // Runs on each refresh, so the label is written only when the total has changed.
    if (recharged == shownRecharge_) return;
    shownRecharge_ = recharged;
    SetTxt("TxtRecharge", recharged);
  }

  void ShowChances() const {
    const Image left = Bind<Image>("ImgLeft");
    left.SetVisible(page().nLotteryCount.has_value());
    if (!page().nLotteryCount) return;
    // With a chance-up value present the count is shown beside its picture; with a null one the
    // count is hidden and the other picture takes its place.
    if (!core.Get<core::Activity>().GetLotteryChanceUp(game.Now()).IsNull()) {
      Show("TxtLeft");
      SetTxt("TxtLeft", *page().nLotteryCount);
      left.SetImage("image/ui/activity/augury_activityt_text_tips");
    } else {
      Hide("TxtLeft");
      left.SetImage("image/ui/activity/augury_activityt_get_text_tips");
    }
  }

  // Empty until the first count, so that a first total of 0 is still written to the label.
  std::optional<Number> shownRecharge_;
  bool ended_ = false;
};

// View 17.
class LinesView final : public EventView<LinesPage> {
 public:
  using EventView::EventView;

  bool OnOpen(const EventPageArgs& args) {
    if (!Take(args)) return false;
    SetTxt("TxtTitle", entry().sLabel);
    SetTxt("TxtTimeDetail", Text("活动时间：", page().sTime));
    // Twice the text width of the cover page, so the same text wraps later here.
    ShowLines(page().tbContent, 0.46875);
    if (!page().bHidePagger) ShowPager();
    return true;
  }
};

}  // namespace

// Each id must go with the class whose record type its pages hold, because Take refuses a page of
// another type.
void RegisterTextPages(Ui& ui) {
  ui.AddClass<Pager>(UI_EVENTPAGER);
  ui.AddClass<TextView>(UI_EVENTVIEW1);
  ui.AddClass<RulesView>(UI_EVENTVIEW3);
  ui.AddClass<PictureOneView>(UI_EVENTVIEW4);
  ui.AddClass<RechargeRewardView>(UI_EVENTVIEW5);
  ui.AddClass<CoverView>(UI_EVENTVIEW7);
  ui.AddClass<BannerView>(UI_EVENTVIEW8);
  ui.AddClass<LinesView>(UI_EVENTVIEW17);
}

}  // namespace perlan::client
