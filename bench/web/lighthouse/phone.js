// The page on a phone as Lighthouse's mobile preset describes one, this time
// applied rather than simulated: Chromium's network slowed to its slow 4G and
// its CPU to a quarter, the screen of its phone. On each fresh page (its own
// profile: no cache, no service worker):
// - the window shown: from navigation to the first frame painted after the
//   page says it is ready (the window built, its controls enabled);
// - the first answer after the window's button: the window's fields and the
//   date of joining set, then one real click; the time from the click (its
//   event's time stamp, when the browser took the input) to the first frame
//   painted with both the window's boxes and today's estimate filled. The
//   first click pays what no later one does: the module's code run for the
//   first time.
import puppeteer from 'puppeteer-core';
import { screenEmulationMetrics, throttling } from 'lighthouse/core/config/constants.js';

const kFields = { dochod_brutto: '5123,45', lata_policja: '27', lata_at: '3', miesiace_at: '6' };
const kJoined = '1999-10-01';
const kPhone = screenEmulationMetrics.mobile;
const kSlow4G = throttling.mobileSlow4G;
export const kCpuSlowdown = kSlow4G.cpuSlowdownMultiplier;

async function once(browser, url) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.setViewport({
      width: kPhone.width,
      height: kPhone.height,
      deviceScaleFactor: kPhone.deviceScaleFactor,
      isMobile: true,
      hasTouch: true,
    });
    const cdp = await page.createCDPSession();
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', {
      offline: false,
      latency: kSlow4G.requestLatencyMs,
      downloadThroughput: (kSlow4G.downloadThroughputKbps * 1024) / 8,
      uploadThroughput: (kSlow4G.uploadThroughputKbps * 1024) / 8,
    });
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: kCpuSlowdown });
    // the page watches for its own readiness: the time is not the driver's poll for it
    await page.evaluateOnNewDocument(() => {
      window.windowShown = new Promise((resolve) => {
        const watch = new MutationObserver(() => {
          if (document.documentElement.dataset.ready !== 'true') return;
          watch.disconnect();
          requestAnimationFrame(() => setTimeout(() => resolve(performance.now()), 0));
        });
        watch.observe(document, { attributes: true, subtree: true, attributeFilter: ['data-ready'] });
      });
    });
    await page.goto(url, { waitUntil: 'domcontentloaded', timeout: 60000 });
    const shown = await page.evaluate(() => window.windowShown);
    // the offline cache filled and the page at rest, then the two seconds a
    // person takes at least to type the fields
    await page.waitForNetworkIdle({ idleTime: 500, timeout: 60000 });
    await new Promise((resolve) => setTimeout(resolve, 2000));
    // values set without their events: a change of the date alone would already answer
    await page.evaluate(
      (fields, joined) => {
        for (const [name, value] of Object.entries(fields)) document.getElementById(`vcl-${name}`).value = value;
        document.getElementById('przyjety').value = joined;
        const answered = () =>
          document.getElementById('vcl-wiekola_netto').value !== '' &&
          document.getElementById('today-headline').textContent !== '';
        window.firstAnswer = new Promise((resolve) => {
          const button = document.getElementById('vcl-obliczenia');
          button.addEventListener(
            'click',
            (event) => {
              window.clickSeen = true;
              const clicked = event.timeStamp;
              const painted = () =>
                requestAnimationFrame(() => {
                  if (!answered()) painted();
                  else setTimeout(() => resolve(performance.now() - clicked), 0);
                });
              painted();
            },
            { capture: true, once: true },
          );
        });
      },
      kFields,
      kJoined,
    );
    // a click that lands beside the button (the page still settling under it) is given again
    for (let tries = 0; ; ++tries) {
      await page.click('#vcl-obliczenia');
      const seen = await page.waitForFunction(() => window.clickSeen, { timeout: 3000 }).catch(() => null);
      if (seen) break;
      if (tries === 2) throw new Error('three clicks beside the button');
    }
    const answer = await page.evaluate(() =>
      Promise.race([window.firstAnswer, new Promise((resolve) => setTimeout(() => resolve(null), 20000))]),
    );
    if (answer === null) {
      const said = await page.evaluate(() => document.querySelector('dialog[open]')?.textContent);
      throw new Error(`no answer 20 s after the button${said ? `; the window said: ${said}` : ''}`);
    }
    return { shown, answer };
  } finally {
    await context.close();
  }
}

// `repeats` fresh pages through the Chromium listening on `port`: the
// window shown and the first answer of each, in milliseconds.
export async function onAPhone(port, url, repeats) {
  const browser = await puppeteer.connect({ browserURL: `http://127.0.0.1:${port}`, defaultViewport: null });
  try {
    const shown = [];
    const answers = [];
    for (let i = 0; i < repeats; ++i) {
      const run = await once(browser, url);
      shown.push(run.shown);
      answers.push(run.answer);
    }
    return { shown, answers };
  } finally {
    await browser.disconnect();
  }
}
