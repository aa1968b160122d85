// What the page's tests share: where the site and the native tool are, one
// server and one browser per file, a fresh window, and the native tool's
// answers to compare the page with.
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { engine, launch, serve } from './browser.js';

export { engine };

const root = fileURLToPath(new URL('../../', import.meta.url));
export const kSite = process.env.WIEKOLA_SITE || `${root}build-web/site`;
export const kCli = process.env.WIEKOLA_CLI || `${root}build/bin/wiekola-cli`;
export const kDesktop = { viewport: { width: 1280, height: 800 }, locale: 'pl-PL' };

// The window's form table, exported by the program that holds it
// (tests/form/form_table.cpp): caption, kinds, controls, entry fields and
// result boxes.
const kFormTable = process.env.WIEKOLA_FORM_TABLE || `${root}build/bin/form_table`;
function exportedForm() {
  const run = spawnSync(kFormTable, [], { maxBuffer: 1 << 24 });
  if (run.error) throw run.error;
  if (run.status !== 0) throw new Error(`${kFormTable}: ${run.stderr}`);
  return JSON.parse(run.stdout.toString('utf8'));
}
const kForm = exportedForm();

// The fifteen entry fields and the six result boxes, in the window's order.
export const kEntries = kForm.entries;
export const kResults = kForm.results;

// The page's languages and the regional settings the native tool is given for each.
export const kLocaleOf = { 'pl-PL': 'pl_PL.UTF-8', C: 'C' };

// One browser and one server (of `site`) for a test file: `const env = await start()`, then `env.stop()`.
export async function start(site = kSite) {
  const server = await serve(site);
  const browser = await launch().catch((error) => {
    server.stop();
    throw error;
  });
  return {
    server,
    browser,
    origin: new URL(server.url).origin,
    // the server the test has now (one stopped and started again included)
    async stop() {
      await browser.close();
      this.server.stop();
    },
  };
}

// A page whose window is built, its numbers written as in `language`.
// Errors thrown by the page's scripts are collected in `page.errors`.
export async function openPage(context, url, language = 'pl-PL') {
  if (!engine.can.downloads && engine.can.initScript) await context.addInitScript(keepOffered);
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  await page.goto(url);
  await ready(page, language);
  return page;
}

export async function ready(page, language = 'pl-PL') {
  await page.waitForSelector('html[data-ready="true"]');
  if (!engine.can.downloads) await page.evaluate(keepOffered);
  if (language !== null) await page.selectOption('#language', language);
}

// --- what differs by engine -------------------------------------------------------------

// WebKitGTK's MiniBrowser opens no window narrower than its toolbar (447 px
// of page): a phone's width is checked there at the narrowest it has.
export function narrowestNote(t, asked, shown) {
  if (shown === asked) return;
  if (engine.can.phoneWidth || shown < asked || shown > 700)
    throw new Error(`${engine.label}: ${asked} px asked, ${shown} px given`);
  t.diagnostic(`${engine.label}: its window is at least ${shown} px wide: the phone's layout checked at ${shown} px`);
}

// Firefox's and WebKit's automation here saves no download, and the page's
// policy (connect-src 'self') keeps a script from reading a blob: link: each
// blob the page makes a link for is kept aside, to be read as the file saved.
// Firefox runs this before the page's scripts; WebKit (no script before the
// page's through WebDriver classic) once the page is ready: a link made while
// the page loads (the template's) is not kept there.
function keepOffered() {
  if (window.__wiekolaOffered) return;
  const offered = (window.__wiekolaOffered = new Map());
  const make = URL.createObjectURL.bind(URL);
  URL.createObjectURL = (blob) => {
    const url = make(blob);
    offered.set(url, blob);
    return url;
  };
}

export const kSaveNote = `${engine.label}: no download through its automation: the bytes behind the link, read in the page`;

