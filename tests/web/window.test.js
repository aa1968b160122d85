// The window on the page is the one its form table declares: its controls,
// texts, places and tab chain; it is usable with the keyboard alone and in one
// column on a phone.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { cpSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { scratch, serve } from './browser.js';
import {
  start,
  openPage,
  ready,
  fill,
  boxes,
  errorBox,
  nativeClick,
  formTable,
  formCases,
  tabChain,
  pasteInto,
  narrowestNote,
  engine,
  kDesktop,
  kEntries,
  kResults,
  kSite,
} from './harness.js';

const form = formTable();
const chain = tabChain(form);
// What the page's back end makes of each kind the form layer knows.
const kTags = {
  Label: 'SPAN.vcl-label',
  Edit: 'INPUT.vcl-edit',
  Memo: 'TEXTAREA.vcl-memo',
  Button: 'BUTTON.vcl-button',
  Panel: 'DIV.vcl-panel',
  GroupBox: 'DIV.vcl-group',
};

let env;
before(async () => {
  env = await start();
});
after(() => env.stop());

async function desktopPage(t) {
  const context = await env.browser.newContext(kDesktop);
  t.after(() => context.close());
  return openPage(context, env.server.url);
}

const focused = (page) => page.evaluate(() => document.activeElement.id || document.activeElement.tagName);

test('the form table is read whole', () => {
  assert.equal(form.controls.length, 61);
  assert.deepEqual(
    Object.keys(kTags),
    form.kinds,
    "every kind of the form layer, and only those, has the page's element",
  );
  assert.ok(
    form.controls.every((control) => kTags[control.kind]),
    'every member has a known class',
  );
  assert.equal(chain.length, 15 + 6 + 1);
});

test('every control of the form table is on the page with its kind, parent, text and design place', async (t) => {
  const page = await desktopPage(t);
  const shown = await page.evaluate(() => ({
    caption: document.querySelector('section.vcl-window > .vcl-caption').textContent,
    // the window's heading at the level the page asks for: it sits in the page's h2 section
    captionTag: document.querySelector('section.vcl-window > .vcl-caption').tagName,
    count: document.querySelectorAll('section.vcl-window > div.vcl-client .vcl-control').length,
    controls: Object.fromEntries(
      [...document.querySelectorAll('.vcl-control')].map((node) => [
        node.dataset.name,
        {
          tag: `${node.tagName}.${[...node.classList].find((name) => name !== 'vcl-control')}`,
          parent: node.parentElement.classList.contains('vcl-client') ? '' : node.parentElement.dataset.name,
          text: node.matches('input, textarea')
            ? node.value
            : [...node.childNodes]
                .filter((child) => child.nodeType === Node.TEXT_NODE)
                .map((child) => child.data)
                .join(''),
          left: node.offsetLeft,
          top: node.offsetTop,
          width: node.offsetWidth,
          height: node.offsetHeight,
        },
      ]),
    ),
  }));
  assert.equal(shown.caption, form.caption);
  assert.equal(shown.captionTag, 'H3');
  assert.equal(shown.count, form.controls.length);
  for (const control of form.controls) {
    const node = shown.controls[control.name];
    assert.ok(node, `#vcl-${control.name} is on the page`);
    const expected = {
      tag: kTags[control.kind],
      parent: control.parent,
      text: control.text,
      left: control.left,
      top: control.top,
      width: control.width,
      height: control.height,
    };
    // a label takes the size of its text
    if (control.kind === 'Label') Object.assign(expected, { width: node.width, height: node.height });
    assert.deepEqual(node, expected, control.name);
  }
  const texts = Object.fromEntries(form.controls.map((control) => [control.name, shown.controls[control.name].text]));
  assert.equal(texts.opis_wiekola, 'WIEKOLA NA RĘKĘ');
  assert.equal(texts.opis_lata_policja, 'OGÓŁEM W SŁUŻBIE');
  assert.equal(texts.opis_cywil, 'Praca  " W CYWILU "');
});

