// The page keeps to itself: after the first visit it works without a network,
// nothing it does asks anything of another origin, and it stores nothing
// about what was typed.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { cpSync, readFileSync, readdirSync, rmSync, utimesSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { scratch, serve } from './browser.js';
import {
  start,
  openPage,
  ready,
  fill,
  boxes,
  native,
  nativeClick,
  saveFrom,
  engine,
  kDesktop,
  kSaveNote,
  kSite,
} from './harness.js';

// A copy of the site whose files were last changed a month ago, as on a
// server between two builds: the browser may keep them a while unasked.
const site = scratch();
let env;
before(async () => {
  cpSync(kSite, site, { recursive: true });
  const monthAgo = new Date(Date.now() - 30 * 86400e3);
  const age = (folder) => {
    for (const entry of readdirSync(folder, { withFileTypes: true })) {
      if (entry.isDirectory()) age(join(folder, entry.name));
      utimesSync(join(folder, entry.name), monthAgo, monthAgo);
    }
  };
  age(site);
  env = await start(site);
});
after(async () => {
  await env.stop();
  rmSync(site, { recursive: true, force: true });
});

const kOfficer = { dochod_brutto: '4000', lata_policja: '20' };

// A page its service worker serves: opened, the worker ready, opened again.
async function openControlled(t) {
  const context = await env.browser.newContext(kDesktop);
  t.after(() => context.close());
  const page = await openPage(context, env.server.url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();
  await ready(page);
  return { context, page };
}

test('after the first visit the page computes offline, from its own cache', async (t) => {
  if (!engine.can.downloads) t.diagnostic(kSaveNote);
  const { context, page } = await openControlled(t);
  const controlled = await page.evaluate(() => navigator.serviceWorker.controller !== null);
  assert.ok(controlled, 'the service worker serves the page');
  const cached = await page.evaluate(async () => {
    const urls = [];
    for (const name of await caches.keys()) urls.push(...(await (await caches.open(name)).keys()).map((r) => r.url));
    return urls;
  });
  assert.ok(cached.length > 0);
  const foreign = cached.filter((url) => !url.startsWith(`${env.origin}/`));
  assert.deepEqual(foreign, [], "only the page's own files are kept");

  if (engine.can.offline) {
    await context.setOffline(true);
  } else {
    // WebKit's WebDriver cuts no network: the server itself goes, and comes back after the test
    t.diagnostic(`${engine.label}: no emulated offline: the page's server stopped instead`);
    env.server.stop();
    t.after(async () => {
      env.server = await serve(site, env.server.port);
    });
  }
  await page.reload();
  await ready(page);
  await fill(page, kOfficer);
  await page.fill('#przyjety', '2005-03-01');
  await page.click('#vcl-obliczenia');
  assert.deepEqual(await boxes(page), nativeClick(kOfficer).values);
  await page.waitForSelector('#today-summary dl');
  const file = Buffer.from('nazwisko;przyjety;dochod_brutto;lata_policja\nNowak;2005-03-01;4000;20\n');
  await page.setInputFiles('#batch-file', { name: 'a.csv', mimeType: 'text/csv', buffer: file });
  await page.waitForSelector('#batch-status[data-status]', { timeout: 30000 });
  const saved = await saveFrom(page, '#batch-save');
  const expected = native(['--batch', '--format', 'csv', '--bom', '--przepisy', '2026'], { input: file });
  assert.equal(expected.status, 0);
  assert.equal(await page.getAttribute('#batch-status', 'data-status'), '0');
  assert.ok(saved.bytes.equals(expected.bytes), 'the file answered offline');
  assert.deepEqual(page.errors, []);
});

test("the page's policy comes as HTTP headers too, so that it reaches the workers", async () => {
  const policy = readFileSync(join(kSite, 'index.html'), 'utf8').match(/Content-Security-Policy" content="([^"]*)"/)[1];
  for (const file of ['index.html', 'worker.js', 'sw.js']) {
    const response = await fetch(`${env.server.url}${file}`);
    assert.equal(response.headers.get('content-security-policy'), `${policy}; frame-ancestors 'none'`, file);
    assert.equal(response.headers.get('x-content-type-options'), 'nosniff', file);
  }
  const wasm = await fetch(`${env.server.url}wiekola.wasm`);
  assert.equal(wasm.headers.get('content-type'), 'application/wasm');
});

// Every address the page asked for. Chromium's automation sees each request
// of the page and its workers; Firefox's and WebKit's here do not: there the
// page's own record (its navigation and resource timing) is read, which
// holds what the page fetched but not what its workers did.
async function requestsOf(t, context, page, seen) {
  if (engine.can.requests) return seen;
  t.diagnostic(`${engine.label}: requests read from the page's resource timing (not its workers')`);
  return page.evaluate(() =>
    performance
      .getEntries()
      .map((entry) => entry.name)
      .filter((name) => /^\w+:/.test(name)),
  );
}

test("no request leaves the page's origin; no cookie, nothing stored", async (t) => {
  const context = await env.browser.newContext(kDesktop);
  t.after(() => context.close());
  const seen = [];
  if (engine.can.requests) context.on('request', (request) => seen.push(request.url()));
  const page = await openPage(context, env.server.url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await fill(page, kOfficer);
  await page.fill('#przyjety', '2005-03-01');
  await page.click('#vcl-obliczenia');
  await page.selectOption('#language', 'en-GB');
  await page.click('#vcl-obliczenia');
  for (const button of ['#today-button', '#projection-button', '#breakdown-button']) await page.click(button);
  await page.setInputFiles('#batch-file', {
    name: 'a.csv',
    mimeType: 'text/csv',
    buffer: Buffer.from('nazwisko;przyjety;dochod_brutto;lata_policja\nNowak;2005-03-01;4000;20\n'),
  });
  await page.waitForSelector('#batch-status[data-status]', { timeout: 30000 });
  await saveFrom(page, '#batch-save');
  const requests = await requestsOf(t, context, page, seen);
  await page.reload();
  await ready(page);

  assert.ok(
    requests.some((url) => url.endsWith('/wiekola.wasm')),
    'requests are seen',
  );
  const elsewhere = requests.filter((url) => !url.startsWith(`${env.origin}/`) && !/^(blob|data):/.test(url));
  assert.deepEqual(elsewhere, []);
  assert.deepEqual(await context.cookies(), []);
  const stored = await page.evaluate(async () => ({
    local: localStorage.length,
    session: sessionStorage.length,
    databases: (await indexedDB.databases()).map((database) => database.name),
  }));
  assert.deepEqual(stored, { local: 0, session: 0, databases: [] });
  assert.equal(await page.inputValue('#vcl-dochod_brutto'), '0', 'a new visit starts from a new window');
});

test('a new build replaces the cached page at the next visit', async (t) => {
  const { page } = await openControlled(t);
  const [before] = await page.evaluate(() => caches.keys());

  // the next build: another page and another cache name
  const html = readFileSync(join(site, 'index.html'), 'utf8');
  const next = html.replace(/<title>[^<]*<\/title>/, '<title>Wiekola, następna wersja</title>');
  writeFileSync(join(site, 'index.html'), next);
  const worker = readFileSync(join(site, 'sw.js'), 'utf8');
  writeFileSync(join(site, 'sw.js'), worker.replace(`'${before}'`, `'${before}-next'`));
  await page.reload();
  await ready(page);
  let names = [];
  for (let i = 0; i < 40 && names.join() !== `${before}-next`; ++i) {
    await page.waitForTimeout(250);
    names = await page.evaluate(() => caches.keys());
  }
  assert.deepEqual(names, [`${before}-next`], 'the new cache replaces the old one');
  await page.reload();
  await ready(page);
  assert.equal(await page.title(), 'Wiekola, następna wersja');
});

test('a page running when a new build takes over says so, answers no file with the new worker, and reloads into it', async (t) => {
  const { page } = await openControlled(t);
  assert.ok(await page.isHidden('#new-version'), 'nothing to say on a first visit');

  // the next build: every file naming the build names the next one
  const build = readFileSync(join(site, 'index.html'), 'utf8').match(/name="wiekola-build" content="([^"]*)"/)[1];
  assert.match(build, /^[0-9a-f]{16}$/);
  for (const file of ['index.html', 'app.js', 'worker.js', 'sw.js']) {
    const text = readFileSync(join(site, file), 'utf8');
    assert.ok(text.includes(build), `${file} names its build`);
    writeFileSync(join(site, file), text.replaceAll(build, `${build.slice(0, -4)}beef`));
  }
  const html = readFileSync(join(site, 'index.html'), 'utf8');
  writeFileSync(join(site, 'index.html'), html.replace(/<title>[^<]*<\/title>/, '<title>Wiekola, wersja po</title>'));

  // the visit that finds it: the old page, told of the new one
  await page.reload();
  await ready(page);
  assert.notEqual(await page.title(), 'Wiekola, wersja po');
  await page.waitForSelector('#new-version', { state: 'visible', timeout: 20000 });
  assert.equal(await page.textContent('#new-version p'), 'Jest nowa wersja – odśwież');
  const file = Buffer.from('nazwisko;przyjety;dochod_brutto;lata_policja\nNowak;2005-03-01;4000;20\n');
  await page.setInputFiles('#batch-file', { name: 'a.csv', mimeType: 'text/csv', buffer: file });
  await page.waitForSelector('#batch-status[data-status]', { timeout: 30000 });
  assert.equal(await page.getAttribute('#batch-status', 'data-status'), 'nowa-wersja');
  assert.match(await page.textContent('#batch-status'), /nowa wersja strony/);
  assert.ok(!(await page.isVisible('#batch-save')), 'the old page offers no file the new worker answered');

  // the button loads the new build whole, which answers the file
  await Promise.all([page.waitForEvent('load'), page.click('#new-version-button')]);
  await ready(page);
  assert.equal(await page.title(), 'Wiekola, wersja po');
  assert.ok(await page.isHidden('#new-version'));
  await page.setInputFiles('#batch-file', { name: 'a.csv', mimeType: 'text/csv', buffer: file });
  await page.waitForSelector('#batch-status[data-status]', { timeout: 30000 });
  assert.equal(await page.getAttribute('#batch-status', 'data-status'), '0');
  assert.ok(await page.isVisible('#batch-save'));
  assert.deepEqual(page.errors, []);
});
