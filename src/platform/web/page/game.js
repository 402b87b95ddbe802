// The page around the game: loads what the game needs before it starts (fonts, emoji sheet, saved
// records), fits the canvas to the screen, and carries input, sound, storage and text between the
// browser and the game's WebAssembly (src/app/WebMain.cpp).
'use strict';

const CANVAS_W = 1280, CANVAS_H = 720;
const query = new URLSearchParams(location.search);
const botRun = query.has('bot');
const canvas = document.getElementById('canvas');
const stats = window.spiceStats = {
  bootStart: performance.now(), firstFrameAt: null, frames: [], intervals: [], loadingFrames: 0,
  queuedWrites: 0, acknowledgedWrites: 0, failedWrites: 0, botLine: null, problem: null, scene: null, wantedTap: null, audioPeak: 0, smallestText: {},
  runtimeReadyAt: null, assetsReadyAt: null,
};

function showProblem(text, button) {
  stats.problem = text;
  document.getElementById('loading').style.display = 'none';
  document.getElementById('problem-text').textContent = text;
  const b = document.getElementById('problem-button');
  b.style.display = button ? '' : 'none';
  b.onclick = () => location.reload();
  document.getElementById('problem').style.display = 'flex';
}

// ---- the canvas: 1280 x 720 letterboxed into the window, drawn at the screen's own density ----
function fitCanvas() {
  const vw = window.innerWidth, vh = window.innerHeight;
  const scale = Math.min(vw / CANVAS_W, vh / CANVAS_H);
  const cw = Math.round(CANVAS_W * scale), ch = Math.round(CANVAS_H * scale);
  canvas.style.width = cw + 'px';
  canvas.style.height = ch + 'px';
  canvas.style.left = Math.round((vw - cw) / 2) + 'px';
  canvas.style.top = Math.round((vh - ch) / 2) + 'px';
  const dpr = Math.min(window.devicePixelRatio || 1, 3);
  canvas.width = Math.max(1, Math.round(cw * dpr));
  canvas.height = Math.max(1, Math.round(ch * dpr));
}
window.addEventListener('resize', fitCanvas);
fitCanvas();

function toCanvas(ev) {
  const r = canvas.getBoundingClientRect();
  return [(ev.clientX - r.left) / r.width * CANVAS_W, (ev.clientY - r.top) / r.height * CANVAS_H];
}

// ---- sound: the game's mixer, pulled on this thread ----
let audio = null;
function startAudio() {
  if (audio || botRun) return;
  const Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) return;
  audio = new Context({ latencyHint: 'interactive' });
  const node = audio.createScriptProcessor(2048, 0, 2);
  node.onaudioprocess = (e) => {
    const left = e.outputBuffer.getChannelData(0), right = e.outputBuffer.getChannelData(1);
    if (!Module.calledRun || !Module._spice_audio_render) { left.fill(0); right.fill(0); return; }
    const n = left.length;
    const at = Module._spice_audio_render(n) >> 2;
    const mix = HEAPF32.subarray(at, at + n * 2);
    let peak = 0;
    for (let i = 0; i < n; ++i) {
      left[i] = mix[2 * i]; right[i] = mix[2 * i + 1];
      peak = Math.max(peak, Math.abs(left[i]), Math.abs(right[i]));
    }
    stats.audioPeak = Math.max(stats.audioPeak, peak);
  };
  node.connect(audio.destination);
}
// Browsers start sound only after the player touches the page.
function wakeAudio() { startAudio(); if (audio && audio.state === 'suspended' && !document.hidden) audio.resume(); }

