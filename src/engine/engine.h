#pragma once

// Everything that a screen is made of, for source files; headers include only what they need.

#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/draw/image.h"
#include "engine/draw/particles.h"
#include "engine/draw/shapes.h"
#include "engine/input/input_router.h"
#include "engine/motion/animator.h"
#include "engine/scene/camera.h"
#include "engine/scene/display.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/touch_area.h"
