// Writes the page's app icons, tessaly-icon-192.png and tessaly-icon-512.png, into FOLDER:
// four tiles around a framed one, in the game's blue and cyan. node make-icons.mjs FOLDER
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { deflateSync } from 'node:zlib';

const kBlue = [0, 0, 160];
const kCyan = [0, 160, 160];
const kWhite = [255, 255, 255];

// The icon on a grid of 12 x 12 cells.
function colourAt(cx, cy) {
  const corner = (c) => c >= 1 && c < 4;
  const far = (c) => c >= 8 && c < 11;
  if ((corner(cx) || far(cx)) && (corner(cy) || far(cy))) return kCyan;
  const middle = (c) => c >= 4.5 && c < 7.5;
  const hole = (c) => c >= 5.25 && c < 6.75;
  if (middle(cx) && middle(cy) && !(hole(cx) && hole(cy))) return kWhite;
  return kBlue;
}

const table = new Uint32Array(256).map((_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = table[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const out = Buffer.alloc(12 + data.length);
  out.writeUInt32BE(data.length, 0);
  out.write(type, 4, 'latin1');
  data.copy(out, 8);
  out.writeUInt32BE(crc32(out.subarray(4, 8 + data.length)), 8 + data.length);
  return out;
}

function png(size) {
  const rows = Buffer.alloc(size * (size * 3 + 1));
  for (let y = 0; y < size; ++y) {
    const row = y * (size * 3 + 1);
    for (let x = 0; x < size; ++x) rows.set(colourAt((x * 12) / size, (y * 12) / size), row + 1 + x * 3);
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header.set([8, 2, 0, 0, 0], 8);  // 8-bit RGB
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', header),
    chunk('IDAT', deflateSync(rows, { level: 9 })), chunk('IEND', Buffer.alloc(0))]);
}

const [folder] = process.argv.slice(2);
for (const size of [192, 512]) writeFileSync(join(folder, `tessaly-icon-${size}.png`), png(size));