// ---- input: the first finger or the mouse, the back gesture and keys ----
let activePointer = null;
function pointer(kind, ev) {
  if (!Module.calledRun) return;
  const [x, y] = toCanvas(ev);
  Module._spice_pointer(kind, x, y);
}
canvas.addEventListener('pointerdown', (ev) => {
  wakeAudio();
  if (activePointer !== null) return;
  activePointer = ev.pointerId;
  canvas.setPointerCapture(ev.pointerId);
  pointer(0, ev);
  ev.preventDefault();
});
canvas.addEventListener('pointermove', (ev) => { if (ev.pointerId === activePointer) pointer(1, ev); });
canvas.addEventListener('pointerup', (ev) => {
  if (ev.pointerId !== activePointer) return;
  activePointer = null;
  pointer(2, ev);
});
canvas.addEventListener('pointercancel', (ev) => {
  if (ev.pointerId !== activePointer) return;
  activePointer = null;
  if (Module.calledRun) Module._spice_pointer(3, 0, 0);
});
canvas.addEventListener('contextmenu', (ev) => ev.preventDefault());
canvas.addEventListener('wheel', (ev) => {
  if (!Module.calledRun) return;
  const [x, y] = toCanvas(ev);
  const notches = Math.sign(ev.deltaY || ev.deltaX);
  if (notches) Module._spice_wheel(x, y, notches);
  ev.preventDefault();
}, { passive: false });
function backKey(down) { if (Module.calledRun) Module._spice_back(down ? 1 : 0); }
window.addEventListener('keydown', (ev) => {
  wakeAudio();
  if (ev.key === 'Escape' || ev.key === 'GoBack' || ev.key === 'BrowserBack') { if (!ev.repeat) backKey(true); ev.preventDefault(); }
});
window.addEventListener('keyup', (ev) => {
  if (ev.key === 'Escape' || ev.key === 'GoBack' || ev.key === 'BrowserBack') backKey(false);
});
// The phone's back gesture walks the page's history: one entry of our own catches it and is put back.
if (!botRun) {
  history.replaceState({ spice: 'base' }, '');
  history.pushState({ spice: 'game' }, '');
  window.addEventListener('popstate', () => {
    backKey(true);
    requestAnimationFrame(() => requestAnimationFrame(() => backKey(false)));
    history.pushState({ spice: 'game' }, '');
  });
}
// Hidden: the game pauses and falls silent; the browser also stops its frames.
document.addEventListener('visibilitychange', () => {
  if (Module.calledRun) Module._spice_visible(document.hidden ? 0 : 1);
  if (audio) document.hidden ? audio.suspend() : audio.resume();
});

// ---- the save: IndexedDB, one transaction per handed-over batch ----
const DB_NAME = 'spice-street', STORE = 'preferences';
let db = null;
let writeChain = Promise.resolve();
const failedBatches = [];

function request(r) { return new Promise((ok, fail) => { r.onsuccess = () => ok(r.result); r.onerror = () => fail(r.error); }); }
function done(tx) { return new Promise((ok, fail) => { tx.oncomplete = ok; tx.onerror = () => fail(tx.error); tx.onabort = () => fail(tx.error); }); }
function strictTx(stores, mode) {
  try { return db.transaction(stores, mode, { durability: 'strict' }); } catch (e) { return db.transaction(stores, mode); }
}
function openDb(version) {
  return new Promise((ok, fail) => {
    const r = version ? indexedDB.open(DB_NAME, version) : indexedDB.open(DB_NAME);
    r.onupgradeneeded = () => { if (!r.result.objectStoreNames.contains(STORE)) r.result.createObjectStore(STORE, { keyPath: 'k' }); };
    r.onsuccess = () => ok(r.result);
    r.onerror = () => fail(r.error);
    r.onblocked = () => fail(new Error('the save is held by an older page'));
  });
}
async function loadRecords() {
  if (!window.indexedDB) return null;
  db = await openDb();
  if (!db.objectStoreNames.contains(STORE)) {
    // A database of this name without our store: add it beside whatever is there.
    const version = db.version + 1;
    db.close();
    db = await openDb(version);
  }
  const tx = db.transaction(STORE, 'readonly');
  const records = await request(tx.objectStore(STORE).getAll());
  return JSON.stringify(records);
}
function queueWrite(batch) {
  stats.queuedWrites++;
  writeChain = writeChain.then(async () => {
    const tx = strictTx(STORE, 'readwrite');
    const s = tx.objectStore(STORE);
    for (const record of batch) s.put(record);
    await done(tx);
    stats.acknowledgedWrites++;
  }).catch((e) => {
    // Refused (full, say): kept, and tried again with the next write.
    console.warn('spice-street: a save did not complete:', e);
    stats.failedWrites++;
    failedBatches.push(batch);
  });
}

