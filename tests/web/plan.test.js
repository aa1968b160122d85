// "Kiedy odejść?" on the page: the planner's text, headline and chart are the
// native tool's for the three officers worked by hand (docs/kiedy-odejsc.md),
// settings typed as on the command line; officer T1's date of birth, sex and
// earnings after leaving reach the planner and its recommendation and months
// are shown as the tool's JSON gives them; a wrong setting or date of birth
// is said in the page's words; a changed input takes the answer away.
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

// The tool's options for an officer's plan: the same settings the page is given.
const planOptions = (officer) => [
  '--przepisy',
  '2026',
  '--przyjety',
  officer.date,
  '--kiedy',
  ...Object.values(officer.settings).flat(),
];

// A setting typed, or chosen where the page offers a choice (the sex).
async function setOnPage(where, name, value) {
  const field = `#plan-${name}`;
  if ((await where.evaluate((selector) => document.querySelector(selector).tagName, field)) === 'SELECT')
    await where.selectOption(field, value);
  else await where.fill(field, value);
}

async function planOnPage({ fields, date, settings }) {
  await page.reload();
  await ready(page);
  await fill(page, fields);
  if (date) await page.fill('#przyjety', date);
  for (const [name, [, value]] of Object.entries(settings)) await setOnPage(page, name, value);
  await page.click('#plan-button');
  return page.evaluate(() => ({
    headline: document.getElementById('plan-headline').textContent,
    report: document.getElementById('plan-report').textContent,
    errors: [...document.querySelectorAll('#plan-summary p.error')].map((p) => p.textContent),
    stale: document.querySelector('#plan-summary p.stale')?.textContent ?? null,
    mark: document.querySelector('#plan-chart svg text[fill="#cc0000"]')?.textContent ?? null,
    points: document.querySelectorAll('#plan-chart svg circle').length,
    tableRows: document.querySelectorAll('#plan-answer table tr').length,
    // the recommendation: each card's heading, sentences and reasons
    cards: [...document.querySelectorAll('#plan-choice .choice')].map((card) => ({
      title: card.querySelector('h3').textContent,
      lines: [...card.querySelectorAll(':scope > p:not(.why)')].map((p) => p.textContent),
      reasons: [...card.querySelectorAll('li')].map((li) => li.textContent),
    })),
    years: document.querySelector('#plan-choice > p.years')?.textContent ?? null,
    art117: document.querySelector('#plan-choice > p.art-117')?.textContent ?? null,
    caveat: document.querySelector('#plan-choice > p.caveat')?.textContent ?? null,
    // the months: each figure under its column's name
    months: [...document.querySelectorAll('#plan-answer table tr:not(.columns)')].map((tr) =>
      Object.fromEntries([...tr.cells].map((cell) => [cell.dataset.column ?? 'Odejście', cell.textContent])),
    ),
  }));
}

