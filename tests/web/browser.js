// The browser the page's tests, screenshots and budgets run in: one engine a
// run, chosen by WIEKOLA_BROWSER (chromium, firefox or webkit; chromium when
// unset), each Debian's own build, headless.
//
// Chromium is driven by playwright-core, whose objects the tests use as they
// are. Firefox (through WebDriver BiDi, with puppeteer-core) and WebKit
// (WebKitGTK's MiniBrowser through WebDriver classic, with the small client
// in webdriver.js) get the same objects from drivers.js: the part of
// Playwright's API the tests call, with the same meaning. What an engine's
// automation cannot do is in `engine.can`; a test asks it and says, for that
// engine, what it checks instead.
import { spawn } from 'node:child_process';
import { existsSync, mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const kServer = fileURLToPath(new URL('../../scripts/serve-site.py', import.meta.url));

export const kFlags = [
  '--headless=new',
  // Chromium's sandbox does not start as root (CI runs as root); anyone else keeps it
  ...(process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : []),
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

// What each engine's automation can do for the tests. Each `false` has its
// reason where a test meets it (tests/web/*.test.js).
const kEngines = {
  chromium: {
    label: 'Chromium',
    can: {
      clipboard: true, // the system clipboard, its permissions granted
      accessibilityTree: true, // the browser's own tree (roles and names as a screen reader gets them)
      printMedia: true, // the print media emulated on the screen
      pdf: true, // printed to PDF by the browser
      reducedMotion: true, // prefers-reduced-motion emulated per page
      phoneWidth: true, // a window 360 px wide
      touch: true, // taps as touch events
      coarsePointer: true, // a touch screen's (pointer: coarse) emulated
      offline: true, // the network cut for one page
      requests: true, // every request of a page and its workers seen
      downloads: true, // a download saved as the browser saves it
      initScript: true, // a script run before the page's own
    },
  },
  firefox: {
    label: 'Firefox',
    can: {
      clipboard: true, // its headless clipboard, open to the page by a preference (drivers.js)
      accessibilityTree: false,
      printMedia: false,
      pdf: true,
      reducedMotion: false,
      phoneWidth: true,
      touch: true,
      coarsePointer: false,
      offline: true,
      requests: false,
      downloads: false,
      initScript: true,
    },
  },
  webkit: {
    label: 'WebKit',
    can: {
      clipboard: false,
      accessibilityTree: false,
      printMedia: false,
      pdf: false,
      reducedMotion: false,
      phoneWidth: false,
      touch: false,
      coarsePointer: false,
      offline: false,
      requests: false,
      downloads: false,
      initScript: false,
    },
  },
};

const kChosen = process.env.WIEKOLA_BROWSER || 'chromium';
if (!kEngines[kChosen]) throw new Error(`WIEKOLA_BROWSER=${kChosen}: one of ${Object.keys(kEngines).join(', ')}`);

// The engine of this run: its name, its label and what its automation can do.
export const engine = { name: kChosen, ...kEngines[kChosen] };

// A program as the PATH finds it, the first of `names`.
export function onPath(names, why) {
  for (const folder of (process.env.PATH || '').split(delimiter)) {
    for (const name of names) {
      const candidate = join(folder, name);
      if (existsSync(candidate)) return candidate;
    }
  }
  throw new Error(`no ${names.join(' or ')} on PATH (${why})`);
}

// The engine's browser, with newContext(options) and close() as Playwright's.
export async function launch(name = engine.name) {
  if (name === 'chromium') {
    const { chromium } = await import('playwright-core');
    const path = onPath(['chromium', 'chromium-browser'], "scripts/web-test.sh installs Debian's");
    return chromium.launch({ executablePath: path, args: kFlags });
  }
  const drivers = await import('./drivers.js');
  return name === 'firefox' ? drivers.launchFirefox() : drivers.launchWebKit();
}

// Serves `folder` on 127.0.0.1 as a static host would, with the headers of
// its _headers file (scripts/serve-site.py); resolves to its address.
export function serve(folder, port = 0, tries = 5) {
  return new Promise((resolve, reject) => {
    const chosen = port || 20000 + Math.floor(Math.random() * 20000);
    const server = spawn('python3', [kServer, String(chosen), folder], { stdio: ['ignore', 'pipe', 'pipe'] });
    const started = Date.now();
    let exited = null;
    // a port another program holds: the server ends at once, and another port is tried
    server.on('exit', (code) => (exited = code));
    const poll = async () => {
      if (exited !== null) {
        if (!port && tries > 1) serve(folder, 0, tries - 1).then(resolve, reject);
        else reject(new Error(`the static server ended (status ${exited}) on port ${chosen}`));
        return;
      }
      try {
        await fetch(`http://127.0.0.1:${chosen}/index.html`);
        resolve({ url: `http://127.0.0.1:${chosen}/`, port: chosen, stop: () => server.kill() });
      } catch {
        // not listening yet: asked again until the time is up
        if (Date.now() - started > 30000) reject(new Error('the static server did not start'));
        else setTimeout(poll, 100);
      }
    };
    server.on('error', reject);
    poll();
  });
}

export function scratch() {
  return mkdtempSync(join(tmpdir(), 'wiekola-web-'));
}
