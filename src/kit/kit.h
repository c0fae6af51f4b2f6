#pragma once

// The engine and the whole kit, for the source file of a screen.

#include "engine/engine.h"
#include "kit/basics.h"
#include "kit/buttons.h"
#include "kit/effects.h"
#include "kit/motions.h"
#include "kit/popup.h"
#include "kit/sort_orders.h"
#include "kit/widgets.h"
