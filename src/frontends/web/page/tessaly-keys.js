// Browser key events to the virtual-key codes the game polls, as the desktop maps them.
const kByCode = {
  Enter: 13, NumpadEnter: 13, Escape: 27,
  ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39, ArrowDown: 40,
  ShiftLeft: 160, ShiftRight: 161,
  // For keyboards without a keypad the grave accent opens the cheat console too.
  Numpad0: 96, Backquote: 96,
};
const kArrows = { ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39, ArrowDown: 40 };

// The game's code for the key of `event`, or 0 for a key the game does not know.
export function virtualKeyFor(event) {
  // Letters as the layout names them; a layout without Latin letters uses the key's place.
  if (/^[a-zA-Z]$/.test(event.key)) return event.key.toUpperCase().charCodeAt(0);
  if (/^Key[A-Z]$/.test(event.code)) return event.code.charCodeAt(3);
  // The keypad's arrows (Num Lock off) walk as the arrow keys do.
  if (event.code.startsWith('Numpad') && kArrows[event.key]) return kArrows[event.key];
  return kByCode[event.code] || 0;
}
