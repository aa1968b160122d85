// The page: the window of the desktop program (built by the WebAssembly
// module from its form table), and today's answers, the projection, the
// breakdown and files of many officers: each a typed request to the module
// whose answer (its text, its summary, its messages, its chart) the page
// only lays out.
import { ask, csvTemplate, lawTexts, planDefaults, setLanguage, windowFields, windowResults } from './core.js';

const $ = (id) => document.getElementById(id);
let module = null;

// The build this script belongs to, and the page's (scripts/web-build.sh):
// files of two builds are never run together.
const kBuild = '@BUILD@';
const pageBuild = () => document.querySelector('meta[name="wiekola-build"]').content;

// A newer build took over (its service worker serves the next files): said
// with a way to load it, in place of running the old page on new files.
function newVersionFound() {
  $('new-version').hidden = false;
}

// --- language of numbers ---------------------------------------------------

function showSeparators() {
  const tag = $('language').value || navigator.language;
  let text = '';
  try {
    if (tag !== 'C') {
      const parts = new Intl.NumberFormat(tag).formatToParts(1234567.5);
      const decimal = parts.find((p) => p.type === 'decimal');
      const group = parts.find((p) => p.type === 'group');
      const name = (c) => (c === '\u00a0' || c === '\u202f' ? 'spacja' : `„${c}”`);
      text =
        `separator dziesiętny ${name(decimal ? decimal.value : '.')}` +
        (group ? `, tysięcy ${name(group.value)}` : ', bez separatora tysięcy');
    } else {
      text = 'separator dziesiętny „.”, tysięcy „,”';
    }
  } catch (error) {
    // A tag Intl does not know: the module falls back to the C locale's separators, and says why here.
    text = `separator dziesiętny „.”, tysięcy „,” (język „${tag}” nieznany: ${error.message})`;
  }
  $('separators').textContent = text;
}

function languageChanged() {
  showSeparators();
  if (!module) return;
  setLanguage(module, $('language').value);
  showPlanDefaults();
}

// --- the answers beyond the window -------------------------------------------------

// Where an answer is laid out: today's (the estimate, the projection, the
// breakdown) and the leaving planner's.
const kToday = {
  headline: 'today-headline',
  summary: 'today-summary',
  chart: 'chart',
  answer: 'today-answer',
  report: 'today-report',
  chartLabel: 'Wykres: emerytura brutto i netto w kolejnych latach służby',
};
const kPlan = {
  headline: 'plan-headline',
  summary: 'plan-summary',
  chart: 'plan-chart',
  answer: 'plan-answer',
  report: 'plan-report',
  choice: 'plan-choice',
  chartLabel:
    'Wykres: wartość na całe życie według miesiąca odejścia, pod nim różnica narastająco według wieku ze zwrotem',
};

function showErrors(place, messages) {
  $(place.summary).replaceChildren(
    ...messages.map((message) => {
      const p = document.createElement('p');
      p.className = 'error';
      p.textContent = message;
      return p;
    }),
  );
}

// The answer as text folds away with no text in it: a property set here,
// not :has(), which Firefox before 121 drops.
function showReport(place, text) {
  $(place.report).textContent = text;
  $(place.report).closest('details').hidden = text === '';
}

function clearAnswer(place) {
  $(place.headline).textContent = '';
  $(place.summary).replaceChildren();
  if (place.choice) $(place.choice).replaceChildren();
  clearChart(place);
  $(place.answer).replaceChildren();
  $(place.answer).removeAttribute('role');
  $(place.answer).removeAttribute('aria-labelledby');
  showReport(place, '');
}

// The element whose words name each answer's region: the button that asks
// for it (the sections' headings already name the sections around them).
const kAnswerNames = {
  szacunek: 'today-button',
  projekcja: 'projection-button',
  szczegoly: 'breakdown-button',
  kiedy: 'plan-button',
};

