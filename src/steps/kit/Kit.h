#pragma once

// All that the table of a bowl step is written with. docs/steps.md tells how.
#include "steps/kit/BowlStep.h"
#include "steps/kit/CarryOver.h"
#include "steps/kit/CreamSpread.h"
#include "steps/kit/FlavourChoice.h"
#include "steps/kit/Flow.h"
#include "steps/kit/Hold.h"
#include "steps/kit/Moves.h"
#include "steps/kit/Pours.h"
#include "steps/kit/RubTool.h"
#include "steps/kit/SlotFill.h"
#include "steps/kit/StirTool.h"
#include "steps/kit/Strokes.h"
#include "steps/kit/Taps.h"
#include "steps/kit/Timer.h"
#include "steps/kit/Use.h"
