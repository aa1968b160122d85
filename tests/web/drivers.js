// Firefox and WebKit behind the part of Playwright's API the page's tests
// use: a browser with newContext(), a context with newPage(), a page with
// goto, evaluate, fill, click, the keyboard, waits and the like, each with
// Playwright's meaning. One page class does the work in the page itself
// (every value read or set by a script there); what needs the browser's own
// input (a click, a key, a file chosen, a picture, a PDF) goes to an engine's
// back end: puppeteer-core over WebDriver BiDi for Firefox, WebDriver
// classic (webdriver.js) for WebKit.
import { spawn, spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, renameSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { onPath } from './browser.js';
import { WebDriverSession } from './webdriver.js';

const kTimeout = 30000;
const kUndefined = '\u0000undefined';

// What a page's script gives back, made JSON in the page (undefined kept as
// a mark the reader turns back), and the errors the page threw since.
function wrapped(source, withNode) {
  const call = withNode
    ? `const nodes = [...document.querySelectorAll(input.selector)];
       if (input.all) return fn(nodes, input.arg);
       if (nodes.length === 0) throw new Error('no element for ' + input.selector);
       return fn(nodes[0], input.arg);`
    : 'return fn(input.arg);';
  return `async (input) => {
    if (!window.__wiekolaErrors) {
      window.__wiekolaErrors = [];
      addEventListener('error', (event) => window.__wiekolaErrors.push(event.message.replace(/^Uncaught /, '')));
      addEventListener('unhandledrejection', (event) => window.__wiekolaErrors.push(String(event.reason)));
    }
    const fn = (${source});
    const value = await (async () => { ${call} })();
    const errors = window.__wiekolaErrors.splice(0);
    return JSON.stringify({ value, errors }, (key, item) => (item === undefined ? '${kUndefined}' : item));
  }`;
}

function unwrapped(json) {
  const revive = (item) => {
    if (item === kUndefined) return undefined;
    if (Array.isArray(item)) return item.map(revive);
    if (item && typeof item === 'object') {
      for (const key of Object.keys(item)) item[key] = revive(item[key]);
    }
    return item;
  };
  return revive(JSON.parse(json));
}

const sourceOf = (fn) => (typeof fn === 'function' ? fn.toString() : `() => (${fn})`);

// Playwright's key names: "Shift+Tab" is Shift held while Tab is pressed.
const chord = (keys) => keys.split('+').map((key) => (key.length === 1 ? key.toLowerCase() : key));

// A page: the same calls whichever engine, its back end doing the input.
class Page {
  constructor(context, backend) {
    this._context = context;
    this._backend = backend;
    this._listeners = { pageerror: [] };
    this._queue = Promise.resolve();
    this._folders = [];
    this.keyboard = {
      press: (keys) => this._serial(() => this._backend.press(chord(keys))),
      type: (text) => this._serial(() => this._backend.type(text)),
    };
  }

  // The back end's commands one after another, as Playwright's are.
  _serial(work) {
    const next = this._queue.then(work);
    this._queue = next.catch(() => undefined);
    return next;
  }

  async _run(source, input, withNode = false) {
    const json = await this._serial(() => this._backend.run(wrapped(source, withNode), input));
    const { value, errors } = unwrapped(json);
    // an engine whose automation reports the page's errors itself: those, not these again
    if (!this._backend.reportsErrors) for (const error of errors) this._pageError(error);
    return value;
  }

  _pageError(message) {
    for (const listener of this._listeners.pageerror) listener({ message });
  }

  on(event, listener) {
    if (!this._listeners[event]) throw new Error(`${this._context.engine}: no page event "${event}" here`);
    this._listeners[event].push(listener);
  }

  context() {
    return this._context;
  }

  async goto(url) {
    await this._serial(() => this._backend.goto(url));
  }

  async reload() {
    await this._serial(() => this._backend.reload());
  }

  title() {
    return this.evaluate(() => document.title);
  }

  evaluate(fn, arg) {
    return this._run(sourceOf(fn), { arg });
  }

  $eval(selector, fn, arg) {
    return this._run(sourceOf(fn), { selector, arg }, true);
  }

  $$eval(selector, fn, arg) {
    return this._run(sourceOf(fn), { selector, arg, all: true }, true);
  }

  // Asked again every 50 ms until truthy; resolves to its value.
  async waitForFunction(fn, arg = undefined, { timeout = kTimeout } = {}) {
    const started = Date.now();
    for (;;) {
      const value = await this.evaluate(fn, arg);
      if (value) return { jsonValue: async () => value };
      if (Date.now() - started > timeout) throw new Error(`waitForFunction: not within ${timeout} ms: ${fn}`);
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  }

  waitForTimeout(ms) {
    return new Promise((resolve) => setTimeout(resolve, ms));
  }

  // Playwright's states: visible (a box of some size, not visibility:hidden), hidden, attached, detached.
  async waitForSelector(selector, { state = 'visible', timeout = kTimeout } = {}) {
    await this.waitForFunction(
      ({ selector, state }) => {
        const node = document.querySelector(selector);
        const box = node && node.getBoundingClientRect();
        const visible = !!node && box.width > 0 && box.height > 0 && getComputedStyle(node).visibility !== 'hidden';
        return { attached: !!node, detached: !node, visible, hidden: !visible }[state];
      },
      { selector, state },
      { timeout },
    ).catch((error) => {
      throw new Error(`waitForSelector ${selector} (${state}): ${error.message}`);
    });
  }

  isVisible(selector) {
    return this.evaluate((selector) => {
      const node = document.querySelector(selector);
      const box = node && node.getBoundingClientRect();
      return !!node && box.width > 0 && box.height > 0 && getComputedStyle(node).visibility !== 'hidden';
    }, selector);
  }

  async isHidden(selector) {
    return !(await this.isVisible(selector));
  }

  // Before an action, as Playwright: the element there, visible and enabled.
  async _actionable(selector) {
    await this.waitForFunction((selector) => {
      const node = document.querySelector(selector);
      if (!node || node.disabled) return false;
      const box = node.getBoundingClientRect();
      return box.width > 0 && box.height > 0 && getComputedStyle(node).visibility !== 'hidden';
    }, selector).catch((error) => {
      throw new Error(`${selector} is not there to act on: ${error.message}`);
    });
  }

  async click(selector) {
    await this._actionable(selector);
    await this._serial(() => this._backend.click(selector));
  }

  async tap(selector) {
    await this._actionable(selector);
    await this._serial(() => this._backend.tap(selector));
  }

  async focus(selector) {
    await this.$eval(selector, (node) => node.focus());
  }

  // The value set as typing would leave it: focused, replaced, "input" then "change".
  async fill(selector, value) {
    await this._actionable(selector);
    await this.$eval(
      selector,
      (node, value) => {
        node.focus();
        node.value = value;
        node.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertText', data: value }));
        node.dispatchEvent(new Event('change', { bubbles: true }));
      },
      value,
    );
  }

  async selectOption(selector, value) {
    await this._actionable(selector);
    await this.$eval(
      selector,
      (node, value) => {
        if (![...node.options].some((option) => option.value === value)) throw new Error(`no option ${value}`);
        node.value = value;
        node.dispatchEvent(new Event('input', { bubbles: true }));
        node.dispatchEvent(new Event('change', { bubbles: true }));
      },
      value,
    );
  }

  // A box ticked or unticked as a click does it (its click, input and change).
  async setChecked(selector, checked) {
    // already so: nothing done, as Playwright does (a disabled box included)
    if ((await this.isChecked(selector)) === checked) return;
    await this._actionable(selector);
    await this.$eval(
      selector,
      (node, checked) => {
        if (node.checked !== checked) node.click();
        if (node.checked !== checked) throw new Error(`${node.id} did not change`);
      },
      checked,
    );
  }

  isChecked(selector) {
    return this.$eval(selector, (node) => node.checked);
  }

  async textContent(selector) {
    await this.waitForSelector(selector, { state: 'attached' });
    return this.$eval(selector, (node) => node.textContent);
  }

  async inputValue(selector) {
    await this.waitForSelector(selector, { state: 'attached' });
    return this.$eval(selector, (node) => node.value);
  }

  async getAttribute(selector, name) {
    await this.waitForSelector(selector, { state: 'attached' });
    return this.$eval(selector, (node, name) => node.getAttribute(name), name);
  }

  // A script file run in the page, as a <script> would run it; the page's
  // policy does not apply to what the automation runs.
  async addScriptTag({ path }) {
    await this._run(`() => {\n${readFileSync(path, 'utf8')}\n}`, {});
  }

  locator(selector) {
    return { count: () => this.$$eval(selector, (nodes) => nodes.length) };
  }

  // The file chosen as a user chooses it: a file of that name on the disk,
  // in a folder of its own, kept while the page lives (the browser reads it
  // when the page does).
  async setInputFiles(selector, { name, buffer }) {
    const folder = mkdtempSync(join(tmpdir(), 'wiekola-file-'));
    this._folders.push(folder);
    const path = join(folder, name);
    writeFileSync(path, buffer);
    await this._serial(() => this._backend.upload(selector, path));
  }

  // Resolves when the next document of this page has loaded.
  async waitForEvent(event) {
    if (event !== 'load') throw new Error(`${this._context.engine}: waitForEvent("${event}") is Chromium's only`);
    await this.evaluate(() => (window.__wiekolaBefore = true));
    await this.waitForFunction(() => !window.__wiekolaBefore && document.readyState === 'complete');
  }

  async screenshot({ path } = {}) {
    const picture = await this._serial(() => this._backend.screenshot());
    if (path) writeFileSync(path, picture);
    return picture;
  }

  pdf(options = {}) {
    return this._serial(() => this._backend.pdf(options));
  }

  async close() {
    try {
      await this._serial(() => this._backend.close());
    } finally {
      for (const folder of this._folders.splice(0)) rmSync(folder, { recursive: true, force: true });
    }
  }
}

// What a context is given, as Playwright's newContext() takes it.
function viewportOf(options) {
  return { width: 1280, height: 720, ...(options.viewport || {}) };
}

// --- Firefox: puppeteer-core over WebDriver BiDi ------------------------------------

class FirefoxBackend {
  constructor(page) {
    this.page = page;
    // WebDriver BiDi's log events, from the page's first script on
    this.reportsErrors = true;
  }
  async run(source, input) {
    return this.page.evaluate(`(${source})(${JSON.stringify(input)})`);
  }
  async goto(url) {
    await this.page.goto(url);
  }
  async reload() {
    await this.page.reload();
  }
  async click(selector) {
    await this.page.click(selector);
  }
  async tap(selector) {
    await this.page.tap(selector);
  }
  async press(names) {
    // puppeteer names the space bar by its character
    const keys = names.map((key) => (key === 'Space' ? ' ' : key));
    const held = keys.slice(0, -1);
    for (const key of held) await this.page.keyboard.down(key);
    await this.page.keyboard.press(keys[keys.length - 1]);
    for (const key of held.reverse()) await this.page.keyboard.up(key);
  }
  async type(text) {
    await this.page.keyboard.type(text);
  }
  async upload(selector, path) {
    const node = await this.page.$(selector);
    await node.uploadFile(path);
  }
  screenshot() {
    return this.page.screenshot();
  }
  async pdf(options) {
    return Buffer.from(await this.page.pdf(options));
  }
  close() {
    return this.page.close();
  }
}

class FirefoxContext {
  constructor(browser, context, options) {
    this.engine = 'Firefox';
    this._browser = browser;
    this._context = context;
    this._options = options;
    this._scripts = [];
    this._pages = [];
    this._wrappers = [];
  }
  async newPage() {
    const page = await this._context.newPage();
    const { width, height } = viewportOf(this._options);
    await page.setViewport({
      width,
      height,
      deviceScaleFactor: this._options.deviceScaleFactor || 1,
      isMobile: !!this._options.isMobile,
      hasTouch: !!this._options.hasTouch,
    });
    for (const script of this._scripts) await page.evaluateOnNewDocument(script);
    const wrapper = new Page(this, new FirefoxBackend(page));
    page.on('pageerror', (error) => wrapper._pageError(error.message));
    this._pages.push(page);
    this._wrappers.push(wrapper);
    return wrapper;
  }
  async addInitScript(fn) {
    this._scripts.push(`(${fn.toString()})()`);
  }
  // the clipboard is the page's by the preference given at launch; nothing else is asked
  async grantPermissions(names) {
    const others = names.filter((name) => !name.startsWith('clipboard-'));
    if (others.length > 0) throw new Error(`Firefox: no permission ${others.join(', ')} here`);
  }
  async setOffline(offline) {
    for (const page of this._pages) await page.setOfflineMode(offline);
  }
  async cookies() {
    return this._context.cookies();
  }
  async close() {
    for (const page of this._wrappers.splice(0)) await page.close();
    await this._context.close();
  }
}

export async function launchFirefox() {
  const { default: puppeteer } = await import('puppeteer-core');
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: onPath(['firefox-esr', 'firefox'], "scripts/web-test.sh installs Debian's firefox-esr"),
    headless: true,
    // dates and numbers of the browser's own (the date field's) as a Polish system's
    env: { ...process.env, ...polishLocale() },
    extraPrefsFirefox: {
      // the page's "browser's language" is Polish in the tests, as in Chromium's contexts
      'intl.accept_languages': 'pl-PL,pl',
      'intl.regional_prefs.use_os_locales': true,
      // the clipboard written and read by the page's script without a user's gesture
      'dom.events.testing.asyncClipboard': true,
    },
  });
  return {
    version: () => browser.version(),
    async newContext(options = {}) {
      return new FirefoxContext(browser, await browser.createBrowserContext(), options);
    },
    close: () => browser.close(),
  };
}

