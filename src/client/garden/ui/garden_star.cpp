// The guardian stars: this week's or last week's stars by their popularity, the selected one on the stage with the
// player's friendship, its best fan or whom it guards, and the ways to give it flowers, to have it follow the player,
// to its fans and to the fans' exchange.
#include <algorithm>

#include "client/garden/garden.h"
#include "client/garden/ui/screens.h"
#include "client/garden/windows.h"
#include "client/item/windows.h"
#include "client/npc/npc_object.h"
#include "client/npc/painters.h"
#include "client/relation/relation.h"
#include "client/runtime/voice.h"
#include "client/scene/scene.h"
#include "client/ui/screen.h"
#include "common/time.h"
#include "core/activity/activity.h"
#include "core/garden/garden.h"
#include "core/item/constants.h"
#include "core/me/me.h"
#include "core/npc/npc.h"
#include "core/star/star.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Opening the window sends a query and wires the buttons, and OnRefresh then polls until the
// answer is there. UpdateStarList joins that answer with the star settings into rows_, sorts them
// and fills the table, so a row's index plus one is its place in the ranking. SelectStar records
// the choice in selected_ and draws the stage, and the follow, owner and fans buttons read
// selected_ when pressed. Moving to the fans' screen closes this window and hands over a callback
// that opens it again on the same star and week.
constexpr int TAG_BUTTON = 1;
enum Tag : int {
  TAG_BG = 10,
  TAG_PICTURE,
  TAG_FRAME,
  TAG_RING,
  TAG_RANK,
  TAG_NAME,
  TAG_FAVOR_ICON,
  TAG_FAVOR,
  TAG_TOTAL,
  TAG_CROWN,
  TAG_PLACE
};

constexpr const char* GUIDE[] = {
    "每个人都有自己心水的男神，是否想让自己的男神守护着你呢。快快给男神送花，培养友好度，让男神成为你专属的守护天使。",
    ("向明星赠送花朵（在花房中收获），可以获得与该明星的友好度和名望奖励，不同的花朵获得的名望和友好度均不同。明星的总"
     "人"
     "气为送花给该明星的所有玩家的友好度的总和。"),
    "每周总人气排名前5的明星，会给支持他的粉丝发礼物哦，根据排名不同奖励也会不同。",
    ("另外在总人气前五名的明星中，友好度排名第一的玩家，在下一周的时间里，这位明星便是你的守护天使。点击守护图标，就可"
     "让"
     "明星伴你身旁。"),
    "※把花送给自己的老公，会有额外的友好度加成哦~",
    "友好度排行榜每周日重置。",
};

// More popularity first; between equal totals the earlier when both have a time, else the settings' order. Rows
// with a time come before those without among equal totals, which keeps the order strict and weak.
bool Before(const GardenStarInfo& a, const GardenStarInfo& b) {
  if (a.nTotalPoint != b.nTotalPoint) return a.nTotalPoint > b.nTotalPoint;
  // With totals 50, 50 and 80 and a time on just the second 50, the order is 80, the timed 50, the
  // untimed 50.
  if (a.tbTime.has_value() != b.tbTime.has_value()) return a.tbTime.has_value();
  if (a.tbTime && *a.tbTime != *b.tbTime) return Time::CompareTimeStamp(*a.tbTime, *b.tbTime) < 0;
  return a.nIndex < b.nIndex;
}

class GardenStar final : public Window, public GardenStarApi {
 public:
  using Window::Window;

