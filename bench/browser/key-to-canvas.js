// Key to cells drawn on the canvas, in Chromium, over the loopback: from the keydown the page
// sees to the canvas's first change after it, measured in the page on its own clock. The
// demo's main-menu highlight moves by Down and Up, one key every 30 ms.
"use strict";

const { chromium } = require("playwright-core");
const { spawn } = require("node:child_process");

const Keys = 300;

(async () => {
  const demo = spawn(process.env.VRK_DEMO, ["--browser", "--listen", "127.0.0.1:0"],
                     { stdio: ["ignore", "ignore", "pipe"] });
  const url = await new Promise((resolve) => {
    let text = "";
    demo.stderr.on("data", (d) => {
      text += d;
      const m = /Open (\S+) in a browser/.exec(text);
      if (m) resolve(m[1]);
    });
  });
  const root = typeof process.getuid === "function" && process.getuid() === 0;
  const browser = await chromium.launch({ executablePath: process.env.VRK_CHROMIUM,
                                          args: root ? ["--no-sandbox"] : [] });
  const page = await browser.newPage();
  await page.addInitScript(() => {
    window.vrkBench = { key: 0, drawn: [] };
    addEventListener("keydown", () => { window.vrkBench.key = performance.now(); }, true);
    const put = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function (...args) {
      const b = window.vrkBench;
      if (b.key) {
        b.drawn.push(performance.now() - b.key);
        b.key = 0;
      }
      return put.apply(this, args);
    };
  });
  await page.goto(url);
  await page.waitForFunction(() => document.body.dataset.state === "live");
  await page.keyboard.press("Enter");
  await page.waitForTimeout(300);
  await page.evaluate(() => { window.vrkBench.drawn = []; });
  for (let i = 0; i < Keys; ++i) {
    await page.keyboard.press(i % 2 ? "ArrowUp" : "ArrowDown");
    await page.waitForTimeout(30);
  }
  const drawn = (await page.evaluate(() => window.vrkBench.drawn)).sort((a, b) => a - b);
  const at = (q) => drawn[Math.min(drawn.length - 1, Math.floor(drawn.length * q))].toFixed(2);
  console.log(`key to canvas: ${drawn.length} of ${Keys} keys drawn, p50 ${at(0.5)} ms, ` +
              `p99 ${at(0.99)} ms`);
  await browser.close();
  demo.kill("SIGTERM");
})();
