// The page around the game: loads the engine and the world, paces the main loop as the
// desktop does, draws the screen, passes keys on, and stands in for the desktop's menus,
// file dialogs and message boxes.
import { forgetGamepads, pollGamepads } from './tessaly-gamepad.js';
import { virtualKeyFor } from './tessaly-keys.js';
import { fit, setUpLayout } from './tessaly-layout.js';
import { chooseSavedGame, keepGame } from './tessaly-saves.js';
import { PageSound } from './tessaly-sound.js';
import { chooseSlot, loadState, saveState, setUpStates, showStates } from './tessaly-states.js';
import { forgetWorld, keepSetting, lastWorld, rememberWorld, setting } from './tessaly-storage.js';
import { setUpTouch } from './tessaly-touch.js';

const kWidth = 600;
const kHeight = 468;
const kPassIdle = -1;
const kPassQuit = -2;
const kMenuSaveGame = 1;
const kMenuSound = 3;
// A loop that fell this far behind (a busy machine) starts counting afresh.
const kMostBehindMs = 100;
// Fast-forward runs passes for this long before the browser gets its turn.
const kFastSliceMs = 12;
const kRewinding = 1;
const kFastForward = 2;

const $ = (id) => document.getElementById(id);
const canvas = $('screen');
const context = canvas.getContext('2d', { alpha: false });
const params = new URLSearchParams(location.search);
const sound = new PageSound('soundfx.it.gz');

let engine = null;
let worldName = '';
let worldPath = '';
let timer = null;
let due = 0;
let running = false;    // passes are wanted (a world is open, the loop is not idle)
let modal = 0;          // message boxes open: the loop is held
let ended = false;      // the game asked to end, or a key script has played
let scripted = false;   // a key script played: the page shows where it ended
let settingsApplied = false;  // from now on, a changed setting is kept
let openedFromMemory = false;  // the world is the one remembered from the last visit
let settleReady;
let failReady;