test("each worked officer's plan is the tool's: text, headline and chart", async () => {
  for (const officer of kOfficers) {
    const options = planOptions(officer);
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

// Officer T1 (24 years 10 months today, 9 000 zł, basic pay 5 400 zł, 10
// days' leave), a man born 1981-06-15: with 8 000 zł gross a month after
// leaving, and with none; the longer horizon reaches art. 117's 30 years.
const kT1 = {
  fields: { dochod_brutto: '9000', lata_policja: '24', miesiace_policja: '10' },
  date: '2002-03-01',
  settings: {
    urodzony: ['--urodzony', '1981-06-15'],
    plec: ['--plec', 'M'],
    zasadnicze: ['--zasadnicze', '5400'],
    urlop: ['--urlop', '10'],
  },
};
const kT1Cases = [
  { name: 'with 8 000 zł after leaving', settings: { zarobki: ['--zarobki', '8000'] } },
  { name: 'with no earnings after leaving', settings: {} },
  {
    name: 'with 8 000 zł after leaving over 120 months',
    settings: { zarobki: ['--zarobki', '8000'], horyzont: ['--horyzont', '120'] },
  },
];

// A figure of the table as the JSON writes it: its sign as a hyphen, no plus.
const asJson = (text) => text.replace('\u2212', '-').replace(/^\+/, '');
const dayOf = (iso) => iso.split('-').reverse().join('.');

for (const { name, settings } of kT1Cases)
  test(`officer T1 ${name}: the date of birth, sex and earnings reach the planner; its answer is the tool's`, async () => {
    const officer = { ...kT1, settings: { ...kT1.settings, ...settings } };
    const options = planOptions(officer);
    const text = native([...options, ...allWords(officer.fields)]);
    const json = native([...options, '--json', ...allWords(officer.fields)]);
    assert.equal(json.status, 0, json.err);
    const plan = JSON.parse(json.out).kiedy_odejsc;
    const shown = await planOnPage(officer);
    assert.deepEqual(shown.errors, []);
    assert.equal(shown.report, text.out);
    assert.equal(shown.headline, plan.naglowek);
    assert.equal(plan.na_cale_zycie, true, 'weighted by the life table to its end');
    if (settings.zarobki) {
      // with earnings: the recommended month and why, beside the answer without them
      assert.deepEqual(shown.cards, [
        {
          title: `Z zarobkami po odejściu (${plan.zarobki_po_odejsciu} zł brutto miesięcznie): najkorzystniej ${dayOf(plan.rekomendacja)}`,
          lines: [],
          reasons: plan.dlaczego,
        },
        {
          title: 'Bez zarobków po odejściu',
          lines: [plan.naglowek_bez_zarobkow, plan.najlepszy_w_roku_tekst],
          reasons: [],
        },
      ]);
      assert.equal(shown.years, null);
    } else {
      // without: what a further month pays and the best month of each year, no month recommended
      assert.equal(plan.rekomendacja, null);
      assert.deepEqual(shown.cards, []);
      assert.equal(shown.years, plan.najlepszy_w_roku_tekst);
      assert.ok(plan.najlepszy_w_roku.length > 1, JSON.stringify(plan.najlepszy_w_roku));
    }
    assert.equal(shown.art117, plan.art_117);
    assert.equal(shown.caveat, plan.uwaga, 'an estimate under the stated assumptions, not advice');
    // each month: the pension gross and net, a further month, the pension gained, the break-even, the value
    assert.equal(shown.months.length, plan.miesiace.length);
    shown.months.forEach((month, i) => {
      const data = plan.miesiace[i];
      const where = `${name}: ${data.odejscie}`;
      assert.equal(month['Odejście'], dayOf(data.odejscie), where);
      assert.equal(month['Brutto'], data.emerytura_brutto, where);
      assert.equal(month['Na rękę'], data.emerytura_netto, where);
      assert.equal(asJson(month['Miesiąc dłużej']), data.miesiac_dluzej, where);
      assert.equal(asJson(month['Emerytura +']), data.emerytura_wzrost_netto, where);
      assert.equal(month['Zwrot'], data.zwrot ? data.zwrot.tekst : '', where);
      assert.equal(asJson(month['Wartość (zł z dziś)']), data.wartosc, where);
      assert.equal(month['Bez zarobków'], data.wartosc_bez_zarobkow, where);
    });
  });

// A date of birth typed in part leaves the field empty to the page: said, not
// taken for none; one the life table cannot serve is said as the module says it.
test('a bad date of birth is said in words', async () => {
  const partly = { ...kT1, settings: {} };
  await planOnPage(partly);
  await page.focus('#plan-urodzony');
  await page.keyboard.type('15');
  assert.equal(await page.inputValue('#plan-urodzony'), '', 'the field gives no value');
  await page.click('#plan-button');
  assert.deepEqual(await page.$$eval('#plan-summary p.error', (all) => all.map((p) => p.textContent)), [
    'Data urodzenia jest niepełna albo takiego dnia nie ma w kalendarzu: wpisz dzień, miesiąc i rok albo usuń ją całą.',
  ]);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'plan-urodzony');
  assert.equal(await page.textContent('#plan-report'), '');

  const nextYear = `${new Date().getFullYear() + 1}-01-01`;
  for (const birth of [nextYear, '2002-01-01', '1900-01-01']) {
    const officer = { ...kT1, settings: { urodzony: ['--urodzony', birth] } };
    const tool = native([...planOptions(officer), ...allWords(officer.fields)]);
    assert.notEqual(tool.status, 0, birth);
    const said = await planOnPage(officer);
    assert.equal(said.errors.length, 1, birth);
    assert.match(said.errors[0], /data urodzenia/i, birth);
    assert.ok(tool.err.includes(said.errors[0]), `${birth}: the tool says ${tool.err}`);
    assert.equal(said.report, '', birth);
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
    page.$$eval('input[data-setting]', (all) =>
      Object.fromEntries(all.map((input) => [input.dataset.setting, input.placeholder])),
    );
  assert.deepEqual(await placeholders(), {
    urodzony: '',
    zarobki: '0',
    horyzont: '60',
    porownanie: '120',
    urlop: '0',
    zasadnicze: 'nie podane',
    podwyzka_roczna: '3,00',
    waloryzacja: '105,30',
    praca_do_wieku: '65',
    kontrakt: '0',
    inflacja: '2,50',
    stopa_dyskontowa: '0,00',
  });
  assert.equal(await page.inputValue('#plan-plec'), '', 'the sex not given unless chosen');
  await page.selectOption('#language', 'en-GB');
  assert.equal((await placeholders()).waloryzacja, '105.30');
});

// On a phone and a tablet the planner's months fit their box: every figure
// on the screen under its column's name, no text or name under 12 px, the
// fields at 16 px (no zoom on a tap), the recommendations within the
// screen, the chart's labels at least 12 px (the chart scrolls sideways in
// its region instead). Officer T1 with earnings after leaving: the widest
// table the planner makes.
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
    const officer = { ...kT1, settings: { ...kT1.settings, zarobki: ['--zarobki', '8000'] } };
    await fill(narrow, officer.fields);
    await narrow.fill('#przyjety', officer.date);
    for (const [name, [, value]] of Object.entries(officer.settings)) await setOnPage(narrow, name, value);
    await narrow.tap('#plan-button');
    await narrow.waitForSelector('#plan-answer table');
    const text = native([...planOptions(officer), ...allWords(officer.fields)]);
    const header = text.out
      .split('\n')
      .find((line) => line.trim().startsWith('Odejście'))
      .trim()
      .split(/\s{2,}/);
    const shown = await narrow.evaluate(() => {
      const table = document.querySelector('#plan-answer table');
      const columns = [...table.rows[0].cells].map((cell) => cell.textContent);
      // a cell without a figure (no break-even, nothing changes) is not shown
      const cells = [...table.rows].slice(1).flatMap((row) => [...row.cells].filter((cell) => cell.textContent));
      const outsideOf = (elements) =>
        elements
          .filter((element) => {
            const box = element.getBoundingClientRect();
            return box.width === 0 || box.left < 0 || box.right > innerWidth + 0.5;
          })
          .map((element) => element.textContent);
      const size = (element, part) => parseFloat(getComputedStyle(element, part).fontSize);
      const small = cells.filter((cell) => size(cell) < 12).map((cell) => cell.textContent);
      // each figure's column named beside it where the months are cards (the header row unseen;
      // Firefox gives the computed content as written, attr(data-column): the attribute is its text)
      const namedBeside = (cell) => {
        const content = getComputedStyle(cell, '::before').content;
        const text = content === 'attr(data-column)' ? JSON.stringify(cell.dataset.column) : content;
        return text === `"${columns[cell.cellIndex]}"`;
      };
      const cards = getComputedStyle(table).display === 'block';
      const named = cells.filter((cell) => cell.tagName === 'TD');
      const unnamed = cards ? named.filter((cell) => !namedBeside(cell)).map((cell) => cell.textContent) : [];
      const smallNames = cards
        ? named.filter((cell) => size(cell, '::before') < 12).map((cell) => cell.dataset.column)
        : [];
      const fields = [...document.querySelectorAll('[data-setting]')];
      const svg = document.querySelector('#plan-chart svg');
      const scale = svg.getBoundingClientRect().width / svg.viewBox.baseVal.width;
      const labels = [...svg.querySelectorAll('text')].map((text) => size(text) * scale);
      return {
        months: table.rows.length - 1,
        columns,
        cards,
        outside: outsideOf(cells),
        small,
        unnamed,
        smallNames: [...new Set(smallNames)],
        smallFields: fields.filter((field) => size(field) < 16).map((field) => field.id),
        choicesOutside: outsideOf([...document.querySelectorAll('#plan-choice .choice')]),
        smallestLabel: Math.min(...labels),
      };
    });
    assert.ok(shown.months > 1, JSON.stringify(shown));
    assert.deepEqual(shown.columns, header);
    if (width <= 390) assert.equal(shown.cards, true, 'a phone shows each month as a card');
    assert.deepEqual(shown.outside, [], 'figures outside the screen');
    assert.deepEqual(shown.small, [], 'figures under 12 px');
    assert.deepEqual(shown.unnamed, [], "figures without their column's name");
    assert.deepEqual(shown.smallNames, [], "columns' names under 12 px");
    assert.deepEqual(shown.smallFields, [], 'fields under 16 px');
    assert.deepEqual(shown.choicesOutside, [], 'recommendations outside the screen');
    assert.ok(shown.smallestLabel >= 12, `the chart's smallest label ${shown.smallestLabel} px`);
  });
