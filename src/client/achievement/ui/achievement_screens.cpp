// The achievement screen with its two pages, and the banner that slides in when a level is reached.
#include <algorithm>

#include "client/achievement/achievement.h"
#include "client/achievement/ui/screens.h"
#include "client/guide/guide.h"
#include "client/main_screen/windows.h"
#include "client/reward/windows.h"
#include "client/shop/windows.h"
#include "client/ui/screen.h"
#include "core/achievement/achievement.h"
#include "core/avatar/avatar.h"
#include "core/chat_pop/chat_pop.h"
#include "core/me/me.h"
#include "core/player/player.h"
#include "core/view.h"

namespace perlan::client {
namespace {

constexpr int CLAIM_TAG = 10;
constexpr int GUIDE_SHOP_STEP = 13;
constexpr Number SLIDE_SECONDS = 0.5;
constexpr Number SHOW_SECONDS = 3;

// The reward's icons and amounts take two tags for each kind, after the claim button's.
enum CellTag {
  TAG_ICON = 1,
  TAG_NAME,
  TAG_DESC,
  TAG_STAMP,
  TAG_BAR,
  TAG_PROGRESS,
  TAG_REWARD,
  // CLAIM_TAG is 10, so this is 11, and DrawReward gives slot n the tags 11 + 2n for the icon and
  // 12 + 2n for the amount, up to 15 and 16 for the third. New tags have to keep clear of these.
  TAG_REWARD_ICON = CLAIM_TAG + 1
};

bool IsLifeClass(core::AchieveClass achieveClass) {
  const auto life = Achievement::GetAchieveClass(ACHIEVE_PAGE_LIFE);
  return std::ranges::find(life, achieveClass) != life.end();
}

class AchievementScreen final : public Window {
 public:
  using Window::Window;

  // keep_ and the handlers are set before SetActivePageIdx at the end, since the page handler
  // leads to RefreshList, which scrolls to keep_.
  void OnOpen(const AchievementArgs& args) {
    keep_ = args.nAchieveId;
    CloseOn("BtnClose");
    pages_.OnPageActive(
        [this](int page) { Activate(page == ACHIEVE_PAGE_LIFE ? ACHIEVE_PAGE_LIFE : ACHIEVE_PAGE_NORMAL); });
    for (Table* table : {&normal_, &life_}) {
      table->OnCellButton([this](int index, int tag) {
        if (tag == CLAIM_TAG) Claim(index);
      });
    }
    AchievePage page = ACHIEVE_PAGE_NORMAL;
    // A page that was asked for wins. Otherwise the life page opens only if it has something to
    // claim and the normal page has not; with both or neither claimable, the normal page stays.
    if (args.nPageNo) {
      page = *args.nPageNo;
    } else if (!game.Get<Achievement>().HasClaimable(ACHIEVE_PAGE_NORMAL) &&
               game.Get<Achievement>().HasClaimable(ACHIEVE_PAGE_LIFE)) {
      page = ACHIEVE_PAGE_LIFE;
    }
    pages_.SetActivePageIdx(page);
  }

 private:
  void Activate(AchievePage page) {
    page_ = page;
    RefreshList();
  }

  const Table& Selected() const { return page_ == ACHIEVE_PAGE_LIFE ? life_ : normal_; }

  // entries_ must be replaced before Fill, because the draw callback finds its entry by cell index
  // in entries_. keep_ is not cleared, so a refresh after a claim scrolls to that achievement
  // again while the page lists it; an id that is not on this page causes no scrolling.
  void RefreshList() {
    entries_ = game.Get<Achievement>().GetAchieveList(page_);
    Selected().Fill(Count(entries_), [this](const Cell& cell, int index) { Draw(cell, entries_[index]); });
    const auto kept = std::ranges::find(entries_, keep_, &AchievementListEntry::nId);
    if (keep_ && kept != entries_.end()) Selected().ScrollTo(static_cast<int>(kept - entries_.begin()));
  }

