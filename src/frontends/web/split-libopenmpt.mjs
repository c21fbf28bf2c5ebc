// Splits the sound library's script as the npm package ships it (libopenmpt's WebAssembly
// inside as base64 text, a third larger than the bytes) into the script alone and the
// WebAssembly as its own file, gzip-compressed. The page unpacks the WebAssembly and hands
// it to the library as its wasmBinary.
//
//   node split-libopenmpt.mjs LIBRARY_JS OUT_JS OUT_WASM_GZ
import { readFileSync, writeFileSync } from 'node:fs';
import { gzipSync } from 'node:zlib';

const [from, scriptOut, wasmOut] = process.argv.slice(2);
if (!wasmOut) {
  console.error('usage: node split-libopenmpt.mjs LIBRARY_JS OUT_JS OUT_WASM_GZ');
  process.exit(2);
}

const script = readFileSync(from, 'utf8');
// The only place the library reads its WebAssembly; a release that moved it must not slip
// through as a page without sound.
const inline = /function findWasmBinary\(\)\{return base64Decode\("([A-Za-z0-9+/=]+)"\)\}/g;
const found = [...script.matchAll(inline)];
if (found.length !== 1) {
  console.error(`split-libopenmpt: ${from} does not hold its WebAssembly where expected`);
  process.exit(1);
}
const wasm = Buffer.from(found[0][1], 'base64');
if (wasm.subarray(0, 4).toString('latin1') !== '\0asm') {
  console.error(`split-libopenmpt: what ${from} holds is not WebAssembly`);
  process.exit(1);
}
// Given a wasmBinary, the library compiles it where it compiled the inline bytes.
const reader = 'function findWasmBinary(){return new Uint8Array(Module["wasmBinary"])}';
writeFileSync(scriptOut, script.replace(found[0][0], () => reader));
writeFileSync(wasmOut, gzipSync(wasm, { level: 9 }));
