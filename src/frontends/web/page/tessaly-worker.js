// The page's service worker: it keeps the page's files so that a page opened once plays
// without the network. The network comes first while there is one, so a changed page or
// world is taken at once; a new build keeps all of its files anew and drops the old ones.
// scripts/build-web.sh writes the build's name and its files into the two lines below.
const kBuild = 'unbuilt';
const kFiles = [];
const kPrefix = `tessaly:${self.registration.scope}:`;
const kCache = `${kPrefix}${kBuild}`;

// The world the page opens is named in index.html, which tessaly-world web rewrites.
async function pageWorld() {
  const page = await (await fetch('./', { cache: 'no-store' })).text();
  const named = /<meta name="tessaly-world" content="([^"]*)"/.exec(page);
  return named && named[1] ? [named[1]] : [];
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(kCache);
    await cache.addAll(['./', ...kFiles, ...await pageWorld()].map((file) => new Request(file, { cache: 'no-store' })));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) if (name.startsWith(kPrefix) && name !== kCache) await caches.delete(name);
    await self.clients.claim();
  })());
});

// The page itself under any query (?world=..., ?keys=...) is the one page.
function cacheKey(request) {
  const url = new URL(request.url);
  if (request.mode === 'navigate' || url.pathname.endsWith('/index.html')) return new URL('./', self.registration.scope).href;
  return request;
}

async function answer(request) {
  const cache = await caches.open(kCache);
  try {
    const response = await fetch(request);
    if (response.ok && request.method === 'GET') await cache.put(cacheKey(request), response.clone());
    return response;
  } catch (error) {
    const kept = await cache.match(cacheKey(request), { ignoreSearch: request.mode === 'navigate' });
    if (kept) return kept;
    throw error;
  }
}

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  event.respondWith(answer(event.request));
});
