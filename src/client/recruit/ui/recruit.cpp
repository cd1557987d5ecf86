// The home of recruitment: who recruited the player, her juniors against what her level allows, the chosen one on
// the stage, and the ways to rewards, to a senior, to a chat and to ending a junior's relation.
#include <algorithm>

#include "client/avatar/avatar.h"
#include "client/chat/windows.h"
#include "client/lbs/windows.h"
#include "client/npc/painters.h"
#include "client/player/player.h"
#include "client/recruit/recruit.h"
#include "client/recruit/ui/screens.h"
#include "client/recruit/windows.h"
#include "client/relation/relation.h"
#include "client/scene/scene.h"
#include "client/share/windows.h"
#include "client/shared/player_row.h"
#include "client/shared/portrait_loader.h"
#include "client/ui/screen.h"
#include "common/time.h"
#include "core/me/me.h"
#include "core/recruit/recruit.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// DrawRow fills the cells by these numbers, and a press comes back to Button as the same number.
// Button gives a meaning to the rank ring and the chat button; another tag just selects the
// player.
enum RowTag {
  TAG_FRAME = 1,
  TAG_PORTRAIT = 2,
  TAG_LOADING = 3,
  TAG_RANK_RING = 4,
  TAG_PHOTO_FRAME = 5,
  TAG_SEX = 6,
  TAG_NAME = 7,
  TAG_LEVEL_ICON = 8,
  TAG_LEVEL = 9,
  TAG_CROWN = 10,
  TAG_PLACE = 11,
  TAG_CHAT = 14,
};

// The parts that DrawPlayerRow fills, alike for the recruiter's table and the juniors'. Frame,
// chat button, crown and place are missing because DrawRow sets them itself.
constexpr PlayerRowLook ROW_LOOK{.portrait = TAG_PORTRAIT,
                                 .portraitButton = false,
                                 .loading = TAG_LOADING,
                                 .rankRing = TAG_RANK_RING,
                                 .photoFrame = TAG_PHOTO_FRAME,
                                 .sex = TAG_SEX,
                                 .name = TAG_NAME,
                                 .levelIcon = TAG_LEVEL_ICON,
                                 .level = TAG_LEVEL,
                                 .photoFrameSize = 3};

// Adjacent literals join, so the list has a single entry. A comma between two of them would split
// it into separate paragraphs of the rules window.
const std::vector<std::string> RULES{
    "学长学姐们，快来帮助刚刚踏入星途的新人吧！\n \n"
    "31级以上的玩家可以分享自己的玩家编号招募新人，30级以下的玩家输入编号接受招募后，即成为你的后辈。\n \n"
    "招募关系建立后，双方在80级之前完成通告和约会时都可获得额外的经验加成；后辈每成长一步，前辈都可以领取相应的招募奖励"
    "。\n \n"
    "可招募的后辈人数有限，随等级提升而增加，最多可达30人；每位后辈只能接受一位前辈的招募。"};

// Widget names that belong together, so that one index picks a background with its title, its
// table and its text for an empty list.
struct Layout {
  std::string_view background;
  std::string_view title;
  std::string_view juniors;
  std::string_view empty;
};
// Index 0 is for a player who has a recruiter or may still accept one by level, index 1 for one
// without a recruiter above RECRUITED_MAX_LEVEL.
constexpr std::array<Layout, 2> LAYOUTS{{
    {"ImgNewBg", "TxtRecruitTitle", "TbvRecruit", "TxtNoRecruit"},
    {"ImgOldBg", "TxtRecruitTitle1", "TbvRecruit1", "TxtNoRecruit1"},
}};

// Draws what Recruit has cached and changes nothing by itself. UpdateInfo copies the relation into
// recruiter_ and juniors_, the tables draw from those copies, and presses lead to SelectPlayer or
// Button. Through RecruitApi, Recruit calls UpdateInfo again whenever a new relation arrives.
class RecruitScreen final : public Window, public RecruitApi {
 public:
  using Window::Window;

