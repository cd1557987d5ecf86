// The three star advisers with the academy's favour and bonus, who holds the selected one and until when, and the
// favour item dialog by which a member raises or lowers favour.
#include <algorithm>

#include "client/channel/channel.h"
#include "client/guild/guild.h"
#include "client/guild/ui/screens.h"
#include "client/guild/windows.h"
#include "client/npc/npc_object.h"
#include "client/npc/painters.h"
#include "client/scene/scene.h"
#include "client/shared/goods_view.h"
#include "client/shared/input_box.h"
#include "client/ui/screen.h"
#include "client/ui/windows.h"
#include "common/time.h"
#include "core/guild/guild.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/npc/npc.h"
#include "core/view.h"
#include "host/clock.h"

namespace perlan::client {
namespace {

constexpr int STARS = 3;
// After the first query for a holding whose refresh time has passed, the next waits this long.
constexpr Number STALE_HOLDER_BACKOFF = 60;
// DrawRow fills a cell's parts by these numbers, and the cell button callback gets one back, which
// is how it tells lowering from raising.
constexpr int TAG_PORTRAIT = 1, TAG_FRAME = 2, TAG_SEX = 3, TAG_NAME = 4, TAG_FAVOR = 5, TAG_LOWER = 6, TAG_RAISE = 7,
              TAG_BONUS = 8;
constexpr char INFO_TITLE[] = "提示";

// A copy of one cached entry, so the rows keep their order and values until UpdateList builds them
// again.
struct StarRow {
  core::AdviserType type = core::ADVISER_REWARD_ESTIMATE;
  core::AdviserFavorEntry entry;
};

// An empty reward means that the academy has no bonus from this star, which is not the same as a
// bonus of zero.
std::string BonusText(const core::AdviserStar& star, const std::optional<Number>& reward) {
  if (!reward) return "暂未享受顾问收益加成";
  return Text(star.reward_name, "+", RatePercent(*reward), "%");
}

const std::vector<std::string> RULES = {
    "1.学院与星顾问友好度最高的学院可以获得该星顾问的帮助，不同的星顾问提供不同的效果，可同时享受多个星顾问的加成。\n",
    "2.星顾问的归属每2小时刷新一次。\n",
    "3.每位学员都可以向星顾问赠送“亲密券”等道具来提升友好度。\n",
    "4.道具可以在学院商店购买，不同道具提升或降低的友好度不同。\n",
    "5.星顾问友好度每周一早上8点清零。\n",
    "6.加入学院的第二天起才能参与星顾问并享受加成。\n",
    "7.友好度达到15000即可获得基础加成，排名越高加成越多（见上期排行榜），排行榜加成按上期排名发放。\n"};

// Loading runs in two steps: ReloadDate only marks the list as stale, and OnRefresh calls
// UpdateList until the favour cache is there. UpdateList sorts the rows and picks one through
// SelectStar, which fills the detail pane and starts the countdown; when that runs out,
// RefreshTime queries again and the circle starts over.
class GuildAdviser final : public Window, public GuildAdviserApi {
 public:
  using Window::Window;

