// Measures the web page in Chromium beside tessaly-run: the weight of the page's files,
// the time from navigation to the first frame of the world, the time from the first key to
// the sound playing, the cost of a tick in the page against the same key script played
// natively, and what the page costs while it runs: the browser's processor time on the
// still title and on the busy stress world, and the JavaScript heap over a minute of play.
//
//   node bench/web-page.mjs WEB_FOLDER TESSALY_RUN [RUNS]
// ONLY=costs measures the running costs alone.
// The crowded stress world is taken from beside TESSALY_RUN.
// (bench/web-page.sh builds both for release and runs this.)
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

import { serve } from '../src/frontends/web/serve.mjs';
import { browserCpu, heapOver } from './web-page-costs.mjs';

const repo = join(dirname(fileURLToPath(import.meta.url)), '..');
const { chromium } = createRequire(join(repo, 'src/frontends/web/package.json'))('playwright-core');
const [folder, tessalyRun, runsText] = process.argv.slice(2);
const runs = Number(runsText || 5);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;

function files(at) {
  return readdirSync(at).flatMap((name) => {
    const path = join(at, name);
    return statSync(path).isDirectory() ? files(path) : [path];
  });
}

function weights() {
  let total = 0;
  let packed = 0;
  console.log('| file | bytes | gzip -9 |\n|---|---|---|');
  for (const path of files(folder).sort()) {
    const bytes = readFileSync(path);
    const zipped = gzipSync(bytes, { level: 9 }).length;
    total += bytes.length;
    packed += zipped;
    console.log(`| ${relative(folder, path)} | ${kb(bytes.length)} | ${kb(zipped)} |`);
  }
  console.log(`| all | ${kb(total)} | ${kb(packed)} |\n`);
}

// Loads `path` in a fresh page; the page's own marks and measures, in milliseconds.
async function load(browser, address, path) {
  const page = await browser.newPage();
  await page.goto(`${address}/${path}`);
  await page.evaluate(() => window.tessaly.ready);
  const figures = await page.evaluate(() => ({
    firstFrame: performance.getEntriesByName('tessaly:first-frame')[0]?.startTime,
    script: performance.getEntriesByName('tessaly:key-script')[0]?.duration,
    ticks: window.tessaly.state().ticks,
  }));
  await page.close();
  return figures;
}

// Loads the page and presses a key: the time from the key to libopenmpt playing the effects
// module (fetching, unpacking and starting the sound), in milliseconds.
async function soundStart(browser, address) {
  const page = await browser.newPage();
  await page.goto(`${address}/`);
  await page.evaluate(() => window.tessaly.ready);
  await page.keyboard.press('p');
  await page.waitForFunction(() => window.tessaly.sound() !== 'starting', null, { timeout: 20000 });
  const ms = await page.evaluate(() => performance.getEntriesByName('tessaly:sound-start')[0]?.duration);
  await page.close();
  if (ms === undefined) throw new Error('the sound did not start');
  return ms;
}

function nativeSeconds(world, keys) {
  let best = Infinity;
  for (let i = 0; i < runs; ++i) {
    const start = process.hrtime.bigint();
    execFileSync(tessalyRun, [world, '--keys', keys, '--state', '/dev/null'], { stdio: 'ignore' });
    best = Math.min(best, Number(process.hrtime.bigint() - start) / 1e9);
  }
  return best;
}

// A page of `path` left to run: the title as it stands after a click (which starts the
// sound) or, with `play`, the game at speed 1.
async function running(browser, address, path, play) {
  const page = await browser.newPage();
  await page.goto(`${address}/${path}`);
  await page.evaluate(() => window.tessaly.ready);
  await page.click('#screen');
  await page.waitForFunction(() => window.tessaly.sound() !== 'starting', null, { timeout: 20000 });
  if (play) {
    await page.selectOption('#speed', '1');
    await page.keyboard.press('p');
    await page.waitForFunction(() => window.tessaly.state().Mode === 2);
  }
  await page.waitForTimeout(2000);
  return page;
}

