// The browser build's test: the site from tools/web.sh served on 127.0.0.1, played in headless Chromium
// (Debian's, or $CHROMIUM) driven by puppeteer-core, on an emulated phone with touch.
//
//   node tests/web/browser_test.mjs SITE_DIR NATIVE_BINARY OUT_DIR
//
// Checks: the build's compressed size; taps with a finger from the main menu into level 1-1 and the canvas
// showing the kitchen; the level bot's result line in the page equals the native one for the same seed;
// progress kept over a reload and over a killed browser (after an acknowledged write); an offline reload
// still starts; a level stands still under the rotate hint and out of focus until a tap; every text, button
// and kitchen object reaches its phone size on the screens and dialogs a finger opens (the map's, the shop,
// and, after the campaign bot has played on in the page, the target screens, upgrade windows, kitchens 1 to
// 3 and their pause dialogs). Writes phone-size screenshots (landscape, portrait with the rotate hint, the
// paused card, the upgrade windows and kitchens) and the measured load and frame times
// (OUT_DIR/measures.json).
import { execFileSync, spawnSync } from 'node:child_process';
import { createHash } from 'node:crypto';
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
const served = []; // the path of every file the server sent (not those it only confirmed unchanged)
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
    const body = fs.readFileSync(file);
    const etag = '"' + createHash('sha256').update(body).digest('hex').slice(0, 16) + '"';
    if (req.headers['if-none-match'] === etag) { res.writeHead(304, { ETag: etag }); res.end(); return; }
    served.push(url.pathname);
    res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache', ETag: etag });
    res.end(body);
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
const LANDSCAPE = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true };
const PORTRAIT = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: false };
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

// The phone sizes: every text drawn at least 24 canvas units (13 CSS px on 844 x 390), every button and
// dialog control taking taps over at least 88 (48 CSS px), every other object that takes taps (the
// kitchen's) over at least 64, on each screen and dialog the test opens. A place is sampled a few times
// over a second once it has settled; each name and text counts at its smallest copy and at its fullest
// moment (a pop-in or a pulse is not held against it). Only what lies on the canvas counts.
const GOAL = { text: 24, control: 88, object: 64 };
// Known shortfalls, printed but not failed: a place, the kind and smallest size let through there, and why.
const KNOWN_SHORT = [
  [/AchievementsButton dialog/, 'text', 21, 'the achievement rows have no room for 24-unit text yet'],
  [/[Kk]itchen 2/, 'object', 59, 'the second kitchen\'s juice glasses stand too close to its cup maker for a wider tap area'],
];
const sizes = { places: [], under: {} };
const shownAreas = (page) => page.evaluate(() => UTF8ToString(Module._spice_tap_areas())).catch(() => '')
  .then((lines) => lines.split('\n').filter(Boolean).map((l) => JSON.parse(l)));
