// The leaderboards: top female fame, baby fans and level, each a list of ranked players with the selected one on the
// podium, the player's own place, and the weekly rewards of each ladder.
#include <array>
#include <map>
#include <memory>

#include "client/ladder/ladder.h"
#include "client/ladder/windows.h"
#include "client/lbs/windows.h"
#include "client/player/player.h"
#include "client/relation/relation.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/shared/podium.h"
#include "client/shared/portrait_loader.h"
#include "client/ui/screen.h"
#include "core/me/me.h"
#include "core/player/player.h"
#include "core/view.h"
#include "host/phone.h"

namespace perlan::client {
namespace {

// Ties a ladder to the names of its loading image and table in the layout, and to the heading and
// first line of its rewards window.
struct LadderPage {
  core::LadderId ladder;
  const char* loading;
  const char* list;
  const char* title;
  const char* intro;
};

// The position here is the page index shared by current_, portraits_ and the Pages control. The
// opener's argument is one higher, so 2 opens index 1, the baby fans.
constexpr std::array<LadderPage, 3> PAGES{{
    {core::LADDER_TOP_FAME_FEMALE, "ImgLoading2", "TbvTopFameFemaleList", "顶级明星奖励",
     "珀岚学院为奖励“顶级明星”上榜学员，特别发出排名奖励啦！"},
    {core::LADDER_TOP_BABYFANS, "ImgLoading3", "TbvTopBabyFansList", "人气宝贝奖励",
     "珀岚学院为奖励“人气宝贝”上榜宝宝，特别发出排名奖励啦！"},
    {core::LADDER_TOP_LEVEL, "ImgLoading1", "TbvLocalFameList", "等级排行奖励",
     "珀岚学院为奖励“等级排行”上榜学员，特别发出排名奖励啦！"},
}};

enum Tag : int {
  TAG_FRAME_BG = 1,
  TAG_PORTRAIT,
  TAG_CONNECTING,
  INDEX_BTN_FRAME,  // the rank ring over the portrait, which opens the card
  TAG_PHOTO_FRAME,
  TAG_CROWN,
  TAG_PLACE,
  TAG_SEX,
  TAG_NAME,
  TAG_SEX2,
  TAG_NAME2,
  TAG_FANS_ICON,
  TAG_FANS,
  TAG_LEVEL_ICON,
  TAG_LEVEL,
  TAG_RANK,
  TAG_PROGRESS,
};

const char* SexIcon(core::Sex sex) {
  return sex == core::PLAYER_FEMALE ? "image/ui/player/female_icon_size_2" : "image/ui/player/male_icon_size_2";
}

// One line a bracket: "第1名", "第2、3名" or "第4-10名", each with its diamonds.
template <std::size_t N>
std::map<core::LadderId, std::string> RewardTexts(const std::array<core::LadderRewardRow, N>& table) {
  std::map<core::LadderId, std::string> texts;
  // Holds for each ladder the place at which its next bracket starts, 1 at first. The rows of one
  // ladder must therefore come in rising order, though rows of different ladders may be mixed.
  std::map<core::LadderId, int> first;
  for (const core::LadderRewardRow& row : table) {
    // row.ladder is the last place of the bracket. Rows ending at 1, 3 and 10 start from 1, 2 and
    // 4, and so take the single, the pair and the range form in turn.
    int& from = first.try_emplace(row.kind, 1).first->second;
    std::string& text = texts[row.kind];
    if (row.ladder == from) {
      text += Text("第", from, "名：", row.reward_money2, "钻石\n");
    } else if (row.ladder == from + 1) {
      text += Text("第", from, "、", row.ladder, "名：", row.reward_money2, "钻石\n");
    } else {
      text += Text("第", from, "-", row.ladder, "名：", row.reward_money2, "钻石\n");
    }
    from = row.ladder + 1;
  }
  return texts;
}

// Activate makes a page current and either shows the list the screen already holds or asks Ladder
// for it. While the list is missing, OnRefresh keeps looking for the answer, and RefreshLadder
// copies it into shown_ and fills the table. From then on drawing, selection and the player's own
// place all read that copy, so row numbers stay valid even when Ladder drops its list for a new
// query.
class LeaderBoard final : public Window {
 public:
  using Window::Window;

