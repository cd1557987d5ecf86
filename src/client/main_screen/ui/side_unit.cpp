// The side unit of three special places: a party-club party (heat, chat strip, the game button), the dress contest
// (votes, theme, dates) and the bestie scene (the tree); and the coin count of a party club's or the besties' home.
#include "client/bee/bee.h"
#include "client/bee/windows.h"
#include "client/bestie/bestie.h"
#include "client/chat/chat.h"
#include "client/dress/dress.h"
#include "client/guild/windows.h"
#include "client/main_screen/ui/screens.h"
#include "client/main_screen/windows.h"
#include "client/scene/scene.h"
#include "client/ui/screen.h"
#include "client/ui/window_list.h"
#include "common/time.h"
#include "core/bee/bee.h"
#include "core/bestie/constants.h"
#include "core/me/me.h"
#include "core/view.h"
#include "host/config.h"

namespace perlan::client {
namespace {

// Shows the panel of the place the player is in: a party, the dress contest or the bestie scene,
// along with the coin count of a party or bestie home. OnOpen hides it all and binds the clicks,
// and from then on OnRefresh asks the scene where the player is and lets each update method show
// or hide its own panel. Party records become strip lines in BuildLines, which UpdateMsgList keeps
// in MsgList for the table's callbacks to draw. The optional members remember what was drawn last,
// so an unchanged value costs no new text, and an empty one forces a fresh draw.
constexpr Number TXT_MSG_WIDTH = 0.35595703125;
constexpr Number CELL_SPACING = 0.0002;
constexpr Number SIDE_SPACING = 0.0001;
constexpr int FONT = 1;
constexpr Number MSG_REFRESH_SPACING = 1.5;
constexpr Number PANEL_REFRESH_SPACING = 0.5;
// CHAT_LINES cuts the chat before notices of games and arrivals are added, and STRIP_LINES cuts
// the sum. With 30 messages and 15 notices the strip sorts 10 + 15 = 25 lines and keeps the newest
// 20.
constexpr int CHAT_LINES = 10;
constexpr int STRIP_LINES = 20;

struct HotTip {
  Number hot;
  std::string_view msg;  // "%s" stands for the threshold
};

// Must stay in ascending order of hot, because UpdateBeeHot takes the first entry above the
// party's heat. Each message must hold one "%s", since the text is split there without a test.
constexpr HotTip HOT_TIPS_LIST[] = {
    {280, "热力值达到%s免费开启智力大比拼"},   {1800, "热力值达到%s免费开启火眼金睛"},
    {2000, "热力值达到%s全体奖励5体力"},       {4950, "热力值达到%s免费开启智力大比拼"},
    {6600, "热力值达到%s免费开启猜猜我是谁"},  {10000, "热力值达到%s全体奖励10体力"},
    {10800, "热力值达到%s免费开启智力大比拼"}, {20000, "热力值达到%s全体奖励20体力"},
    {40000, "热力值达到%s全体奖励30体力"},     {100000, "热力值达到%s全体奖励40体力"},
};

// One entry is one string: literals without a comma between them join, so the first rule spans two
// source lines. A comma added there would split it in two.
const std::vector<std::string> PARTY_RULES = {
    "派对热力值：每位成员进入派对+40；发言每条+2，每人最多+20；点赞每次+5，每人最多+20；评论每条+20，每人最多+80；"
    "送礼每次+40，每人最多收15份礼物；智力大比拼答对每题+16，火眼金睛和猜猜我是谁答对每题+44。",
    "派对结束后全体成员的热力奖励：热力值达到2000奖励5体力，10000奖励10体力，20000奖励20体力，40000奖励30体力。",
    "个人热力值超过100才能获得奖励，奖励在每场派对结束后2小时内结算，以系统消息发放。",
};

const std::vector<std::string> CONTEST_RULES = {
    "1. 每周一开启新的搭配主题。",
    "2. 周一至周六可以上传参赛搭配。",
    "3. 周一至周六可以作为评委投票，也可以在好友列表里为好友和关注的玩家投票。",
    "4. 更换参赛搭配后，之前获得的票数清零。",
    "5. 每天可以投10票，不能重复投给同一位玩家；投满10票可获得装有10个彩虹徽章的礼盒。",
    "6. 每周日通过邮件发放奖励，奖励可以在兑换界面兑换。",
    "7. 每周日本区得票最多的三套搭配会在搭配赛舞台上展示。",
};

const std::vector<std::string> TREE_GUIDE = {
    "一、闺蜜树有健康值和成长值，照料闺蜜树可以获得闺蜜币，在闺蜜商店里使用。",
    "二、健康值初始为80，最高120，每两小时下降1点。健康状态分五种：101至120产出增加20%；61至100正常产出；"
    "41至60产出60%；21至40产出30%；0至20没有产出。点击健康值旁的小太阳可以查看当前状态。",
    "三、闺蜜树有四个成长阶段，阶段越高加成越多。",
    "四、照料小贴士：健康值21至120时可以浇水和松土，健康值超过100时不再增长；健康值21至100时可以修剪；"
    "肥料和营养液可以在闺蜜商店购买。",
};

// The colour is a view, not a copy, so it must point to text that outlives the line; BuildLines
// gives it string literals.
struct StripLine {
  std::string text;
  TimeStamp time;
  std::string_view color;
};

// What the one game button stands for at the moment. The default value means no button; the entry
// button has pictures but no ui, and a running game has both.
struct GameButton {
  std::string_view btn;
  std::string_view btn_hl;
  std::optional<WindowKey> ui;
  int round = 0;
  bool show = false;
};

// The two public overrides can be called at any moment between refreshes, so the checks of place
// and of spacing sit inside them and not in OnRefresh.
class SideUnit final : public Window, public LeftUnitApi {
 public:
  using Window::Window;