// The file a link of the page saves: its name and its bytes. Chromium saves
// it as a download; Firefox and WebKit give the link's name and the bytes of
// the blob behind it, the link not clicked (see keepOffered).
export async function saveFrom(page, selector) {
  if (engine.can.downloads) {
    const [download] = await Promise.all([page.waitForEvent('download'), page.click(selector)]);
    return { name: download.suggestedFilename(), bytes: readFileSync(await download.path()) };
  }
  const saved = await page.$eval(selector, async (link) => {
    const blob = window.__wiekolaOffered.get(link.href);
    if (!blob) throw new Error(`${link.id}: ${link.href || 'no link'} is not a blob the page made`);
    const bytes = new Uint8Array(await blob.arrayBuffer());
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    return { name: link.download, base64: btoa(text) };
  });
  return { name: saved.name, bytes: Buffer.from(saved.base64, 'base64') };
}

// A paste into a field, its caret or selection first put by keys (`keys`,
// e.g. "Control+A"), the clipboard holding `holds`: 'text' (`text`),
// 'picture' or 'nothing'. Chromium and Firefox paste from the browser's
// clipboard, written by the page's script (Chromium's permissions granted,
// Firefox's by a preference); WebKit's WebDriver reaches no clipboard: the
// page's paste handler is given the clipboard's data as the browser hands it
// with a paste, and what the browser would insert (the text, where the
// handler leaves it) is inserted.
export async function pasteInto(page, selector, { keys, holds = 'text', text = '' }) {
  if (engine.can.clipboard) {
    await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
    await page.evaluate(
      async ({ holds, text }) => {
        if (holds === 'text') return navigator.clipboard.writeText(text);
        if (holds === 'nothing') return navigator.clipboard.write([]);
        const canvas = new OffscreenCanvas(1, 1);
        canvas.getContext('2d').fillRect(0, 0, 1, 1);
        const picture = await canvas.convertToBlob({ type: 'image/png' });
        return navigator.clipboard.write([new ClipboardItem({ 'image/png': picture })]);
      },
      { holds, text },
    );
    await page.focus(selector);
    await page.keyboard.press(keys);
    await page.keyboard.press('Control+V');
    return;
  }
  await page.focus(selector);
  await page.keyboard.press(keys);
  await page.$eval(
    selector,
    async (node, { holds, text }) => {
      const data = new DataTransfer();
      if (holds === 'text') data.setData('text/plain', text);
      if (holds === 'picture') {
        const canvas = new OffscreenCanvas(1, 1);
        canvas.getContext('2d').fillRect(0, 0, 1, 1);
        data.items.add(new File([await canvas.convertToBlob({ type: 'image/png' })], 'a.png', { type: 'image/png' }));
      }
      const event = new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true });
      if (node.dispatchEvent(event) && holds === 'text') {
        node.setRangeText(text, node.selectionStart, node.selectionEnd, 'end');
        node.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertFromPaste', data: text }));
      }
    },
    { holds, text },
  );
}

// Types each NAME=TEXT of `fields` into the window (the others keep "0").
export async function fill(page, fields) {
  for (const [name, text] of Object.entries(fields)) await page.fill(`#vcl-${name}`, text);
}

export function boxes(page) {
  return page.evaluate(
    (names) => Object.fromEntries(names.map((name) => [name, document.getElementById(`vcl-${name}`).value])),
    kResults,
  );
}

// The open error box: its caption and text, or null.
export function errorBox(page) {
  return page.evaluate(() => {
    const box = document.querySelector('dialog.vcl-error-box');
    if (!box) return null;
    return {
      open: box.open,
      caption: box.querySelector('h2').textContent,
      text: box.querySelector('p').textContent,
      buttons: box.querySelectorAll('button').length,
      elements: box.querySelectorAll('*').length,
    };
  });
}

// --- the native tool ----------------------------------------------------------------

export function native(args, { locale = 'pl_PL.UTF-8', input = undefined } = {}) {
  const run = spawnSync(kCli, args, { input, env: { ...process.env, LC_ALL: locale }, maxBuffer: 1 << 26 });
  if (run.error) throw run.error;
  return { status: run.status, out: run.stdout.toString('utf8'), err: run.stderr.toString('utf8'), bytes: run.stdout };
}

export const words = (fields) => Object.entries(fields).map(([name, text]) => `${name}=${text}`);