test('Tab visits the fields, the result boxes and the button in the tab chain, Shift+Tab goes back', async (t) => {
  const page = await desktopPage(t);
  await page.focus('#language');
  const forward = [];
  for (let i = 0; i < chain.length; ++i) {
    await page.keyboard.press('Tab');
    forward.push(await focused(page));
  }
  assert.deepEqual(
    forward,
    chain.map((name) => `vcl-${name}`),
  );
  await page.keyboard.press('Tab');
  assert.equal(await focused(page), 'przyjety', 'after the window comes the rest of the page');
  const backward = [];
  for (let i = 0; i < chain.length; ++i) {
    await page.keyboard.press('Shift+Tab');
    backward.push(await focused(page));
  }
  assert.deepEqual(backward, chain.map((name) => `vcl-${name}`).reverse());
});

test('Enter in a field does not press the button', async (t) => {
  const page = await desktopPage(t);
  await fill(page, { dochod_brutto: '4000', lata_policja: '20' });
  for (const name of ['dochod_brutto', 'lata_policja', 'miesiace_szkola']) {
    await page.focus(`#vcl-${name}`);
    await page.keyboard.press('Enter');
  }
  await fill(page, { dochod_brutto: 'abc' });
  await page.focus('#vcl-dochod_brutto');
  await page.keyboard.press('Enter');
  assert.equal(await errorBox(page), null);
  assert.deepEqual(Object.values(await boxes(page)), ['', '', '', '', '', '']);
});

// Chromium and Firefox paste from their (headless) clipboard; WebKit's
// WebDriver reaches none: its paste is the page's handler given the
// clipboard's data (harness.js, pasteInto).
const kPasteNote = `${engine.label}: no system clipboard through its automation; the paste event given the clipboard's data`;

test('a pasted text becomes one line: a line end at its end goes, one inside shows as ¶', async (t) => {
  const page = await desktopPage(t);
  if (!engine.can.clipboard) t.diagnostic(kPasteNote);
  const paste = async (name, text) => {
    await pasteInto(page, `#vcl-${name}`, { keys: 'Control+A', text });
    return page.inputValue(`#vcl-${name}`);
  };
  assert.equal(await paste('lata_policja', '20\r\n'), '20');
  assert.equal(await paste('dochod_brutto', '4000\r\n5\n'), '4000¶5');
  await page.click('#vcl-obliczenia');
  const box = await errorBox(page);
  assert.equal(box && box.text, nativeClick({ dochod_brutto: '4000¶5', lata_policja: '20' }).error);
});

test("the form tests' clicks, as on Qt and Win32: the boxes, or the error box and the boxes left as they were", async (t) => {
  const page = await desktopPage(t);
  const { earlier, clicks } = formCases();
  for (const click of clicks) {
    await page.reload();
    await ready(page);
    await page.$$eval('textarea.vcl-memo', (memos, text) => memos.forEach((memo) => (memo.value = text)), earlier);
    await fill(page, Object.fromEntries(click.entries));
    await page.click('#vcl-obliczenia');
    const box = await errorBox(page);
    if (click.message === '') {
      assert.equal(box, null, click.name);
    } else {
      assert.deepEqual(
        box,
        { open: true, caption: 'Wiekola', text: click.message, buttons: 1, elements: 3 },
        click.name,
      );
      await page.click('dialog.vcl-error-box button');
    }
    assert.deepEqual(
      await boxes(page),
      Object.fromEntries(kResults.map((name, i) => [name, click.shown[i]])),
      click.name,
    );
  }
});

test("the form tests' pastes, as on Qt and Win32: a field takes one line, a box the text, no text changes nothing", async (t) => {
  const page = await desktopPage(t);
  if (!engine.can.clipboard) t.diagnostic(kPasteNote);
  for (const paste of formCases().pastes) {
    const selector = `#vcl-${paste.control}`;
    await page.$eval(selector, (node, text) => (node.value = text), paste.before);
    await pasteInto(page, selector, { keys: 'Control+End', holds: paste.holds, text: paste.text });
    assert.equal(await page.inputValue(selector), paste.after, paste.name);
  }
});

