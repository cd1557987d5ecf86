// The party game menu: a page for each game, with its openings, the purchase of another, the start of a round or the
// way into the running one, its rules and its purchase log.
#include "client/bee/bee.h"
#include "client/bee/ui/screens.h"
#include "client/bee/ui/talk_rows.h"
#include "client/bee/windows.h"
#include "client/player/player.h"
#include "client/ui/screen.h"
#include "client/ui/window_list.h"
#include "client/ui/windows.h"
#include "core/bee/bee.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Derives the whole window from one selected game type: a tab press stores the page, and the
// redraw reads that game's setting from core and its round and purchase counts from the party
// record. Whether a purchase is offered depends on the party's total hot, which the redraw and the
// purchase each check for themselves. Buying and starting send their requests through Bee once the
// player confirms. The start button's caption is kept up in the refresh hook, so it follows a
// round that starts or ends without a full redraw.
constexpr std::array<std::string_view, 3> TABS{"BtnGameAnswer", "BtnGameQuickSpot", "BtnGameFashion"};
constexpr char TITLE[] = "提示";

class BeeQuestion final : public Window, public BeeQuestionApi {
 public:
  using Window::Window;

  bool OnOpen(std::optional<int> page) {
    if (!EnteredParty(game)) return false;
    // Tabs and game types share one numbering that starts at 1, so type 2 belongs to TABS[1].
    // Reordering TABS alone would put a game's page behind the wrong button. A type without a
    // setting keeps its tab, with an empty label.
    for (int type = 1; type <= Count(TABS); ++type) {
      const core::BeeGameSetting* row = core.Get<core::Bee>().GetBeeGameSetting(static_cast<core::BeeGameType>(type));
      Bind<Button>(TABS[type - 1]).SetLabel(row ? row->name : "");
      OnClick(TABS[type - 1], [this, type] { SelectPage(type); });
    }
    CloseOn("BtnClose");
    OnClick("BtnStartGame", [this] { Start(); });
    OnClick("BtnBuyGame", [this] { BuyGame(); });
    OnClick("BtnGuide", [this] { ShowRules(); });
    OnClick("BtnBuyRecord", [this] { game.Get<Ui>().OpenWindow(UI_BEE_BUY_GAME_LOG, Type()); });
    // An absent or out-of-range page falls back to 1, so page_ - 1 stays a valid index into TABS;
    // a request for 4 opens the first game.
    SelectPage(page && *page >= 1 && *page <= Count(TABS) ? *page : 1);
    return true;
  }

  void ReFreshPage() override {
    for (int tab = 1; tab <= Count(TABS); ++tab) Bind<Button>(TABS[tab - 1]).SetEnabled(tab != page_);
    const core::BeeGameSetting* row = Row();
    SetTxt("TxtTitle", row ? row->name : "");
    const core::BeeRecord* party = game.Get<Bee>().GetBeeInfo();
    const core::BeeGameState* state = party ? Find(party->game, Type()) : nullptr;
    const Label count = Bind<Label>("TxtCount");
    // Blanked first, because without a party or a state for this game nothing below writes the
    // line, and the previous tab's text would stay.
    count.RichTextSetText(MakeRichText({" "}));
    const core::BeeOpening* price = nullptr;
    if (state) {
      const Number hot = game.Get<Bee>().BeeTotalHot();
      const core::BeeOpenCount open = core.Get<core::Bee>()
                                          .GameAbleOpenCount(Type(), hot, state->round, state->buy_count)
                                          .value_or(core::BeeOpenCount{});
      const bool hotEnough = open.needHot <= hot;
      // Purchases are numbered from the ones already made: with buy_count 1 the setting of
      // purchase 2 is looked up. price stays null while the hot is short or when no such setting
      // exists, and that null hides the buy button below.
      if (hotEnough) price = core.Get<core::Bee>().GetBeeGameBuySetting(Type(), state->buy_count + 1);
      // The cap is tested before the openings left: with max_open_count 3 and round 3 the games
      // count as used up, whatever open.available says.
      if (state->round >= (row ? row->max_open_count : 0)) {
        count.RichTextSetText(MakeRichText({"游戏次数已用完！"}));
      } else if (open.available > 0) {
        count.RichTextSetText(MakeRichText({Text("当前剩余次数：", open.available)}));
      } else {
        // The needed hot is red while the party is short of it; reaching it exactly already counts
        // as enough.
        count.RichTextSetText(
            MakeRichText({"热力到达", {Text(open.needHot), hotEnough ? "#87442B" : "#FF0000"}, "可开启"}));
      }
    }
    const Button buy = Bind<Button>("BtnBuyGame");
    const Button start = Bind<Button>("BtnStartGame");
    buy.SetVisible(price != nullptr);
    if (price) SetTxt("TxtMoneyNum", price->cost_money2);
    // Beside a visible buy button the start button stands at 0.65, alone at 0.5. Both cases are
    // written because the button would otherwise keep its place from the previous tab.
    start.SetPosition({price ? 0.65 : 0.5, start.GetPosition().y});
    SetTxt("TxtDesc", row ? row->desc : "");
    SetImage("ImgSceneBg", row ? row->img : "");
    // An empty startLabel_ matches neither caption, so the OnRefresh call that follows is sure to
    // write the button again.
    startLabel_.clear();
    OnRefresh();
  }

