// The browser build's test: the site from tools/web.sh served on 127.0.0.1, played in headless Chromium
// (Debian's, or $CHROMIUM) driven by puppeteer-core, on an emulated phone with touch.
//
//   node tests/web/browser_test.mjs SITE_DIR NATIVE_BINARY OUT_DIR
//
// Checks: the build's compressed size; taps with a finger from the main menu into level 1-1 and the canvas
// showing the kitchen; the level bot's result line in the page equals the native one for the same seed;
// progress kept over a reload and over a killed browser (after an acknowledged write); an offline reload
// still starts. Writes phone-size screenshots (landscape, portrait with the rotate hint) and the measured
// load and frame times (OUT_DIR/measures.json).
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const [siteArg, nativeArg, outDir] = process.argv.slice(2);
if (!siteArg || !nativeArg || !outDir) {
  console.error('usage: browser_test.mjs SITE_DIR NATIVE_BINARY OUT_DIR');
  process.exit(2);
}
const siteDir = path.resolve(siteArg), nativeBinary = path.resolve(nativeArg);
fs.mkdirSync(outDir, { recursive: true });
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'spice-web-'));
const measures = {};
let failures = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures++;
  return ok;
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
// The progress of the first restaurant's first level: how many of its sub-levels are played.
const PROGRESS_KEY = 'LevelNumberSubLevelsOfResturent1';
const BOT_LEVELS = ['1-1', '10-3', '20-3'];

// ---- a static server, as any would serve the folder; it can be stopped to go offline ----
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.json': 'application/json',
  '.png': 'image/png', '.ttf': 'font/ttf', '.webmanifest': 'application/manifest+json', '.data': 'application/octet-stream' };
const refs = {};
function serve(root = siteDir, port = 0) {
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://127.0.0.1');
    if (url.pathname.startsWith('/__ref/')) {
      const file = refs[url.pathname.slice(7)];
      if (!file) { res.writeHead(404); res.end(); return; }
      res.writeHead(200, { 'Content-Type': 'image/png' });
      res.end(fs.readFileSync(file));
      return;
    }
    let rel = decodeURIComponent(url.pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.join(root, rel);
    if (!file.startsWith(root) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404); res.end(); return;
    }
    res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache' });
    res.end(fs.readFileSync(file));
  });
  return new Promise((ok) => server.listen(port, '127.0.0.1', () => ok(server)));
}

// ---- the browser ----
function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    const found = spawnSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).stdout.trim();
    if (found) return found;
  }
  throw new Error('no Chromium found on PATH (set CHROMIUM)');
}
async function launch(profile) {
  const args = ['--headless=new', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--autoplay-policy=no-user-gesture-required'];
  // Chromium's sandbox refuses to start as root; nobody else needs this.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: chromiumPath(), args, userDataDir: profile, protocolTimeout: 600000 });
}
const LANDSCAPE = { width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true };
const PORTRAIT = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: false };
const PHONE_UA = 'Mozilla/5.0 (Linux; Android 14; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0 Mobile Safari/537.36';
async function phonePage(browser, viewport = LANDSCAPE) {
  const page = await browser.newPage();
  await page.setUserAgent(PHONE_UA);
  await page.setViewport(viewport);
  page.on('pageerror', (e) => console.log('  page error:', e.message));
  page.on('console', (m) => { if (m.type() === 'error') console.log('  console:', m.text()); });
  return page;
}
async function waitFor(page, fn, what, timeoutMs, ...args) {
  try {
    await page.waitForFunction(fn, { timeout: timeoutMs, polling: 100 }, ...args);
    return true;
  } catch (e) {
    const problem = await page.evaluate(() => window.spiceStats && window.spiceStats.problem).catch(() => null);
    console.log(`  waited ${timeoutMs / 1000} s for ${what}${problem ? ': ' + problem : ''}`);
    return false;
  }
}
const firstFrame = (page, ms = 60000) => waitFor(page, () => window.spiceStats && spiceStats.firstFrameAt !== null, 'the first frame', ms);
const allWritesAcknowledged = (page) => waitFor(page,
  () => spiceStats.queuedWrites > 0 && spiceStats.acknowledgedWrites === spiceStats.queuedWrites, 'the writes to be acknowledged', 30000);