// ---- text: the game's own fonts, drawn by the browser's canvas ----
const textCanvas = document.createElement('canvas');
const textContext = textCanvas.getContext('2d', { willReadFrequently: false });
function fontOf(size, bold) { return `${size}px ${bold ? 'SpiceBold' : 'SpiceRegular'}`; }
function wrapLines(ctx, text, wrap) {
  const out = [];
  for (const paragraph of text.split('\n')) {
    if (wrap <= 0) { out.push(paragraph); continue; }
    let line = '';
    for (const word of paragraph.split(' ')) {
      const tryLine = line ? line + ' ' + word : word;
      if (line && ctx.measureText(tryLine).width > wrap) { out.push(line); line = word; } else line = tryLine;
    }
    out.push(line);
  }
  return out;
}

const spiceHost = window.spiceHost = {
  boot: {},
  emoji: { width: 0, height: 0, pixels: null },
  bootText(name) { const v = this.boot[name]; return v === undefined ? null : String(v); },
  audioRate() { startAudio(); return audio ? audio.sampleRate : 44100; },
  firstFrame(sprites, rasterSeconds) {
    stats.firstFrameAt = performance.now();
    stats.firstFrameSprites = sprites;
    stats.firstFrameRasterMs = Math.round(rasterSeconds * 1000);
    document.getElementById('loading').style.display = 'none';
  },
  frameTime(ms, loading, smallestText) {
    const now = performance.now();
    if (smallestText > 0 && stats.scene) {
      const seen = stats.smallestText[stats.scene];
      if (seen === undefined || smallestText < seen) stats.smallestText[stats.scene] = smallestText;
    }
    if (stats.frames.length < 20000) {
      stats.frames.push(ms);
      if (stats.lastFrameAt !== undefined) stats.intervals.push(now - stats.lastFrameAt);
    }
    stats.lastFrameAt = now;
    if (loading) stats.loadingFrames++;
  },
  scene(name) { stats.scene = name; },
  wantTap(x, y) { stats.wantedTap = { x, y, n: (stats.wantedTap ? stats.wantedTap.n : 0) + 1 }; },
  botResult(line) { stats.botLine = line; document.title = line; },
  quit() { showProblem('Thanks for playing Spice Street!', true); },
  openUrl(url) { window.open(url, '_blank', 'noopener'); },
  fail(why) { console.error('spice-street: ' + why); showProblem('The game cannot start: ' + why, true); },
  // Returns the canvas holding `text`, or null.
  drawText(text, size, bold, r, g, b, align, wrap, or, og, ob, oa, outline) {
    const ctx = textContext;
    ctx.font = fontOf(size, bold);
    const lines = wrapLines(ctx, text, wrap);
    const m = ctx.measureText('Hg');
    const ascent = Math.ceil(m.fontBoundingBoxAscent || size * 0.8), descent = Math.ceil(m.fontBoundingBoxDescent || size * 0.25);
    const lineH = ascent + descent;
    const widths = lines.map((l) => ctx.measureText(l).width);
    const w = Math.ceil(Math.max(1, ...widths)), h = lineH * lines.length;
    const pad = outline > 0 ? outline + 1 : 0;
    textCanvas.width = w + pad * 2;
    textCanvas.height = h + pad * 2;
    ctx.font = fontOf(size, bold);
    ctx.textBaseline = 'alphabetic';
    ctx.lineJoin = 'round';
    const xs = widths.map((lw) => pad + (align === 0 ? 0 : align === 2 ? w - lw : (w - lw) / 2));
    if (outline > 0 && oa > 0) {
      ctx.strokeStyle = `rgba(${or},${og},${ob},${oa / 255})`;
      ctx.lineWidth = outline * 2;
      lines.forEach((l, i) => ctx.strokeText(l, xs[i], pad + i * lineH + ascent));
    }
    ctx.fillStyle = `rgb(${r},${g},${b})`;
    lines.forEach((l, i) => ctx.fillText(l, xs[i], pad + i * lineH + ascent));
    return textCanvas;
  },
  storeWrite(json) { queueWrite(JSON.parse(json)); },
  storeKeepAside(why) {
    const name = DB_NAME + '-damaged-' + new Date().toISOString().replace(/[:.]/g, '-');
    writeChain = writeChain.then(async () => {
      const read = db.transaction(STORE, 'readonly');
      const raw = await request(read.objectStore(STORE).getAll());
      const aside = await new Promise((ok, fail) => {
        const r = indexedDB.open(name, 1);
        r.onupgradeneeded = () => r.result.createObjectStore('records', { autoIncrement: true });
        r.onsuccess = () => ok(r.result);
        r.onerror = () => fail(r.error);
      });
      const keep = aside.transaction('records', 'readwrite', { durability: 'strict' });
      keep.objectStore('records').put({ why, records: raw });
      await done(keep);
      aside.close();
      const clear = strictTx(STORE, 'readwrite');
      clear.objectStore(STORE).clear();
      await done(clear);
      console.warn('spice-street: the damaged save was kept as the database ' + name);
    }).catch((e) => console.error('spice-street: the damaged save could not be kept aside:', e));
  },
  storeFailed() { return failedBatches.length; },
  storePending() { return stats.queuedWrites - stats.acknowledgedWrites - stats.failedWrites + failedBatches.length; },
  storeRetry() { const again = failedBatches.splice(0); for (const b of again) { stats.failedWrites--; stats.queuedWrites--; queueWrite(b); } },
};

