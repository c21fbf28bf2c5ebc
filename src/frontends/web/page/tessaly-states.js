// Save states: F2 keeps the game as it is now in the current slot, F4 loads it, F6 and F7
// choose the slot (1 to 9), each with a short notice over the screen's corner. The states
// are the core's state files, kept in the browser per world (known by its bytes' hash);
// the States list loads or deletes one, or opens a state file from the disk. When the
// browser keeps nothing, a saved state is downloaded instead, so nothing is lost.
import { downloadBytes } from './tessaly-saves.js';
import { deleteState, keepState, worldState, worldStates } from './tessaly-storage.js';

const $ = (id) => document.getElementById(id);
const kSlots = 9;
const kNoticeMs = 2000;
const kPictureWidth = 150;

let slot = 1;
let page = null;
let noticeTimer = null;

function cornerNotice(text) {
  const notice = $('state-notice');
  notice.textContent = text;
  notice.hidden = false;
  clearTimeout(noticeTimer);
  noticeTimer = setTimeout(() => { notice.hidden = true; }, kNoticeMs);
}

const reasonOf = (error) => error?.message || String(error);
const worldHash = () => page.engine().ccall('tessaly_world_hash', 'string', [], []);

export function chooseSlot(step) {
  slot = 1 + ((slot - 1 + step + kSlots) % kSlots);
  cornerNotice(`State slot ${slot}`);
}

// A small picture of the screen for the list.
function picture() {
  const screen = page.canvas();
  const small = document.createElement('canvas');
  small.width = kPictureWidth;
  small.height = Math.round((screen.height * kPictureWidth) / screen.width);
  small.getContext('2d').drawImage(screen, 0, 0, small.width, small.height);
  return small.toDataURL('image/png');
}

export async function saveState() {
  const engine = page.engine();
  const refused = engine.ccall('tessaly_save_state', 'string', ['number'], [Math.floor(Date.now() / 1000)]);
  if (refused) return cornerNotice(refused);
  const at = engine._tessaly_state_bytes();
  const bytes = engine.HEAPU8.slice(at, at + engine._tessaly_state_size());
  const { board, ticks } = JSON.parse(engine.ccall('tessaly_state_summary', 'string', [], []));
  const saved = slot;
  page.drawNow();
  const state = { world: worldHash(), worldName: page.worldName(), slot: saved, time: Date.now(), board, ticks,
                  picture: picture(), bytes };
  try {
    await keepState(state);
    cornerNotice(`State ${saved} saved`);
  } catch (error) {
    const name = `${page.worldName().replace(/\.qor$/i, '')}-slot-${saved}.state`;
    downloadBytes(name, bytes);
    page.showMessage('Save State', `The state could not be kept in this browser (${reasonOf(error)}), ` +
                     `so it was downloaded as ${name}.`);
  }
}

// Plays on from `bytes`; the world refuses a state of another world, and says why.
function loadBytes(bytes, name) {
  const engine = page.engine();
  const room = engine._tessaly_hand_over(bytes.length);
  engine.HEAPU8.set(bytes, room);
  const refused = engine.ccall('tessaly_load_state', 'string', [], []);
  if (refused) return page.showMessage('Load State', `${name} cannot be loaded: ${refused}`);
  page.loaded();
  cornerNotice(`${name} loaded`);
}

export async function loadState() {
  const name = `State ${slot}`;
  const world = worldHash();
  if (!world) return cornerNotice('States are kept for the world being played');
  let kept;
  try {
    kept = await worldState(world, slot);
  } catch (error) {
    return page.showMessage('Load State', `${name} cannot be loaded: ${reasonOf(error)}`);
  }
  if (!kept) return page.showMessage('Load State', `${name} cannot be loaded: this world has no state in that slot`);
  loadBytes(kept.bytes, name);
}

function entry(state, refresh) {
  const item = document.createElement('li');
  const shot = document.createElement('img');
  shot.src = state.picture;
  shot.alt = '';
  const label = document.createElement('span');
  label.textContent = `${state.slot}: ${state.board}, ${new Date(state.time).toLocaleString()}`;
  item.append(shot, label);
  const button = (text, act) => {
    const it = document.createElement('button');
    it.type = 'button';
    it.textContent = text;
    it.ariaLabel = `${text} state ${state.slot}`;
    it.addEventListener('click', act);
    item.append(it);
  };
  button('Load', () => {
    slot = state.slot;
    $('states').close();
    loadBytes(state.bytes, `State ${state.slot}`);
  });
  button('Delete', async () => {
    await deleteState(state.world, state.slot).catch(() => {});
    refresh();
  });
  return item;
}

async function fillList() {
  const world = worldHash();
  let states = [];
  let note = '';
  if (!world) {
    note = 'States are kept for the world being played.';
  } else {
    try {
      states = await worldStates(world);
      if (states.length === 0) note = 'This world has no states yet: F2 saves one.';
    } catch (error) {
      note = `This browser keeps no states (${reasonOf(error)}); open a state file instead.`;
    }
  }
  $('states-note').textContent = note;
  $('states-list').replaceChildren(...states.map((state) => entry(state, fillList)));
}

export function showStates() {
  fillList();
  $('states').showModal();
}

// `hooks`: engine(), canvas(), drawNow(), worldName(), showMessage(title, text), loaded()
// (a state was loaded: the loop goes on) and closed() (the list has gone).
export function setUpStates(hooks) {
  page = hooks;
  $('states').addEventListener('close', () => {
    page.closed();
    if ($('states').returnValue === 'file') $('state-picker').click();
    $('states').returnValue = '';
  });
  $('state-picker').addEventListener('change', async () => {
    const file = $('state-picker').files[0];
    $('state-picker').value = '';
    if (file) loadBytes(new Uint8Array(await file.arrayBuffer()), file.name);
  });
}
