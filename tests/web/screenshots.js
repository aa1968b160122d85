// Screenshots of the page on a desktop (1280×800) and a phone (390×844),
// with the example typed into the window, a date of entry given and the
// window's button pressed (today's answer comes with it), and the leaving
// planner's answer for an officer with 24 years 10 months of service (entered
// 1 March 2002, 9 000 zł, basic pay 5 400 zł, 10 days' leave), a man born
// 15 June 1981, with 8 000 zł gross a month after leaving.
// In the engine of WIEKOLA_BROWSER (browser.js): Chromium's are wiekola-web*.png,
// another engine's carry its name (wiekola-web-firefox.png, wiekola-web-webkit-phone.png, …).
//   node screenshots.js SITE_FOLDER OUT_FOLDER [PHONE_WIDTH]
import { engine, launch, serve } from './browser.js';

const [site, out, phoneWidth] = process.argv.slice(2);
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
    [`${prefix}-phone.png`, { width: Number(phoneWidth || 390), height: 844 }, true],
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
    if (mobile) {
      // and from the button on: the window's results, then today's answer
      const answer = name.replace('.png', '-answer.png');
      await page.evaluate(() => document.getElementById('vcl-obliczenia').scrollIntoView());
      await page.screenshot({ path: `${out}/${answer}` });
      console.log(`${out}/${answer}`);
    }
    // the leaving planner's answer: its headline, the recommendations side by side, the chart
    await page.fill('#vcl-dochod_brutto', '9000');
    await page.fill('#vcl-lata_policja', '24');
    await page.fill('#vcl-miesiace_policja', '10');
    await page.fill('#przyjety', '2002-03-01');
    await page.fill('#plan-urodzony', '1981-06-15');
    await page.selectOption('#plan-plec', 'M');
    await page.fill('#plan-zarobki', '8000');
    await page.fill('#plan-zasadnicze', '5400');
    await page.fill('#plan-urlop', '10');
    await page.click('#plan-button');
    await page.waitForSelector('#plan-answer table');
    await still(page);
    await page.evaluate(() => document.getElementById('plan-headline').scrollIntoView());
    const plan = name.replace('.png', '-plan.png');
    await page.screenshot({ path: `${out}/${plan}` });
    console.log(`${out}/${plan}`);
    // and its months: a table on a desktop, cards on a phone
    await page.evaluate(() => document.querySelector('#plan-answer .table-wrap').scrollIntoView());
    await still(page);
    const months = name.replace('.png', '-plan-months.png');
    await page.screenshot({ path: `${out}/${months}` });
    console.log(`${out}/${months}`);
    await context.close();
  }
} finally {
  await browser.close();
  server.stop();
}