// The report's lines and tables (the module's blocks) as HTML: each line a
// paragraph after its indent, each table a table with its columns aligned,
// its header cells (the first row's when it names the columns, and each
// other row's first) as th with their scope, each in a region named after the answer (`name`) and its place.
function showBlocks(place, blocks, name) {
  const tables = blocks.filter((block) => block.tabela).length;
  let seen = 0;
  const nodes = blocks.map(({ wciecie, tekst, tabela }) => {
    if (tabela) {
      const table = document.createElement('table');
      // Each cell carries its column's name: where a narrow screen lays the
      // rows out as cards, the name stands beside the figure. The roles keep
      // it a table for a screen reader whatever the cards' display.
      const columns = tabela.naglowek_kolumn ? tabela.wiersze[0] : null;
      if (columns) table.setAttribute('role', 'table');
      tabela.wiersze.forEach((row, r) => {
        const tr = table.insertRow();
        if (columns) tr.setAttribute('role', 'row');
        if (columns && r === 0) tr.className = 'columns';
        row.forEach((cell, i) => {
          const scope = columns && r === 0 ? 'col' : i === 0 ? 'row' : '';
          const td = document.createElement(scope ? 'th' : 'td');
          if (scope) td.scope = scope;
          if (columns) {
            td.setAttribute('role', { col: 'columnheader', row: 'rowheader', '': 'cell' }[scope]);
            if (r > 0) td.dataset.column = columns[i];
          }
          td.textContent = cell;
          if (tabela.wyrownanie[i] === 'prawo') td.className = 'right';
          tr.append(td);
        });
      });
      const wrap = document.createElement('div');
      wrap.className = 'table-wrap';
      // a wide table scrolls sideways: reachable and named for the keyboard
      wrap.tabIndex = 0;
      wrap.setAttribute('role', 'region');
      seen += 1;
      wrap.setAttribute('aria-label', tables === 1 ? `${name} – tabela` : `${name} – tabela ${seen} z ${tables}`);
      wrap.style.marginLeft = `${wciecie / 2}em`;
      wrap.append(table);
      return wrap;
    }
    const p = document.createElement('p');
    if (tekst === '') p.className = 'gap';
    p.textContent = tekst;
    p.style.marginLeft = `${wciecie / 2}em`;
    // a line under another (an assumption under „Założenia:”), smaller on a printout
    if (wciecie > 0) p.classList.add('indented');
    return p;
  });
  $(place.answer).replaceChildren(...nodes);
}

// Each figure the module put in the summary, under its label.
function showSummary(place, figures) {
  const list = document.createElement('dl');
  for (const { etykieta, tekst } of figures) {
    const dt = document.createElement('dt');
    dt.textContent = etykieta;
    const dd = document.createElement('dd');
    dd.textContent = tekst;
    list.append(dt, dd);
  }
  $(place.summary).replaceChildren(list);
}

// The planner's recommendation as the module worded it (its answer's
// data): with earnings after leaving given, the month of the highest
// lifetime value and why, beside the answer without them (what a further
// month pays, the best month to go in each year); art. 117's line where it
// applies; and that it is an estimate under the stated assumptions.
function showChoice(place, plan) {
  const node = (tag, text, className) => {
    const made = document.createElement(tag);
    if (text) made.textContent = text;
    if (className) made.className = className;
    return made;
  };
  const card = (title, lines, reasons) => {
    const box = node('section', undefined, 'choice');
    box.append(node('h3', title), ...lines.filter(Boolean).map((line) => node('p', line)));
    if (reasons && reasons.length > 0) {
      box.append(node('p', 'Dlaczego ten miesiąc:', 'why'));
      const list = node('ul');
      list.append(...reasons.map((reason) => node('li', reason)));
      box.append(list);
    }
    return box;
  };
  const parts = [];
  if (plan.naglowek_bez_zarobkow) {
    // the headline above is the month with earnings: its card names it and says why
    const cards = node('div', undefined, 'choices');
    const day = (iso) => new Date(`${iso}T00:00`).toLocaleDateString('pl-PL');
    cards.append(
      card(
        `Z zarobkami po odejściu (${plan.zarobki_po_odejsciu} zł brutto miesięcznie)` +
          (plan.rekomendacja ? `: najkorzystniej ${day(plan.rekomendacja)}` : ''),
        plan.rekomendacja ? [] : [plan.naglowek],
        plan.dlaczego,
      ),
      card('Bez zarobków po odejściu', [plan.naglowek_bez_zarobkow, plan.najlepszy_w_roku_tekst]),
    );
    parts.push(cards);
  } else if (plan.najlepszy_w_roku_tekst) {
    parts.push(node('p', plan.najlepszy_w_roku_tekst, 'years'));
  }
  if (plan.art_117) parts.push(node('p', plan.art_117, 'art-117'));
  parts.push(node('p', plan.uwaga, 'caveat'));
  $(place.choice).replaceChildren(...parts);
}