// A name of a file beside the page: nothing from another folder or site.
function besideThePage(name) {
  if (!/^[^/\\:?#]+$/.test(name) || name.startsWith('.')) throw new Error(`"${name}" is not a file beside the page`);
  return name;
}

async function fetchBytes(name) {
  const response = await fetch(besideThePage(name));
  if (!response.ok) throw new Error(`${name} could not be loaded (${response.status} ${response.statusText})`);
  return new Uint8Array(await response.arrayBuffer());
}

// Files the page opens live in the engine's memory, under the name they came with. The
// game holds an opened file's bytes itself, so the one opened before is let go.
function putFile(folder, name, bytes) {
  const safe = name.replace(/[/\\]/g, '_') || 'file';
  if (!engine.FS.analyzePath(folder).exists) engine.FS.mkdir(folder);
  for (const old of engine.FS.readdir(folder)) if (old !== '.' && old !== '..') engine.FS.unlink(`${folder}/${old}`);
  const path = `${folder}/${safe}`;
  engine.FS.writeFile(path, bytes);
  return path;
}

// ---- the loop ------------------------------------------------------------------------

// A box over the game (a message, the keys, the saved games, the console) takes the keys.
function listOpen() { return $('help').open || $('saves').open || $('states').open; }
function boxOpen() { return modal > 0 || listOpen() || $('cheat').open; }
function held() { return modal > 0 || listOpen() || document.hidden || ended; }

function schedule(ms) {
  if (timer !== null) clearTimeout(timer);
  timer = null;
  if (!running || held()) return;
  const now = performance.now();
  due = ms === 0 || due < now - kMostBehindMs ? now + ms : due + ms;
  timer = setTimeout(pass, Math.max(0, due - now));
}

function pass() {
  timer = null;
  // A pass due when the game was held waits until it is let go (wake).
  if (held()) return;
  const start = performance.now();
  let next;
  // Fast-forward: as many passes as the slice holds.
  do {
    pollGamepads(engine);
    next = engine._tessaly_pass();
    if (pendingWorld) rememberIfOpened();
  } while (next === 0 && (timeTravel() & kFastForward) && !held() && performance.now() - start < kFastSliceMs);
  showTimeTravel();
  if (next === kPassQuit) return gameEnded();
  if (next === kPassIdle) {
    running = false;
    // The world was refused (its File Error box is open): nothing will be shown.
    if (engine._tessaly_presents() === 0) refused();
    return;
  }
  showSpeed();
  drawIfChanged();
  schedule(next);
}

// The world the page opened was refused. One remembered from the last visit is forgotten,
// so that the next visit opens the page's own.
function refused() {
  const reason = `${worldName} is not a world the game can open`;
  if (!openedFromMemory) {
    notice(reason);
    return failReady(new Error(reason));
  }
  forgetWorld().catch(() => {});
  notice(`${reason}; it was the world opened last time, and a reload opens the page's own`);
  failReady(new Error(reason));
}

let shownSpeed = 0;
let shownTimeTravel = -1;

const timeTravel = () => engine._tessaly_time_travel();

// Rewind and fast-forward are silent; fast-forward shows its mark (a controller's shoulder
// turns them on as well as the keys). Called after every pass, it touches the page only
// when they changed.
function showTimeTravel() {
  const now = timeTravel();
  if (now === shownTimeTravel) return;
  shownTimeTravel = now;
  sound.setClosed(now !== 0);
  $('fast-mark').hidden = !(now & kFastForward);
  $('touch-fast').ariaPressed = String(Boolean(now & kFastForward));
}

// A command from the page runs in the event step of the next pass, which comes at once.
function showSpeed() {
  const speed = engine._tessaly_speed();
  if (speed === shownSpeed) return;
  shownSpeed = speed;
  $('speed').value = String(speed);
  if (settingsApplied) keepSetting('speed', speed);
}

function wake() {
  running = true;
  if (!held()) schedule(0);
}

function gameEnded() {
  running = false;
  ended = true;
  notice('The game has ended. Click or press a key to play again.');
}

// After the game has ended, a new one; the page goes on with it.
function freshGame() {
  if (ended && !scripted) {
    startGame(Date.now() % 2 ** 32);
    applySettings();
  }
  ended = false;
  scripted = false;
  notice('');
}

function playAgain() {
  freshGame();
  engine.ccall('tessaly_open', null, ['string'], [worldPath]);
  wake();
}

document.addEventListener('visibilitychange', () => { if (!document.hidden) wake(); });

// ---- the screen ----------------------------------------------------------------------

// One image over the engine's RGBA bytes, made again only when they moved: a new game, or
// the engine's memory grew and replaced its buffer. It is drawn only when the bytes changed.
let image = null;
let drawnVersion = 0;
let drawWanted = false;
let framesDrawn = 0;

function startGame(seed) {
  // The new game's defaults are not the player's settings.
  settingsApplied = false;
  engine._tessaly_start(seed);
  forgetGamepads();
  image = null;
  drawnVersion = 0;
}

function screenImage() {
  const at = engine._tessaly_rgba();
  const data = image?.data;
  if (!data || data.buffer !== engine.HEAPU8.buffer || data.byteOffset !== at)
    image = new ImageData(new Uint8ClampedArray(engine.HEAPU8.buffer, at, kWidth * kHeight * 4), kWidth, kHeight);
  return image;
}

// A copy of the screen's bytes, for the tests.
function frameBytes() {
  engine._tessaly_frame_version();
  const at = engine._tessaly_rgba();
  return engine.HEAPU8.slice(at, at + kWidth * kHeight * 4);
}

function draw() {
  const version = engine._tessaly_frame_version();
  if (version === drawnVersion) return false;
  drawnVersion = version;
  const rows = engine._tessaly_take_changed_rows();
  context.putImageData(screenImage(), 0, 0, 0, Math.floor(rows / 1024), kWidth, rows % 1024);
  ++framesDrawn;
  return true;
}

// After a pass: a changed screen is drawn in the next animation frame, and a still one asks
// for none.
function drawIfChanged() {
  if (drawWanted || engine._tessaly_frame_version() === drawnVersion) return;
  drawWanted = true;
  requestAnimationFrame(() => {
    drawWanted = false;
    if (draw()) firstFrameShown();
  });
}

// The first frame of the world is marked for measurements (performance.getEntriesByName).
function firstFrameShown() {
  if (performance.getEntriesByName('tessaly:first-frame').length === 0) performance.mark('tessaly:first-frame');
  settleReady();
}

function notice(text) {
  $('notice').textContent = text;
  $('notice').hidden = !text;
}

// ---- keys and focus ------------------------------------------------------------------

function shortcut(event) {
  if (!(event.ctrlKey || event.metaKey) || event.altKey) return false;
  const commands = { o: () => $('load-world').click(), s: () => $('save-game').click() };
  const command = commands[event.key.toLowerCase()];
  if (!command) return false;
  event.preventDefault();
  command();
  return true;
}

// H or ? shows the keys; another H, ? or Escape closes them.
function isHelpKey(event) {
  return !event.ctrlKey && !event.metaKey && !event.altKey && (event.key === 'h' || event.key === 'H' || event.key === '?');
}

// R held rewinds, Space toggles fast-forward, F2 and F4 save and load a state, F6 and F7
// choose its slot: the page's keys, never the game's.
const kStateKeys = { F2: () => saveState(), F4: () => loadState(), F6: () => chooseSlot(-1), F7: () => chooseSlot(1) };

function timeTravelKey(event, down) {
  if (event.ctrlKey || event.metaKey || event.altKey || ended) return false;
  const rewind = event.code === 'KeyR' || event.key === 'r' || event.key === 'R';
  if (!rewind && event.code !== 'Space' && !kStateKeys[event.code]) return false;
  event.preventDefault();
  if (event.repeat) return true;
  if (rewind) timeTravelAction('rewind', down);
  else if (event.code === 'Space') timeTravelAction('fast', down);
  else if (down) kStateKeys[event.code]();
  return true;
}

// A rewind held or let go, fast-forward toggled (`down` only): from the keys or the touch controls.
function timeTravelAction(action, down) {
  if (!engine || ended || (down && boxOpen())) return;
  if (action === 'rewind') engine._tessaly_hold_rewind(down ? 1 : 0);
  else if (down) engine._tessaly_toggle_fast_forward();
  showTimeTravel();
  wake();
}

function onKey(event, down) {
  if (!engine) return;
  // While a box or the console is open, keys are theirs; letting go still reaches the game.
  if (down && (boxOpen() || event.target instanceof HTMLSelectElement)) return;
  if (timeTravelKey(event, down)) return;
  if (down && !ended && isHelpKey(event)) {
    event.preventDefault();
    return showHelp();
  }
  if (down && !ended && shortcut(event)) return;
  if (!ended && (event.ctrlKey || event.metaKey || event.altKey)) return;
  const code = virtualKeyFor(event);
  if (code !== 0) event.preventDefault();
  // A held key repeats in the browser; to the game it stays down throughout.
  if (!event.repeat) pressKey(code, down);
}

// A game key from the keyboard or a touch control (0 for a key the game does not know).
// After the game has ended any key plays again; after a key script it plays on from there.
function pressKey(code, down) {
  if (!engine || (down && boxOpen())) return;
  if (down) sound.start();
  if (ended && down && !scripted) return playAgain();
  if (ended && down) freshGame();
  if (ended || code === 0) return;
  engine._tessaly_key(code, down ? 1 : 0);
  if (down) wake();
}

window.addEventListener('keydown', (event) => onKey(event, true));
window.addEventListener('keyup', (event) => onKey(event, false));
window.addEventListener('pointerdown', () => {
  sound.start();
  if (ended && !scripted && engine) playAgain();
});
// Keys held when the page loses the focus are let go; a rewind held stops.
window.addEventListener('blur', () => {
  if (!engine) return;
  engine._tessaly_foreground(0);
  engine._tessaly_hold_rewind(0);
});
window.addEventListener('focus', () => engine && engine._tessaly_foreground(1));

// ---- what the game asks of the page --------------------------------------------------

const messages = [];

function showNextMessage() {
  const [title, text] = messages[0];
  $('message-title').textContent = title;
  $('message-text').textContent = text;
  $('message').showModal();
}

$('message').addEventListener('close', () => {
  messages.shift();
  if (messages.length > 0) return showNextMessage();
  modal = 0;
  engine._tessaly_foreground(1);
  wake();
});

window.tessalyPage = {
  showMessage(title, text) {
    // A refused file is not the world to remember.
    pendingWorld = null;
    messages.push([title, text]);
    if (messages.length > 1) return;
    modal = 1;
    engine._tessaly_foreground(0);
    showNextMessage();
  },
  openPicker(savedGame) { openPicker(savedGame); },
  // A saved game the engine wrote: kept in the browser, or downloaded when it cannot be.
  download(name, bytes) { keepGame(name, bytes, window.tessalyPage.showMessage); },
  showCheatConsole() {
    $('cheat-text').value = '';
    // The console takes the keys, as its own window does on the desktop.
    engine._tessaly_foreground(0);
    $('cheat').showModal();
  },
  menuState(item, what, value) {
    const control = { [kMenuSaveGame]: $('save-game'), [kMenuSound]: $('sound') }[item];
    if (!control) return;
    if (what === 0) control.disabled = !value;
    if (what === 1) control.hidden = !value;
    if (what === 2) control.checked = value;
    if (what === 2 && item === kMenuSound && settingsApplied) keepSetting('sound', value);
  },
  playPosition(order) { sound.playPosition(order); },
};

function showHelp() {
  engine._tessaly_foreground(0);
  $('help').showModal();
}

$('help').addEventListener('keydown', (event) => {
  if (!isHelpKey(event)) return;
  // The key that closes the keys does not open them again on its way to the window.
  event.stopPropagation();
  $('help').close();
});
$('help').addEventListener('close', () => {
  engine._tessaly_foreground(1);
  wake();
  canvas.focus();
});

$('cheat').addEventListener('close', () => {
  const text = $('cheat').returnValue === 'cancel' ? null : $('cheat-text').value;
  if (text !== null && text !== '') engine.ccall('tessaly_cheat', null, ['string'], [text]);
  else engine._tessaly_cheat_closed();
  $('cheat').returnValue = '';
  engine._tessaly_foreground(1);
  wake();
});
$('cheat').addEventListener('cancel', () => { $('cheat').returnValue = 'cancel'; });

// ---- files ---------------------------------------------------------------------------

let pickingSavedGame = false;
// A world opened from a file, remembered once the game has taken it over.
let pendingWorld = null;

function openFilePicker(savedGame) {
  pickingSavedGame = savedGame;
  $('picker').accept = savedGame ? '.sav' : '.qor';
  $('picker').value = '';
  $('picker').click();
}

// Restore Game offers the games kept in the browser first, a file as the second choice.
function openPicker(savedGame) {
  if (!savedGame) return openFilePicker(false);
  engine._tessaly_foreground(0);
  chooseSavedGame({
    onChosen: (save) => openFile(save.name, save.bytes, true),
    onFile: () => openFilePicker(true),
    onClosed: () => {
      engine._tessaly_foreground(1);
      wake();
      canvas.focus();
    },
  });
}

// Opens a file's bytes: a picked world or saved game, or (`picked` null) a dropped file of
// either kind, as on the desktop window.
function openFile(name, bytes, picked) {
  const path = putFile('/opened', name, bytes);
  freshGame();
  pendingWorld = picked !== true && /\.qor$/i.test(name) ? { name, bytes, loaded: engine._tessaly_worlds_loaded() } : null;
  if (picked === null) engine.ccall('tessaly_open', null, ['string'], [path]);
  else engine.ccall('tessaly_picked', null, ['string', 'number'], [path, picked ? 1 : 0]);
  wake();
}

function rememberIfOpened() {
  if (engine._tessaly_worlds_loaded() === pendingWorld.loaded) return;
  const { name, bytes } = pendingWorld;
  pendingWorld = null;
  rememberWorld({ name, bytes }).catch(() => {});
  showPageWorld(true);
}

function showPageWorld(away) {
  $('page-world').hidden = !away || params.has('world');
}

$('picker').addEventListener('change', async () => {
  const file = $('picker').files[0];
  if (file) openFile(file.name, new Uint8Array(await file.arrayBuffer()), pickingSavedGame);
});

// A world or saved game dropped on the page opens as on the desktop window.
document.addEventListener('dragover', (event) => {
  event.preventDefault();
  $('stage').classList.add('dropping');
});
document.addEventListener('dragleave', () => $('stage').classList.remove('dropping'));
document.addEventListener('drop', async (event) => {
  event.preventDefault();
  $('stage').classList.remove('dropping');
  const file = event.dataTransfer.files[0];
  if (file && engine) openFile(file.name, new Uint8Array(await file.arrayBuffer()), null);
});

// ---- the menu bar --------------------------------------------------------------------

$('load-world').addEventListener('click', () => openPicker(false));
$('restore-game').addEventListener('click', () => engine && openPicker(true));
// The world the page came with, instead of the one remembered from a file.
$('page-world').addEventListener('click', async () => {
  await forgetWorld().catch(() => {});
  location.reload();
});
$('save-game').addEventListener('click', () => { engine._tessaly_save_game(); wake(); });
$('sound').addEventListener('click', (event) => {
  event.preventDefault();  // the game sets the check mark
  sound.start();
  engine._tessaly_toggle_sound();
  wake();
});
$('speed').addEventListener('change', () => {
  engine._tessaly_set_speed(Number($('speed').value));
  if (settingsApplied) keepSetting('speed', $('speed').value);
  wake();
  canvas.focus();
});
$('keys').addEventListener('click', () => engine && showHelp());
$('states-button').addEventListener('click', () => {
  if (!engine) return;
  engine._tessaly_foreground(0);
  showStates();
});
$('full-screen').addEventListener('click', () => {
  if (document.fullscreenElement) document.exitFullscreen();
  else $('stage').requestFullscreen();
});
// Clicked controls give the keys back to the game.
for (const control of document.querySelectorAll('#menu button, #sound')) control.addEventListener('click', () => control.blur());

setUpLayout();
setUpTouch(pressKey, fit, timeTravelAction);
setUpStates({
  engine: () => engine,
  canvas: () => canvas,
  drawNow: () => draw(),
  worldName: () => worldName,
  showMessage: (title, text) => window.tessalyPage.showMessage(title, text),
  loaded: () => wake(),
  closed: () => {
    engine._tessaly_foreground(1);
    wake();
    canvas.focus();
  },
});

// ---- starting ------------------------------------------------------------------------

// The script's bytes go to the engine's heap as they are, however long: the runner reads
// them so, and a string argument would be copied onto the engine's stack.
function playScript(name, bytes) {
  startGame(Number(params.get('seed') || 1));
  const start = performance.now();
  const room = engine._tessaly_hand_over(bytes.length);
  engine.HEAPU8.set(bytes, room);  // read after the call: the heap may have grown
  const at = engine.ccall('tessaly_play_script', 'number', ['string'], [worldPath]);
  const failure = new TextDecoder().decode(engine.HEAPU8.subarray(at, at + engine._tessaly_text_size()));
  if (failure) throw new Error(`${name}: ${failure}`);
  performance.measure('tessaly:key-script', { start, end: performance.now() });
  ended = true;
  scripted = true;
  draw();
  $('status').textContent = `${name} has ended; a key plays on`;
}

// The engine is taken up only to start its game at once: the page's calls need one.
// A page whose address names no world opens the world last opened from a file, if any.
async function start() {
  worldName = params.get('world') || document.querySelector('meta[name="tessaly-world"]').content;
  const keys = params.get('keys');
  const remembered = params.has('world') || keys ? null : lastWorld().catch(() => null);
  const [made, world, script, last] = await Promise.all([TessalyEngine(), fetchBytes(worldName),
    keys && fetchBytes(keys), remembered]);
  engine = made;
  if (last) worldName = last.name;
  openedFromMemory = Boolean(last);
  worldPath = putFile('/worlds', worldName, last ? last.bytes : world);
  if (keys) {
    playScript(keys, script);
    firstFrameShown();
  } else {
    startGame(Date.now() % 2 ** 32);
    engine.ccall('tessaly_open', null, ['string'], [worldPath]);
    applySettings();
    showPageWorld(Boolean(last));
    wake();
  }
  canvas.focus();
}

// Speed and sound as the player left them; a key script plays with the game's own.
function applySettings() {
  const speed = Number(setting('speed'));
  if (speed >= 1 && speed <= 9) engine._tessaly_set_speed(speed);
  const soundOn = setting('sound');
  if (soundOn !== null && (soundOn === 'true') !== $('sound').checked) engine._tessaly_toggle_sound();
  settingsApplied = true;
}

const ready = new Promise((resolve, reject) => { settleReady = resolve; failReady = reject; });
window.tessaly = {
  ready,
  state: () => JSON.parse(engine.ccall('tessaly_state', 'string', [], [])),
  frame: () => frameBytes(),
  framesDrawn: () => framesDrawn,
  // 1 while rewinding, 2 while fast-forward is on (both silence the sound).
  timeTravel: () => timeTravel(),
  sound: () => sound.state,
  soundReport: () => sound.report(),
};

// Once the game shows, the page's files are kept so that it plays offline next time.
// Browsers allow this on https and on localhost only; elsewhere the page plays as it is.
function keepForOffline() {
  if (!('serviceWorker' in navigator)) return;
  navigator.serviceWorker.register('tessaly-worker.js').catch((error) => console.warn('Tessaly: not kept for offline play', error));
}

start().catch((error) => {
  notice(error.message);
  failReady(error);
});
ready.then(keepForOffline, () => {});
