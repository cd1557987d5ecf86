// The scene renderer: a frame of numbered layers that hold pictures, doors, bubbles and figures, the camera over it,
// and the rewards that lie on the ground. What happens there is reported to Scene::OnMessage and
// Scene::OnRewardMessage.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/value.h"
#include "host/figure.h"

namespace perlan::host {

// A point of a layer, in fractions of that layer. Any settings row with these three members is one.
struct Spot {
  constexpr Spot() = default;
  constexpr Spot(int onLayer, Number atX, Number atY) : layer(onLayer), x(atX), y(atY) {}
  template <class Row>
  requires requires(Row row) { row.layer, row.x, row.y; }
  constexpr Spot(const Row& row) : Spot(row.layer, row.x, row.y) {}

  int layer = 0;
  Number x = 0;
  Number y = 0;
};

// Something on a layer. The host gives ids from 1 on; the ids of bubbles and bars are the caller's.
struct SceneId {
  int layer = 0;
  int id = 0;

  explicit operator bool() const { return id != 0; }
  auto operator<=>(const SceneId&) const = default;
};

// What a screen reader, or a host without pictures, says for something that can be touched.
struct Caption {
  std::string name;  // without blanks: "door/sh_home"
  std::string text;
};

struct ImageLook {
  std::optional<Point> anchor = {};  // the image's centre when absent
  bool playOnce = false;             // an animated image otherwise loops
  Number scaleX = 1;
  Number scaleY = 1;
};

struct Pose {
  bool flip = false;
  Number scale = 1;
};

struct IconText {
  std::string image;
  std::string text;
};

// Which way a selection list grows from its place.
enum class Unfold { Downward, Upward };

struct SelectionRow {
  std::string normal;
  std::string highlighted;
  std::string text;
  std::vector<IconText> icons = {};
};

struct ProgressBar {
  std::string text;
  bool arrowDown = false;
  bool arrowLeft = false;
  std::string arrowImage;
  std::string barImage;
  std::string emptyImage;
  std::string backgroundImage;
  Number value = 0;
  std::vector<IconText> icons;
};

// What the screen shows of a layer, in that layer's fractions.
struct LayerView {
  Number offset = 0;  // of the view's left edge
  Size visible;

  bool operator==(const LayerView&) const = default;
};

enum SceneMessage {
  SCENE_TRIGGER_TOUCHED,
  SCENE_POP_TOUCHED,
  SCENE_POP_PROGRESS_TOUCHED,
  SCENE_DRAGGING_BEGIN,
  SCENE_DRAGGING_END,
  SCENE_PROCESS_SCROLL_OVER,
  SCENE_CHAT_POP_TOUCHED,  // the target is the figure
  SCENE_ITEM_ICON_TOUCHED,
  SCENE_SELECT_IDX_TOUCHED,  // the detail is the row, from 1
  SCENE_NPC_ACTION_OVER,     // the detail is the part
  SCENE_PRELOAD_IMAGE_OVER,
  SCENE_IMG_ACTION_OVER,
  SCENE_OVERLAY_FADE_OVER,
  SCENE_OBJ_ACTION_OVER,  // the detail is the action id
  SCENE_AUTO_MOVE_OVER,
};

struct SceneEvent {
  SceneMessage message;
  SceneId target = {};
  int detail = 0;
};

enum RewardMessage { REWARD_PICKED, REWARD_START_FLY, REWARD_FLY_OVER, REWARD_ALL_PICKED };

struct RewardEvent {
  RewardMessage message;
  Spot spot = {};
  Value data = {};
};

// Whatever names a thing that is not there, or no longer, does nothing.
class Scenes {
 public:
  virtual ~Scenes() = default;

  // Empties the frame. Nothing that was under way in it is reported any more.
  virtual void Reset(bool zOrdered) = 0;
  // `ratio` is the layer's width over its height.
  virtual void AddLayer(int layer, Number ratio, bool zOrdered) = 0;
  virtual void OffsetLayer(int layer, Number offset) = 0;
  // Follows the player's drags too. A layer that isn't there is seen whole.
  virtual LayerView GetLayerView(int layer) const = 0;
  // False when refused; otherwise the end is reported.
  virtual bool PreloadImages(const std::vector<std::string>& images) = 0;
  virtual void OverlayFadeOut() = 0;