// The chart the module drew, taken as an image document: no script in it runs.
function showChart(place, svgText) {
  const svg = new DOMParser().parseFromString(svgText, 'image/svg+xml').documentElement;
  if (svg.nodeName !== 'svg') throw new Error(`Wiekola: wykres nie jest obrazem SVG (${svg.nodeName})`);
  svg.setAttribute('role', 'img');
  svg.setAttribute('aria-label', place.chartLabel);
  $(place.chart).replaceChildren(document.importNode(svg, true));
  // a chart wider than a narrow screen scrolls in its region: reachable and named for the keyboard
  $(place.chart).tabIndex = 0;
  $(place.chart).setAttribute('role', 'region');
  $(place.chart).setAttribute('aria-label', place.chartLabel);
}

function clearChart(place) {
  $(place.chart).replaceChildren();
  $(place.chart).removeAttribute('tabindex');
  $(place.chart).removeAttribute('role');
  $(place.chart).removeAttribute('aria-label');
}

// One request with the window's fields (and the date of entry, when given);
// its answer laid out in `place`.
function answer(place, request) {
  clearAnswer(place);
  const result = ask(module, {
    ...request,
    pola: windowFields(module),
    jezyk: $('language').value,
    przyjety: $('przyjety').value,
  });
  $(place.headline).textContent = result.naglowek || '';
  if (place.choice && result.dane && result.dane.kiedy_odejsc) showChoice(place, result.dane.kiedy_odejsc);
  if (result.podsumowanie && result.podsumowanie.length > 0) showSummary(place, result.podsumowanie);
  if (result.bledy.length > 0) showErrors(place, result.bledy);
  if (result.wykres) showChart(place, result.wykres);
  if (result.bloki && result.bloki.length > 0) {
    const named = kAnswerNames[request.odpowiedz];
    showBlocks(place, result.bloki, $(named).textContent);
    $(place.answer).setAttribute('role', 'region');
    $(place.answer).setAttribute('aria-labelledby', named);
  }
  showReport(place, result.raport || '');
  printSummary();
}

// A date typed only in part (or a day the calendar has not): the field
// gives the page no value, only that what it holds is not a date.
const partlyTyped = (input) => !input.value && input.validity.badInput;
const datePartlyTyped = () => partlyTyped($('przyjety'));

// The date of entry, or a request for it in `place`.
function dateGiven(place, focus = true) {
  if ($('przyjety').value) return true;
  clearAnswer(place);
  showErrors(place, [
    datePartlyTyped()
      ? 'Data pierwszego przyjęcia do służby jest niepełna albo takiego dnia nie ma w kalendarzu: wpisz dzień, miesiąc i rok.'
      : 'Podaj datę pierwszego przyjęcia do służby.',
  ]);
  if (focus) $('przyjety').focus();
  printSummary();
  return false;
}

function showToday(focus = true) {
  if (dateGiven(kToday, focus)) answer(kToday, { odpowiedz: 'szacunek' });
}

// The planner's settings as typed; an empty one is its default.
function planSettings() {
  return Object.fromEntries(
    [...document.querySelectorAll('[data-setting]')].map((input) => [input.dataset.setting, input.value]),
  );
}

