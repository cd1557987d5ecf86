// The stand-in's scene renderer: it keeps what the layers hold, reports in virtual time, and shows it all as text.
#pragma once

#include <functional>
#include <map>

#include "host/scenes.h"
#include "host/windows.h"
#include "standin/host/scheduler.h"
#include "standin/host/view.h"

namespace perlan::standin {

class Scenes final : public host::Scenes, public View {
 public:
  using SceneId = host::SceneId;
  using Spot = host::Spot;
  using Point = host::Point;

  enum class Kind { Image, Text, Object, Trigger, List, Figure };

  struct Thing {
    Kind kind = Kind::Image;
    Spot spot;
    std::string content;  // an image's name, or a text
    std::string look;     // what else it was given, for a record of the scene: an anchor, a scale, a colour
    host::Caption caption;
    bool enabled = true;  // of a trigger; of a figure, whether it is visible
    std::vector<host::SelectionRow> rows;
    host::Unfold unfold = host::Unfold::Downward;  // of a list, from its spot
    host::AvatarPartList parts;
    host::Pose pose;
    Number delay = 0;  // of a figure, before its parts first play
    std::optional<std::string> bubble;
    Point bubbleAt;  // the bubble's offset from the figure
    bool bubbleVisible = true;
    std::string remark;                // the last emoji or tip
    std::vector<std::string> remarks;  // every emoji and tip, in order
    std::map<int, EventId> playing;
  };

  struct Pop {
    Spot spot;
    std::vector<std::string> images;
    host::Pose pose = {};
  };

  struct Bar {
    host::ProgressBar look;
    Spot spot;
    EventId fill = 0;
  };

  struct Reward {
    std::string image;
    Spot spot;
    Value data;
    bool flies = false;
    EventId flight = 0;
  };

  // Each layer fills the height of the windows' screen.
  Scenes(Scheduler& scheduler, const host::Windows& screen, std::function<void(const host::SceneEvent&)> report,
         std::function<void(const host::RewardEvent&)> reportReward)
      : scheduler_(scheduler), screen_(screen), report_(std::move(report)), reportReward_(std::move(reportReward)) {}

  void Reset(bool zOrdered) override;
  void AddLayer(int layer, Number ratio, bool zOrdered) override;
  void OffsetLayer(int layer, Number offset) override;
  host::LayerView GetLayerView(int layer) const override;
  bool PreloadImages(const std::vector<std::string>& images) override;
  void OverlayFadeOut() override;
  Point MoveCameraNear(Point focus, Number zoom) override;
  void RecoverCamera() override { zoom = 1; }
  Number CameraTime() const override { return 0.3; }
  void AutoMoveToPos(Point target) override;

  SceneId AddImage(std::string_view image, Spot spot, const host::ImageLook& look) override;
  void DelImage(SceneId image) override { Remove(image, Kind::Image); }
  SceneId AddText(std::string_view text, Spot spot, host::Size size, std::string_view color) override;
  void DelText(SceneId text) override { Remove(text, Kind::Text); }

  SceneId AddObj(std::string_view image, Spot spot, host::Pose pose) override;
  void MoveObj(SceneId object, Point to, Number seconds, int action) override;
  void MoveByObj(SceneId object, Point by, Number seconds, int action, Number delay) override;
  void ScaleByObj(SceneId object, Point by, Number seconds, int action, Number delay) override;
  void FadeToObj(SceneId object, Number from, Number to, Number seconds, int action) override;
  void DelObj(SceneId object) override { Remove(object, Kind::Object); }

  SceneId AddTrigger(std::string_view image, Spot spot) override { return Add(Kind::Trigger, spot, image); }
  void EnableTrigger(SceneId trigger, bool enabled) override;
  SceneId AddSelectList(std::string_view background, Spot spot, const std::vector<host::SelectionRow>& rows,
                        host::Unfold unfold) override;
  void DelSelectList(SceneId list) override { Remove(list, Kind::List); }
  void SetCaption(SceneId target, const host::Caption& caption) override;

