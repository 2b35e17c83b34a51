// What the page's tests share: the demo served on a free port, Chromium, the rasteriser's
// pictures of the headless machine (vrkplay's PNG screenshots) and the canvas held to them.
"use strict";

const assert = require("node:assert");
const { spawn, execFileSync } = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { before, after } = require("node:test");
const { chromium } = require("playwright-core");

const demoPath = process.env.VRK_DEMO;
const playPath = process.env.VRK_PLAY;

function launchBrowser() {
  const root = typeof process.getuid === "function" && process.getuid() === 0;
  return chromium.launch({
    executablePath: process.env.VRK_CHROMIUM,
    args: root ? ["--no-sandbox"] : [],
  });
}

// One Chromium for a test file's tests: launched before the first, closed after the last. The
// function returned gives it.
function useBrowser() {
  let browser;
  before(async () => {
    browser = await launchBrowser();
  });
  after(async () => {
    await browser.close();
  });
  return () => browser;
}

// A directory of its own, with the files the directory page lists.
function tourDirectory() {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), "vrk-browser-"));
  fs.mkdirSync(path.join(root, "SUB", "DEEPER"), { recursive: true });
  for (const name of ["A.TXT", "B.DAT", "Long file name.text", "SUB/C.TXT", "SUB/DEEPER/D.TXT"])
    fs.writeFileSync(path.join(root, name), name + "\n");
  return root;
}

// The demo with --browser on a free port of the loopback, in its own directory.
class Demo {
  // program: another program of one's own, run with VRK_DISPLAY=browser and env's options.
  constructor(args, { cwd, env, program } = {}) {
    this.cwd = cwd || tourDirectory();
    const listen = args.includes("--listen") ? [] : ["--listen", "127.0.0.1:0"];
    const own = program ? { VRK_DISPLAY: "browser", VRK_LISTEN: "127.0.0.1:0" } : {};
    this.child = spawn(program || demoPath, program ? args : ["--browser", ...listen, ...args], {
      cwd: this.cwd,
      env: { ...process.env, ...own, ...env },
      stdio: ["ignore", "pipe", "pipe"],
    });
    this.stderr = "";
    this.exit = new Promise((resolve) =>
      this.child.on("exit", (code, signal) => resolve(signal ? 128 + os.constants.signals[signal] : code)));
    this.child.stdout.resume();
    this.ready = new Promise((resolve, reject) => {
      this.child.stderr.on("data", (data) => {
        this.stderr += data;
        const open = /Open (\S+) in a browser\./.exec(this.stderr);
        if (!open) return;
        this.url = open[1];
        const view = /To watch without typing: (\S+)/.exec(this.stderr);
        if (view) this.viewUrl = view[1];
        if (!args.includes("--view-token") || view) resolve(this);
      });
      this.exit.then((code) => reject(new Error(`the demo ended (${code}): ${this.stderr}`)));
    });
  }
  static start(args = [], options = {}) {
    return new Demo(args, options).ready;
  }
  get origin() {
    return new URL(this.url).origin;
  }
  get port() {
    return Number(new URL(this.url).port);
  }
  async stop() {
    if (this.child.exitCode === null && this.child.signalCode === null) this.child.kill("SIGTERM");
    return this.exit;
  }
}

// The rasteriser's picture of the headless demo after these vrkplay events, as PNG in base64.
function reference(events, cwd) {
  const shot = path.join(fs.mkdtempSync(path.join(os.tmpdir(), "vrk-shot-")), "shot.png");
  execFileSync(playPath, ["--shot", shot, ...events], { cwd, stdio: ["ignore", "ignore", "inherit"] });
  const png = fs.readFileSync(shot).toString("base64");
  fs.rmSync(path.dirname(shot), { recursive: true });
  return png;
}