function showPlan() {
  if (!dateGiven(kPlan)) return;
  // a date of birth typed in part is said, not taken for none (the answer without the life table)
  if (partlyTyped($('plan-urodzony'))) {
    clearAnswer(kPlan);
    showErrors(kPlan, [
      'Data urodzenia jest niepełna albo takiego dnia nie ma w kalendarzu: wpisz dzień, miesiąc i rok albo usuń ją całą.',
    ]);
    $('plan-urodzony').focus();
    printSummary();
    return;
  }
  answer(kPlan, { odpowiedz: 'kiedy', kiedy: planSettings() });
}

// The defaults shown in the planner's empty settings, in the chosen language's numbers.
function showPlanDefaults() {
  const defaults = planDefaults(module, $('language').value);
  for (const input of document.querySelectorAll('[data-setting]'))
    if (defaults[input.dataset.setting]) input.placeholder = defaults[input.dataset.setting];
}

// An answer whose inputs have changed is gone, never shown as current.
function outdated(place, note) {
  if ($(place.answer).childElementCount === 0 && $(place.summary).childElementCount === 0) return;
  clearAnswer(place);
  const p = document.createElement('p');
  p.className = 'stale';
  p.textContent = note;
  $(place.summary).replaceChildren(p);
  printSummary();
}

// After a change of the window's fields, the boxes still show the click
// before: said beside the window (the window itself is the desktop's, as it
// was) until the next click.
function windowFieldsChanged(event) {
  if (!event.target.matches('input') || !windowResults(module).pokazuje) return;
  $('window-note').textContent =
    'Dane w oknie zmieniły się: okienka wyników pokazują jeszcze poprzednie obliczenie, nie te dane. ' +
    'Naciśnij „O B L I C Z E N I A”, aby policzyć na nowo.';
  $('window-note').hidden = false;
}

function inputsChanged() {
  outdated(
    kToday,
    'Dane zmieniły się: szacunek policzy się na nowo po „O B L I C Z E N I A” albo przyciskiem poniżej.',
  );
  outdated(kPlan, 'Dane zmieniły się: policz plan na nowo przyciskiem „Policz, kiedy odejść”.');
}

// After each click of the window's button (its own calculation done): its
// results said to a screen reader, a note where boxes still show an earlier
// calculation, and with the date given, today's answer.
function windowCalculated() {
  const { ogloszenie, uwaga } = windowResults(module);
  $('window-said').textContent = ogloszenie;
  $('window-note').textContent = uwaga;
  $('window-note').hidden = !uwaga;
  printSummary();
  // a date typed in part is said, not taken for no date at all
  // (the focus stays on the window's button)
  if ($('przyjety').value || datePartlyTyped()) {
    showToday(false);
    bringIntoView($('today-result'));
  }
}

// On a phone or a tablet today's answer is far below the window's button:
// brought up after a click, as far as the window's boxes above it allow
// (a region already in view stays where it is), without motion for those who asked for none.
function bringIntoView(region) {
  // an error box of the window is open over the page: it is what the click answered
  if (document.querySelector('dialog[open]')) return;
  const still = window.matchMedia('(prefers-reduced-motion: reduce)').matches;
  region.scrollIntoView({ block: 'nearest', behavior: still ? 'auto' : 'smooth' });
}

function dateChanged() {
  if ($('przyjety').value) showToday();
}

// --- the printout -----------------------------------------------------------------

