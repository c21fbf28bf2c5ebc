#pragma once
  # include <QWidget>