const progress = (page) => page.evaluate((key) => {
  const n = lengthBytesUTF8(key) + 1, p = _malloc(n);
  stringToUTF8(key, p, n);
  const v = Module._spice_pref_int(p);
  _free(p);
  return v;
}, PROGRESS_KEY);

// Taps with a finger where the campaign bot would, until `until` holds in the page.
async function tapAlong(page, until, timeoutMs) {
  const end = Date.now() + timeoutMs;
  let last = 0;
  while (Date.now() < end) {
    if (await page.evaluate(until)) return true;
    const want = await page.evaluate(() => spiceStats.wantedTap);
    if (want && want.n !== last) {
      last = want.n;
      const box = await canvasBox(page);
      await page.touchscreen.tap(box.x + want.x / 1280 * box.w, box.y + want.y / 720 * box.h);
      await page.evaluate(() => Module._spice_guide_continue());
    }
    await sleep(100);
  }
  return false;
}

const canvasBox = (page) => page.evaluate(() => {
  const r = document.getElementById('canvas').getBoundingClientRect();
  return { x: r.left, y: r.top, w: r.width, h: r.height };
});
// The canvas (or a reference picture) shrunk to 64 x 36, and the mean difference per channel (0-255)
// between two such.
const snapshot = (page, ref = null) => page.evaluate(async (ref) => {
  const source = ref ? await createImageBitmap(await (await fetch('/__ref/' + ref)).blob()) : document.getElementById('canvas');
  const c = document.createElement('canvas');
  c.width = 64; c.height = 36;
  const ctx = c.getContext('2d');
  ctx.drawImage(source, 0, 0, 64, 36);
  return Array.from(ctx.getImageData(0, 0, 64, 36).data);
}, ref);
function difference(a, b) {
  let sum = 0;
  for (let i = 0; i < a.length; i += 4) sum += Math.abs(a[i] - b[i]) + Math.abs(a[i + 1] - b[i + 1]) + Math.abs(a[i + 2] - b[i + 2]);
  return sum / (a.length / 4 * 3);
}

// How far the canvas is from a reference picture drawn by the desktop build.
async function distanceTo(page, ref) {
  return difference(await snapshot(page), await snapshot(page, ref));
}

function native(args) {
  const dataDir = fs.mkdtempSync(path.join(work, 'native-'));
  return execFileSync(nativeBinary, ['--headless', '--data-dir', dataDir, ...args], { encoding: 'utf8' }).trim();
}

