/*
 * Turns party talk and game answers into rows, draws them as cells and keeps the line being typed.
 * For a game window, AnswersOf finds the game's state, BuildAnswerRows makes rows of its messages
 * and trims them through KeepNewest, and DrawTalkRow paints each one. The account decides the
 * side: the player's own rows are mirrored to the right and their portrait can't be pressed, while
 * a press on another's goes to OpenTalkProfile. TalkInput is separate from the rows and holds its
 * text unmasked, masking it only for display.
 */
#include "client/bee/ui/talk_rows.h"

#include <algorithm>

#include "base/lists.h"
#include "base/text.h"
#include "client/bee/bee.h"
#include "client/channel/channel.h"
#include "client/chat/chat.h"
#include "client/game.h"
#include "client/lbs/windows.h"
#include "client/player/player.h"
#include "client/scene/scene.h"
#include "client/shared/input_box.h"
#include "client/shared/portrait_loader.h"
#include "client/ui/ui.h"
#include "client/ui/window.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Starts at 2 because TALK_PORTRAIT is 1 in the same cell, and two objects must not share a tag.
enum Tag {
  TAG_LOADING = 2,
  TAG_SHADE,
  TAG_RING,
  TAG_FRAME,
  TAG_RANK,
  TAG_BUBBLE,
  TAG_ARROW,
  TAG_ADORN,
  TAG_NAME,
  TAG_TEXT,
  TAG_RIGHT
};

constexpr char BROWN[] = "#87442B";

// The right side's objects stand where the left side's would in a mirror, but are drawn as they are.
Placement Side(bool right, Number x, Number y, Number scale = 1) {
  // Only x is turned over: 0.08 on the left becomes 0.92 on the right, at the same height and
  // scale.
  return {.x = right ? 1 - x : x, .y = y, .scale = scale};
}

// The bubble's arrow and adornment, and the horn, are drawn mirrored on the right.
Placement Mirrored(bool right, Number x, Number y, Number scale = 1) {
  // The negative scale is what flips the picture; the place is worked out as in Side.
  return {.x = right ? 1 - x : x, .y = y, .scale = right ? -scale : scale};
}

}  // namespace

bool EnteredParty(Game& game) {
  if (game.Get<Bee>().IsJoinBee()) return true;
  game.Get<Ui>().Notice("提示", "您当前没有进入派对！");
  return false;
}

void DrawTalkRow(Game& game, const Cell& cell, const TalkRow& row, PortraitLoader* portraits, bool bubble) {
  cell.ClearObj();
  const bool own = row.account == game.core.Get<core::Me>().GetAccount();
  std::optional<std::string> picture;
  // Asked of the loader only when there is an account and a portrait to ask for; otherwise, or
  // while the loader has none to give, the default picture stands in.
  if (portraits && !row.account.empty() && row.portrait) picture = portraits->Get(row.account, *row.portrait);
  const std::string image = picture.value_or("image/ui/player/base_pic_size_3");
  const Placement place = Side(own, 0.08, 0.5);
  // The tag is the same either way, but only others' portraits are buttons, so one's own line
  // never reports a press.
  if (own) {
    cell.SetImageObj(TALK_PORTRAIT, image, place);
  } else {
    cell.SetBtnObj(TALK_PORTRAIT, {image}, "", {}, place);
  }
  // A download that failed is not tried again in this opening, and its mark stays.
  if (const PortraitState state = portraits ? portraits->State(row.account) : PORTRAIT_IDLE;
      state == PORTRAIT_DOWNLOADING || state == PORTRAIT_FAILED) {
    cell.SetImageObj(TAG_LOADING, "image/ui/common/network_connect_size_3", place);
  }
  cell.SetImageObj(TAG_SHADE, "image/ui/chat/pic_shade", place);
  cell.SetImageObj(TAG_RING, Text("image/ui/player/round_rank_", row.rank, "_size_3"), place);
  if (const auto frame = game.Get<Player>().GetPhotoFramePic(row.photoFrame, 3))
    cell.SetImageObj(TAG_FRAME, *frame, place);
  cell.SetImageObj(TAG_RANK, game.Get<Scene>().GetRankImg(row.rank, 2), Side(own, 0.14, 0.8));
  if (bubble) {
    // The style's pictures come with their folder.
    cell.SetImageObj(TAG_BUBBLE, own ? row.pop.img_frame_right : row.pop.img_frame_left, Side(own, 0.45, 0.45));
    if (row.pop.img_arrow) cell.SetImageObj(TAG_ARROW, *row.pop.img_arrow, Mirrored(own, 0.18, 0.5));
    if (row.pop.img_adorn) cell.SetImageObj(TAG_ADORN, *row.pop.img_adorn, Mirrored(own, 0.7, 0.2));
  } else {
    cell.SetImageObj(TAG_BUBBLE, "image/ui/common/frame_size_7_9sprite", Side(own, 0.45, 0.45));
  }
  const Align align = own ? Align::RIGHT : Align::LEFT;
  // One's own name is shown as it is and others' are masked; the text below is masked for both.
  cell.SetTextObj(TAG_NAME, own ? row.name : game.Get<Chat>().FilterText(row.name), {.color = BROWN, .align = align},
                  Side(own, 0.2, 0.2));
  cell.SetTextObj(TAG_TEXT, game.Get<Chat>().FilterText(row.text), {.color = BROWN, .align = align},
                  Side(own, 0.45, 0.6));
  if (row.right) cell.SetImageObj(TAG_RIGHT, "image/ui/common/complete_label", Side(own, 0.85, 0.5));
}