// --- WebKit: WebKitGTK's MiniBrowser through WebDriver classic ---------------------

// The page's errors are collected by the page's first script the tests run
// (drivers.js, wrapped): WebDriver classic reports none, and one thrown
// while the page loads, before that script, is not seen.
class WebKitBackend {
  constructor(session) {
    this.session = session;
  }
  async run(source, input) {
    const script = `const done = arguments[arguments.length - 1];
      Promise.resolve()
        .then(() => (${source})(arguments[0]))
        .then(done, (error) => done(JSON.stringify({ thrown: String(error) + '\\n' + ((error && error.stack) || '') })));`;
    const json = await this.session.do('POST', '/execute/async', { script, args: [input] });
    const thrown = JSON.parse(json).thrown;
    if (thrown) throw new Error(`in the page: ${thrown}`);
    return json;
  }
  async goto(url) {
    await this.session.do('POST', '/url', { url });
  }
  async reload() {
    await this.session.do('POST', '/refresh', {});
  }
  async click(selector) {
    await this.session.do('POST', `/element/${await this.session.element(selector)}/click`, {});
  }
  // no touch through WebDriver classic: a tap is a click
  tap(selector) {
    return this.click(selector);
  }
  press(keys) {
    return this.session.press(keys);
  }
  type(text) {
    return this.session.type(text);
  }
  async upload(selector, path) {
    await this.session.do('POST', `/element/${await this.session.element(selector)}/value`, { text: path });
  }
  // WebKitGTK's picture is its last painted frame: a scroll just made is painted first
  async screenshot() {
    await this.session.do('POST', '/execute/async', {
      script: `const done = arguments[arguments.length - 1];
        requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(done, 50)));`,
      args: [],
    });
    return Buffer.from(await this.session.do('GET', '/screenshot'), 'base64');
  }
  pdf() {
    throw new Error('WebKitWebDriver has no print command: the tests ask engine.can.pdf first');
  }
  close() {
    return this.session.close();
  }
}