test('with the keyboard alone: type, reach the button, compute, meet the error box and come back', async (t) => {
  const page = await desktopPage(t);
  const tabTo = async (name, key = 'Tab') => {
    for (let i = 0; i < 40 && (await focused(page)) !== `vcl-${name}`; ++i) await page.keyboard.press(key);
    assert.equal(await focused(page), `vcl-${name}`);
  };
  await page.evaluate(() => document.activeElement.blur());
  await tabTo('dochod_brutto');
  await page.keyboard.type('4000');
  await tabTo('lata_policja');
  await page.keyboard.type('20');
  assert.deepEqual(
    await page.$$eval('input.vcl-edit', (fields) => fields.slice(0, 5).map((field) => field.value)),
    ['4000', '0', '0', '20', '0'],
    'a field reached by Tab takes the typed text in place of its "0"',
  );
  await tabTo('obliczenia');
  await page.keyboard.press('Space');
  assert.deepEqual(await boxes(page), nativeClick({ dochod_brutto: '4000', lata_policja: '20' }).values);

  await tabTo('dochod_brutto', 'Shift+Tab');
  await page.keyboard.type('abc');
  await tabTo('obliczenia');
  for (const close of ['Escape', 'Enter']) {
    await page.keyboard.press('Enter');
    const box = await errorBox(page);
    assert.equal(box && box.text, nativeClick({ dochod_brutto: 'abc', lata_policja: '20' }).error);
    assert.equal(
      await page.evaluate(() => document.activeElement.matches('dialog.vcl-error-box[open] button')),
      true,
      'the box takes the focus on its OK button',
    );
    await page.keyboard.press(close);
    await page.waitForSelector('dialog.vcl-error-box', { state: 'detached' });
    assert.equal(await focused(page), 'vcl-obliczenia', `${close} closes the box and the focus comes back`);
  }
});

// On a narrow screen the window is one column: the entry fields in tab order
// (a pair's months on the line of its years, each with its unit), the
// button, then the boxes it fills.
const kColumn = [
  ...chain.filter((name) => kEntries.includes(name)),
  ...chain.filter((name) => !kEntries.includes(name) && !kResults.includes(name)),
  ...chain.filter((name) => kResults.includes(name)),
];

