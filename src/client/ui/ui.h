// The window manager, the stock dialogs, and the little that all screens share.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "base/lists.h"
#include "client/group.h"
#include "client/runtime/local_records.h"
#include "client/shared/services.h"
#include "client/ui/window.h"
#include "client/ui/windows.h"

namespace perlan::host {
struct WidgetEvent;
}

namespace perlan::client {

struct WindowRow;
enum WindowKind : int;

enum class Opening { Opened, Refused, Queued };

// The steps of the main screen's opening, in their order. The features open their windows at theirs.
enum class MainUiStep { NotificationBar, MainBar, RightMenu, LeftBar, TaskNavigator, DailyPopUps, EventHub };

// The tips of the loading screen: those of the login, and those of the game for either sex.
enum class LoadingTips { Login, Female, Male };

struct SelectedNpc {
  std::string sName;
  std::optional<int> nRank;
  std::optional<int> nNpcId;
};

// How a picture of the design size fills this screen: stretched across and up, or else scaled as a whole.
struct ScreenFit {
  std::optional<Number> width;
  std::optional<Number> height;
  Number scale = 1;
};

class Ui final : public Group, public LocalRecords {
 public:
  static constexpr int SLOT = 3;
  explicit Ui(Game& owner);
  ~Ui() override;

  void Register() override;
  void OnEnterGame() override;
  void OnLeaveGame() override;

  // Makes `Screen` the class of a window.
  template <class Screen, class Args, class Api>
  void AddClass(WindowId<Args, Api> id) {
    static_assert(std::is_void_v<Api> || std::is_convertible_v<Screen*, Api*>, "the id promises an interface");
    AddClass(id, {&Create<Screen>, &Open<Screen, Args>});
  }
  bool HasClass(WindowKey id) const { return ClassList.contains(id.name); }
  std::vector<WindowKey> ListClasses() const;

  // A window that is open is closed first. One that has no class is logged and refused.
  template <class Args, class Api>
  Opening OpenWindow(WindowId<Args, Api> id, std::type_identity_t<Args> args = {}) {
    return Request(id, std::move(args));
  }
  // Unless the window is open this does nothing, and `then` is not called.
  void CloseWindow(WindowKey id, Callback then = {});
  void CloseOtherWindow(const std::vector<WindowKey>& keep = {});
  bool WindowVisible(WindowKey id) const;
  // Whether a request would have to wait for other pop-ups to close.
  bool IsDelayOpen(WindowKey id) const;

  // The interface of the open window, or null: `if (auto menu = ui.FindOpenWindow(UI_RIGHTMENU)) menu->Reopen(...)`.
  template <class Args, class Api>
  std::shared_ptr<Api> FindOpenWindow(WindowId<Args, Api> id) const {
    return WindowVisible(id) ? FindWindow(id) : nullptr;
  }
  // That of its last instance, whether still open or not.
  template <class Args, class Api>
  std::shared_ptr<Api> FindWindow(WindowId<Args, Api> id) const {
    return std::dynamic_pointer_cast<Api>(LastInstance(id));
  }

  // Moves an open window as a whole. From outside that window, `done` needs Keep.
  void MoveTo(WindowKey id, Point position, Number seconds, Callback done = {});
  void SetShowBg(WindowKey id, bool shown);
  // Tells the feature menu that a right-hand window opens or closes. The main screen's feature sets what it does.
  void ReopenRightMenu(RightMenuStatus status);
  void SetRightMenu(std::function<void(RightMenuStatus)> reopen) { rightMenu_ = std::move(reopen); }
  // The title screen opens at the start and at each logout; the login feature names it.
  void SetTitleScreen(WindowKey id) { titleScreen_ = id; }
  void OpenTitleScreen();

  void Refresh() override;
  // The host's entry for every widget event.
  void OnMessage(const host::WidgetEvent& event);

  // The message box. The latest replaces the one that is open, whose callback never runs.
  void MsgBox(std::string title, std::string text, MsgBoxOption option);
  // One button.
  void Notice(std::string title, std::string text, Callback then = {});
  // "确定" and "取消", or two other labels; the first calls `confirmed`.
  void Confirm(std::string title, std::string text, Callback confirmed);
  void Confirm(std::string title, std::string text, std::vector<std::string> labels, Callback confirmed);
  // One to three buttons, which count from 1.
  void Ask(std::string title, std::string text, std::vector<std::string> labels, std::function<void(int)> pressed);

  // The overlay that keeps the player waiting for an answer. One close ends it for all who opened it.
  void ShowWaiting() { OpenWindow(UI_WAITING); }
  void CloseWaiting() { CloseWindow(UI_WAITING); }

