// A CSV file answered on the page is, byte for byte, what the native tool's
// `--batch --format csv` writes for it under the same separators.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { start, openPage, native, saveFrom, engine, kDesktop, kEntries, kLocaleOf, kSaveNote } from './harness.js';

// Polish letters, a quoted separator, an officer under 15 years, errors of
// every kind, a point where the Polish settings want a comma (and the other
// way round), a quote left open at the end.
const kOfficers = `nazwisko;przyjety;dochod_brutto;podwyzka_brutto;procenty_zdrowie;lata_policja;miesiace_policja;lata_at;lata_cywil;lata_szkola
Kowalski;2005-03-01;4000;0;0;20;0;0;0;0
Wiśniewska;1997-09-01;6000;0;0;28;0;0;2;5
Nowak;2014-03-01;5000,50;300;10;25;6;3;0;0
Zieliński;1990-03-01;15000;0;0;35;0;0;0;0
"Lewandowski; Jan";2000-06-01;4800;0;0;15;0;0;0;0
Młody;2020-01-01;3500;0;0;6;11;0;0;0
Błąd;2001-01-01;abc;0;0;20;0;0;0;0
Wielki;2001-01-01;1e40;0;0;20;0;0;0;0
Kropka;2001-01-01;4000.5;0;0;20;0;0;0;0
Cudzysłów;2001-01-01;"4000;0;0;20;0;0;0;0
`;

// Over the worker's 1 MiB block, a two-byte letter cut by the block's end.
function largeFile() {
  const kBlock = 1 << 20;
  for (let pad = 0; ; ++pad) {
    const rows = ['nazwisko;dochod_brutto;lata_policja;miesiace_policja'];
    for (let i = 0, size = 0; size < kBlock * 1.3; ++i) {
      const name = `${i === 0 ? 'x'.repeat(pad) : ''}Wiśniewska-Żółć ${i}`;
      rows.push(`${name};${3000 + (i % 5000)},${i % 100};${15 + (i % 20)};${i % 12}`);
      size += rows[rows.length - 1].length + 1;
    }
    const bytes = Buffer.from(`${rows.join('\n')}\n`);
    if ((bytes[kBlock] & 0xc0) === 0x80) return bytes;
  }
}

let env;
let page;
before(async () => {
  env = await start();
  const context = await env.browser.newContext({ ...kDesktop, acceptDownloads: true });
  page = await openPage(context, env.server.url);
});
after(() => env.stop());

// A file answered on the page: its status, what the page says, and the file
// offered to save (none after a failure).
async function answerOnPage(name, bytes, { language, today, plan = false, encoding = 'auto', on = page }) {
  const page = on;
  await page.selectOption('#language', language);
  await page.selectOption('#batch-encoding', encoding);
  // forget the status of the file answered before: the wait is for this one
  await page.evaluate(() => delete document.getElementById('batch-status').dataset.status);
  // the plan's box is open only beside today's estimate
  if (!plan) await page.setChecked('#batch-plan', false);
  await page.setChecked('#batch-today', today);
  if (plan) await page.setChecked('#batch-plan', true);
  await page.setInputFiles('#batch-file', { name, mimeType: 'text/csv', buffer: bytes });
  await page.waitForSelector('#batch-status[data-status]', { timeout: 60000 });
  const shown = {
    status: Number(await page.getAttribute('#batch-status', 'data-status')),
    message: await page.textContent('#batch-status'),
    offered: await page.isVisible('#batch-save'),
  };
  if (!shown.offered) return shown;
  return { ...shown, ...(await saveFrom(page, '#batch-save')) };
}

