#pragma once
#include <string>

#include "editing/undo.h"
#include "play/make_game.h"