  void OnOpen() {
    Hide("ImgSimpleChat", "ImgBeeHotShow", "ImgBeeCoinBg", "ImgDressShow", "ImgBestieShow");
    const Button start = Bind<Button>("BtnGameStart");
    const Size screen = game.Get<Ui>().GetResolution();
    const host::DisplayConfig& display = game.host.config.display;
    // Half the screen's aspect ratio divided by the design's. With a design of 1600 by 900, a
    // screen of the same shape gives 0.5 and one of 1200 by 900 gives 0.375.
    start.SetPosition(
        {0.5 * screen.width * display.resource_design_height / (screen.height * display.resource_design_width), 0.2});
    // Hidden to agree with GameInfo.show, which starts as false; UpdateGameBtn calls Show only on
    // the change from false to true.
    start.Hide();
    BindButtons();
    UpdateMsgList();
    UpdateBeeHot();
    UpdateBeeCoin();
  }

  void UpdateMsgList() override {
    for (const WindowKey busy :
         {WindowKey(UI_BEE_ANSWER), WindowKey(UI_BEE_QUICKSPOT), WindowKey(UI_BEE_FASHION), WindowKey(UI_BEE_CHAT)}) {
      if (game.Get<Ui>().WindowVisible(busy)) {
        // While one of these windows covers the strip no lines are built, and the flag makes
        // OnRefresh try again until the window is gone.
        NeedUpdate = true;
        return;
      }
    }
    const Control& strip = strip_;
    if (!game.Get<Scene>().IsHoldBeeScene()) return strip.Hide();
    const TimeStamp now = game.Now();
    if (Time::CalcTimeStampDiff(now, LastMsgRefreshTime) < MSG_REFRESH_SPACING) {
      NeedUpdate = true;
      return;
    }
    // The time is noted before the party is looked up, so a try that finds no party also waits out
    // the spacing before the next one.
    LastMsgRefreshTime = now;
    NeedUpdate = false;
    const core::BeeRecord* party = game.Get<Bee>().GetBeeInfo();
    if (!party) return strip.Hide();
    strip.Show();
    std::vector<StripLine> lines = BuildLines(*party);
    if (lines.empty()) {
      // An empty list, unlike a missing one, tells OnRefresh that the strip has been built, which
      // ends the retries. A list that is already there stays.
      if (!MsgList) MsgList.emplace();
      return;
    }
    // Redraws for a first list, for more lines or for a newer first line. Once the strip is full
    // at 20 lines its size no longer grows, so the time of the newest line has to decide. The test
    // for empty must come before front().
    const bool take = !MsgList || MsgList->empty() || lines.size() > MsgList->size() ||
                      Time::CompareTimeStamp(lines.front().time, MsgList->front().time) > 0;
    if (!take) return;
    // The list has to be stored before Fill, as both callbacks read the rows from MsgList by
    // index.
    MsgList = std::move(lines);
    Bind<Table>("TbvChat").Fill(
        Count(*MsgList), [this](const Cell& cell, int index) { DrawLine(cell, index); },
        [this](int index) { return GetTextArea((*MsgList)[index].text).height; });
  }

