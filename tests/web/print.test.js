// The printout (and a PDF saved from the browser) is one A4 page for the
// officer: the inputs, the window's results, today's answer under its year,
// the plan's recommendation and assumptions when one was computed, the day,
// the version, and that it is an estimate, not a decision.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { start, openPage, fill, engine, kDesktop } from './harness.js';
import { scratch } from './browser.js';

let env;
before(async () => {
  env = await start();
});
after(() => env.stop());

// The pages of a PDF, and its text (poppler's pdfinfo and pdftotext).
function poppler(tool, path) {
  const run = spawnSync(tool, [path, ...(tool === 'pdftotext' ? ['-'] : [])], { encoding: 'utf8' });
  if (run.error) throw run.error;
  if (run.status !== 0) throw new Error(`${tool} ${path}: ${run.stderr}`);
  return run.stdout;
}
const pageCount = (path) => Number(/^Pages:\s+(\d+)$/m.exec(poppler('pdfinfo', path))[1]);
const oneLine = (text) => text.replace(/\s+/g, ' ');

// The page as printed, its text as a printout shows it. Chromium emulates
// the print media on the screen; Firefox and WebKit cannot through their
// automation: there the style sheet's print rules are made rules for every
// medium (and the screen's for none), which lays the page out as printed.
async function printedText(page, t) {
  if (engine.can.printMedia) {
    await page.emulateMedia({ media: 'print' });
  } else {
    t.diagnostic(`${engine.label}: no emulated print media: the style sheet's print rules applied to the screen`);
    await page.evaluate(() => {
      const walk = (rules) => {
        for (const rule of rules) {
          if (rule instanceof CSSMediaRule) {
            const media = rule.media.mediaText;
            if (media === 'print') rule.media.mediaText = 'all';
            else if (media === 'screen') rule.media.mediaText = 'not all';
          }
          if (rule.cssRules) walk(rule.cssRules);
        }
      };
      for (const sheet of document.styleSheets) walk(sheet.cssRules);
    });
  }
  return page.evaluate(() => document.body.innerText);
}

const kOfficer = { dochod_brutto: '9000', lata_policja: '28', miesiace_policja: '3', lata_szkola: '5' };

