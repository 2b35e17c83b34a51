// The PC's screen in a tab: draws what the server sends as the adapter draws it, blinks on
// its own clock, and sends keys, typed and pasted text and the mouse back.
"use strict";

(() => {
  const Columns = 80, Rows = 25, Cells = Columns * Rows;
  const ShiftBit = 1, CtrlBit = 2, AltBit = 4, NumLockBit = 8;
  const FirstRetryMs = 250, LastRetryMs = 5000;
  const MaxText = 1000;  // characters a typed-text message holds: at most 4000 bytes

  const canvas = document.getElementById("screen");
  const notice = document.getElementById("notice");
  const context = canvas.getContext("2d", {alpha: false});
  const token = new URLSearchParams(location.search).get("t") || "";

  let display = null;  // cellWidth, cellHeight, lineRepeat, frameHz, glyphs, inks
  let image = null, pixels = null;
  const video = new Uint8Array(Cells * 2);
  let cursor = {column: 0, row: 0, from: -1, to: -1};
  const clockStart = performance.now();
  let phase = {characters: true, cursor: true};
  let blinkTimer = 0;
  let socket = null, retryMs = FirstRetryMs, viewOnly = false, over = false;

  // ---- Drawing -------------------------------------------------------------------------

  function rgba(r, g, b) {  // ImageData's bytes read as one little-endian word
    return (0xFF << 24 | b << 16 | g << 8 | r) >>> 0;
  }

  function readDisplay(bytes) {
    const [w, h, repeat, hz] = bytes.subarray(1, 5);
    const glyphs = new Uint16Array(256 * h);
    let at = 5;
    for (let i = 0; i < glyphs.length; ++i, at += 2) glyphs[i] = bytes[at] | bytes[at + 1] << 8;
    const inks = [];
    for (let attr = 0; attr < 256; ++attr, at += 10) {
      const b = bytes.subarray(at, at + 10);
      inks.push({fg: rgba(b[0], b[1], b[2]), bg: rgba(b[3], b[4], b[5]),
                 cursor: rgba(b[6], b[7], b[8]), underline: b[9] !== 0});
    }
    display = {cellWidth: w, cellHeight: h, lineRepeat: repeat, frameHz: hz, glyphs, inks};
    canvas.width = w * Columns;
    canvas.height = h * repeat * Rows;
    image = context.createImageData(canvas.width, canvas.height);
    pixels = new Uint32Array(image.data.buffer);
    fit();
  }

  // One cell as the rasteriser draws it: the glyph's lines in the attribute's inks, the
  // underline on the last line, a blinking character's ink off in the off half of its blink,
  // the cursor's lines filled in its colour.
  function drawCell(cell) {
    const d = display, w = d.cellWidth, h = d.cellHeight;
    const ch = video[cell * 2], attr = video[cell * 2 + 1], ink = d.inks[attr];
    const inkOff = (attr & 0x80) !== 0 && !phase.characters;
    const hasCursor = phase.cursor && cursor.from >= 0 &&
                      cell === (cursor.row - 1) * Columns + cursor.column - 1;
    const all = (1 << w) - 1;
    const x0 = (cell % Columns) * w, y0 = Math.floor(cell / Columns) * h * d.lineRepeat;
    for (let line = 0; line < h; ++line) {
      let bits = d.glyphs[ch * h + line];
      if (ink.underline && line === h - 1) bits = all;
      if (inkOff) bits = 0;
      let fg = ink.fg;
      if (hasCursor && line >= cursor.from && line <= cursor.to) {
        bits = all;
        fg = ink.cursor;
      }
      for (let r = 0; r < d.lineRepeat; ++r) {
        let p = (y0 + line * d.lineRepeat + r) * canvas.width + x0;
        for (let x = w - 1; x >= 0; --x) pixels[p++] = (bits >> x) & 1 ? fg : ink.bg;
      }
    }
  }

  // Puts the cells' rows on the canvas: the spans of each row that changed.
  function show(cells) {
    if (!display) return;
    const rows = new Map();
    for (const cell of cells) {
      drawCell(cell);
      const row = Math.floor(cell / Columns), column = cell % Columns;
      const span = rows.get(row);
      if (!span) rows.set(row, [column, column]);
      else rows.set(row, [Math.min(span[0], column), Math.max(span[1], column)]);
    }
    const w = display.cellWidth, h = display.cellHeight * display.lineRepeat;
    for (const [row, [first, last]] of rows)
      context.putImageData(image, 0, 0, first * w, row * h, (last - first + 1) * w, h);
  }

  function showAll() {
    const all = [];
    for (let cell = 0; cell < Cells; ++cell) all.push(cell);
    show(all);
  }

  function cursorCell() {
    return cursor.column >= 1 && cursor.row >= 1 ? (cursor.row - 1) * Columns + cursor.column - 1
                                                 : -1;
  }

  // The largest whole number of device pixels to the adapter's pixel that fits the tab.
  function fit() {
    if (!display) return;
    const ratio = window.devicePixelRatio || 1;
    const scale = Math.max(1, Math.floor(Math.min(innerWidth * ratio / canvas.width,
                                                  innerHeight * ratio / canvas.height)));
    canvas.style.width = canvas.width * scale / ratio + "px";
    canvas.style.height = canvas.height * scale / ratio + "px";
  }

  // ---- Blink, on the page's own clock --------------------------------------------------

  function frameNow() {
    return Math.floor((performance.now() - clockStart) * display.frameHz / 1000);
  }

  // Blinking characters change every 16 frames, the cursor every 8: each change redraws
  // just the cells it touches, and the page sleeps until the next one.
  function blink() {
    blinkTimer = 0;
    if (!display) return;
    const frame = frameNow();
    const now = {characters: Math.floor(frame / 16) % 2 === 0,
                 cursor: Math.floor(frame / 8) % 2 === 0};
    const cells = [];
    if (now.characters !== phase.characters)
      for (let cell = 0; cell < Cells; ++cell) if (video[cell * 2 + 1] & 0x80) cells.push(cell);
    if (now.cursor !== phase.cursor && cursor.from >= 0 && cursorCell() >= 0)
      cells.push(cursorCell());
    phase = now;
    show(cells);
    const next = (Math.floor(frame / 8) + 1) * 8;
    const at = clockStart + next * 1000 / display.frameHz;
    blinkTimer = setTimeout(blink, Math.max(1, at - performance.now()));
  }

  function startBlink() {
    if (blinkTimer) clearTimeout(blinkTimer);
    const frame = frameNow();
    phase = {characters: Math.floor(frame / 16) % 2 === 0, cursor: Math.floor(frame / 8) % 2 === 0};
    blink();
  }

  // ---- The server's messages -----------------------------------------------------------

  function readCursor(bytes, at) {
    const signed = (b) => (b << 24) >> 24;
    return {column: bytes[at], row: bytes[at + 1], from: signed(bytes[at + 2]),
            to: signed(bytes[at + 3])};
  }

  function receive(bytes) {
    switch (String.fromCharCode(bytes[0])) {
      case "H":
        viewOnly = bytes[1] === 1;
        retryMs = FirstRetryMs;
        say(viewOnly ? "Watching: this tab cannot type." : "");
        break;
      case "D":
        readDisplay(bytes);
        startBlink();
        break;
      case "S":
        video.set(bytes.subarray(1, 1 + Cells * 2));
        cursor = readCursor(bytes, 1 + Cells * 2);
        showAll();
        document.body.dataset.state = "live";
        break;
      case "R": {
        const cells = [];
        for (let at = 1; at + 4 <= bytes.length;) {
          const first = bytes[at] | bytes[at + 1] << 8, count = bytes[at + 2] | bytes[at + 3] << 8;
          at += 4;
          video.set(bytes.subarray(at, at + count * 2), first * 2);
          at += count * 2;
          for (let c = 0; c < count; ++c) cells.push(first + c);
        }
        show(cells);
        break;
      }
      case "C": {
        const before = cursorCell();
        cursor = readCursor(bytes, 1);
        show([before, cursorCell()].filter((c) => c >= 0));
        break;
      }
      case "T":
        tone(bytes[1] | bytes[2] << 8);
        break;
      case "E": {
        const status = new DataView(bytes.buffer, bytes.byteOffset + 1, 4).getInt32(0, true);
        over = true;
        tone(0);
        if (document.pointerLockElement) document.exitPointerLock();
        say("The program has ended (exit status " + status + ").");
        document.body.dataset.ended = String(status);
        break;
      }
      case "B":
        over = true;
        say("Busy: every session this server allows is in use. Reload to try again.");
        document.body.dataset.busy = "1";
        break;
    }
  }

  function say(text) {
    notice.textContent = text;
  }

  function connect() {
    const scheme = location.protocol === "https:" ? "wss://" : "ws://";
    socket = new WebSocket(scheme + location.host + "/ws?t=" + encodeURIComponent(token));
    socket.binaryType = "arraybuffer";
    socket.onmessage = (e) => receive(new Uint8Array(e.data));
    socket.onclose = () => {
      socket = null;
      if (over) return;
      document.body.dataset.state = "lost";
      say("Connection lost: trying again…");
      setTimeout(connect, retryMs);
      retryMs = Math.min(retryMs * 2, LastRetryMs);
    };
  }

  function send(bytes) {
    if (socket && socket.readyState === WebSocket.OPEN && !viewOnly && !over) socket.send(bytes);
  }

  // ---- Keys and text -------------------------------------------------------------------

  const encoder = new TextEncoder();

  function message(kind, payload) {
    const out = new Uint8Array(1 + payload.length);
    out[0] = kind.charCodeAt(0);
    out.set(payload, 1);
    return out;
  }

  function modifiers(e) {
    const altGraph = e.getModifierState && e.getModifierState("AltGraph");
    return (e.shiftKey ? ShiftBit : 0) | (e.ctrlKey && !altGraph ? CtrlBit : 0) |
           (e.altKey && !altGraph ? AltBit : 0) |
           (e.getModifierState && e.getModifierState("NumLock") ? NumLockBit : 0);
  }

  // Full screen with the keyboard locked: there the browser's own shortcuts (Ctrl-W, Ctrl-T,
  // Ctrl-N) reach the page too; holding Esc leaves it.
  function toggleFullScreen() {
    if (document.fullscreenElement) return document.exitFullscreen();
    document.documentElement.requestFullscreen().then(() => {
      if (navigator.keyboard && navigator.keyboard.lock) navigator.keyboard.lock();
    }, () => {});
  }

  // Ctrl-Shift-V is the browser's paste, which arrives as typed text, and Alt-Enter the page's
  // full screen, as in the window; every other key goes to the machine.
  function onKey(e) {
    startAudio();
    if (e.isComposing) return;
    if (e.ctrlKey && e.shiftKey && e.code === "KeyV") return;
    e.preventDefault();
    if (e.altKey && e.code === "Enter") {
      if (!e.repeat) toggleFullScreen();
      return;
    }
    const code = encoder.encode(e.code), key = encoder.encode(e.key);
    if (code.length > 255) return;
    const payload = new Uint8Array(2 + code.length + key.length);
    payload[0] = modifiers(e);
    payload[1] = code.length;
    payload.set(code, 2);
    payload.set(key, 2 + code.length);
    send(message("K", payload));
  }

  function onPaste(e) {
    e.preventDefault();
    const text = Array.from(e.clipboardData.getData("text/plain"));
    for (let at = 0; at < text.length; at += MaxText)
      send(message("T", encoder.encode(text.slice(at, at + MaxText).join(""))));
  }

  // ---- The mouse -----------------------------------------------------------------------

  let buttons = 0, mickeyX = 0, mickeyY = 0;
  let lastX = null, lastY = null;  // where the pointer was, while it is not locked

  function sendMouse(dx, dy) {
    const payload = new Uint8Array(5);
    new DataView(payload.buffer).setInt16(0, dx, true);
    new DataView(payload.buffer).setInt16(2, dy, true);
    payload[4] = buttons;
    send(message("M", payload));
  }

  // The tab's pixels over the picture become the mouse driver's, 640x200 over the screen.
  // Under Pointer Lock the motion is the event's own; otherwise it is the way the pointer
  // went since the event before, from the moment it is seen over the page.
  function onMove(e) {
    let dx = e.movementX, dy = e.movementY;
    if (document.pointerLockElement !== canvas) {
      dx = lastX === null ? 0 : e.clientX - lastX;
      dy = lastY === null ? 0 : e.clientY - lastY;
      lastX = e.clientX;
      lastY = e.clientY;
    }
    const box = canvas.getBoundingClientRect();
    if (!box.width || !box.height) return;
    mickeyX += dx * 640 / box.width;
    mickeyY += dy * 200 / box.height;
    const moveX = Math.trunc(mickeyX), moveY = Math.trunc(mickeyY);
    mickeyX -= moveX;
    mickeyY -= moveY;
    if (moveX || moveY) sendMouse(moveX, moveY);
  }

  function forgetPointer() {
    lastX = lastY = null;
  }

  function onButton(e, down) {
    const bit = e.button === 0 ? 1 : e.button === 2 ? 2 : 0;
    if (!bit) return;
    e.preventDefault();
    if (down && !over && canvas.requestPointerLock && document.pointerLockElement !== canvas)
      canvas.requestPointerLock();
    startAudio();
    buttons = down ? buttons | bit : buttons & ~bit;
    sendMouse(0, 0);
  }

  function onWheel(e) {
    e.preventDefault();
    if (e.deltaY === 0) return;
    send(message("W", new Uint8Array([e.deltaY < 0 ? 1 : 0xFF])));
  }

  // ---- The speaker ---------------------------------------------------------------------

  let audio = null, oscillator = null, wanted = 0;

  // A page may make sound only after a gesture of the user's.
  function startAudio() {
    if (audio || !window.AudioContext) return;
    audio = new AudioContext();
    if (wanted) tone(wanted);
  }

  function tone(hz) {
    wanted = hz;
    if (!audio) return;
    if (oscillator) {
      oscillator.stop();
      oscillator = null;
    }
    if (!hz) return;
    const gain = audio.createGain();
    gain.gain.value = 0.1;
    gain.connect(audio.destination);
    oscillator = audio.createOscillator();
    oscillator.type = "square";
    oscillator.frequency.value = hz;
    oscillator.connect(gain);
    oscillator.start();
  }

  // ---- Start ---------------------------------------------------------------------------

  addEventListener("keydown", onKey);
  addEventListener("paste", onPaste);
  addEventListener("resize", fit);
  document.addEventListener("fullscreenchange", fit);
  addEventListener("mousemove", onMove);
  document.addEventListener("mouseleave", forgetPointer);
  document.addEventListener("pointerlockchange", forgetPointer);
  canvas.addEventListener("mousedown", (e) => onButton(e, true));
  addEventListener("mouseup", (e) => onButton(e, false));
  canvas.addEventListener("contextmenu", (e) => e.preventDefault());
  canvas.addEventListener("wheel", onWheel, {passive: false});
  addEventListener("blur", () => {
    buttons = 0;
    sendMouse(0, 0);
  });
  canvas.focus();
  connect();
})();
