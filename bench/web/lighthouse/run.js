// The page as a phone loads it: Lighthouse's mobile preset (a slow 4G
// network and a CPU four times slower, simulated) against the site served
// with its _headers, in Debian's headless Chromium, and after each audit in
// the same Chromium the same phone applied (phone.js): the window shown, and
// the first answer after the window's button. Medians of the runs with their
// spread, then what the audits flag. Figures only; nothing is asserted.
//   node bench/web/lighthouse/run.js SITE_FOLDER [RUNS]   (default 3)
// REPORTS=FOLDER keeps each run's whole report there (lighthouse-N.json).
import { spawn } from 'node:child_process';
import { existsSync, writeFileSync } from 'node:fs';
import { delimiter, join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';
import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';
import { kCpuSlowdown, onAPhone } from './phone.js';

const [site, runsArgument] = process.argv.slice(2);
const runs = Number(runsArgument || 3);
const phonePages = Number(process.env.PHONE_PAGES || 5);
const kCategories = ['performance', 'accessibility', 'best-practices'];
const kServer = fileURLToPath(new URL('../../../scripts/serve-site.py', import.meta.url));

const kFlags = [
  '--headless=new',
  // Chromium's sandbox does not start as root (CI runs as root); anyone else keeps it
  ...(process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : []),
  '--disable-gpu',
  '--disable-quic',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  // the page in its own language, whatever this machine's
  '--lang=pl-PL',
  '--accept-lang=pl-PL',
];

// Chromium as the PATH finds it (Debian's is chromium).
function chromiumPath() {
  for (const folder of (process.env.PATH || '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = join(folder, name);
      if (existsSync(candidate)) return candidate;
    }
  }
  throw new Error("no chromium on PATH (bench/lighthouse.sh installs Debian's)");
}

// The site on 127.0.0.1 as a static host serves it (scripts/serve-site.py).
function serve(folder) {
  const port = 20000 + Math.floor(Math.random() * 20000);
  const server = spawn('python3', [kServer, String(port), folder], { stdio: ['ignore', 'ignore', 'inherit'] });
  const url = `http://127.0.0.1:${port}/`;
  const started = Date.now();
  return new Promise((resolve, reject) => {
    const poll = async () => {
      try {
        await fetch(url);
        resolve({ url, stop: () => server.kill() });
      } catch {
        // not listening yet: asked again until the time is up
        if (Date.now() - started > 10000) reject(new Error('the static server did not start'));
        else setTimeout(poll, 100);
      }
    };
    server.on('error', reject);
    poll();
  });
}

const quantile = (values, share) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.round(share * (sorted.length - 1))];
};
// the median, and the spread: all the runs' range, or the 10th to 90th percentile of many
const figure = (values, format) => {
  const [low, high] = values.length <= 5 ? [0, 1] : [0.1, 0.9];
  return `${format(quantile(values, 0.5))} (${format(quantile(values, low))}–${format(quantile(values, high))})`;
};
const score = (value) => String(Math.round(value * 100));
const seconds = (ms) => `${(ms / 1000).toFixed(2)} s`;
const millis = (ms) => `${ms.toFixed(1)} ms`;
const plain = (value) => value.toFixed(3);
const row = (name, value, aim, verdict) =>
  console.log(`${name.padEnd(38)} ${value.padEnd(28)} ${aim.padEnd(16)} ${verdict}`);

