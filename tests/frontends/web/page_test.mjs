// The web page in a real browser (Debian's Chromium through playwright-core): the demo
// shows, a key script ends where tessaly-run ends it, real keys play, a saved game goes
// out as a download and comes back, a file that is no world is refused and play goes on,
// and a world published with tessaly-world web plays the same.
//
//   node page_test.mjs --page WEB_FOLDER --run TESSALY_RUN --world-tool TESSALY_WORLD
//                      --chromium CHROMIUM --scratch FOLDER
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { cpSync, existsSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer, get as httpGet } from 'node:http';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import { gunzipSync } from 'node:zlib';

import { heapOver } from '../../../bench/web-page-costs.mjs';
import { virtualKeyFor } from '../../../src/frontends/web/page/tessaly-keys.js';
import { serve } from '../../../src/frontends/web/serve.mjs';
import { readBmp } from './bmp.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const repo = join(here, '..', '..', '..');
const { chromium } = createRequire(join(repo, 'src/frontends/web/package.json'))('playwright-core');
const { values: options } = parseArgs({
  options: {
    page: { type: 'string' }, run: { type: 'string' }, 'world-tool': { type: 'string' },
    chromium: { type: 'string', default: '/usr/bin/chromium' }, scratch: { type: 'string' },
  },
});

// A walk of 405 KB, one step a line with a comment, as a generator might write it: far
// more than the engine's stack would hold.
function longScript() {
  const moves = ['right', 'down', 'left', 'up'];
  let text = '# a long walk\n1 p\n';
  for (let i = 0; text.length < 405 * 1024; ++i) text += `1 ${moves[i % 4]}  # step ${i} of a long walk on the first board\n`;
  return text;
}

const kModeTitle = 0;
const kModePlaying = 2;
const site = join(options.scratch, 'site');
const published = join(options.scratch, 'published');
let browser;
let server;
let address;

before(async () => {
  rmSync(options.scratch, { recursive: true, force: true });
  mkdirSync(options.scratch, { recursive: true });
  cpSync(options.page, site, { recursive: true });
  for (const keys of ['scripts/demo-walk.keys', 'scripts/demo-dialogue.keys', 'tests/frontends/web/cheat.keys'])
    cpSync(join(repo, keys), join(site, keys.split('/').pop()));
  cpSync(join(repo, 'tests/frontends/web/cheat.keys'), join(options.scratch, 'cheat.keys'));
  cpSync(join(dirname(options.run), 'stress.qor'), join(site, 'stress.qor'));
  writeFileSync(join(site, 'long.keys'), longScript());
  writeFileSync(join(site, 'rewind.keys'), '1 p\n8 right\nrewind 5\n2 -\n');
  writeFileSync(join(site, 'long-mistake.keys'), `${longScript()}2 sideways\n`);
  server = await serve(options.scratch);
  address = `http://127.0.0.1:${server.address().port}`;
  // Root needs Chromium's sandbox off.
  const args = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
  browser = await chromium.launch({ executablePath: options.chromium, args });
});

after(async () => {
  await browser?.close();
  server?.close();
});

async function openPage(path) {
  const page = await browser.newPage({ viewport: { width: 1280, height: 1000 }, acceptDownloads: true });
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.errors = errors;
  await page.goto(`${address}/${path}`);
  await page.evaluate(() => window.tessaly.ready);
  return page;
}

const state = (page) => page.evaluate(() => window.tessaly.state());
const player = (s) => s.creatures.find((c) => c.slot === 1);
// Pixels leave the page as base64: a million numbers as JSON take seconds.
const kPixelsOut = `(bytes) => {
  let text = '';
  for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return btoa(text);
}`;
const canvasRgba = `document.getElementById('screen').getContext('2d').getImageData(0, 0, 600, 468).data`;
const pixelsOf = async (page, expression) =>
  Buffer.from(await page.evaluate(`(${kPixelsOut})(${expression})`), 'base64');
const canvasPixels = (page) => pixelsOf(page, canvasRgba);

// Both worlds' title boards are called "Title": their tiles tell them apart.
const sameTiles = (s, expected) => JSON.stringify(s.board.ElementGrid) === JSON.stringify(expected.board.ElementGrid);

// Equal pixels, or the first that differs and how many do.
function assertSamePixels(actual, expected) {
  assert.equal(actual.length, expected.length);
  let differing = 0;
  let first = -1;
  for (let i = 0; i < actual.length; i += 4) {
    if (actual[i] === expected[i] && actual[i + 1] === expected[i + 1] && actual[i + 2] === expected[i + 2]) continue;
    if (first < 0) first = i / 4;
    ++differing;
  }
  assert.equal(differing, 0, `${differing} pixels differ, the first at x ${first % 600}, y ${Math.floor(first / 600)}`);
}

// A file dropped on the page, as a file manager drops one.
function dropFile(page, name, bytes) {
  return page.evaluate(([fileName, base64]) => {
    const data = new DataTransfer();
    data.items.add(new File([Uint8Array.from(atob(base64), (c) => c.charCodeAt(0))], fileName));
    document.getElementById('stage').dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true }));
  }, [name, bytes.toString('base64')]);
}

async function until(page, what, check, ms = 5000) {
  const end = Date.now() + ms;
  for (;;) {
    const s = await state(page);
    if (check(s)) return s;
    if (Date.now() > end) assert.fail(`${what} did not happen; the state: Mode ${s.Mode}, ticks ${s.ticks}`);
    await page.waitForTimeout(50);
  }
}

describe('the key table', () => {
  const cases = [
    [{ key: 'p', code: 'KeyP' }, 80, 'a letter'],
    [{ key: 'Q', code: 'KeyQ' }, 81, 'a letter with Shift or Caps Lock'],
    [{ key: 'z', code: 'KeyY' }, 90, 'a letter where the layout puts it'],
    [{ key: 'ф', code: 'KeyA' }, 65, 'a layout without Latin letters: the key\'s place'],
    [{ key: 'ArrowLeft', code: 'ArrowLeft' }, 37, 'an arrow'],
    [{ key: 'ArrowUp', code: 'Numpad8' }, 38, 'a keypad arrow with Num Lock off'],
    [{ key: '8', code: 'Numpad8' }, 0, 'a keypad digit'],
    [{ key: 'Shift', code: 'ShiftLeft' }, 160, 'the left Shift'],
    [{ key: 'Shift', code: 'ShiftRight' }, 161, 'the right Shift'],
    [{ key: 'Enter', code: 'NumpadEnter' }, 13, 'the keypad\'s Enter'],
    [{ key: 'Escape', code: 'Escape' }, 27, 'Escape'],
    [{ key: '0', code: 'Numpad0' }, 96, 'keypad 0, the cheat key'],
    [{ key: '`', code: 'Backquote' }, 96, 'the grave accent, the cheat key without a keypad'],
    [{ key: '1', code: 'Digit1' }, 0, 'a key the game does not know'],
  ];
  for (const [event, expected, what] of cases)
    test(what, () => assert.equal(virtualKeyFor(event), expected));
});