for (const { name, options } of [
  { name: 'a phone 390×844', options: { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true } },
  { name: 'a phone 360×740', options: { viewport: { width: 360, height: 740 }, isMobile: true, hasTouch: true } },
  // 1280×800 at 200 % zoom
  { name: 'a desktop at 200 %', options: { viewport: { width: 640, height: 400 }, deviceScaleFactor: 2 } },
  { name: 'a tablet 768×1024', options: { viewport: { width: 768, height: 1024 }, isMobile: true, hasTouch: true } },
  { name: 'a tablet 1024×768', options: { viewport: { width: 1024, height: 768 }, isMobile: true, hasTouch: true } },
  // a large tablet across: today's answer beside the window, the fields still for a finger
  { name: 'a tablet 1366×1024', options: { viewport: { width: 1366, height: 1024 }, isMobile: true, hasTouch: true } },
]) {
  test(`${name}: one column, the button before its boxes, no sideways scrolling, no zoom on input`, async (t) => {
    const context = await env.browser.newContext({ ...options, locale: 'pl-PL' });
    t.after(() => context.close());
    const page = await openPage(context, env.server.url);
    narrowestNote(t, options.viewport.width, await page.evaluate(() => innerWidth));
    if (options.hasTouch && !engine.can.touch)
      t.diagnostic(`${engine.label}: no touch through WebDriver classic: clicks`);
    const press = (selector) => (options.hasTouch ? page.tap(selector) : page.click(selector));
    // from 1240 px on, only a touch screen's coarse pointer makes the window a column of a finger's
    // fields; where the engine's automation emulates no such pointer, the style sheet's rules for it
    // are made rules for this screen
    if (options.hasTouch && options.viewport.width >= 1240 && !engine.can.coarsePointer) {
      t.diagnostic(`${engine.label}: no (pointer: coarse) emulated: the style sheet's rules for it applied`);
      const applied = await page.evaluate(() => {
        let count = 0;
        const walk = (rules) => {
          for (const rule of rules) {
            if (rule instanceof CSSMediaRule && rule.media.mediaText.includes('(pointer: coarse)')) {
              rule.media.mediaText = 'all';
              ++count;
            }
            if (rule.cssRules) walk(rule.cssRules);
          }
        };
        for (const sheet of document.styleSheets) walk(sheet.cssRules);
        return count;
      });
      assert.ok(applied > 0, "the style sheet's rules for a touch screen");
    }
    const layout = () =>
      page.evaluate(
        (names) => ({
          scrollWidth: document.scrollingElement.scrollWidth,
          innerWidth,
          wider: [...document.querySelectorAll('body *')]
            .filter((node) => node.getBoundingClientRect().right > innerWidth + 0.5)
            .filter((node) => !node.closest('.table-wrap, .chart, details:not([open])'))
            .map((node) => node.id || node.className || node.tagName),
          smallFonts: [...document.querySelectorAll('input, select, textarea')]
            .filter((node) => parseFloat(getComputedStyle(node).fontSize) < 16)
            .map((node) => node.id),
          notDecimal: [...document.querySelectorAll('input.vcl-edit')]
            .filter((node) => node.inputMode !== 'decimal')
            .map((node) => node.id),
          boxes: names.map((name) => {
            const box = document.getElementById(`vcl-${name}`).getBoundingClientRect();
            return { name, top: box.top, left: box.left, right: box.right };
          }),
          units: [...document.querySelectorAll('.vcl-unit')].map((unit) => {
            const field = unit.previousElementSibling.getBoundingClientRect();
            const box = unit.getBoundingClientRect();
            return {
              name: unit.id,
              beside: box.left >= field.right && box.top < field.bottom && box.bottom > field.top,
            };
          }),
        }),
        kColumn,
      );
    const check = async (when) => {
      const shown = await layout();
      const { scrollWidth, innerWidth } = shown;
      assert.ok(scrollWidth <= innerWidth, `${when}: scrollWidth ${scrollWidth} > ${innerWidth}`);
      assert.deepEqual(
        shown.wider,
        [],
        `${when}: wider than the screen (a table or a chart scrolls in its own region)`,
      );
      assert.deepEqual(shown.smallFonts, [], `${when}: fields under 16px`);
      assert.deepEqual(shown.notDecimal, []);
      shown.boxes.forEach((box, i) => {
        assert.ok(box.left >= 0 && box.right <= shown.innerWidth, `${when}: ${box.name} inside the screen`);
        const above = shown.boxes[i - 1];
        if (!above) return;
        const besideIt = Math.abs(box.top - above.top) < 1 && box.left > above.right;
        assert.ok(box.top > above.top || besideIt, `${when}: ${box.name} after ${above.name}`);
      });
      assert.equal(shown.units.length, 12, 'the "lat" and "miesięcy" of six pairs');
      for (const unit of shown.units) assert.ok(unit.beside, `${when}: ${unit.name} beside its field`);
    };
    await check('loaded');
    await fill(page, { dochod_brutto: '99999,99', lata_policja: '20' });
    await page.fill('#przyjety', '2000-09-01');
    await press('#vcl-obliczenia');
    assert.equal(await page.inputValue('#vcl-wysluga'), '53,00');
    await page.waitForSelector('#today-answer p');
    await check("with the results and today's answer");
    await press('#projection-button');
    await check('with the projection');
    await press('#breakdown-button');
    await page.click('#today-text summary');
    await check('with the breakdown and its text open');
    await page.fill('#plan-horyzont', '240');
    await press('#plan-button');
    await page.waitForSelector('#plan-answer table');
    await check('with the leaving plan');
    await fill(page, { dochod_brutto: '9'.repeat(400) + 'x' });
    await press('#vcl-obliczenia');
    const dialog = await page.evaluate(() => {
      const box = document.querySelector('dialog.vcl-error-box').getBoundingClientRect();
      return { left: box.left, right: box.right, innerWidth };
    });
    assert.ok(
      dialog.left >= 0 && dialog.right <= dialog.innerWidth,
      `a long message stays on the screen: ${JSON.stringify(dialog)}`,
    );
  });
}

