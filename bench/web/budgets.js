// The page's budgets, measured in one run and printed side by side (never
// asserted: the machine is shared). Each time is the median of interleaved
// repeats, with its spread (10th to 90th percentile); a ratio is printed only
// when neither side's spread is wider than half its median.
//   node bench/web/budgets.js SITE_FOLDER WINDOW_CLICK_PROGRAM CSV_FILE CSV_LINES
import { spawnSync } from 'node:child_process';
import { readFileSync, readdirSync, statSync, writeFileSync, rmSync } from 'node:fs';
import { join, relative } from 'node:path';
import { brotliCompressSync, gzipSync, constants } from 'node:zlib';
import { launch, serve } from '../../tests/web/browser.js';

const [site, windowClickProgram, csvFile, csvLines] = process.argv.slice(2);
const repeats = Number(process.env.REPEATS || 7);

const quantile = (values, share) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.round(share * (sorted.length - 1))];
};
const figure = (values, unit, digits = 1) =>
  `${quantile(values, 0.5).toFixed(digits)} ${unit} (${quantile(values, 0.1).toFixed(digits)}–${quantile(values, 0.9).toFixed(digits)})`;
const row = (name, value, budget, verdict) =>
  console.log(`${name.padEnd(44)} ${value.padEnd(34)} ${budget.padEnd(22)} ${verdict}`);
// Too wide a spread makes a ratio meaningless: half the median either side.
const tight = (values) => quantile(values, 0.9) - quantile(values, 0.1) <= quantile(values, 0.5) / 2;
const ratioRow = (numerator, denominator, budget, limit) => {
  if (!tight(numerator) || !tight(denominator)) {
    row('  ratio', 'not given: the spread is too wide', budget, '');
    return;
  }
  const ratio = quantile(numerator, 0.5) / quantile(denominator, 0.5);
  row('  ratio', `${ratio.toFixed(2)}×`, budget, ratio <= limit ? 'within' : 'OVER');
};

// --- sizes -------------------------------------------------------------------
function files(folder) {
  return readdirSync(folder).flatMap((name) => {
    const path = join(folder, name);
    return statSync(path).isDirectory() ? files(path) : [path];
  });
}
// Sizes compressed as a host serves them: the page's own files (what it
// loads to show the window) apart from the batch's module, which the worker
// loads only when a file is given (the offline cache holds both).
const sizes = { page: [0, 0], pageWasm: [0, 0], batch: [0, 0], batchWasm: [0, 0] };
const add = (into, br, gz) => {
  into[0] += br;
  into[1] += gz;
};
for (const path of files(site)) {
  if (path.endsWith('static.html')) continue;
  const bytes = readFileSync(path);
  const br = brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
  const gz = gzipSync(bytes, { level: 9 }).length;
  const ofBatch = /wiekola-batch\.(js|wasm)$/.test(path);
  add(ofBatch ? sizes.batch : sizes.page, br, gz);
  if (path.endsWith('.wasm')) add(ofBatch ? sizes.batchWasm : sizes.pageWasm, br, gz);
}
const kb = (n) => `${(n / 1024).toFixed(1)} KB`;
// brotli / gzip against a budget both must keep.
const sizeRow = (name, [br, gz], budgetKb) =>
  row(
    name,
    `${kb(br)} / ${kb(gz)}`,
    budgetKb ? `at most ${budgetKb} KB` : '',
    budgetKb ? (Math.max(br, gz) <= budgetKb * 1024 ? 'within' : 'OVER') : '',
  );

// --- the browser ---------------------------------------------------------------
const server = await serve(site);
const browser = await launch();
const fresh = async () => {
  const context = await browser.newContext({
    viewport: { width: 1280, height: 800 },
    locale: 'pl-PL',
    serviceWorkers: 'block',
  });
  return { context, page: await context.newPage() };
};

// The same page without WebAssembly: its look after loading, scripts (and
// what is fetched ahead for them) removed.
{
  const { context, page } = await fresh();
  await page.goto(server.url);
  await page.waitForSelector('html[data-ready="true"]');
  const html = (await page.content())
    .replace(/<script\b[^>]*>[\s\S]*?<\/script>/g, '')
    .replace(/<link rel="manifest"[^>]*>/, '')
    .replace(/<link rel="(module)?preload"[^>]*>/g, '');
  writeFileSync(join(site, 'static.html'), html);
  await context.close();
}

