// The touch controls: a pad for the four moves, Shoot (held, it turns the pad's moves into
// shots, as Shift does), P, Enter, Escape, Rewind (held) and Fast forward. Each press is a
// key going down and up, so a tap shorter than a tick still counts, as a key's does. The controls show once the page
// is touched and hide again at a key press.
const $ = (id) => document.getElementById(id);

// `press(code, down)` passes a control's key on, `act(action, down)` a control of the page's
// own (data-action); `shown()` follows the controls coming and going.
export function setUpTouch(press, shown, act) {
  const show = (touched) => {
    if (document.body.classList.contains('touch') === touched) return;
    document.body.classList.toggle('touch', touched);
    shown();
  };
  window.addEventListener('pointerdown', (event) => {
    if (event.pointerType === 'touch' || event.pointerType === 'pen') show(true);
  }, true);
  // Typing into the cheat console on a phone's own keyboard is not a key press of the game.
  window.addEventListener('keydown', (event) => {
    if (!(event.target instanceof HTMLInputElement)) show(false);
  }, true);
  for (const control of document.querySelectorAll('.touch-controls button')) {
    const { action, key } = control.dataset;
    holdable(control, action ? (down) => act(action, down) : (down) => press(Number(key), down));
  }
  // A long press would open the browser's menu over the game.
  for (const group of document.querySelectorAll('.touch-controls'))
    group.addEventListener('contextmenu', (event) => event.preventDefault());
}

function holdable(control, press) {
  const fingers = new Set();
  const letGo = (event) => {
    if (!fingers.delete(event.pointerId) || fingers.size > 0) return;
    control.classList.remove('held');
    press(false);
  };
  control.addEventListener('pointerdown', (event) => {
    event.preventDefault();
    if (fingers.size === 0) {
      control.classList.add('held');
      press(true);
    }
    fingers.add(event.pointerId);
  });
  for (const name of ['pointerup', 'pointercancel', 'pointerleave']) control.addEventListener(name, letGo);
  // A click from a keyboard or a screen reader presses the control once.
  control.addEventListener('click', (event) => {
    if (event.detail !== 0) return;
    press(true);
    press(false);
  });
}
