// Keeps every file of one published build in a cache of its own, so the game starts offline after the
// first visit. A new build installs beside the old one and takes over only when no page of the old one
// is open any more (no skipWaiting), so a page never mixes files of two builds. tools/web.sh writes the
// build's version and file list below.
'use strict';
const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = 'spice-street-' + VERSION;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) =>
    // Straight from the server, never from the browser's HTTP cache, which may hold an older file.
    cache.addAll(FILES.map((f) => new Request(f, { cache: 'reload' })))));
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
    // The page itself is one file whatever its query (?level=, ?bot=).
    const key = event.request.mode === 'navigate' ? new URL('./', self.location).href : event.request;
    const hit = await cache.match(key, { ignoreSearch: event.request.mode === 'navigate' });
    return hit || fetch(event.request);
  })());
});