  // Loaders and table handlers must be in place before a page is activated, since filling a table
  // draws rows that use portraits_.
  void OnOpen(const std::optional<int>& page) {
    const std::optional<core::ZoneStatus>& zone = game.Get<Player>().ServerStatus;
    rewards_ =
        zone && zone->mix_zone == 1 ? RewardTexts(core::LADDER_REWARD_MIXZONE) : RewardTexts(core::LADDER_REWARD);
    // Gives back at closing what this opening hid, also in a scene without a player figure (the contest stage).
    npcHidden_ = !game.Get<Scene>().AreAllNpcHidden();
    game.Get<Scene>().HideAllNpc();
    // Each page has its own loader, so that RefreshLadder can reset the portraits of one ladder
    // and leave the others. A finished portrait reloads its table only while that page is current.
    for (int index = 0; index < Count(PAGES); ++index) {
      portraits_.push_back(
          std::make_unique<PortraitLoader>(*this, game.Get<Ui>().PHOTO_SIZE_TINY, [this, index](auto&) {
            if (current_ == index) ListControl(index).ReloadData();
          }));
    }
    if (!game.host.phone.IsLocationEnabled()) {
      game.Get<Ui>().Notice("无法获取位置信息", game.host.phone.GetOpenLocationHintMessage());
    }
    OnClick("BtnClose", [this] { Close(); });
    OnClick("BtnTips", [this] { ShowRewards(); });
    for (int index = 0; index < Count(PAGES); ++index) {
      const Table list = Bind<Table>(PAGES[index].list);
      list.OnTouch([this, index](int row) { SelectPlayer(row, index); });
      list.OnCellButton([this, index](int row, int tag) {
        // Selecting comes first, so that OpenOtherInfo remembers the row whose button was pressed.
        // The player's own portrait selects the row but opens no card.
        SelectPlayer(row, index);
        const core::LadderEntry* entry = EntryAt(index, row);
        if (tag == INDEX_BTN_FRAME && entry && entry->account != core.Get<core::Me>().GetAccount())
          OpenOtherInfo(entry->account);
      });
    }
    pages_.OnPageActive([this](int index) { Activate(index); });
    // An argument from 1 to 3 becomes an index from 0 to 2 and is left to the page callback set
    // above; with none, or one out of range, the page the control already stands on is activated.
    if (page && *page >= 1 && *page <= Count(PAGES)) {
      pages_.SetActivePageIdx(*page - 1);
    } else {
      Activate(pages_.GetActivePageIdx());
    }
  }

 private:
  void OnClose() override {
    if (npcHidden_) game.Get<Scene>().ShowAllNpc();
    podium_.Hide();
  }

  void OnRefresh() override {
    // Ladder does not report an arrival, so this asks again at each refresh until the current page
    // has its list. Once shown_ holds one, even an empty one, the asking stops.
    if (current_ && !shown_.contains(PAGES[*current_].ladder)) RefreshLadder(*current_);
  }

  // Null means that the list has not been taken yet; an empty list means that the ladder has
  // nobody on it.
  const std::vector<core::LadderEntry>* ListOf(int page) const {
    const auto found = shown_.find(PAGES[page].ladder);
    return found == shown_.end() ? nullptr : &found->second;
  }

  // Null for a missing list and for a row outside it, so rows from touches and remembered
  // selections can be passed in unchecked.
  const core::LadderEntry* EntryAt(int page, int row) const {
    const std::vector<core::LadderEntry>* list = ListOf(page);
    return list && row >= 0 && row < Count(*list) ? &(*list)[row] : nullptr;
  }

  Table ListControl(int page) const { return Bind<Table>(PAGES[page].list); }

