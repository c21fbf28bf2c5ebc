// The effects module played by libopenmpt on the audio thread. The page hands over the
// library's WebAssembly, the module's bytes and the order position to start at when it
// makes the node; then each message names the order position to play from its first row.
import libopenmpt from './chiptune3/libopenmpt.worklet.js';

const kFrames = 128;  // a render quantum

class ModulePlayer extends AudioWorkletProcessor {
  constructor(options) {
    super();
    this.library = null;
    this.module = 0;
    this.order = options.processorOptions.order;
    this.positionsPlayed = 0;
    this.peak = 0;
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
    return true;
  }

  render(left, right, at, wanted) {
    const lib = this.library;
    const frames = lib._openmpt_module_read_float_stereo(this.module, sampleRate, wanted, this.left, this.right);
    // The heap's view is taken afresh: a growing heap replaces it.
    left.set(lib.HEAPF32.subarray(this.left / 4, this.left / 4 + frames), at);
    right.set(lib.HEAPF32.subarray(this.right / 4, this.right / 4 + frames), at);
    for (let i = at; i < at + frames; ++i) this.peak = Math.max(this.peak, Math.abs(left[i]), Math.abs(right[i]));
    return frames;
  }
}

registerProcessor('tessaly-module-player', ModulePlayer);