describe('the demo page', () => {
  test('shows the title board of the demo, drawn as the game drew it', async () => {
    const page = await openPage('site/');
    const s = await state(page);
    assert.equal(s.Mode, kModeTitle);
    assert.equal(s.CurrentBoard, 1);
    // Read in the animation frame that drew the canvas, before another pass can run.
    const [pixels, frame] = await page.evaluate(`new Promise((done) => requestAnimationFrame(() =>
      done([(${kPixelsOut})(${canvasRgba}), (${kPixelsOut})(window.tessaly.frame())])))`);
    assertSamePixels(Buffer.from(pixels, 'base64'), Buffer.from(frame, 'base64'));
    const colours = new Set(Buffer.from(pixels, 'base64').filter((_, i) => i % 4 === 2));
    assert.ok(colours.size > 2, 'the title is more than a blank screen');
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  const refused = [
    { name: 'a world that is not there', query: '?world=missing.qor', reason: /missing\.qor could not be loaded \(404/ },
    { name: 'a world from another folder', query: '?world=../demo.qor', reason: /"\.\.\/demo\.qor" is not a file beside the page/ },
    { name: 'a world from another site', query: '?world=http://example.com/x.qor', reason: /is not a file beside the page/ },
    { name: 'a file that is no world', query: '?world=tessaly.css', reason: /tessaly\.css is not a world the game can open/, box: 'File Error' },
  ];
  for (const c of refused) {
    test(`${c.name} is refused: the page says why and the ready promise fails`, async () => {
      const page = await browser.newPage();
      await page.goto(`${address}/site/${c.query}`);
      await assert.rejects(page.evaluate(() => window.tessaly.ready), c.reason);
      assert.match(await page.textContent('#notice'), c.reason);
      if (c.box) assert.equal(await page.textContent('#message[open] #message-title'), c.box);
      await page.close();
    });
  }

  test('Q on the title ends the game, and a key starts it again', async () => {
    const page = await openPage('site/');
    await page.keyboard.press('q');
    await page.waitForSelector('#notice:not([hidden])');
    assert.match(await page.textContent('#notice'), /The game has ended/);
    const ended = await state(page);
    await page.waitForTimeout(300);
    assert.equal((await state(page)).ticks, ended.ticks, 'no passes run after the end');
    await page.keyboard.press('Enter');
    await page.waitForSelector('#notice', { state: 'hidden' });
    const again = await until(page, 'the title again', (s) => s.Mode === kModeTitle && s.ticks > 0);
    assert.equal(again.CurrentBoard, 1);
    await page.close();
  });

  test('a world dropped after the game has ended opens in a new game', async () => {
    const page = await openPage('site/');
    await page.keyboard.press('q');
    await page.waitForSelector('#notice:not([hidden])');
    const stress = join(dirname(options.run), 'stress.qor');
    await dropFile(page, 'stress.qor', readFileSync(stress));
    const expected = JSON.parse(execFileSync(options.run, [stress, '--state', '-'], { stdio: ['ignore', 'pipe', 'ignore'] }));
    await until(page, 'the dropped world', (s) => sameTiles(s, expected) && s.ticks > 0);
    assert.equal(await page.isHidden('#notice'), true);
    await page.close();
  });
});

describe('a key script ends where tessaly-run ends it', () => {
  const cases = [
    { name: 'a walk through the green', folder: 'site', world: join(options.page, 'demo.qor'), keys: 'demo-walk.keys', seed: 1 },
    { name: 'a scroll window open at the end', folder: 'site', world: join(options.page, 'demo.qor'), keys: 'demo-dialogue.keys', seed: 7 },
    { name: 'a cheat typed into the console', folder: 'site', world: join(options.page, 'demo.qor'), keys: 'cheat.keys', seed: 3 },
    { name: 'a walk partly rewound', folder: 'site', world: join(options.page, 'demo.qor'), keys: 'rewind.keys', seed: 1 },
    { name: 'a script of 405 KB', folder: 'site', world: join(options.page, 'demo.qor'), keys: 'long.keys', seed: 1 },
  ];
  for (const c of cases) {
    test(c.name, async () => {
      const screenshot = join(options.scratch, `${c.keys}.bmp`);
      const expected = JSON.parse(execFileSync(options.run, [c.world, '--keys', join(site, c.keys),
        '--seed', String(c.seed), '--state', '-', '--screenshot', screenshot], { stdio: ['ignore', 'pipe', 'ignore'] }));
      const page = await openPage(`${c.folder}/?keys=${c.keys}&seed=${c.seed}`);
      assert.deepEqual(await state(page), expected);
      assertSamePixels(await canvasPixels(page), readBmp(readFileSync(screenshot)));
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }

  test('a key after the script plays on from where it ended', async () => {
    const page = await openPage('site/?keys=demo-walk.keys');
    const ended = await state(page);
    await page.waitForTimeout(200);
    assert.equal((await state(page)).ticks, ended.ticks, 'the script stops at its end');
    await page.keyboard.down('ArrowLeft');
    const on = await until(page, 'play going on', (s) => s.ticks > ended.ticks + 2);
    await page.keyboard.up('ArrowLeft');
    assert.equal(on.Mode, kModePlaying);
    await page.close();
  });

  // The runner's own words after its name and the script's path; the page puts the
  // script's name before them.
  const refusals = [
    ['a page file', 'index.html'],
    ['a binary file', 'tessaly.wasm'],
    ['a long script with a mistake on its last line', 'long-mistake.keys'],
  ];
  for (const [what, keys] of refusals) {
    test(`${what} given as the key script is refused as tessaly-run refuses it`, async () => {
      const script = join(site, keys);
      const run = spawnSync(options.run, [join(options.page, 'demo.qor'), '--keys', script], { stdio: ['ignore', 'ignore', 'pipe'] });
      assert.notEqual(run.status, 0);
      const said = new TextDecoder().decode(run.stderr);
      const prefix = `tessaly-run: ${script}: `;
      assert.ok(said.startsWith(prefix) && said.endsWith('\n'), said);
      const page = await browser.newPage();
      const errors = [];
      page.on('pageerror', (error) => errors.push(error.message));
      await page.goto(`${address}/site/?keys=${keys}`);
      const refused = await page.evaluate(() => window.tessaly.ready.then(() => 'played', (error) => error.message));
      assert.equal(refused, `${keys}: ${said.slice(prefix.length, -1)}`);
      assert.deepEqual(errors, []);
      await page.close();
    });
  }

  test('a key pressed while the script is still coming reaches no game, and the script plays', async () => {
    const expected = JSON.parse(execFileSync(options.run, [join(options.page, 'demo.qor'), '--keys',
      join(site, 'demo-walk.keys'), '--state', '-'], { stdio: ['ignore', 'pipe', 'ignore'] }));
    const page = await browser.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    let letThrough;
    const held = new Promise((resolve) => { letThrough = resolve; });
    await page.route('**/demo-walk.keys', async (route) => { await held; await route.continue(); });
    await page.goto(`${address}/site/?keys=demo-walk.keys`);
    await page.waitForFunction(() => typeof TessalyEngine === 'function');
    await page.waitForTimeout(300);
    for (const key of ['p', 'ArrowLeft', 'q']) await page.keyboard.press(key);
    await page.evaluate(() => window.dispatchEvent(new Event('blur')));
    letThrough();
    await page.evaluate(() => window.tessaly.ready);
    assert.deepEqual(await state(page), expected);
    assert.deepEqual(errors, []);
    await page.close();
  });
});

describe('the engine before its game has started', () => {
  test('refuses each page call, says so in the console, and starts normally afterwards', async () => {
    const page = await openPage('site/');
    const said = [];
    page.on('console', (message) => said.push(message.text()));
    const answers = await page.evaluate(async () => {
      const engine = await TessalyEngine();
      engine._tessaly_key(37, 1);
      engine._tessaly_foreground(0);
      engine.ccall('tessaly_open', null, ['string'], ['/worlds/demo.qor']);
      const before = {
        pass: engine._tessaly_pass(), speed: engine._tessaly_speed(), rgba: engine._tessaly_rgba(),
        presents: engine._tessaly_presents(), state: engine.ccall('tessaly_state', 'string', [], []),
      };
      engine._tessaly_start(1);
      return { before, started: JSON.parse(engine.ccall('tessaly_state', 'string', [], [])) !== null };
    });
    assert.deepEqual(answers, { before: { pass: -1, speed: 0, rgba: 0, presents: 0, state: 'null' }, started: true });
    for (const call of ['tessaly_key', 'tessaly_foreground', 'tessaly_open', 'tessaly_pass', 'tessaly_state'])
      assert.ok(said.includes(`${call}: refused, the engine has not started`), `${call}: ${JSON.stringify(said)}`);
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});

describe('the page server', () => {
  const get = (path) => new Promise((resolve, reject) => {
    const url = new URL(address);
    // A server that died or left the request unanswered fails here instead of hanging.
    const request = httpGet({ host: url.hostname, port: url.port, path, timeout: 5000 }, (response) => {
      response.resume();
      resolve(response.statusCode);
    }).on('error', reject);
    request.on('timeout', () => request.destroy(new Error(`${path}: no answer`)));
  });

  test('answers 400 to an address that is not well formed, and serves the next', async () => {
    for (const bad of ['/%', '/site/%E0%A4%A', '/site/%zz.qor']) assert.equal(await get(bad), 400, bad);
    assert.equal(await get('/site/'), 200);
    assert.equal(await get('/site/missing.qor'), 404);
  });
});

// The demo's title, then P: the game is on, the player on the entry tile.
// A command typed into the cheat console.
async function cheat(page, command) {
  await page.keyboard.press('Backquote');
  await page.waitForSelector('#cheat[open]');
  await page.keyboard.type(command);
  await page.keyboard.press('Enter');
  await page.waitForSelector('#cheat', { state: 'hidden' });
}

async function startPlaying() {
  const page = await openPage('site/');
  await page.keyboard.press('p');
  const start = player(await until(page, 'the game starting', (s) => s.Mode === kModePlaying));
  return { page, start };
}

describe('playing with real keys', () => {
  test('P starts the game and the arrows walk the player', async () => {
    const { page, start } = await startPlaying();
    await page.keyboard.down('ArrowRight');
    const moved = await until(page, 'a step right', (s) => player(s).Xloc > start.Xloc);
    await page.keyboard.up('ArrowRight');
    assert.equal(player(moved).Yloc, start.Yloc);
    await page.keyboard.down('ArrowUp');
    await until(page, 'a step up', (s) => player(s).Yloc < start.Yloc);
    await page.keyboard.up('ArrowUp');
    await page.close();
  });

  test('the grave accent opens the cheat console; a command typed there is carried out', async () => {
    const { page } = await startPlaying();
    const before = await state(page);
    await cheat(page, 'ammo');
    const after = await until(page, 'the ammunition', (s) => s.ammo > before.ammo);
    assert.equal(after.GameActive, true, 'the game goes on once the console closes');
    await page.waitForTimeout(300);
    assert.equal(await page.evaluate(() => document.getElementById('cheat').open), false,
      'the key that opened the console does not open it again');
    await page.close();
  });

  test('a key held when the page loses the focus is let go', async () => {
    const { page, start } = await startPlaying();
    await page.keyboard.down('ArrowRight');
    await until(page, 'a step right', (s) => player(s).Xloc > start.Xloc);
    await page.evaluate(() => window.dispatchEvent(new Event('blur')));
    const stopped = player(await state(page)).Xloc;
    await page.waitForTimeout(600);
    assert.ok(player(await state(page)).Xloc <= stopped + 1, `the player walked on from ${stopped}`);
    await page.keyboard.up('ArrowRight');
    await page.close();
  });

  test('the game holds while its tab is hidden and goes on when it is shown', async () => {
    const { page } = await startPlaying();
    const setHidden = (hidden) => page.evaluate((value) => {
      Object.defineProperty(document, 'hidden', { value, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await setHidden(true);
    const hidden = await state(page);
    await page.waitForTimeout(500);
    assert.equal((await state(page)).ticks, hidden.ticks);
    await setHidden(false);
    await until(page, 'the game going on', (s) => s.ticks > hidden.ticks);
    await page.close();
  });

  test('the bar\'s Speed and Sound reach the game, which sets their marks', async () => {
    const page = await openPage('site/');
    await page.selectOption('#speed', '9');
    await until(page, 'the new speed', (s) => s.Speed === 9);
    assert.equal(await page.isChecked('#sound'), true);
    await page.click('#sound');
    await page.waitForFunction(() => !document.getElementById('sound').checked);
    await page.keyboard.press('b');  // B toggles the same option
    await page.waitForFunction(() => document.getElementById('sound').checked);
    await page.close();
  });

  test('W on the title opens the file picker, and the world picked there opens', async () => {
    const page = await openPage('site/');
    const [chooser] = await Promise.all([page.waitForEvent('filechooser'), page.keyboard.press('w')]);
    assert.equal(await chooser.element().evaluate((input) => input.accept), '.qor');
    await chooser.setFiles(join(dirname(options.run), 'stress.qor'));
    const expected = JSON.parse(execFileSync(options.run, [join(dirname(options.run), 'stress.qor'), '--state', '-'],
      { stdio: ['ignore', 'pipe', 'ignore'] }));
    await until(page, 'the picked world', (s) => sameTiles(s, expected));
    await page.close();
  });

  test('Full Screen fills the screen with the game, scaled by a whole factor', async () => {
    const page = await openPage('site/');
    await page.click('#full-screen');
    await page.waitForFunction(() => document.fullscreenElement?.id === 'stage');
    await page.waitForFunction(() => document.getElementById('screen').getBoundingClientRect().height ===
      468 * Math.floor(Math.min(innerWidth / 600, innerHeight / 468)));
    const box = await page.evaluate(() => document.getElementById('screen').getBoundingClientRect().toJSON());
    assert.equal(box.width / 600, box.height / 468);
    assert.ok(Number.isInteger(box.width / 600));
    await page.close();
  });

  test('a dropped file that is no world gets the File Error box and the game goes on', async () => {
    const page = await openPage('site/');
    const before = await state(page);
    await dropFile(page, 'notes.txt', Buffer.from('these are notes, not a world'));
    await page.waitForSelector('#message[open]');
    assert.equal(await page.textContent('#message-title'), 'File Error');
    await page.click('#message button');
    await page.waitForSelector('#message:not([open])', { state: 'attached' });
    const after = await until(page, 'the title going on', (s) => s.ticks > before.ticks + 2);
    assert.ok(sameTiles(after, before), 'the demo is still open');
    assert.deepEqual(after.messageBoxes.map((box) => box.title), ['File Error']);
    await page.keyboard.press('p');
    await until(page, 'the game starting', (s) => s.Mode === kModePlaying);
    await page.close();
  });
});

describe('on a phone', () => {
  async function openPhone(viewport) {
    const context = await browser.newContext({ viewport, hasTouch: true, isMobile: true });
    const page = await context.newPage();
    page.errors = [];
    page.on('pageerror', (error) => page.errors.push(error.message));
    await page.goto(`${address}/site/`);
    await page.evaluate(() => window.tessaly.ready);
    await page.tap('#screen');
    await page.waitForSelector('#pad', { state: 'visible' });
    return page;
  }
  const screenBox = (page) => page.evaluate(() => document.getElementById('screen').getBoundingClientRect().toJSON());

  for (const viewport of [{ width: 390, height: 844 }, { width: 844, height: 390 }]) {
    test(`a ${viewport.width} x ${viewport.height} touch screen shows the whole game screen beside the controls`, async () => {
      const page = await openPhone(viewport);
      const box = await screenBox(page);
      assert.ok(box.left >= 0 && box.top >= 0 && box.right <= viewport.width + 0.5 && box.bottom <= viewport.height + 0.5,
        JSON.stringify(box));
      assert.ok(Math.abs(box.width / box.height - 600 / 468) < 0.01, 'the screen keeps its shape');
      assert.ok(box.width > viewport.width * 0.55, `the screen is ${box.width} wide`);
      for (const id of ['touch-left', 'touch-shoot', 'touch-escape']) {
        const control = await page.evaluate((name) => document.getElementById(name).getBoundingClientRect().toJSON(), id);
        const overlap = control.left < box.right && control.right > box.left && control.top < box.bottom && control.bottom > box.top;
        assert.ok(!overlap && control.right <= viewport.width + 0.5 && control.bottom <= viewport.height + 0.5, id);
      }
      await page.context().close();
    });
  }

  test('a tap on the pad moves the player one tile, and each control says what it does', async () => {
    const page = await openPhone({ width: 390, height: 844 });
    const names = await page.evaluate(() => [...document.querySelectorAll('.touch-controls button')].map((b) => b.ariaLabel));
    assert.deepEqual(names, ['Up', 'Left', 'Right', 'Down', 'Shoot', 'Play or pause', 'Enter', 'Escape', 'Rewind', 'Fast forward']);
    await page.tap('#touch-p');
    const start = player(await until(page, 'the game starting', (s) => s.Mode === kModePlaying));
    await page.tap('#touch-right');
    await until(page, 'a step right', (s) => player(s).Xloc === start.Xloc + 1);
    await page.waitForTimeout(400);
    assert.deepEqual([player(await state(page)).Xloc, player(await state(page)).Yloc], [start.Xloc + 1, start.Yloc]);
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });

  test('held, Shoot turns a tap on the pad into a shot', async () => {
    const page = await openPhone({ width: 390, height: 844 });
    await page.tap('#touch-p');
    const start = player(await until(page, 'the game starting', (s) => s.Mode === kModePlaying));
    await cheat(page, 'ammo');
    const armed = await until(page, 'the ammunition', (s) => s.ammo > 0);
    await page.tap('#screen');  // the console's keys hid the controls
    await page.waitForSelector('#pad', { state: 'visible' });
    const shoot = await page.evaluate(() => document.getElementById('touch-shoot').getBoundingClientRect().toJSON());
    const left = await page.evaluate(() => document.getElementById('touch-left').getBoundingClientRect().toJSON());
    const session = await page.context().newCDPSession(page);
    const point = (box, id) => ({ x: box.left + box.width / 2, y: box.top + box.height / 2, id });
    const touch = (type, points) => session.send('Input.dispatchTouchEvent', { type, touchPoints: points });
    await touch('touchStart', [point(shoot, 1)]);
    await touch('touchStart', [point(shoot, 1), point(left, 2)]);
    await touch('touchEnd', [point(shoot, 1)]);
    const shot = await until(page, 'a shot', (s) => s.ammo < armed.ammo);
    await touch('touchEnd', []);
    assert.equal(player(shot).Xloc, start.Xloc, 'the player shot instead of walking');
    await page.context().close();
  });

  test('Fast forward toggles with its mark, and Rewind held goes back in time', async () => {
    const page = await openPhone({ width: 390, height: 844 });
    await page.tap('#touch-p');
    const start = player(await until(page, 'the game starting', (s) => s.Mode === kModePlaying));
    await page.tap('#touch-fast');
    await page.waitForSelector('#fast-mark', { state: 'visible' });
    assert.equal(await page.getAttribute('#touch-fast', 'aria-pressed'), 'true');
    await page.tap('#touch-fast');
    await page.waitForSelector('#fast-mark', { state: 'hidden' });
    await page.tap('#touch-right');
    const walked = await until(page, 'a step right', (s) => player(s).Xloc === start.Xloc + 1);
    const rewind = await page.evaluate(() => document.getElementById('touch-rewind').getBoundingClientRect().toJSON());
    const session = await page.context().newCDPSession(page);
    const finger = [{ x: rewind.left + rewind.width / 2, y: rewind.top + rewind.height / 2, id: 1 }];
    await session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: finger });
    await until(page, 'the step undone', (s) => player(s).Xloc === start.Xloc && s.ticks < walked.ticks);
    await session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    assert.equal(await page.evaluate(() => window.tessaly.timeTravel()), 0, 'let go, play goes on');
    await page.context().close();
  });

  test('the controls hide at a key press and show again at a touch', async () => {
    const page = await openPhone({ width: 390, height: 844 });
    await page.keyboard.press('Shift');
    await page.waitForSelector('#pad', { state: 'hidden' });
    assert.equal(await page.isVisible('#menu-button'), true, 'the bar stays folded on a narrow screen');
    await page.tap('#screen');
    await page.waitForSelector('#pad', { state: 'visible' });
    await page.context().close();
  });
});

describe('the keys help', () => {
  test('H, ? or Keys show the keys over the screen and hold the game; H, Escape or OK close them', async () => {
    const page = await openPage('site/');
    const openers = [() => page.keyboard.press('h'), () => page.keyboard.press('?'), () => page.click('#keys')];
    const closers = [() => page.keyboard.press('h'), () => page.keyboard.press('Escape'), () => page.click('#help button')];
    for (const [i, open] of openers.entries()) {
      await open();
      await page.waitForSelector('#help[open]');
      const help = await page.evaluate(() => document.getElementById('help').getBoundingClientRect().toJSON());
      const screen = await page.evaluate(() => document.getElementById('screen').getBoundingClientRect().toJSON());
      assert.ok(help.left < screen.right && help.right > screen.left && help.top < screen.bottom && help.bottom > screen.top);
      const { ticks } = await state(page);
      await page.waitForTimeout(300);
      assert.equal((await state(page)).ticks, ticks, 'the game holds');
      await closers[i]();
      await page.waitForSelector('#help', { state: 'hidden' });
      await until(page, 'the game going on', (s) => s.ticks > ticks);
    }
    assert.equal((await state(page)).Mode, kModeTitle, 'no key of the help reached the game');
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});

describe('what the browser keeps', () => {
  async function saveAfterWalking(page) {
    await page.keyboard.down('ArrowRight');
    await page.waitForTimeout(400);
    await page.keyboard.up('ArrowRight');
    await page.waitForTimeout(200);
    const atSave = player(await state(page));
    await page.click('#save-game');
    return atSave;
  }
  const restored = async (page, atSave) => {
    const s = await until(page, 'the restore', (t) => t.Mode === kModePlaying);
    assert.deepEqual([player(s).Xloc, player(s).Yloc], [atSave.Xloc, atSave.Yloc]);
  };

  test('a game saved in the browser survives a reload and Restore Game lists it by world and brings it back', async () => {
    const { page } = await startPlaying();
    const atSave = await saveAfterWalking(page);
    await page.waitForFunction(() => /Saved demo in this browser/.test(document.getElementById('status').textContent));
    await page.reload();
    await page.evaluate(() => window.tessaly.ready);
    await page.click('#restore-game');
    await page.waitForSelector('#saves[open]');
    await page.waitForSelector('#saves li');
    assert.deepEqual(await page.$$eval('#saves h3', (heads) => heads.map((h) => h.textContent)), ['demo']);
    assert.equal((await page.$$('#saves li')).length, 1);
    await page.click('#saves li button:text("Restore")');
    await restored(page, atSave);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('a kept game downloads from the list, and Restore Game opens a .sav file as the second choice', async () => {
    const { page } = await startPlaying();
    const atSave = await saveAfterWalking(page);
    await page.waitForFunction(() => /Saved demo/.test(document.getElementById('status').textContent));
    await page.click('#restore-game');
    await page.waitForSelector('#saves li');
    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#saves li button:text("Download")')]);
    assert.equal(download.suggestedFilename(), 'demo.sav');
    const saved = join(options.scratch, 'demo.sav');
    await download.saveAs(saved);
    // Escape closes the list and reaches no game, where it would leave for the title.
    await page.keyboard.press('Escape');
    await page.waitForSelector('#saves', { state: 'hidden' });
    await page.waitForTimeout(200);
    assert.equal((await state(page)).Mode, kModePlaying);
    await page.close();

    const again = await openPage('site/');
    await again.click('#restore-game');
    await again.waitForSelector('#saves[open]');
    assert.match(await again.textContent('#saves-note'), /No games are kept in this browser yet/);
    const [chooser] = await Promise.all([again.waitForEvent('filechooser'), again.click('#saves-file')]);
    assert.equal(await chooser.element().evaluate((input) => input.accept), '.sav');
    await chooser.setFiles(saved);
    await restored(again, atSave);
    await again.close();
  });

  test('a browser that keeps nothing downloads the saved game and says so', async () => {
    const page = await browser.newPage({ acceptDownloads: true });
    await page.addInitScript(() => Object.defineProperty(window, 'indexedDB', { value: undefined }));
    await page.goto(`${address}/site/`);
    await page.evaluate(() => window.tessaly.ready);
    await page.keyboard.press('p');
    await until(page, 'the game starting', (s) => s.Mode === kModePlaying);
    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#save-game')]);
    assert.equal(download.suggestedFilename(), 'demo.sav');
    await page.waitForSelector('#message[open]');
    assert.equal(await page.textContent('#message-title'), 'Save Game');
    assert.match(await page.textContent('#message-text'), /could not be kept in this browser.*downloaded as demo\.sav/s);
    await page.close();
  });

  test('speed, sound and a dropped world are remembered over a reload; Page\'s World goes back', async () => {
    const page = await openPage('site/');
    const stress = join(dirname(options.run), 'stress.qor');
    const expected = JSON.parse(execFileSync(options.run, [stress, '--state', '-'], { stdio: ['ignore', 'pipe', 'ignore'] }));
    await dropFile(page, 'dropped.qor', readFileSync(stress));
    await until(page, 'the dropped world', (s) => sameTiles(s, expected));
    await page.selectOption('#speed', '3');
    await until(page, 'the new speed', (s) => s.Speed === 3);
    await page.click('#sound');
    await page.waitForFunction(() => !document.getElementById('sound').checked);
    await page.waitForSelector('#page-world', { state: 'attached' });
    await page.waitForFunction(() => !document.getElementById('page-world').hidden);
    await page.reload();
    await page.evaluate(() => window.tessaly.ready);
    await until(page, 'the remembered world playing', (t) => sameTiles(t, expected) && t.Speed === 3 && t.ticks > 0);
    await page.waitForFunction(() => !document.getElementById('sound').checked);
    await Promise.all([page.waitForEvent('load'), page.click('#page-world')]);
    await page.evaluate(() => window.tessaly.ready);
    const demo = await until(page, 'the page\'s world', (t) => t.ticks > 0);
    assert.ok(!sameTiles(demo, expected), 'the demo is open again');
    assert.equal(await page.isHidden('#page-world'), true);
    await page.close();
  });
});

describe('rewind, states and fast-forward', () => {
  // What a state brings back: the board, every creature and the clock.
  const moment = (s) => JSON.stringify([s.ticks, s.CurrentBoard, s.creatures, s.board.ElementGrid, s.health, s.ScrollOpen]);
  const frame = (page) => pixelsOf(page, 'window.tessaly.frame()');
  const cornerSays = (page, text) => page.waitForFunction((expected) => {
    const notice = document.getElementById('state-notice');
    return !notice.hidden && notice.textContent === expected;
  }, text);
  async function walk(page, key, ms) {
    await page.keyboard.down(key);
    await page.waitForTimeout(ms);
    await page.keyboard.up(key);
    await page.waitForTimeout(150);
  }
  // The game as a state key left it, read in the same task, before another pass: at F2 as it
  // was saved, and as the corner says a state was loaded.
  const watchStates = (page) => page.evaluate(() => {
    const moment = () => ({ state: window.tessaly.state(), frame: window.tessaly.frame() });
    window.atStateKeys = {};
    window.addEventListener('keydown', (event) => { if (event.code === 'F2') window.atStateKeys.saved = moment(); });
    const notice = document.getElementById('state-notice');
    new MutationObserver(() => { if (/ loaded$/.test(notice.textContent)) window.atStateKeys.loaded = moment(); })
      .observe(notice, { childList: true, characterData: true, subtree: true });
  });
  const atStateKey = async (page, what) => ({
    state: await page.evaluate((key) => window.atStateKeys[key].state, what),
    frame: withoutMessageRow(await pixelsOf(page, `window.atStateKeys.${what}.frame`)),
  });
  // A board's flashing message is painted by each tick, in the colour of that tick, and a
  // state keeps the message, not its paint: it shows again at the next tick.
  function withoutMessageRow(pixels) {
    const kRowTop = 24 * 18;
    pixels.fill(0, kRowTop * 600 * 4, (kRowTop + 18) * 600 * 4);
    return pixels;
  }

  test('F2 saves a state, F4 brings it back after playing on, and it survives a reload', async () => {
    const { page } = await startPlaying();
    await watchStates(page);
    await walk(page, 'ArrowRight', 400);
    await page.keyboard.press('F2');
    await cornerSays(page, 'State 1 saved');
    const saved = await atStateKey(page, 'saved');
    await walk(page, 'ArrowDown', 400);
    assert.notEqual(moment(await state(page)), moment(saved.state), 'the game played on');
    await page.keyboard.press('F4');
    await cornerSays(page, 'State 1 loaded');
    const loaded = await atStateKey(page, 'loaded');
    assert.equal(moment(loaded.state), moment(saved.state));
    assertSamePixels(loaded.frame, saved.frame);

    await page.reload();
    await page.evaluate(() => window.tessaly.ready);
    await watchStates(page);
    await page.keyboard.press('F4');
    await cornerSays(page, 'State 1 loaded');
    const reloaded = await atStateKey(page, 'loaded');
    assert.equal(reloaded.state.Mode, kModePlaying);
    assert.equal(moment(reloaded.state), moment(saved.state));
    assertSamePixels(reloaded.frame, saved.frame);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('F6 and F7 choose the slot; States lists the world\'s slots, loads one and deletes one', async () => {
    const { page } = await startPlaying();
    await watchStates(page);
    await page.keyboard.press('F6');
    await cornerSays(page, 'State slot 9');
    await page.keyboard.press('F7');
    await cornerSays(page, 'State slot 1');
    await page.keyboard.press('F2');
    await cornerSays(page, 'State 1 saved');
    const first = (await atStateKey(page, 'saved')).state;
    await walk(page, 'ArrowRight', 400);
    await page.keyboard.press('F7');
    await page.keyboard.press('F2');
    await cornerSays(page, 'State 2 saved');
    await page.click('#states-button');
    await page.waitForSelector('#states li');
    const labels = await page.$$eval('#states li span', (spans) => spans.map((s) => s.textContent));
    assert.equal(labels.length, 2);
    assert.match(labels[0], new RegExp(`^1: ${first.board.BoardName}, `));
    assert.match(labels[1], /^2: /);
    await page.click('#states li button[aria-label="Load state 1"]');
    await page.waitForSelector('#states', { state: 'hidden' });
    await cornerSays(page, 'State 1 loaded');
    assert.equal(moment((await atStateKey(page, 'loaded')).state), moment(first));
    // The list's load chose slot 1: F4 loads it again after playing on.
    await walk(page, 'ArrowRight', 300);
    await page.evaluate(() => { window.atStateKeys.loaded = null; });
    await page.keyboard.press('F4');
    await cornerSays(page, 'State 1 loaded');
    assert.equal(moment((await atStateKey(page, 'loaded')).state), moment(first));

    await page.click('#states-button');
    await page.waitForSelector('#states li');
    await page.click('#states li button[aria-label="Delete state 2"]');
    await page.waitForFunction(() => document.querySelectorAll('#states li').length === 1);
    await page.keyboard.press('Escape');
    await page.waitForSelector('#states', { state: 'hidden' });
    await page.keyboard.press('F7');
    await page.keyboard.press('F4');
    await page.waitForSelector('#message[open]');
    assert.equal(await page.textContent('#message-text'), 'State 2 cannot be loaded: this world has no state in that slot');
    await page.close();
  });

  test('without the browser\'s storage a state is downloaded, and the file loads in this world only', async () => {
    const page = await browser.newPage({ acceptDownloads: true });
    await page.addInitScript(() => Object.defineProperty(window, 'indexedDB', { value: undefined }));
    const savedIn = async (world) => {
      await page.goto(`${address}/site/${world ? `?world=${world}` : ''}`);
      await page.evaluate(() => window.tessaly.ready);
      await watchStates(page);
      await page.keyboard.press('p');
      await until(page, 'the game starting', (s) => s.Mode === kModePlaying);
      const [download] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('F2')]);
      await page.waitForSelector('#message[open]');
      assert.match(await page.textContent('#message-text'), /could not be kept in this browser.*downloaded as/s);
      await page.click('#message button');
      const file = join(options.scratch, download.suggestedFilename());
      await download.saveAs(file);
      return file;
    };
    const stressState = await savedIn('stress.qor');
    assert.match(stressState, /stress-slot-1\.state$/);
    const demoState = await savedIn(null);
    const atSave = (await atStateKey(page, 'saved')).state;
    await walk(page, 'ArrowRight', 300);
    const openStateFile = async (file) => {
      await page.click('#states-button');
      await page.waitForSelector('#states[open]');
      assert.match(await page.textContent('#states-note'), /This browser keeps no states/);
      const [chooser] = await Promise.all([page.waitForEvent('filechooser'), page.click('#states button[value="file"]')]);
      await chooser.setFiles(file);
    };
    await openStateFile(stressState);
    await page.waitForSelector('#message[open]');
    assert.equal(await page.textContent('#message-title'), 'Load State');
    assert.match(await page.textContent('#message-text'),
      /^stress-slot-1\.state cannot be loaded: the state was saved in another world/);
    await page.click('#message button');
    assert.equal((await state(page)).Mode, kModePlaying, 'the game goes on');
    await openStateFile(demoState);
    await cornerSays(page, 'demo-slot-1.state loaded');
    assert.equal(moment((await atStateKey(page, 'loaded')).state), moment(atSave));
    await page.close();
  });

  test('a browser that kept games before states came keeps them, and keeps states too', async () => {
    const page = await browser.newPage();
    // The page's storage as the page before states left it: saved games and worlds only.
    await page.goto(`${address}/site/tessaly.css`);
    await page.evaluate((name) => new Promise((done, fail) => {
      const it = indexedDB.open(name, 1);
      it.onupgradeneeded = () => {
        it.result.createObjectStore('saves', { keyPath: 'id', autoIncrement: true });
        it.result.createObjectStore('worlds');
        it.transaction.objectStore('saves').add({ world: 'demo', name: 'demo.sav', time: 1, bytes: new Uint8Array(4) });
      };
      it.onsuccess = () => { it.result.close(); done(); };
      it.onerror = () => fail(it.error);
    }), 'tessaly:/site/');
    await page.goto(`${address}/site/`);
    await page.evaluate(() => window.tessaly.ready);
    await page.keyboard.press('p');
    await until(page, 'the game starting', (s) => s.Mode === kModePlaying);
    await page.keyboard.press('F2');
    await cornerSays(page, 'State 1 saved');
    await page.click('#restore-game');
    await page.waitForSelector('#saves li');
    assert.deepEqual(await page.$$eval('#saves h3', (heads) => heads.map((h) => h.textContent)), ['demo']);
    await page.close();
  });

  test('holding R goes back in time, silent, and letting go plays on from there', async () => {
    const { page } = await startPlaying();
    await page.waitForTimeout(300);
    const before = await state(page);
    await walk(page, 'ArrowRight', 600);
    const walked = await state(page);
    assert.ok(player(walked).Xloc > player(before).Xloc + 1, 'the player walked');
    await page.keyboard.down('r');
    const back = await until(page, 'the walk undone', (s) => player(s).Xloc === player(before).Xloc && s.ticks < walked.ticks);
    assert.equal(await page.evaluate(() => window.tessaly.timeTravel()), 1, 'rewinding, and silent');
    await page.keyboard.up('r');
    await until(page, 'play going on', (s) => s.ticks > back.ticks + 3);
    assert.equal(await page.evaluate(() => window.tessaly.timeTravel()), 0);
    await page.close();
  });

  test('Space runs the game faster than its pace with a mark on the screen, and again turns it off', async () => {
    const page = await openPage('site/');
    await page.selectOption('#speed', '9');  // the slowest pace: a tick every 180 ms
    await page.keyboard.press('p');
    await until(page, 'the game starting', (s) => s.Mode === kModePlaying);
    assert.equal(await page.isVisible('#fast-mark'), false);
    await page.keyboard.press('Space');
    await page.waitForSelector('#fast-mark', { state: 'visible' });
    assert.equal(await page.textContent('#fast-mark'), '>> Fast');
    const from = (await state(page)).ticks;
    await page.waitForTimeout(1000);
    const ticks = (await state(page)).ticks - from;
    // A second at the pace holds at most 6 ticks.
    assert.ok(ticks > 30, `${ticks} ticks in a second of fast-forward`);
    await page.keyboard.press('Space');
    await page.waitForSelector('#fast-mark', { state: 'hidden' });
    await page.close();
  });
});

describe('offline and installable', () => {
  const stopped = (server) => {
    server.closeAllConnections();
    return new Promise((done) => server.close(done));
  };
  const kept = (page) => page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    return caches.keys();
  });

  test('a page opened before plays with the server stopped, and a changed build replaces it on the next visit', async () => {
    const folder = join(options.scratch, 'offline');
    cpSync(options.page, folder, { recursive: true });
    let own = await serve(folder);
    const { port } = own.address();
    const context = await browser.newContext();
    const page = await context.newPage();
    page.errors = [];
    page.on('pageerror', (error) => page.errors.push(error.message));
    await page.goto(`http://127.0.0.1:${port}/`);
    await page.evaluate(() => window.tessaly.ready);
    const [first] = await kept(page);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);

    await stopped(own);
    await page.reload();
    await page.evaluate(() => window.tessaly.ready);
    await page.keyboard.press('p');
    await until(page, 'the game starting offline', (s) => s.Mode === kModePlaying);
    await page.waitForFunction(() => window.tessaly.sound() !== 'starting', null, { timeout: 10000 });
    assert.equal(await page.evaluate(() => window.tessaly.sound()), 'playing', 'the sound came from what was kept');

    const index = join(folder, 'index.html');
    writeFileSync(index, readFileSync(index, 'utf8').replace('<title>Tessaly</title>', '<title>Tessaly, rebuilt</title>'));
    execFileSync(process.execPath, [join(repo, 'src/frontends/web/stamp-worker.mjs'), folder]);
    own = await serve(folder, port);
    await page.reload();
    await page.evaluate(() => window.tessaly.ready);
    assert.equal(await page.title(), 'Tessaly, rebuilt');
    await page.waitForFunction((old) => caches.keys().then((names) => names.length === 1 && names[0] !== old), first);
    await stopped(own);
    await page.reload();
    await page.evaluate(() => window.tessaly.ready);
    assert.equal(await page.title(), 'Tessaly, rebuilt', 'the new build is the one kept');
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  test('the manifest names the page, its icons and how it opens', async () => {
    const page = await openPage('site/');
    const manifest = await page.evaluate(async () => {
      const link = document.querySelector('link[rel="manifest"]');
      const response = await fetch(link.href);
      const body = await response.json();
      const icons = await Promise.all(body.icons.map(async (icon) => {
        const image = await createImageBitmap(await (await fetch(new URL(icon.src, link.href))).blob());
        return [icon.sizes, `${image.width}x${image.height}`];
      }));
      return { type: response.headers.get('content-type'), name: body.name, start: body.start_url, display: body.display, icons };
    });
    assert.deepEqual(manifest, { type: 'application/manifest+json', name: 'Tessaly', start: './', display: 'fullscreen',
      icons: [['192x192', '192x192'], ['512x512', '512x512']] });
    await page.close();
  });
});

describe('a remembered world that is refused', () => {
  test('is forgotten: the page says so, and a reload opens the page\'s own', async () => {
    const page = await openPage('site/');
    const demo = await state(page);
    await page.evaluate(async () => {
      const { rememberWorld } = await import('./tessaly-storage.js');
      await rememberWorld({ name: 'broken.qor', bytes: new TextEncoder().encode('not a world any more') });
    });
    await page.reload();
    const refused = await page.evaluate(() => window.tessaly.ready.then(() => 'opened', (error) => error.message));
    assert.equal(refused, 'broken.qor is not a world the game can open');
    assert.match(await page.textContent('#notice'), /it was the world opened last time, and a reload opens the page's own/);
    await page.reload();
    await page.evaluate(() => window.tessaly.ready);
    assert.ok(sameTiles(await state(page), demo));
    await page.close();
  });
});

describe('a game controller', () => {
  // A controller of the standard layout, plugged in as the browser announces one.
  const plugIn = (page) => page.evaluate(() => {
    window.testPad = { connected: true, mapping: 'standard', axes: [0, 0, 0, 0],
      buttons: Array.from({ length: 17 }, () => ({ pressed: false, value: 0 })) };
    navigator.getGamepads = () => [window.testPad, null, null, null];
    window.dispatchEvent(new Event('gamepadconnected'));
  });
  const kSouth = 0;
  const kEast = 1;
  const kLeft = 14;
  const kRight = 15;
  const kLeftShoulder = 4;
  const kRightShoulder = 5;
  const press = (page, buttons, down) => page.evaluate(([indexes, value]) => {
    for (const i of indexes) window.testPad.buttons[i] = { pressed: value, value: value ? 1 : 0 };
  }, [buttons, down]);

  test('plugged in while playing: the d-pad and the stick move, south with a move shoots, and unplugged it lets go', async () => {
    const { page, start } = await startPlaying();
    await cheat(page, 'ammo');
    const armed = await until(page, 'the ammunition', (s) => s.ammo > 0);
    await plugIn(page);
    await press(page, [kRight], true);
    await until(page, 'a step right', (s) => player(s).Xloc > start.Xloc);
    await press(page, [kRight], false);
    await page.waitForTimeout(200);
    const at = player(await state(page));
    await press(page, [kSouth, kLeft], true);
    const shot = await until(page, 'a shot', (s) => s.ammo < armed.ammo);
    await press(page, [kSouth, kLeft], false);
    assert.equal(player(shot).Xloc, at.Xloc, 'the player shot instead of walking');
    await page.evaluate(() => { window.testPad.axes[1] = 1; });
    await until(page, 'a step down', (s) => player(s).Yloc > at.Yloc);
    await page.evaluate(() => {
      navigator.getGamepads = () => [null, null, null, null];
      window.dispatchEvent(new Event('gamepaddisconnected'));
    });
    await page.waitForTimeout(200);
    const unplugged = player(await state(page)).Yloc;
    await page.waitForTimeout(500);
    assert.equal(player(await state(page)).Yloc, unplugged, 'the stick was let go');
    await page.close();
  });

  test('the left shoulder held rewinds, the right one toggles fast-forward with its mark', async () => {
    const { page, start } = await startPlaying();
    await plugIn(page);
    await press(page, [kRightShoulder], true);
    await page.waitForSelector('#fast-mark', { state: 'visible' });
    await press(page, [kRightShoulder], false);
    await page.waitForTimeout(100);
    assert.equal(await page.isVisible('#fast-mark'), true, 'one press, one toggle');
    await press(page, [kRightShoulder], true);
    await page.waitForSelector('#fast-mark', { state: 'hidden' });
    await press(page, [kRightShoulder], false);
    await press(page, [kRight], true);
    const walked = await until(page, 'a step right', (s) => player(s).Xloc > start.Xloc);
    await press(page, [kRight], false);
    await press(page, [kLeftShoulder], true);
    await until(page, 'the step undone', (s) => player(s).Xloc === start.Xloc && s.ticks < walked.ticks);
    await press(page, [kLeftShoulder], false);
    await page.waitForFunction(() => window.tessaly.timeTravel() === 0);
    await page.close();
  });

  // The script ends with the warden's greeting scrolled to a choice: Enter (or Escape)
  // there brings his answer, as tessaly-run shows.
  const answer = (key) => {
    const script = join(options.scratch, `dialogue-${key}.keys`);
    writeFileSync(script, `${readFileSync(join(site, 'demo-dialogue.keys'), 'utf8')}5 -\n1 ${key}\n5 -\n`);
    return JSON.parse(execFileSync(options.run, [join(options.page, 'demo.qor'), '--keys', script, '--seed', '7',
      '--state', '-'], { stdio: ['ignore', 'pipe', 'ignore'] })).ScrollLines;
  };
  for (const [name, button, key] of [['south is Enter', kSouth, 'enter'], ['east is Escape', kEast, 'escape']]) {
    test(`in a scroll window ${name}`, async () => {
      const expected = answer(key);
      const page = await openPage('site/?keys=demo-dialogue.keys&seed=7');
      const greeting = await state(page);
      assert.equal(greeting.ScrollOpen, true);
      assert.notDeepEqual(greeting.ScrollLines, expected);
      await page.keyboard.press('Shift');  // plays on from the script's end
      await plugIn(page);
      await press(page, [button], true);
      const answered = await until(page, 'the answer', (s) => JSON.stringify(s.ScrollLines) === JSON.stringify(expected));
      await press(page, [button], false);
      assert.equal(answered.Mode, kModePlaying);
      await page.close();
    });
  }
});

describe('a page that costs nothing while nothing changes', () => {
  test('the still title is drawn once while its game ticks on', async () => {
    const page = await openPage('site/');
    await page.waitForTimeout(300);
    const [drawn, { ticks }] = await page.evaluate(() => [window.tessaly.framesDrawn(), window.tessaly.state()]);
    await until(page, 'ten more ticks', (s) => s.ticks > ticks + 10);
    assert.equal(await page.evaluate(() => window.tessaly.framesDrawn()), drawn);
    await page.close();
  });

  test('frames of the busy stress world at speed 1 allocate nothing on the JavaScript heap', async () => {
    const page = await openPage('site/?world=stress.qor');
    await page.selectOption('#speed', '1');
    await page.keyboard.press('p');
    await until(page, 'the game starting', (s) => s.Mode === kModePlaying);
    const drawn = await page.evaluate(() => window.tessaly.framesDrawn());
    const heap = await heapOver(page, 10);
    assert.ok(await page.evaluate(() => window.tessaly.framesDrawn()) > drawn + 20, 'the screen kept changing');
    // A frame is 1.1 MB: one copied a second would be over this many times.
    assert.ok(heap.allocatedPerSecond < 256 * 1024, `${Math.round(heap.allocatedPerSecond / 1024)} KB a second`);
    assert.ok(heap.kept < 256 * 1024, `${Math.round(heap.kept / 1024)} KB kept`);
    await page.close();
  });
});

// The page's folder as some servers send it: a .gz file gzip-encoded, which the browser
// unpacks before the page sees it.
function serveGzipEncoded() {
  const proxy = createServer(async (request, response) => {
    const upstream = await fetch(`${address}/site${request.url}`);
    const headers = { 'Content-Type': upstream.headers.get('content-type') };
    if (new URL(request.url, address).pathname.endsWith('.gz')) headers['Content-Encoding'] = 'gzip';
    response.writeHead(upstream.status, headers).end(Buffer.from(await upstream.arrayBuffer()));
  });
  return new Promise((done) => proxy.listen(0, '127.0.0.1', () => done(proxy)));
}

describe('the sound', () => {
  const kSilence = 112;
  const report = (page) => page.evaluate(() => window.tessaly.soundReport());
  const soundStarts = async (page) => {
    await page.waitForFunction(() => window.tessaly.sound() !== 'starting', null, { timeout: 10000 });
    assert.equal(await page.evaluate(() => window.tessaly.sound()), 'playing');
  };

  test('the first key starts it: libopenmpt reads the effects module in its worklet, silent until asked', async () => {
    const page = await openPage('site/');
    assert.equal(await page.evaluate(() => window.tessaly.sound()), 'off');
    assert.equal(await report(page), null);
    await page.keyboard.press('p');
    await soundStarts(page);
    await page.waitForTimeout(200);
    const first = await report(page);
    assert.equal(first.order, kSilence);
    assert.equal(first.peak, 0, 'nothing sounds before the game plays a sound');
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('the effects the game plays reach the worklet, which plays them aloud', async () => {
    const { page } = await startPlaying();
    await soundStarts(page);
    const before = await report(page);
    await cheat(page, 'ammo');
    await until(page, 'the ammunition', (s) => s.ammo > 0);
    await page.keyboard.down('Shift');
    for (const arrow of ['ArrowLeft', 'ArrowUp', 'ArrowDown']) {
      await page.keyboard.press(arrow);
      await page.waitForTimeout(150);
    }
    await page.keyboard.up('Shift');
    const { sounds } = await until(page, 'a shot\'s sound', (s) => s.sounds.some(([, code]) => code !== kSilence));
    const heard = await report(page);
    assert.equal(heard.order, sounds.at(-1)[1], 'the worklet plays the last sound the game played');
    assert.ok(heard.positionsPlayed > before.positionsPlayed, JSON.stringify(heard));
    assert.ok(heard.peak > 0.01, `the loudest sample was ${heard.peak}`);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('the page stores it compressed: unpacked, the effects module is the desktop\'s, byte for byte', (t) => {
    const desktop = join(dirname(options.run), 'soundfx.it');
    if (!existsSync(desktop)) return t.skip('a build without the desktop has no effects module of its own');
    assert.ok(!existsSync(join(site, 'soundfx.it')), 'no unpacked copy beside the packed one');
    assert.ok(gunzipSync(readFileSync(join(site, 'soundfx.it.gz'))).equals(readFileSync(desktop)));
  });

  const damaged = [
    ['missing', 'soundfx.it.gz', null],
    ['cut short', 'soundfx.it.gz', (bytes) => bytes.subarray(0, bytes.length >> 1)],
    ['not what its name says', 'chiptune3/libopenmpt.wasm.gz', () => Buffer.from('not WebAssembly')],
  ];
  for (const [index, [how, file, damage]] of damaged.entries()) {
    test(`a page whose ${file} is ${how} plays on without sound`, async () => {
      const folder = `no-sound-${index}`;
      cpSync(site, join(options.scratch, folder), { recursive: true });
      const path = join(options.scratch, folder, file);
      if (damage) writeFileSync(path, damage(readFileSync(path)));
      else rmSync(path);
      const page = await openPage(`${folder}/`);
      await page.keyboard.press('p');
      await page.waitForFunction(() => window.tessaly.sound() !== 'starting', null, { timeout: 10000 });
      assert.equal(await page.evaluate(() => window.tessaly.sound()), 'failed');
      assert.equal(await report(page), null);
      const { ticks } = await until(page, 'the game starting', (s) => s.Mode === kModePlaying);
      await until(page, 'the game going on', (s) => s.ticks > ticks);
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }

  test('a server that sends the packed files as gzip-encoded still gets sound', async () => {
    const encoding = await serveGzipEncoded();
    try {
      const page = await browser.newPage();
      const errors = [];
      page.on('pageerror', (error) => errors.push(error.message));
      await page.goto(`http://127.0.0.1:${encoding.address().port}/`);
      await page.evaluate(() => window.tessaly.ready);
      await page.keyboard.press('p');
      await soundStarts(page);
      assert.deepEqual(errors, []);
      await page.close();
    } finally {
      encoding.close();
    }
  });
});

describe('a world published with tessaly-world web', () => {
  before(() => {
    execFileSync(options['world-tool'], ['web', join(dirname(options.run), 'stress.qor'), published], { stdio: 'ignore' });
    cpSync(join(repo, 'tests/frontends/web/cheat.keys'), join(published, 'cheat.keys'));
  });

  test('opens that world instead of the demo', async () => {
    const page = await openPage('published/');
    const expected = JSON.parse(execFileSync(options.run, [join(published, 'stress.qor'), '--state', '-'],
      { stdio: ['ignore', 'pipe', 'ignore'] }));
    assert.ok(sameTiles(await state(page), expected), 'the title board of the published world');
    await page.close();
  });

  test('plays a key script as tessaly-run does', async () => {
    const screenshot = join(options.scratch, 'published.bmp');
    const expected = JSON.parse(execFileSync(options.run, [join(published, 'stress.qor'), '--keys',
      join(published, 'cheat.keys'), '--state', '-', '--screenshot', screenshot], { stdio: ['ignore', 'pipe', 'ignore'] }));
    const page = await openPage('published/?keys=cheat.keys');
    assert.deepEqual(await state(page), expected);
    assertSamePixels(await canvasPixels(page), readBmp(readFileSync(screenshot)));
    await page.close();
  });
});
