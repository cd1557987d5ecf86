// The share screens of an event: a picture downloaded from the event's address, with the player's figure if it asks,
// or one of the client's own pictures; to WeChat moments or Weibo, with the caller's text. What a success earns is the
// caller's business.
#include "client/activity/windows.h"
#include "client/avatar/avatar.h"
#include "client/runtime/client.h"
#include "client/share/ui/screens.h"
#include "client/share/ui/share_window.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

class EventShareBase : public ShareWindow {
 public:
  using ShareWindow::ShareWindow;

 protected:
  void Begin(std::string text, Callback shared) {
    text_ = std::move(text);
    shared_ = std::move(shared);
    BeginShare(std::nullopt);
    OnClick("BtnFriend", [this] { Press(WECHAT_MOMENTS); });
    OnClick("BtnWeibo", [this] { Press(WEIBO); });
  }

  virtual void Press(int platform) { ShareTo(platform); }

 private:
  std::string Comment() const override { return text_; }

  void OnShared() override {
    const Callback shared = shared_;
    Close([shared] {
      if (shared) shared();
    });
  }

  std::string text_;
  Callback shared_;
};

class ShareEvent final : public EventShareBase {
 public:
  using EventShareBase::EventShareBase;

  // The picture shows whatever the download brought: its status is not looked at.
  void OnOpen(const ShareEventArgs& args) {
    Begin(args.sShareContent, args.fnShared);
    Show("ImgLoading");
    Hide("AvtPlayer");
    const bool showPlayer = args.bShowPlayer;
    const std::string address = args.sPicture;
    const bool started = game.Get<Client>().RequestGet(
        address,
        [this, showPlayer, address](const HttpAnswer&) {
          SetImage("ImgScreenBg", address);
          Hide("ImgLoading");
          if (showPlayer) {
            Bind<AvatarView>("AvtPlayer")
                .SetParts(game.Get<Avatar>().GetStaticImageList(core.Get<core::Me>().GetWearing()));
            Show("AvtPlayer");
          }
          loaded_ = true;
        },
        {.owner = UIGROUP.name});
    if (!started) game.host.log.Warning(Text("the share picture ", address, " was not asked for"));
    OnClick("BtnClose", [this] { Close([&ui = game.Get<Ui>()] { ui.OpenWindow(UI_ACTIVITY); }); });
  }

 private:
  void Press(int platform) override {
    if (!loaded_) return game.Get<Ui>().Notice("分享信息", "需要等待图片加载完成才能分享，不要着急哦！");
    ShareTo(platform);
  }

  bool loaded_ = false;
};

class ShareEvent2 final : public EventShareBase {
 public:
  using EventShareBase::EventShareBase;

  void OnOpen(const ShareEvent2Args& args) {
    Begin(args.sShareContent, args.fnShared);
    SetImage("ImgScreenBg", args.sImage);
    CloseOn("BtnClose");
  }
};

}  // namespace

void RegisterShareEvent(Ui& ui) {
  ui.AddClass<ShareEvent>(UI_SHARE_EVENT);
  ui.AddClass<ShareEvent2>(UI_SHARE_EVENT2);
}

}  // namespace perlan::client
