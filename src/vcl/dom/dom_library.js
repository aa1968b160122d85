// The browser's side of the DOM back end: the elements, found by a number,
// and the few calls the C++ peers make. Texts are only ever set as text.
mergeInto(LibraryManager.library, {
  $wkDom: {
    nodes: [null],
    host: null,
    add: function (node) {
      wkDom.nodes.push(node);
      return wkDom.nodes.length - 1;
    },
    text: function (ptr, length) {
      return UTF8ToString(ptr, length);
    },
    // A lone half of a surrogate pair as U+FFFD, as the browser encodes it
    // (emscripten's encoder would pair it with what follows). Browsers
    // without String.prototype.toWellFormed (Chrome before 111, Firefox
    // before 119, Safari before 16.4) get the same from a replace.
    wellFormed: function (text) {
      if (typeof text.toWellFormed === 'function') return text.toWellFormed();
      return text.replace(/[\uD800-\uDBFF][\uDC00-\uDFFF]|[\uD800-\uDFFF]/g, (unit) =>
        unit.length === 2 ? unit : '\uFFFD',
      );
    },
    // The page gives the element the window is built in; else the body.
    hostElement: function () {
      return document.getElementById('wiekola-window-host') || document.body;
    },
  },

  wkDomCreateWindow__deps: ['$wkDom'],
  wkDomCreateWindow: function () {
    const frame = document.createElement('section');
    frame.className = 'vcl-window';
    frame.hidden = true;
    // The caption is the window's heading: at the level the page's host asks
    // for (a window in a section of a page), else the page's first.
    const host = wkDom.hostElement();
    const title = document.createElement(
      /^h[1-6]$/.test(host.dataset.captionHeading) ? host.dataset.captionHeading : 'h1',
    );
    title.className = 'vcl-caption';
    frame.appendChild(title);
    const client = document.createElement('div');
    client.className = 'vcl-client';
    frame.appendChild(client);
    host.appendChild(frame);
    return wkDom.add(client);
  },

  wkDomCreateControl__deps: ['$wkDom', 'malloc', 'free'],
  wkDomCreateControl: function (kindName, parent, button) {
    // Each kind of control by the name the C++ gives it: its element and class.
    const kinds = {
      Label: ['span', 'vcl-label'],
      Edit: ['input', 'vcl-edit'],
      Memo: ['textarea', 'vcl-memo'],
      Button: ['button', 'vcl-button'],
      Panel: ['div', 'vcl-panel'],
      GroupBox: ['div', 'vcl-group'],
    };
    const kind = UTF8ToString(kindName);
    if (!(kind in kinds)) throw new Error(`wkDomCreateControl: no control of the kind "${kind}"`);
    const [tag, className] = kinds[kind];
    const node = document.createElement(tag);
    node.className = 'vcl-control ' + className;
    if (kind === 'Edit') {
      node.type = 'text';
      node.inputMode = 'decimal';
      node.autocomplete = 'off';
      node.spellcheck = false;
      // A pasted or dropped text becomes one line, as in the other back ends.
      const oneLine = (event, data) => {
        const pasted = data ? wkDom.wellFormed(data.getData('text/plain')) : '';
        if (!/[\r\n]/.test(pasted)) return;
        event.preventDefault();
        node.focus();
        const size = lengthBytesUTF8(pasted) + 1;
        const input = _malloc(size);
        stringToUTF8(pasted, input, size);
        const line = Module['_wkDomPastedLine'](input);
        _free(input);
        node.setRangeText(UTF8ToString(line), node.selectionStart, node.selectionEnd, 'end');
        _free(line);
      };
      node.addEventListener('paste', (event) => oneLine(event, event.clipboardData));
      node.addEventListener('drop', (event) => oneLine(event, event.dataTransfer));
    } else if (kind === 'Memo') {
      node.rows = 1;
      node.spellcheck = false;
    } else if (kind === 'Button') {
      node.type = 'button';
      if (button) node.addEventListener('click', () => Module['_wkDomClicked'](button));
    }
    wkDom.nodes[parent].appendChild(node);
    return wkDom.add(node);
  },

  wkDomSetName: function (handle, name) {
    const node = wkDom.nodes[handle];
    node.id = 'vcl-' + UTF8ToString(name);
    node.dataset.name = UTF8ToString(name);
  },

  wkDomSetAccessibleName: function (handle, name) {
    wkDom.nodes[handle].setAttribute('aria-label', UTF8ToString(name));
  },

  wkDomSetFont: function (handle, family, height, bold) {
    const style = wkDom.nodes[handle].style;
    style.fontFamily = UTF8ToString(family);
    style.fontSize = height + 'px';
    style.fontWeight = bold ? 'bold' : 'normal';
  },

  wkDomSetColours: function (handle, text, background) {
    const style = wkDom.nodes[handle].style;
    style.color = UTF8ToString(text);
    if (background) style.backgroundColor = UTF8ToString(background);
  },

  wkDomSetBounds: function (handle, left, top, width, height, sized) {
    const style = wkDom.nodes[handle].style;
    style.left = left + 'px';
    style.top = top + 'px';
    if (sized) {
      style.width = width + 'px';
      style.height = height + 'px';
    }
  },

  wkDomBounds: function (handle, out) {
    const node = wkDom.nodes[handle];
    HEAP32[out >> 2] = node.offsetLeft;
    HEAP32[(out >> 2) + 1] = node.offsetTop;
    HEAP32[(out >> 2) + 2] = node.offsetWidth;
    HEAP32[(out >> 2) + 3] = node.offsetHeight;
  },

  wkDomText__deps: ['$wkDom', 'malloc'],
  wkDomText: function (handle) {
    const node = wkDom.nodes[handle];
    const text = wkDom.wellFormed('value' in node && node.tagName !== 'BUTTON' ? node.value : node.textContent);
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
  },

  wkDomSetText: function (handle, text, length) {
    const node = wkDom.nodes[handle];
    const value = UTF8ToString(text, length);
    if ('value' in node && node.tagName !== 'BUTTON') node.value = value;
    else node.textContent = value;
  },

  wkDomHasFocus: function (handle) {
    return document.activeElement === wkDom.nodes[handle] ? 1 : 0;
  },

  wkDomFocus: function (handle) {
    wkDom.nodes[handle].focus();
  },

  // Puts a container's children in the given order: the order Tab visits and
  // the one column of a narrow screen.
  wkDomOrderChildren: function (parent, handles, count) {
    const container = wkDom.nodes[parent];
    for (let i = 0; i < count; ++i) container.appendChild(wkDom.nodes[HEAP32[(handles >> 2) + i]]);
  },

  // A label naming the unit of the field before it ("lat"): one column keeps
  // them on one line. The field is marked too (the children are in column
  // order by now): a class, not :has(), which Firefox before 121 drops with
  // the whole rule.
  wkDomMarkUnit: function (handle) {
    const unit = wkDom.nodes[handle];
    unit.classList.add('vcl-unit');
    const field = unit.previousElementSibling;
    if (field && field.classList.contains('vcl-edit')) field.classList.add('vcl-before-unit');
  },

  wkDomSetCaption: function (handle, text) {
    const caption = UTF8ToString(text);
    wkDom.nodes[handle].parentNode.querySelector('.vcl-caption').textContent = caption;
  },

  wkDomSetClientSize: function (handle, width, height) {
    const frame = wkDom.nodes[handle].parentNode;
    frame.style.setProperty('--client-width', width + 'px');
    frame.style.setProperty('--client-height', height + 'px');
  },

  wkDomShow: function (handle, visible) {
    wkDom.nodes[handle].parentNode.hidden = !visible;
  },

  wkDomIsVisible: function (handle) {
    return wkDom.nodes[handle].parentNode.hidden ? 0 : 1;
  },

  // The modal stop box: the rest of the page is inert while it is open, and
  // the focus goes back where it was when it closes.
  wkDomErrorBox: function (caption, text) {
    const returnTo = document.activeElement;
    const box = document.createElement('dialog');
    box.className = 'vcl-error-box';
    box.setAttribute('role', 'alertdialog');
    box.setAttribute('aria-labelledby', 'vcl-error-caption');
    box.setAttribute('aria-describedby', 'vcl-error-text');
    const title = document.createElement('h2');
    title.id = 'vcl-error-caption';
    title.textContent = UTF8ToString(caption);
    const message = document.createElement('p');
    message.id = 'vcl-error-text';
    message.textContent = UTF8ToString(text);
    const ok = document.createElement('button');
    ok.type = 'button';
    ok.textContent = 'OK';
    ok.addEventListener('click', () => box.close());
    box.append(title, message, ok);
    box.addEventListener('close', () => {
      box.remove();
      if (returnTo && returnTo.focus) returnTo.focus();
    });
    document.body.appendChild(box);
    box.showModal();
    ok.focus();
  },
});
