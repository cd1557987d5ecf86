// The lessons: one row a mini-game stage, to start a game or finish the stage at once.
#include <algorithm>

#include "base/text.h"
#include "client/casual_game/casual_game.h"
#include "client/casual_game/ui/screens.h"
#include "client/game.h"
#include "client/guide/windows.h"
#include "client/player/player.h"
#include "client/ui/screen.h"
#include "client/ui/windows.h"
#include "common/time.h"
#include "core/item/constants.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/stage/stage.h"
#include "core/view.h"

namespace perlan::client {
namespace {

constexpr char TITLE[] = "立即完成";
constexpr char WARNING_RED[] = "#F8405F";
constexpr char LABEL_COLOR[] = "#8B5A3C";
// The same step and stage as in casual_game.cpp, where `exitGame` moves the guide on from this
// step; changing them in one place alone breaks the guided lesson.
constexpr int GUIDE_LESSON_STEP = 46;
constexpr int GUIDE_AFTER_LESSON_STEP = 47;
constexpr int GUIDE_STAGE = 3;

// Tags without a number count on from 31 up to 51 for `TAG_FLICKER`. The two button tags, 18 and
// 24, lie outside that range, and `OnCellButton` picks the action by them.
enum Tag {
  TAG_FRAME = 31,
  TAG_TITLE_BG,
  TAG_TITLE,
  TAG_PIC_BASE,
  TAG_PIC,
  TAG_TIMES_LABEL,
  TAG_PROGRESS,
  TAG_PROGRESS_TEXT,
  TAG_REWARD_LABEL,
  TAG_REWARD_PIC,
  TAG_REWARD_TEXT,
  TAG_LEFT_TODAY,
  TAG_SHADE,
  TAG_LOCK_PLATE,
  TAG_LOCK_PIC,
  TAG_LOCK_TEXT,
  TAG_LOCKED_FACE,
  TAG_PRICE_PIC,
  TAG_PRICE,
  TAG_DIVIDER,
  TAG_FLICKER,
  OPER_START_GAME = 18,
  OPER_FAST_FINISH_GAME = 24,
};

// A snapshot of one stage made by `Fill`. Drawing reads only this, so a change in the player's
// records shows after the next `Fill`.
struct Row {
  int id = 0;
  std::string title;
  std::string picture;
  std::string rewardPicture;
  std::string rewardText;
  std::string difficultyName;
  int finishes = 0;
  // Finishes needed for the next difficulty; 0 at the highest one.
  int needed = 0;
  int playsToday = 0;
  int playsLeft = 0;
  // The cash price if there is one, otherwise the diamonds; `cashPrice` tells which.
  Number price = 0;
  bool cashPrice = false;
  bool locked = false;
  std::string lockText;
  bool firstOrder = false;
  int req_lv = 1;
};

std::string DifficultyName(int difficulty) {
  // Takes 0 and below as the lowest level too; above 2, everything is the highest.
  if (difficulty <= 1) return "初级";
  return difficulty == 2 ? "中级" : "高级";
}

// "5现金", "3钻石" or both joined.
std::string PriceText(const core::StageCost& price) {
  // Stays empty when both amounts are 0; 5 cash and 3 diamonds give "5现金和3钻石".
  std::string text;
  if (price.cash > 0) text = Text(price.cash, "现金");
  if (price.diamonds > 0) text += Text(text.empty() ? "" : "和", price.diamonds, "钻石");
  return text;
}

// The table's cell index is the index into `rows_`, for drawing and for buttons alike, so `rows_`
// may change only together with a new fill of the table. `args_` is kept for the whole opening: it
// orders the rows, and it is handed on when the list reopens after a game.
class CasualGameList final : public Window, public CasualGameListApi {
 public:
  using Window::Window;

  void OnOpen(const CasualGameListArgs& args) {
    args_ = args;
    // Set anew at each opening, because `Enter` turns it off.
    callbackOn_ = true;
    refreshed_ = false;
    // `Fill` only ever turns this on, so it has to be cleared before.
    firstOrder_ = false;
    CloseOn("BtnClose");
    table_.OnCellButton([this](int index, int tag) { OnCellButton(index, tag); });
    Fill();
    if (IsFemaleAt(GUIDE_LESSON_STEP)) {
      game.Get<Ui>().OpenWindow(UI_GUIDECOVER, {.nFrameType = GUIDECOVER_RIGHT,
                                                .sTip = "参加礼仪课可以提升“气质”，还有几率获得体力哦",
                                                .tbCutOut = {0.729570313, 0.611822917, 0.196765625, 0.100729167},
                                                .tbFramePos = {0.62706875, 0.6071875},
                                                .fnCallback = Keep([this] {
                                                  game.Get<Ui>().CloseWindow(UI_GUIDECOVER);
                                                  // Goes straight to the driver and not through
                                                  // `Enter`: the list neither closes itself nor asks
                                                  // to be reopened, and waits for the refresh that
                                                  // `exitGame` sends.
                                                  game.Get<CasualGame>().enterGame(GUIDE_STAGE);
                                                })});
    }
  }

