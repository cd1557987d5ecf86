// Choosing a friend to become besties with: the friends by friendship, the chosen one on the stage, and the
// application with its gift. A player who has a bestie goes to the bestie scene instead.
#include <algorithm>

#include "client/bestie/bestie.h"
#include "client/bestie/ui/screens.h"
#include "client/gift/windows.h"
#include "client/item/exchange_window.h"
#include "client/lbs/lbs.h"
#include "client/lbs/windows.h"
#include "client/player/player.h"
#include "client/relation/relation.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/shared/player_row.h"
#include "client/shared/podium.h"
#include "client/shared/portrait_loader.h"
#include "client/shared/social_texts.h"
#include "client/ui/screen.h"
#include "core/bestie/constants.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/player/player.h"
#include "core/relation/relation.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Lets the player pick a friend, see her on the podium and send her a bestie application. Opening
// either leaves for the bestie scene or asks for the candidate list, and refreshes carry the
// window from Init through Loading to Finish, when the rows are built once from the answer. Rows
// are addressed by index, so selection, drawing and the card's callbacks must agree on the current
// order of rows_. An application passes a chain of checks, then a confirmation, then the exchange
// window, whose callback finally sends it.
enum RowTag {
  TAG_BACKGROUND = 1,
  TAG_PORTRAIT = 2,
  TAG_LOADING = 3,
  TAG_RANK_RING = 4,
  TAG_PHOTO_FRAME = 5,
  TAG_RANK = 6,
  TAG_SEX = 7,
  TAG_NAME = 8,
  TAG_LEVEL_ICON = 9,
  TAG_LEVEL = 10,
  TAG_POINT_NAME = 11,
  TAG_POINT_PIC = 12,
  TAG_POINTS = 13,
  TAG_TIME_ICON = 14,
  TAG_TIME = 15,
  TAG_BESTIE = 16,
};

// Tells the shared row painter which tag each of its parts gets. The tags missing here, such as
// the points, the time and the bestie button, are drawn by DrawRow itself, so the numbers must
// stay distinct across both.
constexpr PlayerRowLook ROW_LOOK{.portrait = TAG_PORTRAIT,
                                 .loading = TAG_LOADING,
                                 .rankRing = TAG_RANK_RING,
                                 .rankRingButton = false,
                                 .photoFrame = TAG_PHOTO_FRAME,
                                 .rank = TAG_RANK,
                                 .sex = TAG_SEX,
                                 .name = TAG_NAME,
                                 .levelIcon = TAG_LEVEL_ICON,
                                 .level = TAG_LEVEL};

const std::vector<std::string> RULES{
    "想拥有一个专属于你的闺蜜吗？在学院里找到那个可以一起聊天、八卦、分享小秘密的她吧！\n \n"
    "闺蜜系统是你们两个人的秘密花园，你们可以一起种下一棵小树，用心照料，让友谊和小树一起茁壮成长。\n \n"
    "成为闺蜜后还可以换上闺蜜装扮，拥有属于你们的小家，和一本装满回忆的相册。\n \n"
    "玩家A与玩家B的亲密度达到2000后，A可以向B发送闺蜜请求，B同意后即可建立闺蜜关系。\n \n"
    "学姐提醒：闺蜜都是有点小霸道的哦，每位玩家只能与一位好友建立闺蜜关系。"};

// A copy of one candidate, joined with the friendship points from the player's own data. The
// optional fields stay empty when the candidate has no such value, and a filled sBestieAccount
// means that friend is already taken.
struct FriendRow {
  std::string sAccount;
  std::string sName;
  core::Sex nSex = core::PLAYER_FEMALE;
  int nLevel = 1;
  int nVip = 0;
  int nRank = 1;
  std::optional<TimeStamp> tbActiveTime;
  std::optional<std::string> sPortrait;
  std::vector<int> tbWearing;
  std::optional<int> nPhotoFrame;
  Number friendship_point = 0;
  std::optional<std::string> sBestieAccount;
};

// Init means no query has been accepted yet, Loading that an answer is awaited, and Finish that
// the rows stand and refreshes have nothing left to do.
enum class Loading { Init, Loading, Finish };

class BestieEntry final : public Window {
 public:
  using Window::Window;

