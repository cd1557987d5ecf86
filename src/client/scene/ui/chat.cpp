// The dialogue window: a figure's words, page by page, and then the rows to answer with.
#include "client/avatar/windows.h"
#include "client/estimate/windows.h"
#include "client/job/windows.h"
#include "client/runtime/voice.h"
#include "client/scene/scene.h"
#include "client/task_guide/task_guide.h"
#include "client/ui/screen.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// The row controls are numbered 1 to 5. A longer list is logged in ConsumeInformation, and
// DrawRows shows its first five rows.
constexpr int SLOTS = 5;
constexpr Number SLIDE_SECONDS = 0.3;
constexpr int FIRST_TASK = 100001;

// Where the guide marks a row, and after how many seconds.
struct GuideMark {
  int step;
  std::string_view scene;
  Number delay;
};
// Each step stands here once, because ArmGuideMark finds a mark by its step alone and compares the
// scene afterwards.
constexpr std::array<GuideMark, 10> GUIDE_MARKS{{
    {0, "los_angeles_awards", 3},
    {8, "sh_sinan_mansions", 1.2},
    {12, "sh_shop", 1.2},
    {13, "sh_waldorf", 1},
    {28, "agent_office", 2},
    {41, "agent_office", 2},
    {49, "agent_office", 2},
    {31, "studio_secret", 1.5},
    {35, "sh_magazine", 1},
    {39, "sh_magazine_studio", 1},
}};

// A locked row gets the same grey image twice, so both of its states look alike.
ButtonImages ImagesOf(ChatStyle style) {
  constexpr char GREY[] = "image/ui/common/dialog_btn_size_1_gray_9sprite";
  switch (style) {
    case CHAT_CANCEL:
      return {"image/ui/common/dialog_btn_size_1_red_9sprite", "image/ui/common/dialog_btn_size_1_red_hl_9sprite"};
    case CHAT_SCENE:
      return {"image/ui/common/dialog_btn_size_1_green_9sprite", "image/ui/common/dialog_btn_size_1_green_hl_9sprite"};
    case CHAT_LOCK:
      return {GREY, GREY};
    default:
      return {"image/ui/common/dialog_btn_size_1_9sprite", "image/ui/common/dialog_btn_size_1_hl_9sprite"};
  }
}

// The rows wait for two things that may end in either order: the box growing to full size and the
// last page of the text. Both call DrawRows, which returns at once until boxShown_ and complete_
// are both set. A pressed row then brings a further dialogue into the same window or closes it.
class ChatWindow final : public Window {
 public:
  using Window::Window;

  bool OnOpen(const ChatArgs& args) {
    PlaceBox(args);
    box_.OnClick([this] { TurnPage(); });
    for (int slot = 1; slot <= SLOTS; ++slot) {
      // Kept before DrawRows first moves a row: later slides are measured from these places, so
      // the shifts do not add up.
      rowHomes_.push_back(Bind("BtnBgSelect", slot).GetPosition());
      for (const char* button : {"BtnBgSelect", "BtnSelect"})
        OnClick(Text(button, slot), [this, slot] { Press(slot); });
    }
    // Opening needs both words and at least one row, while an update through ConsumeInformation
    // may bring either alone.
    if (!args.dialogue.message || args.dialogue.rows.empty()) return false;

    ConsumeInformation(args.dialogue);
    box_.ScaleTo(1, 1, stage_.CameraTime(), [this] {
      boxShown_ = true;
      DrawRows();
    });
    restoreBubble_ = args.restoreBubble;
    game.Get<TaskGuide>().ClearGuide(true);
    return true;
  }

 private:
  // Press runs a row's select before Close, so a window which that row opened is already visible
  // here and keeps the intermit in place.
  void OnClose() override {
    stage_.RecoverCamera();
    game.Get<Ui>().ReleaseNpc();
    const auto leadsOn = [this](WindowKey window) { return game.Get<Ui>().WindowVisible(window); };
    if (!leadsOn(UI_ORDERESTIMATE) && !leadsOn(UI_ORDERJOB) && !leadsOn(UI_AVATAR))
      game.Get<TaskGuide>().RemoveIntermit();
  }

  void PlaceBox(const ChatArgs& args) {
    const Size box = box_.GetSize();
    const Point mouth = stage_.MoveCameraNear(args.tbMouthPos, args.nZoom);
    const Number x = std::max(mouth.x + args.tbChatPos.x * args.nZoom, box.width);
    // With a box 0.2 high, a wanted y of 1.0 comes down to 0.8 and one of 0.1 goes up to 0.3. The
    // lower bound is applied last, so it wins if both cannot hold.
    const Number y = std::max(std::min(mouth.y + args.tbChatPos.y * args.nZoom, 1 - box.height), 1.5 * box.height);
    whole_.SetAnchor({1, 0.575});
    whole_.SetPosition({x, y});
  }

  // Serves the opening and each update. What the dialogue leaves out stays as it was: no message
  // keeps the page, and no rows keep the earlier answers.
  void ConsumeInformation(Dialogue dialogue) {
    if (dialogue.message) {
      ShowPage(*dialogue.message);
      // A missing player line removes the one on show, unless keepPlayerLine is set.
      if (dialogue.playerLine || !dialogue.keepPlayerLine) ShowPlayerLine(dialogue.playerLine);
    }
    if (Count(dialogue.rows) > SLOTS) {
      core.log.Warning(Text("对话选项数目超过", SLOTS, "个！为", Count(dialogue.rows), "个。"));
    }
    if (!dialogue.rows.empty()) {
      rows_ = std::move(dialogue.rows);
      DrawRows();
    }
    if (dialogue.voice) game.Get<Voice>().Play(dialogue.voice);
  }