// One A4 page for the personnel office: the inputs, the window's results,
// today's answer under its year's heading, the plan's text (its
// recommendation and assumptions; not its table of months) when one was
// computed, the day and the version. Made of the answers as the page shows
// them, kept up to date with them: a browser may print without saying so first.
function printSummary() {
  const node = (tag, text, className) => {
    const made = document.createElement(tag);
    if (text !== undefined) made.textContent = text;
    if (className) made.className = className;
    return made;
  };
  const copy = (id) => {
    const copied = $(id).cloneNode(true);
    copied.removeAttribute('id');
    copied.removeAttribute('aria-live');
    for (const inner of copied.querySelectorAll('[id]')) inner.removeAttribute('id');
    return copied;
  };
  const parts = [
    node('h1', 'Wiekola – emerytura policyjna'),
    node('p', 'To szacunek, nie decyzja organu emerytalnego ani porada.', 'print-warning'),
    node('h2', 'Dane'),
  ];
  // each field under its caption; a period's years and months on one line ("28 lat 3 miesięcy")
  const inputs = node('dl', undefined, 'print-inputs');
  let years = null;
  for (const field of document.querySelectorAll('#wiekola-window-host input.vcl-edit')) {
    const unit = field.nextElementSibling?.matches('.vcl-unit') ? field.nextElementSibling.textContent.trim() : '';
    const label = field.getAttribute('aria-label');
    if (years && field.id === years.id.replace('vcl-lata_', 'vcl-miesiace_')) {
      years.value.textContent += ` ${field.value} ${unit}`;
      years = null;
      continue;
    }
    const value = node('dd', unit ? `${field.value} ${unit}` : field.value);
    inputs.append(node('dt', unit && label.endsWith(` ${unit}`) ? label.slice(0, -unit.length - 1) : label), value);
    years = field.id.startsWith('vcl-lata_') ? { id: field.id, value } : null;
  }
  inputs.append(
    node('dt', $('przyjety').labels[0].textContent),
    node(
      'dd',
      $('przyjety').value ? new Date(`${$('przyjety').value}T00:00`).toLocaleDateString('pl-PL') : 'nie podana',
    ),
  );
  parts.push(inputs);
  if (module) {
    const { ogloszenie } = windowResults(module);
    if (ogloszenie) parts.push(node('p', ogloszenie));
  }
  if (!$('window-note').hidden) parts.push(node('p', $('window-note').textContent));
  parts.push(node('h2', $('today-heading').textContent));
  if ($('today-headline').textContent) parts.push(copy('today-headline'), copy('today-summary'));
  else
    parts.push(
      $('today-summary').childElementCount > 0
        ? copy('today-summary')
        : node('p', 'Nie policzono: podaj datę przyjęcia i naciśnij „O B L I C Z E N I A”.'),
    );
  if ($('plan-answer').childElementCount > 0) {
    parts.push(node('h2', $('plan-heading').textContent));
    const plan = node('div', undefined, 'print-plan');
    // the planner's settings as typed (the answer is taken away when one changes)
    const settings = node('dl', undefined, 'print-inputs');
    for (const input of document.querySelectorAll('[data-setting]')) {
      if (!input.value) continue;
      let shown = input.value;
      if (input.type === 'date') shown = new Date(`${input.value}T00:00`).toLocaleDateString('pl-PL');
      else if (input.tagName === 'SELECT') shown = input.selectedOptions[0].textContent;
      settings.append(node('dt', input.labels[0].textContent), node('dd', shown));
    }
    if (settings.childElementCount > 0) plan.append(settings);
    for (const line of $('plan-answer').querySelectorAll(':scope > p')) plan.append(line.cloneNode(true));
    parts.push(plan);
  }
  const version = document.querySelector('meta[name="wiekola-version"]').content;
  const build = document.querySelector('meta[name="wiekola-build"]').content;
  const day = new Date().toLocaleDateString('pl-PL', { day: 'numeric', month: 'long', year: 'numeric' });
  parts.push(node('p', `Wydrukowano ${day} r. · Wiekola ${version} (wydanie strony ${build})`, 'print-footer'));
  $('print-summary').replaceChildren(...parts);
}

// --- many officers -------------------------------------------------------------

let worker = null;
let running = false; // a file is being answered
let savedUrl = null;
let answeredName = ''; // the name of the file being answered
let answeredRows = 0; // the rows of it answered so far, as the worker last said

// The answer's file named after the input's: "lista.csv" saves as "lista-wiekola.csv".
function savedName(inputName) {
  const base = inputName.replace(/\.[^.]*$/, '');
  return base === '' ? 'wiekola-wyniki.csv' : `${base}-wiekola.csv`;
}