  // From the player's entry into the game to her logout.
  bool IsInGame() const { return inGame_; }
  // The guide keeps the loading screen's tips.
  void SetLoadingTips(std::function<std::span<const std::string>(LoadingTips)> tips) { tips_ = std::move(tips); }
  std::span<const std::string> GetLoadingTips(LoadingTips kind) const {
    return tips_ ? tips_(kind) : std::span<const std::string>();
  }

  // Puts the main screen together, and shows the daily pop-ups that are due: each step in its order, unless a
  // feature holds the whole back.
  void ShowMainUi();
  // `open` takes the player's guide step; a male player, who has no guide, is past every step.
  void AddMainUiStep(MainUiStep step, std::function<void(int guideStep)> open);
  void AddMainUiHold(std::function<bool()> holds) { mainUiHolds_.push_back(std::move(holds)); }
  // Whether a window of the kind is open.
  bool IsKindOpen(WindowKind kind) const;
  // Tells the player that the starter edition lacks a feature, and offers the full package unless the store reviews
  // the game. The data update sets how it is fetched.
  void ShowUpgradeMsg(std::string_view feature);
  void SetUpgrade(Callback upgrade) { upgrade_ = std::move(upgrade); }
  // False, and the arrow is closed, while a window covers the scene. The guide names its arrow.
  bool CheckGuideArrowOpenable();
  void SetGuideArrow(WindowKey id) { guideArrow_ = id; }

  // A pop-up is showing that others must not interrupt.
  void SetExclusiveWindowShowed(bool showing) { ExclusiveWindowShowed = showing; }
  bool IsExclusiveWindowShowed() const { return ExclusiveWindowShowed; }

  void SelectNpc(std::string name, std::optional<int> rank, std::optional<int> npcId);
  const SelectedNpc* GetCurrentNpc() const { return Peek(CurrentNpc); }
  void ReleaseNpc() { CurrentNpc.reset(); }

  ScreenFit GetSize(bool compatible, std::optional<Number> height = {}) const;
  // The width of this screen, where that of the design is 1.
  Number GetWidthFactor() const;
  bool IsWideScreen() const;
  Size GetResolution() const;
  Size CalcTextSize(int font, std::string_view text, Number width) const;
  std::string CalcTextInSizeWithLines(int lines, std::string_view text, Number width) const;

  SharedServices shared;

  // Each takes the place of the "?" in a photo's address, to fetch it upright and in that size.
  std::string PHOTO_SIZE_RAW;
  std::string PHOTO_SIZE_LARGE;
  std::string PHOTO_SIZE_MIDDLE;
  std::string PHOTO_SIZE_SMALL;
  std::string PHOTO_SIZE_TINY;

 private:
  struct WindowClass {
    Window* (*create)(Game&, std::shared_ptr<Frame>);
    bool (*open)(Window&, const std::any& args);
  };
  struct DelayedOpen {
    WindowKey sWindow;
    std::any tbArgs;
    int serial = 0;
  };

  template <class Screen>
  static Window* Create(Game& game, std::shared_ptr<Frame> frame) {
    return new Screen(game, std::move(frame));
  }

  template <class Screen, class Args>
  static bool Open(Window& window, const std::any& args) {
    const auto open = [&](auto& screen) {
      if constexpr (std::is_same_v<Args, NoArgs>) {
        return screen.OnOpen();
      } else {
        return screen.OnOpen(std::any_cast<const Args&>(args));
      }
    };
    auto& screen = static_cast<Screen&>(window);
    if constexpr (std::is_void_v<decltype(open(screen))>) {
      open(screen);
      return true;
    } else {
      return open(screen);
    }
  }

  void AddClass(WindowKey id, WindowClass windowClass);
  Opening Request(WindowKey id, std::any args);
  std::shared_ptr<Window> CreateFrameWnd(const WindowRow& row, const WindowClass& windowClass);
  void Unload(const WindowRow& row, Window& window);
  void RetryDelayed();
  std::shared_ptr<Window> LastInstance(WindowKey id) const;

  std::map<std::string_view, WindowClass> ClassList;
  std::map<std::string_view, std::shared_ptr<Window>> WindowList;
  std::vector<std::shared_ptr<Window>> open_;  // in the order of opening
  std::vector<std::shared_ptr<Window>> walk_;  // the room of a frame's walk over them, kept from frame to frame
  std::vector<DelayedOpen> DelayOpenWindowList;
  int lastSerial_ = 0;

  std::map<MainUiStep, std::vector<std::function<void(int)>>> mainUiSteps_;
  std::vector<std::function<bool()>> mainUiHolds_;
  bool ExclusiveWindowShowed = false;
  bool leavingGame_ = false;
  bool inGame_ = false;
  std::function<std::span<const std::string>(LoadingTips)> tips_;
  WindowKey titleScreen_;
  WindowKey guideArrow_;
  Callback upgrade_;
  std::function<void(RightMenuStatus)> rightMenu_;
  std::optional<SelectedNpc> CurrentNpc;
};

}  // namespace perlan::client