// From navigation to the window's first answer shown: the form with its texts
// on screen, ready for a click (a frame painted after it is built).
const firstShown = async (path, selector) => {
  const { context, page } = await fresh();
  await page.goto(server.url + path, { waitUntil: 'commit' });
  await page.waitForSelector(selector, { state: 'visible' });
  const ms = await page.evaluate(
    () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(() => resolve(performance.now()), 0))),
  );
  await context.close();
  return ms;
};
const wasmFirst = [];
const staticFirst = [];
for (let i = 0; i < repeats; ++i) {
  wasmFirst.push(await firstShown('index.html', 'html[data-ready="true"] #vcl-obliczenia'));
  staticFirst.push(await firstShown('static.html', '#vcl-obliczenia'));
}
rmSync(join(site, 'static.html'));

// A click in the page and in the desktop window, run by run interleaved. In
// the page each run is 50 clicks with the results' layout forced after each
// (the window lays out its boxes' text as it sets it), its clock being
// coarse (0.1 ms); the window's program gives one run of 50 of its clicks
// and of the calculation alone (bench/window_click.cpp).
const { context, page } = await fresh();
await page.goto(server.url);
await page.waitForSelector('html[data-ready="true"]');
const pageRuns = [];
const windowRuns = [];
const calculationRuns = [];
let pageResult = '';
let windowResult = '';
for (let i = 0; i < repeats * 4; ++i) {
  const shown = await page.evaluate(() => {
    document.getElementById('vcl-dochod_brutto').value = '4000';
    document.getElementById('vcl-lata_policja').value = '20';
    const button = document.getElementById('vcl-obliczenia');
    const box = document.getElementById('vcl-wiekola_netto');
    const start = performance.now();
    for (let k = 0; k < 50; ++k) {
      button.click();
      box.getBoundingClientRect(); // the layout, inside the timed run
    }
    return { micros: ((performance.now() - start) * 1000) / 50, result: box.value };
  });
  pageRuns.push(shown.micros);
  pageResult = shown.result;
  // the window in the page's language, so that both write the same texts
  const run = spawnSync(windowClickProgram, ['1'], {
    env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', LC_ALL: 'pl_PL.UTF-8' },
  });
  if (run.status !== 0) throw new Error(`${windowClickProgram}: ${run.stderr}`);
  const window = JSON.parse(run.stdout.toString());
  windowRuns.push(window.median_us);
  calculationRuns.push(window.calculation_median_us);
  windowResult = window.result;
}

// The CSV batch in the worker.
const batchSeconds = [];
for (let i = 0; i < Math.max(3, Math.floor(repeats / 2)); ++i) {
  await page.uncheck('#batch-today');
  await page.setInputFiles('#batch-file', []);
  await page.setInputFiles('#batch-file', csvFile);
  await page.waitForSelector('#batch-status[data-seconds]');
  batchSeconds.push(Number(await page.getAttribute('#batch-status', 'data-seconds')));
  await page.evaluate(() => {
    document.getElementById('batch-save').hidden = true;
  });
}
await context.close();
await browser.close();
server.stop();

// --- side by side ------------------------------------------------------------
const linesPerSecond = Number(csvLines) / quantile(batchSeconds, 0.5);
console.log(
  `The page (${relative(process.cwd(), site)}), ${repeats} interleaved repeats; medians (10th–90th percentile)\n`,
);
row('figure', 'measured', 'budget', '');
sizeRow("the page's files, brotli / gzip", sizes.page, 300);
sizeRow('  of which its WebAssembly', sizes.pageWasm, 200);
sizeRow("the batch's module (the worker's, on a file)", sizes.batch, 0);
sizeRow('  of which its WebAssembly', sizes.batchWasm, 200);
row('navigation to the window shown, WebAssembly', figure(wasmFirst, 'ms'), '', '');
row('  the same page without WebAssembly', figure(staticFirst, 'ms'), '', '');
ratioRow(wasmFirst, staticFirst, 'at most 1.5×', 1.5);
row(`a click in the page, ${pageRuns.length} runs`, figure(pageRuns, 'µs'), '', `result ${pageResult}`);
row('  a click in the desktop window (Qt)', figure(windowRuns, 'µs'), '', `result ${windowResult}`);
row('    of which the calculation alone', figure(calculationRuns, 'µs', 2), '', '');
ratioRow(pageRuns, windowRuns, 'at most 2×', 2);
row(`CSV batch in the worker, ${csvLines} lines`, figure(batchSeconds, 's', 2), '', '');
row(
  '  lines per second',
  `${Math.round(linesPerSecond).toLocaleString('en')}`,
  'at least 200,000',
  linesPerSecond >= 200000 ? 'within' : 'UNDER',
);
