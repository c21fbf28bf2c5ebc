// Game controllers through the Gamepad API, read before each pass of the game. The engine
// reads them as the desktop reads its own (the same mapping); the page only gathers the
// buttons of the standard layout and the left stick of every controller plugged in.
// index, bit; the shoulders (4, 5) rewind and fast-forward
const kButtons = [[12, 1], [13, 2], [14, 4], [15, 8], [0, 16], [1, 32], [9, 64], [4, 128], [5, 256]];
const kStickRange = 32767;

let connected = 0;
const sent = [0, 0, 0];

window.addEventListener('gamepadconnected', () => ++connected);
window.addEventListener('gamepaddisconnected', () => { connected = Math.max(0, connected - 1); });

function pressed(pad, index) {
  const button = pad.buttons[index];
  return button !== undefined && (button.pressed || button.value > 0.5);
}

// The stick furthest from its centre among the pads.
const further = (a, b) => (Math.abs(b) > Math.abs(a) ? b : a);

// What the pads hold now: [buttons, stick x, stick y].
function readPads() {
  let buttons = 0;
  let x = 0;
  let y = 0;
  for (const pad of navigator.getGamepads()) {
    if (!pad || !pad.connected) continue;
    for (const [index, bit] of kButtons) if (pressed(pad, index)) buttons |= bit;
    x = further(x, Math.round((pad.axes[0] || 0) * kStickRange));
    y = further(y, Math.round((pad.axes[1] || 0) * kStickRange));
  }
  return [buttons, x, y];
}

// Hands the engine what changed. Until a pad has been announced (the browser does so once
// it is plugged in, or first pressed) nothing is read.
export function pollGamepads(engine) {
  if (connected === 0 && sent.every((value) => value === 0)) return;
  const now = readPads();
  if (now.every((value, i) => value === sent[i])) return;
  sent.splice(0, 3, ...now);
  engine._tessaly_controller(...now);
}

// A new game holds nothing: what the pads hold is sent again. Without a pad nothing is
// read: the first read starts the browser polling the devices for as long as the page lives.
export function forgetGamepads() {
  sent.fill(connected > 0 ? -1 : 0);
}
