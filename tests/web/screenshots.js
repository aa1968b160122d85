// Screenshots of the page on a desktop (1280×800) and a phone (390×844),
// with the example typed into the window, a date of entry given and the
// window's button pressed (today's answer comes with it), and the leaving
// planner for the same officer. In the engine of WIEKOLA_BROWSER (browser.js):
// Chromium's are wiekola-web*.png, another engine's carry its name
// (wiekola-web-firefox.png, wiekola-web-webkit-phone.png, …).
//   node screenshots.js SITE_FOLDER OUT_FOLDER
import { engine, launch, serve } from './browser.js';

const [site, out] = process.argv.slice(2);
const server = await serve(site);
const browser = await launch();
// The page at rest: a smooth scroll the page started (to an answer) ended,
// which WebKit carries on past a script's own scroll.
async function still(page) {
  let last = null;
  for (let i = 0; i < 50; ++i) {
    const now = await page.evaluate(() => scrollY);
    if (now === last) return;
    last = now;
    await new Promise((resolve) => setTimeout(resolve, 150));
  }
}

const prefix = engine.name === 'chromium' ? 'wiekola-web' : `wiekola-web-${engine.name}`;
try {
  for (const [name, viewport, mobile] of [
    [`${prefix}.png`, { width: 1280, height: 800 }, false],
    [`${prefix}-phone.png`, { width: 390, height: 844 }, true],
  ]) {
    const context = await browser.newContext({
      viewport,
      isMobile: mobile,
      hasTouch: mobile,
      locale: 'pl-PL',
      deviceScaleFactor: mobile ? 2 : 1,
    });
    const page = await context.newPage();
    await page.goto(server.url);
    await page.waitForSelector('html[data-ready="true"]');
    await page.fill('#vcl-dochod_brutto', '4000');
    await page.fill('#vcl-lata_policja', '20');
    await page.fill('#przyjety', '2005-03-01');
    await page.click('#vcl-obliczenia');
    await still(page);
    await page.evaluate(() => window.scrollTo(0, 0));
    await page.screenshot({ path: `${out}/${name}` });
    const width = await page.evaluate(() => innerWidth);
    console.log(`${out}/${name}${width === viewport.width ? '' : ` (${width} px wide: the narrowest window there)`}`);
    // the leaving planner for the same officer
    await page.fill('#plan-horyzont', '24');
    await page.click('#plan-button');
    await page.waitForSelector('#plan-answer table');
    await still(page);
    // on a phone from the button: the answer under it
    await page.evaluate((id) => document.getElementById(id).scrollIntoView(), mobile ? 'plan-button' : 'plan-heading');
    const plan = name.replace('.png', '-plan.png');
    await page.screenshot({ path: `${out}/${plan}` });
    console.log(`${out}/${plan}`);
    if (mobile) {
      // and from the button on: the window's results, then today's answer
      const answer = name.replace('.png', '-answer.png');
      await page.evaluate(() => document.getElementById('vcl-obliczenia').scrollIntoView());
      await page.screenshot({ path: `${out}/${answer}` });
      console.log(`${out}/${answer}`);
    }
    await context.close();
  }
} finally {
  await browser.close();
  server.stop();
}