// After the window's button on a phone or a tablet, today's answer comes into
// view (with motion or without): its headline and figures on the screen
// below the window's button.
for (const width of [360, 390, 768, 1024])
  for (const reducedMotion of ['reduce', 'no-preference'])
    test(`${width} px wide, motion ${reducedMotion}: after the window's button today's answer is on the screen`, async (t) => {
      const context = await env.browser.newContext({
        viewport: { width, height: width < 700 ? 740 : 768 },
        isMobile: true,
        hasTouch: true,
        reducedMotion,
        locale: 'pl-PL',
      });
      t.after(() => context.close());
      const page = await openPage(context, env.server.url);
      narrowestNote(t, width, await page.evaluate(() => innerWidth));
      if (!engine.can.reducedMotion) {
        // the page asks matchMedia before it scrolls: answered as the setting would
        t.diagnostic(
          `${engine.label}: no emulated prefers-reduced-motion: the page's matchMedia answers "${reducedMotion}"`,
        );
        await page.evaluate((reduce) => {
          const ask = window.matchMedia.bind(window);
          window.matchMedia = (query) =>
            query === '(prefers-reduced-motion: reduce)' ? { ...ask(query), matches: reduce } : ask(query);
        }, reducedMotion === 'reduce');
      }
      await page.fill('#przyjety', '2005-03-01');
      await fill(page, { dochod_brutto: '4000', lata_policja: '20' });
      await page.tap('#vcl-obliczenia');
      await page.waitForSelector('#today-summary dl');
      const place = () =>
        page.evaluate(() => {
          const box = (id) => document.getElementById(id).getBoundingClientRect();
          return {
            button: box('vcl-obliczenia').bottom,
            headline: box('today-headline').top,
            figures: box('today-summary').bottom,
            innerHeight,
          };
        });
      // a smooth scroll takes its time: waited for, never timed
      await page.waitForFunction(
        () => document.getElementById('today-summary').getBoundingClientRect().bottom <= innerHeight,
      );
      const shown = await place();
      assert.ok(shown.headline >= 0 && shown.figures <= shown.innerHeight, `on the screen: ${JSON.stringify(shown)}`);
      assert.ok(shown.button <= shown.headline, `below the button: ${JSON.stringify(shown)}`);
    });

// What the window showed, in the words a screen reader says after a click.
function said(fields) {
  const click = nativeClick(fields);
  const boxes = click.labels
    .map((label, i) => [label, click.values[kResults[i]]])
    .filter(([, value]) => value !== '')
    .map(([label, value]) => `${label}: ${value}`);
  return `Obliczenie według zasad z 2008 r.: ${boxes.join('; ')}.`;
}

test("each click's results are said to a screen reader; under 15 years a note names the boxes left from before", async (t) => {
  const page = await desktopPage(t);
  const shown = () =>
    page.evaluate(() => ({
      said: document.getElementById('window-said').textContent,
      live: document.getElementById('window-said').getAttribute('aria-live'),
      note: document.getElementById('window-note').hidden ? null : document.getElementById('window-note').textContent,
    }));
  const full = { dochod_brutto: '4000', lata_policja: '20' };
  await fill(page, full);
  await page.click('#vcl-obliczenia');
  assert.deepEqual(await shown(), { said: said(full), live: 'polite', note: null });

  const young = { ...full, lata_policja: '12' };
  await fill(page, young);
  await page.click('#vcl-obliczenia');
  const { note, ...rest } = await shown();
  assert.deepEqual(rest, { said: said(young), live: 'polite' });
  const others = nativeClick(full).labels.slice(2);
  assert.equal(
    note,
    `Poniżej 15 lat służby okno nie liczy kwot: ${others.map((label) => `„${label}”`).join(', ')} ` +
      'pokazują jeszcze poprzednie obliczenie, nie te dane.',
  );

  // an error is the error box's to say; the note of the click before goes
  await fill(page, { lata_policja: '20', dochod_brutto: 'abc' });
  await page.click('#vcl-obliczenia');
  await page.keyboard.press('Escape');
  assert.deepEqual(await shown(), { said: '', live: 'polite', note: null });

  // on a fresh page under 15 years: nothing from before, no note
  const fresh = await desktopPage(t);
  await fill(fresh, young);
  await fresh.click('#vcl-obliczenia');
  assert.equal(await fresh.evaluate(() => document.getElementById('window-note').hidden), true);
});

