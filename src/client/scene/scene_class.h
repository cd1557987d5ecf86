// The base of every scene script. An instance is made for each visit and is kept alive while it handles anything, so
// a hook may change the scene and go on.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "client/runtime/callbacks.h"
#include "client/runtime/handles.h"
#include "client/scene/settings.h"
#include "core/shop/protocol.h"

namespace perlan::core {
struct CareStarItem;
}

namespace perlan::client {

class Scene;

struct FuncPos : core::LayerPoint {
  std::string img;
};

class SceneClass : public GamePart, public std::enable_shared_from_this<SceneClass> {
 public:
  explicit SceneClass(Game& owner);
  virtual ~SceneClass();

  // Either can veto a change of scene.
  virtual bool OnCheckLeave() { return true; }
  virtual bool OnCheckEnter() { return true; }
  // May edit this visit's copy of the setting, before anything is placed.
  virtual void OnSpecialize(SceneSetting& /*setting*/) {}
  // After the doors and figures stand, before the main screen opens.
  virtual void OnEnter() {}
  virtual void OnRefresh() {}
  // The frame is emptied right after, so only what lies outside it needs removing.
  virtual void OnLeave() {}

  // A script's own bubbles have ids below 10000; it hears of the others too.
  virtual void OnPopTouched(SceneId /*pop*/) {}
  virtual void OnPopProgressTouched(SceneId /*bar*/) {}
  virtual void OnSceneProgressScrollOver(SceneId /*bar*/) {}
  virtual void OnSceneDraggingBegin() {}
  virtual void OnSceneDraggingEnd() {}
  // True when the script has dealt with it.
  virtual bool OnNpcChatTouched(SceneId /*figure*/) { return false; }
  virtual void OnItemIconTouched(SceneId /*icon*/) {}
  virtual void OnSceneListTouched(SceneId /*list*/, int /*row*/) {}
  // Of a figure that the script drew itself.
  virtual void OnNpcActionOver(SceneId /*figure*/, int /*part*/) {}
  virtual void OnImgActionOver(SceneId /*image*/) {}
  virtual void OnObjActionOver(SceneId /*object*/, int /*action*/) {}
  virtual void HideAllNpc() {}
  virtual void ShowAllNpc() {}

  // What other features tell the scene that they play in.
  virtual void MemberShow() {}
  virtual void CareTreeAnimation(int /*kind*/, std::function<void()> /*done*/) {}
  // The lucky item that the spouse gave back for a care.
  virtual void CareStarReward(const core::CareStarItem& /*item*/) {}
  virtual void OnEndEstimateSucess() {}
  virtual void OnFinishJobSucess() {}
  virtual void RefreshJobPop() {}
  // The dye workshop's answer to the materials it asked for.
  virtual void OnRanSeCaiLiao(const core::RanliaoAnswer& /*answer*/) {}

  // Where the lucky cat's bubble stands, in a scene that has one.
  std::optional<FuncPos> FUNC_POS;

  // For a callback that leaves the script (to a box or a dialogue): it keeps the instance alive, and still runs after
  // the scene was left.
  template <class Function>
  auto Keep(Function function) {
    return KeepAlive(shared_from_this(), std::move(function));
  }

  // As those of Timer, but these end when the scene is left.
  template <class Function>
  TimerId SetTimer(Number interval, Function function) {
    return AddTimer(interval, AsTick(std::move(function)));
  }
  void EndTimer(TimerId& timer);

  // Runs OnLeave and ends the timers.
  void Leave();
  bool HasLeft() const { return left_; }
  void PlaySfx(std::string_view path) const;

 protected:
  Scene& scene;
  host::Scenes& stage;

 private:
  TimerId AddTimer(Number interval, std::function<bool()> tick);

  std::map<int, TimerId> timers_;
  int lastTimer_ = 0;
  bool left_ = false;
};

}  // namespace perlan::client
