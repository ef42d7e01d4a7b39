#pragma once

#include <vector>

#include "engine/base/Geometry.h"

/// The points that a monster walks, in order.
using Lane = std::vector<engine::Vec2>;
/// The lanes that run side by side from one birth point.
using Road = std::vector<Lane>;