// What a browser lacks, made so before the page's scripts run.
const kWithout = {
  // Chrome before 111, Firefox before 119, Safari before 16.4
  toWellFormed: () => delete String.prototype.toWellFormed,
  // the module's compile refused (a policy, a damaged file): WebAssembly itself is there
  compile: () => {
    const refuse = () => Promise.reject(new WebAssembly.CompileError('refused'));
    for (const name of ['compile', 'compileStreaming', 'instantiate', 'instantiateStreaming'])
      WebAssembly[name] = refuse;
  },
  // Safari before 15.2, Firefox before 100: WebAssembly without exceptions
  exceptions: () => {
    WebAssembly.validate = () => false;
    WebAssembly.instantiate = () => Promise.reject(new WebAssembly.CompileError('invalid opcode 0x6'));
    WebAssembly.instantiateStreaming = WebAssembly.instantiate;
  },
};

// WebKit's WebDriver runs no script before the page's: there the lack is
// made by a copy of the site whose page loads it first, from a file (the
// page's policy allows no inline script).
async function siteWithout(t, lack) {
  const site = scratch();
  cpSync(kSite, site, { recursive: true });
  writeFileSync(join(site, 'without.js'), `(${kWithout[lack]})();\n`);
  const html = readFileSync(join(site, 'index.html'), 'utf8');
  writeFileSync(
    join(site, 'index.html'),
    html.replace('<meta charset="utf-8">', '$&\n<script src="without.js"></script>'),
  );
  const server = await serve(site);
  t.after(() => {
    server.stop();
    rmSync(site, { recursive: true, force: true });
  });
  t.diagnostic(`${engine.label}: no script before the page's through WebDriver classic: a copy of the site loads it`);
  return server.url;
}

async function pageWithout(t, lack) {
  const context = await env.browser.newContext(kDesktop);
  t.after(() => context.close());
  let url = env.server.url;
  if (engine.can.initScript) await context.addInitScript(kWithout[lack]);
  else url = await siteWithout(t, lack);
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  await page.goto(url);
  return page;
}

test('without String.prototype.toWellFormed a pasted text and a click work as with it', async (t) => {
  const page = await pageWithout(t, 'toWellFormed');
  await ready(page);
  assert.equal(await page.evaluate(() => typeof ''.toWellFormed), 'undefined');
  if (!engine.can.clipboard) t.diagnostic(kPasteNote);
  await pasteInto(page, '#vcl-dochod_brutto', { keys: 'Control+A', text: '4000\r\n5\n' });
  assert.equal(await page.inputValue('#vcl-dochod_brutto'), '4000¶5', page.errors.join('\n'));
  // a lone half of a surrogate pair reaches the module as U+FFFD
  await page.$eval('#vcl-dochod_brutto', (node) => (node.value = '4000\ud800'));
  await fill(page, { lata_policja: '20' });
  await page.click('#vcl-obliczenia');
  const box = await errorBox(page);
  assert.equal(box && box.text, nativeClick({ dochod_brutto: '4000\ufffd', lata_policja: '20' }).error);
  await page.click('dialog.vcl-error-box button');
  const officer = { dochod_brutto: '4000', lata_policja: '20' };
  await fill(page, officer);
  await page.click('#vcl-obliczenia');
  assert.deepEqual(await boxes(page), nativeClick(officer).values);
  assert.deepEqual(page.errors, []);
});

for (const [lack, first] of [
  ['compile', /^Kalkulator nie wczytał się: nie udało się pobrać albo uruchomić jego modułu\. Odśwież stronę/],
  ['exceptions', /^Ta przeglądarka nie uruchomi kalkulatora: brak w niej WebAssembly z obsługą wyjątków\./],
]) {
  test(`a module the browser refuses (${lack}) is said in Polish with what to do, no control left waiting`, async (t) => {
    const page = await pageWithout(t, lack);
    await page.waitForSelector('#not-started');
    const shown = await page.evaluate(() => ({
      loading: document.getElementById('loading') !== null,
      role: document.getElementById('not-started').getAttribute('role'),
      lines: [...document.querySelectorAll('#not-started p')].map((p) => p.textContent),
      enabled: [...document.querySelectorAll('main button, main input')]
        .filter((node) => !node.disabled)
        .map((node) => node.id),
    }));
    assert.equal(shown.loading, false, '"Wczytywanie kalkulatora…" is gone');
    assert.equal(shown.role, 'alert');
    assert.match(shown.lines[0], first);
    assert.equal(shown.lines[1], 'Strona działa w przeglądarkach od wersji: Chrome i Edge 97, Firefox 114, Safari 16.');
    assert.deepEqual(
      shown.enabled.filter((id) => id.startsWith('today') || id.endsWith('-button') || id === 'batch-file'),
      [],
      'no button that does nothing',
    );
  });
}

