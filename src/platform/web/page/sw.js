// Keeps every file of one published build in a cache of its own, so the game starts offline after the
// first visit. A new build installs beside the old one and takes over only when no page of the old one
// is open any more (no skipWaiting), so a page never mixes files of two builds. tools/web.sh writes the
// build's version and its files with their SHA-256 below.
//
// The page registers this worker once it has loaded everything, so the copy is filled from what it
// already downloaded (the browser's HTTP cache) or from an older build's copy, and each file is asked of
// the server only when neither holds this build's bytes of it.
'use strict';
const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = 'spice-street-' + VERSION;

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, '0')).join('');
}
async function holds(response, sha256) {
  if (!response || !response.ok) return false;
  return hex(await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer())) === sha256;
}

// This build's bytes of `file`: from an older copy, the HTTP cache or, failing both, the server.
async function copyOf(file, sha256, pageUrls) {
  const url = new URL(file, self.location).href;
  for (const name of await caches.keys()) {
    if (!name.startsWith('spice-street-') || name === CACHE) continue;
    const old = await (await caches.open(name)).match(url);
    if (await holds(old, sha256)) return old;
  }
  // The page may have been opened with a query (?level=): its own address holds the same file.
  for (const candidate of file === './' ? [url, ...pageUrls] : [url]) {
    const loaded = await fetch(candidate, { cache: 'only-if-cached', mode: 'same-origin' }).catch(() => null);
    if (await holds(loaded, sha256)) return loaded;
  }
  // Straight from the server, never from an HTTP cache that may hold another build's file.
  const fresh = await fetch(new Request(url, { cache: 'reload' }));
  if (!(await holds(fresh, sha256))) throw new Error(`${file} on the server is not this build's`);
  return fresh;
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    const pages = await self.clients.matchAll({ type: 'window', includeUncontrolled: true });
    const pageUrls = pages.map((c) => c.url).filter((u) => new URL(u).pathname === new URL('./', self.location).pathname);
    await Promise.all(Object.entries(FILES).map(async ([file, sha256]) =>
      cache.put(new URL(file, self.location).href, await copyOf(file, sha256, pageUrls))));
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith('spice-street-') && name !== CACHE) await caches.delete(name);
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    // The page itself is one file whatever its query (?level=, ?bot=) or name.
    const page = event.request.mode === 'navigate' || url.pathname.endsWith('/index.html');
    const hit = await cache.match(page ? new URL('./', self.location).href : event.request, { ignoreSearch: page });
    return hit || fetch(event.request);
  })());
});