  void OnOpen(const RecruitArgs& args) {
    game.Get<Scene>().HideAllNpc();
    // Both junior tables get their handlers, because the layout is chosen only once the relation
    // is known and can change with a later one.
    for (const Layout& layout : LAYOUTS) {
      const Table juniors = Bind<Table>(layout.juniors);
      juniors.OnTouch([this](int row) { Touched(Junior(row)); });
      juniors.OnCellButton([this](int row, int tag) { Button(Junior(row), tag, true); });
    }
    // Without a recruiter the handlers get null, which Touched and Button ignore.
    recruiters_.OnTouch([this](int) { Touched(recruiter_ ? &*recruiter_ : nullptr); });
    recruiters_.OnCellButton([this](int, int tag) { Button(recruiter_ ? &*recruiter_ : nullptr, tag, false); });
    CloseOn("BtnClose");
    OnClick("BtnGuide",
            [this] { game.Get<Ui>().OpenWindow(UI_LESSONRULE, {.sTitle = "玩法说明", .tbContent = RULES}); });
    OnClick("BtnShare",
            [this] { game.Get<Ui>().OpenWindow(UI_ESTIMATESHARE, {.sWnd = std::string(UI_RECRUIT.name)}); });
    OnClick("BtnReward", [this] { game.Get<Ui>().OpenWindow(UI_RECRUIT_REWARD); });
    OnClick("BtnRecruit", [this] { ToSenior(); });
    UnselectPlayer();
    Show("ImgLoading");
    // Set before UpdateInfo, which uses it up. If the relation isn't there yet, the wish waits for
    // the update that comes with the server's answer.
    toSelect_ = args.sAccount;
    UpdateInfo();
  }

  void UpdateInfo() override {
    for (const Layout& layout : LAYOUTS) Hide(layout.background);
    const core::RecruitRelation* relation = game.Get<Recruit>().GetRecruitInfo();
    // The loading picture stays up. OnRefresh asks for the relation through GetRewardCount, and
    // its arrival leads back here.
    if (!relation) return;
    Hide("ImgLoading");
    recruiter_.reset();
    if (relation->recruiter) {
      // A copy, because the pointer leads into Recruit's cache, which the next answer overwrites.
      if (const core::RecruitMember* found = Member(*relation, *relation->recruiter)) recruiter_ = *found;
    }
    Hide("TxtNoRecruited");
    if (relation->recruiter) {
      layout_ = 0;
    } else {
      Show("TxtNoRecruited");
      // Only a player who has no recruiter is judged by level; one who has a recruiter keeps
      // layout 0 however high she rises.
      layout_ = core.Get<core::Me>().GetBaseAttrib().nLevel > core::RECRUITED_MAX_LEVEL ? 1 : 0;
    }
    const Layout& layout = LAYOUTS[*layout_];
    Show(layout.background);
    // The row count is 1 only when recruiter_ is set, which is what lets the drawing callback
    // dereference it.
    recruiters_.Fill(recruiter_ ? 1 : 0, [this](const Cell& cell, int) { DrawRow(cell, *recruiter_, std::nullopt); });
    juniors_.clear();
    // recruit_list says who the juniors are, info holds their figures. An account without an entry
    // in info gets no row and isn't counted in the title.
    for (const std::string& account : relation->recruit_list) {
      for (const core::RecruitMember& member : relation->info) {
        if (member.account == account) juniors_.push_back(member);
      }
    }
    // Highest level first, which also hands out the crowns. Equal levels keep the server's order:
    // 12, 40, 12 becomes 40 and then the two 12s as they came.
    std::stable_sort(juniors_.begin(), juniors_.end(),
                     [](const core::RecruitMember& a, const core::RecruitMember& b) { return a.level > b.level; });
    SetVisible(layout.empty, relation->recruit_list.empty());
    Bind<Table>(layout.juniors).Fill(Count(juniors_), [this](const Cell& cell, int row) {
      DrawRow(cell, juniors_[row], row);
    });
    SetTxt(
        layout.title,
        Text("-----我招募的玩家（", Count(juniors_), "/",
             core.Get<core::Recruit>().GetRecruitLevelSetting(core.Get<core::Me>().GetBaseAttrib().nLevel), "）-----"));
    // Taken out as it is used, so later updates don't pull the selection back to this player.
    if (toSelect_) SelectPlayer(*std::exchange(toSelect_, std::nullopt));
  }

 private:
  // Gives back the scene figures that OnOpen hid.
  void OnClose() override {
    game.Get<Scene>().ShowAllNpc();
    painter_.Hide();
  }

  // The badge; it also asks for the relation while there is none, or it is a minute old.
  void OnRefresh() override {
    const int count = game.Get<Recruit>().GetRewardCount();
    // Runs on each refresh, so the badge is touched only when the number changes.
    if (count == shownCount_) return;
    shownCount_ = count;
    SetVisible("ImgRewardUnread", count > 0);
    if (count > 0) SetTxt("TxtRewardUnread", count);
  }

  static const core::RecruitMember* Member(const core::RecruitRelation& relation, const std::string& account) {
    return FindIf(relation.info, [&](const core::RecruitMember& member) { return member.account == account; });
  }