test("the page's style sheet uses no :has(), which Firefox before 121 drops with its whole rule", async (t) => {
  const page = await desktopPage(t);
  const selectors = await page.evaluate(() => {
    const all = [];
    const walk = (rules) => {
      for (const rule of rules) {
        if (rule.selectorText) all.push(rule.selectorText);
        if (rule.cssRules) walk(rule.cssRules);
      }
    };
    for (const sheet of document.styleSheets) walk(sheet.cssRules);
    return all;
  });
  assert.ok(selectors.length > 50);
  assert.deepEqual(
    selectors.filter((selector) => selector.includes(':has(')),
    [],
  );
  // what :has() did: the text of an answer shown only when there is one
  const textShown = () => page.isVisible('#today-text');
  assert.equal(await textShown(), false);
  await fill(page, { dochod_brutto: '4000', lata_policja: '20' });
  await page.click('#breakdown-button');
  assert.equal(await textShown(), true);
});

// A date typed in part leaves the field empty to the page: said, whichever button is pressed.
for (const button of ['#vcl-obliczenia', '#today-button']) {
  test(`a date of entry typed in part is said in words when ${button} is pressed`, async (t) => {
    const page = await desktopPage(t);
    await fill(page, { dochod_brutto: '4000', lata_policja: '20' });
    await page.focus('#przyjety');
    await page.keyboard.type('15');
    assert.equal(await page.inputValue('#przyjety'), '', 'the field gives no value');
    await page.click(button);
    assert.deepEqual(await page.$$eval('#today-summary .error', (all) => all.map((p) => p.textContent)), [
      'Data pierwszego przyjęcia do służby jest niepełna albo takiego dnia nie ma w kalendarzu: wpisz dzień, miesiąc i rok.',
    ]);
  });
}

test('a field changed after a click: a note beside the window says its boxes show the click before, until the next', async (t) => {
  const page = await desktopPage(t);
  const note = () =>
    page.evaluate(() =>
      document.getElementById('window-note').hidden ? null : document.getElementById('window-note').textContent,
    );
  // nothing shown yet: nothing to mark
  await fill(page, { dochod_brutto: '4000', lata_policja: '20' });
  assert.equal(await note(), null);
  await page.click('#vcl-obliczenia');
  const before = await boxes(page);
  assert.equal(await note(), null);
  await fill(page, { dochod_brutto: '9000' });
  assert.match(
    await note(),
    /^Dane w oknie zmieniły się: okienka wyników pokazują jeszcze poprzednie obliczenie, nie te dane\./,
  );
  assert.deepEqual(await boxes(page), before, 'the window keeps its boxes, as the desktop window does');
  // the note wraps within the window's width: the window's column stays the window's
  const [noteWidth, windowWidth] = await page.evaluate(() =>
    ['window-note', 'wiekola-window-host'].map((id) =>
      id === 'window-note'
        ? document.getElementById(id).getBoundingClientRect().width
        : document.querySelector('.vcl-window').getBoundingClientRect().width,
    ),
  );
  assert.ok(noteWidth <= windowWidth + 0.5, `the note ${noteWidth} px beside a window of ${windowWidth} px`);
  // the estimate beside it is the new officer's; the note still says the boxes are not
  await page.fill('#przyjety', '2005-03-01');
  await page.click('#today-button');
  assert.match(await note(), /^Dane w oknie zmieniły się/);
  await page.click('#vcl-obliczenia');
  assert.equal(await note(), null);
  assert.deepEqual(await boxes(page), nativeClick({ dochod_brutto: '9000', lata_policja: '20' }).values);
});