// The rows of the tool's CSV output (";" between cells) with an error in
// "blad", in today's estimate's "szacunek_…_blad" or in the plan's
// "kiedy_uwaga" (which also notes, with no error, a horizon without a month
// with the right).
function failedRows(csv) {
  const records = [[]];
  let cell = '';
  let quoted = false;
  for (const c of csv.replace(/^\ufeff/, '').replace(/\r\n/g, '\n')) {
    if (quoted) {
      if (c === '"') quoted = false;
      else cell += c;
    } else if (c === '"') {
      quoted = true;
    } else if (c === ';' || c === '\n') {
      records[records.length - 1].push(cell);
      cell = '';
      if (c === '\n') records.push([]);
    } else {
      cell += c;
    }
  }
  const [header, ...rows] = records.filter((record) => record.length > 0);
  const errors = header.flatMap((name, i) => (name === 'blad' || /^szacunek_\d+_blad$/.test(name) ? [i] : []));
  const plan = header.indexOf('kiedy_uwaga');
  const planFailed = (row) => plan >= 0 && row[plan] !== '' && row[plan] !== 'w horyzoncie bez prawa do emerytury';
  return rows.filter((row) => errors.some((i) => row[i]) || planFailed(row)).length;
}

// The tool's warning that the page does not give: the name column of the page's own template.
const kNameWarning = 'kolumna "nazwisko" nie jest polem okna; przepisuję ją bez zmian';

// The lines of a cell-separated file (";"), each a list of its cells, without quotes.
const cellsOf = (bytes) =>
  bytes
    .toString('utf8')
    .replace(/^\ufeff/, '')
    .split(/\r?\n/)
    .filter((line) => line !== '')
    .map((line) => line.split(';'));

async function compare(name, bytes, language, today, plan = false) {
  const options = [...(today ? ['--przepisy', '2026'] : []), ...(plan ? ['--kiedy'] : [])];
  // the page's file always has the UTF-8 mark, for a spreadsheet to read its letters right
  const expected = native(['--batch', '--format', 'csv', '--bom', ...options], {
    locale: kLocaleOf[language],
    input: bytes,
  });
  const shown = await answerOnPage(name, bytes, { language, today, plan });
  const where = `${name}, ${language}, today ${today}, plan ${plan}`;
  assert.equal(shown.status, expected.status, where);
  for (const line of expected.err.split('\n').filter((text) => text !== '')) {
    const words = line.replace(/^wiekola-cli: /, '');
    if (words === kNameWarning) assert.ok(!shown.message.includes(words), `${where}: no warning for "nazwisko"`);
    else assert.ok(shown.message.includes(words), `${where}: the tool's message is shown: ${line}`);
  }
  assert.doesNotMatch(shown.message, /wiekola-cli/, `${where}: no words of the command line`);
  if (expected.status >= 2) {
    // a failure in words, and nothing offered as if it were done
    assert.equal(shown.offered, false, `${where}: no file offered after status ${expected.status}`);
    assert.match(shown.message, /^(Nie policzono|Przerwano)/, where);
    return expected;
  }
  assert.ok(shown.offered, where);
  assert.ok(shown.bytes.equals(expected.bytes), `${where}: the file differs from the native tool's output`);
  assert.equal(shown.name, `${name.replace(/\.csv$/, '')}-wiekola.csv`);
  assert.ok(shown.bytes.subarray(0, 3).equals(Buffer.from([0xef, 0xbb, 0xbf])), `${where}: the UTF-8 mark`);
  assert.match(shown.message, /^Gotowe: /, where);
  if (expected.status === 1)
    assert.match(
      shown.message,
      new RegExp(`w tym ${failedRows(expected.out)} z błędem`),
      `${where}: the failed rows counted`,
    );
  return expected;
}

test("a small file with and without today's estimate and the leaving plan, in Polish and in C", async (t) => {
  if (!engine.can.downloads) t.diagnostic(kSaveNote);
  const bytes = Buffer.from(kOfficers);
  for (const [language, today, plan] of [
    ['pl-PL', false, false],
    ['pl-PL', true, false],
    ['pl-PL', true, true],
    ['C', false, false],
    ['C', true, false],
  ]) {
    const expected = await compare('funkcjonariusze.csv', bytes, language, today, plan);
    assert.equal(expected.status, 1, 'the fixture has failing rows');
  }
});