  void OnOpen(std::optional<core::AdviserType> type) {
    lastType_ = type;
    // Gives back at closing what this opening hid, also in a scene without a player figure (the contest stage).
    npcHidden_ = !game.Get<Scene>().AreAllNpcHidden();
    game.Get<Scene>().HideAllNpc();
    ReloadDate();
    game.Get<Guild>().QueryAdviserFavor();
    // Both buttons wait for the list, since they work on the selected star; UpdateList enables
    // them again.
    Bind<Button>("BtnRank").SetEnabled(false);
    Bind<Button>("BtnRecord").SetEnabled(false);
    SetVisible("ImgRecordNotify", game.Get<Guild>().CheckAttackedIsNew());
    // The table counts its rows from 0 and selected_ from 1, so touching row 0 selects position 1.
    list_.OnTouch([this](int index) { SelectStar(index + 1); });
    // The lowering, like the ladder and the records, opens over this screen, which each of them opens again as it
    // closes.
    list_.OnCellButton([this](int index, int tag) {
      SelectStar(index + 1);
      // SelectStar ignores a position outside the list, but the lines below index stars_ directly
      // and need their own check.
      if (index >= Count(stars_)) return;
      if (tag == TAG_LOWER) {
        game.Get<Ui>().OpenWindow(UI_GUILD_ADVISER_BAD, stars_[index].type);
      } else if (tag == TAG_RAISE) {
        Raise(stars_[index].type);
      }
    });
    OnClick("BtnClose", [this] { LeaveFor([](Game& game) { game.Get<Ui>().OpenWindow(UI_GUILD_HOME); }); });
    OnClick("BtnGuide", [this] {
      game.Get<Ui>().OpenWindow(UI_LESSONRULE, {.sTitle = "玩法说明", .tbContent = {Join(RULES, "")}});
    });
    OnClick("BtnRank", [this] {
      if (const std::optional<core::AdviserType> type = SelectedType()) {
        game.Get<Ui>().OpenWindow(UI_GUILD_ADVISER_LADDER, *type);
      }
    });
    OnClick("BtnRecord", [this] {
      // Read before SaveViewAttackedTime, which marks the attacks as seen; asked afterwards, the
      // answer could no longer choose page 3, the one for a new attack, over page 2.
      const bool attacked = game.Get<Guild>().CheckAttackedIsNew();
      const core::AdviserType type = SelectedType().value_or(core::ADVISER_REWARD_ESTIMATE);
      if (attacked) game.Get<Guild>().SaveViewAttackedTime();
      game.Get<Ui>().OpenWindow(UI_GUILD_ADVISER_RECORD, {.nType = type, .nPage = attacked ? 3 : 2});
    });
    OnClick("BtnInfo", [this] { OpenHall(false); });
    OnClick("BtnTotal", [this] { OpenHall(true); });
  }

  void ReloadDate() override {
    Show("ImgLoading");
    loaded_ = false;
  }

 private:
  // The timer callbacks hold this window's pointer, so both timers must end with it. The scene's
  // NPCs come back only if this opening hid them.
  void OnClose() override {
    EndTimer(refreshTimer_);
    EndTimer(leftTimer_);
    if (npcHidden_) game.Get<Scene>().ShowAllNpc();
    figure_.Hide();
  }

  void OnRefresh() override {
    // Called directly first, so the text is right at once, and the timer is set only when the last
    // hour has begun. Outside that hour a later refresh tries again.
    if (!leftTimer_ && ShowLeftTime()) leftTimer_ = SetTimer(1, [this] { return ShowLeftTime(); });
    if (!loaded_) UpdateList();
  }

  std::optional<core::AdviserType> SelectedType() const {
    return selected_ > 0 && selected_ <= Count(stars_) ? std::optional(stars_[selected_ - 1].type) : std::nullopt;
  }

  void UpdateList() {
    std::map<core::AdviserType, core::AdviserFavorEntry>* favor = game.Get<Guild>().GetAdviserFavor();
    // No answer yet: loaded_ stays false, so the next refresh looks again.
    if (!favor) return;
    Hide("ImgLoading");
    Bind<Button>("BtnRank").SetEnabled(true);
    Bind<Button>("BtnRecord").SetEnabled(true);
    loaded_ = true;
    stars_.clear();
    for (const auto& [type, entry] : *favor) stars_.push_back({type, entry});
    // Highest favour first. The sort is stable and the map runs in order of type, so stars with
    // equal favour keep that order and do not swap places between refills.
    std::stable_sort(stars_.begin(), stars_.end(),
                     [](const StarRow& a, const StarRow& b) { return a.entry.favor > b.entry.favor; });
    int position = 1;
    // Finds the star chosen before by its type, because its place may have changed with the
    // favour: found at offset 2, it is position 3. Without a match the first row is chosen.
    if (lastType_) {
      const auto found =
          std::find_if(stars_.begin(), stars_.end(), [&](const StarRow& row) { return row.type == *lastType_; });
      if (found != stars_.end()) position = static_cast<int>(found - stars_.begin()) + 1;
    }
    list_.Fill(std::min(STARS, Count(stars_)), [this](const Cell& cell, int index) { DrawRow(cell, index); });
    // The rows are new: the same place may now hold another adviser, or the same one with a new holder.
    selected_ = 0;
    SelectStar(position);
  }