const onCanvas = (x, y) => x >= 0 && x <= 1280 && y >= 0 && y <= 720;
async function measurePlace(page, place, settleMs = 900) {
  await sleep(settleMs);
  const fullest = {};
  for (let i = 0; i < 4; ++i) {
    const [areas, texts] = await Promise.all([shownAreas(page),
      page.evaluate(() => UTF8ToString(Module._spice_shown_texts())).catch(() => '')]);
    const smallest = {};
    const note = (key, kind, units) => {
      if (!smallest[key] || units < smallest[key].units) smallest[key] = { kind, units };
    };
    for (const line of texts.split('\n').filter(Boolean)) {
      const [size, x, y, ...text] = line.split('\t');
      if (onCanvas(Number(x), Number(y))) note(`"${text.join('\t').replace(/\n/g, ' ').slice(0, 40)}"`, 'text', Number(size));
    }
    for (const a of areas) note(a.n, a.b ? 'control' : 'object', Math.min(a.w, a.h));
    for (const [key, v] of Object.entries(smallest))
      if (!fullest[key] || v.units > fullest[key].units) fullest[key] = v;
    await sleep(300);
  }
  const known = (v) => KNOWN_SHORT.find(([where, kind, least]) => where.test(place) && kind === v.kind && v.units >= least);
  const short = Object.entries(fullest).filter(([, v]) => v.units < GOAL[v.kind])
    .map(([key, v]) => ({ key, ...v, let: known(v) }));
  const shown = (list) => list.map((v) => `${v.kind} ${v.key} ${Math.round(v.units * 10) / 10}`).join(', ');
  for (const [, , , why] of KNOWN_SHORT) {
    const let_ = short.filter((v) => v.let && v.let[3] === why);
    if (let_.length) console.log(`  known shortfall in ${place} (${why}): ${let_.length} of them, ` +
      `${Math.min(...let_.map((v) => v.units))} to ${Math.max(...let_.map((v) => v.units))} units`);
  }
  const under = short.filter((v) => !v.let).map((v) => shown([v]));
  sizes.places.push(place);
  if (under.length) sizes.under[place] = under;
}
// Checks and forgets the places measured since the last call.
function checkSizes(what) {
  const places = sizes.places.splice(0), under = Object.entries(sizes.under);
  for (const key of Object.keys(sizes.under)) delete sizes.under[key];
  check(places.length > 0 && under.length === 0, `phone sizes ${what} (${places.join('; ')})` +
    (under.length ? `; under the goal: ${under.map(([p, u]) => `${p}: ${u.join(', ')}`).join('; ')}` : ''));
}
// The named object's tap area once it is on the screen and has stopped moving (a dialog's pop is over), or null.
async function waitNamed(page, name, timeoutMs = 15000) {
  const end = Date.now() + timeoutMs;
  for (let last = null; ;) {
    const a = (await shownAreas(page)).find((x) => x.n === name);
    if (a && last && ['x', 'y', 'w', 'h'].every((k) => a[k] === last[k])) return a;
    if (Date.now() > end) return null;
    last = a;
    await sleep(250);
  }
}
// Taps it in the middle.
async function tapNamed(page, name, timeoutMs = 15000, quiet = false) {
  const a = await waitNamed(page, name, timeoutMs);
  if (!a) {
    if (!quiet) console.log(`  no "${name}" to tap on ${await page.evaluate(() => spiceStats.scene)}`);
    return false;
  }
  const box = await canvasBox(page);
  await page.touchscreen.tap(box.x + a.x / 1280 * box.w, box.y + a.y / 720 * box.h);
  return true;
}
// The back gesture, until the named object has gone (a dialog closed).
async function backUntilGone(page, name) {
  for (let i = 0; i < 3; ++i) {
    await page.evaluate(() => history.back());
    await sleep(700);
    if (!(await shownAreas(page)).some((a) => a.n === name)) return true;
  }
  return false;
}

