// A guardian star's fans by the friendship their flowers gave it this week or last, under the star's picture and
// popularity, with the rules of the fans' weekly rewards.
#include "client/garden/garden.h"
#include "client/garden/ui/rank_rows.h"
#include "client/garden/ui/screens.h"
#include "client/garden/windows.h"
#include "client/scene/scene.h"
#include "client/ui/screen.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

class GardenStarRank final : public Window {
 public:
  using Window::Window;

  void OnOpen(const GardenStarRankArgs& args) {
    args_ = args;
    star_ = args.tbStar;
    rewards_ = FindOr(GardenRankRewardTexts(core), core::GARDEN_RANK_SEND_FLOWER);
    SetTxt("TxtRankTips", "您还没进入排行榜！");
    // Gives back at closing what this opening hid, also in a scene without a player figure (the contest stage).
    npcHidden_ = !game.Get<Scene>().AreAllNpcHidden();
    game.Get<Scene>().HideAllNpc();
    SetTxt("TxtTitle", Text(star_.sName, args.bLastWeek ? "的上周友好值排行榜" : "的友好值排行榜"));
    SetVisible("BtnLastWeek", !args.bLastWeek);
    Show("ImgLoading");
    DrawHeader();
    game.Get<Garden>().QueryGardenStar(star_.nStarId, args.bLastWeek);
    rows_.SetTable("TbvStarList");
    const Table list = Bind<Table>("TbvStarList");
    list.OnTouch([this](int row) { rows_.Select(row); });
    list.OnCellButton([this](int row, int tag) {
      if (tag == GARDEN_RANK_FRAME_TAG) rows_.PressFrame(row);
    });
    OnClick("BtnClose", [this] {
      const Callback back = args_.fnCallback;
      Close();
      if (back) back();
    });
    OnClick("BtnDesc", [this] {
      game.Get<Ui>().OpenWindow(
          UI_LESSONRULE,
          {.sTitle = "守护天使奖励",
           .tbContent = {Text("总人气前5明星为奖励“友好度”上榜粉丝，可以获得应援礼包，打开就可以获得‘爱心应援瓶’，"
                              "可以兑换明星服装哦~（每个明星会单独统计）\n",
                              "奖励以周为结算单位，在每周日的上午8点结算，通过“系统消息”发给每位获奖学员！\n",
                              "奖励说明：\n", rewards_)}});
    });
    OnClick("BtnLastWeek", [this] { LastWeek(); });
  }

 private:
  void OnClose() override {
    if (npcHidden_) game.Get<Scene>().ShowAllNpc();
    rows_.Unselect(false);
  }

  void OnRefresh() override {
    if (pending_) Fetch();
  }

  void DrawHeader() const {
    SetImage("ImgPhoto", star_.sPicture);
    SetImage("ImgPhotoRound", Text("image/ui/player/round_rank_", star_.nRank, "_size_3"));
    SetTxt("TxtStarName", star_.sName);
    SetTxt("TxtPoint", star_.nTotalPoint);
  }

  // Once shown, the list stays as it is.
  void Fetch() {
    const GardenStarFans* fans = game.Get<Garden>().GetGardenStar(star_.nStarId, args_.bLastWeek);
    if (!fans) return;
    pending_ = false;
    Hide("ImgLoading");
    star_.nTotalPoint = fans->nTotalPoint;
    std::vector<GardenRankRow> rows;
    for (const core::GardenStarFanEntry& fan : fans->tbList) {
      rows.push_back({static_cast<const core::Gardener&>(fan), fan.point, fan.time});
    }
    rows_.Fill(std::move(rows));
    const std::optional<int> place = rows_.PlaceOf(core.Get<core::Me>().GetAccount());
    SetTxt("TxtRankTips", place ? Text("您的排名：第", *place, "名") : std::string("您还没进入排行榜！"));
    DrawHeader();
    if (rows_.empty()) {
      SetTxt("TxtNoMsg", Text("没有人送给", star_.sName, "花朵！"));
      return Show("TxtNoMsg");
    }
    Hide("TxtNoMsg");
    rows_.Select(0);
  }

  // Last week's stars, whose closing brings this week's fans of this star back, with the total their answer gave.
  void LastWeek() {
    const GardenStarRankArgs again{.tbStar = star_, .bLastWeek = false, .fnCallback = args_.fnCallback};
    Game& owner = game;
    Close();
    game.Get<Ui>().OpenWindow(UI_GARDEN_STAR, {.bLastWeek = true, .fnCallback = [&owner, again] {
                                                 owner.Get<Ui>().OpenWindow(UI_GARDEN_STAR_RANK, again);
                                               }});
  }

  GardenRankRows rows_{
      *this, {.valueIcon = "image/ui/garden/garden_favor_icon_1", .remarkOnStage = true, .unselectRedraws = false}};
  GardenStarRankArgs args_;
  GardenStarInfo star_;
  std::string rewards_;
  bool pending_ = true;
  bool npcHidden_ = false;
};

}  // namespace

void RegisterGardenStarRank(Ui& ui) { ui.AddClass<GardenStarRank>(UI_GARDEN_STAR_RANK); }

}  // namespace perlan::client