  bool OnOpen() {
    // The redirect comes before the NPCs are hidden or any control is wired, so this path leaves
    // nothing to undo. The flag tells OnClose as much.
    if (game.Get<Bestie>().GetBestieAccount()) {
      redirected_ = true;
      game.Get<Scene>().LoadScene(core::BESTIE_SCENE);
      return false;
    }
    game.Get<Scene>().HideAllNpc();
    Hide("TxtNoMsg");
    // When the query is not accepted the state stays Init, and OnRefresh tries again.
    if (game.Get<Bestie>().QueryBestieList(true)) loading_ = Loading::Loading;
    Show("ImgLoading");
    friends_.OnTouch([this](int index) { SelectPlayer(index); });
    friends_.OnCellButton([this](int index, int tag) { OnCellButton(index, tag); });
    CloseOn("BtnClose");
    OnClick("BtnGuide",
            [this] { game.Get<Ui>().OpenWindow(UI_LESSONRULE, {.sTitle = "闺蜜系统", .tbContent = RULES}); });
    return true;
  }

 private:
  void OnClose() override {
    // After a redirect this window has neither hidden the NPCs nor used the podium, so it must not
    // touch them while the bestie scene loads.
    if (redirected_) return;
    game.Get<Scene>().ShowAllNpc();
    podium_.Hide();
  }

  void OnRefresh() override {
    if (loading_ == Loading::Loading) return RefreshFriendList();
    if (loading_ == Loading::Init && game.Get<Bestie>().QueryBestieList(true)) loading_ = Loading::Loading;
  }

  // Builds the rows from the candidate list the first time it is there. Until then each refresh
  // returns early and the loading picture stays; an empty list still counts as an answer.
  void RefreshFriendList() {
    if (rows_) return;
    const TextMap<core::BestieCandidate>* list = game.Get<Bestie>().GetFriendList();
    if (!list) return;
    if (list->empty()) {
      game.Get<Ui>().Ask("提示", "您暂时没有好友，可以尝试打开周围玩家列表，浏览照片，交一些新的朋友。",
                         {"打开列表", "确定"}, Keep([this](int button) {
                           // Button 1 is the first label, the one that opens the list of players
                           // nearby; any other answer keeps this window open.
                           if (button != 1) return;
                           game.Get<Ui>().OpenWindow(UI_LBS);
                           Close();
                         }));
      SetTxt("TxtNoMsg", "寂寞如雪，您现在还没有好友哦");
      Show("TxtNoMsg");
    } else {
      Hide("TxtNoMsg");
    }
    Hide("ImgLoading");
    friends_.Show();
    // From here rows_ holds a value even if no friend is added, which stops a later refresh from
    // building the list or asking the question again.
    rows_.emplace();
    // In the starter edition the outfits come from the Lbs data by account; otherwise the
    // candidate brings her own.
    const bool starter = game.Get<Client>().IsStarterEdition();
    for (const auto& [account, candidate] : *list) {
      rows_->push_back({.sAccount = account,
                        .sName = candidate.name,
                        .nSex = candidate.sex,
                        .nLevel = candidate.level,
                        .nVip = candidate.vip,
                        .nRank = candidate.rank,
                        .tbActiveTime = candidate.active_time,
                        .sPortrait = candidate.portrait,
                        .tbWearing = starter ? game.Get<Lbs>().GetLbsWearingTable(account) : candidate.wearing,
                        .nPhotoFrame = candidate.photo_frame,
                        .friendship_point = core.Get<core::Me>().GetFriendshipPoint(account),
                        .sBestieAccount = candidate.bestie_account});
    }
    // Highest points first: 300, 2500 and 900 become 2500, 900 and 300. The sort is stable, so
    // friends with equal points keep the order of the list.
    std::stable_sort(rows_->begin(), rows_->end(),
                     [](const FriendRow& a, const FriendRow& b) { return a.friendship_point > b.friendship_point; });
    Fill();
    // Selecting comes after Fill, because it reloads the table and needs the sorted rows; with no
    // friends the stage stays empty.
    if (!rows_->empty()) SelectPlayer(0);
    loading_ = Loading::Finish;
  }

  void Fill() {
    friends_.Fill(Count(*rows_), [this](const Cell& cell, int index) { DrawRow(cell, index); });
  }

  // Gives null before the rows are built and for an index outside them, so touch handlers can pass
  // on whatever index they get. The pointer holds only until rows_ changes.
  const FriendRow* Row(int index) const {
    return rows_ && index >= 0 && index < Count(*rows_) ? &(*rows_)[index] : nullptr;
  }

