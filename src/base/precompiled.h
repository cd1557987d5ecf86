// What nearly every source file includes, compiled once per layer.
#pragma once

#include <algorithm>
#include <any>
#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "base/box.h"
#include "base/codec.h"
#include "base/lists.h"
#include "base/protocol.h"
#include "base/text.h"
