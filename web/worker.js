// Many officers at once: a CSV file answered by the module's batch in this
// worker, read in blocks straight from the file (nothing is uploaded), with
// progress (the rows written so far and the share of the file read), and
// handed back as one file made of parts. A file that cannot be read (changed
// or removed meanwhile) ends the run with its message.
import createWiekolaBatch from './wiekola-batch.js';
import { runBatch } from './core.js';

// The batch's own module, loaded with the worker: the page's does not carry it.
// a module that throws as it starts is a refusal like any other, said at the first file
const ready = Promise.resolve().then(() => createWiekolaBatch());
// The build this worker and its module belong to (scripts/web-build.sh): a
// page of another build gets no answer from them, only that a new version is here.
const kBuild = '@BUILD@';
const kBlock = 1 << 20;
const kPart = 4 << 20;
// Progress said a few times a second: often enough for the bar and the time
// left to move, seldom enough to cost the run nothing.
const kProgressEvery = 250;

// The records of the CSV the batch writes, counted as its bytes pass: a line
// end inside quotes (a name of two lines) ends no record.
function recordCounter() {
  let quoted = false;
  let records = 0;
  return {
    add(bytes) {
      for (let i = 0; i < bytes.length; ++i) {
        if (bytes[i] === 34) quoted = !quoted;
        else if (bytes[i] === 10 && !quoted) ++records;
      }
    },
    get records() {
      return records;
    },
  };
}

self.onmessage = async (event) => {
  const { file, request, build } = event.data;
  if (build !== kBuild) {
    self.postMessage({ done: true, newVersion: true });
    return;
  }
  const started = performance.now();
  let module;
  try {
    module = await ready;
  } catch (error) {
    // This browser cannot fetch or run the batch's module: said on the page as that.
    self.postMessage({
      done: true,
      status: 3,
      opis: `Przerwano: moduł kalkulatora nie uruchomił się w tej przeglądarce (${error.message}); nic nie policzono. Odśwież stronę albo otwórz ją w nowszej przeglądarce.`,
      komunikaty: '',
      result: null,
    });
    return;
  }
  try {
    const reader = new FileReaderSync();
    let offset = 0;
    let block = new Uint8Array(0);
    let used = 0;
    let reported = started;
    const written = recordCounter();
    // the rows answered (the header's record not among them) and the share of the file the batch has taken
    const report = () => {
      const now = performance.now();
      if (now - reported < kProgressEvery) return;
      reported = now;
      self.postMessage({
        progress: file.size === 0 ? 1 : (offset - block.length + used) / file.size,
        rows: Math.max(0, written.records - 1),
        seconds: (now - started) / 1000,
      });
    };
    const input = (size) => {
      if (used === block.length) {
        if (offset >= file.size) return new Uint8Array(0);
        block = new Uint8Array(reader.readAsArrayBuffer(file.slice(offset, offset + kBlock)));
        offset += block.length;
        used = 0;
      }
      const part = block.subarray(used, Math.min(block.length, used + size));
      used += part.length;
      report();
      return part;
    };
    // The answer in parts of a few megabytes, each handed to the browser as
    // a Blob as soon as it is full: the worker holds one part, not the file.
    const parts = [];
    let part = [];
    let partBytes = 0;
    const output = (bytes) => {
      written.add(bytes);
      report();
      part.push(bytes);
      partBytes += bytes.length;
      if (partBytes >= kPart) {
        parts.push(new Blob(part));
        part = [];
        partBytes = 0;
      }
    };
    const result = runBatch(module, request, { input, output });
    parts.push(new Blob(part));
    self.postMessage({
      done: true,
      ...result,
      result: result.status <= 1 ? new Blob(parts, { type: 'text/csv;charset=utf-8' }) : null,
      bytes: file.size,
      seconds: (performance.now() - started) / 1000,
    });
  } catch (error) {
    // The file could not be read on (changed or removed on disk), or the module failed: said on the page.
    self.postMessage({
      done: true,
      status: 3,
      opis: `Przerwano: pliku „${file.name}” nie da się czytać (${error.name}: ${error.message}); wyników nie zapisano.`,
      komunikaty: '',
      result: null,
      bytes: file.size,
      seconds: (performance.now() - started) / 1000,
    });
  }
};
