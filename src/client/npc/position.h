// Where and how a figure stands in a scene layer.
#pragma once

#include "core/shared/bubbles.h"
#include "host/scenes.h"

namespace perlan::client {

using host::Point;
using host::Pose;
using host::SceneId;

using ScenePosition = core::FigurePosition;

}  // namespace perlan::client