  void onRefreshData() override {
    // From the first refresh on, the flicker on the first row is no longer drawn.
    refreshed_ = true;
    // `RefreshList` finds the window with `FindWindow`, not `FindOpenWindow`, so whether it is
    // open is tested here before a guide cover is laid over it.
    if (IsFemaleAt(GUIDE_AFTER_LESSON_STEP) && IsOpen()) {
      game.Get<Ui>().OpenWindow(UI_GUIDECOVER, {.nFrameType = GUIDECOVER_RIGHTTOP,
                                                .sTip = "气质提升了，现在去上海·思南公馆找导演吧！",
                                                .tbCutOut = {0.841070313, 0.8203125, 0.076171875, 0.1015625},
                                                .tbFramePos = {0.802984375, 0.767578125},
                                                .fnCallback = Keep([this] {
                                                  game.Get<Ui>().CloseWindow(UI_GUIDECOVER);
                                                  Close();
                                                })});
    }
    Fill();
  }

 private:
  void OnClose() override {
    // Runs when the player leaves the list, but not when `Enter` closes it for a game; the list is
    // to come back then.
    if (callbackOn_ && args_.fnCallback) args_.fnCallback();
  }

  bool IsFemaleAt(int step) const {
    return core.Get<core::Me>().GetPlayerSex() == core::PLAYER_FEMALE && core.Get<core::Me>().GetGuideInfo() == step;
  }

  void Fill() {
    const TimeStamp now = game.Now();
    const int level = core.Get<core::Me>().GetBaseAttrib().nLevel;
    rows_.clear();
    for (const auto& [id, setting] : game.Get<CasualGame>().getGameSettings()) {
      const core::StageHistory* history = core.Get<core::Me>().GetStageHistory(id);
      // Takes the place of a missing record, so that a stage never played still gets its row.
      const core::StageHistory plain;
      const core::StageHistory& stage = history ? *history : plain;
      const int playsToday = stage.PlaysOn(now);
      // A stage without a price is listed at 0 here, while `enterGame` refuses to start it.
      const core::StageCost price = core.Get<core::Stage>().GetStageCost(id, now).value_or(core::StageCost{});
      // `unlock` has two entries: difficulty 1 reads entry 0 and difficulty 2 entry 1. Difficulty
      // 3 gives index 2, which is out of range, so `needed` becomes 0 and the row shows the
      // highest level.
      const int needIndex = stage.nDifficulty - 1;
      // Extra lessons can be bought, so `playsToday` may pass the daily limit; `playsLeft` is held
      // at 0 then instead of going negative.
      Row row{.id = id,
              .title = setting.name,
              .picture = "image/ui/stage/" + setting.icon,
              .rewardPicture = "image/ui/player/" + setting.bonusIcon,
              .rewardText = setting.bonusDesc,
              .difficultyName = DifficultyName(stage.nDifficulty),
              .finishes = stage.nTotalFinish,
              .needed = needIndex >= 0 && needIndex < 2 ? setting.unlock[needIndex] : 0,
              .playsToday = playsToday,
              .playsLeft = std::max(0, core::STAGE_DAILY_TIME_LIMIT - playsToday),
              .price = price.cash > 0 ? price.cash : price.diamonds,
              .cashPrice = price.cash > 0,
              .locked = level < setting.req_lv,
              .lockText = Text(setting.req_lv, "级"),
              .firstOrder = std::ranges::find(args_.tbStageIds, id) != args_.tbStageIds.end(),
              .req_lv = setting.req_lv};
      firstOrder_ = firstOrder_ || row.firstOrder;
      rows_.push_back(std::move(row));
    }
    // Stages asked for in the arguments come first, then lower required levels, then lower ids.
    // With 5 asked for, a stage 5 of level 10 stands before a stage 2 of level 1.
    std::ranges::stable_sort(rows_, [](const Row& a, const Row& b) {
      if (a.firstOrder != b.firstOrder) return a.firstOrder;
      if (a.req_lv != b.req_lv) return a.req_lv < b.req_lv;
      return a.id < b.id;
    });
    table_.Fill(Count(rows_), [this](const Cell& cell, int index) { DrawRow(cell, rows_[index], index); });
  }