  void UpdateBeeCoin() override {
    // The party coin goes first: the bestie coin is looked at only when the party coin is not to
    // be shown. Both also depend on flags that the status panel sets, so that the count does not
    // appear in both places.
    const bool bee = game.Get<Scene>().IsHomeBeeScene() && game.Get<Bee>().GetShowBeeCoin();
    const bool bestie = !bee && game.Get<Scene>().IsBestieHome() && game.Get<Bestie>().GetShowBestieCoin();
    const Control& panel = coinPanel_;
    if (!bee && !bestie) {
      // Forgetting the count makes the next showing set the number at once instead of rolling it
      // from an old one.
      LastCount.reset();
      return panel.Hide();
    }
    panel.Show();
    SetImage("ImgBeeCoin", bee ? "image/ui/party/party_coin" : "image/ui/close_friend/closefriend_coin");
    const Number count =
        bee ? core.Get<core::Me>().GetBeeCoin() : core.Get<core::Me>().GetItemCount(core::BESTIE_COIN_ITEM);
    Roll(Bind<Label>("TxtBeeCoin"), LastCount, count);
  }

 private:
  void OnRefresh() override {
    UpdateBeeCoin();
    // A strip that has been built and is not flagged is left alone here, so later messages appear
    // when UpdateMsgList is called from outside.
    if (!MsgList || NeedUpdate) UpdateMsgList();
    const TimeStamp now = game.Now();
    // The coin count and the strip above run at each refresh; the panels below wait for this
    // spacing.
    if (Time::CalcTimeStampDiff(now, LastRefreshTime) < PANEL_REFRESH_SPACING) return;
    LastRefreshTime = now;
    UpdateBeeHot();
    UpdateGameBtn();
    UpdateDress();
    UpdateBestie();
  }

  // The first value is set, later ones roll.
  static void Roll(const Label& label, std::optional<Number>& last, Number value) {
    // An empty optional equals no value, so the first call passes. Starting empty, 300 is set, a
    // following 340 rolls, and a second 340 does nothing.
    if (last == value) return;
    last ? label.RollTo(value, 1) : label.SetTxt(value);
    last = value;
  }

  // An unknown player gives an empty name, so the callers in BuildLines first check that the
  // player's info is there and leave the line out if not.
  std::string NameOf(std::string_view account) const {
    const BeePlayerInfo* info = game.Get<Bee>().GetPlayerInfo(account);
    return info ? info->name : "";
  }

  // Sorts newest first. The sort is stable, so lines of the same time keep the order in which they
  // were added. The size test matters because resize would pad a shorter list with blank lines.
  static void Newest(std::vector<StripLine>& lines, int keep) {
    std::ranges::stable_sort(lines, [](const StripLine& a, const StripLine& b) { return b.time < a.time; });
    if (Count(lines) > keep) lines.resize(keep);
  }

