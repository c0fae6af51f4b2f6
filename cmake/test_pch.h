// As the GoogleTest package defines it on the command line.
#define GTEST_HAS_PTHREAD 1

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <coroutine>
#include <filesystem>
#include <functional>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <list>
#include <map>
#include <optional>
#include <random>
#include <ranges>
#include <set>
#include <span>