  void ShowPlayerLine(const std::optional<std::string>& line) {
    if (line && !secondShown_) {
      second_.SetPosition({secondHome_.x, secondHome_.y - second_.GetSize().height - 0.1});
      second_.ScaleTo(1, 1, stage_.CameraTime());
    }
    secondShown_ = line.has_value();
    second_.SetVisible(secondShown_);
    if (line) SetTxt("TxtPlayerChat", *line);
  }

  // The rows are hidden until the label reports no rest, which marks the last page; until then
  // rest_ holds what TurnPage shows next.
  void ShowPage(const std::string& text) {
    complete_ = false;
    rest_.reset();
    for (int slot = 1; slot <= SLOTS; ++slot) Bind("BtnBgSelect", slot).Hide();
    Bind<Label>("TxtChat").SetPagedTxt(text, [this](std::optional<std::string> rest) {
      complete_ = !rest;
      rest_ = std::move(rest);
      SetVisible("ImgNext", !complete_);
      DrawRows();
    });
  }

  void TurnPage() {
    // The copy is needed: ShowPage resets rest_ before it reads its text, so a reference into
    // rest_ would dangle.
    if (rest_) ShowPage(std::string(*rest_));
  }

  void DrawRows() {
    if (!boxShown_ || !complete_) return;
    // Brings the height into the proportions of whole_: a second_ 0.1 high on a whole_ 0.5 high
    // takes 0.2 off the y of each row.
    const Number sink = secondShown_ ? second_.GetSize().height / whole_.GetSize().height : 0;
    for (int slot = 1; slot <= SLOTS; ++slot) {
      const Control background = Bind("BtnBgSelect", slot);
      const DialogMenuRow* row = Nth(rows_, slot);
      background.SetVisible(row != nullptr);
      if (!row) continue;
      DrawRow(slot, *row);
      const Point home = *Nth(rowHomes_, slot);
      // All rows start at the place of the first and slide out to their own.
      background.SetPosition({rowHomes_.front().x, rowHomes_.front().y - sink});
      background.MoveTo({home.x, home.y - sink}, SLIDE_SECONDS);
    }
    Hide("ImgGuideFlicker", "ImgGuideFlicker2", "ImgGuideTxtBg1", "ImgGuideTxtBg2");
    // Once a mark's timer is set, later pages start no second one. If ArmGuideMark returns early,
    // the next DrawRows tries again.
    if (!guideArmed_) ArmGuideMark();
  }

  void DrawRow(int slot, const DialogMenuRow& row) {
    const auto button = Bind<Button>("BtnSelect", slot);
    button.SetLabel(row.label);
    button.SetImages(ImagesOf(row.style));
    const auto icon = Bind<Image>("ImgSelect", slot);
    icon.SetVisible(!row.icon.empty());
    if (!row.icon.empty()) icon.SetImage(row.icon);
    Bind<Label>("TxtSelect", slot).SetTxt(row.iconText);
  }

  bool IsInFirstTask() const { return core.Get<core::Me>().GetTaskStatus(FIRST_TASK) == false; }

  void ArmGuideMark() {
    if (core.Get<core::Me>().GetPlayerSex() != core::PLAYER_FEMALE) return;
    const int step = core.Get<core::Me>().GetGuideInfo();
    const GuideMark* mark = FindBy(GUIDE_MARKS, &GuideMark::step, step);
    if (!mark || mark->scene != game.Get<Scene>().GetCurrentScene()) return;
    // The count is checked first because rows_[1], the second row, may not exist.
    if (step == 8 && (Count(rows_) < 2 || rows_[1].label != "非常抱歉来晚了")) return;
    if (step == 13 && core.Get<core::Me>().GetCurrentParty()) return;

    guideArmed_ = true;
    // Step 0 waits 3 seconds during the first task and 3.7 otherwise; the other steps use the
    // delay of their mark.
    guideTimer_ = SetTimer(step == 0 && !IsInFirstTask() ? 3.7 : mark->delay, [this, step] {
      if (step == 8) return Show("ImgGuideFlicker2", "ImgGuideTxtBg2");
      Show("ImgGuideFlicker");
      if (step == 0 && !IsInFirstTask()) Show("ImgGuideTxtBg1");
    });
  }

  void Press(int slot) {
    EndTimer(guideTimer_);
    // A copy, because ConsumeInformation may replace rows_ while the callbacks of this row are
    // still in use.
    const DialogMenuRow row = Nth(rows_, slot) ? *Nth(rows_, slot) : DialogMenuRow{};
    // The answer of select decides if there is one. A row with only update stays, and a row with
    // neither closes the window.
    const AfterRow after = row.select ? row.select() : row.update ? AfterRow::Stay : AfterRow::Close;
    if (after == AfterRow::Stay) {
      if (row.update) ConsumeInformation(row.update());
      return;
    }
    Close();
    if (after == AfterRow::Close) restoreBubble_();
  }

  host::Scenes& stage_ = game.host.scenes;
  Control whole_ = Bind("");
  Button box_ = Bind<Button>("BtnChatBg");
  Control second_ = Bind("ImgSecondBg");
  // Read from second_, so it has to be declared after it.
  const Point secondHome_ = second_.GetPosition();
  std::vector<Point> rowHomes_;

  std::vector<DialogMenuRow> rows_;
  std::optional<std::string> rest_;  // of a text that did not fit
  Callback restoreBubble_;
  TimerId guideTimer_;
  bool boxShown_ = false;
  bool complete_ = false;
  bool secondShown_ = false;
  bool guideArmed_ = false;
};

}  // namespace

void RegisterChatWindow(Ui& ui) { ui.AddClass<ChatWindow>(UI_CHAT); }

}  // namespace perlan::client