// MiniBrowser's window is sized from outside: the page's own size is set
// by the difference (its narrowest is what the window allows).
async function sizeWindow(session, { width, height }) {
  let outer = { width, height };
  for (let i = 0; i < 3; ++i) {
    await session.do('POST', '/window/rect', outer);
    const inner = JSON.parse(
      await session.do('POST', '/execute/sync', {
        script: 'return JSON.stringify([innerWidth, innerHeight])',
        args: [],
      }),
    );
    if (inner[0] === width && inner[1] === height) return;
    outer = { width: outer.width + width - inner[0], height: outer.height + height - inner[1] };
  }
}

class WebKitContext {
  constructor(browser, options) {
    this.engine = 'WebKit';
    this._browser = browser;
    this._options = options;
    this._pages = [];
    this._wrappers = [];
  }
  async newPage() {
    // WebKitWebDriver holds one session: a context is a driver and its window
    const session = await WebDriverSession.start({ display: this._browser.display, env: this._browser.env });
    this._pages.push(session);
    await session.do('POST', '/url', { url: 'about:blank' });
    await sizeWindow(session, viewportOf(this._options));
    const page = new Page(this, new WebKitBackend(session));
    this._wrappers.push(page);
    return page;
  }
  async cookies() {
    const all = [];
    for (const session of this._pages) all.push(...(await session.do('GET', '/cookie')));
    return all;
  }
  async close() {
    this._pages.splice(0);
    for (const page of this._wrappers.splice(0)) await page.close();
  }
}