for (const { name, date, plan } of [
  { name: 'nothing computed yet', date: '', plan: null },
  { name: "today's answer", date: '1998-09-01', plan: null },
  // the longest plans the planner makes: their texts are the longest on the page
  { name: 'the longest plan', date: '1998-09-01', plan: { horyzont: '240', porownanie: '300', zasadnicze: '5000' } },
  {
    name: 'the longest plan for a life, with earnings after leaving',
    date: '1998-09-01',
    plan: {
      urodzony: '1975-05-20',
      plec: 'M',
      zarobki: '8000',
      horyzont: '240',
      zasadnicze: '5000',
      urlop: '10',
      kontrakt: '3',
    },
  },
]) {
  test(`printed with ${name}: one A4 page with the inputs, the answers, the day and the version`, async (t) => {
    const context = await env.browser.newContext(kDesktop);
    t.after(() => context.close());
    const page = await openPage(context, env.server.url);
    await fill(page, kOfficer);
    if (date) {
      await page.fill('#przyjety', date);
      await page.click('#vcl-obliczenia');
      await page.waitForSelector('#today-summary dl');
    }
    if (plan) {
      for (const [setting, value] of Object.entries(plan)) {
        if (setting === 'plec') await page.selectOption(`#plan-${setting}`, value);
        else if (setting === 'kontrakt') {
          // a setting in the fold of further assumptions
          await page.click('.plan-more summary');
          await page.fill(`#plan-${setting}`, value);
        } else await page.fill(`#plan-${setting}`, value);
      }
      await page.click('#plan-button');
      await page.waitForSelector('#plan-answer table');
    }
    const onScreen = await page.evaluate(() => ({
      heading: document.getElementById('today-heading').textContent,
      headline: document.getElementById('today-headline').textContent,
      planHeadline: document.getElementById('plan-headline').textContent,
      earliest: [...document.querySelectorAll('#plan-answer p')].find((p) => p.textContent.startsWith('Najwcześniej'))
        ?.textContent,
      version: document.querySelector('meta[name="wiekola-version"]').content,
      build: document.querySelector('meta[name="wiekola-build"]').content,
    }));
    if (engine.can.pdf) {
      // printed by the browser, as "save as PDF" does it
      const pdf = await page.pdf({ format: 'A4', printBackground: true });
      const path = join(scratch(), 'wiekola.pdf');
      writeFileSync(path, pdf);
      t.diagnostic(`the printout: ${path}`);
      assert.equal(pageCount(path), 1, 'one A4 page');
      const text = oneLine(poppler('pdftotext', path));
      assert.match(text, /szacunek, nie decyzja/, 'the PDF says it');
      assert.ok(text.includes(oneLine(onScreen.heading)), "the PDF has today's heading");
    } else {
      t.diagnostic(`${engine.label}: no print to PDF through WebDriver classic: one A4 page is not checked here`);
    }
    const printed = await printedText(page, t);

    assert.match(printed, /szacunek, nie decyzja/);
    assert.match(onScreen.version, /^\d+\.\d+\.\d+$/);
    assert.ok(printed.includes(`Wiekola ${onScreen.version} (wydanie strony ${onScreen.build})`), 'the version');
    const today = new Date().toLocaleDateString('pl-PL', { day: 'numeric', month: 'long', year: 'numeric' });
    assert.ok(printed.includes(`Wydrukowano ${today} r.`), 'the day');
    // each field under its caption, a period's years and months on one line
    const inputs = await page.evaluate(() =>
      Object.fromEntries(
        [...document.querySelectorAll('#print-summary dt')].map((dt) => [
          dt.textContent,
          dt.nextElementSibling.textContent,
        ]),
      ),
    );
    assert.equal(inputs['Dochód brutto na dzień dzisiejszy'], '9000');
    assert.equal(inputs['OGÓŁEM W SŁUŻBIE'], '28 lat 3 miesięcy');
    assert.equal(inputs['Szkoła / studia oraz nieskładkowe lata pracy'], '5 lat 0 miesięcy');
    assert.ok(printed.includes('28 lat 3 miesięcy'));
    // the page around the answers is not printed
    for (const screenOnly of ['Wielu funkcjonariuszy', 'Pokaż szacunek na dziś', 'Liczby zapisuj'])
      assert.ok(!printed.includes(screenOnly), screenOnly);
    assert.ok(printed.includes(onScreen.heading), "today's heading with its year");
    assert.match(onScreen.heading, /przepisów \d{4} r\./);
    if (date) {
      assert.ok(printed.includes('1.09.1998'), 'the date of entry');
      assert.ok(printed.includes('Obliczenie według zasad z 2008 r.: Podstawa'), "the window's results");
      assert.ok(onScreen.headline && printed.includes(onScreen.headline), "today's answer");
    } else {
      assert.ok(printed.includes('Nie policzono'));
    }
    if (plan) {
      assert.ok(printed.includes(onScreen.earliest), "the plan's earliest month");
      assert.ok(onScreen.planHeadline && printed.includes(onScreen.planHeadline), "the plan's recommendation");
      assert.ok(printed.includes('Założenia:') && printed.includes('Uposażenie zasadnicze'), 'its assumptions');
    } else {
      assert.ok(!printed.includes('Kiedy odejść?'), 'no plan when none was computed');
    }
    if (plan && plan.urodzony) {
      // the planner's settings as typed, the lifetime's assumptions
      assert.equal(inputs['Data urodzenia'], '20.05.1975');
      assert.equal(inputs['Płeć (do tablicy trwania życia)'], 'mężczyzna');
      assert.equal(inputs['Zarobki po odejściu (zł brutto miesięcznie)'], '8000');
      assert.ok(printed.includes('Szansa dożycia każdego miesiąca') && printed.includes('Zarobki po odejściu: 8'));
    }
  });
}
