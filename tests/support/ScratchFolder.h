#pragma once

#include "platform/desktop/ScratchFolder.h"