  // Gathers chat, game starts, bought games and arrivals into one list. Chat is cut first so that
  // a talkative party cannot push out all the notices; the final cut goes by time alone.
  std::vector<StripLine> BuildLines(const core::BeeRecord& party) const {
    std::vector<StripLine> lines;
    for (const core::BeeChatMessage& message : party.msg_list) {
      if (!game.Get<Bee>().GetPlayerInfo(message.account)) continue;
      lines.push_back(
          {game.Get<Chat>().FilterText(Text(NameOf(message.account), "：", message.msg)), message.time, "#FFFFFF"});
    }
    Newest(lines, CHAT_LINES);
    constexpr std::string_view PARTY_COLOR = "#FFC946";
    const bool hostKnown = game.Get<Bee>().GetPlayerInfo(party.holder.account) != nullptr;
    for (const auto& [type, state] : party.game) {
      const core::BeeGameSetting* setting = core.Get<core::Bee>().GetBeeGameSetting(type);
      const std::string gameName = setting ? setting->name : "";
      // begin_time is optional and is read only after this test. A round of 0 gives no line.
      if (state.round > 0 && hostKnown && state.begin_time)
        lines.push_back({Text(NameOf(party.holder.account), "开启了", gameName, "，游戏将马上开始，赶紧来参与！"),
                         *state.begin_time, PARTY_COLOR});
      for (const core::BeeGamePurchase& purchase : state.buy_list) {
        if (!game.Get<Bee>().GetPlayerInfo(purchase.account)) continue;
        lines.push_back(
            {Text(NameOf(purchase.account), "购买了一次", gameName, "的游戏机会。"), purchase.time, PARTY_COLOR});
      }
    }
    for (const auto& [account, member] : party.member_list) {
      if (!member.enter_time || !game.Get<Bee>().GetPlayerInfo(account)) continue;
      lines.push_back({Text(NameOf(account), "进入了派对"), *member.enter_time, PARTY_COLOR});
    }
    Newest(lines, STRIP_LINES);
    return lines;
  }

  // Height is that of the whole table row with its spacing, while measured is the size of the text
  // alone.
  struct TextArea {
    Number width = 0;
    Number height = 0;
    Size measured;
  };

  TextArea GetTextArea(std::string_view text) const {
    const Size size = game.Get<Ui>().CalcTextSize(FONT, text, TXT_MSG_WIDTH);
    // The row adds 2 * 0.0001 + 0.0002 = 0.0004 to the text's height. Row height and drawn text
    // both come from this one measurement, so they agree on where the text wraps.
    return {TXT_MSG_WIDTH, size.height + 2 * SIDE_SPACING + CELL_SPACING, size};
  }

  void DrawLine(const Cell& cell, int index) const {
    // Cleared before the index is tested, so that a row without a line ends up blank and does not
    // keep its earlier text.
    cell.ClearObj();
    if (!MsgList || index >= Count(*MsgList)) return;
    const StripLine& line = (*MsgList)[index];
    const Size size = GetTextArea(line.text).measured;
    cell.SetTextObj(2, line.text, {.color = std::string(line.color), .font = FONT},
                    {.x = 0, .y = 1, .anchorX = 0, .anchorY = 1, .width = size.width, .height = size.height});
  }

  bool InParty() const { return game.Get<Scene>().IsHoldBeeScene() && game.Get<Bee>().GetBeeInfo(); }

