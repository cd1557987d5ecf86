#include "client/ui/ui.h"

#include "base/error.h"
#include "client/game.h"
#include "client/ui/frame.h"
#include "client/ui/screens/screens.h"
#include "client/ui/window_list.h"

namespace perlan::client {

Ui::Ui(Game& owner) : Group(owner), LocalRecords(owner) {}

// The callbacks of an open window may hold the window itself.
Ui::~Ui() {
  for (const auto& window : open_) {
    window->frame_->Release();
    window->OnEnd();
  }
}

void Ui::Register() {
  RegisterMsgBox(*this);
  RegisterWaiting(*this);
  RegisterLessonRule(*this);
  RegisterLoading(*this);
}

void Ui::AddClass(WindowKey id, WindowClass windowClass) { ClassList[GetWindowRow(id.name).id] = windowClass; }

std::vector<WindowKey> Ui::ListClasses() const {
  std::vector<WindowKey> ids;
  for (const std::string_view id : Keys(ClassList)) ids.push_back({id});
  return ids;
}

Opening Ui::Request(WindowKey key, std::any args) {
  const WindowRow& row = GetWindowRow(key.name);
  const WindowKey id{row.id};
  const WindowClass* windowClass = Find(ClassList, row.id);
  if (!windowClass) {
    game.host.log.Warning(Text(row.id, " does not open: it has no class"));
    return Opening::Refused;
  }
  // The windows that the title screen closes at a logout may ask, as they close, to reopen their openers. Those
  // belong to the game that is being left.
  if (leavingGame_ && id != titleScreen_) {
    game.host.log.Print(Text(row.id, " is not opened while the game is left"));
    return Opening::Refused;
  }

  CloseWindow(id);
  // Its closing may have opened it once more; the request still holds.
  if (WindowVisible(id)) Unload(row, *LastInstance(id));
  std::erase_if(DelayOpenWindowList, [&](const DelayedOpen& delayed) { return delayed.sWindow == id; });
  if (IsDelayOpen(id)) {
    DelayOpenWindowList.push_back({id, std::move(args), ++lastSerial_});
    return Opening::Queued;
  }

  if (row.kind == WINDOW_CONF_RIGHT) ReopenRightMenu(RIGHTMENU_STATUS_MENUBTN_HIDE);
  if (row.SceneObjUpPriority()) game.host.windows.UpPriority(true);
  const auto window = CreateFrameWnd(row, *windowClass);
  if (windowClass->open(*window, args)) return Opening::Opened;
  window->Close();
  return Opening::Refused;
}

std::shared_ptr<Window> Ui::CreateFrameWnd(const WindowRow& row, const WindowClass& windowClass) {
  const std::string path = Text("/client/ui/", row.ClassName, ".json");
  const auto layout = game.host.settings.GetSetting(path);
  Ensure(layout.has_value(), Text(path, ": the layout is missing"));
  game.host.windows.LoadFrame(row.id, *layout, row.ShowBgFlag());

  std::shared_ptr<Window> window;
  try {
    window.reset(
        windowClass.create(game, std::make_shared<Frame>(game.host.windows, game.host.log, WindowKey{row.id})));
  } catch (...) {
    game.host.windows.UnLoadFrame(row.id);
    throw;
  }
  WindowList[row.id] = window;
  open_.push_back(window);
  return window;
}

void Ui::CloseWindow(WindowKey id, Callback then) {
  const auto window = LastInstance(id);
  if (!window || !window->IsOpen()) return;
  // OnClose runs once, even if it closes or reopens its own window.
  if (!std::exchange(window->closing_, true)) window->OnClose();
  if (window->IsOpen()) Unload(GetWindowRow(id.name), *window);
  if (then) then();
  RetryDelayed();
}

void Ui::Unload(const WindowRow& row, Window& window) {
  if (row.SceneObjUpPriority()) game.host.windows.UpPriority(false);
  window.Release();
  std::erase_if(open_, [&](const auto& other) { return other.get() == &window; });
  game.host.windows.UnLoadFrame(row.id);
  if (row.kind == WINDOW_CONF_RIGHT) ReopenRightMenu(RIGHTMENU_STATUS_MENUBTN_SHOW);
}

void Ui::RetryDelayed() {
  std::vector<int> serials;
  for (const DelayedOpen& delayed : DelayOpenWindowList) serials.push_back(delayed.serial);
  for (const int serial : serials) {
    const auto found = std::find_if(DelayOpenWindowList.begin(), DelayOpenWindowList.end(),
                                    [&](const DelayedOpen& delayed) { return delayed.serial == serial; });
    if (found == DelayOpenWindowList.end()) continue;
    DelayedOpen delayed = std::move(*found);
    DelayOpenWindowList.erase(found);
    Request(delayed.sWindow, std::move(delayed.tbArgs));
  }
}

void Ui::CloseOtherWindow(const std::vector<WindowKey>& keep) {
  for (const auto& window : std::vector(open_)) {
    if (!Contains(keep, window->UIGROUP)) CloseWindow(window->UIGROUP);
  }
}

std::shared_ptr<Window> Ui::LastInstance(WindowKey id) const { return FindOr(WindowList, id.name); }

bool Ui::WindowVisible(WindowKey id) const { return game.host.windows.IsFrameOpen(id.name); }

bool Ui::IsKindOpen(WindowKind kind) const {
  return FindIf(open_, [&](const auto& window) { return GetWindowRow(window->UIGROUP.name).kind == kind; });
}

bool Ui::IsDelayOpen(WindowKey id) const {
  const WindowKind kind = GetWindowRow(id.name).kind;
  if (kind == WINDOW_CONF_NONE) return false;
  if (IsKindOpen(WINDOW_CONF_TOPMOST)) return true;
  return kind != WINDOW_CONF_TOPMOST && (IsKindOpen(WINDOW_CONF_ALWAYS) || IsKindOpen(kind));
}

void Ui::MoveTo(WindowKey id, Point position, Number seconds, Callback done) {
  if (const auto window = LastInstance(id)) window->Bind("").MoveTo(position, seconds, std::move(done));
}

void Ui::SetShowBg(WindowKey id, bool shown) { game.host.windows.SetShowBg(id.name, shown); }

void Ui::ReopenRightMenu(RightMenuStatus status) {
  if (rightMenu_) rightMenu_(status);
}

void Ui::OpenTitleScreen() {
  if (!titleScreen_.name.empty()) Request(titleScreen_, NoArgs{});
}

// Over a snapshot, in room that the last frame left; a walk within the walk makes room of its own.
void Ui::Refresh() {
  std::vector<std::shared_ptr<Window>> walk = std::move(walk_);
  walk.assign(open_.begin(), open_.end());
  for (const auto& window : walk) {
    if (window->IsOpen()) window->RunFrame();
  }
  walk.clear();
  walk_ = std::move(walk);
}

void Ui::OnMessage(const host::WidgetEvent& event) {
  game.Guard("OnMessage", [&] {
    if (const auto window = LastInstance({event.window})) window->frame_->Dispatch(event);
  });
}

void Ui::MsgBox(std::string title, std::string text, MsgBoxOption option) {
  OpenWindow(UI_MSGBOX, {std::move(title), std::move(text), std::move(option)});
}

void Ui::Notice(std::string title, std::string text, Callback then) {
  Confirm(std::move(title), std::move(text), {""}, std::move(then));
}

void Ui::Confirm(std::string title, std::string text, Callback confirmed) {
  Confirm(std::move(title), std::move(text), {"确定", "取消"}, std::move(confirmed));
}

void Ui::Confirm(std::string title, std::string text, std::vector<std::string> labels, Callback confirmed) {
  Ask(std::move(title), std::move(text), std::move(labels), [confirmed = std::move(confirmed)](int button) {
    if (button == 1 && confirmed) confirmed();
  });
}

void Ui::Ask(std::string title, std::string text, std::vector<std::string> labels, std::function<void(int)> pressed) {
  constexpr MsgBoxType BY_COUNT[] = {MB_OK, MB_OKCANCEL, MB_YESNOCANCEL};
  const MsgBoxType type = Require(Nth(BY_COUNT, Count(labels)), "a message box has one to three buttons");
  MsgBox(std::move(title), std::move(text),
         {.nType = type, .tbLabel = std::move(labels), .fnCallback = std::move(pressed)});
}

}  // namespace perlan::client
