// What the source file of nearly every rule needs. Headers include less.
#pragma once

#include "base/lists.h"
#include "base/text.h"
#include "common/time.h"
#include "core/core.h"
#include "core/me/me.h"
#include "core/player/player_info.h"
#include "core/sync.h"
