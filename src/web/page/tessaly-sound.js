// The page's module music: the effects module played by libopenmpt in an AudioWorklet.
// The game starts order positions as it does on the desktop; browsers let sound start
// only after a key press or click, so the player is made at the first one.
const kSilence = 112;
// A sound asked for this recently when the player comes up is still worth hearing.
const kStillFreshMs = 300;

export class PageSound {
  constructor(moduleUrl) {
    this.moduleUrl = moduleUrl;
    this.player = null;
    this.started = false;
    // 'off' until the first key or click, then 'starting', then 'playing' once libopenmpt
    // has read the module, or 'failed'.
    this.state = 'off';
    this.order = kSilence;
    this.orderTime = 0;
    this.library = import('./chiptune3/chiptune3.js');
  }

  // Called from a key or click handler: the audio context must be made inside one.
  async start() {
    if (this.started) return;
    this.started = true;
    this.state = 'starting';
    try {
      const { ChiptuneJsPlayer } = await this.library;
      const player = new ChiptuneJsPlayer({ repeatCount: -1 });
      const module = await (await fetch(this.moduleUrl)).arrayBuffer();
      player.onInitialized(() => {
        player.play(module);
        const fresh = performance.now() - this.orderTime < kStillFreshMs;
        player.setOrderRow(fresh ? this.order : kSilence, 0);
        this.player = player;
      });
      player.onMetadata(() => { this.state = 'playing'; });
      player.onError((error) => {
        this.state = 'failed';
        console.warn('Tessaly: sound error', error);
      });
    } catch (error) {
      this.state = 'failed';
      console.warn('Tessaly: no sound', error);
    }
  }

  playPosition(order) {
    this.order = order;
    this.orderTime = performance.now();
    if (this.player) this.player.setOrderRow(order, 0);
  }
}
