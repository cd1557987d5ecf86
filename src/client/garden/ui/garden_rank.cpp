// The garden's rankings: the day's sweat and the week's popularity, for this period or the last, with the selected
// gardener on the stage, the player's own place and the rules of the rewards. The star fan ranking draws its rows the
// same way.
#include <algorithm>

#include "client/garden/garden.h"
#include "client/garden/ui/rank_rows.h"
#include "client/garden/ui/screens.h"
#include "client/garden/windows.h"
#include "client/lbs/windows.h"
#include "client/scene/scene.h"
#include "client/ui/rich_text.h"
#include "client/ui/screen.h"
#include "common/time.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

struct RankPage {
  core::GardenRankType type;
  const char* list;
};
// The position is the page index, used for queried_ and shown_ too. OnOpen opens page 1 only when
// asked for exactly that.
constexpr RankPage PAGES[] = {{core::GARDEN_RANK_SWEAT, "TbvSweat"}, {core::GARDEN_RANK_RATE, "TbvRate"}};
constexpr int PAGE_COUNT = 2;

constexpr const char* SWEAT_RULES[] = {
    ("收获花朵的同时，可以获得辛勤值。每朵花辛勤值不同。辛勤排行榜每天早上8点刷新。上榜的同学可以在第二天进入花房，点击"
     "排行榜即可领取奖励。"),
    "奖品只保留一天，快去领取吧，错过不再来哦~~",
    "奖励说明：",
    "第1名：白色洋荷花种子*5 茉莉花种子*5",
    "第2名：白色洋荷花种子*4 茉莉花种子*4",
    "第3名：白色洋荷花种子*3 茉莉花种子*3",
    "第4、5名：白色洋荷花种子*2 茉莉花种子*3",
    "第6-10名：白色洋荷花种子*2 茉莉花种子*2",
    "第11-20名：白色洋荷花种子*1 茉莉花种子*2",
    "第21-30名：白色洋荷花种子*1 茉莉花种子*1",
    "第31-50名：茉莉花种子*1",
};

// Both pages share one rows_, which is pointed at the table of the active page. Activate switches
// the table and calls Fetch; Fetch asks Garden for the ranking or, when it is there, fills the
// rows, the player's own place and the selection. OnRefresh repeats Fetch until the page has been
// shown.
class GardenRank final : public Window {
 public:
  using Window::Window;

  void OnOpen(const GardenRankArgs& args) {
    lastDay_ = args.bLastDay;
    // Comes before the page is chosen at the end of OnOpen, since activating a page reads its
    // ranking from Garden.
    game.Get<Garden>().ClearGardenRank();
    rewards_ = GardenRankRewardTexts(core);
    SetTxt("TxtRankTips", " ");
    // Gives back at closing what this opening hid, also in a scene without a player figure (the contest stage).
    npcHidden_ = !game.Get<Scene>().AreAllNpcHidden();
    // Hidden only after the test above. The other way round, the test would see this window's own
    // hiding, and OnClose would not bring the figures back.
    game.Get<Scene>().HideAllNpc();
    Hide("ImgVip", "BtnRate");
    const char* label = lastDay_ ? "上期排行" : "辛勤排行";
    SetVisible("BtnLastDay", !lastDay_);
    SetTxt("TxtSweat", label);
    Bind<Button>("BtnSweat").SetLabel(label);
    // Closing the last period's ranking leads back to the current one, which opens with default
    // arguments; closing the current one just closes.
    OnClick("BtnClose", [this] {
      const bool last = lastDay_;
      Close();
      if (last) game.Get<Ui>().OpenWindow(UI_GARDEN_RANK);
    });
    OnClick("BtnLastDay", [this] {
      Close();
      game.Get<Ui>().OpenWindow(UI_GARDEN_RANK, {.bLastDay = true});
    });
    OnClick("BtnTips", [this] { ShowRules(); });
    OnClick("BtnSweat", [this] { pages_.SetActivePageIdx(0); });
    OnClick("BtnRate", [this] { pages_.SetActivePageIdx(1); });
    for (int page = 0; page < PAGE_COUNT; ++page) {
      const Table list = Bind<Table>(PAGES[page].list);
      list.OnTouch([this, page](int row) {
        // rows_ holds the active page only, so a touch from the other table must not select a row
        // in it.
        if (page == current_) rows_.Select(row);
      });
      list.OnCellButton([this, page](int row, int tag) {
        if (page == current_ && tag == GARDEN_RANK_FRAME_TAG) rows_.PressFrame(row);
      });
    }
    pages_.OnPageActive([this](int page) { Activate(page); });
    // Set after the handler is registered, so that the handler is there for the first activation.
    // Anything but 1 opens page 0.
    pages_.SetActivePageIdx(args.nPage == 1 ? 1 : 0);
  }