  void Activate(int index) {
    if (index < 0 || index >= Count(PAGES)) return;
    current_ = index;
    const LadderPage& page = PAGES[index];
    Hide(page.loading);
    // The selection is a bare row number, so it must go before the new page selects its first row.
    // With row 0 still selected from the page before, SelectPlayer(0, index) would return at once
    // and the podium would keep the old player.
    UnselectPlayer();
    if (const std::vector<core::LadderEntry>* list = ListOf(index)) {
      SetVisible("TxtNoMsg", list->empty());
      if (!list->empty()) SelectPlayer(0, index);
      return SetTips();
    }
    Hide("TxtNoMsg");
    // A refusal also covers a ladder that is already being asked for. RefreshLadder then takes the
    // list Ladder still has, or does nothing when there is none, which leaves the page to
    // OnRefresh.
    if (!game.Get<Ladder>().QueryLadder(page.ladder)) return RefreshLadder(index);
    Show(page.loading);
    const Table table = ListControl(index);
    table.Hide();
    table.Clear();
  }

  void RefreshLadder(int index) {
    const LadderPage& page = PAGES[index];
    const std::vector<core::LadderEntry>* list = game.Get<Ladder>().GetLadderInfo(page.ladder);
    if (!list) return;
    // The copy must be stored before Fill, because DrawRow finds its entries through shown_.
    shown_[page.ladder] = *list;
    portraits_[index]->Reset();
    Hide(page.loading);
    const Table table = ListControl(index);
    table.Fill(Count(*list), [this, index](const Cell& cell, int row) { DrawRow(cell, index, row); });
    table.Show();
    SetVisible("TxtNoMsg", list->empty());
    if (!list->empty()) SelectPlayer(0, index);
    SetTips();
  }

  void DrawRow(const Cell& cell, int page, int row) {
    const core::LadderEntry* entry = EntryAt(page, row);
    if (!entry) return;
    // Rows differ in the objects they carry, such as a second child's line or the connecting mark,
    // so what the last drawing left in the cell goes first.
    cell.ClearObj();
    DrawPortrait(cell, page, *entry);
    // The selection frame wins over the blue one that marks the player's own row.
    const char* frame = selected_ == row ? "image/ui/common/frame_size_21_sl_9sprite"
                        : entry->account == core.Get<core::Me>().GetAccount() ? "image/ui/common/frame_blue_9sprite"
                                                                              : "image/ui/common/frame_size_21_9sprite";
    cell.SetImageObj(TAG_FRAME_BG, frame);
    const core::Rank rank = core.Get<core::Player>().FameToRank(entry->fame);
    cell.SetBtnObj(INDEX_BTN_FRAME, {Text("image/ui/player/round_rank_", rank.rank, "_size_3")});
    if (const auto picture = game.Get<Player>().GetPhotoFramePic(entry->photo_frame, 3)) {
      cell.SetImageObj(TAG_PHOTO_FRAME, *picture);
    }
    // The first three places have crowns of their own; from the fourth on a common crown carries
    // the number, so row 3 shows 4.
    if (row < 3) {
      cell.SetImageObj(TAG_CROWN, Text("image/ui/player/crown_", row + 1));
    } else {
      cell.SetImageObj(TAG_CROWN, "image/ui/player/crown_4");
      cell.SetTextObj(TAG_PLACE, row + 1);
    }
    const core::LadderId ladder = PAGES[page].ladder;
    // Babies have neither level nor fame bar, so their row ends with the names and the fans.
    if (ladder == core::LADDER_TOP_BABYFANS) return DrawBabies(cell, *entry);
    // The fame ladder lists women only, so just the level ladder reads the sex from the entry.
    cell.SetImageObj(TAG_SEX, SexIcon(ladder == core::LADDER_TOP_LEVEL ? entry->sex : core::PLAYER_FEMALE));
    cell.SetTextObj(TAG_NAME, game.Get<Relation>().GetFriendRemark(entry->account, entry->name));
    if (ladder == core::LADDER_TOP_LEVEL) {
      cell.SetImageObj(TAG_LEVEL_ICON, "image/ui/player/level_icon");
      cell.SetTextObj(TAG_LEVEL, Text(entry->level, "级"));
      const std::optional<Number> needed = core.Get<core::Player>().GetLevelUpExp(entry->level);
      // The share of the experience needed for the next level, capped at a full bar: 150 of 200
      // gives 0.75, and 250 of 200 gives 1. A level without a requirement, or with 0, gives an
      // empty bar and avoids the division.
      const Number fraction = needed && *needed > 0 ? std::min(entry->exp, *needed) / *needed : 0;
      cell.SetProgressObj(TAG_PROGRESS, "image/ui/player/exp_prg_9sprite", fraction);
      return;
    }
    cell.SetImageObj(TAG_RANK, game.Get<Scene>().GetRankImg(rank.rank));
    const core::RankSetting* setting = core.Get<core::Player>().GetRankSetting(rank.rank);
    // A rank without a setting, or whose setting asks no fame, shows an empty bar; fame beyond the
    // setting is capped at 1.
    const Number fraction = setting && setting->fame > 0 ? std::min(rank.fame / setting->fame, Number{1}) : 0;
    cell.SetProgressObj(TAG_PROGRESS, Text("image/ui/player/rank_", rank.rank, "_prg_9sprite"), fraction);
  }