  // Zooms in on a screen point, and answers where on the screen that point then stands.
  virtual Point MoveCameraNear(Point focus, Number zoom) = 0;
  virtual void RecoverCamera() = 0;
  // The seconds that these two take.
  virtual Number CameraTime() const = 0;
  // Pans to a screen point. Of several pans only the last is reported.
  virtual void AutoMoveToPos(Point target) = 0;

  virtual SceneId AddImage(std::string_view image, Spot spot, const ImageLook& look = {}) = 0;
  virtual void DelImage(SceneId image) = 0;
  virtual SceneId AddText(std::string_view text, Spot spot, Size size = {}, std::string_view color = "") = 0;
  virtual void DelText(SceneId text) = 0;

  // Pictures that move. The end of each action is reported with its action id.
  virtual SceneId AddObj(std::string_view image, Spot spot, Pose pose = {}) = 0;
  virtual void MoveObj(SceneId object, Point to, Number seconds, int action = 0) = 0;
  virtual void MoveByObj(SceneId object, Point by, Number seconds, int action = 0, Number delay = 0) = 0;
  virtual void ScaleByObj(SceneId object, Point by, Number seconds, int action = 0, Number delay = 0) = 0;
  virtual void FadeToObj(SceneId object, Number from, Number to, Number seconds, int action = 0) = 0;
  virtual void DelObj(SceneId object) = 0;

  // The image only gives the area that can be touched.
  virtual SceneId AddTrigger(std::string_view image, Spot spot) = 0;
  virtual void EnableTrigger(SceneId trigger, bool enabled) = 0;
  virtual SceneId AddSelectList(std::string_view background, Spot spot, const std::vector<SelectionRow>& rows,
                                Unfold unfold) = 0;
  virtual void DelSelectList(SceneId list) = 0;
  // Of a trigger or a figure.
  virtual void SetCaption(SceneId target, const Caption& caption) = 0;

  // Bubbles and bars have ids apart from each other; adding under an id that is shown replaces it.
  virtual void AddPop(int id, Spot spot, const std::vector<std::string>& images, Pose pose = {}) = 0;
  virtual void DelPop(SceneId pop) = 0;
  virtual void AddProgress(int id, Spot spot, const ProgressBar& bar) = 0;
  // The end of the fill is reported once; a second fill replaces the first.
  virtual void SetProgress(SceneId bar, Number value, Number seconds) = 0;
  virtual bool HasProgress(SceneId bar) const = 0;
  // A host may report the end of a running fill before this returns.
  virtual void DelProgress(SceneId bar) = 0;

  virtual SceneId AddFigure(Spot spot) = 0;
  // It stays that far beside its owner.
  virtual SceneId AddPetFigure(SceneId owner, Number offset) = 0;
  virtual void MoveFigure(SceneId figure, Point to) = 0;
  virtual void SetFigureParts(SceneId figure, const AvatarPartList& parts, Pose pose, Number delay = 0) = 0;
  // Lets a part that has played play again after the delay.
  virtual void ResetFigurePart(SceneId figure, int part, Number delay) = 0;
  virtual void SetFigureVisible(SceneId figure, bool visible) = 0;
  virtual void DelFigure(SceneId figure) = 0;
  virtual Rect GetNpcSceenPos(SceneId figure) const = 0;
  virtual Point GetNpcChatPos(SceneId figure) const = 0;

  // The bubble over a figure, by which it is touched. Setting it also shows it.
  virtual void SetNpcStatus(SceneId figure, Point offset, std::string_view image) = 0;
  virtual void ClearNpcStatus(SceneId figure) = 0;
  virtual void SetNpcStatusVisible(SceneId figure, bool visible) = 0;
  virtual void ShowEmoji(SceneId figure, Point offset, std::string_view image) = 0;
  virtual void ShowPetTip(SceneId figure, std::string_view text) = 0;

  // Without a spot the reward falls into the frame. With a fly target, a screen point, it flies there when picked.
  virtual void AddReward(std::string_view image, std::optional<Spot> spot, Value data, std::optional<Point> flyTo) = 0;
  // Removes them all, and reports that before it returns.
  virtual void PickAllObj() = 0;
  virtual void ShowFloatingText(std::string_view text, Spot spot) = 0;
};

}  // namespace perlan::host
