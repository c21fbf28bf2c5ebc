#pragma once
  #  include "script/interpreter.h"
