#pragma once
#include "editing/undo.h"
