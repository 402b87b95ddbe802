// The game's sound on the browser's audio thread: plays the interleaved stereo blocks the page renders
// with the game's mixer (page/game.js), in order, and says how many frames it has played so the page keeps
// a short lead queued. Runs out to silence, never to noise, when the page falls behind.
'use strict';
class SpiceMixerOut extends AudioWorkletProcessor {
  constructor() {
    super();
    this.blocks = [];
    this.at = 0; // frames of blocks[0] already played
    this.played = 0;
    this.quanta = 0;
    this.port.onmessage = (e) => this.blocks.push(e.data);
  }
  process(inputs, outputs) {
    const [left, right] = outputs[0];
    const n = left.length;
    let i = 0;
    while (i < n && this.blocks.length) {
      const block = this.blocks[0], frames = block.length / 2;
      const take = Math.min(n - i, frames - this.at);
      for (let k = 0; k < take; ++k) {
        left[i + k] = block[2 * (this.at + k)];
        if (right) right[i + k] = block[2 * (this.at + k) + 1];
      }
      i += take;
      this.at += take;
      if (this.at >= frames) { this.blocks.shift(); this.at = 0; }
    }
    this.played += i;
    if (++this.quanta % 8 === 0) this.port.postMessage(this.played);
    return true;
  }
}
registerProcessor('spice-mixer-out', SpiceMixerOut);
