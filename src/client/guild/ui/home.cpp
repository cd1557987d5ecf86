// The academy's front page: its card, the declaration and the announcement board, chat, quitting, management,
// renaming, and the activities that lead to the hall, the interviews, the shop, the advisers and the welfare.
#include "client/channel/windows.h"
#include "client/chat/chat.h"
#include "client/guild/guild.h"
#include "client/guild/ui/screens.h"
#include "client/guild/windows.h"
#include "client/runtime/client.h"
#include "client/shared/input_box.h"
#include "client/task_guide/task_guide.h"
#include "client/ui/screen.h"
#include "common/time.h"
#include "core/guild/guild.h"
#include "core/guild/record.h"
#include "core/me/me.h"
#include "core/view.h"
#include "host/clock.h"

namespace perlan::client {
namespace {

// The academy level from which each activity can be entered. ACTIVITIES carries these values to
// both the drawing and the touch check, so the picture and the answer to a touch agree.
constexpr int GUILD_ADVISER_OPEN_GUILD_LEVEL = 3;
constexpr int GUILD_WELFARE_OPEN_GUILD_LEVEL = 2;
// After an answer without a record, the home asks again so often.
constexpr Number RETRY_SECONDS = 5;
constexpr int TAG_BUTTON = 1, TAG_LOCK_LEVEL = 2, TAG_LOCK_NAME = 3, TAG_BADGE = 4, TAG_BADGE_TEXT = 5, TAG_FLICKER = 6;
constexpr char QUIT_TITLE[] = "退出学院";

// A level of 0 means no gate: level_ starts at 0, and an activity is locked only when its level is
// greater than level_.
struct Activity {
  const char* name;
  const char* image;
  int level = 0;
};
// The order is a contract: DrawActivity and Touch know the entries by their position counted from
// 1, so the interviews are 2, the advisers 4 and the welfare 5. Inserting or moving an entry means
// changing the numbers there too. The sixth has no branch in Touch and does nothing.
constexpr Activity ACTIVITIES[] = {
    {"学院大厅", "image/ui/guild/act_hall"},
    {"星访谈", "image/ui/guild/act_view"},
    {"学院商店", "image/ui/guild/act_shop"},
    {"星顾问", "image/ui/guild/act_adviser", GUILD_ADVISER_OPEN_GUILD_LEVEL},
    {"星福利", "image/ui/guild/act_welfare", GUILD_WELFARE_OPEN_GUILD_LEVEL},
    {"敬请期待", "image/ui/guild/act_more"},
};

enum class Field { Notice, Announcement };

// Works on copies of the membership and of the guild's record. OnOpen asks for the record,
// OnRefresh lets Load copy and draw it, and Load draws again whenever the revision moves on. Until
// the first copy arrives, the buttons that need a record do nothing. Edits are first kept as
// drafts in notice_ and announcement_, and reach the record only when Change has sent them.
class GuildHome final : public Window {
 public:
  using Window::Window;

