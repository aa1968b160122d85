// "Kiedy odejść?" on the page: the planner's text, headline and chart are the
// native tool's for the three officers worked by hand (docs/kiedy-odejsc.md),
// settings typed as on the command line; a wrong setting is said in the
// page's words; a changed input takes the answer away.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { start, openPage, ready, fill, native, allWords, narrowestNote, kDesktop } from './harness.js';

let env;
let page;
before(async () => {
  env = await start();
  const context = await env.browser.newContext(kDesktop);
  page = await openPage(context, env.server.url);
});
after(() => env.stop());

// The three officers: the window's fields, the date, the planner's settings
// (the page's field → the tool's option).
const kOfficers = [
  {
    fields: { dochod_brutto: '9000', lata_policja: '28', miesiace_policja: '3' },
    date: '1998-09-01',
    settings: { zasadnicze: ['--zasadnicze', '5000'], urlop: ['--urlop', '10'], horyzont: ['--horyzont', '24'] },
  },
  {
    fields: { dochod_brutto: '7000', lata_policja: '24', miesiace_policja: '10' },
    date: '2002-01-02',
    settings: { podwyzka_roczna: ['--podwyzka-roczna', '2,5'], waloryzacja: ['--waloryzacja', '104'] },
  },
  {
    fields: { dochod_brutto: '6500', lata_policja: '13', miesiace_policja: '9' },
    date: '2013-03-01',
    settings: { horyzont: ['--horyzont', '240'], porownanie: ['--porownanie', '300'] },
  },
];

async function planOnPage({ fields, date, settings }) {
  await page.reload();
  await ready(page);
  await fill(page, fields);
  if (date) await page.fill('#przyjety', date);
  for (const [name, [, value]] of Object.entries(settings)) await page.fill(`#plan-${name}`, value);
  await page.click('#plan-button');
  return page.evaluate(() => ({
    headline: document.getElementById('plan-headline').textContent,
    report: document.getElementById('plan-report').textContent,
    errors: [...document.querySelectorAll('#plan-summary p.error')].map((p) => p.textContent),
    stale: document.querySelector('#plan-summary p.stale')?.textContent ?? null,
    mark: document.querySelector('#plan-chart svg text[fill="#cc0000"]')?.textContent ?? null,
    points: document.querySelectorAll('#plan-chart svg circle').length,
    tableRows: document.querySelectorAll('#plan-answer table tr').length,
  }));
}

test("each worked officer's plan is the tool's: text, headline and chart", async () => {
  for (const officer of kOfficers) {
    const options = [
      '--przepisy',
      '2026',
      '--przyjety',
      officer.date,
      '--kiedy',
      ...Object.values(officer.settings).flat(),
    ];
    const text = native([...options, ...allWords(officer.fields)]);
    const chart = native([...options, '--wykres', '-', ...allWords(officer.fields)]);
    assert.equal(text.status, 0, text.err);
    const shown = await planOnPage(officer);
    const where = JSON.stringify(officer);
    assert.equal(shown.report, text.out, where);
    assert.deepEqual(shown.errors, [], where);
    assert.ok(text.out.includes(`\n${shown.headline}\n`), `the headline is a line of the text: ${where}`);
    const svg = chart.out.slice(text.out.length);
    assert.ok(svg.startsWith('<?xml'), where);
    assert.equal(shown.mark, /fill="#cc0000">([^<]*)</.exec(svg)[1], where);
    assert.equal(shown.points, (svg.match(/<circle/g) || []).length, where);
    assert.ok(shown.tableRows > 1, where);
  }
});

test('a wrong setting is said in the page words, the date is asked for, a change takes the answer away', async () => {
  const [officer] = kOfficers;
  const wrong = await planOnPage({ ...officer, settings: { horyzont: [null, '0'] } });
  assert.deepEqual(wrong.errors, ['Horyzont "0": liczba całkowita od 1 do 240 miesięcy']);
  assert.equal(wrong.report, '');

  const undated = await planOnPage({ ...officer, date: '' });
  assert.deepEqual(undated.errors, ['Podaj datę pierwszego przyjęcia do służby.']);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'przyjety');

  await planOnPage(officer);
  for (const change of [() => page.fill('#plan-urlop', '3'), () => fill(page, { dochod_brutto: '9100' })]) {
    await change();
    const after = await page.evaluate(() => ({
      report: document.getElementById('plan-report').textContent,
      stale: document.querySelector('#plan-summary p.stale')?.textContent ?? null,
    }));
    assert.equal(after.report, '');
    assert.ok(after.stale && after.stale.includes('policz plan na nowo'), after.stale);
    await page.click('#plan-button');
  }
});

