// The page's module music: the effects module played by libopenmpt in an AudioWorklet.
// The game starts order positions as it does on the desktop; browsers let sound start
// only after a key press or click, so the player is made at the first one.
const kSilence = 112;
// A sound asked for this recently when the player comes up is still worth hearing.
const kStillFreshMs = 300;
const kLibraryUrl = 'chiptune3/libopenmpt.wasm.gz';
const kWorkletUrl = 'tessaly-sound-worklet.js';

// The bytes of a file the build stored gzip-compressed. A server that sends such files
// with Content-Encoding: gzip has had the browser unpack them already.
async function fetchUnpacked(url) {
  const response = await fetch(url);
  if (!response.ok) throw new Error(`${url}: ${response.status} ${response.statusText}`);
  const bytes = new Uint8Array(await response.arrayBuffer());
  if (bytes[0] !== 0x1f || bytes[1] !== 0x8b) return bytes.buffer;
  const unpacked = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
  return new Response(unpacked).arrayBuffer();
}

export class PageSound {
  constructor(moduleUrl) {
    this.moduleUrl = moduleUrl;
    this.context = null;
    this.node = null;
    this.started = false;
    // 'off' until the first key or click, then 'starting', then 'playing' once libopenmpt
    // has read the module, or 'failed'.
    this.state = 'off';
    this.order = kSilence;
    this.orderTime = 0;
    this.reports = [];
    this.closed = false;
  }

  // Nothing sounds while rewinding or fast-forwarding; the game's next sound plays after.
  setClosed(closed) {
    if (closed === this.closed) return;
    this.closed = closed;
    if (closed && this.node) this.node.port.postMessage({ order: kSilence });
  }

  // Called from a key or click handler: the audio context must be made inside one.
  async start() {
    if (this.started) return;
    this.started = true;
    this.state = 'starting';
    this.startTime = performance.now();
    try {
      this.context = new AudioContext();
      const [wasm, module] = await Promise.all([fetchUnpacked(kLibraryUrl), fetchUnpacked(this.moduleUrl)]);
      await this.context.audioWorklet.addModule(kWorkletUrl);
      // A position asked for while the player came up is carried in with it, so nothing
      // else sounds first.
      const fresh = performance.now() - this.orderTime < kStillFreshMs;
      const order = fresh ? this.order : kSilence;
      const node = new AudioWorkletNode(this.context, 'tessaly-module-player', {
        numberOfInputs: 0, numberOfOutputs: 1, outputChannelCount: [2], processorOptions: { wasm, module, order },
      });
      node.port.onmessage = (event) => this.onMessage(event.data);
      node.onprocessorerror = () => this.fail('the sound worklet stopped');
      node.connect(this.context.destination);
      this.node = node;
    } catch (error) {
      this.fail(error);
    }
  }

  onMessage(message) {
    // Nothing sounds: the audio thread rests until the game plays a position.
    if (message.quiet && this.context?.state === 'running') this.context.suspend().catch(() => {});
    if (message.playing) {
      this.state = 'playing';
      performance.measure('tessaly:sound-start', { start: this.startTime, end: performance.now() });
    }
    if (message.error) this.fail(message.error);
    if (message.report) this.reports.shift()?.(message.report);
  }

  // The game plays on without sound; the audio device is let go.
  fail(error) {
    this.state = 'failed';
    console.warn('Tessaly: no sound', error);
    this.node = null;
    this.context?.close().catch(() => {});
    this.context = null;
    for (const settle of this.reports.splice(0)) settle(null);
  }

  playPosition(order) {
    this.order = order;
    this.orderTime = performance.now();
    if (!this.node || this.closed) return;
    this.wakeUp();
    this.node.port.postMessage({ order });
  }

  wakeUp() {
    if (this.context.state === 'suspended') this.context.resume().catch(() => {});
  }

  // What the worklet plays: the last order position asked for, how many were started and
  // the loudest sample since the last report (null while there is no sound).
  report() {
    if (!this.node) return Promise.resolve(null);
    this.wakeUp();
    return new Promise((settle) => {
      this.reports.push(settle);
      this.node.port.postMessage({ report: true });
    });
  }
}
