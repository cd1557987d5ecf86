// Setting up a party: its scene among the party homes, its type, theme and notice, with the price.
#include "client/bee/bee.h"
#include "client/bee/ui/screens.h"
#include "client/bee/windows.h"
#include "client/channel/channel.h"
#include "client/chat/chat.h"
#include "client/player/player.h"
#include "client/scene/scene.h"
#include "client/shared/input_box.h"
#include "client/ui/screen.h"
#include "client/ui/windows.h"
#include "core/bee/bee.h"
#include "core/home/home.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Turns three choices kept in the window, a scene, a type and a theme with an optional notice,
// into one request to hold a party. Opening copies the scene and type settings into vectors, and
// the later steps index into those copies. Folding or unfolding the type list lays out the buttons
// first and then places the selection mark, which takes its position from the chosen button.
// Create reads the shared choices last and stops at the first check that fails.
constexpr int TYPE_BUTTONS = 6;
constexpr char TITLE[] = "创建派对";
enum CellTag { TAG_FRAME = 0, TAG_ICON };

class BeeCreate final : public Window {
 public:
  using Window::Window;

  // page is the tab of the party list the player came from; it is kept to be handed back by the
  // close button.
  bool OnOpen(int page) {
    page_ = page;
    for (const core::BeeSceneSetting& row : core.Get<core::Bee>().GetBeeSceneSetting()) {
      // A scene gets a row even if no home setting matches it. Its home then stays empty, and
      // Create treats it like a home not bought.
      const core::HomeSetting* home = core.Get<core::Home>().GetHomeSetting(row.scene);
      scenes_.push_back({row, home ? std::optional(home->id) : std::nullopt});
    }
    for (const core::BeeTypeSetting& type : core.Get<core::Bee>().GetBeeTypeSetting()) types_.push_back(type);
    OnClick("BtnClose", [this] {
      Close();
      game.Get<Ui>().OpenWindow(UI_BEE, page_);
    });
    OnClick("BtnFuncOpen", [this] { Fold(false); });
    OnClick("BtnFuncClose", [this] { Fold(true); });
    // Button names count from 1 and type_ from 0: the third button stores 2, and Chosen adds the 1
    // again for Nth.
    for (int i = 1; i <= TYPE_BUTTONS; ++i) {
      OnClick(Text("BtnSelect", i), [this, i] {
        type_ = i - 1;
        SelectType();
      });
    }
    OnClick("BtnThemeInput", [this] {
      input_.Ask(theme_, core::BEE_THEME_MAX_CHARS, [this](const std::string& typed) {
        // theme_ holds what FilterReturn gives, while the result of FilterText goes only to the
        // label. Asking again starts from theme_, and Create sends it.
        theme_ = FilterReturn(typed);
        SetTxt("TxtTheme", game.Get<Chat>().FilterText(theme_));
      });
    });
    OnClick("BtnNoticeInput", [this] {
      input_.Ask(notice_, core::BEE_NOTICE_MAX_CHARS, [this](const std::string& typed) {
        notice_ = FilterReturn(typed);
        SetTxt("TxtNotice", game.Get<Chat>().FilterText(notice_));
      });
    });
    OnClick("BtnStart", [this] { Create(); });
    OnClick("BtnGuide", [this] { ShowRules(); });
    list_.OnTouch([this](int index) {
      // Since current_ starts at 0 and changes only after this check, it points past the rows only
      // when there are no scenes; ShowScene and Create test for that.
      if (index < 0 || index >= Count(scenes_)) return;
      current_ = index;
      ShowScene();
    });
    ShowScene();
    UpdateFuncShow();
    SelectType();
    return true;
  }

 private:
  struct SceneRow {
    core::BeeSceneSetting setting;
    std::optional<int> home;
  };

  void ShowScene() {
    if (const SceneRow* scene = Nth(scenes_, current_ + 1)) SetImage("ImgSceneBg", scene->setting.pic);
    list_.Fill(Count(scenes_), [this](const Cell& cell, int index) {
      cell.ClearObj();
      const SceneRow* scene = Nth(scenes_, index + 1);
      if (!scene) return;
      // The frame depends on current_ at the moment of drawing, so a new choice needs the list
      // filled again.
      cell.SetImageObj(TAG_FRAME, index == current_ ? "image/ui/common/frame_size_21_sl_9sprite"
                                                    : "image/ui/common/frame_size_21_9sprite");
      cell.SetImageObj(TAG_ICON, scene->setting.icon);
    });
  }

  void Fold(bool folded) {
    folded_ = folded;
    UpdateFuncShow();
    // Has to follow UpdateFuncShow, which hides the mark and moves the buttons; the mark is then
    // put back at the new position.
    SelectType();
  }

  void UpdateFuncShow() {
    for (int i = 1; i <= TYPE_BUTTONS; ++i) Hide(Text("BtnSelect", i));
    Hide("BtnFuncOpen", "BtnFuncClose", "ImgFuncListBg", "ImgSelected");
    if (folded_) return Show("BtnFuncOpen");
    // The column grows down from the open button, one button height a step. With that button at y
    // 300, a height of 50 and three types, the buttons stand at 250, 200 and 150, the close button
    // at 100, and the background is 200 high.
    const Button open = Bind<Button>("BtnFuncOpen");
    Point at = open.GetPosition();
    const Number step = open.GetSize().height;
    // There are only six buttons to bind, so a seventh type gets none; the smaller count also
    // keeps types_[i - 1] in range.
    const int shown = std::min(TYPE_BUTTONS, Count(types_));
    for (int i = 1; i <= shown; ++i) {
      const core::BeeTypeSetting& type = types_[i - 1];
      const Button button = Bind<Button>("BtnSelect", i);
      const std::string highlight = type.icon_hl.empty() ? type.icon : type.icon_hl;
      button.SetImages({.normal = type.icon, .down = highlight, .selected = highlight});
      at.y -= step;
      button.SetPosition(at);
      button.Show();
    }
    const Button close = Bind<Button>("BtnFuncClose");
    close.SetPosition({at.x, at.y - step});
    close.Show();
    const Control background = Bind<Control>("ImgFuncListBg");
    background.SetSize({background.GetSize().width, step * (shown + 1)});
    background.Show();
  }

