#pragma once
#include "headless/headless.h"
