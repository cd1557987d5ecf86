// Role creation, and the captcha that the game server may ask for before it makes the role.
#include "client/channel/channel.h"
#include "client/login/login.h"
#include "client/login/ui/screens.h"
#include "client/login/windows.h"
#include "client/npc/painters.h"
#include "client/player/player.h"
#include "client/runtime/client.h"
#include "client/shared/input_box.h"
#include "client/ui/screen.h"
#include "common/names.h"
#include "core/player/player.h"
#include "core/view.h"
#include "host/channel.h"
#include "host/config.h"

namespace perlan::client {
namespace {

constexpr char TITLE[] = "新建角色";
constexpr Number RANDOM_LIGHT_SPEED = 3.0;
constexpr int LIGHTS = 7;
constexpr int CHANNEL_NAME_CHARS = 6;
constexpr int CAPTCHA_CHARS = 4;
constexpr Number SLIDE = 0.2;  // how far below its place the button bar starts

enum LookChange { TYPE_CHANGE_APPERANCE = 1, TYPE_CHANGE_COSTUME = 2 };

// Holds the name, sex and two look ids that Register is given. ChooseName and PaintFigure change a
// value together with what the screen shows of it, so what the player sees is what gets
// registered.
class CreateRole final : public Window {
 public:
  using Window::Window;

  bool OnOpen(const CreateRoleArgs& args) {
    PlayerSex = args.nSex;
    // The name comes from the first source that applies: the one passed in, then the channel's
    // user name cut to six characters, then a random one for the sex. A channel without user info
    // gives an empty name, which Confirm refuses until the player enters one.
    if (args.sName) {
      PlayerName = *args.sName;
    } else if (game.Get<Client>().IsNixaOem()) {
      const auto user = game.host.channel.GetChannelUserInfo();
      PlayerName = core.codecs.SubString(user ? user->sName : "", 0, CHANNEL_NAME_CHARS);
    } else {
      PlayerName = game.Get<Player>().RandomName(PlayerSex);
    }
    for (int i = 1; i <= LIGHTS; ++i) ArmLight(i);
    SetTxt("TxtInputName", PlayerName);
    PaintFigure();
    StartIntro();
    OnClick("BtnBack", [this] { game.Get<Ui>().OpenWindow(UI_MAINMENU); });
    OnClick("BtnRandomName", [this] { ChooseName(game.Get<Player>().RandomName(PlayerSex)); });
    OnClick("BtnInputName", [this] {
      input_.Ask(PlayerName, core::PLAYER_NAME_MAX_CHARS,
                 [this](const std::string& text) { ChooseName(std::string(Trim(text))); });
    });
    OnClick("BtnRandomAppearance", [this] { PaintFigure(TYPE_CHANGE_APPERANCE); });
    OnClick("BtnRandomCostume", [this] { PaintFigure(TYPE_CHANGE_COSTUME); });
    OnClick("BtnSure", [this] { Confirm(); });
    if (!game.Get<Client>().IsNixaAudit()) return true;
    // The store's reviewer gets a role without seeing this screen.
    ChooseName(game.Get<Player>().RandomName(PlayerSex));
    PaintFigure(TYPE_CHANGE_COSTUME);
    game.Get<Login>().Register(PlayerName, PlayerSex, AppearanceId, CostumeId);
    game.Get<Ui>().OpenWindow(UI_LOADING, {.bLogin = true});
    return false;
  }

 private:
  void OnClose() override { PaintPlayer.Hide(); }

  // Sets the member and the label together; Confirm reads the member, not the label.
  void ChooseName(const std::string& name) {
    PlayerName = name;
    SetTxt("TxtInputName", PlayerName);
  }

  // Lights count from 1 as in their widget names, and their timers from 0. The callback arms the
  // same light again with a fresh random delay, so each light keeps flashing at its own uneven
  // pace. Ending the old timer first leaves one timer per light.
  void ArmLight(int light) {
    EndTimer(LightTimerList[light - 1]);
    LightTimerList[light - 1] = SetTimer(1 + game.random.Random() * RANDOM_LIGHT_SPEED, [this, light] {
      const auto sparkle = Bind<Image>("ImgLight", light);
      sparkle.Show();
      sparkle.SetImage("image/ui/common/ani_flash_light");
      sparkle.PlayOnce();
      ArmLight(light);
    });
  }

  void StartIntro() {
    NumCount = 0;
    const auto wndButton = Bind("WndButton");
    // The bar's proper place has to be read before the bar is moved down, since the second step of
    // the intro slides it back there.
    place_ = wndButton.GetPosition();
    wndButton.SetPosition({place_.x, place_.y - SLIDE});
    Bind("BtnRandomAppearance").SetScale(0);
    Bind("BtnRandomCostume").SetScale(0);
    // Returning true keeps the timer going and false ends it. The first tick zooms the scene; the
    // second brings in the two look buttons and the bar.
    ZoomTimer = SetTimer(1, [this] {
      if (++NumCount == 1) {
        Bind("WndMain").ScaleTo(1.15, 1.15, 0.7);
        return true;
      }
      Bind("BtnRandomAppearance").ScaleTo(1, 1, 0.5);
      Bind("BtnRandomCostume").ScaleTo(1, 1, 0.5);
      Bind("WndButton").MoveTo(place_, 0.5);
      return false;
    });
  }