  // Null until a type button was pressed, and also when the pressed button has no type behind it.
  const core::BeeTypeSetting* Chosen() const { return type_ ? Nth(types_, *type_ + 1) : nullptr; }

  void SelectType() {
    const core::BeeTypeSetting* type = Chosen();
    const Label tips = Bind<Label>("TxtFuncTips");
    if (!type) {
      tips.RichTextSetText(MakeRichText({"点击选择派对类型"}));
      return Hide("ImgCost", "TxtCost");
    }
    tips.RichTextSetText(MakeRichText({"最多邀请", {Text(type->hold_count), "#FF6600"}, "位玩家"}));
    // A cost_money1 above zero decides the currency shown: 0 and 50 give the second picture with
    // 50.
    const bool cash = type->cost_money1 > 0;
    SetImage("ImgCost", cash ? "image/ui/player/money1_size_1" : "image/ui/player/money2_size_1");
    SetTxt("TxtCost", cash ? type->cost_money1 : type->cost_money2);
    Show("ImgCost", "TxtCost");
    // The buttons are hidden while folded, so there is nothing to mark.
    if (folded_) return;
    const Button button = Bind<Button>("BtnSelect", *type_ + 1);
    const Control mark = Bind<Control>("ImgSelected");
    // Half the button's width is added to x: a button at x 40 and 100 wide gets its mark at 90.
    mark.SetPosition({button.GetPosition().x + button.GetSize().width / 2, button.GetPosition().y});
    mark.Show();
  }

  // The order goes from what this window can't change, a party already held, the level and the
  // hours, to the choices made in it, with the money checked just before sending.
  void Create() {
    const SceneRow* scene = Nth(scenes_, current_ + 1);
    if (game.Get<Bee>().GetBeeInfo()) return game.Get<Ui>().Notice(TITLE, "您已经有派对了，无法举办新的派对");
    if (core.Get<core::Me>().GetBaseAttrib().nLevel < core::BEE_JOIN_MIN_LEVEL) {
      return game.Get<Ui>().Notice(TITLE, Text("您的等级未达到", core::BEE_JOIN_MIN_LEVEL, "级，还不能创建派对！"));
    }
    if (!core::Bee::CanManageBee(game.Now())) return game.Get<Ui>().Notice(TITLE, "目前不在举办时间内，无法举办派对");
    if (!scene) return;
    // The test for an empty home must come first, because the second half dereferences it.
    if (!scene->home || !core.Get<core::Me>().GetHomeInfo(*scene->home)) {
      game.Get<Ui>().Confirm(TITLE, "您还没有购买此场景，不能在此场景中举行派对！", {"去购买", "不了"},
                             [&game = game, home = scene->setting.scene] { game.Get<Scene>().LoadScene(home); });
      return;
    }
    const core::BeeTypeSetting* type = Chosen();
    if (!type) return game.Get<Ui>().Notice("提示", "请先选择派对类型");
    if (theme_.empty()) return game.Get<Ui>().Notice("提示", "请先填写派对主题");
    // The notice may be left empty, unlike the theme; the stock sentence goes into the request and
    // notice_ stays empty.
    const std::string notice = notice_.empty() ? "主人很懒，什么都没留下" : notice_;
    if (!game.Get<Player>().CheckMoney(type->cost_money1, type->cost_money2)) return;
    game.Get<Bee>().CreatBee({.scene = scene->setting.scene, .type = type->id, .theme = theme_, .notice = notice});
  }

  void ShowRules() {
    game.Get<Ui>().OpenWindow(
        UI_LESSONRULE,
        {.sTitle = "派对介绍",
         .tbContent = {"每周三、六、日8:00-18:30申请举办派对或者加入其他人举办的派对。晚上19:00-21:"
                       "00派对正式开始。呼唤小伙伴参加哦！",
                       "不同的派对类型决定了该场派对可以参加的最大人数限制。",
                       "通过互动（聊天、送礼、赞美、评语游戏等方式）可以提升派对热力值，根据热力值排名"
                       "可以获得不同的奖励。",
                       "每个玩家同一时间只能参加一场派对", "派对申请时间结束后无法再更换人选以及退出该场派对。",
                       "（提示：等级达到35级才能举办派对哦）"}});
  }

  int page_ = 0;
  std::vector<SceneRow> scenes_;
  std::vector<core::BeeTypeSetting> types_;
  int current_ = 0;
  // Empty means no type chosen yet, which 0 could not say, as it stands for the first type.
  std::optional<int> type_;
  bool folded_ = true;
  std::string theme_;
  std::string notice_;
  Table list_ = Bind<Table>("TbvList");
  InputBox input_{*this};
};

}  // namespace

void RegisterBeeCreate(Ui& ui) { ui.AddClass<BeeCreate>(UI_BEE_CREATE); }

}  // namespace perlan::client
