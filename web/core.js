// The page's calls into the WebAssembly module, each with a typed request in
// JSON: the answers beyond the window, the window's fields, the batch of many
// officers, the language of the window's numbers.

// A text handed to the module, freed after `call`.
function withText(module, text, call) {
  const size = module.lengthBytesUTF8(text) + 1;
  const pointer = module._malloc(size);
  module.stringToUTF8(text, pointer, size);
  try {
    return call(pointer);
  } finally {
    module._free(pointer);
  }
}

// A text the module made, read and freed.
function takeText(module, pointer) {
  try {
    return module.UTF8ToString(pointer);
  } finally {
    module._free(pointer);
  }
}

const takeJson = (module, pointer) => JSON.parse(takeText(module, pointer));

// {odpowiedz, pola, jezyk, przepisy, przyjety} → {status, dane, raport, podsumowanie, bledy, wykres}
export function ask(module, request) {
  return withText(module, JSON.stringify(request), (pointer) => takeJson(module, module._wkPageAnswer(pointer)));
}

// The leaving planner's settings before anything is typed, in the numbers of `tag`.
export function planDefaults(module, tag) {
  return withText(module, tag, (pointer) => takeJson(module, module._wkPlanDefaults(pointer)));
}

// The page's words naming the law's year: {dzis, wsad}.
export function lawTexts(module) {
  return takeJson(module, module._wkLawTexts());
}

// The window's entry fields as its form holds them: {dochod_brutto: '4000', …}.
export function windowFields(module) {
  return takeJson(module, module._wkWindowFields());
}

// What the window's last click showed: {ogloszenie, uwaga, pokazuje} (see page_main.cpp).
export function windowResults(module) {
  return takeJson(module, module._wkWindowResults());
}

// The window's numbers in the separators of `tag` ("" for the browser's).
export function setLanguage(module, tag) {
  withText(module, tag, (pointer) => module._wkSetLanguage(pointer));
  module._wkDomRegionalSettingsChanged();
}

// A CSV file's batch: `input(size)` gives the next block of it (empty at its
// end), `output(bytes)` takes the answer as it comes. Returns
// {status, wiersze, z_bledami, opis, komunikaty}.
export function runBatch(module, request, { input, output }) {
  module.wiekolaInput = input;
  module.wiekolaOutput = (stream, bytes) => output(bytes);
  return withText(module, JSON.stringify(request), (pointer) => takeJson(module, module._wkPageBatch(pointer)));
}

// The batch's file as a template: every column it reads and an example row.
export function csvTemplate(module) {
  return takeText(module, module._wkCsvTemplate());
}
