// Works offline after the first visit: every file of the page is kept in a
// cache named by the build, served from it first, and a new build replaces
// the old cache. Nothing else is fetched. A page of the old build this
// worker takes over says that a new version is here (app.js), and the
// batch's worker of the new build answers no file for it.
const CACHE = 'wiekola-@BUILD@';
const FILES = [
  './',
  'index.html',
  'style.css',
  'app.js',
  'core.js',
  'worker.js',
  'wiekola.js',
  'wiekola.wasm',
  'wiekola-batch.js',
  'wiekola-batch.wasm',
  'manifest.webmanifest',
  'icons/wiekola.svg',
  'icons/wiekola-192.png',
  'icons/wiekola-512.png',
];

self.addEventListener('install', (event) => {
  // Past the browser's own cache: a new build must not be cached from the old one's files.
  const fresh = FILES.map((file) => new Request(file, { cache: 'reload' }));
  event.waitUntil(
    caches
      .open(CACHE)
      .then((cache) => cache.addAll(fresh))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((name) => name !== CACHE).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()),
  );
});

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  event.respondWith(
    caches.match(event.request, { ignoreSearch: true }).then((cached) => cached || fetch(event.request)),
  );
});
