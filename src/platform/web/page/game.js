// The page around the game: loads what the game needs before it starts (fonts, the first screen's emoji,
// saved records, kept sprites), fits the canvas to the screen, and carries input, sound, storage and text
// between the browser and the game's WebAssembly (src/app/WebMain.cpp).
'use strict';

const CANVAS_W = 1280, CANVAS_H = 720;
const query = new URLSearchParams(location.search);
const botRun = query.has('bot');
const canvas = document.getElementById('canvas');
const stats = window.spiceStats = {
  bootStart: performance.now(), firstFrameAt: null, frames: [], intervals: [], loadingFrames: 0,
  queuedWrites: 0, acknowledgedWrites: 0, failedWrites: 0, botLine: null, campaignLine: null, problem: null, scene: null, wantedTap: null, audioPeak: 0, smallestText: {},
  gameSeconds: 0, held: false, spritesKept: 0, spritesWaiting: 0,
  runtimeReadyAt: null, assetsReadyAt: null,
};

// ---- the page's own texts, from the game's catalogs (lang/CODE.po; tools/web.sh lists the codes) ----
let pageCatalog = {};
function pageText(english, part) {
  const shown = pageCatalog[english] || english;
  return part === undefined ? shown : shown.replace('{0}', part);
}
function parsePo(text) {
  const out = {};
  let id = null, str = null, into = null, fuzzy = false, nextFuzzy = false;
  const finish = () => { if (id && str && !fuzzy) out[id] = str; id = str = into = null; };
  const unquote = (l) => JSON.parse(l.slice(l.indexOf('"'), l.lastIndexOf('"') + 1));
  for (const line of text.split('\n')) {
    const l = line.trim();
    if (l.startsWith('#,') && l.includes('fuzzy')) nextFuzzy = true;
    if (l.startsWith('msgid ')) { finish(); id = unquote(l); into = 'id'; fuzzy = nextFuzzy; nextFuzzy = false; }
    else if (l.startsWith('msgstr ')) { str = unquote(l); into = 'str'; }
    else if (l.startsWith('"') && into === 'id') id += unquote(l);
    else if (l.startsWith('"') && into === 'str') str += unquote(l);
  }
  finish();
  return out;
}
// The player's stored choice, else the browser's languages, matched as the game matches them.
function pageLanguage(codes, records) {
  let chosen = '';
  try { for (const r of JSON.parse(records)) if (r.k === 'Language') chosen = String(r.v); } catch (e) { /* no save */ }
  const wanted = (query.get('lang') ? [query.get('lang')] : []).concat(chosen ? [chosen] : [], navigator.languages || [navigator.language || 'en']);
  const norm = (c) => c.toLowerCase().replace('-', '_').split('.')[0];
  for (const w of wanted) {
    const exact = codes.find((c) => norm(c) === norm(w));
    if (exact) return exact;
    const base = codes.find((c) => norm(c).split('_')[0] === norm(w).split('_')[0]);
    if (base) return base;
  }
  return 'en';
}
async function loadPageTexts(records) {
  try {
    const codes = await (await fetch('lang/index.json')).json();
    const code = pageLanguage(codes, records);
    if (code === 'en') return;
    pageCatalog = parsePo(await (await fetch('lang/' + code + '.po')).text());
    document.documentElement.lang = code.replace('_', '-');
    const manifest = document.querySelector('link[rel="manifest"]');
    if (manifest) manifest.href = 'manifest-' + code + '.webmanifest';
    for (const el of document.querySelectorAll('[data-text]')) el.textContent = pageText(el.textContent);
  } catch (e) { console.warn('spice-street: the page stays in English:', e); }
}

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