  // A download that the host could not start is asked for again at the row's next drawing.
  void DrawPortrait(const Cell& cell, int page, const core::LadderEntry& entry) {
    PortraitLoader& loader = *portraits_[page];
    if (loader.StartRefused(entry.account)) loader.Forget(entry.account);
    // An entry without a portrait skips the loader and gets the base picture, which also stands in
    // while a download runs, with the connecting mark added.
    const std::optional<std::string> picture =
        entry.portrait ? loader.Get(entry.account, *entry.portrait) : std::nullopt;
    cell.SetImageObj(TAG_PORTRAIT, picture.value_or("image/ui/player/base_pic_size_3"));
    if (loader.State(entry.account) == PORTRAIT_DOWNLOADING) {
      cell.SetImageObj(TAG_CONNECTING, "image/ui/common/network_connect_size_3");
    }
  }

  // A daughter's line comes first; with one child a single line.
  void DrawBabies(const Cell& cell, const core::LadderEntry& entry) const {
    const std::vector<core::ProfileBaby>& babies = entry.baby;
    if (babies.size() == 1) {
      cell.SetImageObj(TAG_SEX, SexIcon(babies[0].sex));
      cell.SetTextObj(TAG_NAME, babies[0].name);
    } else if (babies.size() >= 2) {
      // Only the first child's sex decides: a daughter there keeps the order, otherwise the second
      // child goes above, also with two sons.
      const bool firstFirst = babies[0].sex == core::PLAYER_FEMALE;
      const core::ProfileBaby& upper = babies[firstFirst ? 0 : 1];
      const core::ProfileBaby& lower = babies[firstFirst ? 1 : 0];
      cell.SetImageObj(TAG_SEX, SexIcon(upper.sex));
      cell.SetTextObj(TAG_NAME, upper.name);
      cell.SetImageObj(TAG_SEX2, SexIcon(lower.sex));
      cell.SetTextObj(TAG_NAME2, lower.name);
    }
    cell.SetImageObj(TAG_FANS_ICON, "image/ui/player/baby_fans_size_1");
    cell.SetTextObj(TAG_FANS, entry.total_fans);
  }