  void UpdateBeeHot() {
    const Control& panel = hotPanel_;
    if (!InParty()) return panel.Hide();
    panel.Show();
    const Number hot = game.Get<Bee>().BeeTotalHot();
    Roll(hot_, LastHot, hot);
    // The comparison is strict: a heat of exactly 280 has reached that goal, and the next one,
    // 1800, is shown. From 100000 up nothing is found and the last goal stays.
    const HotTip* goal = FindIf(HOT_TIPS_LIST, [hot](const HotTip& tip) { return tip.hot > hot; });
    if (!goal) goal = &HOT_TIPS_LIST[std::size(HOT_TIPS_LIST) - 1];
    const TimeStamp now = game.Now();
    const Label& tips = tips_;
    // The order of the two tests matters: outside party time the end is announced, within it but
    // outside game time the tip is blank, and only after both is the goal shown.
    if (!core::Bee::IsBeeTime(now)) return tips.RichTextSetText(MakeRichText({{"派对已结束", "#FF0000"}}));
    if (!core::Bee::IsBeeGameTime(now)) return tips.RichTextSetText(MakeRichText({" "}));
    const size_t mark = goal->msg.find("%s");
    // The message is cut around "%s" and the threshold put between the halves in its own colour;
    // mark + 2 skips the two characters of the placeholder.
    tips.RichTextSetText(MakeRichText({std::string(goal->msg.substr(0, mark)),
                                       {goal->hot, "#63F78D", true},
                                       std::string(goal->msg.substr(mark + 2))}));
  }

  // Works out the wanted button from scratch, then compares it with GameInfo and touches the
  // control only where they differ.
  void UpdateGameBtn() {
    const bool venue = game.Get<Scene>().IsHoldBeeScene();
    const core::BeeRecord* party = game.Get<Bee>().GetBeeInfo();
    GameButton next;
    if (!EnterBeeStatus && party && (!game.Get<Bee>().IsJoinBee() || !venue) && core::Bee::IsBeeGameTime(game.Now())) {
      next = {"image/ui/party/party_enter", "image/ui/party/party_enter_hl", {}, 0, true};
    } else if (venue && game.Get<Bee>().IsJoinBee()) {
      // The loop does not stop at a match, so if several games run, the last one in BEE_GAME_LIST
      // gets the button.
      for (const core::BeeGameType type : core::BEE_GAME_LIST) {
        const auto running = game.Get<Bee>().GetBeeRunGame(type);
        const core::BeeGameSetting* setting = core.Get<core::Bee>().GetBeeGameSetting(type);
        if (!running || !setting) continue;
        next = {"image/ui/party/party_game", "image/ui/party/party_game_hl", WindowKey{WindowNamed(setting->ui).name},
                running->game ? running->game->round : 0, true};
      }
    }
    const bool wasShown = GameInfo.show;
    const bool changed = next.btn != GameInfo.btn || next.ui != GameInfo.ui || next.round != GameInfo.round;
    if (changed) GameInfo = next;
    const Button& button = gameStart_;
    if (GameInfo.ui && game.Get<Ui>().WindowVisible(*GameInfo.ui)) {
      button.Hide();
      // With the game's window open the button is hidden and forgotten. When the window closes,
      // the same game counts as new, and its pictures are set and the button shown again.
      GameInfo = {};
      return;
    }
    if (!GameInfo.show) return button.Hide();
    // The pictures are set once for each button that is shown.
    if (changed || !wasShown) {
      const std::string lit(GameInfo.btn_hl);
      button.SetImages({.normal = std::string(GameInfo.btn), .down = lit, .selected = lit});
    }
    if (!wasShown) button.Show();
  }

