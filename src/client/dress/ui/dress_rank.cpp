// The contest's ranking: every ranked contestant, the selected one on the lit stage in the contest outfit, the own
// place, the switch to the previous contest and the rule of the weekly rewards.
#include <algorithm>

#include "client/dress/dress.h"
#include "client/dress/ui/screens.h"
#include "client/dress/windows.h"
#include "client/item/item.h"
#include "client/lbs/windows.h"
#include "client/player/player.h"
#include "client/relation/relation.h"
#include "client/scene/scene.h"
#include "client/shared/podium.h"
#include "client/shared/portrait_loader.h"
#include "client/ui/screen.h"
#include "common/time.h"
#include "core/dress/constants.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/player/player.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Shows the ranking as a table with the selected contestant on a podium. Opening or switching the
// contest asks Dress for a ranking; TakeRanking copies it into shown_ once it is there, sorts it,
// fills the table and selects the first row if none is selected. It is reached from the window's
// refresh as long as shown_ is empty, and from GetDressRank when a ranking arrives. The numbers in
// selected_ and remembered_ are rows of the sorted copy, counted from 0. The scene's characters
// are hidden on opening and shown again on closing.
constexpr int TAG_PORTRAIT = 1;
constexpr int TAG_CONNECTING = 2;
constexpr int TAG_FRAME_BG = 3;
constexpr int TAG_RING = 4;
constexpr int TAG_PHOTO_FRAME = 5;
constexpr int TAG_CROWN = 6;
constexpr int TAG_PLACE = 7;
constexpr int TAG_SEX = 8;
constexpr int TAG_NAME = 9;
constexpr int TAG_VOTES_LABEL = 10;
constexpr int TAG_VOTES = 11;

// One line for each band of places, written as the band's width asks.
std::vector<std::string> RewardText(const core::View& core) {
  std::vector<std::string> text{"学院将为搭配赛排行榜上的学员发放排行奖励。",
                                "奖励于每周日08:00（北京时间）结算，并以系统消息的形式发送给获奖的学员。",
                                "奖励说明："};
  // Despite its name this is the first place of the band at hand; the band's ladder is its last
  // place.
  int last = 1;
  // Ladders of 1, 3 and 10 would give 第1名, then with last = 2 the pair 第2、3名, then with last = 4
  // the range 第4-10名. The bands must come in rising order, as each starts right after the one
  // before.
  for (const core::DressRankReward& band : core::DRESS_LIST_RANK) {
    const core::ItemSetting* item = core.Get<core::Item>().GetItemSetting(band.reward_item.id);
    // An item without a setting leaves the line with its count but no name.
    const std::string prize = Text(band.reward_item.count, "个", item ? item->name : "");
    if (band.ladder == last) {
      text.push_back(Text("第", band.ladder, "名：", prize));
    } else if (band.ladder == last + 1) {
      text.push_back(Text("第", last, "、", band.ladder, "名：", prize));
    } else {
      text.push_back(Text("第", last, "-", band.ladder, "名：", prize));
    }
    last = band.ladder + 1;
  }
  return text;
}

class DressRank final : public Window, public DressRankApi {
 public:
  using Window::Window;

  void OnOpen() {
    shown_.reset();
    last_ = false;
    selected_.reset();
    // Kept in a member because the tips button reads it after this call has ended.
    rewardText_ = RewardText(core);
    game.Get<Scene>().HideAllNpc();
    game.Get<Dress>().QueryDressRank(false, false);
    CloseOn("BtnClose");
    OnClick("BtnLastRank", [this] { SwitchContest(); });
    OnClick("BtnTips",
            [this] { game.Get<Ui>().OpenWindow(UI_LESSONRULE, {.sTitle = "搭配赛奖励", .tbContent = rewardText_}); });
    table_.OnTouch([this](int row) { Select(row); });
    table_.OnCellButton([this](int row, int) { OnPortrait(row); });
  }

  void GetDressRank() override { TakeRanking(); }

 protected:
  // Once a ranking is on show, a refresh no longer replaces it; only GetDressRank does.
  void OnRefresh() override {
    if (!shown_) TakeRanking();
  }

  // As the vote's: the contest stage has no player figure, so the hiding's answer can't say whether to undo it.
  void OnClose() override {
    game.Get<Scene>().ShowAllNpc();
    podium_.Hide();
  }

 private:
  void TakeRanking() {
    const auto& ranking = game.Get<Dress>().GetDressRank();
    if (!ranking) return;
    Hide("ImgLoading");
    // A copy, because the sort must not reorder the list that Dress holds.
    shown_ = *ranking;
    std::stable_sort(shown_->begin(), shown_->end(), [](const DressRankEntry& a, const DressRankEntry& b) {
      // Higher scores come first. At equal scores an entry with a time goes before one without,
      // and of two times the earlier wins. Two entries without a time count as equal and keep the
      // order they came in.
      if (a.score != b.score) return a.score > b.score;
      if (!a.score_time || !b.score_time) return a.score_time.has_value() && !b.score_time;
      return Time::CompareTimeStamp(*a.score_time, *b.score_time) < 0;
    });
    table_.Fill(Count(*shown_), [this](const Cell& cell, int row) { DrawRow(cell, row); });
    SetTxt("TxtNoMsg", shown_->empty() ? "当前还没有玩家参加比赛" : "");
    if (!shown_->empty() && !selected_) Select(0);
    // The pointer leads into shown_, so its distance from the start is the row: the fifth entry
    // lies at 4 and is told as place 5.
    const DressRankEntry* own = FindBy(*shown_, &DressRankEntry::account, core.Get<core::Me>().GetAccount());
    SetTxt("TxtRankTips", own ? Text("您的排名：第", own - shown_->data() + 1, "名") : "您还没进入排行榜，加油哟！");
  }