  // Does nothing for the row already selected, for a page that is not current and for a row
  // without an entry, so late or repeated touches leave the podium as it is.
  void SelectPlayer(int row, int page) {
    if (selected_ == row) return;
    if (!current_ || page != *current_) return;
    const core::LadderEntry* entry = EntryAt(page, row);
    if (!entry) return;
    // Set before the reload, since DrawRow picks the frame by selected_.
    selected_ = row;
    ListControl(page).ReloadData();

    // The children stand on the podium only for the baby ladder, and not in the starter edition.
    const bool babies = PAGES[page].ladder == core::LADDER_TOP_BABYFANS && !game.Get<Client>().IsStarterEdition();
    std::vector<PodiumFigure> children;
    if (babies) {
      for (const core::ProfileBaby& baby : entry->baby) children.push_back({baby.sex, baby.wearing});
    }
    podium_.Show(game.Get<Relation>().GetFriendRemark(entry->account, entry->name), entry->vip,
                 {core.Get<core::Me>().GetPlayerSex(), entry->wearing}, children);
  }

  void UnselectPlayer() {
    // Without a selection there is no frame to take back and no podium to hide. Otherwise
    // selected_ is emptied before the reload, so that the row is drawn with its plain frame.
    if (!selected_) return;
    selected_.reset();
    if (current_) ListControl(*current_).ReloadData();
    podium_.Hide();
  }

  void OpenOtherInfo(const std::string& account) {
    // Must be taken before UnselectPlayer empties selected_. The podium stays hidden while the
    // card is open, and closing the card selects the row again on the page that is current by
    // then.
    remembered_ = selected_;
    UnselectPlayer();
    game.Get<Ui>().OpenWindow(UI_LBSDETAILINFO, {.sAccount = account, .fnClose = Keep([this] {
                                                                        if (remembered_ && current_)
                                                                          SelectPlayer(*remembered_, *current_);
                                                                      })});
  }

  void SetTips() const {
    if (!current_) return;
    const std::string who = PAGES[*current_].ladder == core::LADDER_TOP_BABYFANS ? "您的宝宝" : "您";
    const std::vector<core::LadderEntry>* list = ListOf(*current_);
    // FindBy gives a pointer into the list, so its distance from the start plus one is the place:
    // the entry at index 4 is 第5名.
    const core::LadderEntry* own =
        list ? FindBy(*list, &core::LadderEntry::account, core.Get<core::Me>().GetAccount()) : nullptr;
    SetTxt("TxtRankTips",
           own ? Text(who, "的排名：第", own - list->data() + 1, "名") : Text(who, "还没进入排行榜，加油哟！"));
  }

  void ShowRewards() {
    if (!current_) return;
    const LadderPage& page = PAGES[*current_];
    // A ladder without reward rows has no text here, and the window then ends after the heading of
    // the rewards.
    const auto text = rewards_.find(page.ladder);
    game.Get<Ui>().OpenWindow(
        UI_LESSONRULE,
        {.sTitle = page.title,
         .tbContent = {Text(page.intro, "\n",
                            "奖励以周为结算单位，在每周一的上午8点结算，通过“系统消息”发给每位获奖学员！", "\n",
                            "奖励说明：", "\n", text == rewards_.end() ? "" : text->second)}});
  }

  Pages pages_ = Bind<Pages>("PageLeaderBoard");
  Podium podium_{*this, {.middle = "AvtLeader", .left = "AvtMother", .right = "AvtBaby"}};
  std::vector<std::unique_ptr<PortraitLoader>> portraits_;  // by page
  // Copies of the lists the screen has taken; a page without one waits for its ladder.
  std::map<core::LadderId, std::vector<core::LadderEntry>> shown_;
  std::map<core::LadderId, std::string> rewards_;
  // Empty until the first Activate, so the methods that read it check it first.
  std::optional<int> current_;
  // A row of the current page; it has no meaning on another one.
  std::optional<int> selected_;
  std::optional<int> remembered_;
  // True only if the figures were visible before this screen hid them, so that closing does not
  // reveal figures that something else had hidden.
  bool npcHidden_ = false;
};

}  // namespace

void RegisterLadderScreens(Ui& ui) { ui.AddClass<LeaderBoard>(UI_LEADERBOARD); }

}  // namespace perlan::client