  void OnOpen() {
    membership_ = CopyMembership();
    // A player without an academy is sent to the UI_GUILD window. The return matters, since
    // everything below queries and binds for a member.
    if (!membership_.sGuildId) {
      Close();
      game.Get<Ui>().OpenWindow(UI_GUILD);
      return;
    }
    Ask();
    Hide("ImgChangeNoticeBg", "ImgPoint", "BtnChangeName", "ImgChangeAnnouncementBg", "ImgAnnouncementNotify");
    acts_.OnTouch([this](int index) { Touch(index + 1); });
    OnClick("BtnClose", [this] { Close(); });
    OnClick("BtnNotice", [this] { OpenNotice(); });
    OnClick("BtnInputNotice", [this] { Edit(Field::Notice, GUILD_NOTICE_MAX_CHARS); });
    OnClick("BtnNoticeSave", [this] {
      if (record_) Change(Field::Notice);
      Hide("ImgChangeNoticeBg");
    });
    OnClick("BtnNoticeClose", [this] { Hide("ImgChangeNoticeBg"); });
    OnClick("BtnAnnouncement", [this] { OpenAnnouncement(); });
    OnClick("BtnInputAnnouncement", [this] {
      if (Post() != core::GUILD_MEMBER_TYPE_NORMAL) Edit(Field::Announcement, GUILD_ANNOUNCEMENT_MAX_CHARS);
    });
    // The post is checked again at saving, not only at input, because every member can open the
    // announcement panel and so reach this button.
    OnClick("BtnAnnouncementSave", [this] {
      if (Post() == core::GUILD_MEMBER_TYPE_NORMAL) return game.Get<Ui>().Notice("公告栏", "您没有权限修改学院公告！");
      if (record_) Change(Field::Announcement);
    });
    OnClick("BtnAnnouncementClose", [this] {
      Hide("ImgChangeAnnouncementBg");
      // Drops the draft, so the next opening starts from the record's text. The notice needs no
      // such step, as OpenNotice copies its text afresh each time.
      announcement_.reset();
    });
    OnClick("BtnRank", [this] { game.Get<Ui>().OpenWindow(UI_GUILD, 0); });
    OnClick("BtnChat", [this] {
      Hide("ImgChatNotify");
      game.Get<Ui>().OpenWindow(UI_CHANNELCHAT, 1);
    });
    OnClick("BtnQuit", [this] { Quit(); });
    OnClick("BtnManage", [this] { Manage(); });
    OnClick("BtnChangeName", [this] { Rename(); });
  }

 private:
  // Gives an empty membership when there is none, so callers can read its optional fields without
  // a null check.
  core::GuildMembership CopyMembership() const {
    const core::GuildMembership* membership = core.Get<core::Me>().GetPlayerGuildInfo();
    return membership ? *membership : core::GuildMembership{};
  }

  // A membership without a type counts as a normal member, the post without editing or management
  // rights.
  core::GuildPost Post() const { return membership_.nMemberType.value_or(core::GUILD_MEMBER_TYPE_NORMAL); }

  // Notes the time of each request, so that Load can space the repeats. The flag passed along is
  // false for the first request and true for every repeat.
  void Ask() {
    askedAt_ = game.host.clock.GetProcessTime();
    game.Get<Guild>().QueryMyGuild(retried_);
  }

  // The home shows the academy's record as it is now: what a push or a new answer changes is drawn as it comes, and
  // the buttons go by it.
  void OnRefresh() override {
    // Without a record, each refresh goes to Load, which also handles asking again. With one, a
    // new revision alone is not enough: the cache must hold a record as well, so the page keeps
    // its old contents while the cache is empty.
    if (!record_ || (shownRevision_ != game.Get<Guild>().GetGuildInfoRevision() && game.Get<Guild>().GetGuildInfo()))
      Load();
    // The mark is touched only when the unread state flips. After BtnChat hides it, a refresh with
    // an unchanged state does not bring it back.
    if (const bool unread = game.Get<Guild>().IsGuildMsgUnread(); unread != chatUnread_) {
      chatUnread_ = unread;
      SetVisible("ImgChatNotify", unread);
    }
  }