test('encodings: a byte-order mark with CRLF, UTF-16 either way, 8-bit bytes, UTF-16 without its mark', async () => {
  const utf16 = (text, bigEndian) => {
    const bytes = Buffer.from(text, 'utf16le');
    return bigEndian ? bytes.swap16() : bytes;
  };
  const files = {
    'utf8-bom-crlf': Buffer.concat([Buffer.from([0xef, 0xbb, 0xbf]), Buffer.from(kOfficers.replace(/\n/g, '\r\n'))]),
    'utf16le-bom': utf16(`\ufeff${kOfficers}`, false),
    'utf16be-bom': utf16(`\ufeff${kOfficers}`, true),
    'eight-bit': Buffer.from(
      kOfficers.replace(/[\u0080-\uffff]/g, (c) => String.fromCharCode(0xa0 + (c.charCodeAt(0) % 0x5f))),
      'latin1',
    ),
    'utf16le-no-bom': utf16(kOfficers, false),
  };
  const statuses = {};
  const messages = {};
  for (const [name, bytes] of Object.entries(files)) {
    statuses[name] = (await compare(`${name}.csv`, bytes, 'pl-PL', true)).status;
    messages[name] = await page.textContent('#batch-status');
  }
  assert.equal(statuses['utf16le-no-bom'], 3, 'a file that cannot be read');
  assert.match(messages['utf16le-no-bom'], /^Przerwano: /);
  // Polish spreadsheets' 8-bit CSV: read as Windows-1250, and the page says so
  assert.equal(statuses['eight-bit'], 1, 'read, with the failing rows of the fixture');
  assert.match(messages['eight-bit'], /czytam go jako Windows-1250/);
});

test("a file whose text does not tell its encoding: asked for in the page's words, then read as chosen", async () => {
  // 0xBC is ź in ISO-8859-2 and Ľ in Windows-1250: both read as a name
  const bytes = Buffer.from('nazwisko;lata_policja\nKa\xbcmierczak;20\n', 'latin1');
  const unclear = await answerOnPage('lista.csv', bytes, { language: 'pl-PL', today: false });
  assert.equal(unclear.status, 3);
  assert.equal(unclear.offered, false);
  assert.match(unclear.message, /nie rozpoznaję kodowania: wiersz 2 \(bajty 0xBC\)/);
  assert.match(unclear.message, /wybierz kodowanie pliku w polu „Kodowanie pliku”/);
  assert.doesNotMatch(unclear.message, /--kodowanie/);
  for (const [encoding, name] of [
    ['windows-1250', 'KaĽmierczak'],
    ['iso-8859-2', 'Kaźmierczak'],
  ]) {
    const shown = await answerOnPage('lista.csv', bytes, { language: 'pl-PL', today: false, encoding });
    const expected = native(['--batch', '--format', 'csv', '--bom', '--kodowanie', encoding], {
      locale: 'pl_PL.UTF-8',
      input: bytes,
    });
    assert.equal(shown.status, expected.status, encoding);
    assert.ok(shown.bytes.equals(expected.bytes), `${encoding}: the file differs from the native tool's output`);
    assert.equal(cellsOf(shown.bytes)[1][0], name, encoding);
  }
});

test("a file over one block, a letter cut at the block's end", async () => {
  const expected = await compare('duzy.csv', largeFile(), 'pl-PL', false);
  assert.equal(expected.status, 0);
});

test("a column named with markup: the tool's warning is shown as text", async () => {
  await compare('znaczniki.csv', Buffer.from('<img src=x onerror=alert(1)>;lata_policja\na;20\n'), 'pl-PL', false);
  assert.equal(await page.locator('img').count(), 0);
  assert.match(await page.textContent('#batch-status'), /kolumna "<img src=x onerror=alert\(1\)>"/);
});

test('the template offered names every column the batch reads, and its example row is answered', async (t) => {
  if (!engine.can.downloads && !engine.can.initScript) {
    // its link is made as the page loads, before WebDriver classic can run a script (harness.js, keepOffered)
    t.diagnostic(`${engine.label}: the template's bytes not readable here: its link and its name checked`);
    assert.match(await page.getAttribute('#batch-template', 'href'), /^blob:/);
    assert.equal(await page.getAttribute('#batch-template', 'download'), 'wiekola-szablon.csv');
    assert.ok(await page.isVisible('#batch-template'));
    return;
  }
  const { bytes: template } = await saveFrom(page, '#batch-template');
  const [header] = template
    .toString('utf8')
    .replace(/^\ufeff/, '')
    .split('\n');
  assert.deepEqual(header.split(';'), ['nazwisko', 'przyjety', ...kEntries]);
  const expected = await compare('szablon.csv', template, 'pl-PL', true);
  assert.equal(expected.status, 0);
});