  std::string NameOf(const DressRankEntry& entry) const {
    return game.Get<Relation>().GetFriendRemark(entry.account, entry.info.name);
  }

  void DrawRow(const Cell& cell, int row) {
    // A portrait that finishes loading reloads the table, and that can happen after SwitchContest
    // has emptied shown_.
    const DressRankEntry* entry = shown_ ? Nth(*shown_, row + 1) : nullptr;
    if (!entry) return;
    // The connecting mark, the photo frame and the place number are set only for some rows, so
    // what an earlier drawing left in the cell has to go first.
    cell.ClearObj();
    const std::optional<std::string> picture =
        entry->info.portrait ? portraits_.Get(entry->account, *entry->info.portrait) : std::nullopt;
    // Without a portrait, or while its picture is not at hand, the default picture stands in; the
    // loader's callback reloads the table later.
    cell.SetImageObj(TAG_PORTRAIT, picture.value_or("image/ui/player/base_pic_size_3"));
    // A download that failed keeps its mark: that portrait is not asked for again.
    if (const PortraitState state = portraits_.State(entry->account);
        state == PORTRAIT_DOWNLOADING || state == PORTRAIT_FAILED) {
      cell.SetImageObj(TAG_CONNECTING, "image/ui/common/network_connect_size_3");
    }
    // The frame of the selection wins over the blue one of the player's own row.
    const char* frame = selected_ == row ? "image/ui/common/frame_size_21_sl_9sprite"
                        : entry->account == core.Get<core::Me>().GetAccount() ? "image/ui/common/frame_blue_9sprite"
                                                                              : "image/ui/common/frame_size_21_9sprite";
    cell.SetImageObj(TAG_FRAME_BG, frame);
    // The ring is the row's only button object, so it is what leads to OnPortrait, while a touch
    // on the row itself selects.
    cell.SetBtnObj(TAG_RING, {Text("image/ui/player/round_rank_",
                                   core.Get<core::Player>().FameToRank(entry->info.fame).rank, "_size_3")});
    if (const auto framePic = game.Get<Player>().GetPhotoFramePic(entry->info.photo_frame, 3)) {
      cell.SetImageObj(TAG_PHOTO_FRAME, *framePic);
    }
    // Rows 0 to 2 have crowns of their own, crown_1 to crown_3. From row 3 on they share crown_4
    // and need the place written out, 4 for row 3.
    if (row < 3) {
      cell.SetImageObj(TAG_CROWN, Text("image/ui/player/crown_", row + 1));
    } else {
      cell.SetImageObj(TAG_CROWN, "image/ui/player/crown_4");
      cell.SetTextObj(TAG_PLACE, row + 1);
    }
    cell.SetImageObj(TAG_SEX, "image/ui/player/female_icon_size_2");
    cell.SetTextObj(TAG_NAME, NameOf(*entry));
    cell.SetTextObj(TAG_VOTES_LABEL, "总票数");
    cell.SetTextObj(TAG_VOTES, entry->score);
  }

  // No row at all clears the selection and takes the figure off the podium. Choosing the selected
  // row again does nothing.
  void Select(std::optional<int> row) {
    if (row == selected_) return;
    // This must change before the table is reloaded, as DrawRow picks the frame by it.
    const std::optional<int> old = std::exchange(selected_, row);
    if (old) table_.ReloadData();
    const DressRankEntry* entry = row && shown_ ? Nth(*shown_, *row + 1) : nullptr;
    if (!entry) {
      podium_.Hide();
    } else {
      table_.ReloadData();
      podium_.Show(NameOf(*entry), entry->info.vip, {core.Get<core::Me>().GetPlayerSex(), entry->wearing});
    }
  }

  void OnPortrait(int row) {
    Select(row);
    const DressRankEntry* entry = shown_ ? Nth(*shown_, row + 1) : nullptr;
    // The player's own portrait only selects her row; no details open for it.
    if (!entry || entry->account == core.Get<core::Me>().GetAccount()) return;
    remembered_ = row;
    // The podium is cleared while the details are open. Closing them selects the remembered row
    // again, and the exchange there empties remembered_, so that this happens once.
    Select(std::nullopt);
    game.Get<Ui>().OpenWindow(UI_LBSDETAILINFO,
                              {.sAccount = entry->account, .fnClose = Keep([this] {
                                                             if (remembered_)
                                                               Select(*std::exchange(remembered_, std::nullopt));
                                                           })});
  }

  void SwitchContest() {
    shown_.reset();
    last_ = !last_;
    // The label names the contest that the next press brings, not the one now asked for.
    Bind<Button>("BtnLastRank").SetLabel(last_ ? "本期排行" : "上期排行");
    game.Get<Dress>().QueryDressRank(last_, true);
  }

  Table table_ = Bind<Table>("TbvTopFameFemaleList");
  Podium podium_{*this, {.middle = "AvtLeader"}};
  PortraitLoader portraits_{*this, game.Get<Ui>().PHOTO_SIZE_TINY, [this](const std::string&) { table_.ReloadData(); }};
  // No value means that no ranking has been taken yet; an empty list means that nobody is ranked.
  std::optional<std::vector<DressRankEntry>> shown_;
  std::vector<std::string> rewardText_;
  std::optional<int> selected_;
  std::optional<int> remembered_;
  bool last_ = false;
};

}  // namespace

void RegisterDressRank(Ui& ui) { ui.AddClass<DressRank>(UI_DRESS_RANK); }

}  // namespace perlan::client