// ---- start ----
var Module = window.Module = {
  canvas,
  noInitialRun: true,
  print: (t) => console.log(t),
  printErr: (t) => console.warn(t),
  setStatus: () => {},
  onRuntimeInitialized() { stats.runtimeReadyAt = performance.now(); ready.runtime = true; maybeStart(); },
  onAbort(what) { showProblem('The game stopped: ' + what, true); },
};
const ready = { runtime: false, assets: false };
function maybeStart() {
  if (!ready.runtime || !ready.assets) return;
  document.getElementById('progress').style.width = '100%';
  Module.callMain([]);
}

async function loadEmoji() {
  const [png, index] = await Promise.all([fetch('emoji.png').then((r) => r.blob()), fetch('emoji.json').then((r) => r.text())]);
  const bitmap = await createImageBitmap(png, { premultiplyAlpha: 'none', colorSpaceConversion: 'none' });
  const c = document.createElement('canvas');
  c.width = bitmap.width; c.height = bitmap.height;
  const ctx = c.getContext('2d', { willReadFrequently: true });
  ctx.drawImage(bitmap, 0, 0);
  spiceHost.emoji = { width: c.width, height: c.height, pixels: ctx.getImageData(0, 0, c.width, c.height).data };
  spiceHost.boot.emojiIndex = index;
}

async function boot() {
  if ('serviceWorker' in navigator && !botRun && !query.has('nosw')) {
    // At every start, ask whether a new build is published; it installs beside this one and takes over at
    // the next start after every page of this one has closed.
    navigator.serviceWorker.register('sw.js').then((reg) => reg.update()).catch((e) => console.warn('spice-street: no offline copy:', e));
  }
  for (const name of ['bot', 'level', 'seed', 'live', 'guide']) if (query.has(name)) spiceHost.boot[name] = query.get(name);
  const holdSave = !botRun && navigator.locks;
  const start = async () => {
    const progress = document.getElementById('progress');
    const fonts = Promise.all([document.fonts.load('20px SpiceBold'), document.fonts.load('20px SpiceRegular')]);
    let records = null;
    if (!botRun) {
      try { records = await loadRecords(); } catch (e) { console.warn('spice-street: no save available:', e); }
    }
    spiceHost.boot.records = records === null ? '[]' : records;
    spiceHost.boot.storage = records === null ? 'no' : 'yes';
    progress.style.width = '40%';
    await Promise.all([fonts, loadEmoji()]);
    progress.style.width = '70%';
    ready.assets = true;
    stats.assetsReadyAt = performance.now();
    maybeStart();
  };
  if (holdSave) {
    // One page plays a save at a time, as one copy of the desktop game does: the lock is held while the page lives.
    navigator.locks.request('spice-street-save', { ifAvailable: true }, (lock) => {
      if (!lock) { showProblem('Spice Street is already open in another tab; close that one first.', true); return; }
      return new Promise((keep) => { start().catch((e) => spiceHost.fail(String(e))); });
    });
  } else {
    start().catch((e) => spiceHost.fail(String(e)));
  }
}
boot();
const script = document.createElement('script');
script.src = 'spice-street.js';
document.body.appendChild(script);
