// Another player's card: the profile with the figure and children, the children's page and the album, and what the
// player can do about that player: a gift, friendship, following, hiding the chat, the black list, the outfit.
#include <cmath>

#include "client/avatar/windows.h"
#include "client/channel/channel.h"
#include "client/chat/chat.h"
#include "client/gift/windows.h"
#include "client/lbs/lbs.h"
#include "client/lbs/ui/screens.h"
#include "client/lbs/windows.h"
#include "client/player/player.h"
#include "client/relation/relation.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/shared/podium.h"
#include "client/shared/portrait_loader.h"
#include "client/shared/social_texts.h"
#include "client/ui/constants.h"
#include "client/ui/screen.h"
#include "core/baby/baby.h"
#include "core/gift/record.h"
#include "core/me/me.h"
#include "core/player/constants.h"
#include "core/player/player.h"
#include "core/view.h"

namespace perlan::client {

// Joins the three parts with dots in stored order: 2001, 3, 9 gives "2001.3.9". Elements 1 and 2
// are also what the star sign is worked out from.
std::string BirthdayText(const core::Birthday& birthday) {
  return Text(birthday[0], ".", birthday[1], ".", birthday[2]);
}

// Sets text and colour together for every label, so filling the same window again for another
// profile leaves no colour behind from the last one. The window must have all five labels named
// below.
void ShowProfileTexts(const Window& window, const core::PlayerProfile& profile) {
  Game& game = window.owner();
  const auto show = [&](std::string_view label, std::string_view text, std::string_view color) {
    window.SetTxt(label, text);
    window.Bind<Label>(label).SetColor(color);
  };
  // The pairs hold pointers into the profile, so no string is copied. Text the other player wrote
  // passes the chat filter before it is shown; the placeholder does not need it.
  for (const auto& [label, text] :
       {std::pair{"TxtAddressInfo", &profile.address}, {"TxtSignatureInfo", &profile.signature}}) {
    if (text->empty()) {
      show(label, "未填写", MISSING_COLOR);
    } else {
      show(label, game.Get<Chat>().FilterText(*text), KNOWN_COLOR);
    }
  }
  // Age and star sign both derive from the birthday, so without one all three labels get their
  // placeholder, and the return keeps the dereference below from meeting an empty value.
  if (!profile.birthday) {
    show("TxtBirthdayInfo", "未填写", MISSING_COLOR);
    show("TxtAgeInfo", "未知", MISSING_COLOR);
    show("TxtAstroInfo", "未知", MISSING_COLOR);
    return;
  }
  const core::Birthday& birthday = *profile.birthday;
  show("TxtBirthdayInfo", BirthdayText(birthday), KNOWN_COLOR);
  // The age is counted up to the game's own calendar time, and it can come back empty even when a
  // birthday is given.
  if (const std::optional<int> age = GetAge(Time::BuildTime(game.core.calendar, game.Now()), birthday)) {
    show("TxtAgeInfo", Text(*age), KNOWN_COLOR);
  } else {
    show("TxtAgeInfo", "未知", MISSING_COLOR);
  }
  // Another client may have sent a date that no calendar has.
  if (const std::optional<Astro> astro = GetAstro(birthday[1], birthday[2])) {
    show("TxtAstroInfo", astro->name, KNOWN_COLOR);
  } else {
    show("TxtAstroInfo", "未知", MISSING_COLOR);
  }
}

namespace {

enum CardPage { PAGE_PROFILE = 0, PAGE_BABY = 1, PAGE_ALBUM = 2 };

// The portrait shares one loader with the album, whose keys are "album1", "album2" and so on;
// OnPicture tells them apart by this key.
constexpr std::string_view PORTRAIT_KEY = "portrait";
constexpr int ALBUM_ROWS = 2;

struct AlbumEntry {
  std::string sUrl;
  bool bPortrait = false;
};

// Opening sends the profile request, and OnRefresh then polls for whatever the current page still
// lacks. The album is asked for only when its page is first opened. Both answers are copied into
// profile_ and album_, and drawing works from those copies.
class LbsDetailInfo final : public Window {
 public:
  using Window::Window;

