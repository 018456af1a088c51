// The cues come from the same WAV data as the Windows program. Browsers allow sound
// only after a key press or a click: until then a cue is simply not heard.

import { SOUNDS } from './constants.js';
import { fetchFresh } from './loading.js';

export const sounds = {
  context: null,
  buffers: {},
  bytes: null,
  playing: null,
  fetchAll() {
    if (!this.bytes) {
      this.bytes = Promise.all(Object.entries(SOUNDS).map(([id, name]) =>
        fetchFresh(`sounds/${name}.wav`).then((r) => r.arrayBuffer()).then((data) => [id, data], () => [id, null])));
    }
    return this.bytes;
  },
  unlock() {
    if (this.context) {
      if (this.context.state === 'suspended') this.context.resume().catch(() => {});
      return;
    }
    const AudioContext = window.AudioContext || window.webkitAudioContext;
    if (!AudioContext) return;
    try {
      this.context = new AudioContext();
    } catch (error) {
      return;
    }
    this.fetchAll().then((all) => {
      for (const [id, data] of all) {
        if (!data) continue;
        this.context.decodeAudioData(data.slice(0)).then((buffer) => { this.buffers[id] = buffer; }, () => {});
      }
    });
  },
  // One cue at a time: a new one cuts off the one that plays.
  play(id) {
    this.stop();
    const buffer = this.buffers[id];
    if (!this.context || !buffer || this.context.state !== 'running') return;
    const source = this.context.createBufferSource();
    source.buffer = buffer;
    source.connect(this.context.destination);
    source.onended = () => { if (this.playing === source) this.playing = null; };
    source.start();
    this.playing = source;
    this.lastPlayed = Number(id);
  },
  stop() {
    if (this.playing) {
      try { this.playing.stop(); } catch (error) { /* already over */ }
      this.playing = null;
    }
  },
};
