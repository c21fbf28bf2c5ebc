// The effects module played by libopenmpt on the audio thread. The page hands over the
// library's WebAssembly, the module's bytes and the order position to start at when it
// makes the node; then each message names the order position to play from its first row.
import libopenmpt from './chiptune3/libopenmpt.worklet.js';

const kFrames = 128;  // a render quantum
// After this long without a sample above the floor the page is told the sound is quiet, so
// it can stop the audio thread until the game plays something again.
const kQuietSeconds = 1;
const kQuietFloor = 1e-6;

class ModulePlayer extends AudioWorkletProcessor {
  constructor(options) {
    super();
    this.library = null;
    this.module = 0;
    this.order = options.processorOptions.order;
    this.positionsPlayed = 0;
    this.peak = 0;
    this.quietFrames = 0;
    this.port.onmessage = (event) => this.onMessage(event.data);
    const { wasm, module } = options.processorOptions;
    libopenmpt({ wasmBinary: wasm }).then(
      (library) => this.load(library, new Uint8Array(module)),
      (error) => this.port.postMessage({ error: `libopenmpt: ${error}` }));
  }

  load(library, bytes) {
    const file = library._malloc(bytes.length);
    library.HEAPU8.set(bytes, file);
    // libopenmpt copies what it keeps of the file while loading it.
    const module = library._openmpt_module_create_from_memory(file, bytes.length, 0, 0, 0);
    library._free(file);
    if (!module) {
      this.port.postMessage({ error: 'libopenmpt cannot read the effects module' });
      return;
    }
    // A held tone loops on its own pattern for as long as nothing else is played.
    library._openmpt_module_set_repeat_count(module, -1);
    this.left = library._malloc(4 * kFrames);
    this.right = library._malloc(4 * kFrames);
    this.library = library;
    this.module = module;
    this.play(this.order);
    this.port.postMessage({ playing: true });
  }

  onMessage(message) {
    if ('order' in message) {
      this.order = message.order;
      this.quietFrames = 0;
      if (this.module) this.play(message.order);
    }
    if (message.report) {
      const { order, positionsPlayed, peak } = this;
      this.port.postMessage({ report: { order, positionsPlayed, peak } });
      this.peak = 0;
    }
  }

  play(order) {
    this.library._openmpt_module_set_position_order_row(this.module, order, 0);
    ++this.positionsPlayed;
  }

  process(inputs, outputs) {
    if (!this.module) return true;
    const [left, right] = outputs[0];
    for (let at = 0; at < left.length;) {
      const frames = this.render(left, right, at, Math.min(kFrames, left.length - at));
      if (frames === 0) break;
      at += frames;
    }
    this.noteQuiet(left, right);
    return true;
  }

  noteQuiet(left, right) {
    let loud = false;
    for (let i = 0; i < left.length && !loud; ++i) loud = Math.abs(left[i]) > kQuietFloor || Math.abs(right[i]) > kQuietFloor;
    if (loud) {
      this.quietFrames = 0;
      return;
    }
    const before = this.quietFrames;
    this.quietFrames += left.length;
    const enough = kQuietSeconds * sampleRate;
    if (before < enough && this.quietFrames >= enough) this.port.postMessage({ quiet: true });
  }

  render(left, right, at, wanted) {
    const lib = this.library;
    const frames = lib._openmpt_module_read_float_stereo(this.module, sampleRate, wanted, this.left, this.right);
    // Views over the two buffers, made again only when a growing heap replaced its buffer.
    if (this.heap !== lib.HEAPF32.buffer) {
      this.heap = lib.HEAPF32.buffer;
      this.leftView = new Float32Array(this.heap, this.left, kFrames);
      this.rightView = new Float32Array(this.heap, this.right, kFrames);
    }
    left.set(frames === kFrames ? this.leftView : this.leftView.subarray(0, frames), at);
    right.set(frames === kFrames ? this.rightView : this.rightView.subarray(0, frames), at);
    for (let i = at; i < at + frames; ++i) this.peak = Math.max(this.peak, Math.abs(left[i]), Math.abs(right[i]));
    return frames;
  }
}

registerProcessor('tessaly-module-player', ModulePlayer);