  // The pointer is into juniors_ and holds only until UpdateInfo fills it again; null for a row
  // outside the list.
  const core::RecruitMember* Junior(int row) const {
    return row >= 0 && row < Count(juniors_) ? &juniors_[row] : nullptr;
  }

  // Looks through what is on screen, the recruiter first. Null for an account in neither table,
  // which makes SelectPlayer do nothing.
  const core::RecruitMember* Shown(const std::string& account) const {
    if (recruiter_ && recruiter_->account == account) return &*recruiter_;
    return FindIf(juniors_, [&](const core::RecruitMember& member) { return member.account == account; });
  }

  void ReloadTables() const {
    recruiters_.ReloadData();
    // Before the first relation no layout is chosen, and there is no junior table to reload.
    if (layout_) Bind<Table>(LAYOUTS[*layout_].juniors).ReloadData();
  }

  // The place is the junior's row from 0, or nothing for the recruiter, who gets no crown. Rows 0
  // to 2 take crown_1 to crown_3; row 3 takes crown_4 with the number 4 on it.
  void DrawRow(const Cell& cell, const core::RecruitMember& member, std::optional<int> place) {
    // The highlight is decided while drawing, so a change of selected_ shows only after the tables
    // are reloaded.
    cell.SetImageObj(TAG_FRAME, selected_ == member.account ? "image/ui/common/frame_size_4_hl_9sprite"
                                                            : "image/ui/common/frame_size_4_9sprite");
    DrawPlayerRow(game, portraits_, cell, ROW_LOOK,
                  {.account = member.account,
                   .portrait = &member.portrait,
                   .rank = member.rank,
                   .photoFrame = member.photo_frame,
                   .sex = member.sex,
                   .name = member.name,
                   .level = member.level});
    cell.SetBtnObj(TAG_CHAT, WithHighlight("image/ui/msg/msg_btn"));
    if (!place) return;
    if (*place < 3) {
      cell.SetImageObj(TAG_CROWN, Text("image/ui/player/crown_", *place + 1));
    } else {
      cell.SetImageObj(TAG_CROWN, "image/ui/player/crown_4");
      cell.SetTextObj(TAG_PLACE, *place + 1);
    }
  }

  void Touched(const core::RecruitMember* member) {
    if (member) SelectPlayer(member->account);
  }

  void SelectPlayer(const std::string& account) {
    const core::RecruitMember* member = Shown(account);
    // Choosing the selected player again costs no redraw, and an account that isn't shown leaves
    // the selection as it was.
    if (selected_ == account || !member) return;
    selected_ = account;
    ReloadTables();
    Show("ImgLight", "ImgNameBase", "TxtName", "ImgStep", "AvtLeader");
    SetTxt("TxtName", game.Get<Relation>().GetFriendRemark(member->account, member->name));
    if (member->vip > 0) {
      SetImage("ImgVip", game.Get<Scene>().GetVipImg(member->vip, 2));
      Show("ImgVip");
    } else {
      Hide("ImgVip");
    }
    core::WornList worn = member->wearing;
    Append(worn, game.Get<Avatar>().MakeSureUnderWearing(worn, core.Get<core::Me>().GetPlayerSex(), core::ADULT));
    painter_.Show(core.Get<core::Me>().GetPlayerSex(), worn, Shadow::None);
  }

  void UnselectPlayer() {
    ReloadTables();
    selected_.reset();
    SetTxt("TxtName", "");
    Hide("ImgLight", "ImgNameBase", "TxtName", "ImgVip", "ImgStep", "AvtLeader");
    painter_.Hide();
  }

  // Every press on a known player selects him first, whatever the button. A recruiter's menu
  // offers only the chat; a junior's can also end the relation.
  void Button(const core::RecruitMember* member, int tag, bool junior) {
    if (!member) return;
    SelectPlayer(member->account);
    // The player's own row can be selected, but opens neither a card nor a menu.
    if (member->account == core.Get<core::Me>().GetAccount()) return;
    if (tag == TAG_RANK_RING) return OpenCard(member->account);
    if (tag != TAG_CHAT) return;
    // Copied because the menu is answered later, when an update may have rebuilt juniors_ and left
    // the member pointer dangling.
    const std::string account = member->account;
    const std::string name = member->name;
    const std::string question = Text("请选择对“", name, "”的操作");
    if (!junior) {
      return game.Get<Ui>().Ask("操作", question, {"聊天", "取消"}, Keep([this, account, name](int button) {
                                  if (button == 1) Chat(account, name);
                                }));
    }
    game.Get<Ui>().Ask("操作", question, {"聊天", "解除招募", "取消"}, Keep([this, account, name](int button) {
                         if (button == 1) Chat(account, name);
                         if (button == 2) AskRemoval(account, name);
                       }));
  }