  void Claim(int index) {
    if (index < 0 || index >= Count(entries_)) return;
    const AchievementListEntry entry = entries_[index];
    if (!game.Get<Achievement>().AchieveUp(entry.nId)) return;
    game.Get<Achievement>().CanGetAchieveReward(true);
    const core::AchievementLevel& row = *entry.row;
    RewardRecord reward;
    // A costume stands alone: when a row has one, its fame, money and other rewards are left out
    // of the window, just as DrawReward shows only the costume in the list.
    if (row.costumeid) {
      reward.nCostumeId = row.costumeid;
    } else {
      reward = {.nFame = row.fame,
                .nMoney1 = row.reward_money1,
                .nMoney2 = row.reward_money2,
                .nEnergy = row.reward_energy,
                .nPhotoFrame = row.reward_photo_frame,
                .nChatPop = row.reward_chat_pop};
    }
    game.Get<Ui>().OpenWindow(UI_RECVREWARD, {.tbReward = std::move(reward)});
    RefreshList();
  }

  void Draw(const Cell& cell, const AchievementListEntry& entry) const {
    const core::AchievementLevel& row = *entry.row;
    cell.SetImageObj(TAG_ICON, row.pic);
    cell.SetTextObj(TAG_NAME, row.name);
    cell.SetTextObj(TAG_DESC, row.desc);
    if (entry.bDone) return cell.SetImageObj(TAG_STAMP, "image/ui/achievement/achievement_reach");
    if (entry.IsClaimable()) {
      cell.SetBtnObj(CLAIM_TAG, WithHighlight("image/ui/common/btn_size_2"), "领取");
    } else {
      DrawProgress(cell, entry);
    }
    DrawReward(cell, row);
  }

  // Draw calls this only for entries neither done nor claimable. For ACHIEVE_STARFAVOR both
  // numbers are shown one lower, so 3 of 6 reads 2/5, and a point of 0 stays 0 instead of going
  // negative. ACHIEVE_RANK shows no partial progress and reads 0/1.
  static void DrawProgress(const Cell& cell, const AchievementListEntry& entry) {
    Number point = entry.nPoint;
    Number target = entry.nMaxPoint;
    if (entry.row->achieveClass == core::ACHIEVE_STARFAVOR) {
      if (point > 0) --point;
      --target;
    } else if (entry.row->achieveClass == core::ACHIEVE_RANK) {
      point = 0;
      target = 1;
    }
    cell.SetProgressObj(TAG_BAR, "image/ui/common/prg_orange_size_1_9sprite", target > 0 ? point / target : 0);
    cell.SetTextObj(TAG_PROGRESS, Text(point, "/", target));
  }

  // The first kind found wins, in the order costume, chat pop, photo frame, amounts, so a row with
  // a chat pop and money shows only the name of the chat pop. An id without a setting gives an
  // empty name.
  void DrawReward(const Cell& cell, const core::AchievementLevel& row) const {
    if (row.costumeid) {
      const core::CostumeSetting* costume = core.Get<core::Avatar>().GetCostumeSetting(*row.costumeid);
      cell.SetImageObj(TAG_REWARD_ICON, "image/ui/common/reward_avatar_icon_size_1");
      return cell.SetTextObj(TAG_REWARD, costume ? costume->name : "");
    }
    if (row.reward_chat_pop) {
      const core::ChatPopSetting* pop = core.Get<core::ChatPop>().GetChatPopSetting(*row.reward_chat_pop);
      return cell.SetTextObj(TAG_REWARD, pop ? pop->name : "");
    }
    if (row.reward_photo_frame) {
      const core::PhotoFrameSetting* frame =
          Find(core.Get<core::Player>().GetPhotoFrameSetting(), *row.reward_photo_frame);
      return cell.SetTextObj(TAG_REWARD, frame ? frame->name : "");
    }
    const std::array<std::pair<std::string_view, Number>, 3> amounts{
        {{"image/ui/player/money2_size_2", row.reward_money2},
         {"image/ui/player/energy_size_2", row.reward_energy},
         {"image/ui/player/money1_size_2", row.reward_money1}}};
    const int shown =
        static_cast<int>(std::ranges::count_if(amounts, [](const auto& amount) { return amount.second > 0; }));
    int slot = 0;
    for (const auto& [icon, amount] : amounts) {
      if (amount <= 0) continue;
      // Centres each amount in an equal share of the width: two sit at 0.25 and 0.75, a single one
      // at 0.5. If no amount is above 0 this line is not reached, so shown is not 0 here.
      const Number x = (slot + 0.5) / shown;
      cell.SetImageObj(TAG_REWARD_ICON + 2 * slot, icon, {.x = x});
      cell.SetTextObj(TAG_REWARD_ICON + 2 * slot + 1, amount, {}, {.x = x});
      ++slot;
    }
  }