AnswerRows BuildAnswerRows(Game& game, const core::BeeGameState& state, int keep) {
  AnswerRows built;
  const TimeStamp now = game.Now();
  const core::ChatPopSetting pop = game.Get<Channel>().GetChatPopSetting(1);
  for (const core::BeeAnswerMessage& answer : state.msg) {
    // An answer stamped 12:00:05 is held back at 12:00:03, and the cleared flag tells the caller
    // that another build is due. A sender without a brief is dropped below without touching the
    // flag.
    if (now < answer.time) {
      built.complete = false;
      continue;
    }
    const BeePlayerInfo* brief = game.Get<Bee>().GetPlayerInfo(answer.account);
    if (!brief) continue;
    std::string text = answer.msg.value_or("");
    // A pick replaces the message only if the picked member's brief is known; otherwise the
    // message stays, or an empty text if there was none.
    if (answer.answer) {
      if (const BeePlayerInfo* picked = game.Get<Bee>().GetPlayerInfo(*answer.answer)) {
        text = Text("我找到了，在", picked->name, "身上！！");
      }
    }
    built.rows.push_back({.account = answer.account,
                          .portrait = brief->portrait,
                          .rank = brief->rank,
                          .photoFrame = brief->photo_frame,
                          .pop = pop,
                          .name = brief->name,
                          .text = std::move(text),
                          .time = answer.time,
                          .right = answer.reward});
  }
  // Trimmed after the loop, since the messages aren't taken to be in order of time.
  KeepNewest(built.rows, keep);
  return built;
}

std::optional<const core::BeeGameState*> AnswersOf(Window& window, core::BeeGameType type, bool& asked) {
  Game& game = window.owner();
  const BeeInfoCache& cache = game.Get<Bee>().GetBeeCache();
  // Three results must be told apart: nothing to build yet, nothing to build because the window
  // closes, and a search that ran, whose pointer may still be null. The flag belongs to the
  // caller, so repeated calls send one query.
  if (!cache.tbQueryTime) {
    if (!asked) game.Get<Bee>().QueryBeeInfo();
    asked = true;
    return std::nullopt;
  }
  if (!cache.tbBeeInfo) {
    window.Close();
    return std::nullopt;
  }
  return Find(cache.tbBeeInfo->game, type);
}

std::string FormatClock(Number seconds) {
  // Below zero it stays at 00:00, and 75.9 gives 01:15. Minutes don't roll over into hours: 3600
  // reads 60:00.
  const int whole = std::max(0, FloorToInt(seconds));
  return Format("%02d:%02d", whole / 60, whole % 60);
}

void KeepNewest(std::vector<TalkRow>& rows, int keep) {
  // Sorting comes before the cut, so the oldest go. Equal times keep their order, which keeps
  // lines from swapping places between builds.
  std::ranges::stable_sort(rows, [](const TalkRow& a, const TalkRow& b) { return b.time < a.time; });
  if (Count(rows) > keep) rows.resize(keep);
}

void OpenTalkProfile(Game& game, const std::optional<std::vector<TalkRow>>& rows, int index, int tag) {
  const TalkRow* row = rows ? Nth(*rows, index + 1) : nullptr;
  // The account is compared again here, so one's own card isn't opened even if such a press is
  // passed in.
  if (row && tag == TALK_PORTRAIT && row->account != game.core.Get<core::Me>().GetAccount()) {
    game.Get<Ui>().OpenWindow(UI_LBSDETAILINFO, {.sAccount = row->account});
  }
}

TalkInput::TalkInput(Window& window, std::string display, int maxChars)
    : window_(window), display_(std::move(display)), maxChars_(maxChars), box_(window) {}

void TalkInput::Ask() {
  // The box starts from the line typed before, so it can be corrected. The answer arrives in the
  // callback, where the kept line is set first and the display is derived from it; taking the line
  // from the display would send masked and shortened text.
  box_.Ask(typed_, maxChars_, [this](const std::string& text) {
    Game& game = window_.owner();
    typed_ = FilterReturn(text);
    const Number width = window_.Bind<Control>(display_).GetSize().width;
    window_.SetTxt(display_, game.Get<Ui>().CalcTextInSizeWithLines(3, game.Get<Chat>().FilterText(typed_), width));
  });
}

void TalkInput::Clear() {
  // Both go together, or the next Ask would bring back a line no longer shown.
  typed_.clear();
  window_.SetTxt(display_, "");
}

}  // namespace perlan::client