  void OnOpen(const GardenStarArgs& args) {
    args_ = args;
    lastWeek_ = args.bLastWeek.value_or(false);
    firstStar_ = args.nStarId;
    // Gives back at closing what this opening hid, also in a scene without a player figure (the contest stage).
    npcHidden_ = !game.Get<Scene>().AreAllNpcHidden();
    game.Get<Scene>().HideAllNpc();
    SetTxt("TxtTitle", lastWeek_ ? "上周守护天使排行榜" : "守护天使");
    // Last week's list is for looking: the guide, exchange, owner and rank buttons go away, while
    // the row buttons stay and lead to the fans.
    for (const char* button : {"BtnGuide", "BtnItemExchange", "BtnOwner", "BtnOwnerTips", "BtnRank"}) {
      SetVisible(button, !lastWeek_);
    }
    Show("ImgLoading");
    game.Get<Garden>().QueryGardenStar(std::nullopt, lastWeek_);
    OnClick("BtnClose", [this] {
      // Copied to a local first, so the callback can run after Close() without reading args_ of a
      // closed window.
      const Callback back = args_.fnCallback;
      Close();
      game.Get<Garden>().CallStarFollow();
      if (back) back();
    });
    OnClick("BtnRank", [this] { OpenRank(selected_); });
    OnClick("BtnGuide", [this] {
      std::string text;
      for (int line = 0; line < Count(GUIDE); ++line) text += Text(GUIDE[line], line + 1 < Count(GUIDE) ? "\n" : "");
      game.Get<Ui>().OpenWindow(UI_LESSONRULE, {.sTitle = "守护天使", .tbContent = {text}});
    });
    OnClick("BtnOwnerTips", [this] { OwnerTips(); });
    OnClick("BtnItemExchange", [this] { game.Get<Ui>().OpenWindow(UI_GARDEN_EXCHANGE); });
    OnClick("BtnOwner", [this] { Follow(); });
    list_.OnTouch([this](int row) {
      if (row >= 0 && row < Count(rows_)) SelectStar(rows_[row].nStarId);
    });
    list_.OnCellButton([this](int row, int) { PressRow(row); });
  }

  void RefreshStarList() override {
    Show("ImgLoading");
    game.Get<Garden>().QueryGardenStar(std::nullopt, false);
    // built_ is already set after the first build, so without this flag OnRefresh would not build
    // again. It stays set until UpdateStarList finds an answer.
    refresh_ = true;
  }

 private:
  void OnClose() override {
    painter_.Hide();
    if (npcHidden_) game.Get<Scene>().ShowAllNpc();
  }

  void OnRefresh() override {
    const std::optional<int> follow = core.Get<core::Garden>().GetFollowStar(game.Now());
    // selected_ is tested first because two empty optionals compare equal: with no star selected
    // and none followed, the button would otherwise show the unfollow look.
    const bool unfollow = selected_ && follow == selected_;
    // The images are set when the look changes, not at each refresh. lookSet_ forces the first
    // pass, where unfollowLook_ is still just its initial false.
    if (unfollow != unfollowLook_ || !lookSet_) {
      lookSet_ = true;
      unfollowLook_ = unfollow;
      const ButtonImages looks =
          unfollow ? ButtonImages{"image/ui/garden/icon_star_unfollow", "image/ui/garden/icon_star_unfollow_hl",
                                  "image/ui/garden/icon_star_unfollow_hl"}
                   : ButtonImages{"image/ui/garden/icon_star_follow", "image/ui/garden/icon_star_follow_hl",
                                  "image/ui/garden/icon_star_follow_hl"};
      Bind<Button>("BtnOwner").SetImages(looks);
    }
    if (!built_ || refresh_) UpdateStarList();
  }