test('the settings show their defaults in the chosen language', async () => {
  await page.reload();
  await ready(page, 'pl-PL');
  const placeholders = () =>
    page.$$eval('[data-setting]', (all) =>
      Object.fromEntries(all.map((input) => [input.dataset.setting, input.placeholder])),
    );
  assert.deepEqual(await placeholders(), {
    horyzont: '60',
    porownanie: '120',
    urlop: '0',
    zasadnicze: 'nie podane',
    podwyzka_roczna: '3,00',
    waloryzacja: '105,30',
  });
  await page.selectOption('#language', 'en-GB');
  assert.equal((await placeholders()).waloryzacja, '105.30');
});

// On a phone and a tablet the planner's months fit their box: every figure
// on the screen under its column's name, no text under 12 px, the chart's
// labels at least 12 px (the chart scrolls sideways in its region instead).
for (const width of [360, 390, 768, 1024])
  test(`${width} px wide: the planner's months and chart are readable`, async (t) => {
    const context = await env.browser.newContext({
      viewport: { width, height: 800 },
      isMobile: true,
      hasTouch: true,
      locale: 'pl-PL',
    });
    t.after(() => context.close());
    const narrow = await openPage(context, env.server.url);
    narrowestNote(t, width, await narrow.evaluate(() => innerWidth));
    const [officer] = kOfficers;
    await fill(narrow, officer.fields);
    await narrow.fill('#przyjety', officer.date);
    await narrow.tap('#plan-button');
    await narrow.waitForSelector('#plan-answer table');
    const shown = await narrow.evaluate(() => {
      const table = document.querySelector('#plan-answer table');
      const columns = [...table.rows[0].cells].map((cell) => cell.textContent);
      const cells = [...table.rows].slice(1).flatMap((row) => [...row.cells]);
      const outside = cells
        .filter((cell) => {
          const box = cell.getBoundingClientRect();
          return box.width === 0 || box.left < 0 || box.right > innerWidth + 0.5;
        })
        .map((cell) => cell.textContent);
      const small = cells
        .filter((cell) => parseFloat(getComputedStyle(cell).fontSize) < 12)
        .map((cell) => cell.textContent);
      // each figure's column named beside it where the header row is not on the screen (Firefox
      // gives the computed content as written, attr(data-column): the attribute is its text)
      const named = (cell) => {
        const content = getComputedStyle(cell, '::before').content;
        const text = content === 'attr(data-column)' ? JSON.stringify(cell.dataset.column) : content;
        return text === `"${columns[cell.cellIndex]}"`;
      };
      const unnamed = table.rows[0].getBoundingClientRect().height
        ? []
        : cells
            .filter((cell) => cell.tagName === 'TD')
            .filter((cell) => !named(cell))
            .map((cell) => cell.textContent);
      const svg = document.querySelector('#plan-chart svg');
      const scale = svg.getBoundingClientRect().width / svg.viewBox.baseVal.width;
      const labels = [...svg.querySelectorAll('text')].map(
        (text) => parseFloat(getComputedStyle(text).fontSize) * scale,
      );
      return {
        months: table.rows.length - 1,
        columns: columns.length,
        outside,
        small,
        unnamed,
        smallestLabel: Math.min(...labels),
      };
    });
    assert.ok(shown.months > 1 && shown.columns === 11, JSON.stringify(shown));
    assert.deepEqual(shown.outside, [], 'figures outside the screen');
    assert.deepEqual(shown.small, [], 'figures under 12 px');
    assert.deepEqual(shown.unnamed, [], "figures without their column's name");
    assert.ok(shown.smallestLabel >= 12, `the chart's smallest label ${shown.smallestLabel} px`);
  });