  void DrawRow(const Cell& cell, int index) const {
    const StarRow& row = stars_[index];
    // The type must be a key of ADVISER_STAR, as at() does not return for an unknown one. The NPC
    // setting may be missing, which gives an empty name and the male icon.
    const core::AdviserStar& star = core::ADVISER_STAR.at(row.type);
    const core::NpcSetting* npc = core.Get<core::Npc>().GetNpcSetting(star.id);
    cell.SetImageObj(TAG_PORTRAIT, std::string(star.img));
    // The frame depends on selected_ at the time of drawing, so a changed selection shows only
    // after ReloadData.
    if (index + 1 == selected_) cell.SetImageObj(TAG_FRAME, "image/ui/common/frame_size_4_sl_9sprite");
    cell.SetImageObj(TAG_SEX, npc && npc->sex == core::PLAYER_FEMALE ? "image/ui/player/female_icon_size_2"
                                                                     : "image/ui/player/male_icon_size_2");
    cell.SetTextObj(TAG_NAME, npc ? npc->name : "");
    cell.SetTextObj(TAG_FAVOR, Text("友好度：", row.entry.favor));
    cell.SetBtnObj(TAG_LOWER, WithHighlight("image/ui/common/btn_red"), "抹黑");
    cell.SetBtnObj(TAG_RAISE, WithHighlight("image/ui/common/btn_yellow"), "拉拢");
    cell.SetTextObj(TAG_BONUS, BonusText(star, row.entry.reward));
  }

  void SelectStar(int position) {
    // Choosing the current position again does nothing, which spares the countdown a restart; that
    // is also why UpdateList sets selected_ to 0 before it calls this. An empty list ends here
    // too.
    if (position < 1 || position > Count(stars_) || position == selected_) return;
    selected_ = position;
    const StarRow& row = stars_[position - 1];
    lastType_ = row.type;
    // The countdown reads whichever star is selected, so the old timer has to end before another
    // starts, and a star without a holder must have none running over its text.
    EndTimer(refreshTimer_);
    const core::AdviserStar& star = core::ADVISER_STAR.at(row.type);
    SetTxt("TxtStarName", game.Get<Guild>().AdviserName(row.type));
    const std::optional<core::AdviserBelongInfo>& belong = row.entry.belong;
    // A star counts as held only when the entry names an academy; a holder without a photo gets
    // icon 1.
    if (belong && belong->guild_name) {
      Show("ImgGuildIcon");
      SetImage("ImgGuildIcon", GuildIcon(belong->photo.value_or(1)));
      SetTxt("TxtGuildName", *belong->guild_name);
      SetTxt("TxtGuildFavor", belong->favor);
      // The first call shows the time without a second's delay. If it returns false it has already
      // asked for a new list, and no timer is needed.
      if (RefreshTime()) refreshTimer_ = SetTimer(1, [this] { return RefreshTime(); });
    } else {
      Hide("ImgGuildIcon");
      SetTxt("TxtGuildName", "还未担任学院顾问");
      SetTxt("TxtGuildFavor", "-------");
      SetTxt("TxtRefreshTime", Text("需达到友好度", core::ADVISER_FAVOR_LIMIT));
    }
    SetImage("ImgReward", std::string(star.reward_icon));
    SetTxt("TxtRewardName", std::string(star.reward_name));
    SetTxt("TxtReward", Text("+", RatePercent(star.reward), "%"));
    // An NPC with ready pictures is shown from them; otherwise the figure is put together from sex
    // and clothes.
    if (const std::shared_ptr<NpcObject> npc = game.Get<Scene>().GetNpc(star.id)) {
      if (npc->tbPictures) {
        figure_.ShowStaticNpc(*npc->tbPictures);
      } else {
        figure_.Show(npc->nSex, npc->tbWearing);
      }
    }
    // Draws the rows again so that the frame moves to the new selection.
    list_.ReloadData();
  }