test('a date of entry as a Polish spreadsheet writes it is read as the tool reads it', async () => {
  const file = 'nazwisko;przyjety;dochod_brutto;lata_policja\nA;01.09.1997;6000;28\nB;31.02.2001;4000;20\n';
  const expected = await compare('daty.csv', Buffer.from(file), 'pl-PL', true);
  assert.equal(expected.status, 1, 'the day that does not exist is named in its row');
});

test('a header without lata_policja: said as a failure, nothing offered to save', async () => {
  const expected = await compare('bez-lat.csv', Buffer.from('nazwisko;dochod_brutto\na;4000\n'), 'pl-PL', false);
  assert.equal(expected.status, 2);
  assert.match(await page.textContent('#batch-status'), /^Nie policzono: nagłówek/);
});

test('the same file chosen again, mended or not, is answered again', async () => {
  const bytes = Buffer.from('lata_policja\n20\n');
  await compare('ten-sam.csv', bytes, 'pl-PL', false);
  await compare('ten-sam.csv', bytes, 'pl-PL', false);
});

test('a second file chosen during a run replaces the first: its answer is never offered under the second', async () => {
  await page.evaluate(() => delete document.getElementById('batch-status').dataset.status);
  await page.setChecked('#batch-today', false);
  await page.setInputFiles('#batch-file', { name: 'pierwszy.csv', mimeType: 'text/csv', buffer: largeFile() });
  const second = Buffer.from('lata_policja\n20\n');
  await page.setInputFiles('#batch-file', { name: 'drugi.csv', mimeType: 'text/csv', buffer: second });
  await page.waitForSelector('#batch-status[data-status]', { timeout: 60000 });
  const saved = await saveFrom(page, '#batch-save');
  const expected = native(['--batch', '--format', 'csv', '--bom'], { input: second });
  assert.ok(saved.bytes.equals(expected.bytes), "the second file's answer");
  assert.equal(saved.name, 'drugi-wiekola.csv');
  assert.deepEqual(page.errors, []);
});

// Many officers with the plan: a run long enough to be watched and stopped.
function manyOfficers(count) {
  const rows = ['nazwisko;przyjety;dochod_brutto;lata_policja;miesiace_policja'];
  for (let i = 0; i < count; ++i)
    rows.push(`Nowak ${i};${1990 + (i % 25)}-0${1 + (i % 9)}-01;${4000 + (i % 7000)};${8 + (i % 25)};${i % 12}`);
  return Buffer.from(`${rows.join('\n')}\n`);
}

test('a long run shows its rows and the time left, and "Przerwij" stops it with nothing offered to save', async () => {
  await page.evaluate(() => delete document.getElementById('batch-status').dataset.status);
  await page.setChecked('#batch-today', true);
  await page.setChecked('#batch-plan', true);
  await page.setInputFiles('#batch-file', { name: 'wielu.csv', mimeType: 'text/csv', buffer: manyOfficers(200000) });
  // progress in rows, past the first: a count and the time left
  const progress = await page.waitForFunction(
    () => {
      const text = document.getElementById('batch-progress-text').textContent;
      const rows = /^Policzone wiersze: ([\d\s\u00a0]+) z około ([\d\s\u00a0]+); zostało około \d/.exec(text);
      return rows && Number(rows[1].replace(/\D/g, '')) > 0 ? text : null;
    },
    null,
    { timeout: 60000 },
  );
  assert.match(await progress.jsonValue(), /zostało około (\d+ min )?\d+ s\.$/);
  assert.ok(await page.isVisible('#batch-stop'));
  await page.click('#batch-stop');
  const stopped = await page.evaluate(() => ({
    status: document.getElementById('batch-status').dataset.status,
    message: document.getElementById('batch-status').textContent,
    progress: document.getElementById('batch-progress-text').textContent,
    focus: document.activeElement.id,
  }));
  assert.equal(stopped.status, 'przerwane');
  assert.match(
    stopped.message,
    /^Przerwano przyciskiem „Przerwij”: wielu\.csv, policzone wiersze: [\d\s\u00a0]+; wyników nie zapisano\./,
  );
  assert.equal(stopped.progress, '');
  assert.equal(stopped.focus, 'batch-file');
  assert.ok(!(await page.isVisible('#batch-save')), 'nothing offered for a stopped run');
  assert.ok(!(await page.isVisible('#batch-stop')));
  // the stopped run's answer never comes: the next file's is the one offered (its name, its rows)
  const next = Buffer.from('nazwisko;przyjety;dochod_brutto;lata_policja\nNowak;2005-03-01;4000;20\n');
  await page.setInputFiles('#batch-file', { name: 'maly.csv', mimeType: 'text/csv', buffer: next });
  await page.waitForSelector('#batch-status[data-status="0"]', { timeout: 60000 });
  assert.match(await page.textContent('#batch-status'), /^Gotowe: 1 wiersz bez błędów\./);
  assert.equal(await page.getAttribute('#batch-save', 'download'), 'maly-wiekola.csv');
  assert.ok(await page.isVisible('#batch-save'));
  assert.deepEqual(page.errors, []);
});