  void DrawRow(const Cell& cell, int index) {
    const FriendRow& row = (*rows_)[index];
    // A portrait that failed is asked for again each time its row is drawn.
    if (portraits_.State(row.sAccount) == PORTRAIT_FAILED) portraits_.Forget(row.sAccount);
    cell.SetImageObj(TAG_BACKGROUND, selected_ == index ? "image/ui/common/frame_size_4_hl_9sprite"
                                                        : "image/ui/common/frame_size_4_9sprite");
    DrawPlayerRow(game, portraits_, cell, ROW_LOOK,
                  {.account = row.sAccount,
                   .portrait = &row.sPortrait,
                   .rank = row.nRank,
                   .photoFrame = row.nPhotoFrame,
                   .sex = row.nSex,
                   .name = row.sName,
                   .level = row.nLevel});
    // Name and picture appear only when a standing has been reached and has them. The count is
    // drawn in any case: 1500 points towards a threshold of 2000 read "1500/2000".
    const core::FriendshipStanding standing = core.Get<core::Relation>().GetFriendshipByPoint(row.friendship_point);
    if (standing.reached && standing.reached->name) cell.SetTextObj(TAG_POINT_NAME, *standing.reached->name);
    if (standing.reached && standing.reached->pic) cell.SetImageObj(TAG_POINT_PIC, *standing.reached->pic);
    cell.SetTextObj(TAG_POINTS, Text(row.friendship_point, "/", standing.threshold));
    cell.SetImageObj(TAG_TIME_ICON, "image/ui/lbs/time_icon");
    cell.SetTextObj(TAG_TIME, row.tbActiveTime ? TimePeriod(game.Now(), *row.tbActiveTime) : "--");
    cell.SetBtnObj(TAG_BESTIE, WithHighlight("image/ui/close_friend/bestie_btn"), "闺蜜");
  }

  // Marks the row and puts that friend on the podium. Choosing the selected row again does
  // nothing, so a caller that wants the stage redrawn must clear selected_ first.
  void SelectPlayer(int index) {
    const FriendRow* row = Row(index);
    if (!row || selected_ == index) return;
    selected_ = index;
    friends_.ReloadData();
    podium_.Show(row->sName, row->nVip, {.sex = core.Get<core::Me>().GetPlayerSex(), .wearing = row->tbWearing});
  }

  // Clears the choice before reloading, so that the rows are drawn without a highlight, then
  // empties the podium.
  void UnselectPlayer() {
    if (!selected_) return;
    selected_.reset();
    friends_.ReloadData();
    podium_.Hide();
  }

  // A button also selects its row, so the stage shows the friend whose card or application is
  // opened. The row is looked up afterwards and may be missing.
  void OnCellButton(int index, int tag) {
    SelectPlayer(index);
    const FriendRow* row = Row(index);
    if (!row) return;
    if (tag == TAG_PORTRAIT) return OpenCard(row->sAccount);
    if (tag == TAG_BESTIE) Apply(*row);
  }

  // Opens the friend's details. The account is copied into the change callback, since that runs
  // long after this call and the rows may have changed by then.
  void OpenCard(const std::string& account) {
    game.Get<Ui>().OpenWindow(UI_LBSDETAILINFO, {.sAccount = account,
                                                 .fnClose = Keep([this] { friends_.ReloadData(); }),
                                                 .fnChange = Keep([this, account] {
                                                   // Acts only when the friendship has ended, while
                                                   // this window is open and has its rows; other
                                                   // changes leave the list alone.
                                                   if (!IsOpen() || game.Get<Relation>().IsFriend(account) || !rows_)
                                                     return;
                                                   const auto found = std::find_if(
                                                       rows_->begin(), rows_->end(),
                                                       [&](const FriendRow& row) { return row.sAccount == account; });
                                                   if (found == rows_->end()) return;
                                                   // The position is compared while the iterator is
                                                   // still valid, as the erase ends that. A chosen
                                                   // friend who is removed leaves the stage too.
                                                   if (selected_ == found - rows_->begin()) UnselectPlayer();
                                                   rows_->erase(found);
                                                   // Fill passes the table the smaller count; a mere
                                                   // reload would not.
                                                   Fill();
                                                 })});
  }

