// What a page costs while it runs, measured from outside it: the processor time of the
// whole browser (every process this program started, which is the browser alone) as a
// share of one core, and what the
// page's JavaScript allocates and keeps. The browser tests use the heap figures too.
import { readFileSync, readdirSync } from 'node:fs';

// Clock ticks of /proc/PID/stat: 100 a second on Linux.
const kTicksPerSecond = 100;

// The processes below `root`, itself included.
function processTree(root) {
  const parents = new Map();
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = readFileSync(`/proc/${name}/stat`, 'latin1');
      parents.set(Number(name), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
    } catch {
      // a process that ended while the list was read
    }
  }
  const tree = new Set([root]);
  for (let grew = true; grew;) {
    grew = false;
    for (const [pid, parent] of parents) {
      if (tree.has(parent) && !tree.has(pid)) {
        tree.add(pid);
        grew = true;
      }
    }
  }
  return tree;
}

// User and system ticks of the processes below this one.
function cpuTicks() {
  let ticks = 0;
  for (const pid of processTree(process.pid)) {
    if (pid === process.pid) continue;
    try {
      const stat = readFileSync(`/proc/${pid}/stat`, 'latin1');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      ticks += Number(fields[11]) + Number(fields[12]);
    } catch {
      // ended meanwhile: its time is lost from both ends alike
    }
  }
  return ticks;
}

// The share of one core that the browser used over `seconds`, in per cent.
export async function browserCpu(seconds) {
  const start = cpuTicks();
  const began = performance.now();
  await new Promise((done) => setTimeout(done, seconds * 1000));
  const wall = (performance.now() - began) / 1000;
  return ((cpuTicks() - start) / kTicksPerSecond / wall) * 100;
}

// The page's JavaScript memory, array buffers' bytes included, in bytes.
async function heapBytes(session) {
  const usage = await session.send('Runtime.getHeapUsage');
  return usage.usedSize + (usage.backingStorageSize || 0);
}

// Over `seconds` of whatever the page does: what its JavaScript allocated (the sum of the
// heap's rises between samples taken every 50 ms, so garbage collected in between is
// counted as allocated), and the heap after a collection at the end against one at the start.
export async function heapOver(page, seconds) {
  const session = await page.context().newCDPSession(page);
  await session.send('HeapProfiler.enable');
  await session.send('HeapProfiler.collectGarbage');
  const start = await heapBytes(session);
  let last = start;
  let allocated = 0;
  const end = performance.now() + seconds * 1000;
  while (performance.now() < end) {
    await new Promise((done) => setTimeout(done, 50));
    const now = await heapBytes(session);
    if (now > last) allocated += now - last;
    last = now;
  }
  await session.send('HeapProfiler.collectGarbage');
  const kept = (await heapBytes(session)) - start;
  await session.detach();
  return { allocatedPerSecond: allocated / seconds, kept };
}
