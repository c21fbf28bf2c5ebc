#pragma once
#include <vector>

#include "format/records.h"
# include "rules/touch.h"
