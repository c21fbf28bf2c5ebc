// Writes the build's name (a hash of its files) and the list of its files into the page's
// service worker, in a built page folder: node stamp-worker.mjs FOLDER
// The demo world is left out of the list: the worker keeps whichever world the page names.
import { createHash } from 'node:crypto';
import { readFileSync, readdirSync, statSync, writeFileSync } from 'node:fs';
import { join, relative } from 'node:path';

const kWorker = 'tessaly-worker.js';
const kLeftOut = new Set([kWorker, 'index.html', 'demo.qor']);

function files(folder, at = folder) {
  return readdirSync(at).sort().flatMap((name) => {
    const path = join(at, name);
    return statSync(path).isDirectory() ? files(folder, path) : [relative(folder, path)];
  });
}

const [folder] = process.argv.slice(2);
const hash = createHash('sha1');
const listed = [];
for (const name of files(folder)) {
  if (name === kWorker) continue;
  hash.update(name).update(readFileSync(join(folder, name)));
  if (!kLeftOut.has(name)) listed.push(name);
}
const path = join(folder, kWorker);
const worker = readFileSync(path, 'utf8')
  .replace(/^const kBuild = .*$/m, `const kBuild = '${hash.digest('hex').slice(0, 16)}';`)
  .replace(/^const kFiles = .*$/m, `const kFiles = ${JSON.stringify(listed)};`);
writeFileSync(path, worker);