async function main() {
  // ---- size, as a web server sends it ----
  const size = spawnSync('python3', [path.join(path.dirname(new URL(import.meta.url).pathname), '../../tools/web_size.py'), siteDir], { encoding: 'utf8' });
  process.stdout.write(size.stdout);
  check(size.status === 0, 'the build is at most 5 MB compressed');
  measures.size = size.stdout.trim();

  // References drawn by the desktop build.
  refs.kitchen = path.join(work, 'kitchen.png');
  refs.menu = path.join(work, 'menu.png');
  native(['--level', '1-1', '--seconds', '3', '--screenshot', refs.kitchen]);
  native(['--seconds', '3', '--screenshot', refs.menu]);

  let server = await serve();
  const origin = `http://127.0.0.1:${server.address().port}`;
  const profile = path.join(work, 'profile');
  let browser = await launch(profile);

  // ---- first visit: load time, a finger from the menu into level 1-1 ----
  let page = await phonePage(browser);
  await page.goto(origin + '/?guide=1');
  check(await firstFrame(page), 'the page starts and draws its first menu frame');
  measures.firstMenuFrame = await page.evaluate(() => ({
    ms: Math.round(spiceStats.firstFrameAt), wasmReadyMs: Math.round(spiceStats.runtimeReadyAt),
    fontsArtSaveReadyMs: Math.round(spiceStats.assetsReadyAt), sprites: spiceStats.firstFrameSprites,
    spriteRasterMs: spiceStats.firstFrameRasterMs }));
  await sleep(1500);
  await page.screenshot({ path: path.join(outDir, 'phone-landscape-menu.png') });
  const inKitchen = await tapAlong(page, () => (spiceStats.scene || '').startsWith('Kitchen'), 120000);
  check(await page.evaluate(() => spiceStats.audioPeak) > 0.001, 'the menu makes sound through Web Audio');
  check(inKitchen, 'taps from the main menu reach the kitchen of level 1-1');
  await sleep(3000);
  const toKitchen = await distanceTo(page, 'kitchen'), toMenu = await distanceTo(page, 'menu');
  console.log(`  canvas against the desktop's kitchen ${toKitchen.toFixed(1)}, against its menu ${toMenu.toFixed(1)}`);
  check(inKitchen && toKitchen < 45 && toKitchen < toMenu * 0.6, 'the canvas shows the kitchen');
  await page.screenshot({ path: path.join(outDir, 'phone-landscape-kitchen.png') });

  // The campaign's level bot plays the sub-level out; its result is saved.
  const before = await progress(page);
  const played = await tapAlong(page, () => spiceStats.scene === 'Levels Upgrades', 300000);
  check(played, 'the level is played out and the map comes back');
  // A finger drags the map along.
  await sleep(1500);
  await page.screenshot({ path: path.join(outDir, 'phone-landscape-map.png') });
  const beforeDrag = await snapshot(page);
  const box = await canvasBox(page);
  const at = (x, y) => ({ x: box.x + x / 1280 * box.w, y: box.y + y / 720 * box.h });
  await page.touchscreen.touchStart(at(1000, 420).x, at(1000, 420).y);
  for (let i = 1; i <= 12; ++i) await page.touchscreen.touchMove(at(1000 - 50 * i, 420).x, at(1000 - 50 * i, 420).y);
  await page.touchscreen.touchEnd();
  await sleep(1500);
  const moved = difference(beforeDrag, await snapshot(page));
  check(moved > 3, `a finger's drag scrolls the map (the picture changed by ${moved.toFixed(1)})`);

  // The phone's back gesture is the game's back key: from the map it goes home.
  let home = false;
  for (let i = 0; i < 4 && !home; ++i) {
    await page.evaluate(() => history.back());
    home = await waitFor(page, () => spiceStats.scene === 'Main Menu', 'the main menu', 4000);
  }
  check(home, 'the back gesture leads from the map to the main menu');
  // The smallest text each screen showed, in canvas units and in the phone's CSS pixels.
  const scale = (await canvasBox(page)).h / 720;
  measures.smallestText = Object.fromEntries(Object.entries(await page.evaluate(() => spiceStats.smallestText))
    .map(([scene, units]) => [scene, { units, cssPx: Math.round(units * scale * 10) / 10 }]));
  await allWritesAcknowledged(page);
  const after = await progress(page);
  check(after > Math.max(before, 0), `playing 1-1 is recorded (${PROGRESS_KEY} ${before} -> ${after})`);

  // ---- killed: the whole browser goes at once, right after the acknowledged write ----
  browser.process().kill('SIGKILL');
  await sleep(500);
  browser = await launch(profile);
  page = await phonePage(browser);
  await page.goto(origin + '/');
  check(await firstFrame(page), 'the game starts again after the browser was killed');
  check(await progress(page) === after, 'progress survives a killed browser');

  // ---- a second tab: one page plays a save at a time, as one copy of the desktop game does ----
  const second = await phonePage(browser);
  await second.goto(origin + '/');
  check(await waitFor(second, () => /another tab/.test(spiceStats.problem || ''), 'the second tab to decline', 20000),
    'a second tab says the game is open in another one');
  await second.close();

  // ---- reload ----
  await page.reload();
  check(await firstFrame(page), 'the game starts again after a reload');
  check(await progress(page) === after, 'progress survives a reload');

  // ---- offline: the server is gone ----
  await waitFor(page, () => navigator.serviceWorker && navigator.serviceWorker.controller !== null, 'the offline copy', 30000);
  await new Promise((ok) => server.close(ok));
  server.closeAllConnections?.();
  await page.reload();
  check(await firstFrame(page), 'offline, a reload still starts the game');
  check(await progress(page) === after, 'offline, progress is there');

  // ---- a new build is published: an open page keeps the old one whole; the next start is all new ----
  const site2 = path.join(work, 'site2');
  fs.cpSync(siteDir, site2, { recursive: true });
  fs.appendFileSync(path.join(site2, 'game.js'), '\nwindow.spiceBuildMark = 2;\n');
  const sw2 = path.join(site2, 'sw.js');
  fs.writeFileSync(sw2, fs.readFileSync(sw2, 'utf8').replace(/const VERSION = "([^"]*)"/, 'const VERSION = "$1-2"'));
  const port = Number(new URL(origin).port);
  server = await serve(site2, port);
  await page.reload();
  check(await firstFrame(page), 'with a new build published, the open game reloads');
  const waiting = await waitFor(page, async () => !!(await navigator.serviceWorker.getRegistration())?.waiting,
    'the new build to install', 30000);
  const during = await page.evaluate(async () => ({ mark: window.spiceBuildMark ?? 1, caches: await caches.keys() }));
  check(waiting, 'the new build installs beside the open one');
  check(during.mark === 1, 'a page open before the update keeps every file of its own build');
  console.log(`  while the old page is open: ${JSON.stringify(during)}`);
  await page.close();
  await sleep(1500);
  // The new build takes over once no page of the old one is open (a reload alone keeps the old one).
  let updated = false;
  for (let i = 0; i < 5 && !updated; ++i) {
    if (i > 0) { await page.close(); await sleep(1500); }
    page = await phonePage(browser);
    await page.goto(origin + '/');
    await firstFrame(page);
    updated = await page.evaluate(() => window.spiceBuildMark === 2);
  }
  const cachesAfter = await page.evaluate(() => caches.keys());
  check(updated && cachesAfter.length === 1 && cachesAfter[0].endsWith('-2'),
    `the next start runs the new build alone (caches ${JSON.stringify(cachesAfter)})`);
  check(await progress(page) === after, 'progress survives the update');

  // ---- portrait: the rotate hint ----
  await page.setViewport(PORTRAIT);
  await sleep(800);
  const hint = await page.evaluate(() => getComputedStyle(document.getElementById('rotate')).display);
  check(hint === 'flex', 'portrait shows the rotate hint');
  await page.screenshot({ path: path.join(outDir, 'phone-portrait.png') });
  await browser.close();
  server.close();

  // ---- the level bot in the page against the native one ----
  server = await serve();
  const botOrigin = `http://127.0.0.1:${server.address().port}`;
  browser = await launch(path.join(work, 'bot-profile'));
  for (const level of BOT_LEVELS) {
    const expected = native(['--bot', '--level', level, '--seed', '1']).split('\n').pop();
    page = await phonePage(browser);
    const started = Date.now();
    await page.goto(`${botOrigin}/?bot=${level}&seed=1`);
    await waitFor(page, () => spiceStats.botLine !== null, `the bot's result in ${level}`, 600000);
    measures[`botSeconds_${level}`] = (Date.now() - started) / 1000;
    const line = await page.evaluate(() => spiceStats.botLine);
    check(line === expected, `bot ${level}: page "${line}" = native "${expected}"`);
    await page.close();
  }

  // ---- frame time in a busy kitchen: the bot playing 20-3 at real speed, every frame drawn ----
  page = await phonePage(browser);
  await page.goto(`${botOrigin}/?bot=20-3&live=1`);
  await firstFrame(page);
  await sleep(12000);
  // Past the first two seconds (the kitchen's sprites are made then): the game's own work per frame, and
  // the time from one frame to the next (the browser's drawing included).
  const { gameMs, intervals } = await page.evaluate(() => ({ gameMs: spiceStats.frames.slice(120), intervals: spiceStats.intervals.slice(120) }));
  const summary = (xs) => {
    xs.sort((a, b) => a - b);
    const at = (q) => xs.length ? Math.round(xs[Math.min(xs.length - 1, Math.floor(q * xs.length))] * 10) / 10 : null;
    return { frames: xs.length, median: at(0.5), p95: at(0.95), max: at(1) };
  };
  measures.busyKitchenGameMsPerFrame = summary(gameMs);
  measures.busyKitchenFrameIntervalMs = summary(intervals);
  await page.screenshot({ path: path.join(outDir, 'phone-landscape-busy-kitchen.png') });
  await browser.close();
  server.close();

  fs.writeFileSync(path.join(outDir, 'measures.json'), JSON.stringify(measures, null, 2) + '\n');
  console.log(JSON.stringify(measures));
  fs.rmSync(work, { recursive: true, force: true });
  console.log(failures ? `${failures} check(s) failed` : 'all browser checks passed');
  process.exit(failures ? 1 : 0);
}

main().catch((e) => { console.error(e); process.exit(1); });