  bool OnOpen(const LbsDetailInfoArgs& args) {
    // An empty account and the player's own are turned down before anything is stored or hidden.
    if (args.sAccount.empty() || args.sAccount == core.Get<core::Me>().GetAccount()) return false;
    args_ = args;
    // What this opening hid comes back at closing, in a scene without a player figure too (a contest leader's card).
    npcHidden_ = !game.Get<Scene>().AreAllNpcHidden();
    game.Get<Scene>().HideAllNpc();
    if (core.Get<core::Me>().IsAuditor()) return false;
    InitProfile();
    BindButtons();
    // Slot 0 is the one RefreshCell sets up as the cell's button; other tags are ignored.
    grid_.OnCellButton([this](int index, int tag) {
      if (tag == 0) OpenPhoto(index);
    });
    // The handler has to be in place before the first page is chosen, or that choice could not
    // reach OnPageActive.
    pages_.OnPageActive([this](int page) { OnPageActive(page); });
    pages_.SetActivePageIdx(PAGE_PROFILE);
    filterChat_.SetLabel(game.Get<Channel>().IsAccountFiltered(args_.sAccount) ? "取消" : "屏蔽");
    if (game.Get<Client>().IsNixaAudit()) {
      Hide("BtnBabyInfo", "BtnAlbumManage", "BtnSendGift");
      // Both friend buttons move to the place the hidden gift button leaves free. They can share
      // it because UpdateButton shows only one of them at a time.
      const Point place = Bind("BtnSendGift").GetPosition();
      Bind("BtnAddFriend").SetPosition(place);
      Bind("BtnDelFriend").SetPosition(place);
    }
    return true;
  }

 private:
  void OnClose() override {
    // Figures that were already hidden when the card opened stay hidden.
    if (npcHidden_) game.Get<Scene>().ShowAllNpc();
    podium_.Hide();
  }

  void InitProfile() {
    SetImage("ImgPortrait", "image/ui/player/base_pic_size_2");
    profile_.reset();
    game.Get<Lbs>().AccountProfile(args_.sAccount);
  }

  // The answer to this card's own request, taken once.
  bool TakeProfile() {
    if (profile_) return true;
    // Lbs keeps a single record for all profile requests, so the card takes a copy rather than
    // hold a pointer whose content another request could replace.
    if (const core::PlayerProfile* answer = game.Get<Lbs>().GetAccountProfile(args_.sAccount)) profile_ = *answer;
    return profile_.has_value();
  }

  std::string ShownName() const {
    // Until the profile is taken the name passed along is "", which is why the actions that need a
    // name first check profile_.
    return game.Get<Relation>().GetFriendRemark(args_.sAccount, profile_ ? profile_->name : "");
  }

  void OnPageActive(int page) {
    // Stored first because OnRefresh picks what to poll and draw by this value.
    page_ = page;
    if (page == PAGE_PROFILE) {
      SetVisible("ImgLoading", !profile_);
      // Hidden first and shown again only if still wanted, so the guide is gone when the player
      // returns to this page after sending a gift.
      Hide("ImgSendGiftGuide", "TxtSendGiftGuide");
      if (WantsGiftGuide()) Show("ImgSendGiftGuide", "TxtSendGiftGuide");
      UpdateButton();
    } else if (page == PAGE_BABY) {
      if (game.Get<Client>().IsStarterEdition()) {
        game.Get<Ui>().ShowUpgradeMsg("查看宝宝资料");
        return pages_.SetActivePageIdx(PAGE_PROFILE);
      }
      // Both stay hidden until the profile is there; UpdateBabyInfo then shows one or the other.
      Hide("BabyAttr", "TxtNoBabyTip");
    } else if (page == PAGE_ALBUM) {
      // Must come before album_ is set: while it is empty the grid draws 8 placeholder cells,
      // whereas an empty list would give none.
      ShowAlbumGrid();
      // A set album_ means the request was already made, so coming back to the page draws what is
      // stored and does not ask again.
      if (album_) return;
      game.Get<Lbs>().ViewPhoto(args_.sAccount, 0, core::PLAYER_ALBUM_MAX_PHOTO - 1);
      album_.emplace();
      albumWaiting_ = true;
    }
  }

