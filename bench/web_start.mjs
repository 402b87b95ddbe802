// The browser build's start on a phone: the first menu frame on a first and a second visit, and the bytes a
// first visit sends over the wire (before that frame, and in all once the offline copy is complete), each
// with the CPU slowed 4 times on a 10 Mbit / 150 ms link and unthrottled, in headless Chromium at 844 x 390,
// device scale 3. Also the busy kitchen's frame interval against the page's bare requestAnimationFrame.
//
//   node bench/web_start.mjs [SITE_DIR]       (default build/web/site; tools/web.sh makes it)
//
// The server here gzips what it sends, as a web server would, and counts the bytes per request.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '..');
const puppeteer = createRequire(path.join(root, 'tests/web/package.json'))('puppeteer-core');
const siteDir = path.resolve(process.argv[2] || path.join(root, 'build/web/site'));
const ROUNDS = Number(process.env.ROUNDS || 3);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.json': 'application/json',
  '.png': 'image/png', '.ttf': 'font/ttf', '.webmanifest': 'application/manifest+json', '.data': 'application/octet-stream' };
let log = [];
const gzipped = new Map();
const server = http.createServer((req, res) => {
  const url = new URL(req.url, 'http://127.0.0.1');
  const rel = decodeURIComponent(url.pathname).replace(/^\/+/, '') || 'index.html';
  const file = path.join(siteDir, rel);
  if (!file.startsWith(siteDir) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) { res.writeHead(404); res.end(); return; }
  let body = fs.readFileSync(file);
  const etag = `"${fs.statSync(file).mtimeMs}-${body.length}"`;
  if (req.headers['if-none-match'] === etag) { res.writeHead(304, { ETag: etag }); res.end(() => log.push({ path: url.pathname, bytes: 0, at: Date.now() })); return; }
  const headers = { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache', ETag: etag };
  if (/\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
    if (!gzipped.has(file)) gzipped.set(file, zlib.gzipSync(body, { level: 9 }));
    body = gzipped.get(file);
    headers['Content-Encoding'] = 'gzip';
  }
  res.writeHead(200, headers);
  res.end(body, () => log.push({ path: url.pathname, bytes: body.length, at: Date.now() }));
});
await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
const origin = `http://127.0.0.1:${server.address().port}`;

function chromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  return spawnSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'], { encoding: 'utf8' }).stdout.trim();
}
async function launch(profile) {
  const args = ['--headless=new', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: chromium(), args, userDataDir: profile, protocolTimeout: 600000 });
}
const PHONE = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true };
async function open(browser, throttled, url) {
  const page = await browser.newPage();
  await page.setViewport(PHONE);
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttled ? 4 : 1 });
  await cdp.send('Network.enable');
  if (throttled)
    await cdp.send('Network.emulateNetworkConditions',
      { offline: false, latency: 150, downloadThroughput: 10e6 / 8, uploadThroughput: 10e6 / 8 });
  await page.goto(url);
  await page.waitForFunction(() => window.spiceStats && spiceStats.firstFrameAt !== null, { timeout: 120000, polling: 50 });
  const t = await page.evaluate(() => ({ ms: spiceStats.firstFrameAt, wall: performance.timeOrigin + spiceStats.firstFrameAt,
    raster: spiceStats.firstFrameRasterMs, sprites: spiceStats.firstFrameSprites, cachedSprites: spiceStats.spriteCacheHits ?? null }));
  return { page, t };
}
const sum = (xs) => xs.reduce((a, b) => a + b, 0);

async function visits(throttled) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'spice-bench-'));
  const browser = await launch(profile);
  log = [];
  const first = await open(browser, throttled, origin + '/');
  const before = sum(log.filter((r) => r.at <= first.t.wall).map((r) => r.bytes));
  // The offline copy fills in after the first frame: wait until the worker runs and the server falls quiet.
  await first.page.waitForFunction(async () => !!(await navigator.serviceWorker?.getRegistration())?.active,
    { timeout: 120000, polling: 200 }).catch(() => {});
  let quiet = 0, count = -1;
  while (quiet < 3) { await sleep(500); quiet = log.length === count ? quiet + 1 : 0; count = log.length; }
  const total = sum(log.map((r) => r.bytes));
  const perFile = {};
  for (const r of log) if (r.bytes > 0) perFile[r.path] = (perFile[r.path] || 0) + 1;
  await first.page.close();
  const second = await open(browser, throttled, origin + '/');
  await second.page.close();
  await browser.close();
  fs.rmSync(profile, { recursive: true, force: true });
  return { firstMs: Math.round(first.t.ms), secondMs: Math.round(second.t.ms), bytesBeforeFirstFrame: before, bytesTotal: total,
    requests: log.length, twice: Object.entries(perFile).filter(([, n]) => n > 1).map(([p]) => p),
    firstRasterMs: first.t.raster, secondRasterMs: second.t.raster, secondSprites: second.t.sprites };
}

async function busyKitchen() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'spice-bench-'));
  const browser = await launch(profile);
  const page = await browser.newPage();
  await page.setViewport(PHONE);
  await page.goto(origin + '/?bot=20-3&live=1');
  await page.waitForFunction(() => window.spiceStats && spiceStats.firstFrameAt !== null, { timeout: 120000 });
  await sleep(12000);
  const busy = await page.evaluate(() => spiceStats.intervals.slice(120));
  const bare = await page.evaluate(() => new Promise((ok) => {
    const xs = []; let last = null;
    const tick = (t) => { if (last !== null) xs.push(t - last); last = t; xs.length < 300 ? requestAnimationFrame(tick) : ok(xs); };
    requestAnimationFrame(tick);
  }));
  await browser.close();
  fs.rmSync(profile, { recursive: true, force: true });
  const median = (xs) => { xs = [...xs].sort((a, b) => a - b); return Math.round(xs[Math.floor(xs.length / 2)] * 100) / 100; };
  return { busyMedianMs: median(busy), bareRafMedianMs: median(bare) };
}

const results = { throttled: [], unthrottled: [] };
for (let i = 0; i < ROUNDS; ++i) {
  results.unthrottled.push(await visits(false));
  results.throttled.push(await visits(true));
}
const med = (rows, key) => { const xs = rows.map((r) => r[key]).sort((a, b) => a - b); return xs[Math.floor(xs.length / 2)]; };
const summary = {};
for (const [name, rows] of Object.entries(results))
  summary[name] = Object.fromEntries(['firstMs', 'secondMs', 'bytesBeforeFirstFrame', 'bytesTotal', 'requests', 'firstRasterMs', 'secondRasterMs']
    .map((k) => [k, med(rows, k)]));
summary.filesFetchedTwice = results.unthrottled[0].twice;
if (!process.env.NO_BUSY) summary.busyKitchen = await busyKitchen();
console.log(JSON.stringify({ rounds: results, summary }, null, 2));
server.close();