test('while the next file is answered, the status of the one before is gone', async () => {
  await compare('a.csv', Buffer.from('lata_policja\n20\n'), 'pl-PL', false);
  // the file is chosen and the page's handler runs at once; the answer comes later from the worker
  const during = await page.evaluate(() => {
    const input = document.getElementById('batch-file');
    const files = new DataTransfer();
    files.items.add(new File(['lata_policja\n20\n'], 'b.csv', { type: 'text/csv' }));
    input.files = files.files;
    input.dispatchEvent(new Event('change'));
    return {
      status: document.getElementById('batch-status').dataset.status,
      save: document.getElementById('batch-save').hidden,
    };
  });
  assert.deepEqual(during, { status: undefined, save: true });
});

// Which columns the page warns about: never the name column of its own
// template (which the tool, knowing no template, does warn about).
for (const [header, warned] of [
  ['nazwisko;przyjety;dochod_brutto;lata_policja', []],
  ['Nazwisko ;przyjety;dochod_brutto;lata_policja', []],
  ['nazwisko;uwagi;przyjety;dochod_brutto;lata_policja', ['uwagi']],
]) {
  test(`the columns warned about in a file with ${header}: ${warned.join(', ') || 'none'}`, async () => {
    const row = header
      .split(';')
      .map(
        (name) =>
          ({ przyjety: '01.09.2000', dochod_brutto: '4000', lata_policja: '20' })[name.trim().toLowerCase()] ?? 'x',
      );
    const shown = await answerOnPage('kolumny.csv', Buffer.from(`${header}\n${row.join(';')}\n`), {
      language: 'pl-PL',
      today: true,
    });
    assert.equal(shown.status, 0, shown.message);
    const named = [...shown.message.matchAll(/kolumna "([^"]*)" nie jest polem okna/g)].map((match) => match[1]);
    assert.deepEqual(named, warned, shown.message);
  });
}

test("a row without a date of entry is told where the page takes one from, in the page's words", async () => {
  const file = Buffer.from('nazwisko;dochod_brutto;lata_policja\nNowak;4000;20\n');
  const shown = await answerOnPage('bez-daty.csv', file, { language: 'pl-PL', today: true, plan: true });
  assert.equal(shown.status, 1, shown.message);
  const [header, row] = cellsOf(shown.bytes);
  const errors = header.flatMap((name, i) => (/blad$/.test(name) && name !== 'blad' ? [row[i]] : []));
  assert.equal(errors.length, 1, "today's estimate's");
  for (const error of errors) assert.equal(error, 'brak daty przyjęcia (kolumna przyjety)');
  assert.doesNotMatch(shown.bytes.toString('utf8'), /--[a-z]/);
  assert.doesNotMatch(shown.message, /--[a-z]/);
  // the tool's own file keeps its option's name
  const tool = native(['--batch', '--format', 'csv', '--przepisy', '2026', '--kiedy'], { input: file });
  assert.match(tool.out, /brak daty przyjęcia \(kolumna przyjety lub --przyjety\)/);
});