  bool WantsGiftGuide() const {
    // The audit case is left out because OnOpen hides the gift button there, and the guide would
    // point at nothing.
    return core.Get<core::Me>().GetGuideInfo() >= GUIDE_FEMALE_SENDGIFT &&
           core.Get<core::Me>().GetGiftHistory().tbGiftSendHistory.empty() && !game.Get<Client>().IsNixaAudit();
  }

  void OnRefresh() override {
    if (page_ == PAGE_PROFILE) {
      // Runs on each refresh because friendship can change without a callback to this card, as
      // after AddFriend.
      UpdateButton();
      // drawn_ is separate from profile_: if the children's page took the profile first, this page
      // still has to draw itself once.
      if (!drawn_ && TakeProfile()) DrawProfilePage();
    } else if (page_ == PAGE_BABY) {
      if (TakeProfile()) UpdateBabyInfo();
    } else if (page_ == PAGE_ALBUM && albumWaiting_) {
      TakeAlbum();
    }
  }

  void DrawProfilePage() {
    drawn_ = true;
    UpdateProfile();
    // Needs profile_ to be set. The starter edition gets no children beside the figure.
    podium_.Show(ShownName(), profile_->vip, {.sex = core.Get<core::Me>().GetPlayerSex(), .wearing = profile_->wearing},
                 game.Get<Client>().IsStarterEdition() ? std::vector<PodiumFigure>{} : Children());
    // Without a portrait address nothing will load, so the loading mark goes and the base picture
    // from InitProfile stays.
    if (!profile_->portrait) return Hide("ImgLoading");
    // If the picture is not at hand yet, OnPicture shows it later.
    if (const auto image = pictures_.Get(std::string(PORTRAIT_KEY), *profile_->portrait)) ShowPortrait(*image);
  }

  std::vector<PodiumFigure> Children() const {
    std::vector<PodiumFigure> children;
    for (const core::ProfileBaby& baby : profile_->baby) children.push_back({.sex = baby.sex, .wearing = baby.wearing});
    return children;
  }

  void ShowPortrait(const std::string& image) const {
    SetImage("ImgPortrait", image);
    Hide("ImgLoading");
  }

  void UpdateProfile() const {
    SetTxt("TxtNameInfo", game.Get<Chat>().FilterText(ShownName()));
    const bool isFriend = game.Get<Relation>().IsFriend(args_.sAccount);
    // Only a friend's account number is shown; for anyone else the label reads as unknown.
    SetTxt("TxtAccountInfo", isFriend ? args_.sAccount : "未知");
    Bind<Label>("TxtAccountInfo").SetColor(isFriend ? KNOWN_COLOR : MISSING_COLOR);
    SetTxt("TxtGuildNameInfo", profile_->guild_name.value_or("暂未入学"));
    const int rank = core.Get<core::Player>().FameToRank(profile_->fame).rank;
    SetImage("ImgRankFrame", Text("image/ui/player/round_rank_", rank, "_size_2"));
    SetImage("ImgRank", game.Get<Scene>().GetRankImg(rank));
    const std::optional<std::string> frame = game.Get<Player>().GetPhotoFramePic(profile_->photo_frame, 2);
    SetVisible("ImgPhotoFrame", frame.has_value());
    if (frame) SetImage("ImgPhotoFrame", *frame);
    ShowProfileTexts(*this, *profile_);
  }

  void UpdateButton() const {
    // Each pair shows exactly one button, chosen from the current friend and follow lists and not
    // from what was last clicked.
    const bool isFriend = game.Get<Relation>().IsFriend(args_.sAccount);
    SetVisible("BtnDelFriend", isFriend);
    SetVisible("BtnAddFriend", !isFriend);
    const bool followed = core.Get<core::Me>().GetFollowList(args_.sAccount);
    SetVisible("BtnUnFollow", followed);
    SetVisible("BtnFollow", !followed);
  }

  void Changed() const {
    if (args_.fnChange) args_.fnChange();
  }

