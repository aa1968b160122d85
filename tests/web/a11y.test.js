// axe-core on the page in the states a user meets: the results, today's
// answer, the projection's chart, a file answered, the error box, on a
// desktop (and the first and last on a phone). Findings of impact serious or
// critical fail.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { fileURLToPath } from 'node:url';
import { start, openPage, fill, engine, kDesktop } from './harness.js';

const kAxe = fileURLToPath(new URL('node_modules/axe-core/axe.min.js', import.meta.url));
const kPhone = { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true, locale: 'pl-PL' };

// rule → the elements it finds, for every state checked
const findings = [];
// each state's headings, in document order: [state, ['h1 Wiekola', …]]
const headings = [];
// each state's words a user reads or hears: [state, text]
const words = [];
let env;

async function audit(page, state) {
  words.push([
    state,
    await page.evaluate(() =>
      [
        document.body.innerText,
        ...[...document.querySelectorAll('[aria-label], [title], [placeholder]')].flatMap((node) =>
          ['aria-label', 'title', 'placeholder'].map((name) => node.getAttribute(name) ?? ''),
        ),
      ].join('\n'),
    ),
  ]);
  headings.push([
    state,
    await page.evaluate(() =>
      [...document.querySelectorAll('h1, h2, h3, h4, h5, h6')]
        .filter((node) => node.checkVisibility())
        .map((node) => `${node.tagName.toLowerCase()} ${node.textContent}`),
    ),
  ]);
  // axe is the page's own global once its script is added
  const result = await page.evaluate(() => globalThis.axe.run(document, { resultTypes: ['violations'] }));
  for (const violation of result.violations) {
    for (const node of violation.nodes) {
      if (node.impact === 'serious' || node.impact === 'critical') {
        findings.push({
          state,
          rule: violation.id,
          impact: node.impact,
          target: node.target.join(' '),
          summary: node.failureSummary.split('\n')[1]?.trim(),
        });
      }
    }
  }
}

before(async () => {
  env = await start();
  for (const [device, options] of [
    ['desktop', kDesktop],
    ['phone', kPhone],
  ]) {
    // axe's script is added to the page, which the page's own policy forbids
    const context = await env.browser.newContext({ ...options, bypassCSP: true });
    const page = await openPage(context, env.server.url);
    await page.addScriptTag({ path: kAxe });
    await fill(page, { dochod_brutto: '4000', lata_policja: '20' });
    await page.fill('#przyjety', '2005-03-01');
    await page.click('#vcl-obliczenia');
    await audit(page, `${device}: results and today's answer`);
    if (device === 'desktop') {
      await page.click('#projection-button');
      await page.click('#plan-button');
      await page.setInputFiles('#batch-file', {
        name: 'a.csv',
        mimeType: 'text/csv',
        buffer: Buffer.from('nazwisko;dochod_brutto;lata_policja\nNowak;4000;x\n'),
      });
      await page.waitForSelector('#batch-status[data-status]', { timeout: 30000 });
      await audit(page, `${device}: the projection, the leaving plan and a file answered`);
      // the plan for a life, with earnings after leaving: both recommendations, the further settings open
      await page.click('.plan-more summary');
      await page.fill('#plan-urodzony', '1970-06-15');
      await page.selectOption('#plan-plec', 'K');
      await page.fill('#plan-zarobki', '8000');
      await page.fill('#plan-horyzont', '120');
      await page.click('#plan-button');
      await audit(page, `${device}: the leaving plan for a life, with earnings after leaving`);
    }
    await fill(page, { dochod_brutto: 'abc' });
    await page.click('#vcl-obliczenia');
    await audit(page, `${device}: the error box`);
    await context.close();
  }
});
after(() => env.stop());

test(
  'no serious or critical accessibility findings',
  {
    todo: 'label-content-name-mismatch: the button "O B L I C Z E N I A" named "Obliczenia", the word its letters spell',
  },
  () => {
    assert.deepEqual(findings, []);
  },
);

// The window's green and red labels among them: the page draws them in
// shades readable at 4.5:1 (the form's own colours are not).
test("no serious or critical findings but its button's spelt caption", () => {
  // axe compares the text as written; the name is what the letters spell (checked below)
  const spelt = (finding) => finding.rule === 'label-content-name-mismatch' && finding.target === '#vcl-obliczenia';
  const others = findings.filter((finding) => !spelt(finding));
  assert.deepEqual(others, []);
});

