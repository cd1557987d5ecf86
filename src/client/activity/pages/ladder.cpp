// The lottery ranking: the server's ladder of players by how much of the ranking lottery's item they hold, the
// player's own amount, and the time left. Each opening and each refresh asks the server once, within its interval.
#include "client/activity/activity.h"
#include "client/activity/pages/page_kit.h"
#include "client/activity/pages/screens.h"
#include "client/activity/windows.h"
#include "client/lbs/windows.h"
#include "client/player/player.h"
#include "client/scene/scene.h"
#include "client/shared/portrait_loader.h"
#include "client/ui/screen.h"
#include "core/activity/activity.h"
#include "core/activity/constants.h"
#include "core/item/item.h"
#include "core/lottery/lottery.h"
#include "core/me/me.h"
#include "core/player/player.h"
#include "core/view.h"

namespace perlan::client {
namespace {

constexpr int TOP_CROWNS = 3;
constexpr char REFRESH_DISABLED[] = "image/ui/activity/activity_refresh_disable";

enum Layer {
  LAYER_PORTRAIT = 1,
  LAYER_LOADING,
  LAYER_FRAME,
  LAYER_RING,
  LAYER_CROWN = 6,
  LAYER_PLACE,
  LAYER_NAME_FRAME,
  LAYER_NAME,
  LAYER_ICON,
  LAYER_POINT_FRAME,
  LAYER_POINT,
  LAYER_PENDANT,
  LAYER_BADGE,
};

class LadderView final : public Window {
 public:
  using Window::Window;

  bool OnOpen(const EventPageArgs& args) {
    entry_ = args.entry;
    page_ = entry_ ? PageOf<RankingPage>(*entry_, args.page) : nullptr;
    if (!page_) return false;
    pageNumber_ = args.page;
    SetTxt("TxtTitle", page_->sTitle);
    if (Countdown().ended) DisableRefresh();
    RunCountdown(*this, "TxtLeftTime", page_->tbEndTime, LADDER_COUNTDOWN);
    // A refused query leaves the last answer in place, which is then shown at once.
    game.Get<Activity>().QueryLotteryLadder(core::LOTTERY_RANK_TYPE);
    Show("ImgLoading");
    ReadItem();
    list_.OnTouch([this](int index) { Touch(index); });
    OnClick("BtnRefresh", [this] { Refresh(); });
    OnClick("BtnRule", [this] {
      if (entry_->tbPages.size() > 1) TurnEventPage(game, entry_, pageNumber_ == 1 ? 2 : 1);
    });
    if (!page_->bHidePagger) OpenEventPager(game, entry_, args.page);
    return true;
  }

 private:
  void OnRefresh() override {
    if (!rows_) RefreshLadder();
  }

  CountdownStep Countdown() const { return EventCountdown(game.Now(), page_->tbEndTime, LADDER_COUNTDOWN); }

  void DisableRefresh() const {
    Bind<Button>("BtnRefresh").SetImages({REFRESH_DISABLED, REFRESH_DISABLED, REFRESH_DISABLED});
  }

  void ReadItem() {
    const core::LotterySetting* lottery = core.Get<core::Lottery>().GetLotterySetting(core::LOTTERY_RANK_TYPE);
    const core::ItemSetting* item =
        lottery && lottery->item_id ? core.Get<core::Item>().GetItemSetting(*lottery->item_id) : nullptr;
    if (!item) return;
    SetTxt("TxtName", Text("拥有", item->name, "数量"));
    icon_ = item->pic + "_size_3";
    SetImage("ImgIcon", icon_);
  }

  void RefreshLadder() {
    const core::LotteryLadderInfo* info = game.Get<Activity>().GetLotteryLadderInfo();
    if (!info) return;
    rows_ = info->ladder;
    portraits_.Reset();
    Hide("ImgLoading");
    list_.Show();
    list_.Fill(Count(*rows_), [this](const Cell& cell, int index) { RefreshLadderCell(cell, index); });
    SetVisible("TxtNoMsg", rows_->empty());
    SetTxt("TxtCount", info->point);
  }