  Pages pages_ = Bind<Pages>("PageActivity");
  Table normal_ = Bind<Table>("TbvAchieveList");
  Table life_ = Bind<Table>("TbvLifeAchieveList");
  AchievePage page_ = ACHIEVE_PAGE_NORMAL;
  std::optional<int> keep_;
  Achievement::Entries entries_;
};

class AchieveNotify final : public Window {
 public:
  using Window::Window;

  bool OnOpen(const core::AchievementRecord& record) {
    record_ = record;
    const core::AchievementLevel* row = core.Get<core::Achievement>().GetAchievementSetting(record.nId, record.nLevel);
    if (!row) return false;
    if (game.Get<Guide>().IsFemaleAt(GUIDE_SHOP_STEP)) game.Get<Ui>().OpenWindow(UI_RIGHTMENU);
    page_ = IsLifeClass(row->achieveClass) ? ACHIEVE_PAGE_LIFE : ACHIEVE_PAGE_NORMAL;
    SetImage("ImgAchieve", row->pic);
    if (record.nPoint >= record.nMaxPoint) {
      Show("BtnAchieve");
      SetTxt("TxtNotify", Text(row->name, " 完成"));
    } else {
      SetTxt("TxtNotify", row->name);
      Show("ImgPrgBg", "PrgAchieve", "TxtPrg");
      // Points are short of the maximum here, and the test keeps a maximum of 0 out of the
      // division. The text is rounded down, so 199 of 200 reads 99% and not 100%.
      const Number fraction = record.nMaxPoint > 0 ? record.nPoint / record.nMaxPoint : 0;
      Bind<Progress>("PrgAchieve").SetProgress(fraction);
      SetTxt("TxtPrg", Text(FloorToInt(fraction * 100), "%"));
    }
    OnClick("BtnBackground", [this] { OpenScreen(); });
    OnClick("BtnAchieve", [this] { OpenScreen(); });
    if (const auto menu = game.Get<Ui>().FindOpenWindow(UI_RIGHTMENU)) menu->SetBeeMenuStatus(false);
    // Half a second in, three seconds at rest, half a second out, then Close. The timer starts
    // only when the slide in has ended, so timer_ holds its default value until then.
    banner_.MoveTo({1.0, 0.0}, SLIDE_SECONDS, [this] {
      timer_ = SetTimer(SHOW_SECONDS, [this] { banner_.MoveTo({1.415625, 0.0}, SLIDE_SECONDS, [this] { Close(); }); });
    });
    return true;
  }

 private:
  // A click can close the window early through OpenScreen, so the timer is ended first: its
  // callback uses this window. The rest undoes OnOpen: the bee menu comes back on, and at the
  // guide's shop step the right menu is closed if the shop is in view.
  void OnClose() override {
    EndTimer(timer_);
    game.Get<Achievement>().CloseShow();
    if (game.Get<Guide>().IsFemaleAt(GUIDE_SHOP_STEP) && game.Get<Ui>().WindowVisible(UI_SHOP))
      game.Get<Ui>().CloseWindow(UI_RIGHTMENU);
    if (const auto menu = game.Get<Ui>().FindOpenWindow(UI_RIGHTMENU)) menu->SetBeeMenuStatus(true);
  }

  // page_ is passed along, so the screen does not choose a page by itself, and the id makes it
  // scroll to the achievement just announced.
  void OpenScreen() {
    game.Get<Ui>().OpenWindow(UI_ACHIEVEMENT, {.nPageNo = page_, .nAchieveId = record_.nId});
    Close();
  }

  Button banner_ = Bind<Button>("BtnBackground");
  core::AchievementRecord record_;
  AchievePage page_ = ACHIEVE_PAGE_NORMAL;
  TimerId timer_;
};

}  // namespace

void RegisterAchievementScreens(Ui& ui) {
  ui.AddClass<AchievementScreen>(UI_ACHIEVEMENT);
  ui.AddClass<AchieveNotify>(UI_ACHIEVENOTIFY);
}

}  // namespace perlan::client