  void AddPop(int id, Spot spot, const std::vector<std::string>& images, host::Pose pose) override;
  void DelPop(SceneId pop) override { pops.erase(pop); }
  void AddProgress(int id, Spot spot, const host::ProgressBar& bar) override;
  void SetProgress(SceneId bar, Number value, Number seconds) override;
  bool HasProgress(SceneId bar) const override { return bars.contains(bar); }
  void DelProgress(SceneId bar) override;

  SceneId AddFigure(Spot spot) override { return Add(Kind::Figure, spot, ""); }
  SceneId AddPetFigure(SceneId owner, Number offset) override;
  void MoveFigure(SceneId figure, Point to) override;
  void SetFigureParts(SceneId figure, const host::AvatarPartList& parts, host::Pose pose, Number delay) override;
  void ResetFigurePart(SceneId figure, int part, Number delay) override;
  void SetFigureVisible(SceneId figure, bool visible) override;
  void DelFigure(SceneId figure) override { Remove(figure, Kind::Figure); }
  host::Rect GetNpcSceenPos(SceneId figure) const override;
  Point GetNpcChatPos(SceneId) const override { return {0.1, 0.1}; }

  void SetNpcStatus(SceneId figure, Point offset, std::string_view image) override;
  void ClearNpcStatus(SceneId figure) override;
  void SetNpcStatusVisible(SceneId figure, bool visible) override;
  void ShowEmoji(SceneId figure, Point, std::string_view image) override { ShowPetTip(figure, image); }
  void ShowPetTip(SceneId figure, std::string_view text) override;

  void AddReward(std::string_view image, std::optional<Spot> spot, Value data, std::optional<Point> flyTo) override;
  void PickAllObj() override;
  void ShowFloatingText(std::string_view text, Spot spot) override;

  bool Covers() const override { return false; }
  void Show(Page& page, bool covered) override;

  // The player drags the view of a layer to that offset.
  void Drag(int layer, Number offset);

  // All that the scene was given, a line for each thing, bubble, bar and reward on it and each floating text, in the
  // order they came, each starting with "scene/" and what it is: for a record of the scene. Nothing while no scene
  // is loaded.
  std::vector<std::string> Describe() const;

  // For tests: the figure or trigger with that caption name, and whether some image's name holds that text.
  const Thing* Named(std::string_view name) const;
  bool ShowsImage(std::string_view part) const;
  int CountImages(std::string_view part) const;
  int CountFigures() const;

  std::map<int, Number> layerOffsets;
  std::map<int, Number> layerRatios;  // width over height
  std::map<SceneId, Thing> things;
  std::map<SceneId, Pop> pops;
  std::map<SceneId, Bar> bars;
  std::map<int, Reward> rewards;
  std::vector<std::string> floatingTexts;  // of this scene, oldest first
  // Figures of a frame since emptied that were shown or hidden: a real host, whose indexes start again with each
  // frame, would have shown or hidden one of this frame's.
  int strayFigures = 0;
  // The game's own words for a reward on the ground, from the data that it lies with; empty when there are none.
  std::function<std::string(const Value&)> rewardWords;
  Number zoom = 1;
  std::vector<Point> pans;  // where the camera was sent to, oldest first
  int overlayFades = 0;     // how often the overlay was faded out, whatever the scene

 private:
  SceneId Add(Kind kind, Spot spot, std::string_view content);
  void Remove(SceneId id, Kind kind);
  Thing* FindThing(SceneId id, Kind kind);
  void CheckLayer(int layer) const;
  EventId ReportLater(Number seconds, Pace pace, host::SceneEvent event);
  void Act(SceneId object, Number seconds, int action);
  void Pick(int rewardId);

  // Of the numbers of what it offers: the contents of one scene.
  std::string Holder() const;
  std::string Offer(Page& page, std::string name, std::string label, host::SceneEvent event);
  void ShowThings(Page& page);
  void ShowBubbles(Page& page);
  std::string MarkLabel(const Thing& mark) const;
  void ShowRewards(Page& page);

  Scheduler& scheduler_;
  const host::Windows& screen_;
  std::function<void(const host::SceneEvent&)> report_;
  std::function<void(const host::RewardEvent&)> reportReward_;
  int lastId_ = 0;
  int lastIdBeforeFrame_ = 0;  // the ids of the frame's contents are all above it
  int generation_ = 0;         // of the frame's contents
  EventId pan_ = 0;
};

}  // namespace perlan::standin
