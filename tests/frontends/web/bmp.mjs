// The pixels of an 8-bit BMP with a palette, as the game's screenshots are written, as
// RGBA bytes from the top row down.
export function readBmp(bytes) {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  const pixelsAt = view.getUint32(10, true);
  const headerSize = view.getUint32(14, true);
  const width = view.getInt32(18, true);
  const height = view.getInt32(22, true);
  if (view.getUint16(28, true) !== 8) throw new Error('not an 8-bit BMP');
  const rows = Math.abs(height);
  const stride = Math.ceil(width / 4) * 4;
  const paletteAt = 14 + headerSize;
  const out = new Uint8Array(width * rows * 4);
  for (let y = 0; y < rows; ++y) {
    const row = pixelsAt + (height > 0 ? rows - 1 - y : y) * stride;
    for (let x = 0; x < width; ++x) {
      const entry = paletteAt + bytes[row + x] * 4;
      out.set([bytes[entry + 2], bytes[entry + 1], bytes[entry], 255], (y * width + x) * 4);
    }
  }
  return out;
}
