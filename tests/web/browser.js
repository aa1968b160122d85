// Debian's Chromium, headless, for the page's tests, screenshots and budgets.
import { chromium } from 'playwright-core';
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

// Chromium as the PATH finds it (Debian's is chromium).
function chromiumPath() {
  for (const folder of (process.env.PATH || '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = join(folder, name);
      if (existsSync(candidate)) return candidate;
    }
  }
  throw new Error("no chromium on PATH (scripts/web-test.sh installs Debian's)");
}

export async function launch() {
  return chromium.launch({ executablePath: chromiumPath(), args: kFlags });
}

// Serves `folder` on 127.0.0.1 as a static host would, with the headers of
// its _headers file (scripts/serve-site.py); resolves to its address.
export function serve(folder, port = 0) {
  return new Promise((resolve, reject) => {
    const chosen = port || 20000 + Math.floor(Math.random() * 20000);
    const server = spawn('python3', [kServer, String(chosen), folder], { stdio: ['ignore', 'pipe', 'pipe'] });
    const started = Date.now();
    const poll = async () => {
      try {
        await fetch(`http://127.0.0.1:${chosen}/index.html`);
        resolve({ url: `http://127.0.0.1:${chosen}/`, stop: () => server.kill() });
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

export function scratch() {
  return mkdtempSync(join(tmpdir(), 'wiekola-web-'));
}