  // The texts are formatted again only when what they show has changed: the votes, the week's theme or the day.
  void UpdateDress() {
    const Control& panel = dressPanel_;
    if (!game.Get<Scene>().IsDressScene()) {
      // Leaving the scene drops the remembered values, so the texts are set afresh on the next
      // visit.
      dressShown_.reset();
      return panel.Hide();
    }
    panel.Show();
    const core::DressContestRecord* record = game.Get<Dress>().GetDressInfo();
    if (!record) return;
    const TimeStamp now = game.Now();
    // Votes count only if they were scored in the current logic week; an older score is shown as
    // 0.
    const bool thisWeek = record->score_time && Time::CompareLogicWeek(now, *record->score_time) == 0;
    const DressPanel shown{thisWeek ? record->score : 0, Time::GetLogicWeekNum(now), Time::GetLogicDay(now)};
    if (dressShown_ == shown) return;
    dressShown_ = shown;
    SetTxt("TxtVote", Text("我的票数：", shown.votes));
    SetTxt("TxtDressTitle", game.Get<Dress>().GetTheme());
    // Shifts the week to start on Monday: Wednesday, 3, gives (3 + 6) % 7 + 1 = 3, and Sunday, 0,
    // gives 7.
    const int weekday = (Time::BuildTime(core.calendar, now).nDayOfWeek + 6) % 7 + 1;  // Monday 1 to Sunday 7
    // On a Wednesday the offsets are 1 - 3 = -2 and 6 - 3 = 3 days; on a Sunday they are -6 and
    // -1, the week that is ending. Days are added before the date is built, so the two ends may
    // fall in different months.
    const CalendarTime monday = Time::BuildTime(core.calendar, Time::AddTime(now, {.days = Number(1 - weekday)}));
    const CalendarTime saturday = Time::BuildTime(core.calendar, Time::AddTime(now, {.days = Number(6 - weekday)}));
    SetTxt("TxtVoteTime",
           Text("时间：", monday.nMon, "月", monday.nDay, "日～", saturday.nMon, "月", saturday.nDay, "日"));
  }

  // As the dress panel's, the tree's texts are set again only when its name, health or level has changed.
  void UpdateBestie() {
    const Control& panel = bestiePanel_;
    if (!game.Get<Scene>().IsBestieScene()) {
      bestieShown_.reset();
      return panel.Hide();
    }
    panel.Show();
    // Without a pair's record, not yet come or ended, the panel keeps what it showed.
    if (!game.Get<Bestie>().GetBestieRecord()) return;
    std::string_view name = "你们还没有种树";
    int health = 0;
    if (const core::BestieTree* tree = game.Get<Bestie>().GetBestieTree()) {
      name = tree->name ? std::string_view(*tree->name) : "闺蜜树";
      // A health below zero is shown as 0.
      health = std::max(0, game.Get<Bestie>().GetHealthPoint());
    }
    const core::BestieHealthLevel* level = game.Get<Bestie>().GetHealthLevel();
    const int stage = level ? level->level : 0;
    if (bestieShown_ && bestieShown_->name == name && bestieShown_->health == health && bestieShown_->level == stage)
      return;
    // The name is copied because the local view may point into the tree's record, which this
    // window does not own.
    bestieShown_ = {std::string(name), health, stage};
    SetTxt("TxtTreeName", name);
    SetTxt("TxtHealth", Text("健康值：", health));
    // Lights the pictures up to the level: level 3 lights 1 to 3 and shades 4 and 5. Without a
    // level all five are shaded.
    for (int i = 1; i <= 5; ++i)
      SetImage(Text("ImgBestieHealth", i), level && level->level >= i ? "image/ui/close_friend/icon_tree"
                                                                      : "image/ui/close_friend/icon_tree_shadow");
  }

  void OpenRules() { game.Get<Ui>().OpenWindow(UI_LESSONRULE, {.sTitle = "派对介绍", .tbContent = PARTY_RULES}); }

