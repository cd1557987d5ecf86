// The returning reward page and the full package page.
#include <cmath>

#include "client/activity/activity.h"
#include "client/activity/pages.h"
#include "client/activity/ui/screens.h"
#include "client/activity/windows.h"
#include "client/game.h"
#include "client/lottery/windows.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/ui/screen.h"
#include "client/update/update.h"
#include "core/activity/constants.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/view.h"
#include "host/app.h"

namespace perlan::client {
namespace {

// Runs two pages on which the player claims a reward: one for returning players, one for
// installing the full package. Both refuse to open unless the entry holds a page of their type,
// and both share ownership of the entry, since the hub may drop its own hold. The claim itself is
// a callback from the page. The return page changes its button after a successful claim, whereas
// the package page reads its state again through Refresh, each second while a download runs.
constexpr int REWARD_SLOTS = 5;

// View 13.
class ReturnRewardView final : public Window {
 public:
  using Window::Window;

  bool OnOpen(const EventPageArgs& args) {
    page_ = args.entry ? PageOf<ReturnRewardPage>(*args.entry, args.page) : nullptr;
    if (!page_) return false;
    // page_ is a plain pointer found through the entry, so the entry has to be held for as long as
    // the page is used.
    entry_ = args.entry;
    SetTxt("TxtTitle", entry_->sLabel);
    const std::optional<core::BackReward>& back = core.Get<core::Me>().GetActivityInfo().tbBackReward;
    // A record that already has its time was claimed earlier, and the button starts out disabled.
    if (back && back->tbTime) Claimed();
    SetTxt("TxtLeaveTime",
           Text("欢迎回到珀岚学院，距离你上次离开珀岚学院已经", back ? back->nDay : 0, "天，欢迎回归~"));
    // Without a record the list is empty and the loop shows no slot.
    const std::vector<core::BackRewardItem> items = back ? back->tbReward : std::vector<core::BackRewardItem>{};
    // Slots count from 1 and items from 0. Three items fill slots 1 to 3; of seven, the first five
    // show.
    for (int slot = 1; slot <= REWARD_SLOTS && slot <= Count(items); ++slot) {
      const core::BackRewardItem item = items[slot - 1];
      Show(Text("BtnReward", slot));
      const core::ItemSetting* setting = core.Get<core::Item>().GetItemSetting(item.item_id);
      // An item without a setting gets no icon, but its count and its click still work.
      if (setting) SetImage(Text("ImgIcon", slot), Text(setting->pic, "_size_1"));
      SetTxt(Text("TxtCount", slot), Text("×", item.item_count));
      // The item is captured by value because the list ends with this method.
      OnClick(Text("BtnReward", slot), [this, item] {
        game.Get<Ui>().OpenWindow(UI_EXHIBITION_DETAIL, {.goods = {core::GoodsKind::Item, item.item_id}});
      });
    }
    if (!page_->bHidePagger) OpenEventPager(game, entry_, args.page);
    OnClick("BtnAction", [this] {
      if (!page_->fnCallback) return;
      // The copy keeps the function alive through its own call, whatever the call does to the
      // page.
      const auto callback = page_->fnCallback;
      if (callback()) Claimed();
    });
    return true;
  }

 private:
  void Claimed() const {
    const Button button = Bind<Button>("BtnAction");
    button.SetLabel("已领取");
    button.SetEnabled(false);
  }

  std::shared_ptr<const EventEntry> entry_;
  const ReturnRewardPage* page_ = nullptr;
};

// Decides what a press does. The states that Press has no case for ignore it.
enum ButtonStatus {
  BTN_STATUS_INIT,
  BTN_STATUS_DOWNLOAD,
  BTN_STATUS_DOWNLOADING,
  BTN_STATUS_INSTALL,
  BTN_STATUS_REWARD,
  BTN_STATUS_REWARDED,
};

// View 16: its state follows the updater and the record, never the presses.
class FullPackageView final : public Window {
 public:
  using Window::Window;

  bool OnOpen(const EventPageArgs& args) {
    const FullPackagePage* page = args.entry ? PageOf<FullPackagePage>(*args.entry, args.page) : nullptr;
    if (!page) return false;
    entry_ = args.entry;
    callback_ = page->fnCallback;
    status_ = BTN_STATUS_INIT;
    SetTxt("TxtTitle", entry_->sLabel);
    OnClick("BtnAction", [this] { Press(); });
    StartRefresh();
    return true;
  }

 private:
  // The timer's function uses this window, so it must not run on after the close.
  void OnClose() override { EndTimer(timer_); }

  void StartRefresh() {
    // The old timer ends first, so repeated starts never leave two running. The first look is
    // taken at once, and a timer is set only if that look asks for another.
    EndTimer(timer_);
    if (Refresh()) timer_ = SetTimer(1, [this] { return Refresh(); });
  }