// Each change of what a file is answered with, after it was answered.
for (const [change, act] of [
  ['the leaving plan ticked', (p) => p.setChecked('#batch-plan', true)],
  ["today's estimate unticked", (p) => p.setChecked('#batch-today', false)],
  ['the language of numbers', (p) => p.selectOption('#language', 'C')],
]) {
  test(`${change}: the answer made without it is no longer offered until the file is answered again`, async () => {
    const file = Buffer.from('nazwisko;przyjety;dochod_brutto;lata_policja\nNowak;01.09.2000;4000;20\n');
    const first = await answerOnPage('lista.csv', file, { language: 'pl-PL', today: true });
    assert.equal(first.offered, true);
    await act(page);
    assert.equal(await page.isVisible('#batch-save'), false, 'withdrawn');
    assert.equal(await page.getAttribute('#batch-save', 'href'), null);
    assert.match(await page.textContent('#batch-status'), /^Ustawienia zmieniły się: .*Wybierz plik ponownie/);
    // answered again with the option as it is now: offered, and the tool's
    const language = await page.inputValue('#language');
    const today = await page.isChecked('#batch-today');
    const plan = today && (await page.isChecked('#batch-plan'));
    const again = await answerOnPage('lista.csv', file, { language, today, plan });
    const options = [...(today ? ['--przepisy', '2026'] : []), ...(plan ? ['--kiedy'] : [])];
    const expected = native(['--batch', '--format', 'csv', '--bom', ...options], {
      locale: kLocaleOf[language],
      input: file,
    });
    assert.ok(again.bytes.equals(expected.bytes), change);
  });
}

// The clerk's file: named after the one given, with the UTF-8 mark a
// spreadsheet needs to show "Wiśniewska" and not "WiĹ›niewska".
for (const [input, saved] of [
  ['lista.csv', 'lista-wiekola.csv'],
  ['Kadry 2026.CSV', 'Kadry 2026-wiekola.csv'],
  ['dane', 'dane-wiekola.csv'],
  ['kwiecień.v2.txt', 'kwiecień.v2-wiekola.csv'],
]) {
  test(`${input} is saved as ${saved}, with the UTF-8 mark the input had not`, async (t) => {
    const file = Buffer.from('nazwisko;lata_policja\nWiśniewska;20\n');
    // a page of its own: the name is this file's, whatever was saved before
    const context = await env.browser.newContext({ ...kDesktop, acceptDownloads: true });
    t.after(() => context.close());
    const on = await openPage(context, env.server.url);
    const shown = await answerOnPage(input, file, { language: 'pl-PL', today: false, on });
    assert.equal(shown.name, saved);
    assert.ok(shown.bytes.subarray(0, 3).equals(Buffer.from([0xef, 0xbb, 0xbf])), 'the mark');
    assert.match(shown.bytes.toString('utf8'), /^\ufeffnazwisko;lata_policja;.*\nWiśniewska;20;/s);
    // the tool keeps its own way unless asked
    assert.equal(native(['--batch', '--format', 'csv'], { input: file }).bytes[0], 'n'.charCodeAt(0));
  });
}

test("the leaving plan with each row's date of birth: a life, none, a day that does not exist, one too young", async () => {
  const file =
    'nazwisko;przyjety;urodzony;dochod_brutto;lata_policja;miesiace_policja\n' +
    'T1;2002-03-01;1981-06-15;9000;24;10\n' +
    'Bez daty;2002-03-01;;9000;24;10\n' +
    'Polska data;2002-03-01;15.06.1981;9000;24;10\n' +
    'Błąd;2002-03-01;31.02.1981;9000;24;10\n' +
    'Młody;2002-03-01;2002-01-01;9000;24;10\n';
  const expected = await compare('urodzeni.csv', Buffer.from(file), 'pl-PL', true, true);
  assert.equal(expected.status, 1, 'the rows with a date the plan cannot use are named');
  const [header, ...rows] = cellsOf(Buffer.from(expected.out));
  assert.ok(header.includes('kiedy_zwrot') && header.includes('kiedy_miesiac_dluzej'), header.join(';'));
  assert.equal(rows.length, 5);
});