test('one h1, and no heading skips a level, in every state', () => {
  for (const [state, list] of headings) {
    const levels = list.map((heading) => Number(heading[1]));
    assert.equal(levels.filter((level) => level === 1).length, 1, `${state}: ${list.join(' | ')}`);
    assert.equal(levels[0], 1, `${state}: ${list.join(' | ')}`);
    levels.forEach((level, i) => {
      if (i > 0) assert.ok(level <= levels[i - 1] + 1, `${state}: ${list[i]} after ${list[i - 1]}`);
    });
  }
});

// What a screen reader is given, read from the browser's accessibility tree.
// Firefox's and WebKit's tree is not reachable through their WebDriver:
// there the roles and names are the ones axe-core computes from the page
// (the rules of the accessible name and of ARIA's roles), through the same
// calls (getByRole, ariaSnapshot) as Playwright's.
async function readerPage(t) {
  const context = await env.browser.newContext(kDesktop);
  t.after(() => context.close());
  const page = await openPage(context, env.server.url);
  if (engine.can.accessibilityTree) return page;
  t.diagnostic(
    `${engine.label}: no accessibility tree through its automation: roles and names as axe-core computes them`,
  );
  await page.addScriptTag({ path: kAxe });
  const ownLocator = page.locator.bind(page);
  const marked = (selector) => ({
    count: () => ownLocator(selector).count(),
    getAttribute: (name) => page.getAttribute(selector, name),
    locator: (inner) => marked(`${selector} ${inner}`),
    evaluate: (fn) => page.$eval(selector, fn),
    // each element with a role under it (itself first), as "- role "name"" lines
    ariaSnapshot: () =>
      page.$eval(selector, (root) => {
        const { axe } = globalThis;
        axe.setup(document);
        try {
          return [root, ...root.querySelectorAll('*')]
            .filter((node) => axe.commons.dom.isVisibleToScreenReaders(node) && axe.commons.aria.getRole(node))
            .map((node) => {
              const name = axe.commons.text.accessibleTextVirtual(axe.utils.getNodeFromTree(node));
              return `- ${axe.commons.aria.getRole(node)} "${name}"`;
            })
            .join('\n');
        } finally {
          axe.teardown();
        }
      }),
  });
  page.locator = marked;
  // the elements of that role and name (exactly, or a part of it in any case) marked, then found by the mark
  page.getByRole = (role, { name, exact = false }) => {
    const mark = `${role}-${name}-${exact}`.replace(/[^\w-]/g, '_');
    let found = null;
    const marking = () =>
      (found ??= page.evaluate(
        ({ role, name, exact, mark }) => {
          const { axe } = globalThis;
          axe.setup(document);
          try {
            for (const node of document.querySelectorAll('*')) {
              node.toggleAttribute(`data-role-${mark}`, false);
              if (axe.commons.aria.getRole(node) !== role || !axe.commons.dom.isVisibleToScreenReaders(node)) continue;
              const own = axe.commons.text.accessibleTextVirtual(axe.utils.getNodeFromTree(node));
              if (exact ? own === name : own.toLowerCase().includes(name.toLowerCase()))
                node.setAttribute(`data-role-${mark}`, '');
            }
          } finally {
            axe.teardown();
          }
        },
        { role, name, exact, mark },
      ));
    const inner = marked(`[data-role-${mark}]`);
    const after = (method) => async (arg) => (await marking(), inner[method](arg));
    return {
      count: after('count'),
      getAttribute: after('getAttribute'),
      evaluate: after('evaluate'),
      ariaSnapshot: after('ariaSnapshot'),
      locator: (selector) => ({ count: async () => (await marking(), inner.locator(selector).count()) }),
    };
  };
  return page;
}