  void UpdateStarList() {
    const std::vector<core::GardenStarEntry>* answer = game.Get<Garden>().GetGardenStar(lastWeek_);
    // No answer yet: built_ and refresh_ stay as they are, so the next refresh tries again and the
    // loading picture remains.
    if (!answer) return;
    Hide("ImgLoading");
    const TimeStamp now = game.Now();
    std::vector<GardenStarInfo> rows;
    for (const auto& [id, setting] : core.Get<core::Garden>().GetGardenStarSetting()) {
      if (setting.event && !core.Get<core::Activity>().IsShowEventStar(now, id)) continue;
      // The index counts the rows kept so far, not all settings, so a skipped event star leaves no
      // gap. Before uses it as the last tie-break, and being unique it settles equal totals and
      // times.
      rows.push_back(InfoOf(setting, *answer, Count(rows) + 1));
    }
    std::stable_sort(rows.begin(), rows.end(), Before);
    rows_ = std::move(rows);
    // An event star's days may begin or end while the screen is open: the table takes the new count then.
    if (!built_ || Count(rows_) != shownRows_) {
      list_.Fill(Count(rows_), [this](const Cell& cell, int row) { DrawRow(cell, row); });
    } else {
      list_.ReloadData();
    }
    shownRows_ = Count(rows_);
    built_ = true;
    refresh_ = false;
    // SelectStar does nothing for the star already in selected_, so the selection is emptied
    // first. That makes the stage texts take the new answer's numbers. If the former star has left
    // the list, the first row is selected instead.
    const std::optional<int> again = selected_;
    selected_.reset();
    if (again && GetStar(*again)) {
      SelectStar(*again);
    } else if (!rows_.empty()) {
      SelectStar(rows_.front().nStarId);
    }
    // A star to select that isn't listed yet waits for a build that lists it.
    if (const auto place = firstStar_ ? GetStar(*firstStar_) : std::nullopt) {
      // GetStar counts places from 1 and the table counts rows from 0: third place scrolls to row
      // 2. The exchange below empties firstStar_, so a later rebuild doesn't pull the player back
      // to this star.
      list_.ScrollTo(place->second - 1);
      SelectStar(*std::exchange(firstStar_, std::nullopt));
    }
  }

  GardenStarInfo InfoOf(const core::GardenStarSetting& setting, const std::vector<core::GardenStarEntry>& answer,
                        int index) const {
    // Three sources are laid over the defaults: the star's own settings, its figure's settings and
    // the server's entry. A source without this star leaves its fields at their defaults, so a
    // star the answer doesn't mention is still listed.
    GardenStarInfo info{.nStarId = setting.star_id, .nIndex = index, .bEvent = setting.event};
    if (const core::StarSetting* star = core.Get<core::Star>().GetStarSetting(setting.star_id)) {
      info.nNpcId = star->npcid;
      info.sDesc = star->desc.value_or("");
      info.sPicture = setting.picture.value_or(star->pic);
      info.tbVoice = star->voice_list;
      if (const core::NpcSetting* npc = core.Get<core::Npc>().GetNpcSetting(star->npcid)) {
        info.sName = npc->name;
        info.nRank = npc->rank.value_or(1);
      }
    }
    if (const core::GardenStarEntry* entry = FindBy(answer, &core::GardenStarEntry::star_id, setting.star_id)) {
      info.nMyPoint = entry->my_point;
      info.nTotalPoint = entry->total_point;
      info.nTopAccount = entry->top_account;
      info.nTopPoint = entry->top_point.value_or(0);
      info.sTopName = entry->top_name.value_or("");
      info.sOwnerAccount = entry->owner_account;
      info.sOwnerName = entry->owner_name.value_or("");
      info.tbTime = entry->time;
    }
    return info;
  }

  // The row and its place from 1.
  std::optional<std::pair<const GardenStarInfo*, int>> GetStar(int starId) const {
    // The pointer leads into rows_ and is good until UpdateStarList replaces that vector. Don't
    // store it; PressRow and OpenRank copy the row they go on to use.
    for (int index = 0; index < Count(rows_); ++index) {
      if (rows_[index].nStarId == starId) return std::pair{&rows_[index], index + 1};
    }
    return std::nullopt;
  }

  bool MayGiveTo(const GardenStarInfo& star) const {
    // Ordinary stars take flowers at any time. An event star may be listed while it takes none,
    // since being shown and being given to are separate checks.
    return !star.bEvent || core.Get<core::Activity>().CanSendFlowerToEventStar(game.Now(), star.nStarId);
  }