// Taps with a finger where the campaign bot would, until `until` holds in the page.
async function tapAlong(page, until, timeoutMs) {
  const end = Date.now() + timeoutMs;
  let last = 0;
  while (Date.now() < end) {
    if (await page.evaluate(until)) return true;
    const want = await page.evaluate(() => spiceStats.wantedTap);
    if (want && want.n !== last) {
      last = want.n;
      const at = (await shownAreas(page)).filter((a) => Math.abs(a.x - want.x) <= a.w / 2 && Math.abs(a.y - want.y) <= a.h / 2)
        .sort((a, b) => a.w * a.h - b.w * b.h)[0];
      await measurePlace(page, `${await page.evaluate(() => spiceStats.scene)} before ${at ? at.n : 'a tap'}`, 0);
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
  // Exit 1 is a level the bot did not complete (a late level without upgrades): its line still counts.
  const run = spawnSync(nativeBinary, ['--headless', '--data-dir', dataDir, ...args], { encoding: 'utf8' });
  if (run.error || (run.status !== 0 && run.status !== 1)) {
    throw new Error(`${nativeBinary} ${args.join(' ')}: status ${run.status}: ${run.stderr}`);
  }
  return run.stdout.trim();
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
  // The consent says what the build does: adverts only where it shows them.
  const consent = await page.evaluate(() => ({ texts: UTF8ToString(Module._spice_shown_texts()), adverts: Module._spice_adverts() }));
  const body = consent.texts.split('\n').map((l) => l.split('\t').slice(3).join('\t')).find((t) => /privacy policy/.test(t)) || '';
  check(body !== '' && (consent.adverts ? /adverts may use/.test(body) : /shows no adverts/.test(body) && !/adverts may/.test(body)),
    `the consent is true to the build (adverts ${consent.adverts ? 'on' : 'off'}: "${body}")`);
  // One download: the offline copy is filled from what the page loaded, so no file is sent twice.
  const copied = await waitFor(page, async () => {
    const reg = await navigator.serviceWorker.getRegistration();
    return !!reg?.active && (await caches.keys()).length === 1;
  }, 'the offline copy', 60000);
  const perFile = {};
  for (const p of served) perFile[p] = (perFile[p] || 0) + 1;
  const twice = Object.entries(perFile).filter(([, n]) => n > 1);
  const copyFiles = await page.evaluate(async () => (await (await caches.open((await caches.keys())[0])).keys()).length);
  const siteFiles = fs.readdirSync(siteDir, { recursive: true }).filter((f) => fs.statSync(path.join(siteDir, f)).isFile()).length;
  check(copied && twice.length === 0 && copyFiles === siteFiles - 1,
    `a first visit sends each file once (${served.length} sent, ${copyFiles} files kept offline of ${siteFiles - 1}` +
    `${twice.length ? ', sent more than once: ' + JSON.stringify(twice) : ''})`);
  await sleep(1500);
  await page.screenshot({ path: path.join(outDir, 'phone-landscape-menu.png') });
  const inKitchen = await tapAlong(page, () => (spiceStats.scene || '').startsWith('Kitchen'), 120000);
  const sound = await page.evaluate(() => ({ path: spiceStats.audioPath, peak: spiceStats.audioPeak, played: spiceStats.audioPlayedFrames }));
  check(sound.path === 'AudioWorklet' && sound.played > 0 && sound.peak > 0.001,
    `the menu makes sound through an AudioWorklet (${JSON.stringify(sound)})`);
  check(inKitchen, 'taps from the main menu reach the kitchen of level 1-1');
  await sleep(3000);
  const toKitchen = await distanceTo(page, 'kitchen'), toMenu = await distanceTo(page, 'menu');
  console.log(`  canvas against the desktop's kitchen ${toKitchen.toFixed(1)}, against its menu ${toMenu.toFixed(1)}`);
  check(inKitchen && toKitchen < 45 && toKitchen < toMenu * 0.6, 'the canvas shows the kitchen');
  await page.screenshot({ path: path.join(outDir, 'phone-landscape-kitchen.png') });
  await measurePlace(page, 'Kitchen 1 in level 1-1', 0);

  // The campaign's level bot plays the sub-level out; its result is saved.
  const before = await progress(page);
  const played = await tapAlong(page, () => spiceStats.scene === 'Levels Upgrades', 300000);
  check(played, 'the level is played out and the map comes back');
  // A finger drags the map along.
  await sleep(1500);
  await page.screenshot({ path: path.join(outDir, 'phone-landscape-map.png') });
  // The map's own dialogs, each opened with a finger and closed with the back gesture; the shop on both pages.
  await measurePlace(page, 'the map after 1-1', 0);
  for (const [button, cross, pages] of [['DailySpinButton', 'SpinWheelDialogueCross'], ['AchievementsButton', 'AchievementsDialogueCross'],
    ['EnergyBar', 'EnergyDialogueCross'], ['CupCakeOven', 'CupCakePanelCross'], ['ShopButton', 'shopCross', ['GEMSTab', 'BOOSTSTab']]]) {
    const opened = await tapNamed(page, button) && await waitFor(page, async (c) =>
      UTF8ToString(Module._spice_tap_areas()).includes(`"n":"${c}"`), `the dialog of ${button}`, 10000, cross);
    if (!opened) { sizes.under[`the map's ${button}`] = ['did not open']; continue; }
    await measurePlace(page, `the map's ${button} dialog`);
    for (const tab of pages || []) {
      await tapNamed(page, tab);
      await measurePlace(page, `the map's ${button} dialog on ${tab}`, 600);
    }
    if (!await backUntilGone(page, cross)) sizes.under[`the map's ${button}`] = ['did not close on the back gesture'];
  }
  await page.screenshot({ path: path.join(outDir, 'phone-landscape-map-after-dialogs.png') });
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
  await measurePlace(page, 'the main menu after the map');
  checkSizes('on the way from the consent to level 1-1, its result and the map\'s dialogs');
  // The smallest text each screen showed in any frame (mid-animation too), in canvas units and CSS pixels.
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
  const oldSum = createHash('sha256').update(fs.readFileSync(path.join(siteDir, 'game.js'))).digest('hex');
  const newSum = createHash('sha256').update(fs.readFileSync(path.join(site2, 'game.js'))).digest('hex');
  fs.writeFileSync(sw2, fs.readFileSync(sw2, 'utf8').replace(/const VERSION = "([^"]*)"/, 'const VERSION = "$1-2"')
    .replace(oldSum, newSum));
  served.length = 0;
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
  const updateSent = served.filter((p) => !p.endsWith('/sw.js') && !p.startsWith('/__ref/'));
  check(updateSent.length === 1 && updateSent[0] === '/game.js',
    `the update downloads only the file that changed (${JSON.stringify(updateSent)})`);

  // ---- the hold: a level stands still whenever it cannot be played, and goes on only at a tap ----
  await page.goto(origin + '/?level=1-2');
  await firstFrame(page);
  const clock = () => page.evaluate(() => spiceStats.gameSeconds);
  const ticking = async () => { const a = await clock(); await sleep(1200); return (await clock()) - a; };
  const tapCentre = async () => { const b = await canvasBox(page); await page.touchscreen.tap(b.x + b.w / 2, b.y + b.h / 2); };
  check(await waitFor(page, () => (spiceStats.scene || '').startsWith('Kitchen') && spiceStats.gameSeconds > 1,
    'the level clock', 60000), 'level 1-2 starts and its clock runs');
  await page.setViewport(PORTRAIT);
  await sleep(800);
  const hint = await page.evaluate(() => getComputedStyle(document.getElementById('rotate')).display);
  check(hint === 'flex', 'portrait shows the rotate hint');
  await page.screenshot({ path: path.join(outDir, 'phone-portrait.png') });
  const upright = await ticking();
  await page.setViewport(LANDSCAPE);
  await sleep(800);
  const turnedBack = await ticking();
  const card = await page.evaluate(() => getComputedStyle(document.getElementById('paused')).display);
  await page.screenshot({ path: path.join(outDir, 'phone-landscape-paused.png') });
  await tapCentre();
  const tapped = await ticking();
  check(upright === 0 && turnedBack === 0 && card === 'flex' && tapped > 0.5,
    `the level stands still upright and after turning back until a tap (clock +${upright.toFixed(2)} s upright, ` +
    `+${turnedBack.toFixed(2)} s turned back, +${tapped.toFixed(2)} s after the tap)`);
  await page.evaluate(() => window.dispatchEvent(new Event('blur')));
  const blurred = await ticking();
  await page.evaluate(() => window.dispatchEvent(new Event('focus')));
  const refocused = await ticking();
  await tapCentre();
  const tappedAgain = await ticking();
  check(blurred === 0 && refocused === 0 && tappedAgain > 0.5,
    `out of focus the level stands still until a tap (+${blurred.toFixed(2)} s blurred, +${refocused.toFixed(2)} s ` +
    `focused again, +${tappedAgain.toFixed(2)} s after the tap)`);
  await browser.close();
  server.close();

  // ---- sprites kept in the browser: a later visit takes its first screen from there; records of another
  // recipe table, or damaged ones, are made again ----
  server = await serve();
  const spritePort = server.address().port;
  browser = await launch(path.join(work, 'sprite-profile'));
  const visit = async () => {
    page = await phonePage(browser);
    await page.goto(`http://127.0.0.1:${spritePort}/?nosw=1`);
    await firstFrame(page);
    await waitFor(page, () => spiceStats.spritesKept > 0 || spiceStats.firstFrameMade === 0, 'sprites to be kept', 30000);
    await waitFor(page, () => Module._spice_sprite_counts(2) === 0 && spiceStats.spritesWaiting === 0, 'the sprite writes', 30000);
    const seen = await page.evaluate(() => ({ stored: spiceStats.firstFrameFromStorage, made: spiceStats.firstFrameMade }));
    await page.close();
    return seen;
  };
  const firstSprites = await visit(), secondSprites = await visit();
  check(firstSprites.made > 0 && firstSprites.stored === 0 && secondSprites.made === 0 && secondSprites.stored >= firstSprites.made,
    `a second visit draws its first screen from the kept sprites (first: ${JSON.stringify(firstSprites)}, second: ${JSON.stringify(secondSprites)})`);
  // What an older build made (another recipe table: another key in each record) and a damaged record.
  page = await phonePage(browser);
  await page.goto(`http://127.0.0.1:${spritePort}/emoji.json`); // a plain page of the origin, the game not running
  const rewritten = await page.evaluate(() => new Promise((ok, fail) => {
    const r = indexedDB.open('spice-street-sprites');
    r.onerror = () => fail(r.error);
    r.onsuccess = () => {
      const tx = r.result.transaction('sprites', 'readwrite'), st = tx.objectStore('sprites');
      let n = 0;
      st.openCursor().onsuccess = (e) => {
        const c = e.target.result;
        if (!c) return;
        if (c.key !== '@first') {
          const bytes = new Uint8Array(c.value.slice(0));
          // Every other record gets another key (it sits after the magic, the size and a reserved word), the
          // rest a damaged last pixel.
          if (n++ % 2 === 0) bytes[16] ^= 0x5a; else bytes[bytes.length - 1] ^= 0x5a;
          c.update(bytes.buffer);
        }
        c.continue();
      };
      tx.oncomplete = () => ok(n);
    };
  }));
  await page.close();
  const changedSprites = await visit(), afterChange = await visit();
  check(rewritten > 0 && changedSprites.stored === 0 && changedSprites.made > 0 && afterChange.made === 0 &&
    afterChange.stored > 0, `sprites kept under another recipe table or damaged are made again, and kept anew ` +
    `(${rewritten} records changed; then: ${JSON.stringify(changedSprites)}, next: ${JSON.stringify(afterChange)})`);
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

  // ---- the later screens at phone size: the campaign bot plays on in the page to a kitchen's level, then a
  // finger opens the next level's target screen, its kitchen's upgrade window, the kitchen and its pause dialog ----
  page = await phonePage(browser);
  for (const [until, kitchen] of [[3, 1], [21, 2], [41, 3]]) {
    await page.goto(`${botOrigin}/?campaign=${until}`);
    const done = await waitFor(page, () => spiceStats.campaignLine !== null, `the campaign to level ${until}`, 300000);
    const line = await page.evaluate(() => spiceStats.campaignLine);
    if (!check(done && /^campaign: reached level/.test(line), `the campaign bot plays on in the page to level ${until} (${line})`)) continue;
    const level = until + 1, stone = `Level ${level}`;
    await waitFor(page, () => spiceStats.scene === 'Levels Upgrades', 'the map', 30000);
    await measurePlace(page, `the map at level ${level}`);
    await tapNamed(page, stone);
    // A level's first visit spins for its key; the wheel cheers and closes after its OK.
    if (await tapNamed(page, 'SpinButton', 4000, true)) {
      await measurePlace(page, `the key spin of level ${level}`, 0);
      await tapNamed(page, 'OkButton');
      await waitFor(page, () => !UTF8ToString(Module._spice_tap_areas()).includes('"n":"OkButton"'), 'the wheel to close', 10000);
    }
    for (let i = 0; i < 3 && !await waitNamed(page, 'PlayButton', 3000); ++i) await tapNamed(page, stone);
    if (!await waitNamed(page, 'PlayButton')) { sizes.under[`level ${level}`] = ['no target screen']; continue; }
    await measurePlace(page, `the target screen of level ${level}-1`);
    if (await tapNamed(page, 'UpgradeButton')) {
      await waitNamed(page, 'ContinueButton');
      await measurePlace(page, `kitchen ${kitchen}'s upgrade window`);
      await page.screenshot({ path: path.join(outDir, `phone-landscape-upgrades-${kitchen}.png`) });
      await tapNamed(page, 'ContinueButton');
    }
    await tapNamed(page, 'PlayButton');
    if (!await waitFor(page, () => (spiceStats.scene || '').startsWith('Kitchen'), `kitchen ${kitchen}`, 60000)) {
      sizes.under[`level ${level}`] = ['the kitchen did not open'];
      continue;
    }
    await measurePlace(page, `Kitchen ${kitchen} in level ${level}-1`, 3000);
    await page.screenshot({ path: path.join(outDir, `phone-landscape-kitchen-${kitchen}.png`) });
    if (await tapNamed(page, 'PauseButton')) {
      await waitNamed(page, 'PauseDialogueCross');
      await measurePlace(page, `kitchen ${kitchen}'s pause dialog`);
    }
  }
  await page.close();
  checkSizes('on the later screens');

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