  // The card draws its own figures; when its close button closes it, the player is selected again.
  void OpenCard(const std::string& account) {
    // Remembered before UnselectPlayer clears it. The clearing matters for the return as well:
    // SelectPlayer skips an account that is still selected.
    const std::string again = selected_.value_or(account);
    UnselectPlayer();
    game.Get<Ui>().OpenWindow(UI_LBSDETAILINFO, {.sAccount = account, .fnClose = Keep([this, again] {
                                                                        // This screen may have been closed while the card
                                                                        // was up; then there is nothing to select.
                                                                        if (IsOpen()) SelectPlayer(again);
                                                                      })});
  }

  void Chat(const std::string& account, const std::string& name) {
    // The chat's way back captures the game and the account, not this window, since it serves to
    // open the screen again after this one is gone.
    Game& owner = game;
    game.Get<Ui>().OpenWindow(
        UI_MESSAGECHAT, {.sAccount = account, .sName = name, .sLastUI = UI_RECRUIT, .fnReopen = [&owner, account] {
                           owner.Get<Ui>().OpenWindow(UI_RECRUIT, {.sAccount = account});
                         }});
  }

  // Once in each interval a removal is free; sooner it costs diamonds.
  void AskRemoval(const std::string& account, const std::string& name) {
    const Number since = Time::CalcTimeStampDiff(game.Now(), core.Get<core::Recruit>().GetLastRemoveRecruitTime());
    // Reaching the interval exactly already makes it free. Before that, the question names the
    // price and the time left, which is the interval less the time since the last removal.
    if (since >= core::RECRUIT_REMOVE_MIN_INTERVAL) {
      game.Get<Ui>().Confirm("操作", Text("您确定解除与“", name, "”招募关系吗？"), {"解除", "取消"},
                             Keep([this, account] { game.Get<Recruit>().RemoveRecruit(account); }));
      return;
    }
    game.Get<Ui>().Confirm(
        "操作",
        Text("您确定花费", core::RECRUIT_REMOVE_COST_MONEY2, "钻石解除与“", name, "”招募关系吗？（每隔",
             Time::FormatLeftTime(core::RECRUIT_REMOVE_MIN_INTERVAL), "只能与一个玩家解除招募关系，还需等待",
             Time::FormatLeftTime(core::RECRUIT_REMOVE_MIN_INTERVAL - since), "）"),
        {"花钻解除", "等待"}, Keep([this, account] {
          // The money is checked when the player confirms, not when she is asked, because it may
          // have changed in between.
          if (!game.Get<Player>().CheckMoney(0, core::RECRUIT_REMOVE_COST_MONEY2)) return;
          game.Get<Recruit>().RemoveRecruit(account);
        }));
  }

  void ToSenior() {
    // Both refusals are given here, so the form for a senior's number opens only for a player low
    // enough in level and without a recruiter.
    if (core.Get<core::Me>().GetBaseAttrib().nLevel > core::RECRUITED_MAX_LEVEL) {
      return game.Get<Ui>().Notice("接受招募", "您的等级大于30级无法被招募，您可以分享编号招募新的小伙伴");
    }
    if (recruiter_) {
      return game.Get<Ui>().Notice(
          "接受招募", Text("您已经接受了", game.Get<Relation>().GetFriendRemark(recruiter_->account, recruiter_->name),
                           "的招募，无法再接受招募！"));
    }
    Close();
    game.Get<Ui>().OpenWindow(UI_RECRUITED);
  }

  Table recruiters_ = Bind<Table>("TbvRecruited");
  UiPaintNpc painter_{game, Bind<AvatarView>("AvtLeader")};
  // A portrait that arrives late reloads the tables, so that DrawRow runs again for its row.
  PortraitLoader portraits_{*this, game.Get<Ui>().PHOTO_SIZE_TINY, [this](const std::string&) { ReloadTables(); }};
  std::optional<core::RecruitMember> recruiter_;
  std::vector<core::RecruitMember> juniors_;
  // An account rather than a row number, because sorting can move a junior to another row with
  // each update.
  std::optional<std::string> selected_;
  std::optional<std::string> toSelect_;
  std::optional<int> layout_;
  // Empty at first, so the first refresh sets the badge even when the count is zero.
  std::optional<int> shownCount_;
};

}  // namespace

void RegisterRecruitScreen(Ui& ui) { ui.AddClass<RecruitScreen>(UI_RECRUIT); }

}  // namespace perlan::client