function startWorker() {
  const started = new Worker('worker.js', { type: 'module' });
  // a message of a worker stopped for the next file is dropped
  started.onmessage = (event) => started === worker && batchMessage(event.data);
  // A worker that cannot start or fails outside its own handling: said on the page, never a wait forever.
  started.onerror = (event) => {
    event.preventDefault();
    if (started !== worker) return;
    batchMessage({ done: true, status: 3, opis: `Przerwano: ${event.message}; wyników nie zapisano.`, komunikaty: '' });
  };
  return started;
}

function answerFile(file) {
  // a file dropped on a page whose module did not start is not taken
  if (!file || $('batch-file').disabled) return;
  // A file chosen while another is answered replaces it: the first one's
  // answer is never offered under the second one's name.
  if (running) {
    worker.terminate();
    worker = null;
  }
  if (!worker) worker = startWorker();
  running = true;
  answeredName = file.name;
  const request = {
    jezyk: $('language').value,
    szacunek: $('batch-today').checked,
    kiedy: $('batch-today').checked && $('batch-plan').checked,
    kodowanie: $('batch-encoding').value,
  };
  $('batch-save').hidden = true;
  $('batch-progress').hidden = false;
  $('batch-progress').value = 0;
  $('batch-progress').removeAttribute('aria-valuetext');
  $('batch-progress-text').textContent = '';
  $('batch-stop').hidden = false;
  answeredRows = 0;
  $('batch-status').textContent = `Liczę: ${file.name}…`;
  delete $('batch-status').dataset.status;
  delete $('batch-status').dataset.seconds;
  worker.postMessage({ file, request, build: pageBuild() });
}

// "9,5 MB", "120 kB", in the page's Polish.
function sizeText(bytes) {
  const [value, unit] = bytes >= 1e6 ? [bytes / 1e6, 'MB'] : [bytes / 1e3, 'kB'];
  return `${value.toLocaleString('pl-PL', { maximumFractionDigits: 1 })} ${unit}`;
}

// "40 s", "2 min 5 s": the time a run still takes, as its pace so far gives it.
function durationText(seconds) {
  const whole = Math.max(1, Math.round(seconds));
  return whole < 60 ? `${whole} s` : `${Math.floor(whole / 60)} min ${whole % 60} s`;
}

// How far a run is: the rows answered, about how many the file holds and
// the time left, both from the share of the file read so far.
function showProgress({ progress, rows, seconds }) {
  answeredRows = rows;
  $('batch-progress').value = progress;
  const number = (value) => value.toLocaleString('pl-PL');
  let text = `Policzone wiersze: ${number(rows)}`;
  if (progress > 0 && progress < 1 && rows > 0) {
    const all = rows / progress;
    text += ` z około ${number(all < 1000 ? Math.round(all) : Math.round(all / 100) * 100)}`;
    text += `; zostało około ${durationText((seconds * (1 - progress)) / progress)}`;
  }
  $('batch-progress-text').textContent = `${text}.`;
  $('batch-progress').setAttribute('aria-valuetext', text);
}

// The run's end, however it came: nothing more to stop or to count.
function runEnded() {
  running = false;
  $('batch-stop').hidden = true;
  $('batch-progress-text').textContent = '';
}

function batchMessage(message) {
  if (!message.done) {
    showProgress(message);
    return;
  }
  runEnded();
  if (message.newVersion) {
    // the worker is the new build's: this page's file is not answered by it
    newVersionFound();
    $('batch-progress').hidden = true;
    $('batch-status').textContent = 'Nie policzono: jest nowa wersja strony. Odśwież ją i wybierz plik ponownie.';
    $('batch-status').dataset.status = 'nowa-wersja';
    worker.terminate();
    worker = null;
    return;
  }
  $('batch-progress').value = 1;
  if (savedUrl) URL.revokeObjectURL(savedUrl);
  savedUrl = message.result ? URL.createObjectURL(message.result) : null;
  $('batch-save').href = savedUrl || '';
  $('batch-save').download = savedName(answeredName);
  $('batch-save').hidden = !savedUrl;
  const took =
    message.seconds === undefined
      ? ''
      : ` ${sizeText(message.bytes)} w ${message.seconds.toLocaleString('pl-PL', {
          maximumFractionDigits: message.seconds < 1 ? 2 : 1,
        })} s.`;
  $('batch-status').textContent = `${message.opis}${took} ${message.komunikaty}`.trim();
  $('batch-status').dataset.status = String(message.status);
  $('batch-status').dataset.seconds = String(message.seconds ?? 0);
}