  // The paid opening that comes next, after the price, the diamonds and the hot.
  void BuyGame() override {
    // Everything is looked up afresh, since hot and purchase count may have moved since the last
    // redraw.
    const core::BeeRecord* party = game.Get<Bee>().GetBeeInfo();
    const core::BeeGameState* state = party ? Find(party->game, Type()) : nullptr;
    const core::BeeOpening* opening =
        state ? core.Get<core::Bee>().GetBeeGameBuySetting(Type(), state->buy_count + 1) : nullptr;
    if (!opening) return game.Get<Ui>().Notice(TITLE, "当前无法购买，或已经达到购买上限！");
    if (!game.Get<Player>().CheckMoney(0, opening->cost_money2)) return;
    if (game.Get<Bee>().BeeTotalHot() < opening->need_hot) {
      return game.Get<Ui>().Notice(TITLE, Text("当前派对热力不足", opening->need_hot, "，无法继续购买！"));
    }
    game.Get<Ui>().Confirm(TITLE, Text("确定要花费", opening->cost_money2, "钻石购买一次派对游戏吗？"),
                           {"购买", "不了"}, Keep([this, type = Type(), count = state->buy_count + 1] {
                             game.Get<Bee>().BeeBuyGame({.type = type, .buy_count = count});
                           }));
  }

 protected:
  void OnRefresh() override {
    const char* label = game.Get<Bee>().GetBeeRunGame(Type()) ? "进入游戏" : "开始游戏";
    if (startLabel_ == label) return;
    startLabel_ = label;
    Bind<Button>("BtnStartGame").SetLabel(label);
  }

 private:
  core::BeeGameType Type() const { return static_cast<core::BeeGameType>(page_); }
  const core::BeeGameSetting* Row() const { return core.Get<core::Bee>().GetBeeGameSetting(Type()); }

  void SelectPage(int page) {
    page_ = page;
    ReFreshPage();
  }

  void Start() {
    const core::BeeGameSetting* row = Row();
    if (!row) return;
    // With a round running the button is an entrance: the menu closes and the window named in the
    // setting's ui opens, with no confirm.
    if (game.Get<Bee>().GetBeeRunGame(Type())) {
      const std::string window = row->ui;
      Close();
      game.Get<Ui>().OpenWindow(WindowNamed<NoArgs, BeeMsgListApi>(window));
      return;
    }
    game.Get<Ui>().Confirm(TITLE, "您确定要开始游戏吗？", {"开始", "不了"},
                           Keep([this, type = Type()] { game.Get<Bee>().BeeStartGame({.type = type}); }));
  }

  void ShowRules() {
    const core::BeeGameSetting* row = Row();
    // Only this level gap comes from a core constant. The hot thresholds, question counts and
    // answer times below are literals, so a change in the settings has to be carried into the
    // texts by hand.
    const std::string down = Text(core::BEE_GAME_REWARD_FAME_LEVEL_DOWN);
    std::string second;
    std::string third;
    if (Type() == core::BEE_GAME_TYPE_ANSWER) {
      second = "需热力值达到280、4950、10800免费开启（每场派对最多开启3次），每轮游戏共有5题，每题回答时间30秒。";
      third = Text(
          "游戏规则：根据给出的问题，输入正确的答案。（答对可以获得经验和热力值的奖励。提示：如果自身等级与目前"
          "开放的最高等级相差",
          down, "级之内，则会获得名望、经验和热力值奖励）\n");
    } else if (Type() == core::BEE_GAME_TYPE_QUICKSPOT) {
      second = "需热力值达到1800开启。每轮游戏共有5题，每题回答时间20秒。";
      third = Text(
          "游戏规则：根据给出的学员形象，找出与之对比形象的差异数量。回答数字即可，可以使用快捷回答。（答对可以"
          "获得经验和热力值的奖励。提示：如果自身等级与目前开放的最高等级相差",
          down, "级之内，则会获得名望、经验和热力值奖励）");
    } else {
      second = "需热力值达到6600开启。每轮游戏共有5题，每题回答时间20秒。";
      third = Text(
          "游戏规则：根据给出的时装单品，找出穿戴该单品的学员。（答对可以获得经验和热力值的奖励。提示：如果自身"
          "等级与目前开放的最高等级相差",
          down, "级之内，则会获得名望、经验和热力值奖励）");
    }
    game.Get<Ui>().OpenWindow(UI_LESSONRULE,
                              {.sTitle = row ? row->name : "",
                               .tbContent = {Text("派对达到指定热力值可以由举办者开启。\n", second, "\n", third)}});
  }

  int page_ = 1;
  std::string startLabel_;
};

}  // namespace

void RegisterBeeQuestion(Ui& ui) { ui.AddClass<BeeQuestion>(UI_BEE_QUESTION); }

}  // namespace perlan::client