  // Whether to look again in a second.
  bool Refresh() {
    // Outside the starter edition there is nothing left to download: the page shows only whether
    // the reward was taken, and needs no timer.
    if (!game.Get<Client>().IsStarterEdition()) {
      const bool taken = core.Get<core::Me>().IsGetStarterReward();
      SetStatus(taken ? BTN_STATUS_REWARDED : BTN_STATUS_REWARD, taken ? "已领奖" : "领奖", !taken, 100, 100);
      return false;
    }
    const std::optional<UpdateStatus> wait = game.Get<Update>().GetWaitStatus();
    if (wait == STATUS_DOWNLOADED) {
      SetStatus(BTN_STATUS_INSTALL, "安装", true, 100, 100);
      return false;
    }
    // An absent status differs from both values, so it too offers the download.
    if (wait != STATUS_UPDATE_LIST && wait != STATUS_UPDATING) {
      SetStatus(BTN_STATUS_DOWNLOAD, "下载", true, 0, 100);
      return false;
    }
    // While the update list is still being fetched there is no download to measure, and the page
    // shows 0 of 100.
    const UpdateProgress progress =
        wait == STATUS_UPDATING ? game.Get<Update>().GetDownloadProgress() : UpdateProgress{0, 100};
    SetStatus(BTN_STATUS_DOWNLOADING, "下载中", false, progress.done, progress.total);
    return true;
  }

  // 12.49%, cut rather than rounded.
  void SetStatus(ButtonStatus status, std::string_view label, bool enabled, Number done, Number total) {
    status_ = status;
    const Button button = Bind<Button>("BtnAction");
    button.SetLabel(label);
    button.SetEnabled(enabled);
    // With 1 of 3 done, 3333.33 is cut to 3333 and reads 33.33%. A total of zero gives 0 instead
    // of a division, while the bar takes the uncut share.
    const Number hundredths = total > 0 ? std::floor(done * 10000 / total) : 0;
    SetTxt("TxtPrg", Text(hundredths / 100, "%"));
    Bind<Progress>("PrgDownload").SetProgress(total > 0 ? done / total : 0);
  }

  void Press() {
    switch (status_) {
      case BTN_STATUS_DOWNLOAD:
        return game.Get<Ui>().Confirm("完整包", "是否下载完整包（此处下载会产生流量，建议在wifi环境下点击下载）",
                                      {"立即下载", "下次再说"}, Keep([this] {
                                        game.Get<Update>().UpgradeByHand();
                                        // The offer to download had stopped the looking, so it has
                                        // to be started again for the progress to show.
                                        StartRefresh();
                                        game.Get<Client>().GetSystemSetting().downloading_upgrade_package = true;
                                        game.Get<Client>().SaveSystemSetting();
                                        game.Get<Activity>().SetUpgradeLoadStatus(true);
                                      }));
      case BTN_STATUS_INSTALL:
        return game.Get<Ui>().Confirm("完整包", "是否立即安装完整包，安装完成后体验更多精彩内容还可领取钻石奖励。",
                                      {"立即安装", "下次再说"}, Keep([this] {
                                        // Set and saved before the app is asked to install,
                                        // because what is only in memory would not outlast the
                                        // restart.
                                        game.Get<Client>().GetSystemSetting().RequireUpgrade = true;
                                        game.Get<Client>().SaveSystemSetting();
                                        // The restart would take the queued actions with it.
                                        game.Get<Client>().DoSync();
                                        game.host.app.RequireUpgrade();
                                      }));
      case BTN_STATUS_REWARD: {
        if (!callback_) return;
        const auto callback = callback_;
        const StarterClaim claim = callback();
        // Three outcomes: an accepted claim shows the diamonds and reads the state again, a
        // refusal that the callback has already explained stays silent, and any other refusal gets
        // the notice.
        if (claim.accepted) {
          game.Get<Ui>().OpenWindow(UI_RECVREWARD, {.tbReward = {.nMoney2 = core::STARTER_REWARD_MONEY2}});
          StartRefresh();
        } else if (!claim.told) {
          game.Get<Ui>().Notice("提示", "奖励领取失败！");
        }
        return;
      }
      default:
        return;
    }
  }

  std::shared_ptr<const EventEntry> entry_;
  std::function<StarterClaim()> callback_;
  ButtonStatus status_ = BTN_STATUS_INIT;
  TimerId timer_;
};

}  // namespace

void RegisterClaimPages(Ui& ui) {
  ui.AddClass<ReturnRewardView>(UI_EVENTVIEW13);
  ui.AddClass<FullPackageView>(UI_EVENTVIEW16);
}

}  // namespace perlan::client
