// The page's side of a run of the tool: Module.wiekolaInput(size) gives the
// next block of input (a Uint8Array, empty at the end) and
// Module.wiekolaOutput(stream, bytes) takes output as it comes.
mergeInto(LibraryManager.library, {
  wkPageRead: function (buffer, size) {
    const block = Module['wiekolaInput'] ? Module['wiekolaInput'](size) : new Uint8Array(0);
    HEAPU8.set(block, buffer);
    return block.length;
  },
  wkPageWrite: function (stream, buffer, size) {
    if (Module['wiekolaOutput']) Module['wiekolaOutput'](stream, HEAPU8.slice(buffer, buffer + size));
  },
});