  // Each check that fails tells why, and nothing is sent.
  void Apply(const FriendRow& row) {
    // The player may have gained a bestie since the window opened. If it is this very friend, the
    // scene is loaded instead of a notice.
    if (const std::optional<std::string> bestie = game.Get<Bestie>().GetBestieAccount()) {
      if (*bestie == row.sAccount) return game.Get<Scene>().LoadScene(core::BESTIE_SCENE);
      return game.Get<Ui>().Notice("提示", "您已经有闺蜜了，无须添加闺蜜！");
    }
    if (row.sBestieAccount) return game.Get<Ui>().Notice("提示", "好友已经有闺蜜咯！尝试与其它好友建立关系吧");
    const std::string name = game.Get<Relation>().GetFriendRemark(row.sAccount, row.sName);
    // Points are checked before the level, so a friend who falls short in both is answered with
    // the offer to send a gift. Exactly BESTIE_FRIENDSHIP_POINT points are enough.
    if (row.friendship_point < core::BESTIE_FRIENDSHIP_POINT) {
      game.Get<Ui>().Confirm("提示",
                             Text("需要您与对方的亲密度达到", core::BESTIE_FRIENDSHIP_POINT,
                                  "，才能建立闺蜜关系。您可以赠送礼物快速增加亲密度"),
                             {"去送礼", "不了"}, Keep([this, account = row.sAccount, name] {
                               // Account and name are copied, because the row reference may not
                               // outlive the question.
                               game.Get<Ui>().OpenWindow(UI_GIFT, {.sAccount = account, .sName = name});
                               Close();
                             }));
      return;
    }
    if (row.nLevel < core::BESTIE_OPEN_LEVEL)
      return game.Get<Ui>().Notice("提示", "好友等级过低！尝试与其它好友建立关系吧");
    // A missing item setting only leaves the gift's name out of the question; the application can
    // go on.
    const core::ItemSetting* gift = core.Get<core::Item>().GetItemSetting(core::BESTIE_APPLY_ITEM_ID);
    game.Get<Ui>().Confirm("建立闺蜜",
                           Text("是否想与", name, "成为闺蜜？成为闺蜜需消耗", core::BESTIE_APPLY_ITEM_COUNT, "个",
                                gift ? gift->name : std::string()),
                           {"确定", "取消"}, Keep([this, account = row.sAccount] { ConfirmGift(account); }));
  }

  // Opens the exchange window for the gift, with its count limited to what one application needs.
  // Nothing is sent until that window calls back with a count.
  void ConfirmGift(const std::string& account) {
    Exchange<TYPE_BUILD_BESTIE> terms{.limit_count = core::BESTIE_APPLY_ITEM_COUNT,
                                      .cost_money2 = core::BESTIE_APPLY_ITEM_MONEY2};
    terms.fnCallback = Keep([this, account](int count) {
      // The cost follows the count handed back: a count of 3 at a price of 10 would need 30. If
      // the money check fails, the application is dropped.
      if (!game.Get<Player>().CheckMoney(0, count * core::BESTIE_APPLY_ITEM_MONEY2)) return;
      game.Get<Bestie>().BestieApply({.account = account});
    });
    game.Get<Ui>().OpenWindow(UI_ITEM_EXCHANGE,
                              {{core::GoodsKind::Item, core::BESTIE_APPLY_ITEM_ID}, std::move(terms)});
  }

  Table friends_ = Bind<Table>("TbvFriendList");
  Podium podium_{*this};
  // Each portrait that comes in puts the first row back on the stage, even when none was chosen; one that failed
  // changes nothing until its row is drawn again.
  PortraitLoader portraits_{*this, game.Get<Ui>().PHOTO_SIZE_MIDDLE, [this](const std::string& account) {
                              if (portraits_.State(account) != PORTRAIT_SUCCEEDED) return;
                              friends_.ReloadData();
                              // Without the reset SelectPlayer would return at once when row 0 is
                              // already chosen, and the podium would not be shown again.
                              selected_.reset();
                              SelectPlayer(0);
                            }};
  bool redirected_ = false;
  Loading loading_ = Loading::Init;
  // No value means the list has not arrived; an empty vector means it arrived without friends.
  std::optional<std::vector<FriendRow>> rows_;
  std::optional<int> selected_;
};

}  // namespace

void RegisterBestieEntry(Ui& ui) { ui.AddClass<BestieEntry>(UI_BESTIE); }

}  // namespace perlan::client