  // A home whose answer held no record asks again, a few seconds later.
  void Load() {
    core::GuildRecord* record = game.Get<Guild>().GetGuildInfo();
    if (!record) {
      // Both conditions are needed: no request may be under way, and the wait must be over. With a
      // request made at 100 seconds, the next goes out at the first refresh from 105 on.
      if (!game.Get<Guild>().IsQueryingMyGuild() && game.host.clock.GetProcessTime() - askedAt_ >= RETRY_SECONDS) {
        retried_ = true;
        Ask();
      }
      return;
    }
    record_ = *record;
    // Stored together with the copy, so OnRefresh sees equal revisions and leaves the page alone
    // until the record changes again.
    shownRevision_ = game.Get<Guild>().GetGuildInfoRevision();
    if (Post() == core::GUILD_MEMBER_TYPE_MASTER) Show("BtnChangeName");
    // Unread means that the announcement has a change time and the member has either never viewed
    // one or did so before that change. An academy without a change time shows no mark.
    const bool unread =
        record_->modify_announcement_time &&
        (!membership_.tbViewAnnouncementTime ||
         Time::CalcTimeStampDiff(*record_->modify_announcement_time, *membership_.tbViewAnnouncementTime) > 0);
    announcementUnread_ = unread;
    SetVisible("ImgAnnouncementNotify", unread);
    SetImage("ImgIcon", GuildIcon(record_->photo));
    SetTxt("TxtGuildName", record_->name);
    SetTxt("TxtID", record_->guild_id);
    const core::LevelProgress progress = core.Get<core::Guild>().GetLevelByExp(record_->exp);
    level_ = progress.level;
    // When no limit is known for the level, the current experience stands in for it, so 500 reads
    // as 500/500 with a full bar. The test for need above 0 keeps the bar full at 0/0 instead of
    // dividing by zero.
    const Number need = core.Get<core::Guild>().GetGuildMaxExp(level_).value_or(progress.exp);
    SetTxt("TxtLevel", level_);
    Bind<Progress>("PrgExp").SetProgress(need > 0 ? progress.exp / need : 1);
    SetTxt("TxtExp", Text(progress.exp, "/", need));
    SetTxt("TxtRank", record_->ladder ? Text(*record_->ladder) : std::string("未进入前10"));
    const int most = core.Get<core::Guild>().GetMemberMaxByExp(record_->exp);
    SetTxt("TxtCount", Text(record_->member_count, "/", most));
    SetTxt("TxtActive", record_->active);
    SetTxt("TxtNotice", game.Get<Chat>().FilterText(record_->notice));
    // The mark is for those who can act on it: it needs waiting requests, a post above normal and
    // a free place. Four requests in an academy of 50 out of 50 members show nothing.
    const bool requests =
        record_->member_request_count > 0 && Post() != core::GUILD_MEMBER_TYPE_NORMAL && record_->member_count < most;
    SetVisible("ImgPoint", requests);
    if (requests) SetTxt("TxtApplyCount", record_->member_request_count);
    acts_.Fill(Count(ACTIVITIES), 3, [this](const Cell& cell, int index) { DrawActivity(cell, index + 1); });
  }

  // Takes the position counted from 1, hence the step back for the table. At academy level 2 the
  // welfare is open, as its gate is 2, while the advisers with gate 3 show the locked picture with
  // level and name.
  void DrawActivity(const Cell& cell, int n) {
    const Activity& act = ACTIVITIES[n - 1];
    if (act.level > level_) {
      cell.SetImageObj(TAG_BUTTON, "image/ui/guild/act_locked");
      cell.SetTextObj(TAG_LOCK_LEVEL, act.level);
      cell.SetTextObj(TAG_LOCK_NAME, act.name);
    } else {
      cell.SetImageObj(TAG_BUTTON, act.image);
    }
    if (n == 2) {
      if (record_ && game.Get<Guild>().IsEnableGetReward(record_->interview_yesterday, membership_)) {
        cell.SetImageObj(TAG_BADGE, "image/ui/common/notify_point");
        cell.SetTextObj(TAG_BADGE_TEXT, "1");
      }
      if (game.Get<TaskGuide>().GetGuideInterviewStatus()) cell.SetImageObj(TAG_FLICKER, "image/ui/guide/flicker");
    }
    if (n == 4 && record_ && game.Get<Guild>().CheckAttackedIsNew(record_->attacked_time)) {
      cell.SetImageObj(TAG_BADGE, "image/ui/common/notify_point");
    }
    if (n == 5 && game.Get<Guild>().CheckWelfare()) cell.SetImageObj(TAG_BADGE, "image/ui/common/notify_point");
  }