  void BindButtons() {
    OnClick("BtnClose", [this] {
      // Copied out before Close(), so the callback does not depend on this window's args_ once it
      // has closed.
      const Callback closed = args_.fnClose;
      Close();
      if (closed) closed();
    });
    OnClick("BtnBabyInfo", [this] { pages_.SetActivePageIdx(PAGE_BABY); });
    OnClick("BtnAlbumManage", [this] { pages_.SetActivePageIdx(PAGE_ALBUM); });
    OnClick("BtnSendGift", [this] {
      if (!profile_) return;
      game.Get<Ui>().OpenWindow(UI_GIFT, {.sAccount = args_.sAccount,
                                          .sName = ShownName(),
                                          .fnCallback = Keep([this] {
                                            // The guide goes only if a gift really is in the
                                            // history, not merely because the gift window reported
                                            // back.
                                            if (!core.Get<core::Me>().GetGiftHistory().tbGiftSendHistory.empty()) {
                                              Hide("ImgSendGiftGuide", "TxtSendGiftGuide");
                                            }
                                          })});
    });
    OnClick("BtnDelFriend", [this] {
      if (!profile_) return;
      // Passes the player's own name, not the remark that ShownName may give.
      game.Get<Relation>().DelFriend(args_.sAccount, profile_->name, Keep([this] {
                                       Hide("BtnDelFriend");
                                       Show("BtnAddFriend");
                                       Changed();
                                     }));
    });
    OnClick("BtnAddFriend", [this] {
      // No button changes here: UpdateButton swaps the pair on a later refresh, once IsFriend
      // holds.
      if (profile_) game.Get<Relation>().AddFriend(args_.sAccount);
    });
    OnClick("BtnFollow", [this] {
      if (!profile_ || !game.Get<Relation>().Follow(args_.sAccount)) return;
      UpdateButton();
      Changed();
    });
    OnClick("BtnUnFollow", [this] {
      if (!profile_) return;
      game.Get<Ui>().MsgBox(
          "取消关注", "你是否要取消对此玩家的关注？",
          {.nType = MB_OKCANCEL, .bNoSfx = true, .fnCallback = Keep([this](int button) {
                                                   // The order matters: Unfollow runs only after button
                                                   // 1 was pressed, and a refusal leaves buttons and
                                                   // opener untouched.
                                                   if (button != 1 || !game.Get<Relation>().Unfollow(args_.sAccount))
                                                     return;
                                                   UpdateButton();
                                                   Changed();
                                                 })});
    });
    OnClick("BtnFilterChat", [this] {
      // The label names what the next click does, so it reads "取消" while the account is filtered
      // and "屏蔽" otherwise, as set in OnOpen.
      if (game.Get<Channel>().IsAccountFiltered(args_.sAccount)) {
        game.Get<Channel>().RemoveFilterAccount(args_.sAccount);
        filterChat_.SetLabel("屏蔽");
      } else {
        game.Get<Channel>().AddFilterAccount(args_.sAccount);
        filterChat_.SetLabel("取消");
      }
    });
    OnClick("BtnChangeBaby", [this] {
      // An unset babySex_ does not equal PLAYER_FEMALE, so the switch then goes to the girl.
      babySex_ = babySex_ == core::PLAYER_FEMALE ? core::PLAYER_MALE : core::PLAYER_FEMALE;
      if (profile_) UpdateBabyInfo();
    });
    OnClick("BtnBlack", [this] { AskBlack(); });
    OnClick("BtnShowWearing", [this] { ShowWearing(); });
  }

  void AskBlack() {
    // Checked before asking, so a player already on the list gets a notice and no second entry is
    // requested.
    if (core.Get<core::Me>().GetBlackList(args_.sAccount)) {
      return game.Get<Ui>().Notice("加入黑名单", "此玩家已被拉黑，不可进行重复操作");
    }
    const std::string text = game.Get<Relation>().IsFriend(args_.sAccount)
                                 ? "此玩家是您的好友，加入黑名单将解除你们的好友关系，是否确定加入黑名单？"
                                 : "是否要把此玩家加入黑名单？";
    game.Get<Ui>().Confirm("加入黑名单", text, Keep([this] {
                             game.Get<Relation>().AddBlack(args_.sAccount);
                             Changed();
                           }));
  }