  void DrawRow(const Cell& cell, const Row& row, int index) const {
    // Rows set different objects: without this, one drawn as locked would keep its shade and lock
    // after it has opened.
    cell.ClearObj();
    cell.SetImageObj(TAG_FRAME, "image/ui/stage/stage_list_frame_9sprite");
    cell.SetImageObj(TAG_TITLE_BG, "image/ui/stage/stage_title_bg");
    cell.SetTextObj(TAG_TITLE, row.title);
    cell.SetImageObj(TAG_PIC_BASE, "image/ui/stage/stage_pic_base");
    cell.SetImageObj(TAG_PIC, row.picture);
    cell.SetTextObj(TAG_TIMES_LABEL, Text("学习次数（", row.difficultyName, "）"));
    if (row.needed > 0) {
      // The cast keeps the fraction: 3 finishes of 4 fill the bar to 0.75, where whole numbers
      // would give 0.
      cell.SetProgressObj(TAG_PROGRESS, "image/ui/stage/stage_prg", static_cast<Number>(row.finishes) / row.needed);
      cell.SetTextObj(TAG_PROGRESS_TEXT, Text(row.finishes, "/", row.needed));
    } else {
      cell.SetProgressObj(TAG_PROGRESS, "image/ui/stage/stage_prg", 1);
      cell.SetTextObj(TAG_PROGRESS_TEXT, "最高等级");
    }
    cell.SetTextObj(TAG_REWARD_LABEL, "课程奖励：");
    cell.SetImageObj(TAG_REWARD_PIC, row.rewardPicture);
    cell.SetTextObj(TAG_REWARD_TEXT, Text("+", row.rewardText));
    if (row.locked) {
      // The button does nothing, and the return below leaves out the start and quick buttons, so a
      // locked row offers neither.
      cell.SetBtnObj(TAG_LOCKED_FACE, {"image/ui/common/btn_size_1_disable_9sprite"}, "未解锁", [] {});
      cell.SetImageObj(TAG_SHADE, "image/ui/stage/stage_list_shade_9sprite");
      cell.SetImageObj(TAG_LOCK_PLATE, "image/ui/stage/stage_lock_plate");
      cell.SetImageObj(TAG_LOCK_PIC, "image/ui/common/lock_icon");
      cell.SetTextObj(TAG_LOCK_TEXT, row.lockText);
      return;
    }
    // Red at 0 doesn't mean that the stage is closed: `Start` still offers an extra lesson when
    // the price is in diamonds.
    cell.SetTextObj(TAG_LEFT_TODAY, Text("今日剩余次数:", row.playsLeft, "/", core::STAGE_DAILY_TIME_LIMIT),
                    {.color = row.playsLeft == 0 ? WARNING_RED : LABEL_COLOR});
    cell.SetBtnObj(
        OPER_START_GAME,
        WithHighlight(row.cashPrice ? "image/ui/common/btn_size_1_9sprite" : "image/ui/common/btn_size_1_blue_9sprite"),
        "开始");
    cell.SetImageObj(TAG_PRICE_PIC, row.cashPrice ? "image/ui/player/money1_size_2" : "image/ui/player/money2_size_2");
    cell.SetTextObj(TAG_PRICE, row.price);
    cell.SetImageObj(TAG_DIVIDER, "image/ui/stage/stage_btn_divider");
    cell.SetBtnObj(OPER_FAST_FINISH_GAME, WithHighlight("image/ui/common/btn_size_1_9sprite"), "快速");
    // The sorting puts the stages asked for on top, so when there is one it is at index 0, the
    // only row that may flicker. The guide must be past its lesson step.
    if (index == 0 && firstOrder_ && core.Get<core::Me>().GetGuideInfo() > GUIDE_LESSON_STEP && !refreshed_) {
      cell.SetImageObj(TAG_FLICKER, "image/ui/guide/icon_flicker");
    }
  }

  void OnCellButton(int index, int tag) {
    if (index < 0 || index >= Count(rows_)) return;
    // A copy, so that the row stays whole should `Fill` rebuild `rows_` while the button is
    // handled.
    const Row row = rows_[index];
    if (tag == OPER_START_GAME) return Start(row);
    if (tag == OPER_FAST_FINISH_GAME) return QuickFinish(row.id);
  }

  void Start(const Row& row) {
    // Asked again rather than taken from the row: the price depends on the time, and the row keeps
    // only one of the two currencies.
    const core::StageCost price = core.Get<core::Stage>().GetStageCost(row.id, game.Now()).value_or(core::StageCost{});
    // A free or cash lesson starts without a question; only diamonds need a confirmation.
    if (price.diamonds <= 0) return Enter(row.id);
    // The plays above the daily limit are the lessons already bought, so 2 above it reads as 2.
    // The callback keeps the id alone, since `row` is a reference to the caller's local, gone by
    // the time a button is pressed.
    game.Get<Ui>().MsgBox("课程购买",
                          Text("是否花费", price.diamonds, "钻石，开始一次额外课程吗？（今天已购买",
                               row.playsToday - core::STAGE_DAILY_TIME_LIMIT, "次）"),
                          {.nType = MB_OKCANCEL, .bNoSfx = true, .fnCallback = Keep([this, id = row.id](int button) {
                                                                   if (button == 1) Enter(id);
                                                                 })});
  }

