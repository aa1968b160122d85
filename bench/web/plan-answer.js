// The page's "Kiedy odejść?" answer for one officer, in the page's own
// WebAssembly module under node: the request the page sends (every
// break-even, the plan without earnings beside the one with them, the
// report, the headline and the chart), answered by _wkPageAnswer, timed
// inside the module's process, so node's start and the module's compiling
// do not count. Each case is asked once to warm up, then in interleaved
// rounds; per case the median and the spread (10th to 90th percentile, and
// the range). Given two build folders (before and after a change), both run
// in the same rounds. Figures only; nothing is asserted.
//   node bench/web/plan-answer.js BIN_FOLDER [BIN_FOLDER…]   (each holding wiekola.js and wiekola.wasm)
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const folders = process.argv.slice(2).map((folder) => resolve(folder));
const repeats = Number(process.env.REPEATS || 15);
if (folders.length === 0) {
  console.error('usage: node bench/web/plan-answer.js BIN_FOLDER [BIN_FOLDER…]');
  process.exit(2);
}

// The module is built for the page and its worker: it runs here as a worker
// whose files are read from the folder, without its main (the window).
globalThis.self = globalThis;
globalThis.importScripts = () => {};
async function load(folder) {
  globalThis.location = { href: pathToFileURL(folder + '/').href };
  const { default: create } = await import(pathToFileURL(folder + '/wiekola.js').href);
  return create({ wasmBinary: readFileSync(folder + '/wiekola.wasm'), noInitialRun: true, print() {}, printErr() {} });
}

function ask(module, request) {
  const text = JSON.stringify(request);
  const size = module.lengthBytesUTF8(text) + 1;
  const pointer = module._malloc(size);
  module.stringToUTF8(text, pointer, size);
  const start = performance.now();
  const answer = module._wkPageAnswer(pointer);
  const time = performance.now() - start;
  module._free(pointer);
  const status = JSON.parse(module.UTF8ToString(answer)).status;
  module._free(answer);
  if (status !== 0) throw new Error(`status ${status} for ${text}`);
  return time;
}

// Officer T1 of the planner's guide, with and without earnings after leaving.
const officer = (horizon, earnings) => ({
  odpowiedz: 'kiedy',
  jezyk: 'pl-PL',
  przepisy: 2026,
  przyjety: '2002-03-01',
  pola: { dochod_brutto: '9000', lata_policja: '24', miesiace_policja: '10' },
  kiedy: {
    horyzont: String(horizon),
    urodzony: '1981-06-15',
    plec: 'M',
    zasadnicze: '5400',
    urlop: '10',
    ...(earnings ? { zarobki: earnings } : {}),
  },
});
const cases = [
  ['T1 --urodzony, horizon 60', officer(60)],
  ['T1 --urodzony --zarobki 8000, horizon 60', officer(60, '8000')],
  ['T1 --urodzony, horizon 240', officer(240)],
  ['T1 --urodzony --zarobki 8000, horizon 240', officer(240, '8000')],
];

const quantile = (values, share) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.round(share * (sorted.length - 1))];
};
const figure = (values) =>
  `${quantile(values, 0.5).toFixed(1)} (${quantile(values, 0.1).toFixed(1)}–${quantile(values, 0.9).toFixed(1)}; ` +
  `${quantile(values, 0).toFixed(1)}–${quantile(values, 1).toFixed(1)})`;

const modules = [];
for (const folder of folders) modules.push(await load(folder));
const times = modules.map(() => cases.map(() => []));
modules.forEach((module) => cases.forEach(([, request]) => ask(module, request)));
for (let round = 0; round < repeats; ++round)
  cases.forEach(([, request], c) => modules.forEach((module, m) => times[m][c].push(ask(module, request))));

console.log(
  `The page's plan for one officer (_wkPageAnswer, node ${process.version}), ${repeats} interleaved rounds;` +
    ` ms: median (10th–90th percentile; range)`,
);
console.log(['case'.padEnd(44), ...folders.map((folder) => folder.padEnd(40))].join(' '));
cases.forEach(([name], c) => console.log([name.padEnd(44), ...times.map((t) => figure(t[c]).padEnd(40))].join(' ')));