  // The outfit view takes the card's place, and its close button brings the card back as it was opened.
  void ShowWearing() {
    if (!profile_) return;
    WearingArgs wearing{.wearing = profile_->wearing, .sLastUI = UI_LBSDETAILINFO};
    for (const core::ProfileBaby& baby : profile_->baby) wearing.baby.push_back({baby.sex, baby.wearing});
    Game& owner = game;
    // Captures the game and a copy of the arguments, not this card, because the card may be gone
    // by the time the outfit view is closed.
    wearing.fnReopen = [&owner, args = args_] { owner.Get<Ui>().OpenWindow(UI_LBSDETAILINFO, args); };
    game.Get<Ui>().OpenWindow(UI_WEARING, std::move(wearing));
  }

  // Needs profile_ to be set. It runs on every refresh of the children's page, so the choice of
  // child lives in babySex_ and survives the redraw.
  void UpdateBabyInfo() {
    const std::vector<core::ProfileBaby>& babies = profile_->baby;
    const auto noBaby = [this] {
      Hide("BabyAttr");
      Show("TxtNoBabyTip");
    };
    if (babies.empty()) return noBaby();
    Show("BabyAttr", "BtnChangeBaby");
    Hide("TxtNoBabyTip");
    // A single child overrides whatever was chosen, and there is nothing to switch to.
    if (babies.size() == 1) {
      babySex_ = babies[0].sex;
      Hide("BtnChangeBaby");
    } else if (!babySex_) {
      // The first showing prefers the child whose sort is 1: with sorts 2 and 1 the second is
      // taken. Later calls keep the player's choice.
      babySex_ = babies[0].sort == 1 ? babies[0].sex : babies[1].sex;
    }
    // Children are told apart by sex alone, and the first match is shown; without a match the page
    // falls back to the tip.
    const auto shown =
        std::find_if(babies.begin(), babies.end(), [&](const auto& baby) { return baby.sex == babySex_; });
    if (shown == babies.end()) return noBaby();
    const bool girl = shown->sex == core::PLAYER_FEMALE;
    SetTxt("TxtBabyName", game.Get<Chat>().FilterText(shown->name));
    SetImage("ImgBabySex", girl ? "image/ui/player/female_icon_size_2" : "image/ui/player/male_icon_size_2");
    SetTxt("TxtBabySex", girl ? "女宝" : "男宝");
    // Shows the opposite sex, the one a click on the change button leads to.
    SetImage("ImgChangeSex", girl ? "image/ui/player/male_icon_size_2" : "image/ui/player/female_icon_size_2");
    SetTxt("TxtBabyFansNum", shown->fans);
    SetTxt("TxtBabyLevel", shown->level);
    const Number maxExp = core.Get<core::Baby>().GetBabyMaxExp(shown->level);
    // A level without a positive maximum shows a full bar, which also avoids dividing by zero.
    Bind<Progress>("PrgBabyExp").SetProgress(maxExp > 0 ? shown->exp / maxExp : 1);
    const std::array<std::pair<std::string_view, core::ArtSkill>, 4> skills{{{"TxtDance", core::ART_SKILL_DANCE},
                                                                             {"TxtCharm", core::ART_SKILL_CHARM},
                                                                             {"TxtMusic", core::ART_SKILL_MUSIC},
                                                                             {"TxtShow", core::ART_SKILL_ACTING}}};
    for (const auto& [label, skill] : skills) {
      const auto found = shown->skill.find(skill);
      // A skill the profile does not list counts as 0 experience, so its label still gets a level.
      const Number exp = found == shown->skill.end() ? 0 : found->second.exp;
      SetTxt(label, Text(core.Get<core::Baby>().GetBabyLevelByExp(skill, exp, shown->level), "级"));
    }
  }

  // Two rows, filled column by column; an album without photos has no cells at all.
  void ShowAlbumGrid() {
    const int count = album_ ? Count(*album_) : 8;
    // Rounds up: 5 photos give 3 columns and 6 cells, the last of which stays blank. The 8
    // placeholders give 4 columns.
    const int columns = (count + ALBUM_ROWS - 1) / ALBUM_ROWS;
    grid_.Fill(columns * ALBUM_ROWS, columns,
               [this, columns](const Cell& cell, int index) { RefreshCell(cell, EntryAt(index, columns)); });
    // OpenPhoto must turn a cell index into an entry with the same column count the grid was
    // filled with.
    columns_ = columns;
  }