  // The list closes whether or not the game starts, and comes back with the same arguments when the game is over.
  void Enter(int id) {
    // The callback holds the `Ui` and its own copy of the arguments, not this window, which is
    // closed below while the game goes on.
    game.Get<CasualGame>().enterGame(id,
                                     [&ui = game.Get<Ui>(), args = args_] { ui.OpenWindow(UI_CASUALGAME_LIST, args); });
    // Has to come before `Close`, or `OnClose` would run the caller's callback as if the player
    // had left the list.
    callbackOn_ = false;
    Close();
  }

  void QuickFinish(int id) {
    // The stage's own card is tried first, then the common card, and diamonds last. Holding the
    // stage's own card skips the choice between the other two.
    const core::ItemSetting* own = core.Get<core::Item>().GetQuickCardItemSetting(id);
    if (own && core.Get<core::Me>().GetItemCount(own->id) > 0)
      return ConfirmCard(id, *own, core::QUICK_FINISH_BY_EXCLUSIVE_CARD);
    const core::ItemSetting* common = core.Get<core::Item>().GetQuickCardItemSetting(core::QUICK_CARD_TYPE_COMMON);
    const int commons = common ? core.Get<core::Me>().GetItemCount(common->id) : 0;
    if (commons <= 0) return ConfirmDiamonds(id);
    // A count above 0 proves that `common` isn't null, so its name can be read and the card copied
    // for the callback.
    game.Get<Ui>().MsgBox(TITLE, Text("发现有未使用的", common->name, ",请选择是否使用?(拥有", commons, "张)"),
                          {.nType = MB_YESNOCANCEL,
                           .tbLabel = {"使用" + common->name, "使用钻石", "取消"},
                           .fnCallback = Keep([this, id, card = *common](int button) {
                             // The third button, 取消, matches neither test and changes nothing.
                             if (button == 1) ConfirmCard(id, card, core::QUICK_FINISH_BY_COMMON_CARD);
                             if (button == 2) ConfirmDiamonds(id);
                           })});
  }

  void ConfirmCard(int id, const core::ItemSetting& card, int type) {
    // The card pays for the finish only; the stage's entry price is still due and is checked and
    // named in the question.
    const core::StageCost price = core.Get<core::Stage>().GetStageCost(id, game.Now()).value_or(core::StageCost{});
    if (!game.Get<Player>().CheckMoney(price.cash, price.diamonds)) return;
    // The callback holds the driver and two numbers but not this window, so it doesn't depend on
    // the list being open.
    game.Get<Ui>().Confirm(TITLE,
                           Text("您确定花费", PriceText(price), "和一张", card.name, "直接完美通关吗？(拥有",
                                core.Get<core::Me>().GetItemCount(card.id), "张)"),
                           [&casual = game.Get<CasualGame>(), id, type] { casual.QuickStage(id, type); });
  }

  void ConfirmDiamonds(int id) {
    const core::StageCost price = core.Get<core::Stage>().GetStageCost(id, game.Now()).value_or(core::StageCost{});
    // Diamonds for the entry and for the finish are added up, while cash stays apart. An entry of
    // 5 cash leaves the finish cost alone in `total`, and an entry of 3 diamonds raises it by 3.
    const Number total = price.diamonds + core::STAGE_FINISH_COST_MONEY2;
    if (!game.Get<Player>().CheckMoney(price.cash, total)) return;
    const std::string cash = price.cash > 0 ? Text(price.cash, "现金和") : "";
    // Names the entry's share in the brackets; a free entry reads "0钻石".
    const std::string entry = price.cash > 0 ? Text(price.cash, "现金") : Text(price.diamonds, "钻石");
    game.Get<Ui>().Confirm(
        TITLE,
        Text("您确定花费", cash, total, "钻石直接完美通关吗？", "（其中进入游戏", entry, "，直接通关",
             core::STAGE_FINISH_COST_MONEY2, "钻石）"),
        [&casual = game.Get<CasualGame>(), id] { casual.QuickStage(id, core::QUICK_FINISH_BY_MONEY2); });
  }

  Table table_ = Bind<Table>("TbvGameList");
  CasualGameListArgs args_;
  std::vector<Row> rows_;
  // True while closing the list should run the caller's callback.
  bool callbackOn_ = true;
  bool refreshed_ = false;
  bool firstOrder_ = false;
};

}  // namespace

void RegisterCasualGameList(Ui& ui) { ui.AddClass<CasualGameList>(UI_CASUALGAME_LIST); }

}  // namespace perlan::client
