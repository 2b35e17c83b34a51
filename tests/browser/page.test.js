// The page draws what the rasteriser draws of the same machine, pixel for pixel, and the
// program's end reaches it.
"use strict";

const assert = require("node:assert");
const { test } = require("node:test");
const { Demo, useBrowser, reference, expectPicture, openTab, walk } = require("./support.js");

const browser = useBrowser();

// Every page of the demo, in vrkplay's events; the window page's show runs by itself.
const Tour = [
  "Enter",
  "F1", "Space",
  "F2", "Right", "Right", "Down", "End",
  "F3", "wait:8000", "Space",
  "F4", "Space", "Enter", "Enter", "Enter", "Space", "Down", "Enter", "Space",
  "F5", "Alt-E", "\"Widget\"", "Tab", "\"12\"", "F1", "Space", "End",
  "F6", "Right", "Right", "Right", "Enter", "Right", "Enter", "Enter", "Space",
  "F7", "Space",
  "F8", "Space",
];

test("the title page and the main menu are the rasteriser's pictures", async () => {
  const demo = await Demo.start();
  try {
    const page = await openTab(browser(), demo.url);
    await expectPicture(page, reference([], demo.cwd), "the title page");
    await walk(page, ["Enter"], demo.cwd);
  } finally {
    await demo.stop();
  }
});

test("the mouse's motion moves the highlight as on the headless machine", async () => {
  const demo = await Demo.start();
  try {
    const page = await openTab(browser(), demo.url);
    await walk(page, ["Enter", "mouse:0,3", "mouse:0,2", "mouse:0,-1"], demo.cwd);
  } finally {
    await demo.stop();
  }
});

test("the whole tour, and quitting reaches the page and ends the demo with 0", async () => {
  const demo = await Demo.start();
  try {
    const page = await openTab(browser(), demo.url);
    const done = await walk(page, Tour, demo.cwd);
    await walk(page, ["F9"], demo.cwd, done);
    await page.waitForFunction(() => document.body.dataset.ended !== undefined);
    assert.strictEqual(await page.evaluate(() => document.body.dataset.ended), "0");
    assert.match(await page.locator("#notice").textContent(), /ended \(exit status 0\)/);
    assert.strictEqual(await demo.exit, 0);
  } finally {
    await demo.stop();
  }
});

test("the speaker sounds through Web Audio once the page has had a key, and the end's status shows", async () => {
  const program = await Demo.start([], { program: process.env.VRK_TONE_PROGRAM });
  try {
    const context = await browser().newContext();
    // A recording stand-in for the browser's audio: the oscillators made, their wave and
    // frequency, and whether each is sounding.
    await context.addInitScript(() => {
      window.vrkOscillators = [];
      window.AudioContext = class {
        constructor() { this.destination = {}; }
        createGain() { return { gain: {}, connect() {} }; }
        createOscillator() {
          const o = { type: "sine", frequency: {}, sounding: false, connect() {},
                      start() { o.sounding = true; }, stop() { o.sounding = false; } };
          window.vrkOscillators.push(o);
          return o;
        }
      };
    });
    const page = await context.newPage();
    await page.goto(program.url);
    await page.waitForFunction(() => document.body.dataset.state === "live");
    const sounding = () => page.evaluate(() => window.vrkOscillators.filter((o) => o.sounding)
      .map((o) => `${o.type} ${o.frequency.value}`));
    // The tone has come, but a page may not sound before the user's first gesture.
    await new Promise((resolve) => setTimeout(resolve, 300));
    assert.strictEqual(await page.evaluate(() => window.vrkOscillators.length), 0);
    await page.keyboard.press("Space");
    await page.waitForFunction(() => window.vrkOscillators.some((o) => o.sounding));
    assert.deepStrictEqual(await sounding(), ["square 440"]);
    await page.keyboard.press("Space");
    await page.waitForFunction(() => !window.vrkOscillators.some((o) => o.sounding));
    await page.keyboard.press("Space");
    await page.waitForFunction(() => document.body.dataset.ended !== undefined);
    assert.strictEqual(await page.evaluate(() => document.body.dataset.ended), "7");
    assert.strictEqual(await program.exit, 7);
    await context.close();
  } finally {
    await program.stop();
  }
});
