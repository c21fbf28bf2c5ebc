// Saved games kept in the browser: Save Game keeps one, and Restore Game lists them by world
// and time, newest first, each to restore, download or delete. A .sav file from the disk
// is the second choice; when the browser keeps nothing the game is downloaded instead.
import { deleteSave, keepSave, savedGames } from './tessaly-storage.js';

const $ = (id) => document.getElementById(id);

export function downloadBytes(name, bytes) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}

// The world a saved game's name stands for: "demo.sav" is a game of "demo".
const worldOf = (name) => name.replace(/\.sav$/i, '') || name;

// Keeps the saved game `name`; says where it went: in the status line when kept, in a box
// when it could only be downloaded.
export async function keepGame(name, bytes, showMessage) {
  const time = Date.now();
  try {
    await keepSave({ world: worldOf(name), name, time, bytes });
    $('status').textContent = `Saved ${worldOf(name)} in this browser at ${new Date(time).toLocaleTimeString()}`;
  } catch (error) {
    downloadBytes(name, bytes);
    showMessage('Save Game', `The game could not be kept in this browser (${error.message || error}), ` +
                `so it was downloaded as ${name}.`);
  }
}

function entry(save, choose, refresh) {
  const item = document.createElement('li');
  const when = document.createElement('span');
  when.textContent = new Date(save.time).toLocaleString();
  item.append(when);
  const button = (text, label, act) => {
    const it = document.createElement('button');
    it.type = 'button';
    it.textContent = text;
    it.ariaLabel = `${label} ${save.world}, ${when.textContent}`;
    it.addEventListener('click', act);
    item.append(it);
  };
  button('Restore', 'Restore', () => choose(save));
  button('Download', 'Download', () => downloadBytes(save.name, save.bytes));
  button('Delete', 'Delete', async () => {
    await deleteSave(save.id).catch(() => {});
    refresh();
  });
  return item;
}

async function fillList(choose) {
  const list = $('saves-list');
  let saves = [];
  let note = '';
  try {
    saves = await savedGames();
    if (saves.length === 0) note = 'No games are kept in this browser yet.';
  } catch (error) {
    note = `This browser keeps no games (${error.message || error}); open a .sav file instead.`;
  }
  $('saves-note').textContent = note;
  list.replaceChildren();
  const worlds = new Map();
  for (const save of saves) {
    if (!worlds.has(save.world)) {
      const heading = document.createElement('h3');
      heading.textContent = save.world;
      const items = document.createElement('ul');
      worlds.set(save.world, items);
      list.append(heading, items);
    }
    worlds.get(save.world).append(entry(save, choose, () => fillList(choose)));
  }
}

// Opens the list; `onChosen(save)` for a kept game, `onFile()` for a file from the disk,
// `onClosed()` once the list has gone either way.
export function chooseSavedGame({ onChosen, onFile, onClosed }) {
  const dialog = $('saves');
  let chosen = null;
  const choose = (save) => {
    chosen = save;
    dialog.close('kept');
  };
  dialog.returnValue = '';
  fillList(choose);
  dialog.showModal();
  dialog.addEventListener('close', () => {
    onClosed();
    if (dialog.returnValue === 'kept' && chosen) onChosen(chosen);
    if (dialog.returnValue === 'file') onFile();
  }, { once: true });
}