  void Touch(int n) {
    if (!record_) return;
    if (n == 1) return Leave([](Game& game) { game.Get<Ui>().OpenWindow(UI_GUILD_HALL); });
    if (n == 2) {
      // The two interview values are captured by value while the record still exists, because the
      // function runs after this window has closed.
      return Leave([count = record_->interview_count, yesterday = record_->interview_yesterday](Game& game) {
        game.Get<Ui>().OpenWindow(UI_GUILD_VIEW, {.nCount = count, .nYesterdayCount = yesterday});
      });
    }
    if (n == 3) return Leave([](Game& game) { game.Get<Ui>().OpenWindow(UI_GUILD_EXCHANGE_LIST); });
    if (n == 4 || n == 5) {
      const Activity& act = ACTIVITIES[n - 1];
      if (level_ < act.level) {
        return game.Get<Ui>().Notice("学院信息", Text("您的学院等级不足", act.level,
                                                      n == 4 ? "级，尚未开启星顾问功能" : "级，尚未开启星福利功能"));
      }
      if (n == 4) return Leave([](Game& game) { game.Get<Ui>().OpenWindow(UI_GUILD_ADVISER); });
      return Leave([](Game& game) { game.Get<Ui>().OpenWindow(UI_GUILD_WELFARE); });
    }
  }

  // Closes first and opens the next window afterwards. The function gets the game as an argument,
  // so what is passed here should capture plain values and not this.
  void Leave(std::function<void(Game&)> then) {
    Game& owner = game;
    Close();
    then(owner);
  }

  void OpenNotice() {
    if (Post() != core::GUILD_MEMBER_TYPE_MASTER) {
      return game.Get<Ui>().Notice("修改宣言", "对不起，只有校长才能修改宣言!");
    }
    if (!record_) return;
    // The draft holds the raw text and only the display is filtered. Editing and saving therefore
    // work on what was written, not on its filtered form.
    notice_ = record_->notice;
    SetTxt("TxtInputNotice", game.Get<Chat>().FilterText(notice_));
    Show("ImgChangeNoticeBg");
  }

  void OpenAnnouncement() {
    if (!record_) return;
    Show("ImgChangeAnnouncementBg");
    if (announcementUnread_) MarkAnnouncementRead();
    // An existing draft is kept, so opening the panel again without closing it does not lose typed
    // text. An empty announcement shows a placeholder, but the draft itself stays empty.
    if (!announcement_) announcement_ = record_->announcement;
    SetTxt("TxtInputAnnouncement",
           announcement_->empty() ? std::string("暂无学院公告") : game.Get<Chat>().FilterText(*announcement_));
  }

  void MarkAnnouncementRead() {
    if (core.Get<core::Guild>().IsMember()) game.Get<Client>().PostSync(core::action::UPDATE_VIEW_ANNOUNCEMENT_TIME);
    // Copied again so that the next Load compares the change time with the membership as it stands
    // now, not as it was when the page opened.
    membership_ = CopyMembership();
    announcementUnread_ = false;
    Hide("ImgAnnouncementNotify");
  }

  void Edit(Field field, int maxChars) {
    const std::string current = field == Field::Notice ? notice_ : announcement_.value_or("");
    input_.Ask(current, maxChars, [this, field](const std::string& typed) {
      const std::string text(Trim(typed));
      // Read again when the input comes back, since the draft may have changed since the box was
      // opened. Empty or unchanged input is dropped, so a text cannot be cleared this way;
      // surrounding blanks are trimmed before the comparison.
      const std::string current = field == Field::Notice ? notice_ : announcement_.value_or("");
      if (text.empty() || text == current) return;
      if (field == Field::Notice) {
        notice_ = text;
        SetTxt("TxtInputNotice", game.Get<Chat>().FilterText(text));
      } else {
        announcement_ = text;
        SetTxt("TxtInputAnnouncement", game.Get<Chat>().FilterText(text));
      }
    });
  }