// Where the canvas differs from a picture: the count of pixels and the first of them.
function differences(page, png) {
  return page.evaluate(async (base64) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: "image/png" }),
                                           { colorSpaceConversion: "none" });
    const expected = new OffscreenCanvas(bitmap.width, bitmap.height).getContext("2d");
    expected.drawImage(bitmap, 0, 0);
    const canvas = document.getElementById("screen");
    if (canvas.width !== bitmap.width || canvas.height !== bitmap.height)
      return { count: -1, size: `${canvas.width}x${canvas.height} for ${bitmap.width}x${bitmap.height}` };
    const want = expected.getImageData(0, 0, bitmap.width, bitmap.height).data;
    const got = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let count = 0, first = null;
    for (let i = 0; i < want.length; i += 4)
      if (want[i] !== got[i] || want[i + 1] !== got[i + 1] || want[i + 2] !== got[i + 2]) {
        if (!first) first = { x: (i / 4) % canvas.width, y: Math.floor(i / 4 / canvas.width),
                              want: [...want.slice(i, i + 3)], got: [...got.slice(i, i + 3)] };
        ++count;
      }
    return { count, first };
  }, png);
}

// Waits until the canvas is the picture, pixel for pixel.
async function expectPicture(page, png, what, timeoutMs = 15000) {
  const end = Date.now() + timeoutMs;
  let last;
  while (Date.now() < end) {
    last = await differences(page, png);
    if (last.count === 0) return;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  assert.fail(`${what}: the canvas is not the rasteriser's picture: ${JSON.stringify(last)}`);
}

// The canvas as a picture of its own, to hold another tab to.
async function canvasPng(page) {
  const url = await page.evaluate(() => document.getElementById("screen").toDataURL("image/png"));
  return url.slice(url.indexOf(",") + 1);
}

const Parked = { x: 400, y: 225 };

// A tab on the page, its clock stopped so that the blinks stay in their visible halves, as
// the screenshots draw them.
async function openTab(browser, url, { stopClock = true } = {}) {
  const context = await browser.newContext({ viewport: { width: 800, height: 450 } });
  const page = await context.newPage();
  page.on("pageerror", (e) => console.error("page error:", e.message));
  if (stopClock) {
    await page.clock.install();
    await page.clock.pauseAt(Date.now() + 60000);
  }
  // The pointer rests over the canvas before the page is there, so that its first move is
  // the test's own.
  await page.mouse.move(Parked.x, Parked.y);
  await page.goto(url);
  await page.waitForFunction(() => document.body.dataset.state === "live");
  await page.mouse.move(Parked.x, Parked.y);  // seen there: the page's motion starts here
  return page;
}

// vrkplay's key names as Playwright presses them.
const Keys = {
  Space: "Space", Enter: "Enter", Esc: "Escape", Tab: "Tab", Up: "ArrowUp", Down: "ArrowDown",
  Left: "ArrowLeft", Right: "ArrowRight", Home: "Home", End: "End", PgUp: "PageUp",
  PgDn: "PageDown", "Alt-E": "Alt+KeyE", "Alt-D": "Alt+KeyD", ShiftTab: "Shift+Tab",
};

// One vrkplay event done in the tab: a key, "typed text", or mouse:DX,DY in cells.
async function act(page, event) {
  if (event.startsWith("\"")) return page.keyboard.type(event.slice(1, -1));
  if (event.startsWith("wait:")) return;
  const mouse = /^mouse:(-?\d+),(-?\d+)$/.exec(event);
  if (mouse) return moveBy(page, Number(mouse[1]), Number(mouse[2]));
  if (event === "click") {
    await page.mouse.down();
    return page.mouse.up();
  }
  return page.keyboard.press(Keys[event] || event);
}

// The pointer moved by whole cells over the canvas: 8 driver pixels to a cell, 640x200 of
// them over the picture.
const pointers = new WeakMap();
async function moveBy(page, columns, rows) {
  const box = await page.locator("#screen").boundingBox();
  const from = pointers.get(page) || Parked;
  const to = { x: from.x + (columns * 8 * box.width) / 640, y: from.y + (rows * 8 * box.height) / 200 };
  pointers.set(page, to);
  await page.mouse.move(to.x, to.y);
}

// Does each event in the tab and waits for the picture the headless demo shows after it.
async function walk(page, events, cwd, done = []) {
  for (const event of events) {
    await act(page, event);
    done.push(event);
    await expectPicture(page, reference(done, cwd), done.join(" "));
  }
  return done;
}

module.exports = {
  Demo, launchBrowser, useBrowser, tourDirectory, reference, differences, expectPicture, canvasPng, openTab,
  act, walk, moveBy,
};