// A change of what the file is answered with: the answer offered (or on its
// way) was made without it, so it is withdrawn until the file is answered again.
function batchOptionsChanged() {
  if (running) {
    worker.terminate();
    worker = null;
    runEnded();
  } else if (!savedUrl) {
    return;
  }
  if (savedUrl) URL.revokeObjectURL(savedUrl);
  savedUrl = null;
  $('batch-save').hidden = true;
  $('batch-save').removeAttribute('href');
  $('batch-progress').hidden = true;
  $('batch-status').textContent =
    'Ustawienia zmieniły się: wyników policzonych bez nich nie zapisuję. Wybierz plik ponownie, aby policzyć go z nimi.';
  delete $('batch-status').dataset.status;
}

// "Przerwij": the run stops where it is, and its rows so far are dropped:
// a part of a file is never offered as its answer.
function stopRun() {
  if (!running) return;
  worker.terminate();
  worker = null;
  runEnded();
  $('batch-progress').hidden = true;
  $('batch-status').textContent =
    `Przerwano przyciskiem „Przerwij”: ${answeredName}, policzone wiersze: ${answeredRows.toLocaleString('pl-PL')}; ` +
    'wyników nie zapisano. Wybierz plik ponownie, aby policzyć go od początku.';
  $('batch-status').dataset.status = 'przerwane';
  // the button is gone: the focus goes where the next file is chosen
  $('batch-file').focus();
}

function setUpBatch() {
  $('batch-stop').addEventListener('click', stopRun);
  // the plan's columns come beside today's estimate only
  $('batch-today').addEventListener('change', () => {
    $('batch-plan').disabled = !$('batch-today').checked;
  });
  for (const id of ['batch-today', 'batch-plan', 'batch-encoding', 'language'])
    $(id).addEventListener('change', batchOptionsChanged);
  $('batch-file').addEventListener('change', (event) => {
    answerFile(event.target.files[0]);
    event.target.value = ''; // the same file, mended, can be chosen again
  });
  const zone = $('drop-zone');
  zone.addEventListener('dragover', (event) => {
    event.preventDefault();
    zone.classList.add('over');
  });
  zone.addEventListener('dragleave', () => zone.classList.remove('over'));
  zone.addEventListener('drop', (event) => {
    event.preventDefault();
    zone.classList.remove('over');
    answerFile(event.dataTransfer.files[0]);
  });
}

// --- start -----------------------------------------------------------------------

// WebAssembly with its exceptions (try and catch_all), which the module is
// built with: Chrome 95, Firefox 100, Safari 15.2 and later validate this.
function webAssemblyRuns() {
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.validate !== 'function') return false;
  const withExceptions = [
    0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0, 10, 8, 1, 6, 0, 6, 64, 25, 11, 11,
  ];
  return WebAssembly.validate(new Uint8Array(withExceptions));
}

// The controls beyond the window, usable once the module runs (the page
// ships them disabled: no button waits for a module that never comes).
const kControls = ['today-button', 'projection-button', 'breakdown-button', 'plan-button', 'batch-file'];

// A module that cannot be loaded or run: said where the window would be,
// with what to do, and every control beyond the window stays disabled.
function notStarted(error) {
  console.error('Wiekola: moduł kalkulatora się nie uruchomił:', error);
  const why = error && error.message ? error.message : String(error);
  const said = document.createElement('div');
  said.id = 'not-started';
  said.className = 'not-started';
  said.setAttribute('role', 'alert');
  const lines = [
    webAssemblyRuns()
      ? 'Kalkulator nie wczytał się: nie udało się pobrać albo uruchomić jego modułu. Odśwież stronę; jeśli to nie pomoże, otwórz ją w nowszej przeglądarce.'
      : 'Ta przeglądarka nie uruchomi kalkulatora: brak w niej WebAssembly z obsługą wyjątków. Otwórz stronę w nowszej przeglądarce.',
    'Strona działa w przeglądarkach od wersji: Chrome i Edge 97, Firefox 114, Safari 16.',
  ];
  for (const line of [...lines, `Szczegóły dla pomocy technicznej: ${why}`]) {
    const p = document.createElement('p');
    p.textContent = line;
    said.append(p);
  }
  $('loading').replaceWith(said);
  for (const id of kControls) $(id).disabled = true;
}

