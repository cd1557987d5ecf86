// The figure views of a dress-up screen: "AvtTry" in the middle, and "AvtTryLeft" and "AvtTryRight" for two figures.
// A painter is made on first use, so a layout needs only the views that its screen draws.
#pragma once

#include <memory>
#include <vector>

namespace perlan::client {

class UiPaintNpc;
class Window;

enum FigureView { AVT_TRY, AVT_TRY_LEFT, AVT_TRY_RIGHT };

class FigureViews {
 public:
  explicit FigureViews(const Window& window);
  ~FigureViews();

  UiPaintNpc& operator[](FigureView view);
  void HideAll();

 private:
  const Window& window_;
  std::vector<std::unique_ptr<UiPaintNpc>> painters_;
};

}  // namespace perlan::client
