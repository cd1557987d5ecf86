// What the source file of every screen begins with.
#pragma once

#include "base/error.h"
#include "base/lists.h"
#include "base/text.h"
#include "client/game.h"
#include "client/ui/constants.h"
#include "client/ui/ui.h"
#include "client/ui/window.h"
