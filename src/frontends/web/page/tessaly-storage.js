// What the page keeps in the browser: saved games, save states and the last world opened in IndexedDB,
// the settings in localStorage. Each page address keeps its own, so two published worlds on
// one site do not mix. A browser that keeps nothing (storage off, a private window that
// refuses it) makes these calls fail with a reason the page shows.
const kPrefix = `tessaly:${location.pathname}`;
const kVersion = 2;
let opened = null;

function request(it) {
  return new Promise((done, fail) => {
    it.onsuccess = () => done(it.result);
    it.onerror = () => fail(it.error || new Error('the browser refused'));
  });
}

function database() {
  if (opened) return opened;
  if (!window.indexedDB) return Promise.reject(new Error('this browser keeps no data for pages'));
  const it = indexedDB.open(kPrefix, kVersion);
  // A browser that kept the page's data before states came has its saved games kept.
  it.onupgradeneeded = () => {
    const names = it.result.objectStoreNames;
    if (!names.contains('saves')) it.result.createObjectStore('saves', { keyPath: 'id', autoIncrement: true });
    if (!names.contains('worlds')) it.result.createObjectStore('worlds');
    if (!names.contains('states')) it.result.createObjectStore('states', { keyPath: ['world', 'slot'] });
  };
  // A newer page in another tab asks to add what it keeps: this one lets go and opens again.
  opened = request(it).then((db) => {
    db.onversionchange = () => {
      db.close();
      opened = null;
    };
    return db;
  }).catch((error) => {
    opened = null;
    throw error;
  });
  return opened;
}

async function store(name, mode) {
  return (await database()).transaction(name, mode).objectStore(name);
}

// A write is kept once its transaction has completed, not when the request succeeded.
async function write(name, change) {
  const objects = await store(name, 'readwrite');
  const done = new Promise((resolve, reject) => {
    objects.transaction.oncomplete = () => resolve();
    objects.transaction.onerror = () => reject(objects.transaction.error);
    objects.transaction.onabort = () => reject(objects.transaction.error || new Error('the browser gave up'));
  });
  const result = await request(change(objects));
  await done;
  return result;
}

// A saved game: { world, name, time, bytes }; its id once kept.
export const keepSave = (save) => write('saves', (objects) => objects.add(save));
export const deleteSave = (id) => write('saves', (objects) => objects.delete(id));
export async function savedGames() {
  const saves = await request((await store('saves', 'readonly')).getAll());
  return saves.sort((a, b) => b.time - a.time);
}

// A save state: { world (the world's hash), slot, time, board, ticks, picture, bytes }, one a
// slot and world.
export const keepState = (state) => write('states', (objects) => objects.put(state));
export const deleteState = (world, slot) => write('states', (objects) => objects.delete([world, slot]));
export async function worldState(world, slot) {
  return request((await store('states', 'readonly')).get([world, slot]));
}
export async function worldStates(world) {
  return request((await store('states', 'readonly')).getAll(IDBKeyRange.bound([world, 0], [world, Infinity])));
}

// The last world opened from a file: { name, bytes }.
export const rememberWorld = (world) => write('worlds', (objects) => objects.put(world, 'last'));
export const forgetWorld = () => write('worlds', (objects) => objects.delete('last'));
export async function lastWorld() {
  return request((await store('worlds', 'readonly')).get('last'));
}

// Settings are small texts; a browser that keeps none gives the defaults.
export function setting(name) {
  try {
    return localStorage.getItem(`${kPrefix}:${name}`);
  } catch {
    return null;
  }
}

export function keepSetting(name, value) {
  try {
    localStorage.setItem(`${kPrefix}:${name}`, String(value));
  } catch {
    // not kept: the page goes on with what it has
  }
}