// ---- sound: the game's mixer, rendered on this thread a little ahead, played by an AudioWorklet ----
let audio = null, mixerOut = null, sentFrames = 0, playedFrames = 0;
// How far ahead of the audio thread the page renders: enough to ride out a slow frame.
const LEAD_SECONDS = 0.09, BLOCK_FRAMES = 512;
function renderMix(n) {
  const at = Module._spice_audio_render(n) >> 2;
  const mix = HEAPF32.slice(at, at + n * 2);
  let peak = 0;
  for (let i = 0; i < mix.length; ++i) peak = Math.max(peak, Math.abs(mix[i]));
  stats.audioPeak = Math.max(stats.audioPeak, peak);
  return mix;
}
function feedAudio() {
  if (!mixerOut || !Module.calledRun || audio.state !== 'running') return;
  const lead = Math.round(LEAD_SECONDS * audio.sampleRate);
  while (sentFrames - playedFrames < lead) {
    const block = renderMix(BLOCK_FRAMES);
    mixerOut.port.postMessage(block, [block.buffer]);
    sentFrames += BLOCK_FRAMES;
  }
}
function startAudio() {
  if (audio || botRun) return;
  const Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) return;
  audio = new Context({ latencyHint: 'interactive' });
  if (audio.audioWorklet) {
    audio.audioWorklet.addModule('audio-worklet.js').then(() => {
      mixerOut = new AudioWorkletNode(audio, 'spice-mixer-out', { numberOfInputs: 0, outputChannelCount: [2] });
      mixerOut.port.onmessage = (e) => { playedFrames = e.data; stats.audioPlayedFrames = e.data; };
      mixerOut.connect(audio.destination);
      stats.audioPath = 'AudioWorklet';
    }).catch((e) => console.warn('spice-street: no sound:', e));
    return;
  }
  // Pages served over plain http on a local network have no AudioWorklet: the old node pulls the mixer.
  const node = audio.createScriptProcessor(2048, 0, 2);
  node.onaudioprocess = (e) => {
    const left = e.outputBuffer.getChannelData(0), right = e.outputBuffer.getChannelData(1);
    if (!Module.calledRun) { left.fill(0); right.fill(0); return; }
    const mix = renderMix(left.length);
    for (let i = 0; i < left.length; ++i) { left[i] = mix[2 * i]; right[i] = mix[2 * i + 1]; }
  };
  node.connect(audio.destination);
  stats.audioPath = 'ScriptProcessorNode';
}
// Browsers start sound only after the player touches the page.
function wakeAudio() { startAudio(); if (audio && audio.state === 'suspended' && !document.hidden && !held) audio.resume(); }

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
// ---- the hold: whenever the game cannot be played (turned upright, hidden, out of focus) it stands
// still and falls silent, and goes on only when the player taps, so nothing runs on behind a card ----
const portrait = window.matchMedia('(orientation: portrait)');
let focused = true, held = false;
const pausedCard = document.getElementById('paused');
function cannotPlay() { return portrait.matches || document.hidden || !focused; }
function showHold() {
  stats.held = held;
  // Upright, the rotate card says what to do; the tap card waits under it.
  pausedCard.style.display = held && !portrait.matches ? 'flex' : 'none';
}
function checkHold() {
  if (botRun || !Module.calledRun) return;
  if (cannotPlay() && !held) {
    held = true;
    Module._spice_hold(1);
    if (audio) audio.suspend();
  }
  showHold();
}
function playOn() {
  if (!held || cannotPlay()) return;
  held = false;
  Module._spice_hold(0);
  showHold();
  wakeAudio();
}
pausedCard.addEventListener('pointerdown', (ev) => { ev.preventDefault(); playOn(); });
portrait.addEventListener('change', checkHold);
window.addEventListener('blur', () => { focused = false; checkHold(); });
window.addEventListener('focus', () => { focused = true; checkHold(); });
document.addEventListener('visibilitychange', () => {
  if (Module.calledRun) Module._spice_visible(document.hidden ? 0 : 1);
  checkHold();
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

// ---- the sprite store: sprites made on an earlier visit, one record each in IndexedDB, in the desktop
// sprite cache's format; the game checks each record's key and checksum before it uses one ----
const SPRITE_DB = 'spice-street-sprites', SPRITES = 'sprites', FIRST = '@first';
const sprites = { db: null, stored: new Set(), held: new Map(), reading: new Set(), firstNames: new Set(),
  pending: [], writing: false };
async function openSprites() {
  if (!window.indexedDB) return;
  sprites.db = await new Promise((ok, fail) => {
    const r = indexedDB.open(SPRITE_DB, 1);
    r.onupgradeneeded = () => r.result.createObjectStore(SPRITES);
    r.onsuccess = () => ok(r.result);
    r.onerror = () => fail(r.error);
    r.onblocked = () => fail(new Error('the sprite store is held by an older page'));
  });
  const st = sprites.db.transaction(SPRITES, 'readonly').objectStore(SPRITES);
  const [names, first] = await Promise.all([request(st.getAllKeys()), request(st.get(FIRST))]);
  sprites.stored = new Set(names.filter((n) => n !== FIRST));
  // What the first screen drew last time is read before the game starts; the rest when asked for.
  if (Array.isArray(first)) {
    const tx = sprites.db.transaction(SPRITES, 'readonly').objectStore(SPRITES);
    const records = await Promise.all(first.map((n) => request(tx.get(n))));
    first.forEach((n, i) => { if (records[i]) sprites.held.set(n, new Uint8Array(records[i])); });
  }
}
function readSprite(name) {
  sprites.reading.add(name);
  const r = sprites.db.transaction(SPRITES, 'readonly').objectStore(SPRITES).get(name);
  r.onsuccess = () => { sprites.reading.delete(name); if (r.result) sprites.held.set(name, new Uint8Array(r.result)); else sprites.stored.delete(name); };
  r.onerror = () => { sprites.reading.delete(name); sprites.stored.delete(name); };
}
function writeSprites() {
  if (sprites.writing || !sprites.pending.length || !sprites.db) return;
  sprites.writing = true;
  const batch = sprites.pending.splice(0);
  const tx = sprites.db.transaction(SPRITES, 'readwrite');
  for (const [name, bytes] of batch) tx.objectStore(SPRITES).put(bytes.buffer, name);
  const next = () => { sprites.writing = false; stats.spritesWaiting = sprites.pending.length; setTimeout(writeSprites, 0); };
  tx.oncomplete = () => { for (const [name] of batch) sprites.stored.add(name); stats.spritesKept += batch.length; next(); };
  // Full or refused: the sprites are made again next time, nothing else is lost.
  tx.onerror = tx.onabort = () => { console.warn('spice-street: sprites not kept:', tx.error); next(); };
}
function noteFirstScreen() {
  if (!sprites.db || !sprites.firstNames.size) return;
  const tx = sprites.db.transaction(SPRITES, 'readwrite');
  tx.objectStore(SPRITES).put([...sprites.firstNames], FIRST);
  sprites.firstNames = null;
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
  firstFrame(shown, rasterSeconds) {
    stats.firstFrameAt = performance.now();
    stats.firstFrameFromStorage = Module._spice_sprite_counts(0);
    stats.firstFrameMade = Module._spice_sprite_counts(1);
    stats.firstFrameSprites = shown;
    stats.firstFrameRasterMs = Math.round(rasterSeconds * 1000);
    document.getElementById('loading').style.display = 'none';
    noteFirstScreen();
    restOfEmoji().then(keepOfflineCopy);
  },
  frameTime(ms, loading, smallestText, gameSeconds) {
    feedAudio();
    const now = performance.now();
    stats.gameSeconds = gameSeconds;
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
  campaignResult(line) { stats.campaignLine = line; },
  quit() { showProblem(pageText('Thanks for playing Spice Street!'), true); },
  vibrate(ms) { try { navigator.vibrate(ms); } catch (e) { /* a page without user activation may refuse */ } },
  openUrl(url) { window.open(url, '_blank', 'noopener'); },
  fail(why) { console.error('spice-street: ' + why); showProblem(pageText('The game cannot start: {0}', why), true); },
  textWidth(line, size, bold) { textContext.font = fontOf(size, bold); return textContext.measureText(line).width; },
  textLineHeight(size, bold) {
    textContext.font = fontOf(size, bold);
    const m = textContext.measureText('Hg');
    return Math.ceil(m.fontBoundingBoxAscent || size * 0.8) + Math.ceil(m.fontBoundingBoxDescent || size * 0.25);
  },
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
  spriteLookup(name) {
    if (sprites.firstNames) sprites.firstNames.add(name);
    if (sprites.held.has(name)) return 1;
    if (!sprites.db || !sprites.stored.has(name)) return 0;
    if (!sprites.reading.has(name)) readSprite(name);
    return -1;
  },
  spriteStoreOpen() { return !!sprites.db; },
  spriteTake(name) { const bytes = sprites.held.get(name); sprites.held.delete(name); return bytes || null; },
  spriteKeep(name, bytes) {
    if (!sprites.db) return;
    sprites.pending.push([name, bytes]);
    stats.spritesWaiting = sprites.pending.length + 1;
    writeSprites();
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

// ---- the offline copy ----
// Asked for once the first frame is up and the page has everything, so the worker fills the copy from what
// the page downloaded rather than fetching it all again. At every later start it asks whether a new build
// is published; that installs beside this one and takes over at the next start after every page of this
// one has closed.
function keepOfflineCopy() {
  if (!('serviceWorker' in navigator) || botRun || query.has('nosw')) return;
  const controlled = !!navigator.serviceWorker.controller;
  navigator.serviceWorker.register('sw.js').then((reg) => { if (controlled) return reg.update(); })
    .catch((e) => console.warn('spice-street: no offline copy:', e));
}

// ---- start ----
var Module = window.Module = {
  canvas,
  noInitialRun: true,
  print: (t) => console.log(t),
  printErr: (t) => console.warn(t),
  setStatus: () => {},
  onRuntimeInitialized() { stats.runtimeReadyAt = performance.now(); ready.runtime = true; maybeStart(); },
  onAbort(what) { showProblem(pageText('The game stopped: {0}', what), true); },
};
const ready = { runtime: false, assets: false };
function maybeStart() {
  if (!ready.runtime || !ready.assets) return;
  document.getElementById('progress').style.width = '100%';
  stats.mainAt = performance.now();
  Module.callMain([]);
  stats.mainDoneAt = performance.now();
  // A start in a level waits for its own emoji before its first frame.
  if (query.has('level')) restOfEmoji();
  checkHold();
}

// One emoji sheet decoded to straight RGBA, with its index.
async function readEmoji(name) {
  const got = (r) => { if (!r.ok) throw new Error(`${r.url}: ${r.status}`); return r; };
  const [png, index] = await Promise.all([fetch(name + '.png').then((r) => got(r).blob()), fetch(name + '.json').then((r) => got(r).text())]);
  const bitmap = await createImageBitmap(png, { premultiplyAlpha: 'none', colorSpaceConversion: 'none' });
  const c = document.createElement('canvas');
  c.width = bitmap.width; c.height = bitmap.height;
  const ctx = c.getContext('2d', { willReadFrequently: true });
  ctx.drawImage(bitmap, 0, 0);
  return { width: c.width, height: c.height, pixels: ctx.getImageData(0, 0, c.width, c.height).data, index };
}
function holdEmoji(sheet, last) {
  spiceHost.emoji = sheet;
  spiceHost.boot.emojiIndex = sheet.index;
  spiceHost.boot.emojiLast = last ? '1' : '0';
}
// The first screen's emoji come before the start; the rest once it shows, tried again while the link is down.
let restRead = null;
function restOfEmoji() { return restRead || (restRead = readRestOfEmoji()); }
async function readRestOfEmoji() {
  for (let attempt = 1; ; ++attempt) {
    try {
      holdEmoji(await readEmoji('emoji'), true);
      Module._spice_emoji_arrived();
      spiceHost.emoji = { width: 0, height: 0, pixels: null };
      stats.allEmojiAt = performance.now();
      return;
    } catch (e) {
      if (attempt >= 6) { spiceHost.fail('the pictures cannot be loaded (' + e + ')'); return; }
      await new Promise((ok) => setTimeout(ok, 1000 * attempt));
    }
  }
}

async function boot() {
  for (const name of ['bot', 'level', 'seed', 'live', 'guide', 'campaign', 'lang']) if (query.has(name)) spiceHost.boot[name] = query.get(name);
  // The browser's wishes, for as long as the player has not chosen in the settings.
  spiceHost.boot.languages = (navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || 'en']).join(',');
  spiceHost.boot.vibrate = typeof navigator.vibrate === 'function' && matchMedia('(pointer: coarse)').matches ? '1' : '0';
  spiceHost.boot.reducedMotion = window.matchMedia && window.matchMedia('(prefers-reduced-motion: reduce)').matches ? '1' : '0';
  const holdSave = !botRun && navigator.locks;
  const start = async () => {
    const progress = document.getElementById('progress');
    const fonts = Promise.all([document.fonts.load('20px SpiceBold'), document.fonts.load('20px SpiceRegular')]);
    let records = null;
    const firstEmoji = readEmoji('emoji-first');
    const spritesRead = botRun ? null : openSprites().catch((e) => { console.warn('spice-street: no sprite store:', e); sprites.db = null; });
    if (!botRun) {
      try { records = await loadRecords(); } catch (e) { console.warn('spice-street: no save available:', e); }
    }
    await spritesRead;
    spiceHost.boot.records = records === null ? '[]' : records;
    await loadPageTexts(spiceHost.boot.records);
    spiceHost.boot.storage = records === null ? 'no' : 'yes';
    progress.style.width = '40%';
    await fonts;
    holdEmoji(await firstEmoji, false);
    progress.style.width = '70%';
    ready.assets = true;
    stats.assetsReadyAt = performance.now();
    maybeStart();
  };
  if (holdSave) {
    // One page plays a save at a time, as one copy of the desktop game does: the lock is held while the page lives.
    // A page just closed or reloaded lets go of it a moment later, so a new one waits a little first.
    const openElsewhere = () =>
      loadPageTexts('[]').then(() => showProblem(pageText('Spice Street is already open in another tab; close that one first.'), true));
    const wait = window.AbortSignal && AbortSignal.timeout ? { signal: AbortSignal.timeout(3000) } : { ifAvailable: true };
    navigator.locks.request('spice-street-save', wait, (lock) => {
      if (!lock) { openElsewhere(); return; }
      return new Promise((keep) => { start().catch((e) => spiceHost.fail(String(e))); });
    }).catch((e) => { if (e && (e.name === 'TimeoutError' || e.name === 'AbortError')) openElsewhere(); else spiceHost.fail(String(e)); });
  } else {
    start().catch((e) => spiceHost.fail(String(e)));
  }
}
boot();
const script = document.createElement('script');
script.src = 'spice-street.js';
document.body.appendChild(script);