  // Without a step both looks are drawn at random; with one, only that look moves to the next and
  // the other stays. The figure is painted again in each case.
  void PaintFigure(std::optional<LookChange> step = {}) {
    const int costumes = Count(core.Get<core::Player>().GetInitCostume());
    const int appearances = Count(core.Get<core::Player>().GetInitAppearance());
    // Both counts are divisors below, so an empty list has to stop here.
    Ensure(costumes > 0 && appearances > 0, "there are no starting looks");
    if (!step) {
      CostumeId = game.random.Random(costumes);
      AppearanceId = game.random.Random(appearances);
    } else if (*step == TYPE_CHANGE_COSTUME) {
      // Ids run from 1 and wrap at the end: with 4 costumes, 3 gives 3 % 4 + 1 = 4, and 4 gives 4
      // % 4 + 1 = 1.
      CostumeId = CostumeId % costumes + 1;
    } else {
      AppearanceId = AppearanceId % appearances + 1;
    }
    // A copy, because the appearance's parts are appended to it and the costume's own list must
    // stay as it is.
    std::vector<int> worn = *core.Get<core::Player>().GetInitCostume(CostumeId);
    Append(worn, *core.Get<core::Player>().GetInitAppearance(AppearanceId));
    PaintPlayer.Show(PlayerSex, worn, Shadow::None);
  }

  // The first failed test shows its notice and returns with the window still open, so the name can
  // be corrected. Only a name that passes all four is registered.
  void Confirm() {
    // Counted by the codec rather than with size(), which would count the bytes of a Chinese name.
    const int length = core.codecs.CharNum(PlayerName);
    const NameFault fault = Names::Judge(PlayerName);
    if (fault == NameFault::Blank) return game.Get<Ui>().Notice(TITLE, "请输入您的角色的名字。");
    if (fault == NameFault::Unshowable) return game.Get<Ui>().Notice(TITLE, "请输入有效的角色名。");
    if (length < core::PLAYER_NAME_MIN_CHARS || length > core::PLAYER_NAME_MAX_CHARS)
      return game.Get<Ui>().Notice(
          TITLE, Text("角色名必须为", core::PLAYER_NAME_MIN_CHARS, "至", core::PLAYER_NAME_MAX_CHARS, "个字符。"));
    if (game.Get<Channel>().CheckNameFilter(PlayerName))
      return game.Get<Ui>().Notice(TITLE, "您输入角色名中含有非法字词！");
    game.Get<Login>().Register(PlayerName, PlayerSex, AppearanceId, CostumeId);
    Close();
    game.Get<Ui>().OpenWindow(UI_LOADING, {.bLogin = true});
  }

  core::Sex PlayerSex = core::PLAYER_FEMALE;
  std::string PlayerName;
  UiPaintNpc PaintPlayer{game, Bind<AvatarView>("AvtTry")};
  // These starting values are replaced by random ones when OnOpen first paints the figure.
  int CostumeId = 1;
  int AppearanceId = 1;
  TimerId ZoomTimer;
  int NumCount = 0;
  std::array<TimerId, LIGHTS> LightTimerList;
  Point place_;
  InputBox input_{*this};
};

class Captcha final : public Window {
 public:
  using Window::Window;

  void OnOpen(const CaptchaArgs& args) {
    const host::DisplayConfig& display = game.host.config.display;
    const Number scale = display.resource_design_width / display.original_design_width;
    // The picture is set only after the request for it has succeeded; on failure the window stays
    // as it was and the refresh button can be used. The address is captured as its own copy
    // because args is only a reference.
    const auto shown = [this, url = args.sUrl, scale](const HttpAnswer& answer) {
      if (!answer.ok()) return;
      const auto picture = Bind<Image>("ImgCaptcha");
      picture.SetImage(url);
      picture.SetScale(scale);
    };
    game.Get<Client>().RequestGet(args.sUrl, shown, {.owner = UI_CAPTCHA.name});
    OnClick("BtnCaptcha", [this] {
      // Clears the old answer before asking, so if no new text comes back the answer stays empty
      // and the OK button refuses it.
      Answer("");
      input_.Ask("", CAPTCHA_CHARS, [this](const std::string& text) { Answer(text); });
    });
    OnClick("BtnOk", [this] {
      // The length must match exactly; an answer of three characters gets the notice and isn't
      // sent.
      if (core.codecs.CharNum(CurrentAnswer) != CAPTCHA_CHARS)
        return game.Get<Ui>().Notice("错误", "验证码输入不正确，请重新输入！");
      game.Get<Login>().RegisterWithCaptcha(CurrentAnswer);
    });
    OnClick("BtnRefresh", [this] { game.Get<Login>().ChangeCaptcha(); });
  }

 private:
  void Answer(const std::string& text) {
    CurrentAnswer = text;
    SetTxt("TxtCaptchaEdit", CurrentAnswer);
  }

  std::string CurrentAnswer;
  InputBox input_{*this};
};

}  // namespace

void RegisterCreateRole(Ui& ui) {
  ui.AddClass<CreateRole>(UI_CREATEROLE);
  ui.AddClass<Captcha>(UI_CAPTCHA);
}

}  // namespace perlan::client