  void RefreshLadderCell(const Cell& cell, int index) {
    if (!rows_ || index >= Count(*rows_)) return;
    const core::LotteryLadderRow& row = (*rows_)[index];
    std::optional<std::string> portrait;
    if (row.portrait) portrait = portraits_.Get(row.account, *row.portrait);
    cell.SetImageObj(LAYER_PORTRAIT, portrait.value_or("image/ui/player/base_pic_size_3"), {.x = 0.12});
    if (portraits_.State(row.account) == PORTRAIT_DOWNLOADING) {
      cell.SetImageObj(LAYER_LOADING, "image/ui/common/network_connect_size_3", {.x = 0.12});
    }
    const bool own = row.account == core.Get<core::Me>().GetAccount();
    cell.SetImageObj(LAYER_FRAME, own ? "image/ui/common/frame_blue_9sprite" : "image/ui/common/frame_size_21_9sprite");
    const int rank = core.Get<core::Player>().FameToRank(row.fame).rank;
    cell.SetImageObj(LAYER_RING, Text("image/ui/player/round_rank_", rank, "_size_3"), {.x = 0.12});
    if (const auto pendant = game.Get<Player>().GetPhotoFramePic(row.photo_frame, 3)) {
      cell.SetImageObj(LAYER_PENDANT, *pendant, {.x = 0.12});
    }
    cell.SetImageObj(LAYER_BADGE, game.Get<Scene>().GetRankImg(rank, 2), {.x = 0.2, .y = 0.2});
    const int place = index + 1;
    if (place <= TOP_CROWNS) {
      cell.SetImageObj(LAYER_CROWN, Text("image/ui/player/crown_", place), {.x = 0.03});
    } else {
      cell.SetImageObj(LAYER_CROWN, "image/ui/player/crown_4", {.x = 0.03});
      cell.SetTextObj(LAYER_PLACE, place, {.color = "#995617", .align = Align::CENTER}, {.x = 0.03});
    }
    cell.SetImageObj(LAYER_NAME_FRAME, "image/ui/common/frame_size_12_9sprite", {.x = 0.4});
    cell.SetTextObj(LAYER_NAME, row.name, {.color = "#BE7D17", .align = Align::CENTER}, {.x = 0.4});
    cell.SetImageObj(LAYER_ICON, icon_, {.x = 0.65});
    cell.SetImageObj(LAYER_POINT_FRAME, "image/ui/common/frame_size_12_9sprite", {.x = 0.8});
    cell.SetTextObj(LAYER_POINT, row.point, {.color = "#BE7D17", .align = Align::CENTER}, {.x = 0.8});
  }

  // The rows are forgotten and no longer listed until the new answer puts its own on show.
  void Refresh() {
    if (Countdown().ended) {
      DisableRefresh();
      return game.Get<Ui>().Notice("活动信息", "活动已结束，请留意活动信息。");
    }
    if (!game.Get<Activity>().QueryLotteryLadder(core::LOTTERY_RANK_TYPE)) {
      return game.Get<Ui>().Notice("刷新失败", "刷新过于频繁，请稍后再试。");
    }
    Show("ImgLoading");
    rows_.reset();
    list_.Clear();
  }

  void Touch(int index) {
    if (!rows_ || index >= Count(*rows_)) return;
    const core::LotteryLadderRow& row = (*rows_)[index];
    if (row.account == core.Get<core::Me>().GetAccount()) return;
    game.Get<Ui>().OpenWindow(UI_LBSDETAILINFO, {.sAccount = row.account});
  }

  std::shared_ptr<const EventEntry> entry_;
  const RankingPage* page_ = nullptr;
  int pageNumber_ = 1;
  std::optional<std::vector<core::LotteryLadderRow>> rows_;
  std::string icon_;
  Table list_ = Bind<Table>("TbvLadderList");
  PortraitLoader portraits_{*this, game.Get<Ui>().PHOTO_SIZE_TINY, [this](const std::string& account) {
                              if (portraits_.State(account) == PORTRAIT_SUCCEEDED) list_.ReloadData();
                            }};
};

}  // namespace

void RegisterLadderView(Ui& ui) { ui.AddClass<LadderView>(UI_EVENTVIEW9); }

}  // namespace perlan::client