test('the button is read as the word "Obliczenia"; its caption stays as drawn', async (t) => {
  const page = await readerPage(t);
  assert.equal(
    await page.getByRole('button', { name: 'Obliczenia', exact: true }).getAttribute('id'),
    'vcl-obliczenia',
  );
  assert.match(await page.locator('#vcl-obliczenia').ariaSnapshot(), /^- button "Obliczenia"/);
  const caption = await page.textContent('#vcl-obliczenia');
  assert.equal(caption, 'O B L I C Z E N I A');
  // the name a voice command says is the caption's letters as one word
  assert.equal(caption.replaceAll(' ', '').toLowerCase(), 'obliczenia');
});

// Each answer with tables: the region its answer is read in, and whether
// its tables' first row heads the columns (each other row's first cell heads its row).
const kTables = [
  {
    answer: "today's estimate",
    date: '2005-03-01',
    button: '#vcl-obliczenia',
    region: 'Pokaż szacunek na dziś',
    heads: 'row',
  },
  {
    answer: 'the 2008 projection',
    date: '',
    button: '#projection-button',
    region: 'Kolejne lata służby',
    heads: 'col',
  },
  { answer: 'the 2008 breakdown', date: '', button: '#breakdown-button', region: 'Kroki obliczenia', heads: 'row' },
  {
    answer: "today's projection",
    date: '2005-03-01',
    button: '#projection-button',
    region: 'Kolejne lata służby',
    heads: 'col',
  },
  {
    answer: "today's breakdown",
    date: '2005-03-01',
    button: '#breakdown-button',
    region: 'Kroki obliczenia',
    heads: 'row',
  },
  {
    answer: 'the leaving plan',
    date: '2005-03-01',
    button: '#plan-button',
    region: 'Policz, kiedy odejść',
    heads: 'col',
  },
];

test('every table of the answers has header cells with their scope, in a region named after its answer', async (t) => {
  const page = await readerPage(t);
  await fill(page, { dochod_brutto: '4000', lata_policja: '20' });
  for (const { answer, date, button, region, heads } of kTables) {
    await page.fill('#przyjety', date);
    await page.click(button);
    const named = page.getByRole('region', { name: region, exact: true });
    assert.equal(await named.count(), 1, `${answer}: one region "${region}"`);
    assert.equal(await page.getByRole('region', { name: region }).count(), 1 + (await named.locator('table').count()));
    const tables = await named.evaluate((node) =>
      [...node.querySelectorAll('table')].map((table) => ({
        region: table.closest('[role="region"]').getAttribute('aria-label'),
        cells: [...table.rows].map((row) => [...row.cells].map((cell) => cell.tagName + (cell.scope || ''))),
      })),
    );
    assert.ok(tables.length > 0, `${answer}: a table`);
    for (const { cells } of tables) {
      // a table with column heads may have its own (today's "z art. 15aa | bez")
      const columns = heads === 'col' || cells[0].every((cell) => cell === 'THcol');
      const expected = cells.map((row, r) =>
        row.map((cell, i) => (columns && r === 0 ? 'THcol' : i === 0 ? 'THrow' : 'TD')),
      );
      assert.deepEqual(cells, expected, answer);
    }
    const names = tables.map((table) => table.region);
    assert.ok(
      names.every((name) => name.startsWith(`${region} – tabela`)),
      `${answer}: ${names.join(' | ')}`,
    );
    assert.equal(new Set(names).size, names.length, `${answer}: each table's region has its own name`);
    const tree = await named.ariaSnapshot();
    assert.match(tree, heads === 'col' ? /- columnheader "/ : /- rowheader "/, answer);
  }
});

// The page speaks to a user, not to a developer or a terminal.
test('no repository path, source file or command-line word in what the page shows or says, in every state', () => {
  const kDeveloperWords = [
    /(^|[\s(„"'])--?[a-z][a-z-]*/m, // an option of the tool
    /\b(docs|prawo|src|tests|scripts|web|build|build-web|bench)\/|\b[\w-]+\/[\w-]+\.[a-z]{1,4}\b/, // a path
    /\.(md|cpp|h|txt|js|mjs|sh|py|json)\b/, // a file of the repository
    /wiekola-cli/,
  ];
  assert.ok(words.length >= 3);
  for (const [state, text] of words)
    for (const pattern of kDeveloperWords) {
      const found = text.match(pattern);
      assert.equal(
        found,
        null,
        `${state}: “${found && found[0]}” in ${found && text.slice(Math.max(0, found.index - 60), found.index + 60)}`,
      );
    }
});
