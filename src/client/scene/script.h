// What the source file of every scene script and NPC script begins with.
#pragma once

#include "base/text.h"
#include "client/game.h"
#include "client/npc/npc.h"
#include "client/scene/scene.h"
#include "client/ui/ui.h"
#include "core/me/me.h"
#include "core/view.h"
