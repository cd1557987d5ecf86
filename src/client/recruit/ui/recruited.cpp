// Finding a senior by his player number, and applying to be his junior.
#include <algorithm>

#include "client/lbs/lbs.h"
#include "client/lbs/windows.h"
#include "client/player/player.h"
#include "client/recruit/recruit.h"
#include "client/recruit/ui/screens.h"
#include "client/recruit/windows.h"
#include "client/relation/relation.h"
#include "client/scene/scene.h"
#include "client/shared/input_box.h"
#include "client/shared/player_row.h"
#include "client/shared/portrait_loader.h"
#include "client/shared/social_texts.h"
#include "client/ui/screen.h"
#include "core/me/me.h"
#include "core/player/player.h"
#include "core/view.h"

namespace perlan::client {
namespace {

enum RowTag {
  TAG_PORTRAIT = 1,
  TAG_LOADING = 2,
  TAG_PHOTO_FRAME = 3,
  TAG_RANK_RING = 4,
  TAG_RANK = 5,
  TAG_DISTANCE = 6,
  TAG_TIME = 7,
  TAG_SEX = 8,
  TAG_NAME = 9,
  TAG_LEVEL = 10,
  TAG_APPLY = 18,
};

// Tells DrawPlayerRow which tag holds which part of the row. Distance, time and the apply button
// are not part of it; UpdateCell draws them itself.
constexpr PlayerRowLook ROW_LOOK{.portrait = TAG_PORTRAIT,
                                 .loading = TAG_LOADING,
                                 .rankRing = TAG_RANK_RING,
                                 .photoFrame = TAG_PHOTO_FRAME,
                                 .rank = TAG_RANK,
                                 .sex = TAG_SEX,
                                 .name = TAG_NAME,
                                 .level = TAG_LEVEL,
                                 .large = false};

// A typed number goes from AskNumber to number_, Search sends it, and RefreshSearch picks up the
// answer on a later refresh. The rows stay in Lbs and are read from there at each draw and press,
// so this window keeps no copy of them.
class RecruitSearch final : public Window {
 public:
  using Window::Window;

  void OnOpen() {
    numberLength_ = game.Get<Player>().GetIDLength();
    Hide("ImgLoading", "TxtNoPlayer");
    SetTxt("TxtAccount", "");
    OnClick("BtnAccount", [this] { AskNumber(); });
    OnClick("BtnAction", [this] { Search(); });
    OnClick("BtnClose", [this] {
      Close();
      game.Get<Ui>().OpenWindow(UI_RECRUIT);
    });
    found_.OnCellButton([this](int row, int tag) { OnRowButton(row, tag); });
  }

 private:
  void OnRefresh() override { RefreshSearch(); }

  void AskNumber() {
    // One question at a time: further presses are ignored while the input box still waits.
    if (input_.IsWaiting()) return;
    input_.Ask(number_, numberLength_, [this](const std::string& typed) { UpdateAccount(typed); });
  }

  void UpdateAccount(const std::string& typed) {
    number_ = typed;
    SetTxt("TxtAccount", typed);
  }

  // A player number has as many digits as the own one; the same number is not searched twice in a row.
  bool CheckAccount() const {
    std::optional<std::string> wrong;
    if (number_.empty()) {
      wrong = "请输入玩家编号。";
    } else if (!std::all_of(number_.begin(), number_.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      wrong = Text("您输错啦，玩家的编号由", numberLength_, "位数字组成，请重新输入");
    } else if (static_cast<int>(number_.size()) != numberLength_) {
      wrong = Text("玩家编号是", numberLength_, "位数字，请重新输入。");
    }
    if (wrong) game.Get<Ui>().Notice("提示", *wrong);
    // A repeated number returns false without a notice, since nothing is wrong with it.
    return !wrong && number_ != lastNumber_;
  }

  void Search() {
    // If Lbs does not take the search, nothing below runs: lastNumber_ keeps its old value and the
    // same number can be tried again at once.
    if (!CheckAccount() || !game.Get<Lbs>().SearchByAccount(number_)) return;
    Show("ImgLoading");
    found_.Hide();
    lastNumber_ = number_;
    searching_ = true;
  }

  void RefreshSearch() {
    if (!searching_) return;
    const std::vector<core::PlayerSearchEntry>* result = game.Get<Lbs>().GetSearchResult();
    // No result yet means the answer is still awaited, so searching_ stays set and the next
    // refresh looks again.
    if (!result) return;
    searching_ = false;
    Hide("ImgLoading");
    // The table needs no hiding here, as Search hid it when the request went out.
    if (result->empty()) {
      Show("TxtNoPlayer");
      return;
    }
    Hide("TxtNoPlayer");
    found_.Fill(Count(*result), [this](const Cell& cell, int row) { UpdateCell(cell, row); });
    found_.Show();
  }

  // Gives null for a row outside the current result, which may have changed since the table was
  // filled. The pointer leads into the list held by Lbs, so use it at once and do not store it.
  const core::PlayerSearchEntry* Row(int row) const {
    const std::vector<core::PlayerSearchEntry>* rows = game.Get<Lbs>().GetSearchResult();
    return rows && row >= 0 && row < Count(*rows) ? &(*rows)[row] : nullptr;
  }

  void UpdateCell(const Cell& cell, int row) {
    const core::PlayerSearchEntry* entry = Row(row);
    if (!entry) return;
    // Missing fields get defaults: an empty account, and female where no sex is given.
    DrawPlayerRow(game, portraits_, cell, ROW_LOOK,
                  {.account = entry->account.value_or(""),
                   .portrait = &entry->portrait,
                   .rank = core.Get<core::Player>().FameToRank(entry->fame).rank,
                   .photoFrame = entry->photo_frame,
                   .sex = entry->sex.value_or(core::PLAYER_FEMALE),
                   .name = entry->name,
                   .level = entry->level});
    cell.SetTextObj(TAG_DISTANCE, DistanceText(entry->distance));
    cell.SetTextObj(TAG_TIME, entry->active_time ? TimePeriod(game.Now(), *entry->active_time) : "");
    cell.SetBtnObj(TAG_APPLY, WithHighlight("image/ui/common/btn_size_1"), "接受招募");
  }

  void OnRowButton(int row, int tag) {
    const core::PlayerSearchEntry* entry = Row(row);
    // An entry without an account, or the player's own, reacts to no button, so nobody can apply
    // to himself or open his own details from here.
    if (!entry || !entry->account || *entry->account == core.Get<core::Me>().GetAccount()) return;
    if (tag == TAG_PORTRAIT || tag == TAG_RANK_RING) {
      game.Get<Ui>().OpenWindow(UI_LBSDETAILINFO, {.sAccount = *entry->account});
    } else if (tag == TAG_APPLY) {
      game.Get<Recruit>().Recruited(*entry->account);
    }
  }

  Table found_ = Bind<Table>("TbvList");
  InputBox input_{*this};
  // The callback uses found_, which is declared earlier and therefore destroyed later than the
  // loader. Keep that order.
  PortraitLoader portraits_{*this, game.Get<Ui>().PHOTO_SIZE_MIDDLE,
                            [this](const std::string&) { found_.ReloadData(); }};
  int numberLength_ = 0;
  std::string number_;
  // The last number that Lbs accepted for a search, not the last one typed.
  std::string lastNumber_;
  // True from an accepted search until its result is shown; it keeps other refreshes from filling
  // the table again.
  bool searching_ = false;
};

}  // namespace

void RegisterRecruitSearch(Ui& ui) { ui.AddClass<RecruitSearch>(UI_RECRUITED); }

}  // namespace perlan::client