  void DrawRow(const Cell& cell, int index) const {
    if (index < 0 || index >= Count(rows_)) return;
    const GardenStarInfo& star = rows_[index];
    // Without this a cell drawn before could keep an object this pass doesn't set, such as the
    // place number, which the first three rows lack.
    cell.ClearObj();
    cell.SetImageObj(TAG_BG, "image/ui/common/frame_size_4_bg_9sprite");
    cell.SetImageObj(TAG_PICTURE, star.sPicture, {.x = 0.15});
    cell.SetImageObj(TAG_FRAME, selected_ == star.nStarId ? "image/ui/common/frame_size_4_sl_9sprite"
                                                          : "image/ui/common/frame_size_4_9sprite");
    cell.SetImageObj(TAG_RING, Text("image/ui/player/round_rank_", star.nRank, "_size_1"), {.x = 0.15});
    cell.SetImageObj(TAG_RANK, game.Get<Scene>().GetRankImg(star.nRank), {.x = 0.3});
    cell.SetTextObj(TAG_NAME, star.sName, {}, {.x = 0.45, .y = 0.3});
    cell.SetImageObj(TAG_FAVOR_ICON, "image/ui/garden/garden_favor_icon_1", {.x = 0.4, .y = 0.7});
    cell.SetTextObj(TAG_FAVOR, star.nMyPoint, {}, {.x = 0.45, .y = 0.7});
    cell.SetTextObj(TAG_TOTAL, Text("总人气：", star.nTotalPoint), {}, {.x = 0.65, .y = 0.7});
    // This changes the picture alone. The button still reports presses, and PressRow repeats the
    // check before it opens the flower picker.
    const bool disabled = !lastWeek_ && !MayGiveTo(star);
    cell.SetBtnObj(TAG_BUTTON, {.normal = disabled ? "image/ui/garden/btn_flower_dis" : "image/ui/garden/btn_flower"},
                   lastWeek_ ? "详情" : "送花", {}, {.x = 0.88});
    // Index 0 gives place 1 and crown_1; index 3 gives place 4, which takes the shared crown_4
    // with the number 4 drawn over it.
    const int place = index + 1;
    if (place <= 3) {
      cell.SetImageObj(TAG_CROWN, Text("image/ui/player/crown_", place), {.x = 0.03});
    } else {
      cell.SetImageObj(TAG_CROWN, "image/ui/player/crown_4", {.x = 0.03});
      cell.SetTextObj(TAG_PLACE, place, {}, {.x = 0.03});
    }
  }

  void PressRow(int index) {
    if (index < 0 || index >= Count(rows_)) return;
    const GardenStarInfo star = rows_[index];
    // Selecting comes before the branches, so a press on an event star that takes no flowers still
    // brings it to the stage.
    SelectStar(star.nStarId);
    if (lastWeek_) return OpenRank(star.nStarId);
    if (!MayGiveTo(star)) return;
    game.Get<Ui>().OpenWindow(UI_ITEM, {.pick = PickFlower{.nStarId = star.nStarId, .nMyPoint = star.nMyPoint}});
  }

  void OpenRank(std::optional<int> starId) {
    const auto star = starId ? GetStar(*starId) : std::nullopt;
    if (!star) return;
    const GardenStarInfo info = *star->first;
    // The callback runs after this window has closed, so it captures the Game and copies of the
    // arguments, not this. The arguments carry the original fnCallback along, which keeps the way
    // back intact through the detour.
    Game& owner = game;
    const GardenStarArgs again{.bLastWeek = lastWeek_, .nStarId = info.nStarId, .fnCallback = args_.fnCallback};
    // Closing must come before opening. The fans' window also records whether the figures are
    // hidden when it opens, and if this one closed later, its OnClose would show them beneath the
    // new window.
    Close();
    game.Get<Ui>().OpenWindow(UI_GARDEN_STAR_RANK,
                              {.tbStar = info, .bLastWeek = lastWeek_, .fnCallback = [&owner, again] {
                                 owner.Get<Ui>().OpenWindow(UI_GARDEN_STAR, again);
                               }});
  }

