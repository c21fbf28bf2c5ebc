# The engine core's folders, bottom layer first. A file may include headers of its own
# folder and of the folders before it, never of one after it; so the folders' include
# graph has no cycle. docs/core-layers.md says what each layer holds.
set(TESSALY_CORE_LAYERS format pixels state codec text sound display rules script play)