// Xvfb on the first free display from :90 on: MiniBrowser is a GTK window.
async function startDisplay() {
  const xvfb = onPath(['Xvfb'], 'scripts/web-test.sh installs xvfb');
  for (let number = 90; number < 140; ++number) {
    const server = spawn(xvfb, [`:${number}`, '-screen', '0', '1920x1200x24', '-nolisten', 'tcp'], {
      stdio: 'ignore',
    });
    const ended = new Promise((resolve) => server.on('exit', () => resolve(true)));
    const early = await Promise.race([ended, new Promise((resolve) => setTimeout(() => resolve(false), 400))]);
    if (!early) return { display: `:${number}`, stop: () => server.kill() };
  }
  throw new Error('no free X display for Xvfb');
}

// WebKitGTK takes the page's language (navigator.language) from the C
// library's locale: Polish, compiled once into a folder of its own, so the
// machine needs no generated locales.
function polishLocale() {
  const folder = join(tmpdir(), 'wiekola-locale');
  if (!existsSync(join(folder, 'pl_PL.UTF-8'))) {
    mkdirSync(folder, { recursive: true });
    // made aside and put in place whole: another run may be reading the folder
    const aside = mkdtempSync(join(folder, 'new-'));
    const made = spawnSync('localedef', ['-i', 'pl_PL', '-f', 'UTF-8', join(aside, 'pl_PL.UTF-8')], {
      encoding: 'utf8',
    });
    if (made.error || made.status !== 0) throw new Error(`localedef pl_PL: ${made.error || made.stderr}`);
    if (!existsSync(join(folder, 'pl_PL.UTF-8'))) renameSync(join(aside, 'pl_PL.UTF-8'), join(folder, 'pl_PL.UTF-8'));
    rmSync(aside, { recursive: true, force: true });
  }
  return { LOCPATH: folder, LC_ALL: 'pl_PL.UTF-8', LANG: 'pl_PL.UTF-8' };
}

export async function launchWebKit() {
  onPath(['WebKitWebDriver'], "scripts/web-test.sh installs Debian's webkit2gtk-driver");
  const screen = await startDisplay();
  const browser = {
    display: screen.display,
    env: polishLocale(),
    contexts: [],
    async version() {
      const context = await browser.newContext();
      const page = await context.newPage();
      const version = `WebKitGTK ${page._backend.session.version}`;
      await context.close();
      return version;
    },
    async newContext(options = {}) {
      const context = new WebKitContext(browser, options);
      browser.contexts.push(context);
      return context;
    },
    async close() {
      for (const context of browser.contexts.splice(0)) await context.close();
      screen.stop();
    },
  };
  return browser;
}