  void SelectStar(int starId) {
    const auto found = GetStar(starId);
    // A repeated touch on the selected star ends here, so it neither redraws the stage nor plays
    // the voice again. An unlisted star leaves the present selection alone.
    if (selected_ == starId || !found) return;
    selected_ = starId;
    // The selection frame is drawn by DrawRow from selected_, so the table is redrawn after
    // selected_ changes.
    list_.ReloadData();
    const GardenStarInfo& star = *found->first;
    Show("ImgLight", "ImgNameBase", "TxtName", "ImgDesc", "TxtDesc", "ImgStep");
    SetTxt("TxtName", star.sName);
    SetTxt("TxtDesc", star.sDesc);
    if (!star.nTopAccount) {
      SetTxt("TxtRankTips", "该明星暂时未收到花朵！");
    } else if (!lastWeek_) {
      SetTxt("TxtRankTips", Text("当前最佳粉丝：", star.sTopName, "(友好度 ", star.nTopPoint, ")"));
    } else {
      // Last week's text names a guarded player just for places up to GARDEN_STAR_OWNER_MAX. Stars
      // further down get a blank, which overwrites the text of the star selected before.
      SetTxt("TxtRankTips", found->second <= core::GARDEN_STAR_OWNER_MAX
                                ? Text("守护天使归属：", star.sTopName, "(", star.nTopPoint, ")")
                                : std::string(" "));
    }
    Show("AvtStar");
    // A figure with ready pictures is shown as a still; any other is painted from its sex and
    // clothes.
    if (const std::shared_ptr<NpcObject> npc = game.Get<Scene>().GetNpc(star.nNpcId); npc && npc->tbPictures) {
      painter_.Hide();
      painter_.ShowStaticNpc(*npc->tbPictures);
    } else if (npc) {
      painter_.Show(npc->nSex, npc->tbWearing, Shadow::None);
    }
    // The draw counts from 1, so with three clips the results 1 to 3 become the indexes 0 to 2.
    // The test for an empty list keeps the index valid.
    if (!star.tbVoice.empty()) game.Get<Voice>().Play(star.tbVoice[game.random.Random(Count(star.tbVoice)) - 1]);
  }

  void OwnerTips() const {
    const auto star = selected_ ? GetStar(*selected_) : std::nullopt;
    if (!star) return;
    const GardenStarInfo& info = *star->first;
    if (info.sOwnerName.empty()) return game.Get<Ui>().Notice("守护天使", Text(info.sName, "暂时还未守护任何人!"));
    game.Get<Ui>().Notice(
        "守护天使",
        Text(info.sName, "是", game.Get<Relation>().GetFriendRemark(info.sOwnerAccount.value_or(""), info.sOwnerName),
             "的守护天使!"));
  }

  void Follow() {
    const auto star = selected_ ? GetStar(*selected_) : std::nullopt;
    if (!star) return;
    const GardenStarInfo& info = *star->first;
    // The followed star is checked before ownership, so a second press ends the following whoever
    // the owner is by then. Otherwise the star follows its recorded owner, and anyone else gets
    // the notice.
    if (core.Get<core::Garden>().GetFollowStar(game.Now()) == info.nStarId) return game.Get<Garden>().StarUnfollow();
    if (info.sOwnerAccount == core.Get<core::Me>().GetAccount()) return game.Get<Garden>().StarFollow(info.nStarId);
    game.Get<Ui>().Notice("守护信息", Text(info.sName, "暂时无法守护您，想要", info.sName,
                                           "成为你的守护天使，就快努力增加与他的友好值吧"));
  }

  Table list_ = Bind<Table>("TbvStarList");
  UiPaintNpc painter_{game, Bind<AvatarView>("AvtStar")};
  GardenStarArgs args_;
  bool lastWeek_ = false;
  // The star asked for at opening, kept until a build lists it and then emptied.
  std::optional<int> firstStar_;
  std::vector<GardenStarInfo> rows_;
  // The row count the table was last filled with. A different count needs Fill, while an equal one
  // can be redrawn with ReloadData.
  int shownRows_ = 0;
  std::optional<int> selected_;
  bool built_ = false;
  bool refresh_ = true;
  bool npcHidden_ = false;
  bool unfollowLook_ = false;
  bool lookSet_ = false;
};

}  // namespace

void RegisterGardenStar(Ui& ui) { ui.AddClass<GardenStar>(UI_GARDEN_STAR); }

}  // namespace perlan::client