  void Change(Field field) {
    if (field == Field::Notice) {
      // A refused change returns here with the page and both records untouched.
      if (!game.Get<Guild>().ChangeGuildInfo({.notice = notice_})) return;
      record_->notice = notice_;
      // The cached record is changed along with the copy, because the next Load overwrites the
      // copy from the cache and would bring the old text back. There may be no cached record at
      // this moment, hence the check.
      if (core::GuildRecord* cached = game.Get<Guild>().GetGuildInfo()) cached->notice = notice_;
      SetTxt("TxtNotice", game.Get<Chat>().FilterText(notice_));
      return;
    }
    const std::string text = announcement_.value_or("");
    if (!game.Get<Guild>().ChangeGuildInfo({.announcement = text})) return;
    record_->announcement = text;
    if (core::GuildRecord* cached = game.Get<Guild>().GetGuildInfo()) cached->announcement = text;
    // The author of a change has seen it, so the new announcement does not show up as unread on
    // their own page.
    MarkAnnouncementRead();
  }

  void Rename() {
    if (!record_ || Post() != core::GUILD_MEMBER_TYPE_MASTER) return;
    game.Get<Ui>().OpenWindow(UI_GUILD_CHANGENAME,
                              {.nType = TYPE_GUILD_NAME,
                               .bGuildRename = record_->rename,
                               .fnCallback = [&game = game, old = record_->name](const std::string& name, int) {
                                 if (name != old) game.Get<Guild>().ChangeGuildName(name);
                               }});
  }

  // Three cases, in this order: a principal who is the only member may quit and is told that the
  // academy dissolves; a principal with others must hand over the post first and is offered the
  // way to management; everyone else just confirms. The single-member test has to come first, or a
  // lone principal would be asked to hand over to nobody.
  void Quit() {
    if (!record_) return;
    const auto quit = [&game = game] { game.Get<Guild>().QuitGuild(); };
    if (Post() == core::GUILD_MEMBER_TYPE_MASTER && record_->member_count == 1) {
      return game.Get<Ui>().Confirm(QUIT_TITLE, "您确定要退出学院么？当前学院没有其他学员，学院将会解散哦~", quit);
    }
    if (Post() == core::GUILD_MEMBER_TYPE_MASTER) {
      return game.Get<Ui>().Ask(QUIT_TITLE, "校长必须将职位移交给他人，才能退出学院", {"确定", "去移交"},
                                Keep([this](int button) {
                                  if (button == 2)
                                    Leave([](Game& game) { game.Get<Ui>().OpenWindow(UI_GUILD_MANAGE); });
                                }));
    }
    game.Get<Ui>().Confirm(QUIT_TITLE, "您确定要退出学院么？退出后需要间隔24小时，才可重新申请加入学院哦~", quit);
  }

  void Manage() {
    if (Post() == core::GUILD_MEMBER_TYPE_NORMAL) {
      return game.Get<Ui>().Notice("学院管理", "对不起，您没有权限访问学院管理!");
    }
    if (!record_) return;
    // Read before Leave closes the page. With 3 requests waiting, management opens on the request
    // page, with none on the member page.
    const int requests = record_->member_request_count;
    Leave([requests](Game& game) {
      game.Get<Ui>().OpenWindow(
          UI_GUILD_MANAGE, {.nPage = requests > 0 ? PAGE_MANAGE_APPPLY : PAGE_MANAGE_MEMBER, .nApplyCount = requests});
    });
  }

  Grid acts_ = Bind<Grid>("GrdActList");
  InputBox input_{*this};
  core::GuildMembership membership_;
  // A copy: the cached record goes while another screen asks for it again.
  std::optional<core::GuildRecord> record_;
  int level_ = 0;
  int shownRevision_ = 0;
  bool announcementUnread_ = false;
  bool chatUnread_ = false;
  bool retried_ = false;
  Number askedAt_ = 0;
  std::string notice_;
  // Empty means no draft, which differs from a draft with empty text: only the former makes
  // OpenAnnouncement take the record's text.
  std::optional<std::string> announcement_;
};

}  // namespace

void RegisterGuildHome(Ui& ui) { ui.AddClass<GuildHome>(UI_GUILD_HOME); }

}  // namespace perlan::client
