// The first answer after the button, as a slow phone gives it: the page
// loaded afresh in Chromium with its CPU four times slower (the throttling
// Lighthouse's mobile preset simulates), the window's fields and the date of
// joining set, then one real click of the window's button; the time from the
// click (its event's time stamp, when the browser took the input) to the
// first frame painted with both the window's boxes and today's estimate
// filled. The first click pays what no later one does: the module's code run
// for the first time.
import puppeteer from 'puppeteer-core';

const kFields = { dochod_brutto: '5123,45', lata_policja: '27', lata_at: '3', miesiace_at: '6' };
const kJoined = '1999-10-01';
// the phone Lighthouse's mobile preset lays the page out for
const kPhone = { width: 412, height: 823, deviceScaleFactor: 1.75, isMobile: true, hasTouch: true };

// One fresh page (its own profile: no cache, no service worker), one click; milliseconds.
async function once(browser, url, cpuSlowdown) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.setViewport(kPhone);
    const cdp = await page.createCDPSession();
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: cpuSlowdown });
    await page.goto(url);
    await page.waitForSelector('html[data-ready="true"] #vcl-obliczenia', { visible: true });
    // the offline cache filled and the page at rest, then the two seconds a
    // person takes at least to type the fields
    await page.waitForNetworkIdle({ idleTime: 500 });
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
    const ms = await page.evaluate(() =>
      Promise.race([window.firstAnswer, new Promise((resolve) => setTimeout(() => resolve(null), 20000))]),
    );
    if (ms === null) {
      const said = await page.evaluate(() => document.querySelector('dialog[open]')?.textContent);
      throw new Error(`no answer 20 s after the button${said ? `; the window said: ${said}` : ''}`);
    }
    return ms;
  } finally {
    await context.close();
  }
}

// `repeats` first answers through the Chromium listening on `port`.
export async function firstAnswers(port, url, { repeats, cpuSlowdown }) {
  const browser = await puppeteer.connect({ browserURL: `http://127.0.0.1:${port}`, defaultViewport: null });
  try {
    const times = [];
    for (let i = 0; i < repeats; ++i) times.push(await once(browser, url, cpuSlowdown));
    return times;
  } finally {
    await browser.disconnect();
  }
}