const server = await serve(site);
const results = { scores: {}, lcp: [], tbt: [], cls: [], fcp: [], si: [], tti: [], shown: [], answers: [] };
for (const category of kCategories) results.scores[category] = [];
const flagged = new Map();
// audits this Lighthouse could not run against this Chromium
const errored = new Map();
let versions = '';
try {
  for (let run = 0; run < runs; ++run) {
    const chrome = await chromeLauncher.launch({ chromePath: chromiumPath(), chromeFlags: kFlags, logLevel: 'silent' });
    try {
      const { lhr } = await lighthouse(server.url, {
        port: chrome.port,
        output: 'json',
        logLevel: 'error',
        locale: 'en-US',
        onlyCategories: kCategories,
      });
      if (process.env.REPORTS)
        writeFileSync(join(process.env.REPORTS, `lighthouse-${run + 1}.json`), JSON.stringify(lhr));
      if (lhr.runtimeError) throw new Error(`Lighthouse: ${lhr.runtimeError.code}: ${lhr.runtimeError.message}`);
      versions = `Lighthouse ${lhr.lighthouseVersion}, ${lhr.environment.hostUserAgent.match(/Chrome\/[\d.]+/)[0]}`;
      for (const category of kCategories) results.scores[category].push(lhr.categories[category].score);
      const metric = (id) => lhr.audits[id].numericValue;
      results.lcp.push(metric('largest-contentful-paint'));
      results.tbt.push(metric('total-blocking-time'));
      results.cls.push(metric('cumulative-layout-shift'));
      results.fcp.push(metric('first-contentful-paint'));
      results.si.push(metric('speed-index'));
      results.tti.push(metric('interactive'));
      const weights = new Map(
        kCategories.flatMap((category) => lhr.categories[category].auditRefs.map((ref) => [ref.id, ref.weight])),
      );
      for (const [id, audit] of Object.entries(lhr.audits))
        if (audit.scoreDisplayMode === 'error')
          errored.set(id, { message: audit.errorMessage.split('\n')[0], weight: weights.get(id) || 0 });
      // what an audit of the three categories failed or found room in, run by run
      for (const category of kCategories) {
        for (const { id, weight } of lhr.categories[category].auditRefs) {
          const audit = lhr.audits[id];
          const failed = audit.score !== null && audit.score < 1 && audit.scoreDisplayMode !== 'informative';
          const saves = audit.details && audit.details.overallSavingsMs > 0;
          if (!failed && !saves) continue;
          const seen = flagged.get(id) || { category, title: audit.title, weight, runs: 0 };
          seen.runs += 1;
          seen.value = audit.displayValue || '';
          flagged.set(id, seen);
        }
      }
      const phone = await onAPhone(chrome.port, server.url, phonePages);
      results.shown.push(...phone.shown);
      results.answers.push(...phone.answers);
    } finally {
      await chrome.kill();
    }
  }
} finally {
  server.stop();
}

console.log(
  `The page (${relative(process.cwd(), site)}) as a phone loads it: ${versions}, mobile preset ` +
    `(slow 4G and a ${kCpuSlowdown}× slower CPU, simulated), ${runs} run${runs === 1 ? '' : 's'}; medians (range)\n`,
);
row('figure', 'measured', 'aim', '');
const aimed = (name, values, format, aim, within) =>
  row(name, figure(values, format), aim, within === undefined ? '' : within(quantile(values, 0.5)) ? 'within' : 'OVER');
aimed('performance', results.scores.performance, score, 'at least 95', (v) => v >= 0.95);
aimed('accessibility', results.scores.accessibility, score, '100', (v) => v >= 1);
aimed('best practices', results.scores['best-practices'], score, '100', (v) => v >= 1);
aimed('first contentful paint', results.fcp, seconds, '');
aimed('largest contentful paint', results.lcp, seconds, 'at most 2.5 s', (v) => v <= 2500);
aimed('speed index', results.si, seconds, '');
aimed('total blocking time', results.tbt, millis, '');
aimed('cumulative layout shift', results.cls, plain, '');
aimed('time to interactive', results.tti, seconds, '');
console.log(`\nThe same phone applied (not simulated), ${results.shown.length} fresh pages:`);
aimed('the window shown', results.shown, seconds, '');
aimed(`the first answer after the button`, results.answers, millis, 'at most 100 ms', (v) => v <= 100);
console.log('');
if (flagged.size === 0) console.log('Flagged: nothing.');
else {
  console.log('Flagged (category: audit, in how many runs; the last value):');
  for (const [id, { category, title, weight, runs: seen, value }] of flagged) {
    const counts = weight > 0 ? '' : ' (not in the score)';
    console.log(`  ${category}: ${id}${counts} – ${title}, ${seen} of ${runs}${value ? `; ${value}` : ''}`);
  }
}
if (errored.size > 0) {
  console.log('\nNot run (this Lighthouse against this Chromium):');
  for (const [id, { message, weight }] of errored)
    console.log(`  ${id}${weight > 0 ? ' (IN THE SCORE)' : ' (not in the score)'}: ${message}`);
}
