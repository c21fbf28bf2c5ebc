#pragma once
#include "checker/finding.h"
