// A run of the tool inside the page's WebAssembly module: its arguments, its
// standard input block by block, its output and errors as they come.

const decoder = new TextDecoder();

function joined(parts) {
  const size = parts.reduce((sum, part) => sum + part.length, 0);
  const all = new Uint8Array(size);
  let at = 0;
  for (const part of parts) {
    all.set(part, at);
    at += part.length;
  }
  return all;
}

// `input(size)` gives the next block of standard input (empty at its end);
// `output(bytes)` takes standard output as it comes, else it is returned.
export function runTool(module, args, { input = null, output = null } = {}) {
  const out = [];
  const err = [];
  module.wiekolaInput = input || (() => new Uint8Array(0));
  module.wiekolaOutput = (stream, bytes) => {
    if (stream === 1 && output) output(bytes);
    else (stream === 1 ? out : err).push(bytes);
  };
  const text = JSON.stringify(args);
  const size = module.lengthBytesUTF8(text) + 1;
  const pointer = module._malloc(size);
  module.stringToUTF8(text, pointer, size);
  let status;
  try {
    status = module._wkPageRun(pointer);
  } finally {
    module._free(pointer);
  }
  return { status, out: decoder.decode(joined(out)), err: decoder.decode(joined(err)) };
}

// The language whose separators numbers are read and written with: the one
// chosen on the page, else the browser's.
export function setLanguage(tag) {
  if (tag) globalThis.wiekolaLanguage = tag;
  else delete globalThis.wiekolaLanguage;
}
