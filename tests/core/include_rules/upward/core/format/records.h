#pragma once
#include "play/make_game.h"