  // False once it has run out. A holding whose refresh is due asks for the list again at once, and then only after
  // a pause, so that a server that has not refreshed yet is not asked every second.
  bool RefreshTime() {
    const StarRow* row = selected_ > 0 && selected_ <= Count(stars_) ? &stars_[selected_ - 1] : nullptr;
    const std::optional<TimeStamp> time = row && row->entry.belong ? row->entry.belong->time : std::nullopt;
    // A holding without a time gives 0 and so counts as due, like one whose time has run out.
    const Number left = time ? core::ADVISER_REFRESH_TIME - Time::CalcTimeStampDiff(game.Now(), *time) : 0;
    if (left <= 0) {
      const Number clock = game.host.clock.GetProcessTime();
      // Also breaks a loop: the query below leads to a refill, which selects the star and comes
      // back here. If the holding is still due, this branch shows zero and keeps the timer, which
      // asks again once 60 seconds have passed.
      if (staleAskedAt_ && clock - *staleAskedAt_ < STALE_HOLDER_BACKOFF) {
        SetTxt("TxtRefreshTime", "刷新倒计时：0:00:00");
        return true;
      }
      staleAskedAt_ = clock;
      game.Get<Guild>().QueryAdviserFavor();
      ReloadDate();
      return false;
    }
    // With 3725 seconds left this shows 1:02:05: 3725 / 3600 is 1, 62 % 60 is 2 and 3725 % 60 is
    // 5.
    const int seconds = static_cast<int>(left);
    SetTxt("TxtRefreshTime",
           Text("刷新倒计时：", Format("%d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60)));
    return true;
  }

  // Favour is cleared at Monday 00:00 UTC; its last hour counts down.
  bool ShowLeftTime() {
    const CalendarTime now = Time::BuildTime(core.calendar, game.Now());
    // Day 0 is Sunday, so only Sunday from 23:00 on passes.
    if (now.nDayOfWeek != 0 || now.nHour < 23) {
      SetTxt("TxtLeftTime", " ");
      return false;
    }
    // A started minute is counted in the seconds, so it comes off the minutes: 23:15:20 gives
    // 44:40, while 23:15:00 gives 45:00. The hour begins with 60:00.
    const int minutes = 60 - now.nMin - (now.nSec > 0 ? 1 : 0);
    const int seconds = now.nSec > 0 ? 60 - now.nSec : 0;
    SetTxt("TxtLeftTime", Text(Format("%02d:%02d", minutes, seconds), " 后，友好度全部清零"));
    return true;
  }

  // Opens the item window directly for one kind of owned item, asks when there are two, and offers
  // the shop when there is none.
  void Raise(core::AdviserType type) {
    std::vector<int> owned;
    for (const int item :
         {core::ADVISER_ITEM_ADD_FAVOR_LIMIT, core::ADVISER_ITEM_ADD_FAVOR_TASK, core::ADVISER_ITEM_ADD_FAVOR_DIRECT}) {
      if (core.Get<core::Me>().GetItemCount(item) > 0) owned.push_back(item);
      // The scan stops at two kinds, so the order of the list above decides which are offered to a
      // member who owns all three.
      if (owned.size() == 2) break;
    }
    // Captures the game and the type but not this window, so the answer to the question does not
    // depend on the window still being open.
    const auto open = [&game = game, type](int item) {
      game.Get<Ui>().OpenWindow(UI_GUILD_ADVISER_ITEM, {.nItemId = item, .nType = type});
    };
    if (owned.size() == 2) {
      return game.Get<Ui>().Ask("拉拢", "请选择您要使用的道具",
                                {ItemName(game, owned[0]), ItemName(game, owned[1]), "取消"},
                                [open, owned](int button) {
                                  // Buttons count from 1: button 1 opens owned[0], button 2 opens
                                  // owned[1], and button 3, the cancel, does nothing.
                                  if (button <= 2) open(owned[button - 1]);
                                });
    }
    if (owned.size() == 1) return open(owned[0]);
    game.Get<Ui>().Confirm("拉拢", "当前没有可使用道具，是否去学院商店购买道具？", {"去购买", "不了"}, Keep([this] {
                             LeaveFor([](Game& game) { game.Get<Ui>().OpenWindow(UI_GUILD_EXCHANGE_LIST); });
                           }));
  }

  // The checks run from the broadest to the narrowest: an academy, then the post of master or
  // elder, then a selected star. The last is needed only for a single star's details, as the total
  // covers them all.
  void OpenHall(bool total) {
    const core::GuildRecord* record = game.Get<Guild>().GetGuildInfo();
    if (!record) return game.Get<Ui>().Notice(INFO_TITLE, "您的当前没有加入学院！");
    if (record->member_type != core::GUILD_MEMBER_TYPE_MASTER &&
        record->member_type != core::GUILD_MEMBER_TYPE_ELDERS) {
      return game.Get<Ui>().Notice(
          INFO_TITLE, total ? "只有校长和辅导员才能查看星顾问汇总详情！" : "只有校长和辅导员才能查看星顾问详情！");
    }
    const std::optional<core::AdviserType> type = SelectedType();
    if (!total && !type) return game.Get<Ui>().Notice(INFO_TITLE, "请选择有效的明星！");
    GuildHallArgs args{.nShowType = SHOW_TYPE_ADVISER, .nType = type, .sName = "总贡献", .bTotal = total};
    if (!total) args.sName = game.Get<Guild>().AdviserName(*type);
    // args is captured by value because the callback runs after the window has closed.
    LeaveFor([args](Game& game) { game.Get<Ui>().OpenWindow(UI_GUILD_HALL, args); });
  }

  // Closes this window before the next one opens. The game reference is taken first and the
  // callback gets it as an argument, because the window's own members must not be relied on after
  // Close; callbacks passed in should not capture this.
  void LeaveFor(std::function<void(Game&)> then) {
    Game& owner = game;
    Close();
    then(owner);
  }

  Table list_ = Bind<Table>("TbvStarList");
  UiPaintNpc figure_{game, Bind<AvatarView>("AvtStar")};
  std::vector<StarRow> stars_;
  // Position in stars_ counted from 1; 0 means that none is selected.
  int selected_ = 0;
  // Remembers the star by type across refills, where a position could come to mean another star.
  std::optional<core::AdviserType> lastType_;
  bool loaded_ = false;
  // True when this opening hid the NPCs, so that closing does not show ones that were hidden
  // before.
  bool npcHidden_ = false;
  // Process clock of the last query for an overdue holding, empty before the first. It is shared
  // by all stars, so switching between overdue ones does not get round the pause.
  std::optional<Number> staleAskedAt_;
  TimerId refreshTimer_;
  TimerId leftTimer_;
};

// One window serves raising, the task and lowering: the item id alone decides the limit, the
// effect text and the request that Use sends. The count is changed by the buttons or by typing,
// and ShowCount must follow each change.
class GuildAdviserItem final : public Window {
 public:
  using Window::Window;

  void OnOpen(const GuildAdviserItemArgs& args) {
    args_ = args;
    const core::ItemSetting* item = core.Get<core::Item>().GetItemSetting(args.nItemId);
    const int owned = core.Get<core::Me>().GetItemCount(args.nItemId);
    // The task item is used one at a time however many are owned; any other item is limited by the
    // stock.
    max_ = args.nItemId == core::ADVISER_ITEM_ADD_FAVOR_TASK ? 1 : owned;
    if (item) {
      SetImage("ImgIcon", Text(item->pic, "_size_2"));
      SetTxt("TxtName", item->name);
      SetTxt("TxtDesc", item->desc);
      ShowLevelStars(*this, item->level);
    }
    SetTxt("TxtOwned", Format("拥有%d件", owned));
    const bool task = args.nItemId == core::ADVISER_ITEM_ADD_FAVOR_TASK;
    SetVisible("TxtEffect", !task);
    SetVisible("TxtTaskHint", task);
    if (task) SetTxt("TxtTaskHint", "完成“星援助”任务提升友好度");
    ShowCount();
    OnClick("BtnDec", [this] {
      if (count_ > 1) --count_;
      ShowCount();
    });
    OnClick("BtnInc", [this] {
      if (count_ < max_) ++count_;
      ShowCount();
    });
    OnClick("BtnMax", [this] {
      count_ = max_;
      ShowCount();
    });
    OnClick("BtnSellCount", [this] {
      input_.Ask(count_, 3, [this](const std::string& typed) {
        const std::optional<Number> number = ToNumber(FilterReturn(typed));
        // Text that is no number, or a fraction such as 2.5, becomes 0; the clamp then holds the
        // count within the limit, so 50 typed with 20 owned gives 20.
        const bool whole = number && *number == static_cast<int>(*number);
        count_ = std::clamp(whole ? static_cast<int>(*number) : 0, 0, max_);
        ShowCount();
      });
    });
    OnClick("BtnUse", [this] { Use(); });
    CloseOn("BtnReturn");
  }

 private:
  void ShowCount() {
    // count_ starts at 1 even when max_ is 0, so the smaller of the two is shown, here 0/0.
    SetTxt("TxtSellCount", Text(std::min(count_, max_), "/", max_));
    Bind<Button>("BtnDec").SetEnabled(count_ > 0);
    Bind<Button>("BtnInc").SetEnabled(count_ < max_);
    const Label effect = Bind<Label>("TxtEffect");
    // The effect is the item's worth times the count: an item worth 10 used 3 times reads +30, or
    // -30 when it is in the lowering table. The task item is handled by the hint instead, and
    // OnOpen hides this label for it.
    if (const Number* add = Find(core::ADVISER_ITEM_ADD_FAVOR, args_.nItemId)) {
      effect.SetTxt(Text("+", *add * count_));
      effect.SetColor("#55AD31");
    } else if (const Number* sub = Find(core::ADVISER_ITEM_SUB_FAVOR, args_.nItemId)) {
      effect.SetTxt(Text("-", *sub * count_));
      effect.SetColor("#F8405F");
    }
  }

  // Chooses the request by the same tables as ShowCount. The results are not read, so the window
  // closes whether or not a request went out.
  void Use() {
    const int item = args_.nItemId;
    if (core::ADVISER_ITEM_ADD_FAVOR.contains(item)) {
      game.Get<Guild>().AddAdviserFavor({.type = args_.nType, .item_id = item, .item_count = count_});
    } else if (item == core::ADVISER_ITEM_ADD_FAVOR_TASK) {
      game.Get<Guild>().StartAdviserTask(args_.nType);
    } else if (core::ADVISER_ITEM_SUB_FAVOR.contains(item)) {
      core::AdviserLowering lowering;
      lowering.type = args_.nType;
      lowering.item_id = item;
      lowering.item_count = count_;
      // Only lowering is aimed at an academy, so the other requests leave sGuildId aside.
      lowering.target_guild = args_.sGuildId.value_or("");
      game.Get<Guild>().SubAdviserFavor(lowering);
    }
    Close();
  }

  GuildAdviserItemArgs args_;
  InputBox input_{*this};
  int count_ = 1;
  int max_ = 0;
};

}  // namespace

void RegisterGuildAdviser(Ui& ui) {
  ui.AddClass<GuildAdviser>(UI_GUILD_ADVISER);
  ui.AddClass<GuildAdviserItem>(UI_GUILD_ADVISER_ITEM);
}

}  // namespace perlan::client
