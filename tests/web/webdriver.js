// A small WebDriver classic client (the W3C protocol over HTTP) for
// WebKitGTK's WebKitWebDriver: a driver process and its one session, for
// one browser window of MiniBrowser on the X display given.
import { spawn } from 'node:child_process';

const kMiniBrowser = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

// The keys of the tests' names, as WebDriver's code points give them.
export const kKeys = {
  Tab: '\ue004',
  Enter: '\ue007',
  Shift: '\ue008',
  Control: '\ue009',
  Escape: '\ue00c',
  Space: '\ue00d',
  End: '\ue010',
  Home: '\ue011',
  Backspace: '\ue003',
  ArrowLeft: '\ue012',
  ArrowUp: '\ue013',
  ArrowRight: '\ue014',
  ArrowDown: '\ue015',
};

const kElement = 'element-6066-11e4-a52e-4f735466cecf';

async function freePort() {
  const { createServer } = await import('node:net');
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

export class WebDriverSession {
  // Starts WebKitWebDriver and opens its session (one MiniBrowser window).
  static async start({ display, env = {} }) {
    const port = await freePort();
    const driver = spawn('WebKitWebDriver', [`--port=${port}`], {
      stdio: ['ignore', 'ignore', 'pipe'],
      env: { ...process.env, ...env, DISPLAY: display },
    });
    let said = '';
    driver.stderr.on('data', (chunk) => (said += chunk));
    const session = new WebDriverSession(`http://127.0.0.1:${port}`, driver);
    const started = Date.now();
    for (;;) {
      try {
        await fetch(`${session.base}/status`);
        break;
      } catch (error) {
        if (Date.now() - started > 10000) throw new Error(`WebKitWebDriver did not start: ${said || error.message}`);
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
    }
    const created = await session.command('POST', '/session', {
      capabilities: {
        alwaysMatch: { 'webkitgtk:browserOptions': { binary: kMiniBrowser, args: ['--automation'] } },
      },
    });
    session.id = created.sessionId;
    session.version = created.capabilities.browserVersion;
    return session;
  }

  constructor(base, driver) {
    this.base = base;
    this.driver = driver;
    this.id = null;
  }

  async command(method, path, body) {
    const response = await fetch(`${this.base}${path}`, {
      method,
      headers: { 'content-type': 'application/json; charset=utf-8' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const answer = await response.json();
    if (answer.value && answer.value.error)
      throw new Error(
        `WebDriver ${path.replace(/^\/session\/[^/]+/, '')}: ${answer.value.error}: ${answer.value.message}`,
      );
    return answer.value;
  }

  // A command of this session: `/url` is /session/ID/url.
  do(method, path, body) {
    return this.command(method, `/session/${this.id}${path}`, body);
  }

  async element(selector) {
    const found = await this.do('POST', '/element', { using: 'css selector', value: selector });
    return found[kElement];
  }

  // Keys pressed together (a chord), then each released in the other order.
  async press(keys) {
    const codes = keys.map((key) => kKeys[key] ?? key);
    const actions = [
      ...codes.map((value) => ({ type: 'keyDown', value })),
      ...codes.reverse().map((value) => ({ type: 'keyUp', value })),
    ];
    await this.do('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions }] });
  }

  async type(text) {
    const actions = [...text].flatMap((value) => [
      { type: 'keyDown', value },
      { type: 'keyUp', value },
    ]);
    await this.do('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions }] });
  }

  async close() {
    try {
      if (this.id) await this.do('DELETE', '');
    } finally {
      this.driver.kill();
    }
  }
}