  void BindButtons() {
    OnClick("BtnGuide", [this] { OpenRules(); });
    OnClick("ImgBeeHotShow", [this] { OpenRules(); });
    OnClick("BtnVoteGuide",
            [this] { game.Get<Ui>().OpenWindow(UI_LESSONRULE, {.sTitle = "搭配赛介绍", .tbContent = CONTEST_RULES}); });
    OnClick("BtnGameStart", [this] {
      // The click asks for the place again instead of trusting the drawn button: a joined player
      // in the venue opens the running game, and anyone else enters the party.
      if (game.Get<Scene>().IsHoldBeeScene() && game.Get<Bee>().IsJoinBee()) {
        if (GameInfo.ui) game.Get<Ui>().OpenWindow(WindowNamed(GameInfo.ui->name));
        return;
      }
      // From this click on UpdateGameBtn no longer offers the entry button, and its next run hides
      // the one still on screen.
      EnterBeeStatus = true;
      GameInfo.show = false;
      game.Get<Bee>().BeeEnter();
    });
    OnClick("BtnBestieName", [this] {
      const core::BestieTree* tree = game.Get<Bestie>().CheckBestie(true) && game.Get<Bestie>().GetBestieInfo()
                                         ? game.Get<Bestie>().GetBestieTree()
                                         : nullptr;
      if (!tree) return;
      game.Get<Ui>().OpenWindow(
          UI_GUILD_CHANGENAME,
          {.nType = TYPE_BESTIE,
           .fnCallback = [this](const std::string& name, int count) { game.Get<Bestie>().ChangeName(name, count); },
           .sLastName = tree->name});
    });
    OnClick("BtnBestieGuide", [this] {
      if (game.Get<Bestie>().CheckBestie(true))
        game.Get<Ui>().OpenWindow(UI_LESSONRULE, {.sTitle = "闺蜜树养育指南", .tbContent = TREE_GUIDE});
    });
    OnClick("BtnHealthTips", [this] {
      if (!game.Get<Bestie>().CheckBestie(true)) return;
      const core::BestieHealthLevel* level = game.Get<Bestie>().GetHealthLevel();
      // Without a health level there is no rate to tell, so no notice appears. A times of 0.5
      // would read as 50%.
      if (!level) return;
      game.Get<Ui>().Notice("闺蜜树产能", Text("闺蜜树", level->name, "，产出倍率为", level->times * 100, "%"));
    });
    Bind<Table>("TbvChat").OnTouch([this](int) { game.Get<Ui>().OpenWindow(UI_BEE_CHAT); });
  }

  // All that the dress texts depend on. The defaulted comparison takes in each field, so a text
  // that comes to depend on something else needs a field here, or it will not be redrawn.
  struct DressPanel {
    Number votes = 0;
    int week = 0;  // which names the theme
    int day = 0;   // which names the dates
    bool operator==(const DressPanel&) const = default;
  };
  // Compared field by field in UpdateBestie, so a new field must be added to that test as well.
  struct BestiePanel {
    std::string name;
    int health = 0;
    int level = 0;
  };

  // Missing means not built yet, empty means built without lines. The lines are sorted newest
  // first, which UpdateMsgList relies on when it compares front().
  std::optional<std::vector<StripLine>> MsgList;
  bool NeedUpdate = false;
  TimeStamp LastMsgRefreshTime;
  TimeStamp LastRefreshTime;
  std::optional<Number> LastHot;
  std::optional<Number> LastCount;
  bool EnterBeeStatus = false;
  GameButton GameInfo;
  std::optional<DressPanel> dressShown_;
  std::optional<BestiePanel> bestieShown_;

  // The controls are bound once, when the window is constructed, and reused by each refresh.
  Control strip_ = Bind("ImgSimpleChat");
  Control coinPanel_ = Bind("ImgBeeCoinBg");
  Control hotPanel_ = Bind("ImgBeeHotShow");
  Label hot_ = Bind<Label>("TxtHot");
  Label tips_ = Bind<Label>("TxtTips");
  Button gameStart_ = Bind<Button>("BtnGameStart");
  Control dressPanel_ = Bind("ImgDressShow");
  Control bestiePanel_ = Bind("ImgBestieShow");
};

}  // namespace

// UI_LEFTUNIT is the key with which the status panel opens this window.
void RegisterSideUnit(Ui& ui) { ui.AddClass<SideUnit>(UI_LEFTUNIT); }

}  // namespace perlan::client
