/*
 * Points each null seam at the one `quiet` object, which implements all six interfaces and so must
 * outlive the result.
 */
#include "state/quiet_seams.h"

namespace tessaly {

Seams CompletedSeams(Seams seams, QuietSeams& quiet) {
  if (!seams.screen) seams.screen = &quiet;
  if (!seams.dialogs) seams.dialogs = &quiet;
  if (!seams.menu) seams.menu = &quiet;
  if (!seams.events) seams.events = &quiet;
  if (!seams.folders) seams.folders = &quiet;
  if (!seams.music) seams.music = &quiet;
  return seams;
}

}  // namespace tessaly