  // From 1.
  static int EntryAt(int index, int columns) {
    // Cells are numbered row by row, entries column by column. With 4 columns, cells 0, 1, 4 and 5
    // hold entries 1, 3, 2 and 4. Without columns the result is 0, which callers reject as below
    // 1.
    return columns > 0 ? ALBUM_ROWS * (index % columns) + index / columns + 1 : 0;
  }

  void RefreshCell(const Cell& cell, int entry) {
    cell.SetBtnObj(0, {"image/ui/player/other_pic_base", "image/ui/player/other_pic_base"});
    cell.SetImageObj(3, "image/ui/common/frame_size_6_9sprite");
    // Placeholders and the spare cell of an odd count keep just the base and the frame.
    if (!album_ || entry < 1 || entry > Count(*album_)) return;
    // Entries count from 1 and the vector from 0. An empty result means the picture is not
    // available yet; when it arrives, OnPicture reloads the grid and this runs again.
    const std::optional<std::string> image = pictures_.Get(Text("album", entry), (*album_)[entry - 1].sUrl);
    if (image) {
      cell.SetImageObj(1, *image);
      // Picture and connecting mark replace each other, so a redrawn cell has to drop the one it
      // showed before.
      cell.RemoveObj(2);
    } else {
      cell.SetImageObj(2, "image/ui/common/network_connect_size_2");
      cell.RemoveObj(1);
    }
  }

  void TakeAlbum() {
    const std::vector<core::AlbumPhoto>* photos = game.Get<Lbs>().GetViewPhoto();
    // Null covers pending, failed and timed out alike, so the page goes on waiting with its
    // placeholders. An empty list is an answer and leaves the grid without cells.
    if (!photos) return;
    for (const core::AlbumPhoto& photo : *photos) album_->push_back({photo.url, photo.portrait});
    albumWaiting_ = false;
    ShowAlbumGrid();
  }

  void OpenPhoto(int index) const {
    const int entry = EntryAt(index, columns_);
    if (!album_ || entry < 1 || entry > Count(*album_)) return;
    // The whole album goes along in its own order, with the clicked photo's position counted from
    // 1.
    PhotoViewArgs view{.bEdit = false, .nIndex = entry};
    for (const AlbumEntry& photo : *album_) view.tbList.push_back({.sUrl = photo.sUrl});
    game.Get<Ui>().OpenWindow(UI_PHOTOVIEW, std::move(view));
  }

  void OnPicture(const std::string& key) {
    if (key == PORTRAIT_KEY) {
      // Any other state leaves the base picture and the loading mark as they are.
      if (pictures_.State(key) == PORTRAIT_SUCCEEDED) ShowPortrait(*pictures_.Get(key, ""));
      return;
    }
    // Off the album page no reload is needed, since opening that page fills the grid anew.
    if (page_ == PAGE_ALBUM) grid_.ReloadData();
  }

  Pages pages_ = Bind<Pages>("PageProfile");
  Grid grid_ = Bind<Grid>("GridAlbumManage");
  Button filterChat_ = Bind<Button>("BtnFilterChat");
  Podium podium_{*this, {.left = "AvtMother", .right = "AvtBaby"}};
  PortraitLoader pictures_{*this, game.Get<Ui>().PHOTO_SIZE_LARGE, [this](const std::string& key) { OnPicture(key); }};

  LbsDetailInfoArgs args_;
  bool npcHidden_ = false;
  int page_ = PAGE_PROFILE;
  std::optional<core::PlayerProfile> profile_;
  bool drawn_ = false;
  // Empty until the album was asked for. An empty list means either still waiting or no photos,
  // and albumWaiting_ tells which.
  std::optional<std::vector<AlbumEntry>> album_;
  bool albumWaiting_ = false;
  // Matches the 8 placeholder cells in two rows.
  int columns_ = 4;
  std::optional<core::Sex> babySex_;
};

}  // namespace

// Ties the class, which is local to this file, to the window id that ShowWearing also uses to
// reopen the card.
void RegisterLbsDetailInfo(Ui& ui) { ui.AddClass<LbsDetailInfo>(UI_LBSDETAILINFO); }

}  // namespace perlan::client
