// Cannes with its red carpet, the magic station of London, and Osaka with its lucky cat.
#include "client/lottery/windows.h"
#include "client/scene/places/place.h"
#include "core/draw/draw.h"

namespace perlan::client {
namespace {

class Cannes final : public PlaceScript {
 public:
  using PlaceScript::PlaceScript;

  void OnSpecialize(SceneSetting& setting) override {
    OpenJobEntry(FirstOfType(setting, SCENE_TYPE_JOB), setting.name);
  }
};

// Five groups of photographers, each with one flash going off at a time.
class CannesAwards final : public PlaceScript {
 public:
  using PlaceScript::PlaceScript;

  void OnEnter() override {
    // Each triple is x, y, scale, while the row names its fields in another order. {0.196934,
    // 0.695313, 0.3} becomes nPosX 0.196934, nPosY 0.695313 and nScale 0.3.
    const auto group = [](int layer, std::initializer_list<std::array<Number, 3>> places) {
      std::vector<LightRow> rows;
      for (const auto& [x, y, scale] : places)
        rows.push_back({.nLayer = layer, .nScale = scale, .nPosX = x, .nPosY = y});
      return rows;
    };
    StartLights({
        group(3, {{0.196934, 0.695313, 0.3},
                  {0.225708, 0.645182, 0.3},
                  {0.259198, 0.564453, 0.3},
                  {0.259198, 0.697917, 0.3}}),
        group(3, {{0.304481, 0.807292, 0.3},
                  {0.342217, 0.802734, 0.3},
                  {0.366745, 0.865234, 0.4},
                  {0.391274, 0.744792, 0.4}}),
        group(3, {{0.432547, 0.808594, 0.5},
                  {0.470755, 0.771484, 0.6},
                  {0.512264, 0.766276, 0.7},
                  {0.557075, 0.596354, 0.8}}),
        group(3, {{0.662972, 0.638672, 0.8},
                  {0.724528, 0.660156, 0.8},
                  {0.772642, 0.808594, 0.8},
                  {0.875943, 0.558594, 0.8},
                  {0.911321, 0.72526, 0.8}}),
        group(
            5,
            {{0.456329, 0.10026, 0.3}, {0.301477, 0.22526, 0.3}, {0.212025, 0.311198, 0.3}, {0.064557, 0.138021, 0.3}}),
    });
  }

  void OnLeave() override { StopScenery(); }
};

// A cloud and a train, by day or by night as they set out.
class HarryPotter final : public PlaceScript {
 public:
  using PlaceScript::PlaceScript;

  void OnEnter() override {
    // Without the reset a second visit would skip tbStart and send the cloud in from the edge.
    for (Row& row : rows_) row.passes = 0;
    for (int i = 0; i < Count(rows_); ++i) {
      // The cloud has a start and is in the sky at once, at x 0.5; the train has none and first
      // waits 20 to 40.
      if (rows_[i].tbStart) {
        OnAnimTimer(i);
      } else {
        rows_[i].timer = SetTimer(Wait(rows_[i]), [this, i] { OnAnimTimer(i); });
      }
    }
  }

  void OnLeave() override {
    // OnAnimTimer sets its own successor, so the chain goes on until the pending timer is ended
    // here.
    for (Row& row : rows_) EndTimer(row.timer);
  }

 private:
  struct Row {
    PassingRow pass;
    std::optional<Point> tbStart;
    // The least and the greatest wait before a pass.
    std::array<int, 2> tbWaitTime;
    std::string sExtImage;  // by night
    int passes = 0;
    TimerId timer;
    SceneId object;
  };

  Number Wait(const Row& row) const { return game.random.Random(row.tbWaitTime[0], row.tbWaitTime[1]); }

  // Asked once per pass, so a cloud or train under way keeps its picture when day turns to night,
  // and the next one changes.
  const std::string& GetImg(const Row& row) const {
    return scene.isReplaceTime(game.Now()) ? row.sExtImage : row.pass.sImage;
  }

  void OnAnimTimer(int index) {
    Row& row = rows_[index];
    stage.DelObj(row.object);
    // Only the first pass of a visit uses tbStart. The cloud then covers 0.5 to 1.2 in the same
    // 200 that later passes take from -0.05, so it drifts more slowly.
    const Point from = row.tbStart && row.passes == 0 ? *row.tbStart : row.pass.tbFrom;
    row.object = stage.AddObj(GetImg(row), {row.pass.nLayer, from.x, from.y}, {row.pass.bFlip, row.pass.nScale});
    stage.MoveObj(row.object, row.pass.tbTo, row.pass.nDuration);
    // The wait counts from the end of the move. The train takes 40 and waits 20 to 40, so it sets
    // out again 60 to 80 after the last start.
    row.timer = SetTimer(Wait(row) + row.pass.nDuration, [this, index] { OnAnimTimer(index); });
    ++row.passes;
  }

  std::vector<Row> rows_{
      {.pass = {.nLayer = 1,
                .tbFrom = {-0.05, 0.86},
                .tbTo = {1.2, 0.86},
                .nDuration = 200,
                .sImage = "image/scene/harry_potter_sun/yun"},
       .tbStart = Point{0.5, 0.86},
       .tbWaitTime = {0, 1},
       .sExtImage = "image/scene/harry_potter_dark/yun"},
      {.pass = {.nLayer = 4,
                .tbFrom = {0.05, 0.62},
                .tbTo = {0.8, 0.615},
                .nDuration = 40,
                .sImage = "image/scene/harry_potter_sun/huoche"},
       .tbWaitTime = {20, 40},
       .sExtImage = "image/scene/harry_potter_dark/huoche"},
  };
};

// Shows the cat's bubble while its time runs and opens its window on a touch. OnRefresh keeps
// asking, so the bubble also appears when the time begins in the middle of a visit.
class JapanOsaka final : public PlaceScript {
 public:
  explicit JapanOsaka(Game& owner) : PlaceScript(owner) {
    // ShowBtn reads the image through FUNC_POS without checking it, so it has to be set before the
    // first refresh.
    FUNC_POS = FuncPos{{4, 0.34, 0.56}, "image/ui/activity/maozhua"};
  }

  // The flag covers one visit; left set, it would keep the bubble from being added on the next.
  void OnEnter() override { shown_ = false; }
  void OnRefresh() override { ShowBtn(); }

  // Ids from 10000 on are the framework's bubbles, so 1 is the cat's whatever the layer.
  void OnPopTouched(SceneId pop) override {
    // ShowBtn does not take the bubble away when the time is over, so the touch checks the time
    // again.
    if (pop.id == LUCKY_CAT_INDEX && core.Get<core::Draw>().InLuckyCatTime(game.Now()))
      game.Get<Ui>().OpenWindow(UI_LUCKY_CAT);
  }

 private:
  static constexpr int LUCKY_CAT_INDEX = 1;

  void ShowBtn() {
    // Once the bubble is up, later refreshes stop here and do not add it a second time.
    if (shown_ || !core.Get<core::Draw>().InLuckyCatTime(game.Now())) return;
    stage.AddPop(LUCKY_CAT_INDEX, {3, 0.34, 0.56}, {FUNC_POS->img, FUNC_POS->img});
    shown_ = true;
  }

  bool shown_ = false;
};

}  // namespace

void RegisterAbroad(Scene& scene) {
  scene.AddClass<Cannes>("cannes");
  scene.AddClass<CannesAwards>("cannes_awards");
  scene.AddClass<HarryPotter>("harry_potter");
  scene.AddClass<JapanOsaka>("japan_osaka");
}

}  // namespace perlan::client