 private:
  void OnClose() override {
    if (npcHidden_) game.Get<Scene>().ShowAllNpc();
    rows_.Unselect(false);
  }

  void OnRefresh() override {
    if (!shown_[current_]) Fetch();
  }

  void Activate(int page) {
    rows_.Unselect(false);
    Hide("TxtNoMsg");
    if (page < 0 || page >= PAGE_COUNT) return;
    current_ = page;
    // The table is switched before Fetch, because Fetch may fill rows_ at once when the ranking is
    // already at hand.
    rows_.SetTable(PAGES[page].list);
    Fetch();
  }

  void Fetch() {
    const core::GardenRankType type = PAGES[current_].type;
    const GardenRankList* rank = game.Get<Garden>().GetGardenRank(type, lastDay_);
    if (!rank) {
      // queried_ is set only if the query was accepted. After a refusal it stays false, and the
      // next refresh tries again.
      if (!queried_[current_] && game.Get<Garden>().QueryGardenRank(type, lastDay_)) {
        Show("ImgLoading");
        queried_[current_] = true;
      }
      return;
    }
    queried_[current_] = false;
    Hide("ImgLoading");
    mySweat_ = rank->nMySweat.value_or(0);
    std::vector<GardenRankRow> rows;
    for (const core::GardenRankEntry& entry : rank->tbList) {
      rows.push_back({static_cast<const core::Gardener&>(entry), entry.sweat, entry.time});
    }
    shown_[current_] = true;
    // Filled before SetTips, which looks up the player's place in these rows.
    rows_.Fill(std::move(rows));
    SetTips();
    if (rows_.empty()) {
      SetTxt("TxtNoMsg", type == core::GARDEN_RANK_SWEAT ? Text(lastDay_ ? "昨日" : "今日", "还没有人收获花朵！")
                                                         : std::string("本周还没有人点赞！"));
      return Show("TxtNoMsg");
    }
    Hide("TxtNoMsg");
    rows_.Select(0);
  }

  void SetTips() const {
    // No place means the player isn't among the rows; the tip then gives their own sweat, which is
    // 0 when the ranking carried none.
    const std::optional<int> place = rows_.PlaceOf(core.Get<core::Me>().GetAccount());
    const Label tips = Bind<Label>("TxtRankTips");
    if (place) return tips.RichTextSetText(MakeRichText({Text("您的排名：第", *place, "名")}));
    tips.RichTextSetText(Text("未进入排行榜([div color=#1E90FF]辛勤值", mySweat_, "[/div])"));
  }

  void ShowRules() const {
    if (PAGES[current_].type == core::GARDEN_RANK_SWEAT) {
      std::string text;
      for (const char* line : SWEAT_RULES) text += Text(line, "\n");
      game.Get<Ui>().OpenWindow(UI_LESSONRULE, {.sTitle = "花园辛勤值奖励", .tbContent = {text}});
      return;
    }
    game.Get<Ui>().OpenWindow(
        UI_LESSONRULE,
        {.sTitle = "人气宝贝奖励",
         .tbContent = {Text("珀岚学院为奖励“人气排行”上榜学员，特别发出排名奖励啦！\n",
                            "奖励以周为结算单位，在每周一的上午8点结算，通过“系统消息”发给每位获奖学员！\n",
                            "奖励说明：\n", FindOr(rewards_, core::GARDEN_RANK_RATE))}});
  }

  Pages pages_ = Bind<Pages>("PageRank");
  GardenRankRows rows_{*this, {.valueIcon = "image/ui/garden/garden_work_ani", .remarkOnStage = false}};
  std::map<core::GardenRankType, std::string> rewards_;
  bool lastDay_ = false;
  int current_ = 0;
  bool queried_[PAGE_COUNT] = {false, false};
  // Stops OnRefresh from fetching again once a page has been filled. Activating a page fetches in
  // any case.
  bool shown_[PAGE_COUNT] = {false, false};
  Number mySweat_ = 0;
  bool npcHidden_ = false;
};

}  // namespace

void RegisterGardenRank(Ui& ui) { ui.AddClass<GardenRank>(UI_GARDEN_RANK); }

}  // namespace perlan::client