async function costs(browser, address) {
  const seconds = Number(process.env.CPU_SECONDS || 20);
  const blank = await browser.newPage();
  await blank.waitForTimeout(3000);
  const idle = await browserCpu(seconds);
  await blank.close();
  console.log(`| what | share of a core (the whole browser) | less a blank page |\n|---|---|---|`);
  console.log(`| a blank page | ${idle.toFixed(2)} % | |`);
  for (const [what, path, play] of [['the demo\'s still title, sound on', '', false],
    ['the crowded stress world playing at speed 1', '?world=stress.qor', true]]) {
    const page = await running(browser, address, path, play);
    const cpu = await browserCpu(seconds);
    console.log(`| ${what} | ${cpu.toFixed(2)} % | ${(cpu - idle).toFixed(2)} % |`);
    await page.close();
  }
  const heapSeconds = Number(process.env.HEAP_SECONDS || 60);
  const page = await running(browser, address, '?world=stress.qor', true);
  const heap = await heapOver(page, heapSeconds);
  await page.close();
  console.log(`\nthe JavaScript heap over ${heapSeconds} s of the stress world at speed 1: ` +
              `${kb(heap.allocatedPerSecond)} allocated a second, ${kb(heap.kept)} kept after a collection\n`);
}

async function loadsAndTicks(browser, address) {
  const first = [];
  for (let i = 0; i < runs; ++i) first.push((await load(browser, address, '')).firstFrame);
  console.log(`first frame of the demo's title after navigation: median ${median(first).toFixed(0)} ms, ` +
              `best ${Math.min(...first).toFixed(0)} ms, worst ${Math.max(...first).toFixed(0)} ms (${runs} loads)\n`);
  const sound = [];
  for (let i = 0; i < runs; ++i) sound.push(await soundStart(browser, address));
  console.log(`the sound playing after the first key: median ${median(sound).toFixed(0)} ms, ` +
              `best ${Math.min(...sound).toFixed(0)} ms, worst ${Math.max(...sound).toFixed(0)} ms (${runs} loads)\n`);
  console.log('| key script | page | native | page / native |\n|---|---|---|---|');
  for (const [world, [, what]] of Object.entries(scripts)) {
    const page = [];
    let ticks = 0;
    for (let i = 0; i < runs; ++i) {
      const figures = await load(browser, address, `?world=${world}&keys=bench-${world}.keys`);
      page.push(figures.script / 1000);
      ticks = figures.ticks;
    }
    const inPage = Math.min(...page);
    const native = nativeSeconds(join(site, world), join(site, `bench-${world}.keys`));
    console.log(`| ${what} | ${(inPage * 1e6 / ticks).toFixed(2)} us a tick | ` +
                `${(native * 1e6 / ticks).toFixed(2)} us a tick | ${(inPage / native).toFixed(2)} |`);
  }
}

if (process.env.ONLY !== 'costs') weights();
// The page is served from a copy, with the measurements' worlds and key scripts beside it.
const scratch = mkdtempSync(join(tmpdir(), 'tessaly-web-bench-'));
const site = join(scratch, 'site');
cpSync(folder, site, { recursive: true });
cpSync(join(dirname(tessalyRun), 'stress.qor'), join(site, 'stress.qor'));
const scripts = {
  'demo.qor': ['1 p\n1 right\n100000 -\n', 'the demo adventure, 100,000 ticks'],
  'stress.qor': ['1 p\n1 right\n20000 -\n', 'the crowded stress world, 20,000 ticks'],
};
for (const [world, [text]] of Object.entries(scripts)) writeFileSync(join(site, `bench-${world}.keys`), text);
const server = await serve(site);
const address = `http://127.0.0.1:${server.address().port}`;
const args = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args });
try {
  await costs(browser, address);
  if (process.env.ONLY !== 'costs') await loadsAndTicks(browser, address);
} finally {
  await browser.close();
  server.close();
  rmSync(scratch, { recursive: true, force: true });
}