// Every field as the page passes it: the ones not given hold "0".
export const allWords = (fields) => words(Object.fromEntries(kEntries.map((name) => [name, fields[name] ?? '0'])));

// One click on a fresh window: the six boxes ("Label: value" lines, the
// labels with their values) and the error message, or null.
// `args` go ahead of the fields (e.g. separators given as options).
export function nativeClick(fields, { locale = 'pl_PL.UTF-8', args = [] } = {}) {
  const run = native([...args, ...words(fields)], { locale });
  const lines = run.out.split('\n').filter((line) => line !== '');
  const labels = [];
  const values = {};
  lines.forEach((line, i) => {
    const match = /^([^:]*):(?: (.*))?$/.exec(line);
    if (!match) throw new Error(`not a box line: ${line}`);
    labels.push(match[1]);
    values[kResults[i]] = match[2] ?? '';
  });
  const prefix = 'wiekola-cli: ';
  const message = run.err === '' ? null : run.err.replace(/\n$/, '');
  if (message !== null && !message.startsWith(prefix)) throw new Error(`unexpected standard error: ${run.err}`);
  return { status: run.status, labels, values, error: message && message.slice(prefix.length) };
}

// --- the README's examples ------------------------------------------------------------

// The `$ build/bin/wiekola-cli …` lines of the README and the user's manual that the page answers: a
// plain click (separator options dropped: the page's language gives them),
// the breakdown, the projection and today's estimate.
export function readmeExamples() {
  const text = ['README.md', 'docs/manual.md'].map((file) => readFileSync(`${root}${file}`, 'utf8')).join('\n');
  const examples = [];
  for (const line of text.split('\n')) {
    if (!line.startsWith('$ build/bin/wiekola-cli ')) continue;
    const tokens = line.slice('$ build/bin/wiekola-cli '.length).trim().split(/\s+/);
    const fields = {};
    const options = {};
    for (let i = 0; i < tokens.length; ++i) {
      if (tokens[i].startsWith('--')) {
        const takesValue = [
          '--decimal',
          '--thousands',
          '--wykres',
          '--przepisy',
          '--przyjety',
          '--horyzont',
          '--porownanie',
          '--urlop',
          '--zasadnicze',
          '--podwyzka-roczna',
          '--waloryzacja',
        ].includes(tokens[i]);
        options[tokens[i]] = takesValue ? tokens[++i] : true;
      } else {
        const at = tokens[i].indexOf('=');
        fields[tokens[i].slice(0, at)] = tokens[i].slice(at + 1);
      }
    }
    let kind = null;
    if (options['--json'] || options['--batch'] || options['--kiedy']) kind = null;
    else if (options['--szczegoly']) kind = 'breakdown';
    else if (options['--projekcja']) kind = 'projection';
    else if (options['--przepisy'] === '2026') kind = 'today';
    else if (Object.keys(options).every((name) => name === '--decimal' || name === '--thousands')) kind = 'click';
    if (kind) examples.push({ kind, fields, date: options['--przyjety'], line });
  }
  return examples;
}

// --- the form table ---------------------------------------------------------------------

// The window's controls as the program declares them: name, kind, parent,
// design bounds, text and tab order (null: not a tab stop); and the kinds.
export function formTable() {
  return { caption: kForm.caption, kinds: kForm.kinds, controls: kForm.controls };
}

// The form tests' clicks and pastes (tests/form/form_cases.h), run on Qt and
// Win32 there and on the page here; `earlier` is what a box holds before a click.
export function formCases() {
  return { earlier: kForm.earlier, clicks: kForm.clicks, pastes: kForm.pastes };
}

const kFocusable = new Set(['Edit', 'Memo', 'Button']);

// The names Tab visits, depth first: each container's children by tab order.
export function tabChain({ controls }) {
  const visit = (parent) =>
    controls
      .filter((c) => c.parent === parent && c.tab !== null)
      .sort((a, b) => a.tab - b.tab)
      .flatMap((c) => (kFocusable.has(c.kind) ? [c.name] : visit(c.name)));
  return visit('');
}