// The browser compiles each of the module's functions when it first runs:
// on a slow phone the first estimate would pay some 60 ms of it between the
// click and the answer. A second after the window is shown (long before the
// fields can be typed), once the page is idle, an estimate nobody sees runs
// them first (of an officer with a pension: the road most answers take).
function compileAhead() {
  const run = () =>
    ask(module, {
      odpowiedz: 'szacunek',
      pola: { ...windowFields(module), dochod_brutto: '5000', lata_policja: '25' },
      jezyk: $('language').value,
      przyjety: '2000-01-01',
    });
  const idle = () => ('requestIdleCallback' in window ? requestIdleCallback(run, { timeout: 5000 }) : run());
  setTimeout(idle, 1000);
}

async function start() {
  $('language').addEventListener('change', languageChanged);
  showSeparators();
  setUpBatch();
  if (!webAssemblyRuns()) throw new Error('WebAssembly bez obsługi wyjątków');
  // loaded here, not imported: a module this browser cannot parse or run is caught below
  const { default: createWiekola } = await import('./wiekola.js');
  module = await createWiekola(); // runs the window's main
  setLanguage(module, $('language').value);
  $('loading').remove();
  for (const id of kControls) $(id).disabled = false;
  // the law's year as the module carries it
  const law = lawTexts(module);
  $('today-heading').textContent = law.dzis;
  $('batch-today-label').textContent = law.wsad;
  // the template of the batch's file, as the module knows its columns
  $('batch-template').href = URL.createObjectURL(new Blob(['\ufeff', csvTemplate(module)], { type: 'text/csv' }));
  $('batch-template').hidden = false;
  $('today-button').addEventListener('click', () => showToday());
  $('projection-button').addEventListener('click', () => answer(kToday, { odpowiedz: 'projekcja' }));
  $('breakdown-button').addEventListener('click', () => answer(kToday, { odpowiedz: 'szczegoly' }));
  $('plan-button').addEventListener('click', showPlan);
  showPlanDefaults();
  for (const input of document.querySelectorAll('[data-setting]'))
    input.addEventListener('input', () =>
      outdated(kPlan, 'Założenia zmieniły się: policz plan na nowo przyciskiem „Policz, kiedy odejść”.'),
    );
  $('wiekola-window-host').addEventListener('input', inputsChanged);
  $('wiekola-window-host').addEventListener('input', windowFieldsChanged);
  $('przyjety').addEventListener('input', inputsChanged);
  $('przyjety').addEventListener('change', dateChanged);
  $('vcl-obliczenia').addEventListener('click', windowCalculated);
  // the fields as typed, whether or not an answer follows
  $('wiekola-window-host').addEventListener('input', printSummary);
  $('przyjety').addEventListener('input', printSummary);
  window.addEventListener('beforeprint', printSummary);
  printSummary();
  document.documentElement.dataset.ready = 'true';
  compileAhead();
  $('new-version-button').addEventListener('click', () => location.reload());
  if (kBuild !== pageBuild()) newVersionFound();
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    // A page a service worker served is taken over by the next build's
    // worker when one is installed (sw.js): from then on its files are the
    // next build's. The first worker of a first visit changes nothing.
    if (navigator.serviceWorker.controller)
      navigator.serviceWorker.addEventListener('controllerchange', newVersionFound);
    // Without the worker the page still works, only not offline: said on the console.
    navigator.serviceWorker.register('sw.js').catch((error) => console.warn('Wiekola: bez pracy offline:', error));
  }
}

start().catch(notStarted);
